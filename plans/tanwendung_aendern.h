#pragma once
// Plan-1 change window "Anwendung_aendern": one plan of the book's ".Apl" at a time, paged
// through the file; the shown plan is changed (stored again at its begin-date place), deleted
// or printed. Only the plan-1 list opens it. Created once, shown without waiting.
//
// The window keeps its own position and the plan it loaded: a change or delete goes ahead
// only while that position still holds that plan.

#include <optional>

#include "plans/plan_blaettern.h"
#include "plans/tanwendung_formular.h"

class TAnwendung_aendern : public TAnwendungFormular {
    Q_OBJECT
public:
    explicit TAnwendung_aendern(QWidget* parent = nullptr);
    static TAnwendung_aendern* instanz();
    static void freigeben();  // tests

    // Opens the window on plan `nr`: the pick lists from the choice lists, the medication list
    // shown, placed, shown, and the plan loaded.
    void oeffnen(int nr);
    // Shows the plan at the window's position (the counter and paging buttons follow it).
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

    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;  // "Hilfe"
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;
    QLabel* Label10 = nullptr;  // position
    QLabel* Label12 = nullptr;  // count

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* zaehler_bauen();
    void knopfleiste_bauen();
    void zaehler_zeigen();
    void blaettern(Blaettern schritt);
    // The rows reset after a store attempt: weekdays unticked, amounts, intervals and
    // "Beenden am" emptied.
    void zeilen_zuruecksetzen();
    // True when the window's position still holds the plan it shows; says so otherwise.
    bool plan_noch_da();

    PlanZaehler zaehler_;
    int nr_ = 0;
    std::optional<TAplan_satz> geladen_;
    bool beenden_ = false;
};
