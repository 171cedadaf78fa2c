#pragma once
// The watcher's dialog "Farb- und Schriftwahl": visual style, font name and sizes, the three
// text colours and the tune. Changes show at once on the watcher window; "Speichern >>" and
// "Grundeinst." write them.

#include "platform/gui/tfenster.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class TSpinEdit;

namespace waechter {

class Tanzeigen;

class TForm15 : public TFenster {
    Q_OBJECT
public:
    explicit TForm15(Tanzeigen& anzeigen);

    // As the watcher opens it: the fonts page and the settings in the fields.
    void vorbereiten();
    int seite() const { return seite_; }

    // The numbered controls by their own number (nullptr outside the range).
    QPushButton* knopf(int nr) const;
    QToolButton* farbknopf(int nr) const;
    QLabel* label(int nr) const;

public slots:
    void Button1Click();  // "Speichern >>"
    void Button2Click();  // "Beenden"
    void Button3Click();  // "Grundeinst."
    void Button4Click();  // "Hilfe"
    void Button5Click();  // "Style ändern"
    void Button6Click();  // "Schriften ändern"
    void ListBox1Click();
    void ListBox1DblClick();
    void SpeedButtonClick(int nr);  // 1 headings, 2 appointment headings, 3 appointment texts
    void CheckBox1Click(bool an);

private:
    void felder_anlegen();
    QWidget* knopfleiste_anlegen();
    void verbindungen_herstellen();
    void felder_fuellen();
    void farblabels_setzen();
    QString gewaehlter_eintrag();

    Tanzeigen& anzeigen_;
    int seite_ = 2;

    QPushButton* Button[7] = {};       // 1..6
    QToolButton* SpeedButton[4] = {};  // 1..3
    QLabel* Label[7] = {};             // 1..6
    TSpinEdit *RxSpinEdit1 = nullptr, *RxSpinEdit2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QListWidget* ListBox1 = nullptr;
};

}  // namespace waechter
