/*
 * Opens the health-book table, the visit search and the column chooser from the main window. Table
 * and search read the book first and stop with a message when it holds no records. Much of what
 * the opened windows work with travels in globals such as liste_art, layout_datei and
 * auswahl_code, so these are set before the window is filled. The main window steps back before
 * another window or message appears and returns when nothing was opened.
 */
#include "mainwindow/befehle_tabelle.h"
#include "platform/befehl_namen.h"
#include "storage/buch_texte.h"

#include "costs_addresses/adressbuch.h"

#include "mainwindow/befehle.h"
#include "platform/gui/tfiltergrid.h"
#include "platform/meldung.h"
#include "platform/gui/modal.h"
#include "storage/buch.h"
#include "storage/globale.h"
#include "visits/spalten_layout.h"
#include "visits/ta_spalte.h"
#include "visits/buch_tabellenfenster.h"
#include "visits/besuch_suchfenster.h"

namespace {

const QString& kKeineDatenBefehl = kNochKeineBuchdatenEingerueckt;

// Table 1 is the editing layout and 2 the calculating one. The dialog lives on the stack, so it
// has to be shown modally: it is destroyed when this function returns.
void spalten_waehlen(int tabelle) {
    fenster_offen = 1;
    spalten_tabelle = tabelle;
    hauptfenster_zuruecktreten();
    Ta_spalte dialog;
    dialog.oeffnen(tabelle);
    modal_zeigen(&dialog);
}

}  // namespace

void Datendateibearbeiten1Click(QObject*) {
    liste_art = 1;
    details_geladen = 0;
    buch_lesen();
    // The record editor's doctor and specialty lists take the address book's entries.
    adresse_laden_editor();
    layout_datei = kLayoutBearbeiten;
    allge_lesen();
    hauptfenster_zuruecktreten();
    Tform21* tabelle = form21();
    tabelle->setWindowTitle(QStringLiteral("Salvorantesbuch bearbeiten/ansehen"));
    buch_pruefen();
    auswahl_code = 8;
    // With an empty book the main window comes back only if the table is not open from an earlier
    // call; otherwise it would come to the front of a table still in use.
    if (datensatz_anzahl < 1) {
        meldung(kKeineDatenBefehl, MeldungArt::Information);
        if (!tabelle->isVisible()) hauptfenster_zurueckkehren();
        return;
    }
    tabelle->daten_ansehen();
    tabelle->FilterGrid1Click();
    // The focus is set only on a visible window, while the column widths are adjusted either way,
    // after the rows are in.
    if (tabelle->isVisible()) tabelle->FilterGrid1->setFocus();
    tabelle->FilterGrid1->breiten_anpassen();
    tabelle->FilterGrid2->breiten_anpassen();
}

void DatensuchenSalvorantesbuch1Click(QObject*) {
    liste_art = 1;
    buch_lesen();
    // The search tests buch_satz_anzahl, whereas the table command tests datensatz_anzahl. No
    // window is open yet, so the main window returns without a further check.
    if (buch_satz_anzahl < 1) {
        hauptfenster_zuruecktreten();
        meldung(kNochKeineBuchdatenLeerzeile, MeldungArt::Information);
        hauptfenster_zurueckkehren();
        return;
    }
    hauptfenster_zuruecktreten();
    TForm9* suche = form9();
    suche->show();
    suche->raise();
    suche->activateWindow();
    suche->oeffnen();
}

void SpaltenbeschriftungfrTabelleBearbeitenndern1Click(QObject*) { spalten_waehlen(1); }

void SpaltenauswahlfrTabelleBerechnenndern1Click(QObject*) { spalten_waehlen(2); }

void befehle_tabelle_einrichten() {
    befehl_registrieren(befehl_name::kDatendateibearbeiten, &Datendateibearbeiten1Click);
    befehl_registrieren(befehl_name::kDatensuchenSalvorantesbuch, &DatensuchenSalvorantesbuch1Click);
    befehl_registrieren(befehl_name::kSpaltenTabelleBearbeiten, &SpaltenbeschriftungfrTabelleBearbeitenndern1Click);
    befehl_registrieren(befehl_name::kSpaltenTabelleBerechnen, &SpaltenauswahlfrTabelleBerechnenndern1Click);
}
