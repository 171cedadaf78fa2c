/*
 * Opens the entries, lists, searches, prints and blank forms of the measurement series, the BMI
 * dialog and the colour-band settings. Most series commands go through messreihe_oeffnen with a
 * call code, a file mask, a title and an action; for the same code an action is also registered
 * for the series chooser, so a command has two ways to its window. Searches and prints then ask
 * for a period, whose code decides what is done with it. The four prints are driven by the table
 * kDrucke, not by separate handlers.
 */
#include "mainwindow/befehle_koerperwerte.h"

#include <QComboBox>
#include <QLineEdit>
#include <QFileInfo>

#include "mainwindow/befehle.h"
#include "mainwindow/befehle_vitals.h"
#include "platform/befehl_namen.h"
#include "platform/meldung.h"
#include "platform/gui/modal.h"
#include "print_settings/druck_haken.h"
#include "print_settings/zeitraum_dialog.h"
#include "reports/druckfenster.h"
#include "storage/dateiarten.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/stamm.h"
#include "storage/zeitraum.h"
#include "vitals/koerperwert_dialoge.h"
#include "vitals/messlisten.h"
#include "vitals/messreihen.h"
#include "vitals/taufrufen.h"
#include "vitals/tbmi.h"
#include "vitals/bewertung_dialog.h"
#include "vitals/vitals_berichte.h"
#include "vitals/vitals_texte.h"

using namespace vitals_text;

