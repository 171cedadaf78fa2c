#pragma once
// Co-payment calculation result "Berechnung": the co-payments of the active book that match
// the selection (the selection globals), newest first, and their sum against the reasonable
// burden of the chosen period, with the rest still to bear, the credit, or "Ausgeglichen".
// Created for each calculation; shown without waiting until "Beenden" or "Neue Auswahl".

#include "costs_addresses/belastung.h"
#include "platform/gui/nummernfeld.h"
#include "platform/gui/tfenster.h"
#include "platform/gui/tlistenrahmen.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

class TForm6 : public TFenster {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    // Fills the grid and the panel from the selection globals and shows the window. With no
    // matching record: the message, the main window comes back, false (the window stays hidden).
    bool daten_ansehen();

    void Button1Click();  // "Neue Auswahl"
    void Button2Click();  // "Beenden"
    void Button4Click();  // "Export nach *.csv"

    double summe() const { return summe_; }
    double grenze() const { return grenze_; }
    double rest() const { return summe_ - grenze_; }

    TFilterGrid* FilterGrid1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;  // "Ergebnisse"
    Nummernfeld<QLabel, 18> Label;
    QFrame* Panel1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ergebnisse_anlegen();
    void leiste_anlegen();
    void kopf_setzen();
    void schliessen_ohne_rueckkehr();

    TListenRahmen rahmen_;
    double summe_ = 0.0, grenze_ = 0.0;
    bool eigener_schluss_ = false;
};

// A label's text colour from a Windows colour value.
void label_farbe_setzen(QLabel* l, std::uint32_t farbe);
