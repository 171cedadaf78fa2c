#include "mainwindow/befehle_termine.h"

#include "costs_addresses/adressbuch.h"
#include "vaccinations_appointments/impf_ablauf.h"
#include "vaccinations_appointments/termin_haken.h"
#include "vaccinations_appointments/tt_ausw.h"
#include "vaccinations_appointments/tterm_anz.h"
#include "vaccinations_appointments/ttermi.h"
#include "mainwindow/befehle.h"
#include "platform/befehl_namen.h"
#include "platform/gui/modal.h"
#include "storage/globale.h"
#include "storage/labor.h"
#include "storage/satz_datei.h"
#include "storage/stamm.h"
#include "storage/termine.h"
#include "visits/besuch_termin.h"

namespace {

// The appointment entry counted, dressed and filled; `aerzte`: the doctor list from the
// address book.
TTermi* termi_vorbereiten(bool aerzte) {
    termin_lesen();
    TTermi* t = TTermi::instanz();
    fenster_herrichten(t, Fenstervorbereitung{});
    (void)stamm_lesen();  // a failed read keeps the master data in memory
    if (aerzte) adresse_laden_eingabe();
    const SatzDatei datei(termin_pfad(), sizeof(TTermin_satz));
    if (datei.existiert()) termin_zahl = datei.anzahl();
    t->vorbereiten(aerzte);
    return t;
}

// The visit entry (with the doctor list) and the record editor (without) open the entry over
// themselves; the main window stays as it is.
void termin_aus_besuch(bool aerzte) {
    aufruf_aus_editor = 1;
    modal_zeigen(termi_vorbereiten(aerzte));
    schliessen_ok = 0;
}

}  // namespace

void ermineintragen1Click() {
    hauptfenster_zuruecktreten();
    aufruf_aus_editor = 0;
    modal_zeigen(termi_vorbereiten(true));
}

void erminlisteanzeigenbearbeiten1Click() {
    hauptfenster_zuruecktreten();
    TTerm_anz* liste = TTerm_anz::instanz();
    Fenstervorbereitung v;
    v.art = Fensterart::ListeVerlauf;
    v.zentrieren = false;
    v.titel = QStringLiteral("Termine bearbeiten");
    fenster_herrichten(liste, v);
    if (liste->daten_ansehen()) liste->FilterGrid1Click();
}

void erminedrucken1Click() {
    hauptfenster_zuruecktreten();
    Tt_ausw* wahl = Tt_ausw::instanz();
    wahl->fuellen();
    fenster_herrichten(wahl, Fenstervorbereitung{});
    modal_zeigen(wahl);
}

void ermindateilschen1Click() {
    hauptfenster_zuruecktreten();
    (void)termin_datei_loeschen();  // asks, says what happened and refreshes the main window
}

void befehle_termine_einrichten() {
    const auto ohne_sender = [](void (*routine)()) { return [routine](QObject*) { routine(); }; };
    befehl_registrieren(befehl_name::kImpfbucherfassen, ohne_sender(&impfbuch_erfassen));
    befehl_registrieren(befehl_name::kImpfdatenBearbeiten, ohne_sender(&impfdaten_bearbeiten));
    befehl_registrieren(befehl_name::kTermineintragen, ohne_sender(&ermineintragen1Click));
    befehl_registrieren(befehl_name::kTerminliste, ohne_sender(&erminlisteanzeigenbearbeiten1Click));
    befehl_registrieren(befehl_name::kTerminedrucken, ohne_sender(&erminedrucken1Click));
    befehl_registrieren(befehl_name::kTermindateiloeschen, ohne_sender(&ermindateilschen1Click));
    besuch_termin_haken_setzen(&termin_aus_besuch);
}