namespace {

// Both kinds of dialog share this; the callers pick the lifetime of the window to match `modal`.
Fenstervorbereitung dialog(bool modal) {
    Fenstervorbereitung v;
    v.art = Fensterart::Dialog;
    v.modal = modal;
    return v;
}

// ---- Entries ----

template <typename Eingabe>
void eingabe_oeffnen(bool aus_auswahl, bool modal) {
    // The master data of a series are read only when the series is the active book's own.
    if (aus_auswahl && messreihe_name.compare(aktives_buch, Qt::CaseInsensitive) == 0) (void)stamm_lesen();
    // Exactly one of two ways frees the window: without waiting it deletes itself on closing,
    // while a modal one survives the close and is released by deleteLater below. Using both for
    // one window would mix two owners.
    auto* f = new Eingabe;
    f->setAttribute(Qt::WA_DeleteOnClose, !modal);
    fenster_oeffnen(f, dialog(modal), [f, aus_auswahl] {
        f->vorbereiten(aus_auswahl);
        return true;
    });
    if (modal) f->deleteLater();
}

void Krpergewichterfassen1Click() {
    hauptfenster_zuruecktreten();
    (void)stamm_lesen();  // a failed read keeps the master data in memory
    // This direct way opens the entry modally with aus_auswahl false; by way of the chooser,
    // kGewichtErfassen opens it without waiting and with true.
    messreihe_oeffnen(kGewichtErfassen, dateimaske::kGew, QStringLiteral("Körpergewichtsdatei aufrufen"),
                      [] { eingabe_oeffnen<TGewicht>(false, true); });
}

void emperaturerfassen1Click() {
    hauptfenster_zuruecktreten();
    (void)stamm_lesen();
    // Unlike the weight entry, this one does not wait on either way.
    messreihe_oeffnen(kTemperaturErfassen, dateimaske::kTem, QStringLiteral("Temperaturdatei aufrufen"),
                      [] { eingabe_oeffnen<TTempe>(false, false); });
}

// ---- Lists and the weight search ----

void Krpergewichtansehenbearbeiten1Click() {
    hauptfenster_zuruecktreten();
    messreihe_oeffnen(kGewichtListe, dateimaske::kGew, QStringLiteral("Körpergewichtsdatei auswählen"),
                      [] { messliste_zeigen(Reihenart::Gewicht); });
}

void emperaturansehenbearbeiten1Click() {
    hauptfenster_zuruecktreten();
    messreihe_oeffnen(kTemperaturListe, dateimaske::kTem, QStringLiteral("Temperaturdatei auswählen"),
                      [] { messliste_zeigen(Reihenart::Temperatur); });
}

void gewicht_suche() {
    // 4 has to match the code registered for gewicht_zeitraum_zeigen at the end of this file. The
    // last argument is false for the search and true for the prints.
    reihe_zeitraum_oeffnen(Reihenart::Gewicht, 4, QStringLiteral("Körpergewichtswerte suchen"), false);
}

void KrpergewichtswerteZeitraumsuchen1Click() {
    hauptfenster_zuruecktreten();
    // Forgets the series chosen earlier, so the search does not start with an old name.
    messreihe_name.clear();
    messreihe_oeffnen(kGewichtSuche, dateimaske::kGew, QStringLiteral("Körpergewichtsdatei aufrufen"),
                      &gewicht_suche);
}

// Code 4 of the period dispatch: the weight list of the period.
void gewicht_zeitraum_zeigen() { messliste_zeitraum_zeigen(Reihenart::Gewicht); }

// ---- Prints ----

struct Druck {
    QLatin1StringView befehl;
    // aufruf selects the chooser's action, zeitraum the use made of the period. For blood pressure
    // these are kBlutdruckDrucken and 9.
    int aufruf, zeitraum;
    Reihenart art;
    // A plain pointer read up to its terminating zero, so the mask constant behind it has to be
    // zero-terminated.
    const char* maske;
    const char* titel;       // of the period dialog, on both paths
    const char* auswahl;     // of the chooser
};

// One row provides both the menu command and the chooser's action. The registered callbacks keep
// references to these rows, so the table has to stay in static storage.
const Druck kDrucke[] = {
    {befehl_name::kBlutdruckwertedrucken, kBlutdruckDrucken, 9, Reihenart::Blutdruck, dateimaske::kBlt.data(),
     "Blutdruckwerte drucken", "Blutdruckdatei auswählen"},
    {befehl_name::kBlutzuckerwertedrucken, kBlutzuckerDrucken, 10, Reihenart::Blutzucker, dateimaske::kBlz.data(),
     "Blutzuckerwerte drucken", "Blutzuckerdatei auswählen"},
    {befehl_name::kTemperaturwertedrucken, kTempPrintCode, 20, Reihenart::Temperatur, dateimaske::kTem.data(),
     "Temperaturwerte drucken", "Temperaturdatei auswählen"},
    {befehl_name::kKoerpergewichtswertedrucken, kGewichtDrucken, 12, Reihenart::Gewicht, dateimaske::kGew.data(),
     "Körpergewichtswerte drucken", "Körpergewichtsdatei auswählen"},
};

void druck_zeitraum(const Druck& d) { reihe_zeitraum_oeffnen(d.art, d.zeitraum, QString::fromUtf8(d.titel), true); }

void druck_befehl(const Druck& d) {
    hauptfenster_zuruecktreten();
    // The titles contain umlauts and are read as UTF-8, the mask as Latin-1. Capturing d by
    // reference holds because it is a row of kDrucke, which outlives this call.
    messreihe_oeffnen(d.aufruf, QString::fromLatin1(d.maske), QString::fromUtf8(d.auswahl), [&d] { druck_zeitraum(d); });
}

// ---- Blank forms ----

void blanko_oeffnen(Reihenart art, int auftrag) {
    hauptfenster_zuruecktreten();
    // Set before the form is built. The number alone does not identify the form: blood sugar and
    // temperature both pass 17 and differ only in `art`.
    druck_auftrag = auftrag;
    auto* f = new TForm14;
    blanko_drucken(f, art);
    f->zeigen();
}

// ---- BMI and colour bands ----

void BMIWertermitteln1Click() {
    hauptfenster_zuruecktreten();
    auto* f = new TBmi;
    fenster_oeffnen(f, dialog(true), [f] {
        f->vorbereiten();
        return true;
    });
    // No WA_DeleteOnClose is set here, so the dialog still exists after the modal call and is
    // released at this point.
    f->deleteLater();
}

void Einstellungen21Click() {
    (void)stamm_lesen();  // a failed read leaves the values in memory, which the dialog then shows
    auto* f = new Tf_bewertung;
    f->setAttribute(Qt::WA_DeleteOnClose, true);
    // Filled before the main window steps back; the callback below has only the focus left to set.
    f->vorbereiten();
    hauptfenster_zuruecktreten();
    fenster_oeffnen(f, dialog(false), [f] {
        f->Edit[1]->setFocus();
        return true;
    });
}

}  // namespace

