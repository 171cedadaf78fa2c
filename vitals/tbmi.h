#pragma once
// BMI calculator "TBmi": the body-mass index of a typed weight and height with the range of
// desirable values for the typed age. Reads and writes no file.

#include <QString>

#include "platform/gui/tfenster.h"

class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TWaehrungEdit;

// The desirable range for an age ("19-24" … "24-29"; empty below 19).
QString bmi_bereich(double alter);

class TBmi : public TFenster {
    Q_OBJECT
public:
    explicit TBmi(QWidget* parent = nullptr);
    // The height of the master data, the sex "Männlich".
    void vorbereiten();
    void Button1Click();  // "Ergebniss >>"
    void Button2Click();  // "Beenden"

    QFrame* Panel1 = nullptr;
    QFrame* Panel4 = nullptr;
    TWaehrungEdit* CurrencyEdit1 = nullptr;  // weight
    TWaehrungEdit* CurrencyEdit2 = nullptr;  // height
    TWaehrungEdit* CurrencyEdit3 = nullptr;  // age
    QComboBox* ComboBox1 = nullptr;          // sex
    QLabel* Label6 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label9 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(class QCloseEvent* e) override;

private:
    // The title with its bar, into the window's column.
    void titel_bauen(QVBoxLayout* haupt);
    // Weight, height, age and sex, the bar and the result lines.
    QFrame* felder_bauen();
    // The three result lines from row `zeile` of the fields' grid.
    void ergebnis_bauen(QGridLayout* g, int zeile);
    QFrame* knopfleiste_bauen();
    void verbindungen();
    bool beendet_ = false;
};
