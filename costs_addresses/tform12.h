#pragma once
// Co-payment calculation choice "Berechnung": the field to select on and its term (typed or
// picked from the values of the book), and the period, whole years or quarters of one year.
// "Berechnen >>" writes the choice into the selection globals and opens the result window
// (calculation, shown modally) or the selection report (print opening, shown without waiting).
// Created anew for each opening.

#include "costs_addresses/belastung.h"
#include "platform/gui/nummernfeld.h"
#include "platform/gui/tfenster.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TSpinEdit;

class TForm12 : public TFenster {
    Q_OBJECT
public:
    explicit TForm12(QWidget* parent = nullptr);
    // A new window; the one of the previous opening is deleted.
    static TForm12* neu();

    // The opening of a command: the pick lists from the records, the spinners bounded by and
    // set to the book's years. Calculation: "Jahr/e" ticked, quarters 1 to 1; print: no box
    // ticked, quarters 1 to 4, every spinner and "Berechnen >>" disabled.
    void vorbereiten(bool drucken, const BelastungJahre& jahre, const std::vector<TZuza_satz>& saetze);

    void RadioButtonClick(int feld);
    void CheckBox1Click();  // "Jahr/e"
    void CheckBox2Click();  // "Quartal/e"
    void Button1Click();    // "Berechnen >>"
    void Button2Click();    // "Beenden"

    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    Nummernfeld<QRadioButton, 5> RadioButton;
    Nummernfeld<QLineEdit, 5> Edit;
    Nummernfeld<QListWidget, 5> ListBox;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    Nummernfeld<TSpinEdit, 5> RxSpinEdit;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void wahl_anlegen(QGridLayout* links);
    void zeitraum_anlegen(QGridLayout* links, int zeile);
    void listen_anlegen();
    void leiste_anlegen();
    void verbinden();
    void jahre_begrenzen(TSpinEdit* feld);
    void quartale_begrenzen();
    void schliessen_ohne_rueckkehr();

    QButtonGroup* zeitraum_ = nullptr;
    BelastungJahre jahre_;
    bool drucken_ = false;
    bool eigener_schluss_ = false;
};
