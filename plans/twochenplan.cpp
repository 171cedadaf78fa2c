/*
 * Builds the seven-row weekday grid and keeps its controls consistent through Qt's toggled
 * signals, which run TagClick, ZeitClick or AlleClick. The controls sit in 1-based flat arrays,
 * and reihe() gathers one day's part of them into a PlanZeile for the shared row functions. Code
 * that sets boxes, such as laden() and zuruecksetzen(), goes through the same signals, so the
 * rules run there too, but only for a box whose state changes. The header's time fields follow the
 * "Alle" ticks once zeitfelder_setzen() has handed them in.
 */
#include "plans/twochenplan.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/gui/tzeitedit.h"
#include "plans/planzeile.h"

namespace {
struct TagNamen {
    const char* box;      // object name of the weekday box
    const char* caption;  // its caption
    const char* kurz;     // prefix of the time boxes
    const char* label;    // the "Std." label
};
// Indexed by t - 1, so the order must stay Monday to Sunday. Object name and caption are separate
// because they differ for day 6 (Samstag, Sonnabend).
constexpr TagNamen kTagNamen[7] = {
    {"Montag", "Montag", "mo", "Label40"},    {"Dienstag", "Dienstag", "di", "Label7"},
    {"Mittwoch", "Mittwoch", "mi", "Label9"}, {"Donnerstag", "Donnerstag", "dn", "Label11"},
    {"Freitag", "Freitag", "fr", "Label13"},  {"Samstag", "Sonnabend", "sa", "Label15"},
    {"Sonntag", "Sonntag", "so", "Label17"},
};
}  // namespace

TWochenplan::TWochenplan(WochenplanArt art, QWidget* parent)
    : QGroupBox(QStringLiteral("Anwendungsplan"), parent), art_(art) {
    setObjectName(QStringLiteral("GroupBox3"));
    auto* raster = new QGridLayout(this);
    raster->setHorizontalSpacing(6);
    raster->setVerticalSpacing(4);
    planzeilen_kopf(this, raster);
    for (int t = 1; t <= kTage; ++t) zeile_bauen(t, raster);
    raster->setColumnStretch(13, 1);
}

// Day t and column z share the flat index 5 * (t - 1) + z: Wednesday's "Alle" is t = 3, z = 5, so
// 15. The signals are connected only after the arrays are filled, because the slots look their
// controls up there.
void TWochenplan::zeile_bauen(int t, QGridLayout* raster) {
    const TagNamen& n = kTagNamen[t - 1];
    Tag[t] = new QCheckBox(QString::fromUtf8(n.caption), this);
    Tag[t]->setObjectName(QString::fromLatin1(n.box));
    raster->addWidget(Tag[t], t, 0);
    const PlanZeile r = planzeile_bauen(
        this, raster, t, {QString::fromLatin1(n.kurz), QString(), t, QString::fromLatin1(n.label), 56, 56});
    for (int z = 1; z <= 5; ++z) {
        Zeitbox[5 * (t - 1) + z] = r.box[static_cast<std::size_t>(z - 1)];
        Edit[5 * (t - 1) + z] = r.menge[static_cast<std::size_t>(z - 1)];
    }
    MaskEdit[t] = r.stunden;
    Std[t] = r.std;

    // toggled also fires on setChecked() from code, which clicked would not; laden() and
    // tage_abhaken() rely on this.
    connect(Tag[t], &QCheckBox::toggled, this, [this, t](bool an) { TagClick(t, an); });
    for (int z = 1; z <= 4; ++z)
        connect(zeit_box(t, z), &QCheckBox::toggled, this, [this, t, z](bool an) { ZeitClick(t, z, an); });
    connect(alle_box(t), &QCheckBox::toggled, this, [this, t](bool an) { AlleClick(t, an); });
}

void TWochenplan::zeitfelder_setzen(TZeitEdit* beginn, TZeitEdit* ende, QLabel* l1, QLabel* l2) {
    zeit_beginn_ = beginn;
    zeit_ende_ = ende;
    zeit_label1_ = l1;
    zeit_label2_ = l2;
}

void TWochenplan::fokus(QWidget* w) { planzeile_fokus(w); }

PlanZeile TWochenplan::reihe(int t) const {
    PlanZeile r;
    for (int z = 1; z <= 5; ++z) {
        r.box[static_cast<std::size_t>(z - 1)] = Zeitbox[5 * (t - 1) + z];
        r.menge[static_cast<std::size_t>(z - 1)] = Edit[5 * (t - 1) + z];
    }
    r.stunden = MaskEdit[t];
    r.std = Std[t];
    return r;
}

// Calls the rule directly, so it runs even when the box has not changed and no signal would come.
void TWochenplan::tag_regel(int t) { TagClick(t, Tag[t]->isChecked()); }

