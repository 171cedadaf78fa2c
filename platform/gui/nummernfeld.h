#pragma once
// Numbered controls of a window (Edit1 … Edit8, Label1 … Label14): reached by the control's
// own number, 1 to N, and nothing else. A number outside that range is a programming error
// and stops the program with a message naming it, in every build, instead of touching
// memory beside the array. Iterating visits controls 1 … N in order (a number a window does
// not use holds nullptr).

#include <QtGlobal>
#include <array>
#include <cstddef>
#include <span>

template <class T, int N>
class Nummernfeld {
    static_assert(N >= 1);

public:
    T*& operator[](int nr) { return feld_[index(nr)]; }
    T* operator[](int nr) const { return feld_[index(nr)]; }

    static constexpr int anzahl() { return N; }
    // All N controls in order: control n is element n - 1.
    std::span<T* const> alle() const { return feld_; }
    auto begin() { return feld_.begin(); }
    auto end() { return feld_.end(); }
    auto begin() const { return feld_.begin(); }
    auto end() const { return feld_.end(); }

private:
    static std::size_t index(int nr) {
        if (nr < 1 || nr > N) qFatal("Steuerelement Nr. %d gibt es nicht (1 bis %d)", nr, N);
        return static_cast<std::size_t>(nr - 1);
    }

    std::array<T*, static_cast<std::size_t>(N)> feld_{};
};
