/*
 * Collects the settings for a search in the co-payment book and starts it. vorbereiten() resets
 * the window for an opening, loading the pick lists and the range of years; feld_waehlen() then
 * enables just the inputs that fit the chosen field. Button1Click() writes the choice to the
 * shared search variables, closes the window and calls Tzuzbearbeiten::suche_zeigen(), so those
 * variables must be complete by then. The window is closed with done() and not deleted here, which
 * is why vorbereiten() has to clear what the last search left.
 */
#include "costs_addresses/zuzahlung_suche.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "appearance/fensterfarben.h"
#include "appearance/listen_teile.h"
#include "platform/gui/einzelfenster.h"
#include "costs_addresses/kosten_fenster_teile.h"
#include "costs_addresses/kosten_haken.h"
#include "costs_addresses/tzuzbearbeiten.h"
#include "costs_addresses/zuzahlung_texte.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/pickliste.h"
#include "platform/gui/tspinedit.h"
#include "storage/auswahllisten.h"
#include "storage/globale.h"
#include "storage/zuzahlung.h"

namespace {
const char* const kFelder[7] = {"Rubrik", "Praxis", "Patient", "Anlass", "Kosten für", "Jahr", "Quartal"};

// Blanks at the ends are ignored, so " 2021 " gives 2021. An empty text or one that is no whole
// number gives the current year, so the year fields have a usable range even without stored years.
int jahr_aus_text(const QString& t) {
    bool ok = false;
    const int j = t.trimmed().toInt(&ok);
    return ok ? j : QDate::currentDate().year();
}
}  // namespace

namespace {
Einzelfenster<TForm11> einzel;
}  // namespace

TForm11* TForm11::instanz() { return einzel.holen(); }

void TForm11::freigeben() { einzel.freigeben(); }

TForm11::TForm11(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("Zuzahlungsdaten suchen."));
    hilfe_kontext_setzen(1600);

    auto* haupt = randlose_spalte(this);
    QHBoxLayout* spalten = nullptr;
    QFrame* panel = panel_anlegen(this, &spalten, 10);
    haupt->addWidget(panel, 1);
    auto* links = new QGridLayout;
    links->setVerticalSpacing(6);
    spalten->addLayout(links, 3);
    felder_bauen(panel, links);
    listen_bauen(panel);
    spalten->addWidget(GroupBox1, 2);
    knopfleiste_bauen();
    haupt->addWidget(Panel3);
    verbindungen();
    // The order differs from the one on screen: fields 3 to 5 and the quarter box come before
    // fields 1 and 2.
    tab_folge_setzen({Edit1, CheckBox1, RadioButton[3], RadioButton[4], RadioButton[5], ComboBox1, RadioButton[1],
                      RadioButton[2], RadioButton[6], RadioButton[7], RxSpinEdit1, RxSpinEdit2, Button1, Button2,
                      Button3});
    enter_knopf_setzen(Button1);
    resize(640, 420);
}

// The term with "Exakte suche.", the field choice, the year and the quarter of a year.
void TForm11::felder_bauen(QFrame* panel, QGridLayout* links) {
    links->addWidget(new QLabel(QStringLiteral("Suchbegriff eingeben oder auswählen."), panel), 0, 0, 1, 3);
    Edit1 = new QLineEdit(panel);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // The same limit of 80 as the cut in Button1Click().
    Edit1->setMaxLength(80);
    Edit1->setMinimumWidth(260);
    links->addWidget(Edit1, 1, 0, 1, 3);
    CheckBox1 = new QCheckBox(QStringLiteral("Exakte suche."), panel);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    links->addWidget(CheckBox1, 2, 0, 1, 3);
    for (int n = 1; n <= 7; ++n) {
        RadioButton[n] = new QRadioButton(QString::fromUtf8(kFelder[n - 1]), panel);
        RadioButton[n]->setObjectName(QStringLiteral("RadioButton%1").arg(n));
        // The row is 2 + n, so "Jahr" (6) sits in row 8 and "Quartal" (7) in row 9, the rows in
        // which their input boxes are placed below. Moving one means moving the other.
        links->addWidget(RadioButton[n], 2 + n, 0);
    }
    RxSpinEdit1 = new TSpinEdit(panel);
    RxSpinEdit1->setObjectName(QStringLiteral("RxSpinEdit1"));
    links->addWidget(RxSpinEdit1, 8, 2);
    ComboBox1 = new QComboBox(panel);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    links->addWidget(ComboBox1, 9, 1);
    RxSpinEdit2 = new TSpinEdit(panel);
    RxSpinEdit2->setObjectName(QStringLiteral("RxSpinEdit2"));
    links->addWidget(RxSpinEdit2, 9, 2);
    links->setRowStretch(10, 1);
    links->setColumnStretch(2, 1);
}

void TForm11::listen_bauen(QFrame* panel) {
    GroupBox1 = new QGroupBox(QStringLiteral("Rubrik"), panel);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* listen = new QVBoxLayout(GroupBox1);
    // The five lists share one layout; feld_waehlen() keeps just one of them visible, so it gets
    // the whole height.
    for (int n = 1; n <= 5; ++n) {
        ListBox[n] = new QListWidget(GroupBox1);
        ListBox[n]->setObjectName(QStringLiteral("ListBox%1").arg(n));
        ListBox[n]->setMinimumWidth(220);
        listen->addWidget(ListBox[n]);
    }
}

