/*
 * Carries the blood-pressure and blood-sugar commands, the creation and deletion of series files,
 * and the charts. A command usually hands messreihe_oeffnen a code, a file mask and a routine to
 * run; the set-up registers an action for the series chooser under the same code, so both ways
 * lead to the same kind of window. Searches pass through reihe_zeitraum_oeffnen, whose period code
 * selects the list registered with zeitraum_ziel_setzen. The chosen series, mask and code are
 * shared through globals and must be set before a window is prepared.
 */
#include "mainwindow/befehle_vitals.h"

#include "mainwindow/befehle.h"
#include <QComboBox>
#include "storage/zeitraum.h"

#include <QFileInfo>
#include "platform/befehl_namen.h"
#include "platform/meldung.h"
#include "platform/gui/modal.h"
#include "print_settings/druck_haken.h"
#include "print_settings/zeitraum_dialog.h"
#include "storage/dateiarten.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/reihen.h"
#include "storage/stamm.h"
#include "vitals/blutdruck_dialoge.h"
#include "vitals/blutzucker_dialoge.h"
#include "vitals/diagramm_auftrag.h"
#include "vitals/messlisten.h"
#include "vitals/messreihen.h"
#include "vitals/taufrufen.h"
#include "vitals/tdatanlegen.h"
#include "vitals/tdiagr_einst.h"
#include "vitals/diagramm_wahl.h"
#include "vitals/diagramm_fenster.h"
#include "vitals/vitals_haken.h"
#include "vitals/vitals_texte.h"

using namespace vitals_text;

// Built from the master record in memory without reading the file, so the caption is as current as
// the last stamm_lesen.
QString besitzer_namen() { return stamm_satz.vorname.get() + u' ' + stamm_satz.name.get(); }

// Sets kind, caption and modality; the other settings keep their defaults. The caller's way of
// freeing the window has to match `modal`.
Fenstervorbereitung vitals_dialog(const QString& titel, bool modal) {
    Fenstervorbereitung v;
    v.art = Fensterart::Dialog;
    v.titel = titel;
    v.modal = modal;
    return v;
}

