/*
 * Keeps the one routine that opens the medication window and hands calls on to it, returning its
 * answer, or false while none is set.
 */
#include "visits/besuche_haken.h"

#include "storage/aktualisieren.h"
#include "storage/globale.h"

namespace {
std::function<bool(const Medikamentenaufruf&)>& medi_oeffner() {
    static std::function<bool(const Medikamentenaufruf&)> f;
    return f;
}
}  // namespace

void medikamente_oeffner_setzen(std::function<bool(const Medikamentenaufruf&)> f) { medi_oeffner() = std::move(f); }

bool haupt_medikamente(const Medikamentenaufruf& a) { return medi_oeffner() && medi_oeffner()(a); }