void TForm11::knopfleiste_bauen() {
    Button1 = leisten_knopf(this, 1, QStringLiteral("Suchen"));
    Button2 = leisten_knopf(this, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(this, 3, QStringLiteral("Hilfe"));
    Panel3 = knopfleiste(this, {Button1, Button2, Button3}, QStringLiteral("Panel3"));
}

void TForm11::verbindungen() {
    for (int n = 1; n <= 7; ++n)
        connect(RadioButton[n], &QRadioButton::toggled, this, [this, n](bool an) {
            // The button that goes off reports too and is skipped, or the choice would be handled
            // twice.
            if (an) feld_waehlen(n);
        });
    for (QListWidget* liste : ListBox)
        pick_verbinden(liste, this, [this](QListWidgetItem* e) { Edit1->setText(e->text()); });
    connect(Button1, &QPushButton::clicked, this, &TForm11::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm11::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    // Setting a range can change the value and so lead back here, but the second pass sets the
    // same range and changes nothing, so it ends there.
    connect(RxSpinEdit1, &QSpinBox::valueChanged, this, [this] { jahre_begrenzen(); });
    connect(RxSpinEdit2, &QSpinBox::valueChanged, this, [this] { jahre_begrenzen(); });
}

// The bounds are read afresh from the book's year texts at each call. An end before the start is
// raised to it: "2021" and "2019" give the range 2021 to 2021, never an inverted one. setRange()
// also pulls a value outside the range to its nearest bound.
void TForm11::jahre_begrenzen() {
    const int von = jahr_aus_text(zuza_jahr_von);
    const int bis = std::max(von, jahr_aus_text(zuza_jahr_bis));
    for (TSpinEdit* s : {RxSpinEdit1, RxSpinEdit2}) s->setRange(von, bis);
}

void TForm11::vorbereiten() {
    setWindowTitle(zuz_text::kSucheTitel);
    fenster_faerben(this);
    for (int n = 1; n <= 5; ++n) {
        ListBox[n]->clear();
        ListBox[n]->addItems(auswahl::eintraege(zuz_listen::suche(n)));
    }
    // The range has to be set before the values, because a spin box cuts a value to the range it
    // has at that moment.
    jahre_begrenzen();
    RxSpinEdit1->setValue(jahr_aus_text(zuza_jahr_von));
    RxSpinEdit2->setValue(jahr_aus_text(zuza_jahr_von));
    ComboBox1->setCurrentIndex(0);
    CheckBox1->setChecked(false);
    // If field 1 is still checked from the last opening, setChecked() would send no signal and
    // lists and inputs would keep their old state; hence the direct call.
    if (RadioButton[1]->isChecked()) feld_waehlen(1);
    else RadioButton[1]->setChecked(true);
    Edit1->clear();
    Edit1->setFocus();
}

// The term is dropped on each change, since it was meant for the previous field. Fields 1 to 5
// show their own list under their own title. For year and quarter the last list stays visible with
// its title but is disabled, so the layout does not jump.
void TForm11::feld_waehlen(int feld) {
    Edit1->clear();
    const bool text = feld <= 5;
    if (text) GroupBox1->setTitle(QString::fromUtf8(kFelder[feld - 1]));
    for (int n = 1; n <= 5; ++n) {
        if (text) ListBox[n]->setVisible(n == feld);
        ListBox[n]->setEnabled(text);
    }
    RxSpinEdit1->setEnabled(feld == 6);
    ComboBox1->setEnabled(feld == 7);
    RxSpinEdit2->setEnabled(feld == 7);
}

int TForm11::gewaehltes_feld() const {
    for (int n = 1; n <= 7; ++n)
        if (RadioButton[n]->isChecked()) return n;
    // With no button checked the search falls back to the first field.
    return 1;
}

// For year and quarter the term from Edit1 is replaced by the year in the matching spin box. The
// third entry of the quarter box (index 2) with the year 2022 gives zuza_suchquartal 3 and
// such_begriff "2022"; an empty selection (index -1) counts as quarter 1. For the other fields
// zuza_suchquartal keeps its old value.
void TForm11::Button1Click() {
    fenster_offen = 1;
    zuza_exakt = CheckBox1->isChecked() ? 1 : 0;
    such_begriff = Edit1->text().left(80);
    zuza_suchfeld = gewaehltes_feld();
    if (zuza_suchfeld == 6) such_begriff = RxSpinEdit1->text().trimmed();
    if (zuza_suchfeld == 7) {
        zuza_suchquartal = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentIndex() + 1 : 1;
        such_begriff = RxSpinEdit2->text().trimmed();
    }
    // Covers the done() below: a close event raised by it must not call ka_erneuern(), as the
    // search window follows directly. The flag is taken back afterwards because the same object is
    // opened again and its close box has to work then.
    eigener_schluss_ = true;
    done(1);
    eigener_schluss_ = false;
    Tzuzbearbeiten::suche_zeigen();
}

void TForm11::Button2Click() {
    // With the flag set, the refresh below is the only one, even if done() raises a close event.
    eigener_schluss_ = true;
    done(0);
    eigener_schluss_ = false;
    ka_erneuern();
}

void TForm11::closeEvent(QCloseEvent* e) {
    if (!eigener_schluss_) ka_erneuern();  // the close box does what "Beenden" does
    TFenster::closeEvent(e);
}
