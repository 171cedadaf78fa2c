#pragma once
// Numbered controls of a window (Edit1, C3, k12 …) reached by their own number.

#include <stdexcept>
#include <vector>

template <class T>
class Nummeriert {
public:
    explicit Nummeriert(int anzahl = 0) : v_(static_cast<std::size_t>(anzahl) + 1, nullptr) {}
    // Control number n (1..anzahl); throws for any other number.
    T* operator[](int n) const {
        if (n < 1 || n > anzahl()) throw std::out_of_range("Nummeriert: kein Steuerelement dieser Nummer");
        return v_[static_cast<std::size_t>(n)];
    }
    T*& setzen(int n) {
        if (n < 1 || n > anzahl()) throw std::out_of_range("Nummeriert: kein Steuerelement dieser Nummer");
        return v_[static_cast<std::size_t>(n)];
    }
    int anzahl() const { return static_cast<int>(v_.size()) - 1; }

private:
    std::vector<T*> v_;
};