namespace {

// ---- Entries ----

void blutdruck_erfassen(const QString& titel) {
    // Prepared before it is opened and released after the modal call has returned. deleteLater
    // leaves the destruction to the event loop, so events still pending for the window do not meet
    // a freed object.
    auto* f = new TForm2;
    f->vorbereiten();
    fenster_oeffnen(f, vitals_dialog(titel, true));
    f->deleteLater();
}

void blutzucker_erfassen(const QString& titel, bool modal) {
    auto* f = new TBlutzu;
    // Who frees the window depends on the mode. Without waiting, fenster_oeffnen returns while the
    // entry is still in use, so closing it has to delete it; a modal entry is released below once
    // the call is back. Exactly one of the two applies for either value of `modal`.
    f->setAttribute(Qt::WA_DeleteOnClose, !modal);
    fenster_oeffnen(f, vitals_dialog(titel, modal), [f] {
        f->vorbereiten();
        return true;
    });
    if (modal) f->deleteLater();
}

void Blutdruckwerteerfassen1Click() {
    hauptfenster_zuruecktreten();
    messreihe_oeffnen(kBlutdruckErfassen, dateimaske::kBlt, QStringLiteral("Blutdruckdatei aufrufen"),
                      [] { blutdruck_erfassen(QStringLiteral("Blutdruckwerte erfassen für ") + besitzer_namen()); });
}

void Blutzuckerwerteerfassen1Click() {
    hauptfenster_zuruecktreten();
    messreihe_oeffnen(kBlutzuckerErfassen, dateimaske::kBlz, QStringLiteral("Blutzuckerdatei aufrufen"), [] {
        // The entry works on the series in messreihe_name, so this is set to the active book
        // before the window is prepared.
        messreihe_name = aktives_buch;
        blutzucker_erfassen(QStringLiteral("Blutzuckerwerte erfassen für ") + besitzer_namen(), true);
    });
}

// ---- Lists and searches ----

void Bltruckwerteansechenbearbeiten1Click() {
    hauptfenster_zuruecktreten();
    // The blood-pressure list opens the chooser already for one series file.
    messreihe_oeffnen(
        kBlutdruckListe, dateimaske::kBlt, QStringLiteral("Blutdruckdatei auswählen"),
        [] { messliste_zeigen(Reihenart::Blutdruck); }, 1);
}

void Blutzuckerwerteansehenbearbeiten1Click() {
    hauptfenster_zuruecktreten();
    messreihe_oeffnen(kBlutzuckerListe, dateimaske::kBlz, QStringLiteral("Blutzuckerdatei auswählen"),
                      [] { messliste_zeigen(Reihenart::Blutzucker); });
}

// The numbers 1 and 2 are the period codes under which the set-up registers the blood-pressure and
// blood-sugar lists. Changing one here without its zeitraum_ziel_setzen call would send the search
// to another target or to none.
void blutdruck_suche() { reihe_zeitraum_oeffnen(Reihenart::Blutdruck, 1, QStringLiteral("Blutdruckwerte suchen")); }
void blutzucker_suche() { reihe_zeitraum_oeffnen(Reihenart::Blutzucker, 2, QStringLiteral("Blutzuckerwerte suchen")); }

void BlutdruckZeitraumsuchen1Click() {
    hauptfenster_zuruecktreten();
    // Drops the series of an earlier command, so that the search does not start with a name left
    // over from it.
    messreihe_name.clear();
    messreihe_oeffnen(kBlutdruckSuche, dateimaske::kBlt, QStringLiteral("Blutdruckdatei aufrufen"),
                      &blutdruck_suche);
}

void BlutzuckerZeitraumsuchen1Click() {
    hauptfenster_zuruecktreten();
    messreihe_name.clear();
    messreihe_oeffnen(kBlutzuckerSuche, dateimaske::kBlz, QStringLiteral("Blutzuckerdatei aufrufen"),
                      &blutzucker_suche);
}

// ---- Series files ----

void neue_reihe_oeffnen(int code) {
    // The window takes no arguments, so code and mask are left in the globals before it is created
    // and prepared. A code unknown to neue_reihe opens nothing, but aufruf_code has changed by
    // then.
    aufruf_code = code;
    const NeueReihe* art = neue_reihe(code);
    if (!art) return;
    datei_maske = QString::fromLatin1(art->maske);
    auto* f = new Tdatanlegen;
    // Deletion on close suits both modes, so no release follows the call below.
    f->setAttribute(Qt::WA_DeleteOnClose, true);
    f->vorbereiten();
    // Peak flow and temperature are shown modally, the others without waiting.
    const bool modal = code == 4 || code == 6;
    fenster_oeffnen(f, vitals_dialog(QString(), modal));
}

void reihe_loeschen_oeffnen(int code, const QString& maske, const QString& titel) {
    // Nothing is deleted here. The chooser opens with the code stored, and the deletion is the
    // action registered for that code, run once a file has been picked.
    hauptfenster_zuruecktreten();
    aufruf_code = code;
    aufrufen_zeigen(titel, maske, true);
}

// ---- Charts ----

void Einstellungen1Click() {
    // Created at the first call and kept for the rest of the program, so it must not get the
    // delete-on-close attribute; vorbereiten refreshes it at each opening.
    static TDiagr_einst* f = nullptr;
    if (!f) f = new TDiagr_einst;
    f->vorbereiten();
    fenster_oeffnen(f, vitals_dialog(QString(), true));
}

// Codes 5, 6 and 8 of the period dispatch: the chart of the chart choice's period as it stands.
void zeitraum_diagramm(int kind) {
    // Each call makes a new chart window. The view style from the master record and the caption
    // are set before drawing, and the drawing routine reports whether a chart appeared.
    TForm17* f = diagrammfenster_neu();
    f->ansicht_setzen(stamm_satz.diagramm_stil);
    bool gezeigt = false;
    // Kinds 5 and 6 are tested by number and anything else draws the weight chart; the set-up
    // registers 8 for it.
    if (kind == 5) {
        f->setWindowTitle(QStringLiteral("Im genannten Zeitraum erfasste Blutdruckwerte"));
        gezeigt = f->Diagramm_Blutdruck();
    } else if (kind == 6) {
        f->setWindowTitle(QStringLiteral("Im genannten Zeitraum erfasste Blutzuckerwerte"));
        gezeigt = f->Diagramm_Blutzucker();
    } else {
        f->setWindowTitle(QStringLiteral("Im genannten Zeitraum erfasste Körpergewichtswerte"));
        gezeigt = f->Diagramm_Gewicht();
    }
    // A window without a chart was not shown and would stay in memory unseen, so it is released
    // here.
    if (!gezeigt) f->deleteLater();
}

}  // namespace

