#include "mainwindow/befehle_medikamente.h"
#include "platform/befehl_namen.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>

#include "mainwindow/befehle.h"
#include "medications/medikamente_haken.h"
#include "medications/medikamente_texte.h"
#include "medications/priscus.h"
#include "labs/labor_haken.h"
#include "labs/tlabor.h"
#include "medications/medi_berichte.h"
#include "medications/tmedi_anz.h"
#include "medications/tmedika_aend.h"
#include "medications/tmedika_arch_erf.h"
#include "medications/tmedika_archiv_anz.h"
#include "medications/tmedikamente.h"
#include "print_settings/druck_haken.h"
#include "print_settings/zeitraum_dialog.h"
#include "reports/druckfenster.h"
#include "storage/dateiarten.h"
#include "storage/labor.h"
#include "storage/satz/medi_satz.h"
#include "medications/tmedika_erf.h"
#include "medications/tpris3.h"
#include "platform/datum.h"
#include "platform/gui/tdatumedit.h"
#include "platform/meldung.h"
#include "platform/gui/modal.h"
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

// The slot list of the chosen medication (picker code 9).
void platzliste_zeigen() {
    TMedikamente* f = TMedikamente::instanz();
    f->setWindowTitle(QStringLiteral("Medikamente ansehen"));
    if (f->daten_ansehen() > 0)
        f->FilterGrid1->setFocus();
    else
        hauptfenster_erneuern();
}

// Period code 19: the slots of the chosen medication in the period. Only rows found count
// as a hit; an empty list leaves its message and brings the main window back.
void platzliste_im_zeitraum() {
    TMedikamente* f = TMedikamente::instanz();
    f->setWindowTitle(QStringLiteral("Medikamente ansehen"));
    if (f->daten_suchen() > 0)
        f->FilterGrid1->setFocus();
    else
        hauptfenster_erneuern();
}

