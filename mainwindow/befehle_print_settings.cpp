/*
 * Opens the printer and layout settings and prepares the printouts that need a date range. The
 * general printout goes straight to the period dialog, while the doctor and specialty printouts go
 * through a chooser first and reach the dialog by the hook installed at setup. The print commands
 * depend on a registered print window, so they are registered again when one announces itself.
 * Print codes and date limits travel in globals shared with the other windows.
 */
#include "mainwindow/befehle_print_settings.h"
#include "platform/befehl_namen.h"
#include "storage/buch_texte.h"
#include "storage/dateiarten.h"

#include <QFileInfo>
#include <QListWidget>

#include "mainwindow/befehle.h"
#include "platform/meldung.h"
#include "print_settings/druck_konfiguration.h"
#include "print_settings/druck_texte.h"
#include "print_settings/zeitraum_dialog.h"
#include "storage/buch.h"
#include "storage/globale.h"
#include "visits/besuche_haken.h"
#include "visits/datumsbereich.h"
#include "visits/tbtnrightdlg2.h"

namespace {

const QString& kKeineBuchdatenDruck = kNochKeineBuchdatenLeerzeile;

// Chooser of the printouts by doctor (auswahl_code 3) and by specialty (4).
void waehler_oeffnen(int code, int druckart) {
    // Both print codes receive druckart, which is separate from the chooser code: doctors use 3
    // and 3, specialties code 4 with print code 2. The two arguments must therefore not be merged
    // into one.
    druck_art = druckart;
    drucker_art = druckart;
    TBtnRightDlg2* waehler = TBtnRightDlg2::instanz();
    Fenstervorbereitung v;
    v.modal = false;
    // The callback reads the book, loads the lists and prepares the chooser for its code before
    // counting the shown list. It returns false after the message when that list is empty. The
    // captures are by value, so they don't depend on this function's locals.
    fenster_oeffnen(waehler, v, [waehler, code] {
        buch_lesen();
        waehler->listen_laden();
        waehler->vorbereiten(code);
        if (waehler->gezeigte_liste()->count() > 0) return true;
        meldung(kKeineBuchdatenDruck, MeldungArt::Information);
        return false;
    });
}

}  // namespace

void Druckereinstellungen1Click() { druckereinstellungen_oeffnen(true); }
void DruckenAllgemeinrztekonfigurieren1Click() { allgemein_layout_oeffnen(); }
void Medikamentendruckkonfigurieren1Click() { medi_layout_oeffnen(); }
void Laberwertedruckkonfigurieren1Click() { labor_layout_oeffnen(); }

void AllgemeineAuswahldrucken1Click() {
    druck_art = 1;
    drucker_art = 1;
    hauptfenster_zuruecktreten();
    druck_auftrag = 1;
    if (!QFileInfo::exists(buch_datei(endung::kSal))) return;
    const std::optional<Datumsbereich> b = buch_datumsbereich_setzen();
    // A missing range and a range without hits are treated alike. The optional is tested first,
    // because reading gefunden from an empty one would be undefined.
    if (!b || b->gefunden < 1) {
        meldung(kKeineDatenVorhanden, MeldungArt::Information);
        return;
    }
    ZeitraumAufruf a;
    a.code = 15;
    a.titel = QStringLiteral("Allgemeine Auswahl drucken");
    a.von = erstes_datum;
    a.bis = letztes_datum;
    a.jahr = letztes_jahr;
    zeitraum_dialog_zeigen(a);
}

void Arztdrucken1Click() { waehler_oeffnen(3, 3); }
void Facharztdrucken1Click() { waehler_oeffnen(4, 2); }

namespace {
// The print commands have a routine only while a print window is registered.
void druckbefehle_registrieren() {
    // The state is read once per run and decides between a working command and an empty one. A
    // print window registered later has no effect on these three commands until this function runs
    // again.
    const bool da = druckfenster_vorhanden();
    const auto routine = [da](void (*r)()) { return da ? Befehl([r](QObject*) { r(); }) : Befehl(); };
    befehl_registrieren(befehl_name::kAllgemeineAuswahldrucken, routine(&AllgemeineAuswahldrucken1Click));
    befehl_registrieren(befehl_name::kArztdrucken, routine(&Arztdrucken1Click));
    befehl_registrieren(befehl_name::kFacharztdrucken, routine(&Facharztdrucken1Click));
}
}  // namespace

void druckfenster_anmelden(Druckfenster routine) {
    // The routine must be set before the commands are registered; in reverse order the check would
    // still see the earlier state and could register empty commands.
    druckfenster_setzen(std::move(routine));
    druckbefehle_registrieren();
}

void befehle_print_settings_einrichten() {
    const auto ohne_sender = [](void (*routine)()) { return [routine](QObject*) { routine(); }; };
    befehl_registrieren(befehl_name::kDruckereinstellungen, ohne_sender(&Druckereinstellungen1Click));
    befehl_registrieren(befehl_name::kDruckAllgemeinKonfigurieren,
                        ohne_sender(&DruckenAllgemeinrztekonfigurieren1Click));
    befehl_registrieren(befehl_name::kMedikamentendruckkonfigurieren,
                        ohne_sender(&Medikamentendruckkonfigurieren1Click));
    befehl_registrieren(befehl_name::kLaborwertedruckkonfigurieren, ohne_sender(&Laberwertedruckkonfigurieren1Click));
    // Running this here as well as in druckfenster_anmelden lets the print window announce itself
    // before or after this setup.
    druckbefehle_registrieren();

    DruckHaken d;
    d.zuruecktreten = &hauptfenster_zuruecktreten;
    d.zurueckkehren = &hauptfenster_zurueckkehren;
    d.erneuern = &hauptfenster_erneuern;
    druck_haken_setzen(std::move(d));

    // The doctor and specialty chooser's "Weiter >>" opens the period dialog.
    BesucheHaken h = besuche_haken();
    // The chooser supplies code and title, while the dates are read from the globals when the hook
    // runs, not at setup. The other fields of the existing hook set are kept.
    h.zeitraum = [](int code, const QString& titel) {
        ZeitraumAufruf a;
        a.code = code;
        a.titel = titel;
        a.von = erstes_datum;
        a.bis = letztes_datum;
        a.jahr = letztes_datum;
        zeitraum_dialog_zeigen(a);
    };
    besuche_haken_setzen(std::move(h));
}
