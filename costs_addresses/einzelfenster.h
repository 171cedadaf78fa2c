#pragma once
// The one window of a kind: created at its first use and kept; freigeben() deletes it (tests).

template <class Fenster>
class Einzelfenster {
public:
    static Fenster* instanz() {
        if (!fenster_) fenster_ = new Fenster;
        return fenster_;
    }
    // nullptr until the first use.
    static Fenster* vorhanden() { return fenster_; }
    static void freigeben() {
        delete fenster_;
        fenster_ = nullptr;
    }

private:
    static inline Fenster* fenster_ = nullptr;
};