void befehle_vitals_einrichten() {
    VitalsHaken h;
    h.zuruecktreten = &hauptfenster_zuruecktreten;
    h.zurueckkehren = &hauptfenster_zurueckkehren;
    h.erneuern = &hauptfenster_erneuern;
    h.befehl = [](const QString& name) { befehl_ausfuehren(name); };
    vitals_haken_setzen(std::move(h));

    // Commands are called with the sender object; this wrapper turns a routine without parameters
    // into one that ignores it.
    const auto ohne_sender = [](void (*routine)()) { return [routine](QObject*) { routine(); }; };
    befehl_registrieren(befehl_name::kBlutdruckwerteerfassen, ohne_sender(&Blutdruckwerteerfassen1Click));
    befehl_registrieren(befehl_name::kBlutzuckerwerteerfassen, ohne_sender(&Blutzuckerwerteerfassen1Click));
    befehl_registrieren(befehl_name::kBlutdruckwerteBearbeiten,
                        ohne_sender(&Bltruckwerteansechenbearbeiten1Click));
    befehl_registrieren(befehl_name::kBlutzuckerwerteBearbeiten,
                        ohne_sender(&Blutzuckerwerteansehenbearbeiten1Click));
    befehl_registrieren(befehl_name::kBlutdruckZeitraum, ohne_sender(&BlutdruckZeitraumsuchen1Click));
    befehl_registrieren(befehl_name::kBlutzuckerZeitraum,
                        ohne_sender(&BlutzuckerZeitraumsuchen1Click));

    // Menu names with the codes for neue_reihe_oeffnen. Code 5 is not among them; 4 and 6 are the
    // two that open modally, so the peak-flow entry waits and the blood-pressure entry with code 1
    // does not.
    const struct {
        QLatin1StringView name;
        int code;
    } neu[] = {{befehl_name::kNeueBlutdruckdatei, 1},
               {befehl_name::kNeueBlutzuckerdatei, 2},
               {befehl_name::kNeueKoerpergewichtsdatei, 3},
               {befehl_name::kNeuePefDatei, 4},
               {befehl_name::kNeueTemperaturdatei, 6}};
    for (const auto& n : neu) {
        // The code is captured by value because the table is a local of this function and is gone
        // when the command runs.
        const int code = n.code;
        befehl_registrieren(n.name, [code](QObject*) { neue_reihe_oeffnen(code); });
    }
    // The masks are kept as bare pointers and later read up to their terminating zero, so they
    // must come from string literals.
    const struct {
        QLatin1StringView name;
        int code;
        const char* maske;
        const char* titel;
    } weg[] = {{befehl_name::kBlutdruckdateiloeschen, kBlutdruckLoeschen, dateimaske::kBlt.data(), "Blutdruckdatei löschen"},
               {befehl_name::kBlutzuckerdateiloeschen, kBlutzuckerLoeschen, dateimaske::kBlz.data(), "Blutzuckerdatei löschen"},
               {befehl_name::kPefDateiloeschen, kPefLoeschen, dateimaske::kPef.data(), "PEF-Werte Datei löschen"},
               {befehl_name::kKoerpergewichtsdateiloeschen, kGewichtLoeschen, dateimaske::kGew.data(), "Körpergewichtsdatei löschen"},
               {befehl_name::kTemperaturdateiloeschen, kTemperaturLoeschen, dateimaske::kTem.data(), "Temperaturdatei löschen"}};
    for (const auto& w : weg) {
        const int code = w.code;
        // The captions contain umlauts and are decoded as UTF-8; read as Latin-1, the "ö" of
        // "löschen" would become two characters.
        const QString maske = QString::fromLatin1(w.maske), titel = QString::fromUtf8(w.titel);
        befehl_registrieren(w.name,
                            [code, maske, titel](QObject*) { reihe_loeschen_oeffnen(code, maske, titel); });
    }
    befehl_registrieren(befehl_name::kDiagrammSalvorantesbuch, [](QObject*) { DiagrammSalvorantesbuch1Click(); });
    befehl_registrieren(befehl_name::kDiagrammEinstellungen, ohne_sender(&Einstellungen1Click));

    // The series chooser and its actions.
    befehl_registrieren(befehl_name::kAufrufen, [](QObject*) {
        // Cuts as many characters from the front of the mask as the active book's name has. With a
        // name of 4 characters and a mask of 9, the last 5 remain. This gives the bare mask only
        // while datei_maske begins with that name; a mask shorter than the name leaves an empty
        // string.
        aufrufen_zeigen(messreihe_titel, datei_maske.mid(aktives_buch.size()));
    });
    aufrufen_aktion_setzen(kBlutdruckListe, [] { messliste_zeigen(Reihenart::Blutdruck); });
    aufrufen_aktion_setzen(kBlutzuckerListe, [] { messliste_zeigen(Reihenart::Blutzucker); });
    aufrufen_aktion_setzen(kBlutdruckSuche, &blutdruck_suche);
    aufrufen_aktion_setzen(kBlutzuckerSuche, &blutzucker_suche);
    // From the chooser both entries get a caption without the owner's name. The blood-pressure
    // entry is modal here too, while the blood-sugar entry opens without waiting and frees itself
    // on closing.
    aufrufen_aktion_setzen(kBlutdruckErfassen, [] { blutdruck_erfassen(QStringLiteral("Blutdruckwerte erfassen.")); });
    aufrufen_aktion_setzen(kBlutzuckerErfassen,
                           [] { blutzucker_erfassen(QStringLiteral("Blutzuckerwerte erfassen."), false); });
    // The delete routines ask their question and refresh the main window; a failed delete
    // has been reported by them.
    aufrufen_aktion_setzen(kBlutdruckLoeschen, [] { (void)blt_datei_loeschen(); });
    aufrufen_aktion_setzen(kBlutzuckerLoeschen, [] { (void)blz_datei_loeschen(); });
    aufrufen_aktion_setzen(kPefLoeschen, [] { (void)pef_datei_loeschen(); });
    aufrufen_aktion_setzen(kGewichtLoeschen, [] { (void)gew_datei_loeschen(); });
    aufrufen_aktion_setzen(kTemperaturLoeschen, [] { (void)tem_datei_loeschen(); });
    // Six chart codes share one routine; each closure keeps its own copy of the code, which tells
    // the routine what to draw.
    for (int code : {kBlutdruckDiagramm, kBlutzuckerDiagramm, kGewichtDiagramm, kTemperaturDiagramm,
                     kMedikamentDiagramm, kPefChartCode})
        aufrufen_aktion_setzen(code, [code] { diagramm_zeitraum_aus_reihe(code); });

    // The period dispatch's lists and charts.
    zeitraum_ziel_setzen(1, [] { messliste_zeitraum_zeigen(Reihenart::Blutdruck); });
    zeitraum_ziel_setzen(2, [] { messliste_zeitraum_zeigen(Reihenart::Blutzucker); });
    zeitraum_ziel_setzen(5, [] { zeitraum_diagramm(5); });
    zeitraum_ziel_setzen(6, [] { zeitraum_diagramm(6); });
    zeitraum_ziel_setzen(8, [] { zeitraum_diagramm(8); });
}

