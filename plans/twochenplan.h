#pragma once
// The week schedule of the plan-1 windows ("Anwendungsplan"): one row per weekday with its
// weekday box, the four fixed times "Morgens", "Mittags", "Abends", "Nachts" with an amount
// each, and "Alle" with an interval, the label "Std." and an amount. A day has either fixed
// times or "Alle". The rows' rules are the same in the entry and the change window; what
// differs between the two is given by WochenplanArt. The two time fields of the window's
// header (enabled while some "Alle" is ticked) are handed in by the window.
//
// Controls by their own names: the weekday boxes Montag … Sonntag, the time boxes momo, momi,
// moab, mona, moal … somo, somi, soab, sona, soal, the amount fields Edit1 … Edit35 (five per
// day: the four times and "Alle"), the interval fields MaskEdit1 … MaskEdit7 and the "Std."
// labels Label40, Label7, Label9, Label11, Label13, Label15, Label17.

#include <QGroupBox>
#include <array>

#include "platform/gui/nummernfeld.h"
#include "plans/aplan_datei.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class TZeitEdit;
struct PlanZeile;

struct WochenplanArt {
    bool alle_leert = false;    // unticking "Alle" empties its interval and amount
    bool montag_extra = false;  // Monday's "Alle" also empties its amounts / unticks its times
    bool zeit_leert = false;    // with no "Alle" ticked the two time fields are emptied too
};

class TWochenplan : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int kTage = 7;

    explicit TWochenplan(WochenplanArt art, QWidget* parent = nullptr);

    // The header's start and end time fields and their "Zeit" labels.
    void zeitfelder_setzen(TZeitEdit* beginn, TZeitEdit* ende, QLabel* beginn_label, QLabel* ende_label);

    // Day tag 1 (Monday) … 7 (Sunday); zeit 1 … 4 Morgens … Nachts.
    QCheckBox* tag_box(int tag) const { return Tag[tag]; }
    QCheckBox* zeit_box(int tag, int zeit) const { return Zeitbox[5 * (tag - 1) + zeit]; }
    QCheckBox* alle_box(int tag) const { return Zeitbox[5 * (tag - 1) + 5]; }
    QLineEdit* menge(int tag, int zeit) const { return Edit[5 * (tag - 1) + zeit]; }
    QLineEdit* alle_menge(int tag) const { return Edit[5 * (tag - 1) + 5]; }
    TZeitEdit* stunden(int tag) const { return MaskEdit[tag]; }
    QLabel* std_label(int tag) const { return Std[tag]; }

    // The weekday rule of a day with its box as it stands (ticked: the row enabled; unticked:
    // its times unticked, its fields emptied, everything disabled).
    void tag_regel(int tag);
    // The time fields' rule: enabled while some "Alle" is ticked.
    void Zeit();
    bool alle_angekreuzt() const;

    // Every weekday unticked (their rules run), Monday's five boxes unticked, and every time box,
    // label, amount and interval field disabled.
    void zuruecksetzen();
    // The seven weekday boxes unticked (their rules run).
    void tage_abhaken();
    // The boxes of the given weekdays ticked (index 0 Monday).
    void tage_ankreuzen(const std::array<bool, 7>& tage);
    // Empties the 35 amount and the 7 interval fields.
    void felder_leeren();

    // The rows as they stand.
    std::array<Tagesplan, kTage> lesen() const;
    // Shows a stored plan: each day's rule runs as its box stands, every box is unticked, then
    // set from the plan (so every rule and lock runs) and the amounts and intervals are filled.
    void laden(const std::array<Tagesplan, kTage>& tage);

    Nummernfeld<QCheckBox, kTage> Tag;          // Montag … Sonntag
    Nummernfeld<QCheckBox, 5 * kTage> Zeitbox;  // per day: 4 times, then "Alle"
    Nummernfeld<QLineEdit, 5 * kTage> Edit;     // Edit1 … Edit35
    Nummernfeld<TZeitEdit, kTage> MaskEdit;     // MaskEdit1 … MaskEdit7
    Nummernfeld<QLabel, kTage> Std;             // the "Std." labels

private:
    void zeile_bauen(int tag, class QGridLayout* raster);
    void TagClick(int tag, bool an);
    void ZeitClick(int tag, int zeit, bool an);
    void AlleClick(int tag, bool an);
    void fokus(QWidget* w);
    // The day's controls as one schedule row.
    PlanZeile reihe(int tag) const;

    WochenplanArt art_;
    TZeitEdit* zeit_beginn_ = nullptr;
    TZeitEdit* zeit_ende_ = nullptr;
    QLabel* zeit_label1_ = nullptr;
    QLabel* zeit_label2_ = nullptr;
};
