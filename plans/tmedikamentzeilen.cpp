/*
 * Provides the twenty medication rows of the plan windows as two stacked pages of ten. The widgets
 * lie in flat arrays counted by row across both pages, and reihe() gathers one row's widgets for
 * the shared planzeile functions. Ticking a box, by hand or from code, runs ZeitClick or
 * AlleClick, so loading and resetting depend on the order of their steps. lesen() and laden()
 * convert between the widgets and the plan data.
 */
#include "plans/tmedikamentzeilen.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedLayout>

#include "platform/gui/tzeitedit.h"
#include "plans/planzeile.h"

namespace {
// Object names by row, at index r - 1. The entry and change windows differ in some places (row 8
// is "Edit110" here and "Edit1111" there), so each needs its own table.
constexpr const char* kNameErfassen[20] = {"Edit444", "Edit555", "Edit666", "Edit777", "Edit888", "Edit999", "Edit1000",
                                           "Edit110", "Edit120", "Edit130", "Edit222", "Edit333", "Edit140", "Edit150",
                                           "Edit160", "Edit170", "Edit180", "Edit190", "Edit200", "Edit210"};
constexpr const char* kNameAendern[20] = {"Edit444",  "Edit555", "Edit666", "Edit777", "Edit888", "Edit999", "Edit1000",
                                          "Edit1111", "Edit120", "Edit130", "Edit222", "Edit333", "Edit144", "Edit155",
                                          "Edit166",  "Edit177", "Edit188", "Edit199", "Edit200", "Edit210"};
constexpr int kStdErfassen[20] = {40, 7, 9, 11, 13, 15, 17, 10, 12, 14, 5, 8, 16, 18, 25, 26, 27, 34, 35, 36};
constexpr int kStdAendern[20] = {40, 7, 9, 11, 13, 15, 17, 10, 12, 14, 25, 26, 27, 28, 29, 30, 31, 38, 39, 41};
constexpr const char* kPraefix[7] = {"mo", "di", "mi", "dn", "fr", "sa", "so"};

// Rows 1, 8 and 15 also empty the amounts when "Alle" is ticked and untick the times when it
// is unticked.
bool leert_mengen(int r) { return r == 1 || r == 8 || r == 15; }
}  // namespace

TMedikamentZeilen::TMedikamentZeilen(ZeilenArt art, QWidget* parent) : QWidget(parent) {
    // The two pages lie on top of each other: the area is as large as the larger page,
    // whichever is shown.
    seiten_ = new QStackedLayout(this);
    seiten_->setContentsMargins(0, 0, 0, 0);
    GroupBox1 = seite_bauen(1, art);
    GroupBox4 = seite_bauen(2, art);
    seiten_->addWidget(GroupBox1);
    seiten_->addWidget(GroupBox4);
    seite_zeigen(1);
}

QGroupBox* TMedikamentZeilen::seite_bauen(int seite, ZeilenArt art) {
    auto* g = new QGroupBox(QStringLiteral("Anwendungsplan"), this);
    g->setObjectName(seite == 1 ? QStringLiteral("GroupBox1") : QStringLiteral("GroupBox4"));
    auto* raster = new QGridLayout(g);
    raster->setHorizontalSpacing(5);
    raster->setVerticalSpacing(3);
    const QString kopf = seite == 2                  ? QStringLiteral("Medikament 11-20")
                         : art == ZeilenArt::Aendern ? QStringLiteral("Medikament  1-10")
                                                     : QStringLiteral("Medikament 1-10");
    raster->addWidget(new QLabel(kopf, g), 0, 0);
    planzeilen_kopf(g, raster);
    for (int i = 1; i <= 10; ++i) zeile_bauen(10 * (seite - 1) + i, art, g, raster, i);
    raster->setColumnStretch(0, 1);
    raster->setRowStretch(11, 1);
    return g;
}

// Creates one row and files its widgets under r, while zeile is only the line within the page.
void TMedikamentZeilen::zeile_bauen(int r, ZeilenArt art, QWidget* g, QGridLayout* raster, int zeile) {
    const bool aendern = art == ZeilenArt::Aendern;
    Name[r] = new QLineEdit(g);
    Name[r]->setObjectName(QString::fromLatin1(aendern ? kNameAendern[r - 1] : kNameErfassen[r - 1]));
    Name[r]->setMinimumWidth(200);
    Name[r]->installEventFilter(this);
    raster->addWidget(Name[r], zeile, 0);
    // Names repeat in groups of seven: row 1 is "mo" without a number, row 8 gives "mo" and 7 / 7
    // = 1, and row 20 gives "sa" (19 % 7 = 5) and 19 / 7 = 2.
    const QString suffix = r <= 7 ? QString() : QString::number((r - 1) / 7);
    const QString praefix = QString::fromLatin1(kPraefix[(r - 1) % 7]);
    const QString std_name = QStringLiteral("Label%1").arg(aendern ? kStdAendern[r - 1] : kStdErfassen[r - 1]);
    const PlanZeile p = planzeile_bauen(g, raster, zeile, {praefix, suffix, r, std_name, 40, 52});
    for (int z = 1; z <= 5; ++z) {
        // Five boxes and five amounts per row in flat arrays: row 3, slot 2 is 5 * 2 + 2 = 12.
        // reihe() reads them back with the same formula.
        Zeitbox[5 * (r - 1) + z] = p.box[static_cast<std::size_t>(z - 1)];
        Edit[5 * (r - 1) + z] = p.menge[static_cast<std::size_t>(z - 1)];
    }
    MaskEdit[r] = p.stunden;
    Std[r] = p.std;

    // toggled also fires when code changes the tick, so laden() and abhaken() run these handlers
    // just as a click does. Setting a box to the state it already has fires nothing.
    for (int z = 1; z <= 4; ++z)
        connect(zeit_box(r, z), &QCheckBox::toggled, this, [this, r, z](bool an) { ZeitClick(r, z, an); });
    connect(alle_box(r), &QCheckBox::toggled, this, [this, r](bool an) { AlleClick(r, an); });
}

