#include "blutzucker_dialoge.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "eingabe_hilfen.h"
#include "messreihen.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/gui/tzeitedit.h"
#include "platform/gui/zeichengrenze.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/reihen.h"
#include "storage/satz_datei.h"
#include "storage/stamm.h"
#include "vitals_haken.h"
#include "vitals_texte.h"

using namespace vitals_text;

namespace {
const QString kMg = QStringLiteral("mg/dL");
const QString kMmol = QStringLiteral("mmol/L");
}  // namespace

TBlutzuckerDialog::TBlutzuckerDialog(int bemerkung_grenze, QWidget* parent) : TFenster(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* haupt = randlose_spalte(this);
    Titel = new QLabel(QStringLiteral("Blutzuckermessung erfassen"), this);
    Titel->setAlignment(Qt::AlignCenter);
    QFont tf(QStringLiteral("Serif"));
    tf.setPointSize(16);
    tf.setBold(true);
    Titel->setFont(tf);
    Titel->setContentsMargins(0, 8, 0, 4);
    haupt->addWidget(Titel);
    auto* balken = new QFrame(this);
    balken->setFixedHeight(4);
    balken->setStyleSheet(QStringLiteral("background-color: #87CEEB;"));
    haupt->addWidget(balken);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    Panel1->setAutoFillBackground(true);
    felder = new QGridLayout(Panel1);
    felder->setContentsMargins(14, 10, 14, 10);
    RadioButton1 = new QRadioButton(QStringLiteral("Erfassen in mg/dL"), Panel1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("Erfassen in mmol/L"), Panel1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    auto* einheiten = new QHBoxLayout;
    einheiten->addWidget(RadioButton1);
    einheiten->addWidget(RadioButton2);
    einheiten->addStretch(1);
    felder->addLayout(einheiten, 0, 0, 1, 3);

    CurrencyEdit1 = new TWaehrungEdit(Panel1);
    CurrencyEdit1->setObjectName(QStringLiteral("CurrencyEdit1"));
    ganzzahl_feld(CurrencyEdit1);
    CurrencyEdit1->setMaximumWidth(120);
    Einheit = new QLabel(QStringLiteral("mg/dl"), Panel1);
    DateEdit1 = new TDatumEdit(Panel1);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    SpeedButton2 = leer_knopf(Panel1, QStringLiteral("SpeedButton2"), QStringLiteral("Datum löschen"));
    MaskEdit2 = new TZeitEdit(Panel1);
    MaskEdit2->setObjectName(QStringLiteral("MaskEdit2"));
    SpeedButton3 = leer_knopf(Panel1, QStringLiteral("SpeedButton3"), QStringLiteral("Uhrzeit löschen"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    for (const char* t : kTageszeiten) ComboBox1->addItem(QString::fromUtf8(t));
    ComboBox1->addItem(QString());
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
    Bemerkung = new QLineEdit(Panel1);
    zeichen_grenze_setzen(Bemerkung, bemerkung_grenze);
    Bemerkung->setMinimumWidth(260);

    auto zeile = [&](int z, const char* text, QWidget* feld, QWidget* dazu) {
        auto* l = new QLabel(QString::fromUtf8(text), Panel1);
        l->setBuddy(feld);
        felder->addWidget(l, z, 0);
        auto* h = new QHBoxLayout;
        h->setSpacing(4);
        h->addWidget(feld);
        if (dazu) h->addWidget(dazu);
        h->addStretch(1);
        felder->addLayout(h, z, 1, 1, 2);
    };
    zeile(1, "Blutzuckerwert ", CurrencyEdit1, Einheit);
    zeile(2, "Datum der Messung", DateEdit1, SpeedButton2);
    zeile(3, "Uhrzeit der Messung", MaskEdit2, SpeedButton3);
    zeile(4, "Tageszeit", ComboBox1, nullptr);
    zeile(5, "Bemerkung", Bemerkung, nullptr);
    haupt->addWidget(Panel1, 1);

    Panel4 = new QFrame(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel4->setAutoFillBackground(true);
    new QHBoxLayout(Panel4);
    haupt->addWidget(Panel4);

    connect(SpeedButton2, &QToolButton::clicked, this, [this] { DateEdit1->leeren(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] {
        MaskEdit2->leeren();
        MaskEdit2->setFocus();
    });
    bei_klick(MaskEdit2, [this] { MaskEdit2->zeit_setzen(QTime::currentTime()); });
    bei_klick(DateEdit1, [this] {
        if (DateEdit1->leer()) DateEdit1->datum_setzen(QDate::currentDate());
    });
}

void TBlutzuckerDialog::stellen_setzen(bool mmol) {
    // The places belong to the display format too, so a mmol/L value keeps its decimals
    // when the field loses the focus.
    CurrencyEdit1->anzeigeformat_setzen(mmol ? QStringLiteral(",0.000;-,0.000") : QStringLiteral(",0;-,0"));
    CurrencyEdit1->dezimalstellen_setzen(mmol ? 3 : 0);
}

QString TBlutzuckerDialog::wert_text() const {
    return dezimal_feld_text(CurrencyEdit1, CurrencyEdit1->dezimalstellen());
}

bool TBlutzuckerDialog::pruefen() {
    datum_text = DateEdit1->text().left(10);
    if (!datum_pruefen()) {
        meldung(kFalschesDatum, MeldungArt::Information);
        return false;
    }
    datum_text = MaskEdit2->text().left(10);
    if (!zeit_pruefen()) {
        meldung(kFalscheZeit, MeldungArt::Information);
        return false;
    }
    if (!(wert_text() > QStringLiteral("0")) || !(DateEdit1->text() > QStringLiteral(" . .   "))) {
        meldung(kBlutzuckerPflicht, MeldungArt::Information);
        CurrencyEdit1->setFocus();
        return false;
    }
    return true;
}

void TBlutzuckerDialog::closeEvent(QCloseEvent* e) {
    if (!beendet_) {
        beendet_ = true;
        beenden();
    }
    TFenster::closeEvent(e);
}

// ---- TBlutzu ----

TBlutzu::TBlutzu(QWidget* parent) : TBlutzuckerDialog(40, parent) {
    setObjectName(QStringLiteral("Blutzu"));
    setWindowTitle(QStringLiteral("Blutzuckerwerte erfassen."));
    Einheit->setObjectName(QStringLiteral("Label10"));
    Bemerkung->setObjectName(QStringLiteral("Edit1"));
    hilfe_kontext_setzen(350);

    auto* balken = new QFrame(Panel1);
    balken->setFixedHeight(3);
    balken->setStyleSheet(QStringLiteral("background-color: #87CEEB;"));
    felder->addWidget(balken, 6, 0, 1, 3);
    auto beschriftung = [&](const char* name, const QString& text) {
        auto* l = new QLabel(text, Panel1);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    Label13 = beschriftung("Label13", QStringLiteral("0"));
    Label14 = beschriftung("Label14", QStringLiteral("mg/dl"));
    Label7 = beschriftung("Label7", QStringLiteral("0"));
    Label8 = beschriftung("Label8", QStringLiteral("mg/dl"));
    Label11 = beschriftung("Label11", QString());
    auto vergleich = [&](int z, const char* text, QLabel* wert, QLabel* einheit) {
        felder->addWidget(new QLabel(QString::fromUtf8(text), Panel1), z, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(wert);
        if (einheit) h->addWidget(einheit);
        h->addStretch(1);
        felder->addLayout(h, z, 1, 1, 2);
    };
    vergleich(7, "Ihr Anfangswert betrug :", Label13, Label14);
    vergleich(8, "Ihr letzter Wert betrug  :", Label7, Label8);
    vergleich(9, "Ergebniss                     :", Label11, nullptr);

    Button1 = leisten_knopf(Panel4, 1, QStringLiteral("Speichern >>>"));
    Button2 = leisten_knopf(Panel4, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(Panel4, 3, QStringLiteral("Hilfe"));
    auto* l = static_cast<QHBoxLayout*>(Panel4->layout());
    l->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button3}) l->addWidget(b);
    l->addStretch(1);
    setTabOrder(DateEdit1, MaskEdit2);
    setTabOrder(MaskEdit2, Bemerkung);
    setTabOrder(Bemerkung, RadioButton1);
    setTabOrder(RadioButton1, RadioButton2);
    setTabOrder(RadioButton2, ComboBox1);
    setTabOrder(ComboBox1, CurrencyEdit1);
    setTabOrder(CurrencyEdit1, Button1);

    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool an) {
        if (an) RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool an) {
        if (an) RadioButton2Click();
    });
    connect(Button1, &QPushButton::clicked, this, &TBlutzu::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TBlutzu::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

void TBlutzu::vorbereiten() {
    DateEdit1->datum_setzen(QDate::currentDate());
    MaskEdit2->zeit_setzen(QTime::currentTime());
    const ErsterLetzter el = blutzucker_erster_letzter(reihen_pfad(Reihenart::Blutzucker));
    datei_satzanzahl = el.anzahl;
    const QString einheit = stamm_satz.blutzucker_einheit.get();
    if (el.gelesen) {
        Label13->setText(dezimal_text(el.erster));
        Label7->setText(dezimal_text(el.letzter));
        Label11->setText(blutzucker_ergebnis(el.letzter - el.erster, einheit));
    } else {
        Label13->setText(QStringLiteral("0"));
        Label7->setText(QStringLiteral("0"));
        Label11->clear();
    }
    if (einheit == kMg) RadioButton1->setChecked(true);
    else if (einheit == kMmol) RadioButton2->setChecked(true);
}

void TBlutzu::einheit_waehlen(bool mmol) {
    const QString alt = stamm_satz.blutzucker_einheit.get();
    stamm_satz.blutzucker_einheit.set(mmol ? kMmol : kMg);
    stellen_setzen(mmol);
    CurrencyEdit1->setValue(0.0);
    for (QLabel* l : {Einheit, Label14, Label8}) l->setText(mmol ? kMmol : kMg);
    if (alt != stamm_satz.blutzucker_einheit.get() && !stamm_speichern())
        meldung(kDiagrammSchalterFehler, MeldungArt::Fehler);  // the unit stays chosen for this session
}

void TBlutzu::RadioButton1Click() { einheit_waehlen(false); }
void TBlutzu::RadioButton2Click() { einheit_waehlen(true); }

void TBlutzu::Button1Click() {
    if (!pruefen()) return;
    TBlutzucker_satz s{};
    const QString wert = wert_text();
    s.wert.set(wert);
    s.datum.set(DateEdit1->text().left(10));
    s.uhrzeit.set(MaskEdit2->text().left(10));
    s.tageszeit.set(ComboBox1->currentText());
    s.bemerkung.set(Bemerkung->text());
    s.einheit.set(RadioButton1->isChecked() ? kMg : (RadioButton2->isChecked() ? kMmol : QString()));

    // The comparison with the series' first value, read anew.
    const ErsterLetzter el = blutzucker_erster_letzter(reihen_pfad(Reihenart::Blutzucker));
    const double neu = dezimal_lesen(wert).value_or(0.0);
    const double d = neu - el.erster;
    s.tendenz.set(blutzucker_tendenz(d, !el.gelesen));
    blutzucker_satz = s;
    if (!blz_speichern()) return;  // the store routine has shown the failure; the fields stay

    const QString einheit = stamm_satz.blutzucker_einheit.get();
    if (!el.gelesen) Label13->setText(wert);
    Label11->setText(el.gelesen ? blutzucker_ergebnis(d, einheit) : QStringLiteral("Der erste Wert."));
    Label7->setText(wert);
    CurrencyEdit1->setValue(0.0);
    Bemerkung->clear();
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
    MaskEdit2->zeit_setzen(QTime::currentTime());
    CurrencyEdit1->setFocus();
}

void TBlutzu::Button2Click() {
    beendet_ = true;
    done(QDialog::Rejected);
    vitals_erneuern();
}

// ---- TForm223 ----

TForm223::TForm223(QWidget* parent) : TBlutzuckerDialog(40, parent) {
    setObjectName(QStringLiteral("Form223"));
    setWindowTitle(QStringLiteral("Blutzuckerwerte ansehen/ändern."));
    Titel->setText(QStringLiteral("Blutzuckerwerte ansehen/ändern"));
    Einheit->setObjectName(QStringLiteral("Label1"));
    Bemerkung->setObjectName(QStringLiteral("Edit3"));
    hilfe_kontext_setzen(1204);
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    felder->addWidget(new QLabel(QStringLiteral("Tendenz"), Panel1), 6, 0);
    felder->addWidget(Edit1, 6, 1, 1, 2);

    auto* nav = new QFrame(this);
    nav->setObjectName(QStringLiteral("Panel2"));
    nav->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    nav->setAutoFillBackground(true);
    auto* nl = new QHBoxLayout(nav);
    Label7 = new QLabel(nav);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label8 = new QLabel(nav);
    Label8->setObjectName(QStringLiteral("Label8"));
    auto navknopf = [&](int n, const char* t) {
        auto* b = new QPushButton(QString::fromUtf8(t), nav);
        b->setObjectName(QStringLiteral("Button%1").arg(n));
        b->setAutoDefault(false);
        b->setFixedWidth(40);
        return b;
    };
    Button6 = navknopf(6, "<<");
    Button7 = navknopf(7, "<");
    Button8 = navknopf(8, ">");
    Button9 = navknopf(9, ">>");
    nl->addWidget(new QLabel(QStringLiteral("Datensatz "), nav));
    nl->addWidget(Label7);
    nl->addWidget(new QLabel(QStringLiteral("von"), nav));
    nl->addWidget(Label8);
    nl->addStretch(1);
    for (QPushButton* b : {Button6, Button7, Button8, Button9}) nl->addWidget(b);
    static_cast<QVBoxLayout*>(layout())->insertWidget(3, nav);

    Button1 = leisten_knopf(Panel4, 1, QStringLiteral("Speichern >>"));
    Button2 = leisten_knopf(Panel4, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(Panel4, 3, QStringLiteral("Hilfe"));
    Button4 = leisten_knopf(Panel4, 4, QStringLiteral("Löschen !!!"));
    auto* l = static_cast<QHBoxLayout*>(Panel4->layout());
    l->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) l->addWidget(b);
    l->addStretch(1);
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool an) {
        if (an) {
            Einheit->setText(kMg);
            stellen_setzen(false);
        }
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool an) {
        if (an) {
            Einheit->setText(kMmol);
            stellen_setzen(true);
        }
    });
    connect(Button1, &QPushButton::clicked, this, &TForm223::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm223::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button4, &QPushButton::clicked, this, &TForm223::Button4Click);
    connect(Button6, &QPushButton::clicked, this, &TForm223::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm223::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm223::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm223::Button9Click);
}

void TForm223::showEvent(QShowEvent* e) {
    TBlutzuckerDialog::showEvent(e);
    CurrencyEdit1->setFocus();
}

void TForm223::knoepfe_setzen() {
    const bool vorne = datensatz_nr > 1;
    const bool hinten = datensatz_nr < datensatz_anzahl;
    Button6->setEnabled(vorne || datensatz_nr >= datensatz_anzahl);
    Button7->setEnabled(vorne || datensatz_nr >= datensatz_anzahl);
    Button8->setEnabled(hinten);
    Button9->setEnabled(hinten);
}

void TForm223::ausgeben() {
    Label7->setText(QString::number(datensatz_nr));
    Label8->setText(QString::number(datensatz_anzahl));
    knoepfe_setzen();
    SatzDatei datei(reihen_pfad(Reihenart::Blutzucker), static_cast<int>(sizeof(TBlutzucker_satz)));
    TBlutzucker_satz s{};
    gezeigt_gueltig_ = datei.existiert() && datei.lesen(datensatz_nr, &s);
    if (!gezeigt_gueltig_) return;
    gezeigt_ = s;
    {
        // Both unit buttons cleared first; then the record's own unit.
        QSignalBlocker b1(RadioButton1), b2(RadioButton2);
        RadioButton1->setAutoExclusive(false);
        RadioButton2->setAutoExclusive(false);
        RadioButton1->setChecked(false);
        RadioButton2->setChecked(false);
        RadioButton1->setAutoExclusive(true);
        RadioButton2->setAutoExclusive(true);
    }
    const QString einheit = s.einheit.get();
    if (einheit == kMg) RadioButton1->setChecked(true);
    if (einheit == kMmol) RadioButton2->setChecked(true);
    stellen_setzen(einheit == kMmol);
    if (einheit == kMg || einheit == kMmol) Einheit->setText(einheit);
    CurrencyEdit1->setValue(dezimal_lesen(s.wert.get()).value_or(0.0));
    DateEdit1->setText(s.datum.get());
    MaskEdit2->setText(s.uhrzeit.get());
    ComboBox1->setEditText(s.tageszeit.get());
    Edit1->setText(s.tendenz.get());
    Bemerkung->setText(s.bemerkung.get());
}

void TForm223::Button6Click() {
    datensatz_nr = 1;
    ausgeben();
}
void TForm223::Button7Click() {
    datensatz_nr = std::max(1, datensatz_nr - 1);
    ausgeben();
}
void TForm223::Button8Click() {
    datensatz_nr = std::min(std::max(1, datensatz_anzahl), datensatz_nr + 1);
    ausgeben();
}
void TForm223::Button9Click() {
    datensatz_nr = std::max(1, datensatz_anzahl);
    ausgeben();
}

void TForm223::Button1Click() {
    if (!pruefen()) return;
    if (!gezeigt_gueltig_) {
        meldung(kNichtMehrDa, MeldungArt::Information);
        return;
    }
    TBlutzucker_satz s{};
    s.wert.set(wert_text());
    s.datum.set(DateEdit1->text().left(10));
    s.uhrzeit.set(MaskEdit2->text().left(10));
    s.tageszeit.set(ComboBox1->currentText());
    s.tendenz.set(Edit1->text());
    s.bemerkung.set(Bemerkung->text());
    s.einheit.set(RadioButton1->isChecked() ? kMg : (RadioButton2->isChecked() ? kMmol : gezeigt_.einheit.get()));
    int neue_nr = datensatz_nr;
    const Aenderung a = reihen_satz_aendern(dateiart::blz, reihen_pfad(Reihenart::Blutzucker), datensatz_nr, &gezeigt_,
                                            &s, &neue_nr);
    if (a != Aenderung::Erledigt) {
        meldung(a == Aenderung::Fehler ? kAenderungFehler : kNichtMehrDa,
                a == Aenderung::Fehler ? MeldungArt::Fehler : MeldungArt::Information);
        return;
    }
    rueckmeldung_gespeichert(Rueckmeldeziel::Dateneingabe);
    datensatz_nr = neue_nr;
    ausgeben();
    CurrencyEdit1->setFocus();
}

void TForm223::Button4Click() {
    if (frage(kLoeschFrage, MeldungArt::Warnung, Knoepfe::JaNein, Vorgabe::Nein) != Antwort::Ja) return;
    const Aenderung a = gezeigt_gueltig_ ? reihen_satz_entfernen(dateiart::blz, reihen_pfad(Reihenart::Blutzucker),
                                                                 datensatz_nr, &gezeigt_)
                                         : Aenderung::NichtVorhanden;
    if (a != Aenderung::Erledigt) {
        meldung(a == Aenderung::Fehler ? kAenderungFehler : kNichtMehrDa,
                a == Aenderung::Fehler ? MeldungArt::Fehler : MeldungArt::Information);
        return;
    }
    beendet_ = true;
    done(QDialog::Accepted);
    vitals_zurueckkehren();
}

void TForm223::Button2Click() {
    beendet_ = true;
    done(QDialog::Rejected);
    vitals_erneuern();
}
