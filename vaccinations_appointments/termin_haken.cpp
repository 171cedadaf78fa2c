/*
 * Keeps one replaceable callback for showing the appointments overview; an empty one is skipped,
 * since calling it would throw.
 */
#include "vaccinations_appointments/termin_haken.h"

#include "platform/gui/hauptfenster_dienste.h"

namespace {
std::function<void()>& uebersicht() {
    static std::function<void()> f;
    return f;
}
}  // namespace

void termin_uebersicht_setzen(std::function<void()> zeigen) { uebersicht() = std::move(zeigen); }

void termin_uebersicht_zeigen() {
    if (uebersicht()) uebersicht()();
}

void termin_fenster_beendet() {
    termin_uebersicht_zeigen();
    haupt_erneuern();
}
