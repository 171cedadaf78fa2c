/*
 * Connects the lab-value menu commands, the period dispatch and the visit windows to the lab
 * windows and reports. The setup routine registers the commands, period targets and hooks, and
 * control later arrives through these. A selection printout passes through several stages: the
 * command sets the global print codes, the picker leads to the period dialog, and period code 11
 * builds the report. The stages hand data on through globals such as zeitraum_code and
 * erstes_datum, so these must be set before the next window opens.
 */
#include "mainwindow/befehle_labor.h"
#include "platform/befehl_namen.h"

#include <QLabel>
#include <QLineEdit>

#include "labs/labor_berichte.h"
#include "labs/labor_haken.h"
#include "labs/labor_texte.h"
#include "labs/tlab_aend.h"
#include "labs/tlab_anz.h"
#include "labs/tlab_erf.h"
#include "labs/tlabor.h"
#include "labs/tlaborwerte.h"
#include "mainwindow/befehle.h"
#include "platform/gui/modal.h"
#include "platform/meldung.h"
#include "print_settings/druck_haken.h"
#include "print_settings/zeitraum_dialog.h"
#include "reports/druckfenster.h"
#include "storage/globale.h"
#include "storage/labor.h"
#include "storage/medlab.h"
#include "visits/besuch_labor.h"

void Laborwerteerfassen1Click() { TLab_erf::instanz()->oeffnen(); }

void Laborwerteanzeigen2Click() {
    hauptfenster_zuruecktreten();
    Tlab_anz* liste = Tlab_anz::instanz();
    liste->setWindowTitle(QStringLiteral("Laborwerte bearbeiten/ansehen"));
    TLab_erf::labor_pruefen();
    auswahl_code = 8;
    // Tested after labor_pruefen has run. With at least one entry the list is filled and the
    // routine returns, leaving the main window stepped back; with none, the message comes first
    // and then the main window returns.
    if (lab_satz_anzahl > 0) {
        liste->hilfe_kontext_setzen(3650);
        liste->daten_ansehen();
        liste->FilterGrid1Click();
        liste->FilterGrid1->setFocus();
        return;
    }
    meldung(labor_text::kKeineLaborwerte, MeldungArt::Information);
    hauptfenster_zurueckkehren();
}

void Laborwertesortieren1Click() {
    hauptfenster_zuruecktreten();
    if (frage(sortier_frage(dateiart::lab, aktives_buch), MeldungArt::Information, Knoepfe::JaNein, Vorgabe::Ja) ==
        Antwort::Ja)
        (void)lab_sortieren();  // shows a failure itself; the file stays as it was
    hauptfenster_zurueckkehren();
}

void Laborwertegesamtdrucken1Click() {
    hauptfenster_zuruecktreten();
    druck_art = 6;
    drucker_art = 6;
    // The report is written into the window before it is shown, and the print codes above are set
    // before either step.
    auto* f = new TForm14;
    Drucken_Laborwerte(f);
    f->Label2->setText(QStringLiteral("> Laborwerte gesamt drucken <"));
    f->zeigen();
}

void Laborwertedrucken1Click() {
    druck_art = 7;
    drucker_art = 6;
    auswahl_code = 8;
    zeitraum_code = 18;  // the picker replaces it by 11
    druck_auftrag = 12;
    TLabor::instanz()->oeffnen(8);
}

