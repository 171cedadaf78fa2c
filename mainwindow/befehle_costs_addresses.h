#pragma once
// The address-book commands ("Adressen erfassen", "Adressen bearbeiten"), the three cost
// commands ("Arztkosten berechnen", "Gesamtkosten berechnen", "Medkamente Berechnen") and the
// address book as the visit windows open it.

void befehle_costs_addresses_einrichten();

void Adressenerfassen1Click();
void Adressenbearbeiten1Click();
void Azrtkostenberechnen1Click();
void Gesamtkostenberechnen1Click();
void MedkamenteBerechnen1Click();
