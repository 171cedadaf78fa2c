#pragma once
// Medication-plan change window "Medikationsplan": one plan of the book's ".Apn" at a time,
// paged through the file; the shown plan is changed (stored again at its begin-date place),
// deleted or printed. Only the medication-plan list opens it. The rows, lists and their
// handlers are the entry's; the window keeps its own position, the plan it loaded and its own
// seven row selectors.

#include "plans/plan_fenster.h"
#include "plans/tanwendung_n.h"

class QLabel;

using MedikationsplanAendern = PlanAendern<TAnwendung_n, TAplan_n_satz>;

class TAnwendung_n_aen : public MedikationsplanAendern {
    Q_OBJECT
public:
    explicit TAnwendung_n_aen(QWidget* parent = nullptr);
    static TAnwendung_n_aen* instanz();
    static void freigeben();  // tests

    void oeffnen(int nr);
    void ausgeben() override;
    void Button1Click() override;

    QLabel* Label18 = nullptr;  // position
    QLabel* Label22 = nullptr;  // count
};
