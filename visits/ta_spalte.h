#pragma once
// The column chooser: which visit field each of the thirteen columns of a health-book table
// shows, the sort column and its direction, stored as the layout "bearbeiten.ald" or
// "berechen.ald". Modal.

#include "platform/gui/nummernfeld.h"
#include "platform/gui/tfenster.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

class Ta_spalte : public TFenster {
    Q_OBJECT
public:
    explicit Ta_spalte(QWidget* parent = nullptr);

    // The opening for `tabelle` 1 ("Bearbeiten", "bearbeiten.ald") or 2 ("Berechnen",
    // "berechen.ald"): table choice, layout read, offered headers, headers, direction, sort boxes.
    void oeffnen(int tabelle);
    // Reads the layout named by layout_datei and shows its non-empty headers.
    bool Allge_lesen();

    static constexpr int kZeilen = 13;
    Nummernfeld<QLineEdit, kZeilen> N;     // N1 .. N8, n9 .. n13
    Nummernfeld<QComboBox, kZeilen> C;     // C1 .. C8, c9 .. c11, C12, c13
    Nummernfeld<QCheckBox, kZeilen> CheckBox;
    QRadioButton* RadioButton1;  // ascending
    QRadioButton* RadioButton2;  // descending
    QRadioButton* RadioButton3;  // table "Bearbeiten"
    QRadioButton* RadioButton4;  // table "Berechnen"
    QWidget* Panel1;
    QWidget* Panel2;
    QPushButton* Button1;  // "Speichern"
    QPushButton* Button2;  // "Beenden"
    QPushButton* Button3;  // "Hilfe"
    QPushButton* Button4;  // "Grundeinst."

public slots:
    void CheckBoxMouseUp(int zeile);  // zeile 1..13
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    // Escape closes like "Beenden".
    void reject() override;

private:
    // Panel1: the thirteen rows beside the sort direction and the table choice.
    void felder_bauen();
    // The rows: number, header choice and sort box of each column.
    QGridLayout* spalten_bauen();
    // The sort direction and the table choice, one above the other.
    QVBoxLayout* optionen_bauen();
    void knopfleiste_bauen();
    void verbindungen();
    void angebot_setzen();
};
