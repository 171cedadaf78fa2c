/*
 * Ties the co-payment commands to their forms. befehle_zuzahlung_einrichten() registers the three
 * menu commands, the hook of the visit entry and the double-click target; nothing is opened until
 * one of them fires. The menu command and the visit hook share erfassen() and differ only in the
 * preset they pass. The list and search commands read the co-payments first and stop with a notice
 * when there are none. Choices such as liste_art and zuza_suchfeld travel in globals, so they are
 * set before the form is shown.
 */
#include "mainwindow/befehle_zuzahlung.h"

#include <QApplication>

#include "costs_addresses/zuzahlung_suche.h"
#include "costs_addresses/zuzahlung_aendern.h"
#include "costs_addresses/tzuzaeing.h"
#include "costs_addresses/tzuzbearbeiten.h"
#include "costs_addresses/zuzahlung_texte.h"
#include "mainwindow/befehle.h"
#include "mainwindow/datenbildschirm.h"
#include "platform/befehl_namen.h"
#include "platform/meldung.h"
#include "platform/gui/modal.h"
#include "storage/buch.h"
#include "storage/globale.h"
#include "storage/zuzahlung.h"
#include "visits/besuch_zuzahlung.h"
#include "storage/rueckmeldeziel.h"

namespace {

// The entry, prepared and shown modally; `vorgabe`: the visit entry's cost transfer, which
// keeps the main window stepped back (the visit entry is still open).
void erfassen(const ZuzahlungVorgabe* vorgabe) {
    fenster_offen = 1;
    // Each store is read again only if its flag reports a change; both flags are then cleared, so
    // the next entry does not repeat the read.
    if (zuza_geaendert == 1) zuz_lesen();
    if (buch_geaendert == 1) buch_lesen();
    zuza_geaendert = 0;
    buch_geaendert = 0;
    hauptfenster_zuruecktreten();
    Tzuzaeing* f = Tzuzaeing::instanz();
    fenster_herrichten(f, Fenstervorbereitung{});
    f->vorbereiten(vorgabe);
    modal_zeigen(f);
    if (!vorgabe) hauptfenster_erneuern();
}

// False (after the notice) when the active book has no co-payment.
bool zuzahlungen_da() {
    if (zuza_anzahl >= 1) return true;
    hauptfenster_zuruecktreten();
    meldung(zuz_text::kKeineDaten, MeldungArt::Information);
    hauptfenster_zurueckkehren();
    return false;
}

class ZuzahlungRueckmeldung : public Rueckmeldung {
public:
    void gespeichert(Rueckmeldeziel ziel) override {
        // Other stores report here too and must leave the caption alone; so must a save made while
        // no entry form exists.
        if (ziel == Rueckmeldeziel::Zuzahlung)
            if (Tzuzaeing* f = Tzuzaeing::vorhanden()) f->setWindowTitle(zuz_text::kErfolg);
    }
    void piep() override { QApplication::beep(); }
};

}  // namespace

void ZuzahlungenbeiArztApothekeefassen1Click() { erfassen(nullptr); }

void Zuzahlungsbuchansehenbearbeiten1Click() {
    liste_art = 3;
    // The plain list: the editor opened from it steps through the book.
    zuza_suchfeld = 0;
    Tzuzbearbeiten* l = Tzuzbearbeiten::instanz();
    Fenstervorbereitung v;
    v.art = Fensterart::Liste;
    v.zentrieren = false;
    v.titel = zuz_text::kListeTitel;
    fenster_herrichten(l, v);
    zuz_lesen();
    auswahl_code = 8;
    // With an empty book the list form is already prepared and the globals are set, but the form
    // is not shown.
    if (!zuzahlungen_da()) return;
    hauptfenster_zuruecktreten();
    l->daten_ansehen();
    l->zeigen();
}

void DatensuchenZuzahlungsbuch1Click() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    zuz_lesen();
    // Override cursors stack in Qt, so this one is removed before the notice and the early return
    // below.
    QApplication::restoreOverrideCursor();
    if (!zuzahlungen_da()) return;
    liste_art = 3;
    zuza_suchfeld = 1;
    datensatz_nr = 0;
    hauptfenster_zuruecktreten();
    TForm11* f = TForm11::instanz();
    fenster_herrichten(f, Fenstervorbereitung{});
    f->vorbereiten();
    modal_zeigen(f);
}

void befehle_zuzahlung_einrichten() {
    const auto ohne_sender = [](void (*routine)()) { return [routine](QObject*) { routine(); }; };
    befehl_registrieren(befehl_name::kZuzahlungenerfassen, ohne_sender(&ZuzahlungenbeiArztApothekeefassen1Click));
    befehl_registrieren(befehl_name::kZuzahlungsbuchansehen, ohne_sender(&Zuzahlungsbuchansehenbearbeiten1Click));
    befehl_registrieren(befehl_name::kDatensuchenZuzahlungsbuch, ohne_sender(&DatensuchenZuzahlungsbuch1Click));

    BesuchZuzahlungHaken b;
    b.erfassen = [](const BesuchZuzahlung& z) {
        ZuzahlungVorgabe v;
        v.fachrichtung = z.fachrichtung;
        v.arzt_apotheke = z.arzt;
        v.anlass = z.anlass;
        v.kosten_fuer = z.kosten_fuer;
        v.datum = z.datum;
        v.betrag = z.betrag;
        // `v` lives only until this lambda returns, so the form must not keep the pointer beyond
        // the modal run.
        erfassen(&v);
    };
    besuch_zuzahlung_haken_setzen(std::move(b));

    // A double click on a year of the co-payment overview lists that year's co-payments.
    datenbild_doppelklick_ziel_setzen(kTabelleZuzahlungen, [] {
        // doppelklick() in the data screen has already set zuza_suchfeld to 6 and such_begriff to
        // the trimmed first cell, so " 2023" searches for "2023"; setting either here would lose
        // the clicked year.
        fenster_offen = 1;
        hauptfenster_zuruecktreten();
        zuz_lesen();
        Tzuzbearbeiten* l = Tzuzbearbeiten::instanz();
        Fenstervorbereitung v;
        v.art = Fensterart::Liste;
        v.zentrieren = false;
        fenster_herrichten(l, v);
        Tzuzbearbeiten::suche_zeigen();
    });
}

void zuzahlung_rueckmeldung_einrichten() {
    // Static because the registered pointer is used after this function has returned.
    static ZuzahlungRueckmeldung r;
    rueckmeldung_setzen(&r);
}
