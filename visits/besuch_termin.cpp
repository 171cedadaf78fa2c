/*
 * Holds one replaceable routine that opens the appointment entry, so the visit windows need not
 * know who provides it.
 */
#include "visits/besuch_termin.h"

namespace {
std::function<void(bool)>& haken() {
    static std::function<void(bool)> h;
    return h;
}
}  // namespace

void besuch_termin_haken_setzen(std::function<void(bool aerzte)> oeffnen) { haken() = std::move(oeffnen); }
bool besuch_termin_verfuegbar() { return static_cast<bool>(haken()); }

void besuch_termin_erfassen(bool aerzte) {
    if (haken()) haken()(aerzte);
}
