/*
 * Opens the address entry, the address list and the chooser for the three cost calculations, and
 * supplies the hooks through which the cost and visit windows reach the main window and the
 * address book. A cost command first reads the whole book, stops with a notice if there is nothing
 * to calculate, then raises its own flag and opens the chooser. The kind of calculation thus
 * travels in globals, not as an argument.
 */
#include "mainwindow/befehle_costs_addresses.h"

#include "costs_addresses/adressbuch.h"
#include "costs_addresses/kosten_adressen_texte.h"
#include "platform/befehl_namen.h"
#include "costs_addresses/kosten_haken.h"
#include "costs_addresses/tadress_anz.h"
#include "costs_addresses/tadressen.h"
#include "costs_addresses/tmed_ausw.h"
#include "mainwindow/befehle.h"
#include "platform/meldung.h"
#include "platform/gui/modal.h"
#include "storage/aktualisieren.h"
#include "storage/buch.h"
#include "storage/globale.h"
#include "storage/medlab.h"
#include "visits/besuch_adressen.h"

namespace {

// The address entry, dressed and filled; `aus_editor`: opened over a visit window, which the
// main window's refresh leaves alone.
void adressen_zeigen(const QString& titel, bool aus_editor) {
    hauptfenster_zuruecktreten();
    // Written on both paths, so a 1 from a visit window does not remain for the next call from the
    // main window.
    aufruf_aus_editor = aus_editor ? 1 : 0;
    TAdressen* f = TAdressen::instanz();
    fenster_herrichten(f, Fenstervorbereitung{});
    f->vorbereiten(titel);
    // Waits until the entry is closed; the erfassen hook below relies on this when it reloads the
    // lists afterwards.
    modal_zeigen(f);
}

// Kinds of calculation: exactly one flag is 1.
void berechnung_waehlen(int& eigene) {
    // `eigene` refers to one of these three globals, so clearing has to come first. For the doctor
    // costs all three become 0 and then berechnung_arztkosten becomes 1; in the reverse order it
    // would end at 0.
    berechnung_arztkosten = berechnung_gesamtkosten = berechnung_medikamente = 0;
    eigene = 1;
    druck_auftrag = 0;
}

void wahl_zeigen(bool medikamente) {
    hauptfenster_zuruecktreten();
    TMed_ausw* f = TMed_ausw::instanz();
    fenster_herrichten(f, Fenstervorbereitung{});
    f->vorbereiten(medikamente);
    modal_zeigen(f);
}

void arzt_oder_gesamt(int& flag) {
    // The whole book gives the lists and the years, whatever the last choice was.
    berechnungs_art = 0;
    kosten_lesen();
    // An empty book leaves before berechnung_waehlen, so the flags keep the last valid choice.
    if (buch_satz_anzahl < 1) {
        hauptfenster_zuruecktreten();
        meldung(kosten_text::kKeineDaten, MeldungArt::Information);
        hauptfenster_zurueckkehren();
        return;
    }
    berechnung_waehlen(flag);
    wahl_zeigen(false);
}

}  // namespace

void Adressenerfassen1Click() { adressen_zeigen(QString(), false); }

void Adressenbearbeiten1Click() {
    hauptfenster_zuruecktreten();
    Tadress_anz* f = Tadress_anz::instanz();
    Fenstervorbereitung v;
    v.art = Fensterart::Liste;
    v.zentrieren = false;
    fenster_herrichten(f, v);
    // There is no show call here; the list is dressed first and daten_ansehen does the rest.
    f->daten_ansehen();
}

void Azrtkostenberechnen1Click() { arzt_oder_gesamt(berechnung_arztkosten); }

void Gesamtkostenberechnen1Click() { arzt_oder_gesamt(berechnung_gesamtkosten); }

void MedkamenteBerechnen1Click() {
    berechnungs_art = 0;
    kosten_lesen();
    med_lesen();
    // Counts medications, not book records: a book with twelve visits but no medication gets the
    // notice. Unlike the other two cost commands, this path also refreshes the main window.
    if (medi_satz_anzahl < 1) {
        hauptfenster_zuruecktreten();
        meldung(kosten_text::kKeineDaten, MeldungArt::Information);
        hauptfenster_zurueckkehren();
        hauptfenster_aktualisieren();
        return;
    }
    berechnung_waehlen(berechnung_medikamente);
    wahl_zeigen(true);
}

void befehle_costs_addresses_einrichten() {
    const auto ohne_sender = [](void (*routine)()) { return [routine](QObject*) { routine(); }; };
    befehl_registrieren(befehl_name::kAdressenerfassen, ohne_sender(&Adressenerfassen1Click));
    befehl_registrieren(befehl_name::kAdressenbearbeiten, ohne_sender(&Adressenbearbeiten1Click));
    befehl_registrieren(befehl_name::kArztkostenberechnen, ohne_sender(&Azrtkostenberechnen1Click));
    befehl_registrieren(befehl_name::kGesamtkostenberechnen, ohne_sender(&Gesamtkostenberechnen1Click));
    befehl_registrieren(befehl_name::kMedikamenteBerechnen, ohne_sender(&MedkamenteBerechnen1Click));

    // Built from scratch, not from the installed set, so a hook added to KostenHaken has to be
    // filled here as well.
    KostenHaken h;
    h.zuruecktreten = &hauptfenster_zuruecktreten;
    h.zurueckkehren = &hauptfenster_zurueckkehren;
    h.erneuern = &hauptfenster_erneuern;
    // Lets the cost windows run a main-window command by name; no sender is passed, so a handler
    // reached this way gets null.
    h.befehl = [](const QString& name) { return befehl_ausfuehren(name, nullptr); };
    kosten_haken_setzen(std::move(h));

    BesuchAdressenHaken b;
    // Called from a visit window, hence the true: the main window's refresh then leaves that
    // window alone.
    b.erfassen = [](const QString& titel) {
        adressen_zeigen(titel, true);
        // The visit windows' doctor and specialty lists take the addresses entered.
        adresse_laden_editor();
    };
    b.laden = [] { adresse_laden_eingabe(); };
    besuch_adressen_haken_setzen(std::move(b));
}
