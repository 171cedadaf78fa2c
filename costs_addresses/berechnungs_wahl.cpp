/*
 * Builds the shared frame of the two calculation windows and turns what the user sets there into
 * the selection globals. A deriving window calls bauen once, which lets it add its own rows and
 * lists through two callbacks and then connects the period boxes. Ticking a box switches the
 * matching spin fields on and writes such_art at once. The other selection globals are written
 * only by auswahl_uebernehmen, which reads the spin fields as they stand, so any correction of the
 * range has to come before it.
 */
#include "costs_addresses/berechnungs_wahl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/listen_teile.h"
#include "costs_addresses/kosten_fenster_teile.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/pickliste.h"
#include "platform/gui/tspinedit.h"
#include "platform/short_string.h"
#include "storage/globale.h"

// Creates no widgets: the public pointers stay null until the deriving class has called bauen.
BerechnungsWahl::BerechnungsWahl(QWidget* parent) : TFenster(parent) {}

// The callbacks run in the middle of the build. While `wahl` runs, Panel1 exists but the period
// fields, GroupBox1 and the buttons are still null; while `listen` runs, the period fields and
// GroupBox1 exist but the buttons do not. Neither period box is ticked here, so the enabled state
// of the spin fields is first set when one of them gets ticked.
void BerechnungsWahl::bauen(int zeitraum_zeile, int jahr_min, const std::function<void(QGridLayout*)>& wahl,
                            const std::function<void(QVBoxLayout*)>& listen) {
    auto* haupt = randlose_spalte(this);
    QHBoxLayout* spalten = nullptr;
    Panel1 = panel_anlegen(this, &spalten, 10);
    // Left: the choices and the period; right: the pick lists, one at a time.
    auto* links = new QGridLayout;
    links->setHorizontalSpacing(8);
    wahl(links);
    zeitraum_anlegen(links, zeitraum_zeile, jahr_min);
    spalten->addLayout(links, 3);
    GroupBox1 = new QGroupBox(QStringLiteral("Fachrichtung"), Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    listen(new QVBoxLayout(GroupBox1));
    spalten->addWidget(GroupBox1, 2);
    haupt->addWidget(Panel1, 1);
    leiste_anlegen();
    haupt->addWidget(Panel2);

    // Changing from one box to the other emits toggled twice, once for the box that goes off. Only
    // the one that goes on may act, otherwise the handler of the old period could undo the new
    // one.
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool an) {
        if (an) CheckBox1Click();
    });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool an) {
        if (an) CheckBox2Click();
    });
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

