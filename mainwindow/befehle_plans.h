#pragma once
// Main-window commands of the medication application plans: the three entries, the three plan
// lists and the three print commands (which open their list: a plan is printed from its change
// window).

// "Anwendungsplan1 erfassen".
void Anwendungsplanerfassen1Click();
// "Anwendungsplan2 erfassen".
void Anwendungsplan2erfassen1Click();
// "Medikationsplan erfassen".
void Anwendungsplan3erfassen1Click();
// "Anwendungsplan1 anzeigen", "Anwendungsplan2 anzeigen", "Medikationsplan  anzeigen".
void Anwendungsplan1anzeigen1Click();
void Anwendungsplan2anzeigen1Click();
void Anwendungsplan3anzeigen1Click();

void befehle_plans_einrichten();
