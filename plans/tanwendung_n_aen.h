#pragma once
// Medication-plan change window "Medikationsplan": one plan of the book's ".Apn" at a time,
// paged through the file; the shown plan is changed (stored again at its begin-date place),
// deleted or printed. Only the medication-plan list opens it. The rows, lists and their
// handlers are the entry's; the window keeps its own position, the plan it loaded and its own
// seven row selectors.

#include <optional>

#include "plans/plan_blaettern.h"
#include "plans/tanwendung_n.h"

class QLabel;

class TAnwendung_n_aen : public TAnwendung_n {
    Q_OBJECT
public:
    explicit TAnwendung_n_aen(QWidget* parent = nullptr);
    static TAnwendung_n_aen* instanz();
    static void freigeben();  // tests

    void oeffnen(int nr);
    void ausgeben();
    int position() const { return nr_; }

    void Button1Click();  // "Speichern >>"
    void Button2Click();  // "Drucken"
    void Button3Click();  // "Beenden"
    void Button5Click();  // "Löschen"
    void Button6Click();  // "<<"
    void Button7Click();  // "<"
    void Button8Click();  // ">"
    void Button9Click();  // ">>"

    QPushButton* Button4 = nullptr;  // "Hilfe"
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;
    QLabel* Label18 = nullptr;  // position
    QLabel* Label22 = nullptr;  // count

private:
    QWidget* zaehler_bauen();
    void knoepfe_bauen();
    void zaehler_zeigen();
    void blaettern(Blaettern schritt);
    bool plan_noch_da();

    PlanZaehler zaehler_;
    int nr_ = 0;
    std::optional<TAplan_n_satz> geladen_;
};
