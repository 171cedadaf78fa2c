/*
 * Offers the doctor's and then the medication costs of one visit to the installed co-payment
 * entry. Both offers share one record of visit values; only the purpose and the amount change in
 * between.
 */
#include "visits/besuch_zuzahlung.h"

#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/zuzahlung.h"
#include "storage/globale_saetze.h"

namespace {
BesuchZuzahlungHaken& haken() {
    static BesuchZuzahlungHaken h;
    return h;
}

// Sets kosten_uebernahme for the time of the transfer.
struct Uebernahme {
    // Tying the value to an object's lifetime resets it on each way out, an exception thrown by
    // the entry included.
    Uebernahme() { kosten_uebernahme = 1.0; }
    ~Uebernahme() { kosten_uebernahme = 0.0; }
};
}  // namespace

void besuch_zuzahlung_haken_setzen(BesuchZuzahlungHaken h) { haken() = std::move(h); }

void besuch_kosten_uebernehmen(const BesuchKosten& k) {
    const int modus = stamm_satz.zuzahlung_uebernahme;
    if ((modus != 1 && modus != 2) || !haken().erfassen) return;
    const Uebernahme waehrend;
    BesuchZuzahlung z;
    z.fachrichtung = k.fachrichtung;
    z.arzt = k.arzt;
    z.anlass = k.diagnose;
    z.datum = k.datum;
    // arzt_da is tested first, so no question appears for a cost the visit does not show.
    if (k.arzt_da && frage_ja(kFrageArztkosten, MeldungArt::Frage, Vorgabe::Ja)) {
        z.kosten_fuer = QStringLiteral("Zuzahlung Arzt");
        z.betrag = k.arzt_kosten;
        haken().erfassen(z);
    }
    if (k.medi_da && frage_ja(kFrageMedikamentkosten, MeldungArt::Frage, Vorgabe::Ja)) {
        z.kosten_fuer = QStringLiteral("Zuzahlung Medikamente");
        z.betrag = k.medi_kosten;
        haken().erfassen(z);
    }
}
