#pragma once
// Main-window commands of the medication application plans: the plan-1 entry, the three plan
// lists and "Anwendungsplan1 drucken" (which opens the plan-1 list: a plan is printed from its
// change window). The plan-2 and medication-plan entries and their print commands stay
// unregistered until their windows exist.

// "Anwendungsplan1 erfassen".
void Anwendungsplanerfassen1Click();
// "Anwendungsplan1 anzeigen", "Anwendungsplan2 anzeigen", "Medikationsplan  anzeigen".
void Anwendungsplan1anzeigen1Click();
void Anwendungsplan2anzeigen1Click();
void Anwendungsplan3anzeigen1Click();

void befehle_plans_einrichten();