namespace {

void labor_waehlen(int code) { TLabor::instanz()->oeffnen(code); }

// The period dialog after the picker's pre-scan: the lab period search (3), the lab
// selection print (11) or the medication period search (19) and print (18), its fields from
// the period texts.
void labor_zeitraum_dialog(int code) {
    // The code selects the title: 18 and 19 give the medication title, 11 the print title, and 3
    // falls through to "Laborwerte suchen". Code 3 alone also fills the single date, with the
    // first date, so its dialog starts with both a period and a day.
    ZeitraumAufruf a;
    a.code = code;
    if (code == 18 || code == 19)
        a.titel = QStringLiteral("Medikamente suchen");  // the print of one medication as well
    else
        a.titel = code == 11 ? QStringLiteral("Laborwerte drucken") : QStringLiteral("Laborwerte suchen");
    a.von = erstes_datum;
    a.bis = letztes_datum;
    a.jahr = letztes_jahr;
    if (code == 3) a.einzeldatum = erstes_datum;
    zeitraum_dialog_zeigen(a);
}

// Code 11 of the period dispatch: the selection report in a new print window.
void labor_auswahl_drucken() {
    auto* f = new TForm14;
    Drucken_Laborwerte_auswahl(f);
    f->zeigen();
}

void visit_erfassen(const BesuchLaborKopf& k, bool nur_leere, bool bezeichnung) {
    TLab_erf* e = TLab_erf::instanz();
    // Opening prepares a new record, so the visit's header goes in afterwards; the other way
    // round, the preparation could overwrite it. nur_leere is passed on to the header transfer
    // unchanged.
    e->oeffnen();
    e->kopf_uebernehmen({k.fachrichtung, k.arzt, k.patient, k.diagnose, k.datum, k.kennung}, nur_leere);
    schliessen_ok = 0;
    if (bezeichnung) e->Edit5Click();
}

bool visit_aendern(int kennung, const QString& /*patient*/) {
    TLab_aend* a = TLab_aend::instanz();
    // Without an entry linked to this kennung the function returns false before it touches
    // schliessen_ok or shows the window, so the caller can tell that nothing was opened.
    if (!a->verknuepften_zeigen(kennung)) return false;
    schliessen_ok = 0;
    ohne_warten_zeigen(a);  // over the record editor, as one of its windows
    a->Edit[1]->setFocus();
    return true;
}

}  // namespace

void befehle_labor_einrichten() {
    // Adapts a plain routine to the command signature by dropping the sender. The function pointer
    // is captured by value, so the stored command stays valid after this setup function has
    // returned.
    const auto ohne_sender = [](void (*routine)()) { return [routine](QObject*) { routine(); }; };
    befehl_registrieren(befehl_name::kLaborwerteerfassen, ohne_sender(&Laborwerteerfassen1Click));
    befehl_registrieren(befehl_name::kLaborwerteBearbeiten, ohne_sender(&Laborwerteanzeigen2Click));
    befehl_registrieren(befehl_name::kLaborwerteVergleichen, [](QObject*) { labor_waehlen(6); });
    befehl_registrieren(befehl_name::kLaborwertesortieren, ohne_sender(&Laborwertesortieren1Click));
    befehl_registrieren(befehl_name::kLaborwerteZeitraum, [](QObject*) { labor_waehlen(1); });
    befehl_registrieren(befehl_name::kLaborwertedrucken, ohne_sender(&Laborwertedrucken1Click));
    befehl_registrieren(befehl_name::kLaborwertegesamtdrucken, ohne_sender(&Laborwertegesamtdrucken1Click));
    // Codes 18 and 19 can also pass through labor_zeitraum_dialog, but their targets are not set
    // here; this setup claims only 3 and 11.
    zeitraum_ziel_setzen(3, &laborwerte_zeitraum_zeigen);
    zeitraum_ziel_setzen(11, &labor_auswahl_drucken);

    LaborHaken h = labor_haken();  // keeps what the medication commands installed
    h.zuruecktreten = &hauptfenster_zuruecktreten;
    h.zurueckkehren = &hauptfenster_zurueckkehren;
    h.erneuern = &hauptfenster_erneuern;
    h.zeitraum_dialog = &labor_zeitraum_dialog;
    labor_haken_setzen(std::move(h));

    BesuchLaborHaken b;
    b.erfassen = &visit_erfassen;
    b.aendern = &visit_aendern;
    besuch_labor_haken_setzen(std::move(b));
}
