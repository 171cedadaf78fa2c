#pragma once
// Plan-2 change window "Anwendung_m_aendern": one plan of the book's ".Apm" at a time, paged
// through the file; the shown plan is changed (stored again at its begin-date place), deleted
// or printed. Only the plan-2 list opens it. Created once, shown without waiting.
//
// The window keeps its own position and the plan it loaded: a change or delete goes ahead
// only while that position still holds that plan.

#include <optional>

#include "plans/plan_blaettern.h"
#include "plans/tanwendung_m_formular.h"

class TAnwendung_m_aendern : public TAnwendungMFormular {
    Q_OBJECT
public:
    explicit TAnwendung_m_aendern(QWidget* parent = nullptr);
    static TAnwendung_m_aendern* instanz();
    static void freigeben();  // tests

    // Opens the window on plan `nr`: the pick list, page 1, shown, the plan loaded.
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
    QLabel* Label5 = nullptr;   // position
    QLabel* Label16 = nullptr;  // count
    QFrame* Panel3 = nullptr;   // counter

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* zaehler_bauen();
    void knopfleiste_bauen();
    void zaehler_zeigen();
    void blaettern(Blaettern schritt);
    // True when the window's position still holds the plan it shows; says so otherwise.
    bool plan_noch_da();

    PlanZaehler zaehler_;
    int nr_ = 0;
    std::optional<TAplan_m_satz> geladen_;
    bool beenden_ = false;
};