void befehle_koerperwerte_einrichten() {
    const auto ohne_sender = [](void (*routine)()) { return [routine](QObject*) { routine(); }; };
    befehl_registrieren(befehl_name::kKoerpergewichterfassen, ohne_sender(&Krpergewichterfassen1Click));
    befehl_registrieren(befehl_name::kTemperaturerfassen, ohne_sender(&emperaturerfassen1Click));
    befehl_registrieren(befehl_name::kKoerpergewichtBearbeiten, ohne_sender(&Krpergewichtansehenbearbeiten1Click));
    befehl_registrieren(befehl_name::kTemperaturBearbeiten, ohne_sender(&emperaturansehenbearbeiten1Click));
    befehl_registrieren(befehl_name::kKoerpergewichtZeitraum, ohne_sender(&KrpergewichtswerteZeitraumsuchen1Click));
    // d has to remain a reference. Each callback then points at its table row; with a copy per
    // pass it would point at an object that is gone when the command runs.
    for (const Druck& d : kDrucke) {
        befehl_registrieren(d.befehl, [&d](QObject*) { druck_befehl(d); });
        // The chooser has already settled the series, so this action goes on with the period
        // dialog directly.
        aufrufen_aktion_setzen(d.aufruf, [&d] { druck_zeitraum(d); });
    }
    befehl_registrieren(befehl_name::kBlutdruckBlanko, [](QObject*) { blanko_oeffnen(Reihenart::Blutdruck, 18); });
    befehl_registrieren(befehl_name::kBlutzuckerBlanko, [](QObject*) { blanko_oeffnen(Reihenart::Blutzucker, 17); });
    befehl_registrieren(befehl_name::kTemperaturBlanko, [](QObject*) { blanko_oeffnen(Reihenart::Temperatur, 17); });
    befehl_registrieren(befehl_name::kKoerpergewichtBlanko, [](QObject*) { blanko_oeffnen(Reihenart::Gewicht, 16); });
    befehl_registrieren(befehl_name::kBmiWertermitteln, ohne_sender(&BMIWertermitteln1Click));
    befehl_registrieren(befehl_name::kFarbenEigeneMessungen, ohne_sender(&Einstellungen21Click));

    // The series chooser's actions.
    aufrufen_aktion_setzen(kGewichtListe, [] { messliste_zeigen(Reihenart::Gewicht); });
    // By way of the chooser the list gets its own title, while the direct command uses the default
    // one.
    aufrufen_aktion_setzen(kTemperaturListe, [] {
        messliste_zeigen(Reihenart::Temperatur, QStringLiteral("Temperaturdaten bearbeiten/ansehen"));
    });
    aufrufen_aktion_setzen(kGewichtSuche, &gewicht_suche);
    // True tells the entry that the series came from the chooser; the master data are then read
    // only if it is the active book's own.
    aufrufen_aktion_setzen(kGewichtErfassen, [] { eingabe_oeffnen<TGewicht>(true, false); });
    aufrufen_aktion_setzen(kTemperaturErfassen, [] { eingabe_oeffnen<TTempe>(true, false); });

    // The period dispatch's weight search; the four series reports open in the print window.
    zeitraum_ziel_setzen(4, &gewicht_zeitraum_zeigen);
}
