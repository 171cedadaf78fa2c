#pragma once
// Qt's font database filled on a worker thread while the main thread starts: fontconfig reads
// its configuration and Qt lists the installed fonts, which together are the most of what the
// first text of the program costs. The database is Qt's own and guarded by Qt's own mutex: the
// main thread simply waits on it when it needs a font before the worker is through.
//
// The worker resolves no font itself: Qt keeps font engines per thread, so they would not
// reach the main thread, and while the worker holds the mutex for them a main thread that
// already waits for its first font would wait longer.

#include <functional>
#include <memory>

// A thread for work done ahead of a busy main thread. It starts on another CPU than the one
// its creator runs on (when the process may use more than one) and then may run on all of them
// again: a scheduler that sees no idle CPU for a new thread queues it behind its busy creator
// until its next balancing, which on some virtual machines held the work back by milliseconds.
// The destructor waits for the work. When no thread can be started, the work does not run.
class StartFaden {
public:
    StartFaden(std::function<void()> arbeit, const char* name);
    ~StartFaden();
    StartFaden(const StartFaden&) = delete;
    StartFaden& operator=(const StartFaden&) = delete;

    bool gestartet() const { return gestartet_; }

    struct Daten;

private:
    std::unique_ptr<Daten> d_;
    bool gestartet_ = false;
};

class SchriftVorlauf {
public:
    // Starts the thread; the application object must exist and outlive this object.
    SchriftVorlauf();
    // Waits for the thread (a start that ends early waits too).
    ~SchriftVorlauf() = default;
    SchriftVorlauf(const SchriftVorlauf&) = delete;
    SchriftVorlauf& operator=(const SchriftVorlauf&) = delete;

private:
    StartFaden faden_;
};
