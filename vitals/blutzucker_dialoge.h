#pragma once
// Blood-sugar entry "Blutzuckerwerte erfassen." (TBlutzu) and editor "Blutzuckerwerte
// ansehen/ändern." (TForm223) on one base: the unit buttons, the value field (whole numbers in
// mg/dL, three places in mmol/L; the places stay when the field loses the focus), date, time, time
// of day and remark.

#include "storage/satz/blutzucker_satz.h"
#include "vitals/messwert_dialog.h"

class QComboBox;
class QRadioButton;

class TBlutzuckerDialog : public TMesswertDialog {
    Q_OBJECT
public:
    TBlutzuckerDialog(int bemerkung_grenze, QWidget* parent = nullptr);

    // Decimal places of the value field by the unit (0 mg/dL, 3 mmol/L).
    void stellen_setzen(bool mmol);
    QString wert_text() const;
    // Date, time, then the value (its text must sort after "0").
    bool pruefen();

    QFrame* Panel4 = nullptr;  // button bar
    QRadioButton* RadioButton1 = nullptr;  // "Erfassen in mg/dL"
    QRadioButton* RadioButton2 = nullptr;  // "Erfassen in mmol/L"
    TWaehrungEdit* CurrencyEdit1 = nullptr;
    QLabel* Einheit = nullptr;  // unit label beside the value (Label10 / Label1)
    QComboBox* ComboBox1 = nullptr;

private:
    void felder_bauen();
    void einheiten_bauen();
    void verbindungen();
    // Only the chosen unit button is a Tab stop.
    void einheit_tabstopp();
};

class TBlutzu : public TBlutzuckerDialog {
    Q_OBJECT
public:
    explicit TBlutzu(QWidget* parent = nullptr);
    // Date, time, first and last value of the series messreihe_name, the result line, and
    // the unit button of the book's unit.
    void vorbereiten();
    void RadioButton1Click();
    void RadioButton2Click();
    void Button1Click();  // "Speichern >>>"
    void Button2Click();  // "Beenden"

    QLabel* Label13 = nullptr;  // first value
    QLabel* Label14 = nullptr;
    QLabel* Label7 = nullptr;   // last value
    QLabel* Label8 = nullptr;
    QLabel* Label11 = nullptr;  // result
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

protected:
    void beenden() override { Button2Click(); }

private:
    void felder_bauen();  // the comparison block
    void knopfleiste_bauen();
    void verbindungen();
    void einheit_waehlen(bool mmol);
};

class TForm223 : public TBlutzuckerDialog, public MesswertEditorTeile {
    Q_OBJECT
public:
    explicit TForm223(QWidget* parent = nullptr);
    void Button2Click();  // "Beenden"

    QLineEdit* Edit1 = nullptr;  // "Tendenz"

protected:
    void showEvent(QShowEvent* e) override;
    void beenden() override { Button2Click(); }

private:
    void felder_bauen();  // the trend row
    void knopfleiste_bauen();
    void verbindungen();
    // The unit label and the value's places of a chosen unit button.
    void einheit_zeigen(bool mmol);
    void felder_aus_satz(const TBlutzucker_satz& s);
    TBlutzucker_satz satz_aus_feldern() const;
};
