#include "mainwindow/befehle_medikamente.h"
#include "platform/befehl_namen.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>

#include "mainwindow/befehle.h"
#include "medications/medikamente_haken.h"
#include "medications/medikamente_texte.h"
#include "medications/priscus.h"
#include "medications/tmedika_aend.h"
#include "medications/tmedika_erf.h"
#include "medications/tpris3.h"
#include "platform/datum.h"
#include "platform/gui/tdatumedit.h"
#include "platform/meldung.h"
#include "platform/modal.h"
#include "storage/auswahllisten.h"
#include "storage/buch.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/haus.h"
#include "storage/medlab.h"
#include "visits/besuche_haken.h"

namespace {

// The home-pharmacy link: its medications join the pick lists when its flag is 1.
void hausapotheke_lesen() {
    haus_lesen();
    if (haus_satz.anzeigen == 1)
        Dir_hausapo();
    else
        haus_satz.anzeigen = 0;
    // The record only remembers the flag; a failed write leaves the lists as they are read.
    [[maybe_unused]] const bool geschrieben = haus_speichern();
}

// With `nur_leere` a field keeps what it holds and an empty value changes nothing.
void setzen_wenn(QLineEdit* feld, const QString& wert, bool nur_leere) {
    if (!nur_leere || (feld->text().isEmpty() && !wert.isEmpty())) feld->setText(wert);
}

bool medikamente_aus_fenster(const Medikamentenaufruf& a) {
    if (aktives_buch.isEmpty()) return false;
    if (a.satz_nr > 0) {
        aufruf_aus_editor = 1;
        medi_haupt_zuruecktreten();
        Tmedika_aend* f = Tmedika_aend::instanz();
        f->vorbereiten();
        f->zentrieren();
        medi_satz_nr = a.satz_nr;
        ohne_warten_zeigen(f);
        f->ausgeben();
        f->opener_setzen(a.gespeichert, a.geschlossen);
        f->schliessen_erlauben(false);
        f->Edit[1]->setFocus();
        return true;
    }
    Medikamenteerfassen1Click(true);
    aufruf_aus_editor = 1;
    Tmedika_erf* f = Tmedika_erf::instanz();
    setzen_wenn(f->Edit[1], a.fachrichtung, a.nur_leere);
    setzen_wenn(f->Edit[2], a.arzt, a.nur_leere);
    setzen_wenn(f->Edit[4], a.diagnose, a.nur_leere);
    // The opening has put today's date there; the stay's date takes its place all the same.
    if (!a.nur_leere || (!a.datum.isEmpty() && a.datum != kLeeresDatum)) f->DateEdit1->setText(a.datum);
    if (a.mit_patient) f->Edit[3]->setText(a.patient);
    f->Label15->setText(a.kennung);
    f->opener_setzen(a.gespeichert, a.geschlossen);
    f->schliessen_erlauben(false);
    if (a.diagnose_fokus) {
        f->Edit[4]->setFocus();
        f->EditClick(4);
    }
    return true;
}

}  // namespace

void Medikamenteerfassen1Click(bool aus_fenster) {
    if (!aus_fenster) aufruf_aus_editor = 0;
    // Without an active book there is nowhere to store: the check says so.
    if (aktives_buch.isEmpty() && !buch_pruefen()) return;
    medi_haupt_zuruecktreten();
    priscus_gewarnt = 0;
    auswahl::leeren(medi_liste(kMedikaErf, 5));
    daten_menue_lesen();
    buch_lesen();
    hausapotheke_lesen();
    med_lesen();
    Tmedika_erf* f = Tmedika_erf::instanz();
    f->vorbereiten();
    f->zentrieren();
    ohne_warten_zeigen(f);
    f->Edit[1]->setFocus();
    f->EditClick(1);
}

void PriscusListe1Click() {
    medi_haupt_zuruecktreten();
    TPris3 fenster;
    fenster.zentrieren();
    modal_zeigen(&fenster);
}

void Medikamentesortieren1Click() {
    hauptfenster_zuruecktreten();
    if (frage(medi_sortier_frage(aktives_buch), MeldungArt::Information, Knoepfe::JaNein) == Antwort::Ja) {
        // The sort reports its own failures; the file stays as it was then.
        [[maybe_unused]] const bool sortiert = med_sortieren();
    }
    hauptfenster_zurueckkehren();
}

void befehle_medikamente_einrichten() {
    befehl_registrieren(befehl_name::kMedikamenteerfassen, [](QObject*) { Medikamenteerfassen1Click(); });
    befehl_registrieren(befehl_name::kPriscusListe, [](QObject*) { PriscusListe1Click(); });
    befehl_registrieren(befehl_name::kMedikamentesortieren, [](QObject*) { Medikamentesortieren1Click(); });

    dialog_registrieren(QStringLiteral("Tmedika_erf"), [] { Tmedika_erf::instanz(); }, false);
    dialog_registrieren(QStringLiteral("Tmedika_aend"), [] { Tmedika_aend::instanz(); }, false);

    MedikamenteHaken h;
    h.zuruecktreten = &hauptfenster_zuruecktreten;
    h.zurueckkehren = &hauptfenster_zurueckkehren;
    h.erneuern = &hauptfenster_erneuern;
    medikamente_haken_setzen(std::move(h));
    medikamente_oeffner_setzen(&medikamente_aus_fenster);
    // The own ingredient names join the Wirkstoff pick lists whenever the medications are read.
    priscus_leser_setzen([] { (void)eigene_wirkstoffe_in_auswahl(); });
}
