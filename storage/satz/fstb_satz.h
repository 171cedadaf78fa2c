#pragma once
// Column widths of the pain-diary table, "FstbGridb.str" (one record of 1140 bytes):
// one set per screen class and pixel density, then the screen size at the last write.
// Slot i of a set is the width of column i in pixels; 0 hides the column.

#include <cstddef>
#include <cstdint>
#include <cstring>

#pragma pack(push, 1)
struct TSpaltenbreiten_satz {
    std::int32_t satz_a[36];  // exactly 800 × 600, above 96 dpi
    std::int32_t satz_b[36];  // exactly 800 × 600, 96 dpi or less
    std::int32_t satz_c[36];  // at least 1024 × 768, above 96 dpi
    std::int32_t satz_d[36];  // at least 1024 × 768, 96 dpi or less
    std::int32_t satz_e[36];  // at least 1280 × 1024, above 96 dpi
    std::int32_t satz_f[36];  // at least 1280 × 1024, 96 dpi or less
    std::int32_t satz_g[36];  // at least 1600 × 1200, above 96 dpi
    std::int32_t satz_h[31];  // at least 1600 × 1200, 96 dpi or less (five slots fewer)
    std::int32_t bildschirm_breite;
    std::int32_t bildschirm_hoehe;

    static constexpr int kSaetze = 8;
    static constexpr int kSpalten = 29;  // slots that belong to table columns

    // Slot of set nr (0 = A … 7 = H); the caller keeps slot below slot_anzahl(nr).
    std::int32_t breite(int nr, int slot) const {
        std::int32_t w;
        std::memcpy(&w, reinterpret_cast<const char*>(this) + slot_offset(nr, slot), sizeof w);
        return w;
    }
    void breite_setzen(int nr, int slot, std::int32_t w) {
        std::memcpy(reinterpret_cast<char*>(this) + slot_offset(nr, slot), &w, sizeof w);
    }
    static constexpr int slot_anzahl(int nr) { return nr == 7 ? 31 : 36; }
    static constexpr std::size_t slot_offset(int nr, int slot) {
        return static_cast<std::size_t>(nr) * 36 * 4 + static_cast<std::size_t>(slot) * 4;
    }
};
#pragma pack(pop)

static_assert(sizeof(TSpaltenbreiten_satz) == 1140);
static_assert(offsetof(TSpaltenbreiten_satz, satz_a) == 0);
static_assert(offsetof(TSpaltenbreiten_satz, satz_b) == 144);
static_assert(offsetof(TSpaltenbreiten_satz, satz_c) == 288);
static_assert(offsetof(TSpaltenbreiten_satz, satz_d) == 432);
static_assert(offsetof(TSpaltenbreiten_satz, satz_e) == 576);
static_assert(offsetof(TSpaltenbreiten_satz, satz_f) == 720);
static_assert(offsetof(TSpaltenbreiten_satz, satz_g) == 864);
static_assert(offsetof(TSpaltenbreiten_satz, satz_h) == 1008);
static_assert(offsetof(TSpaltenbreiten_satz, bildschirm_breite) == 1132);
static_assert(offsetof(TSpaltenbreiten_satz, bildschirm_hoehe) == 1136);
static_assert(TSpaltenbreiten_satz::slot_offset(7, 0) == offsetof(TSpaltenbreiten_satz, satz_h));
static_assert(TSpaltenbreiten_satz::slot_offset(7, 31) == offsetof(TSpaltenbreiten_satz, bildschirm_breite));
