#pragma once
// The program's start-up: the start-up state, the splash window, colours and style, the
// conversion of older data, the password query, the version record
// and the main window shown; and the end of the program.

#include <QString>
#include <functional>

class QApplication;
class TForm1;

// Version of this program.
inline const QString kProgrammVersion = QStringLiteral("6.35");
inline constexpr int kDatenVersion = 635;


inline const QString kDatenordnerFehlt = QStringLiteral(
    "\n  Der Datenordner \"%1\" konnte nicht angelegt werden.  \n"
    "  Salvorantes kann ohne ihn nichts speichern und wird beendet.  \n");

// The start-up state: leftovers of crashed writes removed, older data converted, program folder, data version, flags, colours, options, the active
// book's master data, the appointment purge, today, the co-payment years, the data-screen
// layout, the book check and the field labels.
void startzustand_setzen(const QString& programmordner);

// The main block after the start-up state, up to the visible main window: creates the main
// window (hidden), shows the splash window, reads the colours and the style again while it
// stands, runs the conversion and the password query, then the end of the start-up. Returns
// the main window, or nullptr when the query ends the program (the main window was never
// shown and nothing was written).
TForm1* programm_hochfahren();

// The whole program: start-up state of the data folder (created when missing; see
// daten_ordner_bestimmen), the registrations of the
// areas (bereiche_einrichten), the main block, the message loop. Returns the exit code.
int salvorantes_starten(QApplication& app);

// Runs `beobachter` in every later start-up right before (false) and right after (true) the
// colours and the style are read again (tests); empty: nothing runs.
void farbschritt_beobachten(std::function<void(bool gelesen)> beobachter);

// Ends the program: the main window closes and the message loop stops (at start-up, before
// the loop runs, the start-up stops instead). Once only.
void programm_beenden();
bool programm_endet();
// Clears the "ends" state for a new start-up.
void programm_ende_zuruecksetzen();
// Replaces what programm_beenden does (tests); returns the previous routine. Also clears the
// "ends" state.
std::function<void()> programm_ende_setzen(std::function<void()> ende);
