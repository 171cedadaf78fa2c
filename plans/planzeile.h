#pragma once
// One schedule row of the plan windows (a weekday of plan 1, a medication of plan 2): the
// ticks "Morgens", "Mittags", "Abends", "Nachts" with an amount each, and "Alle" with an
// interval, the label "Std." and an amount. A row has either fixed times or "Alle". The week
// schedule and the medication rows build their rows and run their rules through these.

#include <QString>
#include <array>

#include "plans/aplan_datei.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;
class TZeitEdit;

struct PlanZeile {
    std::array<QCheckBox*, 5> box{};    // Morgens, Mittags, Abends, Nachts, Alle
    std::array<QLineEdit*, 5> menge{};  // the amount of each
    TZeitEdit* stunden = nullptr;       // the interval of "Alle"
    QLabel* std = nullptr;              // "Std."
};

// Names and widths of one row's controls: the boxes are named praefix + mo/mi/ab/na/al +
// suffix, the amounts Edit(5·(nummer−1)+1) … Edit(5·nummer), the interval MaskEdit<nummer>.
struct PlanZeilenArt {
    QString praefix;
    QString suffix;
    int nummer = 1;
    QString std_name;
    int menge_breite = 56;
    int stunden_breite = 56;
};

// The headings over the amount columns and the interval in row 0 of the grid.
void planzeilen_kopf(QWidget* eltern, QGridLayout* raster);
// The row's controls in line `zeile` of the grid from column 1 on (column 0 is the caller's).
PlanZeile planzeile_bauen(QWidget* eltern, QGridLayout* raster, int zeile, const PlanZeilenArt& art);

// A time (1 … 4) ticked or unticked: its amount enabled and focused, or emptied and disabled;
// with some time ticked "Alle" is unticked and locked, else free.
void planzeile_zeit(const PlanZeile& z, int zeit, bool an);
// "Alle" ticked or unticked: its interval and amount follow it, the times the other way.
// `leert_alle`: unticking empties its interval and amount; `leert_mengen`: ticking empties the
// times' amounts and unticking unticks the times.
void planzeile_alle(const PlanZeile& z, bool an, bool leert_alle, bool leert_mengen);
// Gives `w` the focus when it is shown.
void planzeile_fokus(QWidget* w);

// The row's ticks, amounts and interval as they stand (the `tag` flag is the caller's).
Tagesplan planzeile_lesen(const PlanZeile& z);
