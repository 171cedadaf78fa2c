#include "costs_addresses/tmed_ausw.h"

#include <QButtonGroup>
#include <QCheckBox>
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
#include <QSignalBlocker>

#include "appearance/fensterfarben.h"
#include "appearance/listen_teile.h"
#include "costs_addresses/kosten_adressen_texte.h"
#include "costs_addresses/kosten_haken.h"
#include "costs_addresses/tkosten_liste.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tspinedit.h"
#include "platform/meldung.h"
#include "platform/short_string.h"
#include "storage/auswahllisten.h"
#include "storage/globale.h"
#include "storage/labor.h"
#include "storage/medlab.h"

namespace {
TMed_ausw*& zeiger() {
    static TMed_ausw* f = nullptr;
    return f;
}

// A year of the reader's range; an empty range gives this year.
int jahr_aus(const QString& text) {
    bool ok = false;
    const int j = text.trimmed().toInt(&ok);
    return ok && j > 0 ? j : QDate::currentDate().year();
}
}  // namespace

TMed_ausw* TMed_ausw::instanz() {
    if (!zeiger()) zeiger() = new TMed_ausw;
    return zeiger();
}

void TMed_ausw::freigeben() {
    delete zeiger();
    zeiger() = nullptr;
}

TMed_ausw::TMed_ausw(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("Med_ausw"));
    setWindowTitle(QStringLiteral("Berechnung"));
    hilfe_kontext_setzen(1400);
    auto* haupt = randlose_spalte(this);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    auto* spalten = new QHBoxLayout(Panel1);
    spalten->setContentsMargins(8, 8, 8, 8);
    spalten->setSpacing(10);
    // Left: the three choices and the period; right: the pick lists, one at a time.
    auto* links = new QGridLayout;
    links->setHorizontalSpacing(8);
    wahl_anlegen(links);
    zeitraum_anlegen(links, 3);
    spalten->addLayout(links, 3);
    listen_anlegen();
    spalten->addWidget(GroupBox1, 2);
    haupt->addWidget(Panel1, 1);
    leiste_anlegen();
    haupt->addWidget(Panel2);
    verbinden();

    CheckBox1->setChecked(true);
    RadioButton1->setChecked(true);
    wahl_zeigen(1);
    resize(720, 380);
}

void TMed_ausw::wahl_anlegen(QGridLayout* links) {
    RadioButton1 = new QRadioButton(QStringLiteral("Fachrichtung"), Panel1);
    RadioButton2 = new QRadioButton(QStringLiteral("Arzt"), Panel1);
    RadioButton4 = new QRadioButton(QStringLiteral("Medikament"), Panel1);
    Edit1 = new QLineEdit(Panel1);
    Edit2 = new QLineEdit(Panel1);
    Edit4 = new QLineEdit(Panel1);
    int r = 0;
    for (auto [knopf, feld, name] : {std::tuple{RadioButton1, Edit1, 1}, std::tuple{RadioButton2, Edit2, 2},
                                     std::tuple{RadioButton4, Edit4, 4}}) {
        knopf->setObjectName(QStringLiteral("RadioButton%1").arg(name));
        feld->setObjectName(QStringLiteral("Edit%1").arg(name));
        feld->setMinimumWidth(260);
        links->addWidget(knopf, r, 0);
        links->addWidget(feld, r, 1, 1, 4);
        ++r;
    }
    Edit1->setReadOnly(true);
    Edit2->setReadOnly(true);
    Edit4->setMaxLength(250);
}

void TMed_ausw::zeitraum_anlegen(QGridLayout* links, int r) {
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
    auto* zeitraum = new QButtonGroup(this);
    zeitraum->setExclusive(true);
    zeitraum->addButton(CheckBox1);
    zeitraum->addButton(CheckBox2);
    const int heuer = QDate::currentDate().year();
    links->addWidget(CheckBox1, r, 0);
    links->addWidget(spin(1, 1900, 9999), r, 1);
    links->addWidget(new QLabel(QStringLiteral("bis"), Panel1), r, 2, Qt::AlignCenter);
    links->addWidget(spin(2, 1900, 9999), r, 3);
    ++r;
    links->addWidget(CheckBox2, r, 0);
    links->addWidget(spin(4, 1, 4), r, 1);
    links->addWidget(new QLabel(QStringLiteral("-"), Panel1), r, 2, Qt::AlignCenter);
    links->addWidget(spin(5, 1, 4), r, 3);
    links->addWidget(spin(3, 1900, 9999), r, 4);
    ++r;
    links->setRowStretch(r, 1);
    links->setColumnStretch(4, 1);
    for (int n : {1, 2, 3}) RxSpinEdit[n]->setValue(heuer);
}

