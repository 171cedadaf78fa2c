#pragma once
// Plan-2 entry "Anwendungsdaten erfassen für …": a new plan of up to twenty medications on two
// pages, stored in begin-date order; the window stays open for the next plan. Created once,
// shown without waiting.

#include "plans/tanwendung_m_formular.h"

class TAnwendung_m : public TAnwendungMFormular {
    Q_OBJECT
public:
    explicit TAnwendung_m(QWidget* parent = nullptr);
    static TAnwendung_m* instanz();
    static void freigeben();  // tests

    // What the opening command does after reading the lists: page 1, every tick unticked and
    // every amount and interval field disabled, today as begin date, the end date emptied, the
    // owner's first name as Patient, the plan-1 lists handed on, the caption, shown.
    void oeffnen();

    void Button1Click();                           // "Speichern >>"
    void Button2Click() { fertig_schliessen(); }  // "Beenden"
};
