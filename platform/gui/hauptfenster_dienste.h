#pragma once
// What the windows of the areas ask of the main window. The main window installs these
// services once at start-up (hauptfenster_dienste_einrichten in mainwindow/); an area that
// adds one of its own takes the installed ones and sets its member. Until they are installed
// only the shared flag fenster_offen is kept, no table is rebuilt and no command runs.

#include <QString>
#include <functional>

struct Hauptfensterdienste {
    std::function<void()> zuruecktreten;     // fenster_offen := 1, title labels and data panel hidden
    std::function<void()> zurueckkehren;     // fenster_offen := 0, data panel or title labels by the book's flag
    std::function<void()> erneuern;          // zurueckkehren, refresh and the main window's show handler
    std::function<void()> tabelle_einlesen;  // the main table rebuilt from the active book
    std::function<bool()> passwort_abfrage;  // the password query of the active book; false: not opened
    std::function<bool(const QString& befehl)> befehl;  // runs a main-window command by handler name
    // Shows the period dialog for zeitraum_code with the caption; its dates and year come from
    // erstes_datum, letztes_datum (the picker's date scan).
    std::function<void(int zeitraum_code, const QString& titel)> zeitraum;
};

void hauptfenster_dienste_setzen(Hauptfensterdienste dienste);
const Hauptfensterdienste& hauptfenster_dienste();

void haupt_zuruecktreten();
void haupt_zurueckkehren();
// Without the service: fenster_offen := 0 and the main window's refresh.
void haupt_erneuern();
// False when the command is not available.
bool haupt_befehl(const QString& name);
// The period dialog (nothing when it is not installed).
void haupt_zeitraum(int zeitraum_code, const QString& titel);
