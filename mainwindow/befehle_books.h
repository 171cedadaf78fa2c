#pragma once
// Main-window commands of the books: creating, switching and deleting a book, the password
// settings and the master-data dialog.

class QObject;

// "Ein neues Salvorantesbuch anlegen"; also run when the last book was deleted.
void NeueDateianlegen1Click(QObject* sender = nullptr);
// "Salvorantesbuch wechseln", the tool-bar button "Wechseln" and "Datei wechseln" of the
// password query (which runs it by its handler name through befehl_ausfuehren).
void Salvorantesbuchwechseln1Click(QObject* sender = nullptr);
// "Salvorantesbuch löschen".
void Salvorantesbuchloeschen1Click(QObject* sender = nullptr);
// "Passwort eingeben/löschen".
void Passwort1Click(QObject* sender = nullptr);
// "Stammdaten erfassen/ändern"; also run after a book was created (then with the caption
// "Bitte geben Sie Ihre Stammdaten ein.").
void StammdatenPasswort1Click(QObject* sender = nullptr);

// Registers the five commands and the main-window services the book windows use
// (buecher_haken.h).
void befehle_books_einrichten();