// Period codes 13 and 18: the medication reports in a new print window.
void medi_bericht_zeigen(bool auswahl) {
    auto* f = new TForm14;
    if (auswahl)
        Drucken_Medikament_auswahl(f);
    else
        Drucken_Medikament(f);
    f->zeigen();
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

void MedikamentefrDasArchiverfassen1Click() {
    aufruf_aus_editor = 0;
    // Without an active book there is nowhere to store: the check says so.
    if (aktives_buch.isEmpty() && !buch_pruefen()) return;
    medi_haupt_zuruecktreten();
    daten_menue_lesen();
    Tmedika_arch_erf* f = Tmedika_arch_erf::instanz();
    f->vorbereiten();
    f->Edit[1]->setFocus();
    f->EditClick(1);
    modal_zeigen(f);
}

void Medikamenteanzeigenbearbeiten1Click() {
    aufruf_aus_editor = 0;
    Tmedi_anz::instanz()->oeffnen();
}

void MedikamentenArchivanzeigen1Click() {
    aufruf_aus_editor = 0;
    TMedika_archiv_anz::instanz()->oeffnen();
}

void Medikamenteanzeigenvergleichen1Click() { TLabor::instanz()->medikamente_oeffnen(9); }

void MedikamenteineinemfreiwhlbarenZeitraumsuchen1Click() {
    zeitraum_code = 19;
    TLabor::instanz()->medikamente_oeffnen(10);
}

void Medikamentenauswahldrucken1Click() {
    hauptfenster_zuruecktreten();
    druck_art = 4;
    drucker_art = 4;
    zeitraum_code = 13;
    druck_auftrag = 11;
    // The first valid date starts the scan; empty and invalid dates are passed over.
    const DatumsVorlauf v = datum_vorlauf(buch_datei(endung::kMed), sizeof(TMedi_satz),
                                          offsetof(TMedi_satz, datum), 20);
    if (aktives_buch.isEmpty() || v.anzahl < 1) {
        meldung(kMediKeineDatenVorhanden, MeldungArt::Information);
        hauptfenster_zurueckkehren();
        return;
    }
    ZeitraumAufruf a;
    a.code = 13;
    a.titel = QStringLiteral("Medikamentenliste drucken");
    a.von = v.erstes;
    a.bis = v.letztes;
    a.jahr = v.letztes;
    zeitraum_dialog_zeigen(a);
}

void Medikamentenausahldrucken1Click() {
    druck_art = 4;
    drucker_art = 4;
    zeitraum_code = 18;
    TLabor::instanz()->medikamente_oeffnen(10, true);
}

void PriscusListe1Click() {
    medi_haupt_zuruecktreten();
    TPris3 fenster;
    fenster.zentrieren();
    modal_zeigen(&fenster);
}

void Medikamentesortieren1Click() {
    hauptfenster_zuruecktreten();
    if (frage(sortier_frage(dateiart::med, aktives_buch), MeldungArt::Information, Knoepfe::JaNein, Vorgabe::Ja) ==
        Antwort::Ja) {
        // The sort reports its own failures; the file stays as it was then.
        [[maybe_unused]] const bool sortiert = med_sortieren();
    }
    hauptfenster_zurueckkehren();
}

void befehle_medikamente_einrichten() {
    befehl_registrieren(befehl_name::kMedikamenteerfassen, [](QObject*) { Medikamenteerfassen1Click(); });
    befehl_registrieren(befehl_name::kPriscusListe, [](QObject*) { PriscusListe1Click(); });
    befehl_registrieren(befehl_name::kMedikamentesortieren, [](QObject*) { Medikamentesortieren1Click(); });
    const auto ohne_sender = [](void (*routine)()) { return [routine](QObject*) { routine(); }; };
    befehl_registrieren(befehl_name::kMedikamenteArchiverfassen,
                        ohne_sender(&MedikamentefrDasArchiverfassen1Click));
    befehl_registrieren(befehl_name::kMedikamenteBearbeiten,
                        ohne_sender(&Medikamenteanzeigenbearbeiten1Click));
    befehl_registrieren(befehl_name::kMedikamenteVergleichen,
                        ohne_sender(&Medikamenteanzeigenvergleichen1Click));
    befehl_registrieren(befehl_name::kMedikamentenArchivanzeigen,
                        ohne_sender(&MedikamentenArchivanzeigen1Click));
    befehl_registrieren(befehl_name::kMedikamenteZeitraum,
                        ohne_sender(&MedikamenteineinemfreiwhlbarenZeitraumsuchen1Click));
    befehl_registrieren(befehl_name::kMedikamentegesamtdrucken,
                        ohne_sender(&Medikamentenauswahldrucken1Click));
    befehl_registrieren(befehl_name::kMedikamentedrucken,
                        ohne_sender(&Medikamentenausahldrucken1Click));
    zeitraum_ziel_setzen(13, [] { medi_bericht_zeigen(false); });
    zeitraum_ziel_setzen(18, [] { medi_bericht_zeigen(true); });
    zeitraum_ziel_setzen(19, &platzliste_im_zeitraum);

    MedikamenteHaken h;
    h.zuruecktreten = &hauptfenster_zuruecktreten;
    h.zurueckkehren = &hauptfenster_zurueckkehren;
    h.erneuern = &hauptfenster_erneuern;
    h.hausapotheke = &hausapotheke_lesen;
    medikamente_haken_setzen(std::move(h));
    LaborHaken l = labor_haken();  // the lab commands keep this field when they install theirs
    l.medikamente_zeigen = &platzliste_zeigen;
    labor_haken_setzen(std::move(l));
    medikamente_oeffner_setzen(&medikamente_aus_fenster);
    // The own ingredient names join the Wirkstoff pick lists whenever the medications are read.
    priscus_leser_setzen([] { (void)eigene_wirkstoffe_in_auswahl(); });
}
