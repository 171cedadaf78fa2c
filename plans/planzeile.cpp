/*
 * Builds one schedule row in a grid, enforces that it has either fixed times or "Alle", and reads
 * it back as a Tagesplan. The controls sit in arrays with indices 0 to 3 for the times and 4 for
 * "Alle", while callers count times from 1. The rule functions work only on the controls handed to
 * them and keep no state, so the tick boxes themselves hold the row's mode.
 */
#include "plans/planzeile.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/gui/tzeitedit.h"

namespace {
constexpr const char* kSpalte[5] = {"mo", "mi", "ab", "na", "al"};
constexpr const char* kZeitText[5] = {"Morgens", "Mittags", "Abends", "Nachts", "Alle"};
constexpr std::size_t kAlle = 4;
}  // namespace

void planzeilen_kopf(QWidget* eltern, QGridLayout* raster) {
    for (int z = 0; z < 4; ++z)
        raster->addWidget(new QLabel(QStringLiteral("Menge"), eltern), 0, 2 + 2 * z, Qt::AlignCenter);
    raster->addWidget(new QLabel(QStringLiteral("Zeit"), eltern), 0, 10, Qt::AlignCenter);
    raster->addWidget(new QLabel(QStringLiteral("Menge"), eltern), 0, 12, Qt::AlignCenter);
}

PlanZeile planzeile_bauen(QWidget* eltern, QGridLayout* raster, int zeile, const PlanZeilenArt& art) {
    PlanZeile r;
    for (std::size_t i = 0; i < 5; ++i) {
        const int z = static_cast<int>(i) + 1;
        QCheckBox* b = r.box[i] = new QCheckBox(QString::fromLatin1(kZeitText[i]), eltern);
        b->setObjectName(art.praefix + QString::fromLatin1(kSpalte[i]) + art.suffix);
        QLineEdit* e = r.menge[i] = new QLineEdit(eltern);
        // Five amounts per row, numbered on across the rows: row 3, "Mittags" (z = 2) gives 5 * 2
        // + 2 = Edit12.
        e->setObjectName(QStringLiteral("Edit%1").arg(5 * (art.nummer - 1) + z));
        e->setAlignment(Qt::AlignRight);
        e->setFixedWidth(art.menge_breite);
        // Boxes take the odd columns and amounts the even ones: "Mittags" gets 3 and 4, "Alle"
        // gets 9. Its amount is left out here and goes to column 12, behind the interval and
        // "Std.".
        raster->addWidget(b, zeile, 2 * z - 1);
        if (z < 5) raster->addWidget(e, zeile, 2 * z);
    }
    r.stunden = new TZeitEdit(eltern);
    r.stunden->setObjectName(QStringLiteral("MaskEdit%1").arg(art.nummer));
    r.stunden->setFixedWidth(art.stunden_breite);
    r.std = new QLabel(QStringLiteral("Std."), eltern);
    r.std->setObjectName(art.std_name);
    raster->addWidget(r.stunden, zeile, 10);
    raster->addWidget(r.std, zeile, 11);
    raster->addWidget(r.menge[kAlle], zeile, 12);
    return r;
}

// isVisible() is also false while the surrounding window is hidden, so filling a row beforehand
// moves no focus.
void planzeile_fokus(QWidget* w) {
    if (w->isVisible()) w->setFocus(Qt::OtherFocusReason);
}

void planzeile_zeit(const PlanZeile& r, int zeit, bool an) {
    QLineEdit* m = r.menge[static_cast<std::size_t>(zeit - 1)];
    if (an) {
        m->setEnabled(true);
        planzeile_fokus(m);
    } else {
        m->clear();
        m->setEnabled(false);
    }
    bool fest = false;
    for (std::size_t i = 0; i < kAlle; ++i) fest = fest || r.box[i]->isChecked();
    // Slots on the box's toggled signal run inside this call; the loop after it therefore has the
    // last word on what is enabled.
    if (fest) r.box[kAlle]->setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{r.box[kAlle], r.stunden, r.std, r.menge[kAlle]})
        w->setEnabled(!fest);
}

void planzeile_alle(const PlanZeile& r, bool an, bool leert_alle, bool leert_mengen) {
    for (QWidget* w : std::initializer_list<QWidget*>{r.stunden, r.std, r.menge[kAlle]}) w->setEnabled(an);
    if (!an && leert_alle) {
        r.stunden->leeren();
        r.menge[kAlle]->clear();
    }
    for (std::size_t i = 0; i < kAlle; ++i) {
        r.box[i]->setEnabled(!an);
        r.menge[i]->setEnabled(!an);
        if (leert_mengen && an) r.menge[i]->clear();
        if (leert_mengen && !an) r.box[i]->setChecked(false);
    }
}

// Amounts and interval are taken even where the box is not ticked; whoever uses the result has to
// look at the ticks.
Tagesplan planzeile_lesen(const PlanZeile& r) {
    Tagesplan p;
    for (std::size_t i = 0; i < kAlle; ++i) {
        p.zeit[i] = r.box[i]->isChecked();
        p.menge[i] = r.menge[i]->text();
    }
    p.alle = r.box[kAlle]->isChecked();
    p.stunden = r.stunden->text();
    p.menge_alle = r.menge[kAlle]->text();
    return p;
}
