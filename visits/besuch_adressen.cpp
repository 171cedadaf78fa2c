/*
 * Keeps the installed address book routines in one function-local object and forwards calls to
 * them, testing each routine separately before it is called.
 */
#include "visits/besuch_adressen.h"

#include "storage/globale_saetze.h"

namespace {
BesuchAdressenHaken& haken() {
    static BesuchAdressenHaken h;
    return h;
}
}  // namespace

// The whole set is replaced, so a routine left empty in the new set is no longer available.
void besuch_adressen_haken_setzen(BesuchAdressenHaken h) { haken() = std::move(h); }
bool besuch_adressen_verfuegbar() { return static_cast<bool>(haken().erfassen); }

void besuch_adressen_erfassen(const QString& titel) {
    if (haken().erfassen) haken().erfassen(titel);
}

void besuch_adressen_laden() {
    if (haken().laden) haken().laden();
}

QString besuch_adressen_titel() {
    return QStringLiteral("Adessen erfassen für ") + stamm_satz.vorname.get() + u' ' + stamm_satz.name.get();
}
