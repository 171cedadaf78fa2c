#include "platform/bibliothek.h"

#include <dlfcn.h>

bool CBibliothek::oeffnen() {
    handle_ = dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
    if (handle_) return true;
    const char* grund = dlerror();
    fehler_ = QString::fromLocal8Bit(grund ? grund : soname_);
    return false;
}

void* CBibliothek::symbol(const char* name) {
    if (!handle_) return nullptr;
    dlerror();
    void* s = dlsym(handle_, name);
    if (!s) {
        const char* grund = dlerror();
        fehler_ = QString::fromLocal8Bit(grund ? grund : name);
    }
    return s;
}

void CBibliothek::neu_versuchen(const char* soname) {
    std::lock_guard<std::mutex> sperre(mutex_);
    soname_ = soname;
    handle_ = nullptr;
    versucht_ = false;
    bereit_ = false;
    fehler_.clear();
}
