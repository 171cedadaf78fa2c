#pragma once

#include <functional>
#include <memory>

// A thread for work done ahead of a busy main thread. It starts on another CPU than the one
// its creator runs on (when the process may use more than one) and then may run on all of them
// again: a scheduler that sees no idle CPU for a new thread queues it behind its busy creator
// until its next balancing, which on some virtual machines held the work back by milliseconds.
// abwarten() waits for the work (once; later calls return at once), the destructor too. When no
// thread can be started, the work does not run.
class StartFaden {
public:
    StartFaden(std::function<void()> arbeit, const char* name);
    ~StartFaden();
    StartFaden(const StartFaden&) = delete;
    StartFaden& operator=(const StartFaden&) = delete;

    bool gestartet() const { return gestartet_; }
    void abwarten();

    struct Daten;

private:
    std::unique_ptr<Daten> d_;
    bool gestartet_ = false;
};
