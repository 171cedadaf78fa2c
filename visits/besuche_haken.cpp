#include "besuche_haken.h"

#include "aktualisieren.h"
#include "globale.h"

namespace {
BesucheHaken& haken() {
    static BesucheHaken h;
    return h;
}
}  // namespace

void besuche_haken_setzen(BesucheHaken h) { haken() = std::move(h); }
const BesucheHaken& besuche_haken() { return haken(); }

void haupt_zuruecktreten() {
    if (haken().zuruecktreten) haken().zuruecktreten();
    else fenster_offen = 1;
}

void haupt_zurueckkehren() {
    if (haken().zurueckkehren) haken().zurueckkehren();
    else fenster_offen = 0;
}

void haupt_erneuern() {
    if (haken().erneuern) {
        haken().erneuern();
    } else {
        fenster_offen = 0;
        hauptfenster_aktualisieren();
    }
}

bool haupt_befehl(const QString& name) { return haken().befehl && haken().befehl(name); }

void haupt_zeitraum(int zeitraum_code, const QString& titel) {
    if (haken().zeitraum) haken().zeitraum(zeitraum_code, titel);
}
namespace {
std::function<bool(const Medikamentenaufruf&)>& medi_oeffner() {
    static std::function<bool(const Medikamentenaufruf&)> f;
    return f;
}
}  // namespace

void medikamente_oeffner_setzen(std::function<bool(const Medikamentenaufruf&)> f) { medi_oeffner() = std::move(f); }

bool haupt_medikamente(const Medikamentenaufruf& a) { return medi_oeffner() && medi_oeffner()(a); }
