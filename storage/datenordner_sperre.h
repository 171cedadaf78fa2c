#pragma once
// One main program per data folder: a lock file in the folder holds it while the program runs.
// The lock of a program that ended without removing it (a crash, a kill) is taken over.

#include <QString>

// In the data folder; the backup leaves it out (and the lock's own helper file beside it).
inline const QString kSperrDatei = QStringLiteral(".Salvorantes.lock");
bool ist_sperrdatei(const QString& dateiname);

enum class Sperre {
    Genommen,   // this program holds the folder now
    Belegt,     // another running program holds it
    Unmoeglich  // no lock file can be made there (a read-only folder); nothing holds the folder
};

// Takes the lock of `ordner` for the rest of this process (or until datenordner_freigeben).
// Writes nothing else into the folder.
Sperre datenordner_sperren(const QString& ordner);
// Gives the lock up (tests).
void datenordner_freigeben();

// The program's first step, before anything reads or writes the data folder: takes the lock of
// the data folder (daten_ordner_bestimmen; created when missing). False when another program
// holds it: that is said (kLaeuftSchon) and this start is to end without touching a file.
[[nodiscard]] bool datenordner_allein_belegen();
