/*
 * Runs one piece of work on its own thread and joins that thread at most once. The constructor
 * fills Daten and passes its address to laufen, which restores the creator's CPU mask before it
 * calls the work. Daten must therefore outlive the thread; the destructor joins before d_ is
 * released.
 */
#include "start_faden.h"

#include <pthread.h>
#include <sched.h>

struct StartFaden::Daten {
    std::function<void()> arbeit;
    cpu_set_t alle;             // the creator's CPUs, given back to the thread at its start
    bool eingeschraenkt = false;
    pthread_t faden{};
    bool verbunden = false;  // joined
};

namespace {

void* laufen(void* p) {
    auto* d = static_cast<StartFaden::Daten*>(p);
    if (d->eingeschraenkt) (void)pthread_setaffinity_np(pthread_self(), sizeof d->alle, &d->alle);
    d->arbeit();
    return nullptr;
}

}  // namespace

StartFaden::StartFaden(std::function<void()> arbeit, const char* name) : d_(std::make_unique<Daten>()) {
    d_->arbeit = std::move(arbeit);
    CPU_ZERO(&d_->alle);
    const int hier = sched_getcpu();
    cpu_set_t andere;
    CPU_ZERO(&andere);
    // With CPUs 0 to 3 allowed and the creator on 2, andere becomes 0, 1 and 3. If a query fails
    // or only one CPU is allowed, it stays empty and no affinity is requested.
    if (hier >= 0 && pthread_getaffinity_np(pthread_self(), sizeof d_->alle, &d_->alle) == 0 &&
        CPU_ISSET(hier, &d_->alle) && CPU_COUNT(&d_->alle) > 1) {
        andere = d_->alle;
        CPU_CLR(hier, &andere);
    }
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return;
    if (CPU_COUNT(&andere) > 0) d_->eingeschraenkt = pthread_attr_setaffinity_np(&attr, sizeof andere, &andere) == 0;
    int fehler = pthread_create(&d_->faden, &attr, laufen, d_.get());
    pthread_attr_destroy(&attr);
    if (fehler != 0 && d_->eingeschraenkt) {
        // The CPUs could not be chosen (a cpuset that changed): a thread where the system puts it.
        d_->eingeschraenkt = false;
        // The flag has to be cleared before this call, because laufen may read it at once.
        fehler = pthread_create(&d_->faden, nullptr, laufen, d_.get());
    }
    gestartet_ = fehler == 0;
    if (gestartet_ && name) (void)pthread_setname_np(d_->faden, name);
}

void StartFaden::abwarten() {
    if (!gestartet_ || d_->verbunden) return;
    pthread_join(d_->faden, nullptr);
    d_->verbunden = true;
}

StartFaden::~StartFaden() { abwarten(); }
