#pragma once
// The twenty medication rows of the plan-2 windows on two pages ("Medikament 1-10",
// "Medikament 11-20"), each row: the medication name, the ticks "Morgens", "Mittags",
// "Abends", "Nachts" with an amount each, and "Alle" with an interval, the label "Std." and an
// amount. A row has either fixed times or "Alle". The entry and the change window differ only
// in some control names and the first page's heading (ZeilenArt).
//
// Controls by their own names: the name fields (Edit444 … Edit210), the tick boxes prefix +
// mo/mi/ab/na/al + suffix (momo … saal2), the amount fields Edit1 … Edit100 (five per row: the
// four times and "Alle"), the interval fields MaskEdit1 … MaskEdit20 and the "Std." labels.

#include <QWidget>
#include <array>

#include "platform/gui/nummernfeld.h"
#include "plans/aplan_datei.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QStackedLayout;
class TZeitEdit;
struct PlanZeile;

enum class ZeilenArt { Erfassen, Aendern };

class TMedikamentZeilen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kZeilen = TAplan_m_satz::kZeilen;

    explicit TMedikamentZeilen(ZeilenArt art, QWidget* parent = nullptr);

    // Row r 1 … 20; zeit 1 … 4 Morgens … Nachts.
    QLineEdit* name(int r) const { return Name[r]; }
    QCheckBox* zeit_box(int r, int zeit) const { return Zeitbox[5 * (r - 1) + zeit]; }
    QCheckBox* alle_box(int r) const { return Zeitbox[5 * (r - 1) + 5]; }
    QLineEdit* menge(int r, int zeit) const { return Edit[5 * (r - 1) + zeit]; }
    QLineEdit* alle_menge(int r) const { return Edit[5 * (r - 1) + 5]; }
    TZeitEdit* stunden(int r) const { return MaskEdit[r]; }
    QLabel* std_label(int r) const { return Std[r]; }

    // Page 1 (rows 1-10) or 2 (rows 11-20) shown, the other hidden; both pages share one place.
    void seite_zeigen(int seite);
    int seite() const;
    // The first row (1 … 20) whose name is empty, 0 when all are named.
    int erste_leere_zeile() const;
    bool ein_name() const;

    // Every tick unticked, row by row in the order Morgens … Alle (each runs its rule).
    void abhaken();
    // abhaken, then every amount and interval field disabled.
    void zuruecksetzen();
    // Empties the 100 amount and the 20 interval fields.
    void felder_leeren();
    void namen_leeren();

    std::array<Plan2Zeile, kZeilen> lesen() const;
    // Shows stored rows: names, then each row's ticks in the order Morgens … Alle, ticked ones
    // with their amounts (each tick runs its rule while the row's page is shown).
    void laden(const std::array<Plan2Zeile, kZeilen>& zeilen);

    QGroupBox* GroupBox1 = nullptr;  // rows 1-10
    QGroupBox* GroupBox4 = nullptr;  // rows 11-20
    Nummernfeld<QLineEdit, kZeilen> Name;
    Nummernfeld<QCheckBox, 5 * kZeilen> Zeitbox;  // per row: 4 times, then "Alle"
    Nummernfeld<QLineEdit, 5 * kZeilen> Edit;     // Edit1 … Edit100
    Nummernfeld<TZeitEdit, kZeilen> MaskEdit;     // MaskEdit1 … MaskEdit20
    Nummernfeld<QLabel, kZeilen> Std;

signals:
    // A click (or the focus) in the name field of row r.
    void name_geklickt(int r);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QGroupBox* seite_bauen(int seite, ZeilenArt art);
    void zeile_bauen(int r, ZeilenArt art, QWidget* eltern, class QGridLayout* raster, int zeile);
    void ZeitClick(int r, int zeit, bool an);
    void AlleClick(int r, bool an);
    // The row's controls as one schedule row.
    PlanZeile reihe(int r) const;

    QStackedLayout* seiten_ = nullptr;
};
