#pragma once
// Case-insensitive file lookup: files are created in one spelling, but data folders copied
// from Windows may hold the same name in another letter case.

#include <QString>
#include <QStringList>

// Path of the file `name` in `ordner` (which ends with a separator or not): the existing
// file whose name matches regardless of case, else the canonical spelling.
QString pfad_aufloesen(const QString& ordner, const QString& name);
bool datei_existiert(const QString& ordner, const QString& name);
// File names in `ordner` matching a wildcard mask ("Buch*.blt"), case-insensitive, sorted.
QStringList dateien_auflisten(const QString& ordner, const QString& maske);

// The data folder, where every file the user's work writes or reads lives (books, settings,
// documents): the folder named by $SALVORANTES_DATEN when set, else $XDG_DATA_HOME/Salvorantes,
// else ~/.local/share/Salvorantes. Absolute, with a trailing separator; not created here.
QString daten_ordner_bestimmen();
// The folder of the executables (the main program, the watcher, an update program): the
// executable's folder, with a trailing separator.
QString programm_ordner();
// The folder of the files the program ships (help book, tune): `share/salvorantes/` beside the
// `bin/` of an installed program, else the executable's own folder (the build tree, where the
// build copies them). With a trailing separator.
QString mitgeliefert_ordner();
// The folder the program's modules are loaded from: `lib/salvorantes/` beside the `bin/` of an
// installed program, else the executable's own folder. With a trailing separator.
QString module_ordner_bestimmen();
