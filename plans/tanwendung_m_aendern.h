#pragma once
// Plan-2 change window "Anwendung_m_aendern": one plan of the book's ".Apm" at a time, paged
// through the file; the shown plan is changed (stored again at its begin-date place), deleted
// or printed. Only the plan-2 list opens it. Created once, shown without waiting.
//
// The window keeps its own position and the plan it loaded: a change or delete goes ahead
// only while that position still holds that plan.

#include "plans/plan_fenster.h"
#include "plans/tanwendung_m_formular.h"

using Plan2Aendern = PlanAendern<TAnwendungMFormular, TAplan_m_satz>;

class TAnwendung_m_aendern : public Plan2Aendern {
    Q_OBJECT
public:
    explicit TAnwendung_m_aendern(QWidget* parent = nullptr);
    static TAnwendung_m_aendern* instanz();
    static void freigeben();  // tests

    // Opens the window on plan `nr`: the pick list, page 1, shown, the plan loaded.
    void oeffnen(int nr);
    void ausgeben() override;
    void Button1Click() override;

    QLabel* Label5 = nullptr;   // position
    QLabel* Label16 = nullptr;  // count
    QFrame* Panel3 = nullptr;   // counter
};