// The period dialog over the chosen series: its date range scanned (from "no date yet"), or
// "Keine Daten vorhanden." when the series holds no reading with a date. `drucken`: the
// print commands, which first count the records.
void reihe_zeitraum_oeffnen(Reihenart art, int code, const QString& titel, bool drucken) {
    hauptfenster_zuruecktreten();
    const QString pfad = reihen_pfad(art);
    // The records are counted only for printing; with `drucken` false the && skips the count.
    const bool leer = drucken && reihe_satzanzahl(pfad, reihen_dateiart(art).satzgroesse) < 1;
    // The order matters: the scan runs last, on a file known to exist, and leaves the date range
    // in the globals copied into the request below. A series whose readings all lack a date gives
    // less than 1 and ends with the message.
    if (leer || !QFileInfo::exists(pfad) || datumsbereich_scannen(pfad, reihen_dateiart(art)) < 1) {
        meldung(kKeineDaten, MeldungArt::Information);
        hauptfenster_erneuern();
        return;
    }
    ZeitraumAufruf a;
    a.code = code;
    a.titel = titel;
    // Copied straight after the scan, before another scan could overwrite the globals.
    a.von = erstes_datum;
    a.bis = letztes_datum;
    a.jahr = letztes_jahr;
    TForm8* f = TForm8::instanz();
    f->vorbereiten(a);
    // Set after vorbereiten, so that the preparation cannot replace the choice.
    if (code == 4) f->ComboBox1->setCurrentIndex(0);  // the weight search starts at "Januar"
    modal_zeigen(f);
}
