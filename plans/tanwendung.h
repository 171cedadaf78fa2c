#pragma once
// Plan-1 entry "Anwendungsdaten erfassen für …": a new weekly plan for one medication, stored
// in begin-date order; the window stays open for the next plan. Created once, shown without
// waiting.

#include "plans/tanwendung_formular.h"

class TAnwendung : public TAnwendungFormular {
    Q_OBJECT
public:
    explicit TAnwendung(QWidget* parent = nullptr);
    static TAnwendung* instanz();
    static void freigeben();  // tests

    // What the opening command does to the window after reading the lists: the schedule reset,
    // the owner's first name as Patient, the other header texts, the end date and the two times
    // emptied, today as begin date, the plan values in the pick lists, the medication list
    // shown, the caption, placed and shown.
    void oeffnen();

    void Button1Click();                           // "Speichern >>"
    void Button2Click() { fertig_schliessen(); }  // "Beenden"

private:
    void tasten_setzen();
};
