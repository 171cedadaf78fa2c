#pragma once
// What the medication windows ask of the main window. The main window's command module
// installs these at start-up; until it does, only the shared flag fenster_offen is kept.

#include <QString>
#include <functional>

class QWidget;

struct MedikamenteHaken {
    std::function<void()> zuruecktreten;  // fenster_offen := 1, title labels and data panel hidden
    std::function<void()> zurueckkehren;  // fenster_offen := 0, data panel or title labels by the book's flag
    std::function<void()> erneuern;       // zurueckkehren, refresh and the main window's show handler
    std::function<void()> hausapotheke;   // the home-pharmacy link read, its medications into the pick lists
};

void medikamente_haken_setzen(MedikamenteHaken haken);

void medi_haupt_zuruecktreten();
void medi_haupt_zurueckkehren();
void medi_haupt_erneuern();
void medi_hausapotheke();

// Shows a window without waiting. Over a modal dialog the window becomes one of the dialog's
// windows, so the dialog does not block it; otherwise it stands on its own.
void ohne_warten_zeigen(QWidget* fenster);
// A window that was one of a dialog's windows stands on its own again (it stays where it is).
void eigenstaendig_machen(QWidget* fenster);
