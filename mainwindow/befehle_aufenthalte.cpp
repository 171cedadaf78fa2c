/*
 * Opens the windows in which hospital and rehabilitation stays are entered, extended, listed,
 * searched and labelled, and binds each opener to its command name. The openers pass settings on
 * through globals such as liste_art, kh_uebernahme and aufruf_aus_editor, so these and the label
 * and book reads come before a window is filled. The stay entry and the label editor go through
 * fenster_oeffnen, while the other openers call hauptfenster_zuruecktreten or
 * hauptfenster_zurueckkehren themselves.
 */
#include "mainwindow/befehle_aufenthalte.h"
#include "platform/befehl_namen.h"
#include "storage/dateiarten.h"

#include <QGroupBox>
#include <QPushButton>

#include "mainwindow/befehle.h"
#include "mainwindow/befehle_besuche.h"
#include "platform/gui/tfiltergrid.h"
#include "platform/meldung.h"
#include "platform/gui/modal.h"
#include "platform/pfad.h"
#include "storage/buch.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "visits/tk_r_bearbeiten.h"
#include "visits/tkh_bearbeiten.h"
#include "visits/tkh_eingabe.h"
#include "visits/tkor_daten.h"
#include "visits/tsu_krh.h"
#include "visits/tuebernehmen.h"

namespace {

// Tests only that the active book's file exists in the data folder; a book file without records
// passes as well.
bool sal_vorhanden() { return datei_existiert(daten_pfad, aktives_buch + endung::kSal); }

}  // namespace

// kh_uebernahme holds for one opening: it is cleared when the book file is missing and again after
// the window call, so a later plain entry starts without it.
void KrankenhausRehaerfassen1Click() {
    Tkh_eingabe* fenster = Tkh_eingabe::instanz();
    Fenstervorbereitung v;
    v.zusatz_oben = 0;
    v.daten_geaendert = true;
    fenster_oeffnen(fenster, v, [fenster] {
        kor_menue_lesen();
        aufruf_aus_editor = 0;
        // The result is not used here; the file test below decides whether the window opens.
        buch_pruefen();
        fenster->GroupBox1->setVisible(true);
        fenster->GroupBox1->setEnabled(true);
        fenster->Panel2->setEnabled(true);
        if (!sal_vorhanden()) {
            kh_uebernahme = 0;
            return false;
        }
        // Goes before vorbereiten, so the form is set up after the master data, book and pick
        // lists have been loaded.
        eingabe_daten_laden();
        fenster->vorbereiten();
        return true;
    });
    kh_uebernahme = 0;
}

void KrankenhausRehaBehandlungerweitern1Click() {
    // The question and the chooser it leads to give the main window back themselves.
    hauptfenster_zuruecktreten();
    Treha_krank* frage_fenster = Treha_krank::instanz();
    Fenstervorbereitung v;
    fenster_herrichten(frage_fenster, v);
    modal_zeigen(frage_fenster);
}

void KrankenhausRehaansehenbearbeiten1Click() {
    liste_art = 1;
    details_geladen = 0;
    buch_lesen();
    kor_menue_lesen();
    daten_menue_lesen();
    TK_R_bearbeiten* tabelle = k_r_bearbeiten();
    if (!tabelle->tabelle_einrichten()) {
        // A failed set-up brings the main window back only if no table is on screen; in front of
        // an open table it would cover the user's work.
        if (!tabelle->isVisible()) hauptfenster_zurueckkehren();
        return;
    }
    tabelle->daten_ansehen();
    // Without hits there is no first row to act on, so click and focus are skipped; the column
    // widths are fitted in both cases.
    if (treffer_anzahl > 0) {
        // Note and details of the stay in the first row.
        tabelle->FilterGrid1Click();
        tabelle->FilterGrid1->setFocus();
    }
    tabelle->FilterGrid1->breiten_anpassen();
}

void DatenvonKrankenhausRehasuchen1Click() {
    liste_art = 1;
    kor_menue_lesen();
    kh_suchlisten_lesen();
    // Tested after the reads. An empty book ends with the notice, around which the main window
    // steps back and returns, and the search window is not touched.
    if (buch_satz_anzahl < 1) {
        hauptfenster_zuruecktreten();
        meldung(kKeineSalvorantesdaten, MeldungArt::Information);
        hauptfenster_zurueckkehren();
        return;
    }
    hauptfenster_zuruecktreten();
    Tsu_krh* suche = su_krh();
    suche->show();
    suche->raise();
    suche->activateWindow();
    suche->oeffnen();
}

void EingabefeldbeschriftungenfrdieKrankenhauRehaeingabendern1Click() {
    if (!datei_existiert(daten_pfad, kKoRMenueDatei)) {
        // A missing label file is only created here; the editor opens on the next call, when the
        // file is found.
        meldung(QString::fromUtf8(kDateiNeuAngelegt), MeldungArt::Information);
        (void)kor_menue_anlegen();  // shows a failure itself
        return;
    }
    kor_menue_lesen();
    TKoR_daten* editor = TKoR_daten::instanz();
    Fenstervorbereitung v;
    fenster_oeffnen(editor, v, [editor] {
        editor->fuellen();
        return true;
    });
}

void befehle_aufenthalte_einrichten() {
    // The command table passes a sender object to its entries; these handlers take none, so the
    // wrapper drops it.
    const auto ohne_sender = [](void (*routine)()) { return [routine](QObject*) { routine(); }; };
    befehl_registrieren(befehl_name::kKrankenhausRehaerfassen, ohne_sender(&KrankenhausRehaerfassen1Click));
    befehl_registrieren(befehl_name::kKrankenhausRehaBehandlungerweitern,
                        ohne_sender(&KrankenhausRehaBehandlungerweitern1Click));
    befehl_registrieren(befehl_name::kKrankenhausRehaansehenbearbeiten,
                        ohne_sender(&KrankenhausRehaansehenbearbeiten1Click));
    befehl_registrieren(befehl_name::kDatenvonKrankenhausRehasuchen, ohne_sender(&DatenvonKrankenhausRehasuchen1Click));
    befehl_registrieren(befehl_name::kBeschriftungenKrankenhausReha,
                        ohne_sender(&EingabefeldbeschriftungenfrdieKrankenhauRehaeingabendern1Click));

    // The stays table opens the record editor in its stay face on the chosen record.
    TK_R_bearbeiten::satz_bearbeiten() = [] { kh_bearbeiten_oeffnen(datensatz_nr, true); };
}
