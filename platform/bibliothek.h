#pragma once
// C libraries the program opens at their first use instead of at its start (through QLibrary):
// by their soname through the system's search path (never a path made from outside input),
// and their functions by name. A library once opened stays open.

#include <QLibrary>
#include <QString>
#include <memory>
#include <mutex>

class CBibliothek {
public:
    // `soname` names a library of the system ("libsane.so.1").
    // Constant-initialised, so it may stand at namespace scope.
    constexpr explicit CBibliothek(const char* soname) : soname_(soname) {}
    CBibliothek(const CBibliothek&) = delete;
    CBibliothek& operator=(const CBibliothek&) = delete;

    // Opens the library on the first call and then answers from what that call found; the
    // function is then called once with the library to take its functions (true: all found).
    // False with the reason in fehler().
    template <class Holen>
    bool laden(Holen&& holen) {
        std::lock_guard<std::mutex> sperre(mutex_);
        if (!versucht_) {
            versucht_ = true;
            bereit_ = oeffnen() && holen(*this);
        }
        return bereit_;
    }
    // The function `name` of the open library into `ziel`; false (and the reason) when missing.
    template <class F>
    bool funktion(const char* name, F& ziel) {
        ziel = reinterpret_cast<F>(symbol(name));
        return ziel != nullptr;
    }
    const QString& fehler() const { return fehler_; }
    const char* soname() const { return soname_; }

    // Tests: the next laden() opens `soname` instead (a name no system has shows the
    // behaviour without the library). The library opened before stays open.
    void neu_versuchen(const char* soname);

private:
    bool oeffnen();
    void* symbol(const char* name);

    const char* soname_;
    std::unique_ptr<QLibrary> bibliothek_;
    bool versucht_ = false, bereit_ = false;
    QString fehler_;
    std::mutex mutex_;
};
