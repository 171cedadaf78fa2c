/*
 * Opens the settings dialog and the two pages of the backup window, runs the dated backup and ties
 * these routines to their command names. Backup and restore share one TBack5 instance, and its
 * page change calls back into the same two commands. Each of them therefore checks first whether
 * the window is visible, and then refills it instead of opening it again. The set-up also lends
 * the settings dialog two services, the width of the tool-bar buttons and the chooser of the
 * co-payment books, which delivers its choice by signal.
 */
#include "mainwindow/befehle_settings.h"
#include "platform/befehl_namen.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include "appearance/fensterfarben.h"
#include "settings/tback5.h"
#include "settings/tdatensicherung.h"
#include "settings/teinstell.h"
#include "mainwindow/befehle.h"
#include "mainwindow/hauptfenster.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/stamm.h"
#include "visits/tbtnrightdlg2.h"

namespace {

// Page 0 leads to the backup command and any other page to the restore command. Both commands set
// this hook before they test for visibility, so it is in place whichever of them opens the window.
void seitenwechsel_einrichten(TBack5* b) {
    b->seitenwechsel = [](int seite) {
        if (seite == 0) Datensicherung1Click();
        else Datenrcksicherung1Click();
    };
}

// The chooser of the co-payment books: the shared pick dialog with code 6, shown without
// waiting above the settings dialog.
void zuzahlungsbuch_waehlen(TEinstell* einstell, const QStringList& buecher,
                            std::function<void(const QString&)> gewaehlt) {
    // The pick dialog is one shared instance, so what an earlier use left behind is reset here:
    // the entries, the index, the code and the two further lists.
    TBtnRightDlg2* w = TBtnRightDlg2::instanz();
    Fenstervorbereitung v;
    fenster_herrichten(w, v);
    w->ListBox1->clear();
    w->ListBox1->addItems(buecher);
    w->listen_index = -1;
    auswahl_code = 6;
    w->vorbereiten(6);
    w->ListBox2->hide();
    w->ListBox3->hide();
    w->Button1->setVisible(true);
    w->Button1->setEnabled(false);
    // Connections outlive the closing of a shared dialog. Without this line a second opening would
    // call both the old and the new `gewaehlt` for a single choice.
    QObject::disconnect(w, &TBtnRightDlg2::zuzahlungsbuch_gewaehlt, nullptr, nullptr);
    QObject::connect(w, &TBtnRightDlg2::zuzahlungsbuch_gewaehlt, einstell,
                     [gewaehlt](const QString& name) { gewaehlt(name); });
    // The settings dialog is still open when the chooser closes: the main window stays back.
    QPointer<TEinstell> offen(einstell);
    // With the settings dialog as context the connection ends when that dialog is destroyed, and
    // the single shot keeps repeated openings from piling up handlers.
    QObject::connect(
        w, &QDialog::finished, einstell,
        [offen] {
            if (offen && offen->isVisible()) hauptfenster_zuruecktreten();
        },
        Qt::SingleShotConnection);
    // show() returns at once, while the application modality still blocks input to the other
    // windows until a book is picked or the chooser closes.
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace

void Einstellungenndern1Click() {
    auto* fenster = new TEinstell;
    Fenstervorbereitung v;
    v.titel = QStringLiteral("Einstellungen");
    v.daten_geaendert = true;
    // The dialog is deleted right after this call, so it has to be a waiting one; the master data
    // is read first because the fields are filled after it.
    fenster_oeffnen(fenster, v, [fenster] {
        stamm_lesen();
        fenster->fuellen();
        return true;
    });
    delete fenster;
}

void Datensicherung1Click() {
    TBack5* b = TBack5::instanz();
    seitenwechsel_einrichten(b);
    if (b->isVisible()) {
        // Turned to the page while the window is open: filled again, not shown again.
        optionen_lesen();
        b->sicherung_fuellen();
        return;
    }
    Fenstervorbereitung v;
    v.daten_geaendert = true;
    fenster_oeffnen(b, v, [b] {
        optionen_lesen();
        b->sicherung_fuellen();
        return true;
    });
}

void Datenrcksicherung1Click() {
    TBack5* b = TBack5::instanz();
    seitenwechsel_einrichten(b);
    if (b->isVisible()) {
        b->wiederherstellung_fuellen();
        return;
    }
    Fenstervorbereitung v;
    // The restore window is opened without waiting; being a shared instance it needs no deletion
    // afterwards.
    v.modal = false;
    v.daten_geaendert = true;
    fenster_oeffnen(b, v, [b] {
        b->wiederherstellung_fuellen();
        return true;
    });
}

void SpeedButton5Click() {
    // The page is chosen before the command runs, so the window comes up on the backup page even
    // if it last stood on the restore page.
    TBack5::instanz()->seite_zeigen(0);
    Datensicherung1Click();
}

void Datensicherung_Lesen() {
    TDatensicherung* d = TDatensicherung::instanz();
    // This path does not go through fenster_oeffnen, so the colours are applied by hand.
    fenster_einfaerben(d);
    d->Lesen();
}

void befehle_settings_einrichten() {
    const auto ohne_sender = [](void (*routine)()) { return [routine](QObject*) { routine(); }; };
    befehl_registrieren(befehl_name::kEinstellungenndern, ohne_sender(&Einstellungenndern1Click));
    befehl_registrieren(befehl_name::kDatensicherung, ohne_sender(&Datensicherung1Click));
    befehl_registrieren(befehl_name::kDatenrcksicherung, ohne_sender(&Datenrcksicherung1Click));
    befehl_registrieren(befehl_name::kSpeedButton5, ohne_sender(&SpeedButton5Click));
    befehl_registrieren(befehl_name::kDatensicherungLesen, ohne_sender(&Datensicherung_Lesen));

    // The present hooks are fetched, two are replaced and the set is stored again, which keeps the
    // entries set elsewhere.
    EinstellHaken h = einstell_haken();
    h.knopfbreite = [](int breite) {
        if (!Form1) return;
        // The button array is used from index 1: i = 0 sets SpeedButton[1] and i = 13 sets
        // SpeedButton[14].
        for (int i = 0; i < 14; ++i) Form1->SpeedButton[i + 1]->setFixedWidth(breite);
    };
    h.zuzahlungsbuch_waehlen = &zuzahlungsbuch_waehlen;
    einstell_haken_setzen(std::move(h));
}
