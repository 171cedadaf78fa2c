/*
 * Runs the main menu's commands for appearance, program information, the website and updates, and
 * connects the settings windows to the main window through a table of hooks. Each routine is
 * reached through the command table and, apart from the update check, first takes the main window
 * back. The message commands restore it themselves before they return. The commands that open a
 * window leave that to the window or to befehl_ausfuehren, which restores it when no window is
 * left open.
 */
#include "mainwindow/befehle_appearance.h"

#include <QLabel>

#include "appearance/farben.h"
#include "settings/gestaltung.h"
#include "settings/hintergrund_dialog.h"
#include "settings/tfarbe.h"
#include "settings/datenbildschirm_dialog.h"
#include "settings/tinv.h"
#include "mainwindow/befehle.h"
#include "mainwindow/datenbildschirm.h"
#include "mainwindow/hauptfenster.h"
#include "platform/befehl_namen.h"
#include "platform/gui/tfiltergrid.h"
#include "platform/meldung.h"
#include "platform/gui/modal.h"
#include "storage/globale.h"

void Farbeneinstellen1Click() {
    hauptfenster_zuruecktreten();
    // Re-reads and re-applies the style; the main window stays maximised.
    style_lesen();
    if (Form1) Form1->showMaximized();
    TFarbe* f = TFarbe::instanz();
    // Set only while empty, so repeated openings keep the hook already there.
    if (!f->bild_dialog) f->bild_dialog = [] { TF_Hb::instanz()->oeffnen(TFarbe::instanz()); };
    f->vorbereiten();
    f->show();
    f->raise();
    f->activateWindow();
    f->FilterGrid1->breiten_anpassen();
}

void Datenbildschirmbewegen1Click() {
    fenster_offen = 1;
    // The data panel stays visible, so that the user sees it move.
    if (Form1) {
        Form1->Label1->hide();
        Form1->Label2->hide();
    }
    // The panel is looked up through a callback each time the dialog asks, not once when it is
    // built.
    TForm52 d([] { return datenbild_klasse_fuer(Form1); });
    d.fuellen();
    // Blocks until the dialog closes; d lives on the stack and needs no deletion. fenster_offen is
    // still this routine's 1 unless the dialog resets it, and befehl_ausfuehren then brings the
    // main window back.
    modal_zeigen(&d);
}

void Info1Click() {
    hauptfenster_zuruecktreten();
    TInv* i = TInv::instanz();
    i->fuellen();
    // Returns without waiting, so restoring the main window here would bring it back while this
    // window is still open.
    i->show();
    i->raise();
    i->activateWindow();
}

void Autor1Click() {
    // With fenster_offen set the main window's paint leaves the data panel hidden.
    hauptfenster_zuruecktreten();
    meldung(kKontaktText, MeldungArt::Information);
    hauptfenster_erneuern();
}

void Internet1Click() {
    hauptfenster_zuruecktreten();
    if (frage(kWebseiteFrage, MeldungArt::Frage, Knoepfe::JaNein, Vorgabe::Ja) == Antwort::Ja) {
        const QString adresse = webseite_adresse();
        if (adresse.isEmpty()) meldung(kWebseiteFehlt, MeldungArt::Information);
        else (void)webseite_aufrufen(adresse);
    }
    // Reached after Ja, Nein and a missing address alike, so the main window comes back on each
    // path.
    hauptfenster_erneuern();
}

void AufverfgbareUpdatesprfen1Click() {
    // Ends the program without the quit button's backup; the update program runs on by itself.
    if (update_starten() && Form1) Form1->close();
}

void befehle_appearance_einrichten() {
    // Adapts a routine without parameters to Befehl by dropping the sender. The inner lambda
    // copies the function pointer, so it stays valid after this function returns.
    const auto ohne_sender = [](void (*routine)()) { return [routine](QObject*) { routine(); }; };
    befehl_registrieren(befehl_name::kFarbeneinstellen, ohne_sender(&Farbeneinstellen1Click));
    befehl_registrieren(befehl_name::kDatenbildschirmbewegen, ohne_sender(&Datenbildschirmbewegen1Click));
    befehl_registrieren(befehl_name::kInfo, ohne_sender(&Info1Click));
    befehl_registrieren(befehl_name::kAutor, ohne_sender(&Autor1Click));
    befehl_registrieren(befehl_name::kInternet, ohne_sender(&Internet1Click));
    befehl_registrieren(befehl_name::kUpdatesPruefen, ohne_sender(&AufverfgbareUpdatesprfen1Click));
    befehl_registrieren(befehl_name::kAufUpdateprfen, ohne_sender(&AufverfgbareUpdatesprfen1Click));

    GestaltungHaken h;
    h.zuruecktreten = &hauptfenster_zuruecktreten;
    h.zurueckkehren = &hauptfenster_zurueckkehren;
    h.erneuern = &hauptfenster_erneuern;
    h.titel_verbergen = [] {
        // Form1 is tested when the hook runs, not here, because registration happens before the
        // main window is created.
        if (!Form1) return;
        Form1->Label1->hide();
        Form1->Label2->hide();
    };
    h.farben_anwenden = [] { if (Form1) Form1->farben_anwenden(); };
    h.datenbild_setzen = [] { if (Form1) Form1->Datenbild_setzen(); };
    h.maximieren = [] { if (Form1) Form1->showMaximized(); };
    // Passes no sender and drops the result, so an unregistered name does nothing.
    h.befehl = [](const QString& name) { befehl_ausfuehren(name); };
    gestaltung_haken_setzen(std::move(h));
}
