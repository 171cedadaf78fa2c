#pragma once
// Creditable income calculator "Berechnung des anrechenbaren Bruttoeinkommen": the family's
// gross income less the allowances for a spouse without income and for the children.
// "Speichern >>" stores the result as the book's creditable gross income and hands it back to
// the settings dialog that opened the window (its child, so it takes input while that dialog
// is modal).

#include <QString>
#include <QUrl>
#include <functional>

#include "platform/gui/nummernfeld.h"
#include "platform/gui/tfenster.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class TWaehrungEdit;

class TForm7 : public TFenster {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);

    // The opening: the first option, the box enabled and cleared, every amount 0, the currency
    // labels, the children text and their allowance; `ergebnis` takes the stored result text.
    void vorbereiten(const QString& waehrung, const QString& kinder_text, double kinder_freibetrag,
                     std::function<void(const QString&)> ergebnis);

    void Berechnen();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void CheckBox1Click(bool an);
    void Button1Click();  // "Speichern >>"
    void Button2Click();  // "Beenden"
    void Button3Click();  // "Internet"
    void Button4Click();  // "Hilfe"

    QFrame* Panel1 = nullptr;
    Nummernfeld<QLabel, 13> Label;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    Nummernfeld<TWaehrungEdit, 4> CurrencyEdit;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

protected:
    bool eventFilter(QObject* ziel, QEvent* e) override;

private:
    void felder_anlegen();
    void leiste_anlegen(class QVBoxLayout* haupt);
    void verbinden();

    std::function<void(const QString&)> ergebnis_;
};

// The address of the co-payment rules' web page: "Salvorantes.ini", [zuzahlung] webseite=,
// else the built-in default.
QString zuzahlung_webseite();
// Opens an http or https address in the browser; false (nothing opened) for any other.
bool zuzahlung_webseite_oeffnen(const QString& adresse);
// The browser (tests); empty: the system's.
void zuzahlung_browser_setzen(std::function<void(const QUrl&)> browser);
