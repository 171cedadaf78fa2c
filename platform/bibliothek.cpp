#include "platform/bibliothek.h"

bool CBibliothek::oeffnen() {
    // The object may go; the library stays loaded (QLibrary unloads only when told to).
    bibliothek_ = std::make_unique<QLibrary>(QString::fromLatin1(soname_));
    if (bibliothek_->load()) return true;
    fehler_ = bibliothek_->errorString();
    return false;
}

void* CBibliothek::symbol(const char* name) {
    if (!bibliothek_) return nullptr;
    const QFunctionPointer f = bibliothek_->resolve(name);
    if (!f) fehler_ = bibliothek_->errorString();
    return reinterpret_cast<void*>(f);
}

void CBibliothek::neu_versuchen(const char* soname) {
    std::lock_guard<std::mutex> sperre(mutex_);
    soname_ = soname;
    bibliothek_.reset();
    versucht_ = false;
    bereit_ = false;
    fehler_.clear();
}
