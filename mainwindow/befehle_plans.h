#pragma once
// Main-window commands of the medication application plans: the plan-1 and plan-2 entries, the
// three plan lists and "Anwendungsplan1/2 drucken" (which open their list: a plan is printed
// from its change window). The medication-plan entry and its print command stay unregistered
// until their windows exist.

// "Anwendungsplan1 erfassen".
void Anwendungsplanerfassen1Click();
// "Anwendungsplan2 erfassen".
void Anwendungsplan2erfassen1Click();
// "Anwendungsplan1 anzeigen", "Anwendungsplan2 anzeigen", "Medikationsplan  anzeigen".
void Anwendungsplan1anzeigen1Click();
void Anwendungsplan2anzeigen1Click();
void Anwendungsplan3anzeigen1Click();

void befehle_plans_einrichten();
