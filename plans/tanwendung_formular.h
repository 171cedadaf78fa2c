#pragma once
// What the plan-1 entry (TAnwendung) and the plan-1 change window (TAnwendung_aendern) share:
// the header fields (Patient, Medikament, Art der Anwendung, Dosierung, the two dates with their
// clear buttons, the two times and "M"), the three stacked pick lists and the week schedule.
// Each window adds its button bar (and the change window its record counter).

#include <QElapsedTimer>

#include "platform/gui/nummernfeld.h"
#include "plans/aplan_datei.h"
#include "plans/plan_fenster.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TDatumEdit;
class TWochenplan;
class TZeitEdit;
struct WochenplanArt;

class TAnwendungFormular : public PlanFenster {
    Q_OBJECT
public:
    // Pick list 1 (medications), 2 (kinds of use) or 3 (dosages) shown, the others hidden,
    // the group caption naming it; a click into Medikament also puts the owner's first name
    // into a Patient field of exactly one blank.
    void Edit222Click();
    void Edit333Click();
    void Edit36Click();
    int gezeigte_liste() const;
    // "M": the weekdays between the two dates ticked (after unticking all seven).
    void MClick();
    // The pick lists from the choice lists of the window.
    void listen_laden();

    // The header and the rows as they stand.
    Planeingabe eingabe_lesen() const;
    // Both dates valid (not empty and a date).
    bool beginn_gueltig() const;
    bool ende_gueltig() const;

    QLineEdit* Edit111 = nullptr;         // Patient
    QLineEdit* Edit222 = nullptr;         // Medikament
    QLineEdit* Edit333 = nullptr;         // Art der Anwendung
    QLineEdit* Edit36 = nullptr;          // Dosierung
    TDatumEdit* DateEdit1 = nullptr;      // Beginnen am
    TDatumEdit* DateEdit2 = nullptr;      // Beenden am
    QToolButton* SpeedButton2 = nullptr;  // empties Beginnen am
    QToolButton* SpeedButton4 = nullptr;  // empties Beenden am
    TZeitEdit* MaskEdit33 = nullptr;      // start time
    TZeitEdit* MaskEdit44 = nullptr;      // end time
    QLabel* Label18 = nullptr;            // "Zeit" beside the start time
    QLabel* zeit_label_ende = nullptr;    // "Zeit" beside the end time (Label8 / Label16)
    QPushButton* m_knopf = nullptr;       // "M" (Button5 / SpeedButton1)
    Nummernfeld<QListWidget, 3> ListBox;
    QGroupBox* GroupBox1 = nullptr;  // header
    QGroupBox* GroupBox2 = nullptr;  // pick lists
    TWochenplan* plan = nullptr;     // GroupBox3, the schedule
    QFrame* Panel4 = nullptr;        // holds the three groups

protected:
    // `listen_fenster`: the window whose three choice lists the pick lists show.
    TAnwendungFormular(const QString& kopf_titel, const WochenplanArt& art, QLatin1StringView listen_fenster,
                       const char* zeit_label_name, const char* m_name, QWidget* parent);
    // The window's column: the groups, then `unter_plan` (may be nullptr), then the button bar.
    void aufbauen(QWidget* unter_plan);
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void felder_bauen(const char* zeit_label_name, const char* m_name);
    QGroupBox* kopf_bauen();
    QGroupBox* listen_bauen();
    void verbindungen();
    void tab_folge();
    void ListBoxClick(int n, QListWidgetItem* eintrag);
    void liste_zeigen(int n, const QString& titel);

    QLatin1StringView listen_;
    QElapsedTimer klick_zeit_;
};
