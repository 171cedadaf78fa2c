/*
 * Opens the windows for entering visits, choosing a specialty and editing the visit labels, sorts
 * the active book, and loads the data that both visit and stay entry need. Windows opened through
 * fenster_oeffnen are filled in a callback, whose return value says whether there is anything to
 * show. Book, layout and settings live in globals, so each routine reads them before the window
 * that displays them is filled. Registration also sets the double-click target of the specialty
 * table.
 */
#include "mainwindow/befehle_besuche.h"
#include "platform/befehl_namen.h"
#include "storage/buch_texte.h"

#include <QListWidget>

#include "costs_addresses/adressbuch.h"
#include "mainwindow/befehle.h"
#include "mainwindow/datenbildschirm.h"
#include "platform/meldung.h"
#include "platform/pfad.h"
#include "storage/buch.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/haus.h"
#include "storage/stamm.h"
#include "visits/besuche_haken.h"
#include "visits/spalten_layout.h"
#include "visits/tbtnrightdlg2.h"
#include "visits/tdateneingabe.h"
#include "visits/te_daten.h"

namespace {

// A reference, not a second text: a change to kNochKeineBuchdaten shows here too.
const QString& kKeineBuchdatenFachrichtung = kNochKeineBuchdaten;

}  // namespace

void eingabe_daten_laden() {
    naechste_kennung = 1;
    stamm_lesen();
    // The book is reread only when it is marked as changed. The flag is cleared afterwards, so
    // opening the entry twice without a change in between reads the file once at most.
    if (buch_geaendert == 1) buch_lesen();
    buch_geaendert = 0;
    // The home-pharmacy link: its medications are offered when its flag is 1.
    haus_lesen();
    // Values other than 1 are turned into 0 before saving; a stored 3, for example, becomes 0 and
    // no medications are offered.
    if (haus_satz.anzeigen == 1) Dir_hausapo();
    else haus_satz.anzeigen = 0;
    // Saved on each call, even if nothing changed. A failure is reported, but loading goes on with
    // the address book.
    if (!haus_speichern()) einstellung_speicherfehler(kHausDatei);
    // The address book adds its doctors, clinics and specialties to the pick lists.
    adresse_laden_editor();
}

void Dateneingeben1Click() {
    // Marks the entry as opened from the main window; a 1 left by an editor's call would otherwise
    // still stand.
    aufruf_aus_editor = 0;
    TDateneingabe* fenster = TDateneingabe::instanz();
    Fenstervorbereitung v;
    v.zusatz_oben = 20;
    v.daten_geaendert = true;
    fenster_oeffnen(fenster, v, [fenster] {
        if (!buch_pruefen()) return false;  // the check has reported the missing book
        daten_menue_lesen();
        eingabe_daten_laden();
        fenster->fuellen();
        return true;
    });
}

void Datendateisortieren1Click() {
    hauptfenster_zuruecktreten();
    // Yes is the preset answer. The main window comes back after either answer and also after a
    // failed sort.
    if (frage(sortier_frage(dateiart::sal, aktives_buch), MeldungArt::Information, Knoepfe::JaNein, Vorgabe::Ja) ==
        Antwort::Ja)
        (void)buch_sortieren();  // shows a failure itself; the book stays as it was
    hauptfenster_zurueckkehren();
}

void Rubrikenbearbeiten1Click() {
    // allge_lesen takes no argument, so the wanted layout has to stand in layout_datei before it
    // runs.
    layout_datei = kLayoutBearbeiten;
    allge_lesen();
    TBtnRightDlg2* waehler = TBtnRightDlg2::neu_erzeugen();
    Fenstervorbereitung v;
    v.modal = false;
    fenster_oeffnen(waehler, v, [waehler] {
        buch_lesen();
        waehler->listen_laden();
        waehler->vorbereiten(2);
        // Counted once the lists are loaded. With no specialty the notice appears and the false
        // return keeps an empty chooser from opening.
        if (waehler->ListBox1->count() > 0) return true;
        meldung(kKeineBuchdatenFachrichtung, MeldungArt::Information);
        return false;
    });
}

void EingabefeldbeschriftungenfrdieDateneingabendern1Click() {
    if (!datei_existiert(daten_pfad, kDatenMenueDatei)) {
        meldung(QString::fromUtf8(kDateiNeuAngelegt), MeldungArt::Information);
        (void)daten_menue_anlegen();  // shows a failure itself
        return;
    }
    daten_menue_lesen();
    // The editor lives on the stack, which works because the default preparation is modal and the
    // call waits for it to close. With v.modal = false it would be destroyed while still in use.
    TE_daten editor;
    Fenstervorbereitung v;
    fenster_oeffnen(&editor, v, [&editor] {
        editor.fuellen();
        return true;
    });
}

// Goes straight to the chooser's action without showing the chooser. Its lists are still loaded
// first, since the action works on that window's state.
void Fachrichtung_doppelklick() {
    buch_lesen();
    layout_datei = kLayoutBearbeiten;
    allge_lesen();
    TBtnRightDlg2* waehler = TBtnRightDlg2::instanz();
    waehler->listen_laden();
    waehler->aktion_ausfuehren();
}

void befehle_besuche_einrichten() {
    const auto ohne_sender = [](void (*routine)()) { return [routine](QObject*) { routine(); }; };
    befehl_registrieren(befehl_name::kDateneingeben, ohne_sender(&Dateneingeben1Click));
    befehl_registrieren(befehl_name::kDatendateisortieren, ohne_sender(&Datendateisortieren1Click));
    befehl_registrieren(befehl_name::kRubrikenbearbeiten, ohne_sender(&Rubrikenbearbeiten1Click));
    befehl_registrieren(befehl_name::kBeschriftungenDateneingabe,
                        ohne_sender(&EingabefeldbeschriftungenfrdieDateneingabendern1Click));

    datenbild_doppelklick_ziel_setzen(kTabelleFachrichtungen, &Fachrichtung_doppelklick);

    // befehle_books_einrichten makes the same call, so running it twice has to leave the same
    // services in place.
    hauptfenster_dienste_einrichten();
}