// Reports a medication field on focus and on mouse press, so a click into the field that already
// has the focus counts too. One click can emit the signal twice, and receivers must tolerate that.
bool TMedikamentZeilen::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress)
        for (int r = 1; r <= kZeilen; ++r)
            if (o == Name[r]) emit name_geklickt(r);
    return QWidget::eventFilter(o, e);
}

// Collects pointers to the row's existing widgets; nothing is created or copied, so changes made
// through the result act on the window itself.
PlanZeile TMedikamentZeilen::reihe(int r) const {
    PlanZeile p;
    for (int z = 1; z <= 5; ++z) {
        p.box[static_cast<std::size_t>(z - 1)] = Zeitbox[5 * (r - 1) + z];
        p.menge[static_cast<std::size_t>(z - 1)] = Edit[5 * (r - 1) + z];
    }
    p.stunden = MaskEdit[r];
    p.std = Std[r];
    return p;
}

void TMedikamentZeilen::ZeitClick(int r, int z, bool an) { planzeile_zeit(reihe(r), z, an); }

void TMedikamentZeilen::AlleClick(int r, bool an) {
    planzeile_alle(reihe(r), an, false, leert_mengen(r));
    if (an) planzeile_fokus(stunden(r));
}

void TMedikamentZeilen::seite_zeigen(int seite) {
    QGroupBox* neu = seite == 1 ? GroupBox1 : GroupBox4;
    // Needed for more than speed: hiding the current page and then selecting it again would leave
    // it hidden, because the layout ignores a switch to the page it already shows.
    if (seiten_->currentWidget() == neu) return;
    // The page going away is hidden before the other is shown: a focus inside it moves on
    // along the tab order, past the hidden rows.
    seiten_->currentWidget()->hide();
    seiten_->setCurrentWidget(neu);
}

int TMedikamentZeilen::seite() const { return seiten_->currentIndex() + 1; }

// Returns the first row without a medication, counted across both pages, or 0 when all twenty are
// filled.
int TMedikamentZeilen::erste_leere_zeile() const {
    for (int r = 1; r <= kZeilen; ++r)
        if (Name[r]->text().isEmpty()) return r;
    return 0;
}

bool TMedikamentZeilen::ein_name() const {
    for (const QLineEdit* e : Name)
        if (!e->text().isEmpty()) return true;
    return false;
}

void TMedikamentZeilen::abhaken() {
    for (QCheckBox* b : Zeitbox) b->setChecked(false);
}

// Unticks first, since that runs the toggle handlers; disabling the fields afterwards makes sure
// they end up locked whatever the handlers did.
void TMedikamentZeilen::zuruecksetzen() {
    abhaken();
    for (QLineEdit* e : Edit) e->setEnabled(false);
    for (TZeitEdit* e : MaskEdit) e->setEnabled(false);
}

void TMedikamentZeilen::felder_leeren() {
    for (QLineEdit* e : Edit) e->clear();
    for (TZeitEdit* e : MaskEdit) e->leeren();
}

void TMedikamentZeilen::namen_leeren() {
    for (QLineEdit* e : Name) e->clear();
}

// Returns all twenty rows in place, empty ones included. The flag tag is derived from the name: it
// is set exactly when the row has a medication.
std::array<Plan2Zeile, TMedikamentZeilen::kZeilen> TMedikamentZeilen::lesen() const {
    std::array<Plan2Zeile, kZeilen> a;
    for (int r = 1; r <= kZeilen; ++r) {
        Plan2Zeile& z = a[static_cast<std::size_t>(r - 1)];
        z.medikament = Name[r]->text();
        z.plan = planzeile_lesen(reihe(r));
        z.plan.tag = !z.medikament.isEmpty();
    }
    return a;
}

void TMedikamentZeilen::laden(const std::array<Plan2Zeile, kZeilen>& zeilen) {
    const int vorher = seite();
    for (int r = 1; r <= kZeilen; ++r) {
        // Ticking "Alle" makes AlleClick() put the focus into that row's hours field, so the page
        // holding the row is brought up before its boxes are set. The page shown before is
        // restored at the end.
        if (r == 1 || r == 11) seite_zeigen(r == 1 ? 1 : 2);
        const Plan2Zeile& z = zeilen[static_cast<std::size_t>(r - 1)];
        Name[r]->setText(z.medikament);
        for (int t = 1; t <= 4; ++t) {
            const bool an = z.plan.zeit[static_cast<std::size_t>(t - 1)];
            zeit_box(r, t)->setEnabled(true);
            zeit_box(r, t)->setChecked(an);
            // Written after the tick, so the toggle handler has already run and cannot change the
            // text afterwards. The amount of an unticked time is not written here.
            if (an) menge(r, t)->setText(z.plan.menge[static_cast<std::size_t>(t - 1)]);
        }
        if (z.plan.alle) {
            alle_box(r)->setEnabled(true);
            // Tick first, then the texts: in rows 1, 8 and 15 the handler empties the amounts,
            // which would wipe values filled in earlier.
            alle_box(r)->setChecked(true);
            stunden(r)->setText(z.plan.stunden);
            alle_menge(r)->setText(z.plan.menge_alle);
        } else {
            alle_box(r)->setChecked(false);
        }
    }
    seite_zeigen(vorher);
}
