#include "mainwindow/befehle_plans.h"

#include "mainwindow/befehle.h"
#include "platform/befehl_namen.h"
#include "plans/plan_haken.h"
#include "plans/plan_texte.h"
#include "plans/tanw_anz.h"
#include "plans/tanwendung.h"
#include "plans/tanwendung_m.h"
#include "plans/tanwendung_n.h"
#include "storage/buch.h"
#include "storage/globale.h"
#include "storage/medlab.h"

namespace {
void liste_oeffnen(TPlanListe* liste, const QString& titel) {
    hauptfenster_zuruecktreten();
    liste->setWindowTitle(titel);
    liste->daten_ansehen();
}
}  // namespace

void Anwendungsplanerfassen1Click() {
    // Without an active book there is nowhere to store: the check says so.
    if (aktives_buch.isEmpty() && !buch_pruefen()) return;
    hauptfenster_zuruecktreten();
    buch_lesen();
    med_lesen();
    TAnwendung::instanz()->oeffnen();
}

void Anwendungsplan2erfassen1Click() {
    // Without an active book there is nowhere to store: the check says so.
    if (aktives_buch.isEmpty() && !buch_pruefen()) return;
    hauptfenster_zuruecktreten();
    med_lesen();
    buch_lesen();
    TAnwendung_m::instanz()->oeffnen();
}

void Anwendungsplan3erfassen1Click() {
    // Without an active book there is nowhere to store: the check says so.
    if (aktives_buch.isEmpty() && !buch_pruefen()) return;
    hauptfenster_zuruecktreten();
    buch_lesen();
    med_lesen();
    TAnwendung_n::instanz()->oeffnen();
}

void Anwendungsplan1anzeigen1Click() { liste_oeffnen(TAnw_anz::instanz(), plan_text::kListenTitel); }
void Anwendungsplan2anzeigen1Click() { liste_oeffnen(TAnw_anz_m::instanz(), plan_text::kListenTitel); }
void Anwendungsplan3anzeigen1Click() { liste_oeffnen(TAnw_anz_n::instanz(), plan_text::kMedikationsListenTitel); }

void befehle_plans_einrichten() {
    const auto ohne_sender = [](void (*routine)()) { return [routine](QObject*) { routine(); }; };
    befehl_registrieren(befehl_name::kAnwendungsplanerfassen, ohne_sender(&Anwendungsplanerfassen1Click));
    befehl_registrieren(befehl_name::kAnwendungsplan2erfassen, ohne_sender(&Anwendungsplan2erfassen1Click));
    befehl_registrieren(befehl_name::kMedikationsplanerfassen, ohne_sender(&Anwendungsplan3erfassen1Click));
    befehl_registrieren(befehl_name::kAnwendungsplan1anzeigen, ohne_sender(&Anwendungsplan1anzeigen1Click));
    befehl_registrieren(befehl_name::kAnwendungsplan2anzeigen, ohne_sender(&Anwendungsplan2anzeigen1Click));
    befehl_registrieren(befehl_name::kMedikationsplananzeigen, ohne_sender(&Anwendungsplan3anzeigen1Click));
    // The print commands open the list of their kind; a plan is printed from its change window.
    befehl_registrieren(befehl_name::kAnwendungsplan1drucken, ohne_sender(&Anwendungsplan1anzeigen1Click));
    befehl_registrieren(befehl_name::kAnwendungsplan2drucken, ohne_sender(&Anwendungsplan2anzeigen1Click));
    befehl_registrieren(befehl_name::kMedikationsplandrucken, ohne_sender(&Anwendungsplan3anzeigen1Click));

    PlanHaken h;
    h.zuruecktreten = &hauptfenster_zuruecktreten;
    h.zurueckkehren = &hauptfenster_zurueckkehren;
    h.formshow = &hauptfenster_formshow;
    plan_haken_setzen(std::move(h));
}
