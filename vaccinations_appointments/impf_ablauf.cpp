#include "vaccinations_appointments/impf_ablauf.h"

#include "vaccinations_appointments/termin_texte.h"
#include "vaccinations_appointments/timpf_anz.h"
#include "vaccinations_appointments/timpfb.h"
#include "vaccinations_appointments/timpfb_aend.h"
#include "platform/befehl_namen.h"
#include "platform/gui/hauptfenster_dienste.h"
#include "platform/gui/tfenster.h"
#include "platform/gui/modal.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/stamm.h"

namespace {

// The settings dialog on its page "Impfbuch".
void einstellungen_impfbuch() {
    einstellungen_seite = 4;
    (void)haupt_befehl(befehl_name::kEinstellungenndern);  // without the dialog the labels stay
    einstellungen_seite = 2;
}

// The editor on record `nr` until it is left otherwise than through "Konfigurieren".
ImpfEnde editor_zeigen(int nr) {
    for (;;) {
        haupt_zuruecktreten();
        Timpfb_aend e;
        fenster_faerben(&e);
        datensatz_nr = nr;
        (void)e.ausgeben();  // a missing record leaves the form's defaults, as the file does
        modal_zeigen(&e);
        if (e.ende() != ImpfEnde::Konfigurieren) return e.ende();
        einstellungen_impfbuch();
    }
}

}  // namespace

void impfbuch_erfassen() {
    for (;;) {
        haupt_zuruecktreten();
        if (stamm_satz.sonstiges_1.len() == 0 || stamm_satz.sonstiges_2.len() == 0) {
            if (stamm_satz.sonstiges_1.len() == 0) stamm_satz.sonstiges_1.set(impf_text::kSonstiges1);
            if (stamm_satz.sonstiges_2.len() == 0) stamm_satz.sonstiges_2.set(impf_text::kSonstiges2);
            (void)stamm_speichern();  // shows a failure; the labels are shown all the same
        }
        Timpfb w;
        fenster_faerben(&w);
        w.beschriftungen_setzen();
        modal_zeigen(&w);
        if (w.ende() != ImpfEnde::Konfigurieren) break;
        einstellungen_impfbuch();
    }
    haupt_erneuern();
}

void impfdaten_bearbeiten() {
    for (;;) {
        haupt_zuruecktreten();
        TImpf_anz liste;
        fenster_faerben(&liste);
        if (!liste.daten_ansehen()) {
            haupt_zurueckkehren();
            return;
        }
        modal_zeigen(&liste);
        if (!liste.bearbeiten()) break;
        const ImpfEnde e = editor_zeigen(datensatz_nr);
        if (e != ImpfEnde::Gespeichert && e != ImpfEnde::Geloescht) break;
    }
    haupt_erneuern();
}