void TMed_ausw::listen_anlegen() {
    GroupBox1 = new QGroupBox(QStringLiteral("Fachrichtung"), Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* listen = new QVBoxLayout(GroupBox1);
    for (auto [liste, n] : {std::pair{&ListBox1, 1}, std::pair{&ListBox2, 2}, std::pair{&ListBox4, 4}}) {
        *liste = new QListWidget(GroupBox1);
        (*liste)->setObjectName(QStringLiteral("ListBox%1").arg(n));
        (*liste)->setMinimumSize(240, 200);
        listen->addWidget(*liste);
    }
}

void TMed_ausw::leiste_anlegen() {
    Button1 = leisten_knopf(this, 1, QStringLiteral("Berechnen >>"));
    Button2 = leisten_knopf(this, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(this, 3, QStringLiteral("Hilfe"));
    Panel2 = knopfleiste(this, {Button1, Button2, Button3}, QStringLiteral("Panel2"));
}

void TMed_ausw::verbinden() {
    connect(RadioButton1, &QRadioButton::clicked, this, &TMed_ausw::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TMed_ausw::RadioButton2Click);
    connect(RadioButton4, &QRadioButton::clicked, this, &TMed_ausw::RadioButton4Click);
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool an) {
        if (an) CheckBox1Click();
    });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool an) {
        if (an) CheckBox2Click();
    });
    auto uebernehmen = [](QListWidget* liste, QLineEdit* feld) {
        connect(liste, &QListWidget::itemClicked, feld, [feld](QListWidgetItem* e) {
            if (e) feld->setText(e->text());
        });
    };
    uebernehmen(ListBox1, Edit1);
    uebernehmen(ListBox2, Edit2);
    uebernehmen(ListBox4, Edit4);
    connect(RxSpinEdit[1], &QSpinBox::valueChanged, this, [this] { jahr_geaendert(1); });
    connect(RxSpinEdit[2], &QSpinBox::valueChanged, this, [this] { jahr_geaendert(2); });
    connect(RxSpinEdit[4], &QSpinBox::valueChanged, this, &TMed_ausw::quartal_geaendert);
    connect(RxSpinEdit[5], &QSpinBox::valueChanged, this, &TMed_ausw::quartal_geaendert);
    connect(Button1, &QPushButton::clicked, this, &TMed_ausw::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TMed_ausw::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

void TMed_ausw::vorbereiten(bool medikamente) {
    ListBox1->clear();
    ListBox1->addItems(auswahl::eintraege(kosten_listen::kFachrichtung));
    ListBox1->sortItems();
    ListBox2->clear();
    ListBox2->addItems(auswahl::eintraege(kosten_listen::kArzt));
    ListBox2->sortItems();
    ListBox4->clear();
    ListBox4->addItems(auswahl::eintraege(kosten_listen::kMedikament));
    ListBox4->sortItems();
    setWindowTitle(QStringLiteral("Berechnung"));
    Edit1->clear();
    // The year bounds come from this opening's reader; the quarters start at 1.
    const int von = jahr_aus(zuza_jahr_von), bis = std::max(von, jahr_aus(zuza_jahr_bis));
    for (int n : {1, 2, 3}) {
        const QSignalBlocker sperre(RxSpinEdit[n]);
        RxSpinEdit[n]->setRange(von, bis);
    }
    RxSpinEdit[1]->setValue(von);
    RxSpinEdit[2]->setValue(bis);
    RxSpinEdit[3]->setValue(bis);
    RxSpinEdit[4]->setValue(1);
    RxSpinEdit[5]->setValue(1);
    if (CheckBox1->isChecked()) CheckBox1Click();
    else CheckBox1->setChecked(true);
    such_art = 1;
    RadioButton4->setEnabled(medikamente);
    if (!medikamente && RadioButton4->isChecked()) RadioButton1->setChecked(true);
    wahl_zeigen(1);
    RadioButton1->setChecked(true);
}

void TMed_ausw::showEvent(QShowEvent* e) {
    TFenster::showEvent(e);
    if (!RadioButton1->isChecked()) {
        RadioButton1->setChecked(true);
        RadioButton1Click();
    }
    Edit1->setFocus();
}

void TMed_ausw::wahl_zeigen(int art) {
    berechnungs_art = art;
    const struct {
        QLineEdit* feld;
        QListWidget* liste;
        int art;
        const char* titel;
    } wahl[] = {{Edit1, ListBox1, 1, "Fachrichtung"}, {Edit2, ListBox2, 2, "Praxis"}, {Edit4, ListBox4, 4, "Medikamente"}};
    for (const auto& w : wahl) {
        const bool an = w.art == art;
        w.feld->setEnabled(an);
        if (!an) w.feld->clear();
        w.liste->setVisible(an);
        w.liste->setEnabled(an);
        if (an) {
            GroupBox1->setTitle(QString::fromUtf8(w.titel));
            w.feld->setFocus();
        }
    }
}

void TMed_ausw::RadioButton1Click() { wahl_zeigen(1); }
void TMed_ausw::RadioButton2Click() { wahl_zeigen(2); }
void TMed_ausw::RadioButton4Click() { wahl_zeigen(4); }

void TMed_ausw::CheckBox1Click() {
    such_art = 1;
    RxSpinEdit[1]->setEnabled(true);
    RxSpinEdit[2]->setEnabled(true);
    for (int n : {3, 4, 5}) RxSpinEdit[n]->setEnabled(false);
    Button1->setEnabled(true);
}

void TMed_ausw::CheckBox2Click() {
    such_art = 2;
    for (int n : {3, 4, 5}) RxSpinEdit[n]->setEnabled(true);
    RxSpinEdit[1]->setEnabled(false);
    RxSpinEdit[2]->setEnabled(false);
    Button1->setEnabled(true);
}

void TMed_ausw::jahr_geaendert(int) {
    // The range runs forward: a last year below the first is raised to it.
    if (RxSpinEdit[2]->value() < RxSpinEdit[1]->value()) RxSpinEdit[2]->setValue(RxSpinEdit[1]->value());
}

void TMed_ausw::quartal_geaendert() {
    if (RxSpinEdit[5]->value() < RxSpinEdit[4]->value()) RxSpinEdit[5]->setValue(RxSpinEdit[4]->value());
}

QStringList TMed_ausw::zeitraum_texte() const {
    if (CheckBox2->isChecked())
        return {QStringLiteral("Quartal"), quartal_von_text, QStringLiteral("bis"), quartal_bis_text, jahr_bis_text};
    return {QStringLiteral("Jahr"), jahr_von_text, QStringLiteral("bis"), jahr_bis_text, QString()};
}

void TMed_ausw::Button1Click() {
    if (Edit1->text().isEmpty() && Edit2->text().isEmpty() && Edit4->text().isEmpty()) {
        meldung(kosten_text::kKeinBegriff, MeldungArt::Information);
        return;
    }
    auswahl_begriff.clear();
    jahr_von_text.clear();
    jahr_bis_text.clear();
    jahr_anzahl = 0;
    quartal_anzahl = 0;
    QString begriff;
    if (RadioButton1->isChecked()) {
        begriff = Edit1->text();
        berechnungs_art = 1;
    } else if (RadioButton2->isChecked()) {
        begriff = Edit2->text();
        berechnungs_art = 2;
    } else {
        begriff = Edit4->text();
        berechnungs_art = 4;
    }
    ShortString<70> kurz;
    kurz.set(begriff);
    auswahl_begriff = kurz.get();
    // The spin fields hold their last valid value, also when their text was emptied.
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
    gewaehlte_bezeichnung = Edit4->text();
    const KostenWahl wahl = kosten_wahl_aus_globalen();

    ka_zuruecktreten();
    if (berechnung_medikamente == 1) {
        TKostenliste* liste = TKostenliste::instanz(KostenArt::Medikamente);
        liste->zeitraum_setzen(zeitraum_texte());
        liste->setWindowTitle(berechnungs_art == 1   ? QStringLiteral("Berechnung nach Fachrichtung")
                              : berechnungs_art == 2 ? QStringLiteral("Berechnung nach Arzt")
                                                     : QStringLiteral("Berechnung für ") + auswahl_begriff);
        med_lesen();
        if (medi_satz_anzahl < 1) {
            meldung(kosten_text::kKeineMedikamente, MeldungArt::Information);
            accept();
            ka_zurueckkehren();
            return;
        }
        accept();
        liste->daten_ansehen(wahl);
        liste->FilterGrid1Click();
        liste->FilterGrid1->setFocus();
        return;
    }
    TKostenliste* liste =
        TKostenliste::instanz(berechnung_gesamtkosten == 1 ? KostenArt::Gesamt : KostenArt::Arzt);
    liste->zeitraum_setzen(zeitraum_texte());
    accept();
    liste->setWindowTitle(QStringLiteral("Berechnung für ") + (berechnungs_art == 1 ? Edit1->text() : Edit2->text()));
    if (liste->daten_ansehen(wahl)) liste->FilterGrid1Click();
    else ka_zurueckkehren();  // nothing matched: the message is shown, the main window comes back
}

void TMed_ausw::Button2Click() {
    accept();
    ka_erneuern();
}