// Uses two grid rows from `r` on and gives the spare height to the row after them. With r = 3 the
// years stand in row 3, the quarters in row 4, and row 5 stretches.
void BerechnungsWahl::zeitraum_anlegen(QGridLayout* links, int r, int jahr_min) {
    // The number `n` is both the index in RxSpinEdit and part of the object name. The fields are
    // created in display order, not in number order: 3, the year of the quarters, comes last.
    auto spin = [this](int n, int von, int bis) {
        auto* s = new TSpinEdit(Panel1);
        s->setObjectName(QStringLiteral("RxSpinEdit%1").arg(n));
        s->setRange(von, bis);
        s->setMinimumWidth(80);
        RxSpinEdit[n] = s;
        return s;
    };
    CheckBox1 = new QCheckBox(QStringLiteral("Jahr/e"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("Quartal/e"), Panel1);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    // Exactly one period box is checked: a click on the checked one leaves it checked.
    zeitraum_ = new QButtonGroup(this);
    zeitraum_->setExclusive(true);
    zeitraum_->addButton(CheckBox1);
    zeitraum_->addButton(CheckBox2);
    Label1 = new QLabel(QStringLiteral("bis"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("-"), Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    links->addWidget(CheckBox1, r, 0);
    links->addWidget(spin(1, jahr_min, 9999), r, 1);
    links->addWidget(Label1, r, 2, Qt::AlignCenter);
    links->addWidget(spin(2, jahr_min, 9999), r, 3);
    ++r;
    links->addWidget(CheckBox2, r, 0);
    links->addWidget(spin(4, 1, 4), r, 1);
    links->addWidget(Label2, r, 2, Qt::AlignCenter);
    links->addWidget(spin(5, 1, 4), r, 3);
    links->addWidget(spin(3, jahr_min, 9999), r, 4);
    links->setRowStretch(r + 1, 1);
    links->setColumnStretch(4, 1);
}

void BerechnungsWahl::leiste_anlegen() {
    Button1 = leisten_knopf(this, 1, QStringLiteral("Berechnen >>"));
    Button2 = leisten_knopf(this, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(this, 3, QStringLiteral("Hilfe"));
    Panel2 = knopfleiste(this, {Button1, Button2, Button3}, QStringLiteral("Panel2"));
}

// Only the spin fields of the ticked period can be edited; the others keep their values, so
// switching back shows the earlier range again.
void BerechnungsWahl::CheckBox1Click() {
    such_art = 1;
    RxSpinEdit[1]->setEnabled(true);
    RxSpinEdit[2]->setEnabled(true);
    for (int n : {3, 4, 5}) RxSpinEdit[n]->setEnabled(false);
    Button1->setEnabled(true);
}

void BerechnungsWahl::CheckBox2Click() {
    such_art = 2;
    for (int n : {3, 4, 5}) RxSpinEdit[n]->setEnabled(true);
    RxSpinEdit[1]->setEnabled(false);
    RxSpinEdit[2]->setEnabled(false);
    Button1->setEnabled(true);
}

void BerechnungsWahl::liste_fuellt(QListWidget* liste, QLineEdit* feld) {
    pick_verbinden(liste, feld, [feld](QListWidgetItem* e) { feld->setText(e->text()); });
}

// Switching a row on leaves its text and selection as they are; only switching it off empties
// them.
void BerechnungsWahl::wahl_zeile_zeigen(QLineEdit* feld, QListWidget* liste, bool an) {
    feld->setEnabled(an);
    if (!an) {
        feld->clear();
        liste->clearSelection();  // the list shows no entry the field does not hold
    }
    liste->setVisible(an);
    liste->setEnabled(an);
}

// Only the end moves, the start is kept: 2023 to 2021 becomes 2023 to 2023. auswahl_uebernehmen
// does not check the order itself, so this must have run for jahr_anzahl to be at least 1.
void BerechnungsWahl::jahre_vorwaerts() {
    if (RxSpinEdit[2]->value() < RxSpinEdit[1]->value()) RxSpinEdit[2]->setValue(RxSpinEdit[1]->value());
}

// Same rule for the quarters: 3 to 1 becomes 3 to 3, which counts as one quarter.
void BerechnungsWahl::quartale_vorwaerts() {
    if (RxSpinEdit[5]->value() < RxSpinEdit[4]->value()) RxSpinEdit[5]->setValue(RxSpinEdit[4]->value());
}

// Both counts are reset first, so that only the one of the ticked period ends up set and nothing
// remains from an earlier choice.
void BerechnungsWahl::auswahl_uebernehmen(int art, const QString& begriff) {
    jahr_anzahl = 0;
    quartal_anzahl = 0;
    ShortString<70> kurz;
    kurz.set(begriff);
    auswahl_begriff = kurz.get();
    berechnungs_art = art;
    // The spin fields hold their last valid value, also when their text was emptied.
    jahr_von_text = QString::number(RxSpinEdit[1]->value());
    jahr_bis_text = QString::number(RxSpinEdit[2]->value());
    if (CheckBox1->isChecked()) {
        such_art = 1;
        jahr_von = RxSpinEdit[1]->value();
        jahr_bis = RxSpinEdit[2]->value();
        // Both ends count: 2021 to 2023 gives 3 years.
        jahr_anzahl = jahr_bis - jahr_von + 1;
    } else {
        such_art = 2;
        quartal_von_text = QString::number(RxSpinEdit[4]->value());
        quartal_bis_text = QString::number(RxSpinEdit[5]->value());
        // Replaces the text taken from RxSpinEdit2 above, because the year of the quarters comes
        // from RxSpinEdit3. jahr_von is not written in this branch, so with such_art 2 only
        // jahr_bis names the year.
        jahr_bis_text = QString::number(RxSpinEdit[3]->value());
        jahr_bis = RxSpinEdit[3]->value();
        quartal_von = RxSpinEdit[4]->value();
        quartal_bis = RxSpinEdit[5]->value();
        // Both ends count here too: quarters 2 to 4 give 3.
        quartal_anzahl = quartal_bis - quartal_von + 1;
    }
}
