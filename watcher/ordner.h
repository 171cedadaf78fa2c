#pragma once
// The two folders of the watcher, found by the same routines as the main program's: the data
// folder holds the appointments, the colour record and the watcher's settings; the program
// folder the main program; the folder of the shipped files the tune.

#include <QString>

namespace waechter {

struct Ordner {
    QString daten;     // with a trailing separator
    QString programm;  // with a trailing separator
    QString mitgeliefert;  // with a trailing separator

    // A file of the data folder, found regardless of letter case.
    QString datei(const QString& name) const;
    QString programm_datei(const QString& name) const;
    QString mitgeliefert_datei(const QString& name) const;
};

Ordner ordner_bestimmen();

}  // namespace waechter