void TWochenplan::TagClick(int t, bool an) {
    if (!an) {
        // Unticking runs each box's own rule first; the row is disabled after them.
        for (int z = 1; z <= 4; ++z) zeit_box(t, z)->setChecked(false);
        alle_box(t)->setChecked(false);
        for (int z = 1; z <= 4; ++z) menge(t, z)->clear();
        stunden(t)->leeren();
        alle_menge(t)->clear();
    }
    for (int z = 1; z <= 5; ++z) {
        Zeitbox[5 * (t - 1) + z]->setEnabled(an);
        Edit[5 * (t - 1) + z]->setEnabled(an);
    }
    Std[t]->setEnabled(an);
    stunden(t)->setEnabled(an);
}

void TWochenplan::ZeitClick(int t, int z, bool an) { planzeile_zeit(reihe(t), z, an); }

// Zeit() may put the focus on the header's start field; the row's own interval field takes it
// afterwards, so these two steps must keep their order.
void TWochenplan::AlleClick(int t, bool an) {
    planzeile_alle(reihe(t), an, art_.alle_leert, art_.montag_extra && t == 1);
    Zeit();
    if (an) fokus(stunden(t));
}

bool TWochenplan::alle_angekreuzt() const {
    for (int t = 1; t <= kTage; ++t)
        if (alle_box(t)->isChecked()) return true;
    return false;
}

// With "Alle" ticked on Tuesday and Friday, unticking Tuesday leaves the time fields enabled and
// focuses the start field; unticking Friday as well disables them and, with zeit_leert, empties
// them.
void TWochenplan::Zeit() {
    if (!zeit_beginn_) return;
    const bool an = alle_angekreuzt();
    for (QWidget* w : std::initializer_list<QWidget*>{zeit_beginn_, zeit_ende_, zeit_label1_, zeit_label2_})
        if (w) w->setEnabled(an);
    if (an) {
        fokus(zeit_beginn_);
    } else if (art_.zeit_leert) {
        zeit_beginn_->leeren();
        zeit_ende_->leeren();
    }
}

void TWochenplan::zuruecksetzen() {
    tage_abhaken();
    for (int z = 1; z <= 5; ++z) Zeitbox[z]->setChecked(false);
    // Disabling comes last, so it has the final say over whatever the rules run by the unticking
    // did to the controls.
    for (QCheckBox* b : Zeitbox) b->setEnabled(false);
    for (QLineEdit* e : Edit) e->setEnabled(false);
    for (TZeitEdit* e : MaskEdit) e->setEnabled(false);
    for (QLabel* l : Std) l->setEnabled(false);
}

void TWochenplan::tage_abhaken() {
    for (QCheckBox* b : Tag) b->setChecked(false);
}

// Only adds ticks: a false entry leaves its day as it stands.
void TWochenplan::tage_ankreuzen(const std::array<bool, 7>& tage) {
    for (int t = 1; t <= kTage; ++t)
        if (tage[static_cast<std::size_t>(t - 1)]) Tag[t]->setChecked(true);
}

void TWochenplan::felder_leeren() {
    for (QLineEdit* e : Edit) e->clear();
    for (TZeitEdit* e : MaskEdit) e->leeren();
}

std::array<Tagesplan, TWochenplan::kTage> TWochenplan::lesen() const {
    std::array<Tagesplan, kTage> r;
    for (int t = 1; t <= kTage; ++t) {
        Tagesplan& p = r[static_cast<std::size_t>(t - 1)];
        p = planzeile_lesen(reihe(t));
        // Set after planzeile_lesen(), whose result replaces the whole Tagesplan.
        p.tag = Tag[t]->isChecked();
    }
    return r;
}

void TWochenplan::laden(const std::array<Tagesplan, kTage>& tage) {
    for (int t = 1; t <= kTage; ++t) tag_regel(t);
    // A box's rule runs only when its tick changes: a box already standing as the plan has it
    // would keep the locks of the plan shown before. From all unticked every rule runs.
    tage_abhaken();
    for (int t = 1; t <= kTage; ++t) {
        const Tagesplan& p = tage[static_cast<std::size_t>(t - 1)];
        if (!p.tag) {
            Tag[t]->setChecked(false);
            continue;
        }
        Tag[t]->setChecked(true);
        for (int z = 1; z <= 4; ++z) {
            const bool an = p.zeit[static_cast<std::size_t>(z - 1)];
            // The tick goes first and the amount after it, so the text is written once the box's
            // rule has run.
            zeit_box(t, z)->setChecked(an);
            if (an) menge(t, z)->setText(p.menge[static_cast<std::size_t>(z - 1)]);
        }
        // A fixed time locks "Alle": a record holding both shows its times only.
        const bool alle = p.alle && alle_box(t)->isEnabled();
        alle_box(t)->setChecked(alle);
        if (alle) {
            stunden(t)->setText(p.stunden);
            alle_menge(t)->setText(p.menge_alle);
        }
    }
}
