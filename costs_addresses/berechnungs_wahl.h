#pragma once
// The frame the two calculation choices "Berechnung" share: on the left the window's own
// choice rows above the period, on the right the group of its pick lists, below the button bar
// "Berechnen >>", "Beenden", "Hilfe". The period is whole years (CheckBox1 "Jahr/e",
// RxSpinEdit1 to RxSpinEdit2) or quarters of one year (CheckBox2 "Quartal/e", RxSpinEdit4 to
// RxSpinEdit5 of RxSpinEdit3); one box is ticked at a time.

#include <QString>
#include <functional>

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
class QVBoxLayout;
class TSpinEdit;

class BerechnungsWahl : public TFenster {
    Q_OBJECT
public:
    void CheckBox1Click();  // "Jahr/e"
    void CheckBox2Click();  // "Quartal/e"

    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;        // button bar
    QGroupBox* GroupBox1 = nullptr;  // the pick lists
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    Nummernfeld<TSpinEdit, 5> RxSpinEdit;
    QLabel* Label1 = nullptr;  // "bis"
    QLabel* Label2 = nullptr;  // "-"
    QPushButton* Button1 = nullptr;  // "Berechnen >>"
    QPushButton* Button2 = nullptr;  // "Beenden"
    QPushButton* Button3 = nullptr;  // "Hilfe"

protected:
    explicit BerechnungsWahl(QWidget* parent);

    // Builds the window: `wahl` puts the choice rows into rows 0 … zeitraum_zeile - 1 of the
    // left grid, the period follows (years from `jahr_min` to 9999), `listen` fills the list
    // group "Fachrichtung".
    void bauen(int zeitraum_zeile, int jahr_min, const std::function<void(QGridLayout*)>& wahl,
               const std::function<void(QVBoxLayout*)>& listen);

    // An entry of `liste` selected by a click or by the keys puts its text into `feld`.
    void liste_fuellt(QListWidget* liste, QLineEdit* feld);
    // One choice row: its term field and its list enabled and shown (`an`), or the field
    // emptied, its list's selection cleared and both disabled, the list hidden.
    static void wahl_zeile_zeigen(QLineEdit* feld, QListWidget* liste, bool an);

    // The range runs forward: a last year or quarter below the first is raised to it.
    void jahre_vorwaerts();
    void quartale_vorwaerts();

    // The choice into the selection globals: field `art`, its term (cut to 70 characters) and
    // the ticked period.
    void auswahl_uebernehmen(int art, const QString& begriff);

    QButtonGroup* zeitraum_ = nullptr;

private:
    void zeitraum_anlegen(QGridLayout* links, int zeile, int jahr_min);
    void leiste_anlegen();
};
