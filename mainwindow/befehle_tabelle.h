#pragma once
// Commands of the main window that open the health-book table, the visit search and the
// column chooser of the two table layouts.

class QObject;

// "Salvorantesbuch bearbeiten/ansehen" and the tool-bar button "Bearbeiten".
void Datendateibearbeiten1Click(QObject* sender);
// "Daten von Arztbesuchen suchen " and the tool-bar button "Suchen".
void DatensuchenSalvorantesbuch1Click(QObject* sender);
// 'Spaltenauswahl für Tabelle "Bearbeiten" ändern.' (also the table's "Tabellenspalten bearbeiten").
void SpaltenbeschriftungfrTabelleBearbeitenndern1Click(QObject* sender);
// 'Spaltenauswahl für Tabelle "Berechnen" ändern.'
void SpaltenauswahlfrTabelleBerechnenndern1Click(QObject* sender);

// Registers the four commands and the creation of the table and search windows at start-up.
void befehle_tabelle_einrichten();
