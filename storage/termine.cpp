#include "termine.h"

#include <QDate>
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/datum.h"
#include "storage/aktualisieren.h"
#include "storage/dateiarten.h"
#include "storage/geordnet.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"

namespace {

constexpr int kTerminGroesse = static_cast<int>(sizeof(TTermin_satz));

QString termin_pfad() { return datei_pfad(QString::fromUtf8(dateiart::termin.endung)); }

bool fehler_melden(bool ok) {
    if (!ok) meldung(kSpeicherFehler, MeldungArt::Fehler);
    return ok;
}

}  // namespace

bool impf_anlegen() {
    if (aktives_buch.isEmpty()) return false;
    TypDatei<TImpf_satz> d(buch_datei(QStringLiteral(".ipf")));
    return fehler_melden(d.leer_anlegen() && d.anhaengen(impf_satz));
}

bool impf_speichern() {
    if (aktives_buch.isEmpty()) return false;
    TypDatei<TImpf_satz> d(buch_datei(QStringLiteral(".ipf")));
    if (!d.existiert()) return impf_anlegen();
    return fehler_melden(d.anhaengen(impf_satz));
}

bool termin_anlegen(bool satz_speichern) {
    if (aktives_buch.isEmpty()) return false;
    SatzDatei d(termin_pfad(), kTerminGroesse);
    if (!d.leer_anlegen()) return satz_speichern ? speichern_melden(false, Rueckmeldeziel::Dateneingabe) : false;
    if (!satz_speichern) return true;
    einfuege_position = 0;
    datei_satzanzahl = 0;
    return termin_einfuegen();
}

bool termin_speichern() {
    einfuege_position = 0;
    datei_satzanzahl = 0;
    const QString pfad = termin_pfad();
    SatzDatei d(pfad, kTerminGroesse);
    if (!d.existiert()) return termin_anlegen(true);
    datei_satzanzahl = d.anzahl();
    einfuege_position = einfuege_position_ermitteln(dateiart::termin, pfad, &termin_satz, 0);
    return termin_einfuegen();
}

bool termin_einfuegen() {
    SatzDatei d(termin_pfad(), kTerminGroesse);
    if (!d.existiert()) return speichern_melden(false, Rueckmeldeziel::Dateneingabe);
    const int position = std::clamp(einfuege_position, 0, std::max(datei_satzanzahl, 0));
    return speichern_melden(d.einfuegen(position, &termin_satz), Rueckmeldeziel::Dateneingabe);
}

void termin_lesen() {
    SatzDatei d(termin_pfad(), kTerminGroesse);
    if (d.existiert()) termin_anzahl = d.anzahl();
    // Carrying on is right: without the file there are no appointments to show, and the
    // next store creates it again (and reports it when it cannot).
    else (void)termin_anlegen();
}

bool termin_datei_loeschen() {
    const QString pfad = termin_pfad();
    bool geloescht = false;
    if (!SatzDatei(pfad, kTerminGroesse).existiert())
        meldung(kKeineTermindatei, MeldungArt::Information);
    else
        geloescht = datei_loeschen_mit_frage(QString::fromUtf8(dateiart::termin.loesch_frage), pfad);
    hauptfenster_aktualisieren();
    hauptfenster_tabelle_neu_laden();
    return geloescht;
}

void termine_bereinigen() {
    // The keep-days are the active book's; without one nothing is removed.
    if (aktives_buch.isEmpty()) return;
    SatzDatei d(termin_pfad(), kTerminGroesse);
    if (!d.existiert()) {
        (void)termin_anlegen();  // nothing to remove either way; the next store retries and reports
        return;
    }
    datensatz_nr = 0;
    heute_datum = tagnummer(QDate::currentDate());
    const int behalten = std::max(0, stamm_satz.termine_behalten_tage);

    // The dates of all appointments in one read; then the expired ones are removed from the
    // last to the first, so the positions still to be removed stay where they were.
    std::vector<int> abgelaufen;
    d.durchlaufen([&](int n, const char* p) {
        TTermin_satz s;
        std::memcpy(&s, p, sizeof s);
        const auto tag = datum_tagnummer(s.datum.get());
        if (tag && *tag + behalten < heute_datum) abgelaufen.push_back(n);
        return true;
    });
    for (auto it = abgelaufen.rbegin(); it != abgelaufen.rend(); ++it) {
        datensatz_nr = *it;
        if (!termin_entfernen()) break;
    }
    datensatz_nr = d.anzahl();
}

bool termin_entfernen() {
    SatzDatei d(termin_pfad(), kTerminGroesse);
    return d.loeschen(datensatz_nr);
}
