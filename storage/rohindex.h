#pragma once
// Numbers distinct byte strings (stored texts) in the order of their first appearance: open
// addressing over one byte store, no node per string.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class RohIndex {
public:
    // The number of `t` (0, 1, … in the order of first appearance) and whether it is new.
    std::pair<std::size_t, bool> einfuegen(std::string_view t) {
        if ((anfaenge_.size() + 1) * 2 > plaetze_.size()) wachsen();
        const std::size_t h = std::hash<std::string_view>{}(t);
        for (std::size_t i = h & maske_;; i = (i + 1) & maske_) {
            Platz& p = plaetze_[i];
            if (p.nummer_plus_1 == 0) {
                const std::size_t nummer = anfaenge_.size();
                p = {h, static_cast<std::uint32_t>(nummer + 1), static_cast<std::uint32_t>(t.size())};
                anfaenge_.push_back(bytes_.size());
                bytes_.append(t);
                return {nummer, true};
            }
            const std::size_t nummer = p.nummer_plus_1 - 1;
            if (p.hash == h && p.laenge == t.size() && bytes_.compare(anfaenge_[nummer], t.size(), t) == 0)
                return {nummer, false};
        }
    }
    std::size_t anzahl() const { return anfaenge_.size(); }

private:
    struct Platz {
        std::size_t hash = 0;
        std::uint32_t nummer_plus_1 = 0;  // 0: free
        std::uint32_t laenge = 0;
    };
    void wachsen() {
        std::vector<Platz> alt = std::move(plaetze_);
        plaetze_.assign(std::max<std::size_t>(64, alt.size() * 2), Platz{});
        maske_ = plaetze_.size() - 1;
        for (const Platz& p : alt)
            if (p.nummer_plus_1 != 0) {
                std::size_t i = p.hash & maske_;
                while (plaetze_[i].nummer_plus_1 != 0) i = (i + 1) & maske_;
                plaetze_[i] = p;
            }
    }
    std::vector<Platz> plaetze_;
    std::size_t maske_ = 0;
    std::vector<std::size_t> anfaenge_;  // where each text starts in bytes_, by number
    std::string bytes_;
};
