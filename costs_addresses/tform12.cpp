#include "costs_addresses/tform12.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QPointer>
#include <QSignalBlocker>

#include "appearance/fensterfarben.h"
#include "appearance/listen_teile.h"
#include "costs_addresses/belastung_berichte.h"
#include "costs_addresses/belastung_texte.h"
#include "costs_addresses/kosten_haken.h"
#include "costs_addresses/tform6.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tspinedit.h"
#include "platform/short_string.h"
#include "reports/tform14.h"
#include "storage/globale.h"

namespace {
const char* const kFeldNamen[5] = {"Fachrichtung", "Praxis", "Patient", "Anlass", "Kosten für"};
}  // namespace

TForm12* TForm12::neu() {
    static QPointer<TForm12> vorige;
    delete vorige.data();
    vorige = new TForm12;
    return vorige;
}

TForm12::TForm12(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(belastung_text::kBerechnung);
    hilfe_kontext_setzen(belastung_hilfe::kAuswahl);
    auto* haupt = randlose_spalte(this);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    auto* spalten = new QHBoxLayout(Panel1);
    spalten->setContentsMargins(8, 8, 8, 8);
    spalten->setSpacing(10);
    auto* links = new QGridLayout;
    links->setHorizontalSpacing(8);
    wahl_anlegen(links);
    zeitraum_anlegen(links, 5);
    spalten->addLayout(links, 3);
    listen_anlegen();
    spalten->addWidget(GroupBox1, 2);
    haupt->addWidget(Panel1, 1);
    leiste_anlegen();
    haupt->addWidget(Panel2);
    verbinden();
    resize(760, 420);
}

void TForm12::wahl_anlegen(QGridLayout* links) {
    for (int k = 1; k <= 5; ++k) {
        RadioButton[k] = new QRadioButton(QString::fromUtf8(kFeldNamen[k - 1]), Panel1);
        RadioButton[k]->setObjectName(QStringLiteral("RadioButton%1").arg(k));
        Edit[k] = new QLineEdit(Panel1);
        Edit[k]->setObjectName(QStringLiteral("Edit%1").arg(k));
        Edit[k]->setMaxLength(70);
        Edit[k]->setMinimumWidth(260);
        links->addWidget(RadioButton[k], k - 1, 0);
        links->addWidget(Edit[k], k - 1, 1, 1, 4);
    }
}

