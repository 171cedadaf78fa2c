/*
 * Keeps the installed lab routines; callers fetch them by reference and must test a routine before
 * calling it.
 */
#include "visits/besuch_labor.h"

namespace {
BesuchLaborHaken& haken() {
    static BesuchLaborHaken h;
    return h;
}
}  // namespace

void besuch_labor_haken_setzen(BesuchLaborHaken h) { haken() = std::move(h); }
const BesuchLaborHaken& besuch_labor_haken() { return haken(); }
bool besuch_labor_verfuegbar() { return static_cast<bool>(haken().erfassen); }
