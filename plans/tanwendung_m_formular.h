#pragma once
// What the plan-2 entry (TAnwendung_m) and the plan-2 change window (TAnwendung_m_aendern)
// share: the header "Anwendungsplan" (Patient, the two dates with their clear buttons, the two
// page buttons), the medication pick list and the twenty medication rows. Each window adds its
// button bar (and the change window its record counter).

#include "plans/aplan_datei.h"
#include "plans/plan_fenster.h"
#include "plans/tmedikamentzeilen.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;
class TDatumEdit;

class TAnwendungMFormular : public PlanFenster {
    Q_OBJECT
public:
    // Page 1 or 2 of the rows shown, its page button coloured.
    void ColorButton1Click();
    void ColorButton2Click();
    // The Patient field clicked: the pick list shown under the window's caption.
    void Edit111Click();
    // A medication field clicked: the pick list shown under the window's caption.
    void EditMedikamentClick();
    // A pick: into the first empty medication field (page 2 shown when that is row 11).
    void ListBox2Click(QListWidgetItem* eintrag);
    // The pick list from the window's choice list.
    void liste_laden();

    // The four checks in the order patient, begin date, end date, medication; one message per
    // failed check, the focus to the field of the last. True when all pass.
    bool pruefen();
    Plan2Eingabe eingabe_lesen() const;

    QLabel* Label2 = nullptr;             // "Anwendungsplan für"
    QLineEdit* Edit111 = nullptr;         // Patient
    TDatumEdit* DateEdit1 = nullptr;      // Beginnen am
    TDatumEdit* DateEdit2 = nullptr;      // Beenden am
    QToolButton* SpeedButton2 = nullptr;  // empties Beginnen am
    QToolButton* SpeedButton4 = nullptr;  // empties Beenden am
    QPushButton* ColorButton1 = nullptr;  // "Medikament 1-10"
    QPushButton* ColorButton2 = nullptr;  // "Medikament 11-20"
    QListWidget* ListBox2 = nullptr;
    QGroupBox* GroupBox2 = nullptr;  // pick list
    QGroupBox* GroupBox3 = nullptr;  // header
    TMedikamentZeilen* zeilen = nullptr;
    QFrame* Panel4 = nullptr;  // header and pick list

protected:
    // `patient_titel` / `medikament_titel`: the pick-list captions after a click into Patient
    // or a medication field; `liste`: the window's choice list.
    TAnwendungMFormular(ZeilenArt art, const QString& patient_titel, const QString& medikament_titel,
                        QLatin1StringView liste, QWidget* parent);
    // The window's column: header and list, the rows, `unter_zeilen` (may be nullptr), the bar.
    void aufbauen(QWidget* unter_zeilen);
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void felder_bauen();
    QWidget* oben_bauen();
    void verbindungen();
    void tab_folge();
    void knopf_farben(int seite);

    QString patient_titel_, medikament_titel_;
    QLatin1StringView liste_;
};
