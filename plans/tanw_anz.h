#pragma once
// The plan lists: every plan of one plan file of the active book as a row, in file order.
// TAnw_anz lists the weekly plans (".Apl") and opens the plan-1 change window; TAnw_anz_m
// (".Apm") and TAnw_anz_n (".Apn") list the other two kinds and open their change windows. Created once, shown without waiting.

#include "platform/gui/tlistenrahmen.h"
#include "plans/plan_fenster.h"

class QFrame;
class QPushButton;

class TPlanListe : public PlanFenster {
    Q_OBJECT
public:
    enum class Art { Plan1, Plan2, Medikationsplan };

    Art art() const { return art_; }

    // Fills the grid from the file and shows the window, or says there is nothing to show
    // (the window stays hidden and the main window comes back).
    void daten_ansehen();
    // Takes the current row's "Nr. " into datensatz_nr.
    void FilterGrid1Click();
    void FilterGrid1DblClick();
    void Button1Click();  // "Bearbeiten >>"
    void Button2Click() { fertig_schliessen(); }  // "Beenden"

    TFilterGrid* FilterGrid1 = nullptr;  // Button3 is "Hilfe"

protected:
    TPlanListe(Art art, const char* name, QSize groesse, QWidget* parent);

private:
    void tabelle_bauen();
    void knopfleiste_bauen();
    void verbindungen();
    int zeilen_fuellen();

    Art art_;
    TListenRahmen rahmen_;
};

class TAnw_anz : public TPlanListe {
    Q_OBJECT
public:
    explicit TAnw_anz(QWidget* parent = nullptr);
    static TAnw_anz* instanz();
    static void freigeben();
};

class TAnw_anz_m : public TPlanListe {
    Q_OBJECT
public:
    explicit TAnw_anz_m(QWidget* parent = nullptr);
    static TAnw_anz_m* instanz();
    static void freigeben();
};

class TAnw_anz_n : public TPlanListe {
    Q_OBJECT
public:
    explicit TAnw_anz_n(QWidget* parent = nullptr);
    static TAnw_anz_n* instanz();
    static void freigeben();
};
