#pragma once
// Plan-1 change window "Anwendung_aendern": one plan of the book's ".Apl" at a time, paged
// through the file; the shown plan is changed (stored again at its begin-date place), deleted
// or printed. Only the plan-1 list opens it. Created once, shown without waiting.
//
// The window keeps its own position and the plan it loaded: a change or delete goes ahead
// only while that position still holds that plan.

#include "plans/plan_fenster.h"
#include "plans/tanwendung_formular.h"

using Plan1Aendern = PlanAendern<TAnwendungFormular, TAplan_satz>;

class TAnwendung_aendern : public Plan1Aendern {
    Q_OBJECT
public:
    explicit TAnwendung_aendern(QWidget* parent = nullptr);
    static TAnwendung_aendern* instanz();
    static void freigeben();  // tests

    // Opens the window on plan `nr`: the pick lists from the choice lists, the medication list
    // shown, placed, shown, and the plan loaded.
    void oeffnen(int nr);
    void ausgeben() override;
    void Button1Click() override;

    QLabel* Label10 = nullptr;  // position
    QLabel* Label12 = nullptr;  // count

private:
    // The rows reset after a store attempt: weekdays unticked, amounts, intervals and
    // "Beenden am" emptied.
    void zeilen_zuruecksetzen();
};
