#pragma once
// The common frame of the three print column layout dialogs (Ta_druck, Tm_druck, Tl_druck):
// numbered rows of row number "N", label "C" and position "k", the orientation radios, the
// button to the printer settings and the bottom bar "Speichern", "Beenden", "Hilfe",
// "Grundeinst.". Each dialog edits one record in memory and its file (storage/druck_layout.h).

#include <QLineEdit>
#include <optional>

#include "platform/gui/tfenster.h"
#include "print_settings/nummeriert.h"

class QComboBox;
class QFrame;
class QGridLayout;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// Position field: a whole number without bounds, shown with German digit grouping ("1.000");
// read without the group separators. Empty: no position.
class TPositionEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TPositionEdit(QWidget* parent = nullptr);
    void wert_setzen(int wert);
    // nullopt for an empty field (or one without a digit).
    std::optional<int> wert() const;
};

class TDruckLayoutDialog : public TFenster {
    Q_OBJECT
public:
    TDruckLayoutDialog(int zeilen, const QString& knopf5, int hilfe, QWidget* parent = nullptr);

    int zeilen() const { return N.anzahl(); }

    Nummeriert<QLineEdit> N;
    Nummeriert<QComboBox> C;
    Nummeriert<TPositionEdit> k;
    QRadioButton* RadioButton1;  // "Druckrichtung Hoch"
    QRadioButton* RadioButton2;  // "Druckrichtung Quer"
    Nummeriert<QPushButton> Button{5};
    QFrame* Panel1;
    QFrame* Panel2;

public slots:
    virtual void Button1Click() = 0;  // "Speichern"
    virtual void Button2Click() = 0;  // "Beenden"
    virtual void Button4Click() = 0;  // "Grundeinst."
    void Button5Click();              // the printer settings

protected:
    // Each row's list: the offered labels and one empty entry; the shown texts stay.
    void angebot_setzen(const QStringList& angebot, int bis_zeile = 0);
    // Row j shows the label and the position (nullopt: empty field).
    void zeile_zeigen(int j, const QString& label, std::optional<int> pos);
    // Marks the orientation radio of 0 or 1 without running its handler.
    void richtung_markieren(int druckrichtung);
    // 0 / 1 by the checked radio; `bisher` when neither is.
    int richtung_gewaehlt(int bisher) const;
    // Row j as "Speichern" stores it: position (0 for an empty field) and label (empty then).
    struct Zeile {
        int pos;
        QString label;
    };
    Zeile zeile_lesen(int j) const;
    // Called when an orientation radio becomes checked (0 portrait, 1 landscape).
    virtual void richtung_gesetzt(int druckrichtung) = 0;

    // Area right of the rows, for the dialog's own controls (below the orientation).
    QVBoxLayout* rechts;

private:
    // The rows, the orientation choice and the printer-settings button on "Panel1".
    void felder_bauen(int zeilen, const QString& knopf5);
    QVBoxLayout* rechte_spalte_bauen(const QString& knopf5);
    // The orientation choice beside the rows, and the connections of the dialog's own controls.
    QFrame* richtung_bauen();
    void verbindungen();
    void zeilen_bauen(QGridLayout* raster, int zeilen);
    void knopfleiste_bauen();
};
