#pragma once
// Co-payment chart choice "Diagrammauswahl Zuzahlungsbuch": one of four charts of the active
// book's co-payments and the years it covers. "Weiter >>" hands the years to the chart window
// in its pair von_text/bis_text, draws the chart there and shows it. Created anew for each
// opening, shown without waiting.

#include <vector>

#include "costs_addresses/belastung.h"
#include "costs_addresses/kosten_haken.h"
#include "platform/gui/fenster_schluss.h"
#include "platform/gui/nummernfeld.h"
#include "platform/gui/tfenster.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TForm17;
class TSpinEdit;

class TForm18 : public TFenster {
    Q_OBJECT
public:
    explicit TForm18(QWidget* parent = nullptr);
    // A new window; the one of the previous opening is deleted.
    static TForm18* neu();

    // The opening: "Summen je Quartal & Gesamt" chosen, the years bounded by and set to the
    // book's first and last year.
    void vorbereiten(const BelastungJahre& jahre);

    void RadioButtonClick(int art);
    // "Weiter >>": the chart window drawn and shown; nullptr when nothing was shown.
    TForm17* Button1Click();
    void Button2Click();  // "Beenden"

    QGroupBox* GroupBox1 = nullptr;
    Nummernfeld<QRadioButton, 4> RadioButton;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    TSpinEdit* RxSpinEdit1 = nullptr;
    TSpinEdit* RxSpinEdit2 = nullptr;
    QFrame* Panel1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

protected:
    void closeEvent(class QCloseEvent* e) override;

private:
    void felder_bauen();
    void knopfleiste_bauen();
    void verbindungen();
    void jahre_begrenzen(TSpinEdit* feld);

    BelastungJahre jahre_;
    FensterSchluss schluss_{&ka_erneuern};
};