void TForm12::zeitraum_anlegen(QGridLayout* links, int r) {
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
    zeitraum_ = new QButtonGroup(this);
    zeitraum_->addButton(CheckBox1);
    zeitraum_->addButton(CheckBox2);
    Label1 = new QLabel(QStringLiteral("bis"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("-"), Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Years may be typed digit by digit: the range of the book is kept when editing finishes.
    links->addWidget(CheckBox1, r, 0);
    links->addWidget(spin(1, 0, 9999), r, 1);
    links->addWidget(Label1, r, 2, Qt::AlignCenter);
    links->addWidget(spin(2, 0, 9999), r, 3);
    ++r;
    links->addWidget(CheckBox2, r, 0);
    links->addWidget(spin(4, 1, 4), r, 1);
    links->addWidget(Label2, r, 2, Qt::AlignCenter);
    links->addWidget(spin(5, 1, 4), r, 3);
    links->addWidget(spin(3, 0, 9999), r, 4);
    links->setRowStretch(r + 1, 1);
    links->setColumnStretch(4, 1);
}

void TForm12::listen_anlegen() {
    GroupBox1 = new QGroupBox(QStringLiteral("Fachrichtung"), Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* listen = new QVBoxLayout(GroupBox1);
    for (int k = 1; k <= 5; ++k) {
        ListBox[k] = new QListWidget(GroupBox1);
        ListBox[k]->setObjectName(QStringLiteral("ListBox%1").arg(k));
        ListBox[k]->setMinimumSize(240, 220);
        listen->addWidget(ListBox[k]);
    }
}

void TForm12::leiste_anlegen() {
    Button1 = leisten_knopf(this, 1, QStringLiteral("Berechnen >>"));
    Button2 = leisten_knopf(this, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(this, 3, QStringLiteral("Hilfe"));
    Panel2 = knopfleiste(this, {Button1, Button2, Button3}, QStringLiteral("Panel2"));
}

void TForm12::verbinden() {
    for (int k = 1; k <= 5; ++k) {
        connect(RadioButton[k], &QRadioButton::toggled, this, [this, k](bool an) {
            if (an) RadioButtonClick(k);
        });
        QLineEdit* feld = Edit[k];
        connect(ListBox[k], &QListWidget::itemClicked, feld, [feld](QListWidgetItem* e) {
            if (e) feld->setText(e->text());
        });
    }
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool an) {
        if (an) CheckBox1Click();
    });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool an) {
        if (an) CheckBox2Click();
    });
    for (int n : {1, 2, 3}) {
        TSpinEdit* s = RxSpinEdit[n];
        connect(s, &QSpinBox::editingFinished, this, [this, s] { jahre_begrenzen(s); });
    }
    for (int n : {4, 5}) connect(RxSpinEdit[n], &QSpinBox::editingFinished, this, &TForm12::quartale_begrenzen);
    connect(Button1, &QPushButton::clicked, this, &TForm12::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm12::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

void TForm12::vorbereiten(bool drucken, const BelastungJahre& jahre, const std::vector<TZuza_satz>& saetze) {
    drucken_ = drucken;
    jahre_ = jahre;
    setWindowTitle(belastung_text::kBerechnung);
    for (int k = 1; k <= 5; ++k) {
        ListBox[k]->clear();
        ListBox[k]->addItems(belastung_werte(saetze, k));
        ListBox[k]->sortItems();
        Edit[k]->clear();
    }
    RxSpinEdit[1]->setValue(jahre.von);
    RxSpinEdit[2]->setValue(jahre.bis);
    RxSpinEdit[3]->setValue(jahre.bis);
    RxSpinEdit[4]->setValue(1);
    RxSpinEdit[5]->setValue(drucken ? 4 : 1);
    for (TSpinEdit* s : RxSpinEdit) s->setEnabled(false);
    if (drucken) {
        // No period box ticked: the group lets both be cleared only while it is not exclusive.
        zeitraum_->setExclusive(false);
        CheckBox1->setChecked(false);
        CheckBox2->setChecked(false);
        zeitraum_->setExclusive(true);
        such_art = 0;
        Button1->setEnabled(false);
    } else {
        zeitraum_->setExclusive(true);
        if (CheckBox1->isChecked()) CheckBox1Click();
        else CheckBox1->setChecked(true);
    }
    RadioButton[1]->setChecked(true);
    RadioButtonClick(1);
}

void TForm12::showEvent(QShowEvent* e) {
    TFenster::showEvent(e);
    // On show the dialog selects "Fachrichtung".
    RadioButton[1]->setChecked(true);
    RadioButtonClick(1);
}

void TForm12::RadioButtonClick(int feld) {
    berechnungs_art = feld;
    GroupBox1->setTitle(QString::fromUtf8(kFeldNamen[feld - 1]));
    for (int k = 1; k <= 5; ++k) {
        const bool an = k == feld;
        Edit[k]->setEnabled(an);
        if (!an) Edit[k]->clear();
        ListBox[k]->setVisible(an);
        ListBox[k]->setEnabled(an);
    }
    Edit[feld]->setFocus();
}

void TForm12::CheckBox1Click() {
    such_art = 1;
    RxSpinEdit[1]->setEnabled(true);
    RxSpinEdit[2]->setEnabled(true);
    for (int n : {3, 4, 5}) RxSpinEdit[n]->setEnabled(false);
    Button1->setEnabled(true);
}

void TForm12::CheckBox2Click() {
    such_art = 2;
    for (int n : {3, 4, 5}) RxSpinEdit[n]->setEnabled(true);
    RxSpinEdit[1]->setEnabled(false);
    RxSpinEdit[2]->setEnabled(false);
    Button1->setEnabled(true);
}

void TForm12::jahre_begrenzen(TSpinEdit* feld) {
    if (jahre_.vorhanden()) {
        if (feld->value() > jahre_.bis) feld->setValue(jahre_.bis);
        if (feld->value() < jahre_.von) feld->setValue(jahre_.von);
    }
    // The range never runs backwards.
    if (feld != RxSpinEdit[3] && RxSpinEdit[2]->value() < RxSpinEdit[1]->value())
        RxSpinEdit[2]->setValue(RxSpinEdit[1]->value());
}

void TForm12::quartale_begrenzen() {
    if (RxSpinEdit[5]->value() < RxSpinEdit[4]->value()) RxSpinEdit[5]->setValue(RxSpinEdit[4]->value());
}

void TForm12::Button1Click() {
    // The print opening starts without a period; the button stays disabled until one is ticked.
    if (!CheckBox1->isChecked() && !CheckBox2->isChecked()) return;
    for (int n : {1, 2, 3}) jahre_begrenzen(RxSpinEdit[n]);
    quartale_begrenzen();

    auswahl_begriff.clear();
    jahr_von_text.clear();
    jahr_bis_text.clear();
    jahr_anzahl = 0;
    quartal_anzahl = 0;
    int feld = 1;
    for (int k = 1; k <= 5; ++k)
        if (RadioButton[k]->isChecked()) feld = k;
    ShortString<70> kurz;
    kurz.set(Edit[feld]->text());
    auswahl_begriff = kurz.get();
    berechnungs_art = feld;
    jahr_von_text = QString::number(RxSpinEdit[1]->value());
    jahr_bis_text = QString::number(RxSpinEdit[2]->value());
    if (CheckBox1->isChecked()) {
        such_art = 1;
        jahr_von = RxSpinEdit[1]->value();
        jahr_bis = RxSpinEdit[2]->value();
        jahr_anzahl = jahr_bis - jahr_von + 1;
    } else {
        such_art = 2;
        quartal_von_text = QString::number(RxSpinEdit[4]->value());
        quartal_bis_text = QString::number(RxSpinEdit[5]->value());
        jahr_bis_text = QString::number(RxSpinEdit[3]->value());
        jahr_bis = RxSpinEdit[3]->value();
        quartal_von = RxSpinEdit[4]->value();
        quartal_bis = RxSpinEdit[5]->value();
        quartal_anzahl = quartal_bis - quartal_von + 1;
    }
    if (berechnung_zuzahlung == 1 && auswahl_begriff.isEmpty()) berechnungs_art = 6;

    schliessen_ohne_rueckkehr();
    if (drucken_) {
        ka_zuruecktreten();
        auto* f = new TForm14;
        fenster_faerben(f);
        drucken_zuza_berechnen(f);
        f->Label2->setText(belastung_text::kAuswahlDruckMarke);
        f->zeigen();
        return;
    }
    auto* ergebnis = new TForm6;
    fenster_faerben(ergebnis);
    if (!ergebnis->daten_ansehen()) delete ergebnis;
}

void TForm12::schliessen_ohne_rueckkehr() {
    eigener_schluss_ = true;
    if (drucken_) close();
    else accept();
}

void TForm12::Button2Click() {
    eigener_schluss_ = true;
    if (drucken_) close();
    else reject();
    ka_erneuern();
}

void TForm12::closeEvent(QCloseEvent* e) {
    // The title-bar close does what "Beenden" does.
    if (!eigener_schluss_) {
        eigener_schluss_ = true;
        ka_erneuern();
    }
    TFenster::closeEvent(e);
}
