#include "start.h"

#include <QApplication>
#include <QDate>
#include <QDir>

#include "mainwindow/befehle.h"
#include "mainwindow/datenbildschirm.h"
#include "storage/buch.h"
#include "platform/datum.h"
#include "storage/einstellungen.h"
#include "appearance/farben.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/konvert.h"
#include "platform/meldung.h"
#include "storage/passwort.h"
#include "platform/gui/stil.h"
#include "platform/pfad.h"
#include "storage/stamm.h"
#include "storage/datei_ersetzen.h"
#include "storage/termine.h"
#include "mainwindow/hauptfenster.h"
#include "mainwindow/tpasswort.h"
#include "mainwindow/tsplash.h"
#include "platform/gui/x_bildfenster.h"
#include "storage/zuzahlung.h"

#include "storage/aktualisieren.h"

namespace {
bool& konvertiert_beim_start() {
    static bool k = true;
    return k;
}
std::function<void(bool)>& farbschritt_beobachter() {
    static std::function<void(bool)> b;
    return b;
}

// The step after the colour dialog's place among the windows made at start (they are built on
// their first opening): the colour record read again, the style applied, the main window maximised.
void farben_und_stil_lesen(TForm1& form) {
    if (farbschritt_beobachter()) farbschritt_beobachter()(false);
    farben_lesen();
    style_lesen();
    form.setWindowState(form.windowState() | Qt::WindowMaximized);
    if (farbschritt_beobachter()) farbschritt_beobachter()(true);
}

}  // namespace

void startzustand_setzen(const QString& programmordner) {
    // Every global to its start value (flags: books and co-payments changed, no password yet).
    globale_zuruecksetzen(programmordner);
    // What writes of processes that no longer run left behind; a running instance keeps its files.
    temp_reste_entfernen(daten_pfad);
    if (!version_lesen()) {
        // Carrying on is right: the version stays 0, which converts nothing and rewrites no
        // book; the files are read as they are.
    }
    // Older files are converted before anything reads and writes them back in the new layout.
    // A failed conversion keeps the old version, so the next start retries the files left unchanged.
    konvertiert_beim_start() = konvertieren_wenn_noetig();
    farben_lesen();
    optionen_lesen();
    stamm_lesen();
    termine_bereinigen();
    heute_setzen();
    zuz_jahre_ermitteln();
    datenbild_lesen();
    buch_pruefen();
    daten_menue_lesen();
    schmerz_menue_lesen();
}

TForm1* programm_hochfahren() {
    programm_ende_zuruecksetzen();

    // The windows are built in the style the start-up applies after the colour dialog, so
    // applying it then needs no second polish of every widget.
    stil_vorbereiten(style_datei_zeile());
    auto* form = new TForm1;
    // The splash: on an X display the picture window drawn ahead (bild_vorbereiten), otherwise
    // (or when it cannot be shown) the splash window.
    std::unique_ptr<XBildfenster> x_splash = TSplash::x_fenster_zeigen();
    std::unique_ptr<TSplash> splash;
    if (!x_splash) {
        splash = std::make_unique<TSplash>();
        splash->zeigen();
    }
    farben_und_stil_lesen(*form);
    if (x_splash) x_splash->verbergen();
    x_splash.reset();
    splash.reset();

    const bool konvertiert = konvertiert_beim_start();

    if (!TPasswort::abfragen() || passwort_ok == 0 || programm_endet()) {
        delete form;
        return nullptr;
    }

    // End of the start-up.
    optionen_lesen();
    // When the old passwords cannot all be removed, the old version stays, so the next start
    // tries again.
    const bool aufgeraeumt = !(daten_version > 0 && daten_version < kPasswortUpgradeVersion) || alte_passwoerter_entfernen();
    programm_version = kProgrammVersion;
    if (konvertiert && aufgeraeumt) {
        daten_version = kDatenVersion;
        // Shows a failure; the program runs on the data as they are, and the next start
        // sees the old version and does what is left once more.
        if (version_speichern()) version_lesen();
    }
    hauptfenster_aktualisieren();
    form->showMaximized();
    return form;
}

void farbschritt_beobachten(std::function<void(bool gelesen)> beobachter) {
    farbschritt_beobachter() = std::move(beobachter);
}

int salvorantes_starten(QApplication& app) {
    const QString daten = daten_ordner_bestimmen();
    if (!QDir().mkpath(daten)) {
        meldung(kDatenordnerFehlt.arg(QDir::toNativeSeparators(daten)), MeldungArt::Fehler);
        return 1;
    }
    TSplash::bild_vorbereiten();  // the splash is drawn while the start-up reads and builds
    startzustand_setzen(daten);
    bereiche_einrichten();
    TForm1* form = programm_hochfahren();
    if (!form) return 0;
    const int code = app.exec();
    delete form;
    return code;
}
