#pragma once
// Books of the program folder: the rules for a book name, the list of books, the files a new
// book gets, the files a deleted book loses, and the password of a book that is not active.
//
// A book is the set of files named after it: "<name>.Sal", "<name>.sti", … and its series
// files "<name><suffix>.blt" and the like. Since the name becomes part of file names, a name
// typed by the user and a name read from a file are checked by the same rule.

#include <QString>
#include <QStringList>

#include "storage/buch_texte.h"

inline constexpr int kBuchnameMaxLaenge = 20;

inline const QString kBuchnameZuLang = QStringLiteral("Es sind nur 20 Zeichen zugelassen.");
inline const QString& kBuchnameFehlt = kDateinameFehlt;
inline const QString kBuchnameUnzulaessig = QStringLiteral(
    "\n   Der Name enthält unzulässige Zeichen.   \n\n"
    "   Nicht erlaubt sind  \\ / : * ? \" < > |  und Steuerzeichen,   \n"
    "   Zeichen außerhalb des Windows-Zeichensatzes, die Namen \".\" und \"..\"   \n"
    "   sowie ein Leerzeichen oder ein Punkt am Anfang oder am Ende des Namens.   \n"
    "   Auch die Gerätenamen CON, PRN, AUX, NUL, COM1 bis COM9 und LPT1 bis LPT9   \n"
    "   sind als Name nicht möglich.   \n");

enum class Buchname { Gueltig, Leer, ZuLang, Unzulaessig };

// The rule: 1 to 20 characters, all in Windows-1252, no path separator, none of
// : * ? " < > |, no control character, not "." or "..", no blank or dot at either end, no
// Windows device name (CON, NUL, COM1, … also with an extension).
Buchname buchname_pruefen(const QString& name);
inline bool buchname_gueltig(const QString& name) { return buchname_pruefen(name) == Buchname::Gueltig; }
// The message for a name that is not valid (empty for a valid one).
QString buchname_meldung(Buchname ergebnis);

// The book a ".Sal" file names: the file name without its folder and its last four
// characters; empty when that is no valid book name.
QString buchname_aus_datei(const QString& datei);

// The ".Sal" files of the program folder that name a valid book, in the order of the folder
// listing (letter case ignored), as file names.
QStringList buchdateien_auflisten();
// The valid book names of the program folder.
QStringList buecher_auflisten();

// The book a series file belongs to: of `buecher`, the longest name that the file's name
// (without its extension) begins with, letters compared regardless of case; empty when none.
// So the book "Bernd" never takes "Berndt.blt" while a book "Berndt" exists.
QString reihe_besitzer(const QString& datei, const QStringList& buecher);
// The active book's files of the program folder matching `maske` (aktives_buch + "*.Blt"),
// in folder order: a file whose longest matching book name is another book's is left out.
QStringList buch_reihen_auflisten(const QString& maske);

// ---- Creating a book ----

// One file a new book gets, in the order of creation.
struct Buchdatei {
    const char* endung;  // as created (".Sal"); found on disk regardless of case
    int satzgroesse;
    const char* frage;   // the question when the file exists
    int rang;            // place in the order of creation
};
// The eight files of a new book.
const Buchdatei* buchdateien_neu();
inline constexpr int kBuchdateienNeu = 8;

struct Buchanlage {
    bool sal_angelegt = false;     // the health book was created (or created anew)
    bool stamm_vorhanden = false;  // the master-data file existed
    bool stamm_behalten = false;   // ... and was kept
    QStringList fehlgeschlagen;    // files that could not be created
    bool optionen_gespeichert = true;  // false: the options kept the former book (shown)
    bool vollstaendig() const { return fehlgeschlagen.isEmpty() && optionen_gespeichert; }
};

// Creates the files of book `name` in their order: a missing file is created empty; for an
// existing one its question is asked (warning, Yes/No) and only Yes creates it anew, empty.
// Each time the ".Sal" file is made, the book name goes into the options record and the options
// are stored. Files that cannot be made are passed over and listed; the others are still made.
// Asks nothing and makes nothing for a name that is not valid.
[[nodiscard]] Buchanlage buchdateien_anlegen(const QString& name);

// "\n  Die Datei "X" konnte nicht angelegt werden.  \n" for each file.
QString anlegefehler_text(const QStringList& dateien);

// ---- Deleting a book ----

// The existing files that deleting book `name` removes, in order: ".Sal", ".Sti", ".zuz",
// ".trm", ".lab", ".med", then the blood-pressure, blood-sugar and body-weight series files
// ("*.Blt", "*.Blz", "*.Gew") that belong to the book by reihe_besitzer among the books of
// the program folder. File names as on disk.
QStringList loeschdateien(const QString& name);
// Deletes those files; returns the ones that could not be deleted.
[[nodiscard]] QStringList buch_loeschen(const QString& name);
// "\n  Die Datei "X" konnte nicht gelöscht werden.  \n" for each file.
QString loeschfehler_text(const QStringList& dateien);

// ---- The password of a book that is not open ----

// The password field of book `name`'s master data, without touching stamm_satz. A file that
// exists but cannot be read counts as protected (*lesbar = false).
QString buch_passwort_feld(const QString& name, bool* lesbar = nullptr);
bool buch_geschuetzt(const QString& name);
// Whether the entry opens book `name`: its password or the installation's fallback password.
bool buch_passwort_pruefen(const QString& name, const QString& eingabe);
