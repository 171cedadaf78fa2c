#pragma once
// The appointment watcher's settings, the one record of "Sal_term.cfg" in its own folder.

#include <cstddef>
#include <cstdint>

#include "platform/short_string.h"

#pragma pack(push, 1)
struct TTerm_cfg_satz {
    std::int32_t schriftgroesse_titel;         // the two title lines, points
    std::int32_t schriftgroesse_termin;        // appointment headings and values, points
    std::int32_t dialog_seite;                 // last page of the style dialog: 1 styles, 2 fonts
    std::int32_t farbe_termine;                // the four value panels, 0x00BBGGRR
    std::int32_t farbe_ueberschriften;         // the two title lines
    std::int32_t farbe_ueberschriften_termin;  // the four heading labels
    ShortString<30> schriftart;                // font of all ten texts
    std::uint8_t fueller_55[1];
    std::int32_t melodie_aus;      // 0: the tune plays, 1: it does not
    std::uint8_t fueller_60[112];  // written back as read
};
#pragma pack(pop)

static_assert(sizeof(TTerm_cfg_satz) == 172);
static_assert(offsetof(TTerm_cfg_satz, schriftgroesse_titel) == 0);
static_assert(offsetof(TTerm_cfg_satz, schriftgroesse_termin) == 4);
static_assert(offsetof(TTerm_cfg_satz, dialog_seite) == 8);
static_assert(offsetof(TTerm_cfg_satz, farbe_termine) == 12);
static_assert(offsetof(TTerm_cfg_satz, farbe_ueberschriften) == 16);
static_assert(offsetof(TTerm_cfg_satz, farbe_ueberschriften_termin) == 20);
static_assert(offsetof(TTerm_cfg_satz, schriftart) == 24);
static_assert(offsetof(TTerm_cfg_satz, fueller_55) == 55);
static_assert(offsetof(TTerm_cfg_satz, melodie_aus) == 56);
static_assert(offsetof(TTerm_cfg_satz, fueller_60) == 60);
