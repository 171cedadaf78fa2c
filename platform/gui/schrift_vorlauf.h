#pragma once
// Qt's font database filled on a worker thread while the main thread starts: fontconfig reads
// its configuration and Qt lists the installed fonts, which together are the most of what the
// first text of the program costs. The database is Qt's own and guarded by Qt's own mutex: the
// main thread simply waits on it when it needs a font before the worker is through.
//
// The worker resolves no font itself: Qt keeps font engines per thread, so they would not
// reach the main thread.

#include <thread>

class SchriftVorlauf {
public:
    // Starts the thread (none when no thread can be started); the application object must
    // exist and outlive this object.
    SchriftVorlauf();
    // Waits for the thread (a start that ends early waits too).
    ~SchriftVorlauf() = default;
    SchriftVorlauf(const SchriftVorlauf&) = delete;
    SchriftVorlauf& operator=(const SchriftVorlauf&) = delete;

private:
    std::jthread faden_;
};
