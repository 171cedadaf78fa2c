#pragma once
// Co-payment calculation choice "Berechnung": the field to select on and its term (typed or
// picked from the values of the book), and the period, whole years or quarters of one year.
// "Berechnen >>" writes the choice into the selection globals and opens the result window
// (calculation, shown modally) or the selection report (print opening, shown without waiting).
// Created anew for each opening.

#include "costs_addresses/belastung.h"
#include "costs_addresses/berechnungs_wahl.h"

class QGridLayout;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QVBoxLayout;

class TForm12 : public BerechnungsWahl {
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
    void Button1Click();  // "Berechnen >>"
    void Button2Click();  // "Beenden"

    Nummernfeld<QRadioButton, 5> RadioButton;
    Nummernfeld<QLineEdit, 5> Edit;
    Nummernfeld<QListWidget, 5> ListBox;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void wahl_anlegen(QGridLayout* links);
    void listen_anlegen(QVBoxLayout* listen);
    void verbinden();
    void jahre_begrenzen(TSpinEdit* feld);
    void schliessen_ohne_rueckkehr();

    BelastungJahre jahre_;
    bool drucken_ = false;
    bool eigener_schluss_ = false;
};
