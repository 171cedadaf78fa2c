/*
 * Runs the action that belongs to zeitraum_code once the period globals are written. A code leads
 * to a target registered by another area, to the print window, or to a message when there is
 * nothing to print. The measurement, book and lab helpers test for records before they open a
 * window, and the selection reports set druck_art and drucker_art first, because the print
 * window's settings dialogs follow them. Every action runs between druck_zuruecktreten() and the
 * clearing of fenster_offen.
 */
#include "print_settings/zeitraum_dispatch.h"
#include "storage/dateiarten.h"

#include <QFileInfo>

#include "platform/meldung.h"
#include "print_settings/druck_haken.h"
#include "print_settings/druck_texte.h"
#include "storage/druck_layout.h"
#include "storage/globale.h"
#include "storage/labor.h"
#include "storage/satz/blutdruck_satz.h"
#include "storage/satz/blutzucker_satz.h"
#include "storage/satz/buch_satz.h"
#include "storage/satz/gewicht_satz.h"
#include "storage/satz/temperatur_satz.h"
#include "storage/zeitraum.h"

namespace {

// The reports of one measurement series: missing file (except weight) or no record → message.
void reihenbericht(const QString& endung, int groesse, Bericht bericht, const QString& leer_text, bool fehlt_meldet) {
    const QString pfad = datei_pfad(messreihe_name + endung);
    const int anzahl = reihe_satzanzahl(pfad, groesse);
    // A negative count stands for a missing file. Both kinds of series then show leer_text; this
    // early return leaves datei_satzanzahl as it was, while weight goes on and sets it to 0.
    if (anzahl < 0 && fehlt_meldet) {
        meldung(leer_text, MeldungArt::Information);
        return;
    }
    datei_satzanzahl = anzahl < 0 ? 0 : anzahl;
    if (datei_satzanzahl > 0)
        druckfenster_oeffnen(bericht);
    else
        meldung(leer_text, MeldungArt::Information);
}

// The general layout is read before these reports; each reads its own layout again. A failed
// read is shown; the report then prints with the layout in memory.
void allgemeines_layout_lesen() {
    const LayoutStatus s = allge_druck_lesen();
    if (!s) meldung(s.fehler, MeldungArt::Fehler);
}

void keine_daten() {
    meldung(kKeineDatenVorhanden, MeldungArt::Information);
    druck_erneuern();
}

void arzt_bericht(bool facharzt) {
    const std::optional<int> treffer = arzt_treffer_zaehlen(buch_datei(endung::kSal), gewaehlte_fachrichtung, facharzt);
    // A count that could not be made (no value) is treated like zero hits.
    if (!treffer || *treffer < 1) {
        keine_daten();
        return;
    }
    allgemeines_layout_lesen();
    druckfenster_oeffnen(facharzt ? Bericht::Facharzt : Bericht::Arzt);
}

void allgemeiner_bericht() {
    allgemeines_layout_lesen();
    const std::optional<int> treffer = zeitraum_treffer_zaehlen(buch_datei(endung::kSal));
    if (!treffer || *treffer < 1) {
        keine_daten();
        return;
    }
    // Without a registered print window this ends silently; with one, an opening that returns 0
    // leads to the same message as no hits.
    if (druckfenster_vorhanden() && druckfenster_oeffnen(Bericht::Allgemein) == 0) keine_daten();
}

void laborbericht() {
    // The lab selection prints from the lab file: it is the file whose records are tested.
    const int anzahl = reihe_satzanzahl(lab_pfad(), static_cast<int>(sizeof(TLabor_satz)));
    // Stored as returned, so a missing file leaves a negative count here, unlike in
    // reihenbericht().
    datei_satzanzahl = anzahl;
    if (anzahl < 1) {
        meldung(kKeineLaborwerte, MeldungArt::Information);
        return;
    }
    // Both are set before the branch, so a registered target and the print window find the same
    // values. The target takes precedence when there is one.
    druck_art = 7;
    drucker_art = 6;
    if (zeitraum_ziel_vorhanden(11)) zeitraum_ziel_ausfuehren(11);
    else druckfenster_oeffnen(Bericht::Laborwerte_auswahl);
}

}  // namespace

void zeitraum_ausfuehren() {
    druck_zuruecktreten();
    switch (zeitraum_code) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 8:
        case 16:
        case 19: zeitraum_ziel_ausfuehren(zeitraum_code); break;
        case 9:
            reihenbericht(endung::kBlt, sizeof(TBlutdruck_satz), Bericht::Blutdruck, kKeineBlutdruckdaten,
                          true);
            break;
        case 10:
            reihenbericht(endung::kBlz, sizeof(TBlutzucker_satz), Bericht::Blutzucker, kKeineBlutzuckerwerte,
                          true);
            break;
        case 12:
            reihenbericht(endung::kGew, sizeof(TGewicht_satz), Bericht::Koerpergewicht,
                          kKeineKoerpergewichtsdaten, false);
            break;
        case 20:
            reihenbericht(endung::kTem, sizeof(TTemperatur_satz), Bericht::Temperatur, kKeineTemperaturwerte,
                          true);
            break;
        case 11: laborbericht(); break;
        case 13:
            // The medication reports are the medication area's; its target draws them.
            if (zeitraum_ziel_vorhanden(13)) zeitraum_ziel_ausfuehren(13);
            else druckfenster_oeffnen(Bericht::Medikament);
            break;
        case 14: arzt_bericht(false); break;
        case 17: arzt_bericht(true); break;
        case 15: allgemeiner_bericht(); break;
        case 18:
            // No records are counted for this report here; the layout is read and the output
            // started directly.
            allgemeines_layout_lesen();
            druck_art = 5;
            drucker_art = 5;
            if (zeitraum_ziel_vorhanden(18)) zeitraum_ziel_ausfuehren(18);
            else druckfenster_oeffnen(Bericht::Medikament_auswahl);
            break;
        // Codes without a case, such as 0 and 7, start nothing but still clear fenster_offen.
        default: break;
    }
    fenster_offen = 0;
}
