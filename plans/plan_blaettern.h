#pragma once
// What the plan windows share: the change windows' paging counter ("Anwendungsplan n von m"
// with "<<", "<", ">", ">>" as Button6 … Button9) and paging steps, writing to the plan file
// under the wait cursor, printing the shown plan through a print window of its own, and the
// check of the required fields before a plan-2 or medication plan is stored.

#include <QString>
#include <array>
#include <functional>

#include "plans/aplan_datei.h"

class QFrame;
class QLabel;
class QLineEdit;
class TDatumEdit;
class QPushButton;
class QWidget;
class TForm14;

enum class Blaettern { Erster, Zurueck, Vor, Letzter };

struct PlanZaehler {
    QFrame* panel = nullptr;
    QLabel* position = nullptr;
    QLabel* anzahl = nullptr;
    std::array<QPushButton*, 4> knoepfe{};  // "<<", "<", ">", ">>"
};

// Object names of the counter's parts; nullptr leaves a part unnamed.
struct PlanZaehlerNamen {
    const char* panel = nullptr;
    const char* position = nullptr;
    const char* anzahl = nullptr;
    const char* titel = nullptr;  // the label before the position
    const char* von = nullptr;    // the label "von"
};

// The counter in `fenster`; each paging button calls `blaettern` with its step.
PlanZaehler plan_zaehler_bauen(QWidget* fenster, const QString& titel, const PlanZaehlerNamen& namen,
                               std::function<void(Blaettern)> blaettern);
// Shows position `nr` of `anzahl`: back enabled past the first plan, forward before the last.
void plan_zaehler_zeigen(const PlanZaehler& z, int nr, int anzahl);
// The position after a paging step (it never leaves 1 … anzahl by stepping).
int plan_blaettern(int nr, int anzahl, Blaettern schritt);

// The button bar "Panel1" of the plan windows in the button-bar colour; with `reihe` it gets
// its row layout (margins 8, 6), else the window adds it.
QFrame* plan_knopfleiste(QWidget* fenster, bool reihe);

// The check before a plan-2 or medication plan is stored: Patient filled, both dates valid,
// some medication named (`medikament`). Each fault is shown in this order and its field takes
// the focus; `medikament_zeigen` brings the first medication field forward and focuses it.
bool plan_pflicht_pruefen(QLineEdit* patient, TDatumEdit* beginn, TDatumEdit* ende, bool medikament,
                          const std::function<void()>& medikament_zeigen);

// Runs a change or delete of the plan file under the wait cursor and shows its error; true
// when it succeeded. `ergebnis` (when given) receives what the write returned.
bool plan_schreiben(const std::function<PlanErgebnis()>& schreiben, PlanErgebnis* ergebnis = nullptr);

// The window steps aside for a print window of plan `nr`: `bericht` draws it (again on each
// redraw), its "Druckeinstellung" opens the settings of print job `druck_code`, `titel`, when
// not empty, is the print window's caption line.
void plan_drucken(QWidget* fenster, int nr, void (*bericht)(TForm14*), int druck_code,
                  const QString& titel = QString());
