#pragma once
// Co-payment search "Zuzahlungsdaten suchen": a term in one text field (Rubrik, Praxis,
// Patient, Anlass, Kosten für), a year, or a quarter of a year; "Suchen" lists the hits in
// the co-payment list. Created once; shown modally.

#include "platform/gui/nummernfeld.h"
#include "platform/gui/tfenster.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TSpinEdit;

class TForm11 : public TFenster {
    Q_OBJECT
public:
    explicit TForm11(QWidget* parent = nullptr);
    static TForm11* instanz();
    static void freigeben();  // tests

    // The opening: lists, "Rubrik" ticked, both years at the first year of the book, the
    // quarter "1", an empty term, "Exakte suche." unticked.
    void vorbereiten();
    // The field choice: 1 Rubrik … 5 Kosten für, 6 Jahr, 7 Quartal.
    void feld_waehlen(int feld);
    int gewaehltes_feld() const;

    void Button1Click();  // "Suchen"
    void Button2Click();  // "Beenden"

    QLineEdit* Edit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    Nummernfeld<QRadioButton, 7> RadioButton;
    QComboBox* ComboBox1 = nullptr;
    TSpinEdit* RxSpinEdit1 = nullptr;
    TSpinEdit* RxSpinEdit2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    Nummernfeld<QListWidget, 5> ListBox;
    QFrame* Panel3 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void felder_bauen(QFrame* panel, QGridLayout* links);
    void listen_bauen(QFrame* panel);
    void knopfleiste_bauen();
    void verbindungen();
    void jahre_begrenzen();
    bool eigener_schluss_ = false;
};
