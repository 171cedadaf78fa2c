#include "blutdruck_dialoge.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "eingabe_hilfen.h"
#include "messreihen.h"
#include "platform/datum.h"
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
#include "vitals_haken.h"
#include "vitals_texte.h"

using namespace vitals_text;

TBlutdruckDialog::TBlutdruckDialog(int bemerkung_grenze, QWidget* parent) : TFenster(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* haupt = randlose_spalte(this);
    Label1 = new QLabel(QStringLiteral("Blutdruckmessung erfassen"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont tf(QStringLiteral("Serif"));
    tf.setPointSize(16);
    tf.setBold(true);
    Label1->setFont(tf);
    Label1->setContentsMargins(0, 8, 0, 8);
    haupt->addWidget(Label1);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    Panel1->setAutoFillBackground(true);
    auto* g = new QGridLayout(Panel1);
    g->setContentsMargins(14, 10, 14, 10);
    g->setHorizontalSpacing(10);
    auto zahl = [&](const char* name, int zeile, const char* text, const char* zusatz, const char* einheit) {
        auto* f = new TWaehrungEdit(Panel1);
        f->setObjectName(QString::fromLatin1(name));
        ganzzahl_feld(f);
        f->setMaximumWidth(120);
        auto* l = new QLabel(QString::fromUtf8(text), Panel1);
        l->setBuddy(f);
        g->addWidget(l, zeile, 0);
        if (zusatz) g->addWidget(new QLabel(QString::fromUtf8(zusatz), Panel1), zeile, 1);
        g->addWidget(f, zeile, 2);
        if (einheit) g->addWidget(new QLabel(QString::fromUtf8(einheit), Panel1), zeile, 3);
        return f;
    };
    CurrencyEdit1 = zahl("CurrencyEdit1", 0, "Oberer Wert", "(Systolischer Wert)", "mm Hg");
    CurrencyEdit2 = zahl("CurrencyEdit2", 1, "Unterer Wert ", "(Disastolischer Wert)", "mm Hg");
    CurrencyEdit3 = zahl("CurrencyEdit3", 2, "Puls", nullptr, nullptr);
    DateEdit1 = new TDatumEdit(Panel1);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    SpeedButton2 = leer_knopf(Panel1, QStringLiteral("SpeedButton2"), QStringLiteral("Datum löschen"));
    MaskEdit2 = new TZeitEdit(Panel1);
    MaskEdit2->setObjectName(QStringLiteral("MaskEdit2"));
    SpeedButton3 = leer_knopf(Panel1, QStringLiteral("SpeedButton3"), QStringLiteral("Uhrzeit löschen"));
    Bemerkung = new QLineEdit(Panel1);
    zeichen_grenze_setzen(Bemerkung, bemerkung_grenze);
    auto* ld = new QLabel(QStringLiteral("Datum der Messung"), Panel1);
    ld->setBuddy(DateEdit1);
    auto* lz = new QLabel(QStringLiteral("Uhrzeit der Messung"), Panel1);
    lz->setBuddy(MaskEdit2);
    auto* lb = new QLabel(QStringLiteral("Bemerkung"), Panel1);
    lb->setBuddy(Bemerkung);
    auto paar = [&](QWidget* feld, QToolButton* knopf) {
        auto* h = new QHBoxLayout;
        h->setSpacing(4);
        h->addWidget(feld);
        h->addWidget(knopf);
        h->addStretch(1);
        return h;
    };
    g->addWidget(ld, 3, 0);
    g->addLayout(paar(DateEdit1, SpeedButton2), 3, 2, 1, 2);
    g->addWidget(lz, 4, 0);
    g->addLayout(paar(MaskEdit2, SpeedButton3), 4, 2, 1, 2);
    g->addWidget(lb, 5, 0);
    g->addWidget(Bemerkung, 5, 1, 1, 3);
    Bemerkung->setMinimumWidth(300);
    haupt->addWidget(Panel1, 1);

    Panel3 = new QFrame(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel3->setAutoFillBackground(true);
    new QHBoxLayout(Panel3);
    haupt->addWidget(Panel3);
    erstes_feld_setzen(CurrencyEdit1);

    connect(SpeedButton2, &QToolButton::clicked, this, [this] { DateEdit1->leeren(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] {
        MaskEdit2->leeren();
        MaskEdit2->setFocus();
    });
    bei_klick(MaskEdit2, [this] { MaskEdit2->zeit_setzen(QTime::currentTime()); });
}

bool TBlutdruckDialog::pruefen() {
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
    if (ganzzahl_text(CurrencyEdit1).isEmpty() || ganzzahl_text(CurrencyEdit2).isEmpty() ||
        !(DateEdit1->text() > QStringLiteral(" . .   "))) {
        meldung(kBlutdruckPflicht, MeldungArt::Information);
        return false;
    }
    return true;
}

TBlutdruck_satz TBlutdruckDialog::satz_aus_feldern() const {
    TBlutdruck_satz s{};
    s.oberer_wert.set(ganzzahl_text(CurrencyEdit1));
    s.unterer_wert.set(ganzzahl_text(CurrencyEdit2));
    s.puls.set(ganzzahl_text(CurrencyEdit3));
    s.datum.set(DateEdit1->text().left(10));
    s.uhrzeit.set(MaskEdit2->text().left(10));
    s.bemerkung.set(Bemerkung->text());
    return s;
}

void TBlutdruckDialog::felder_aus_satz(const TBlutdruck_satz& s) {
    CurrencyEdit1->setValue(dezimal_lesen(s.oberer_wert.get()).value_or(0.0));
    CurrencyEdit2->setValue(dezimal_lesen(s.unterer_wert.get()).value_or(0.0));
    CurrencyEdit3->setValue(dezimal_lesen(s.puls.get()).value_or(0.0));
    DateEdit1->setText(s.datum.get());
    MaskEdit2->setText(s.uhrzeit.get());
    Bemerkung->setText(s.bemerkung.get());
}

void TBlutdruckDialog::werte_leeren() {
    CurrencyEdit1->setValue(0.0);
    CurrencyEdit2->setValue(0.0);
    CurrencyEdit3->setValue(0.0);
    Bemerkung->clear();
    CurrencyEdit1->setFocus();
}

void TBlutdruckDialog::closeEvent(QCloseEvent* e) {
    if (!beendet_) {
        beendet_ = true;
        beenden();
    }
    TFenster::closeEvent(e);
}

// ---- TForm2 ----

TForm2::TForm2(QWidget* parent) : TBlutdruckDialog(60, parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Blutdruckwerte erfassen."));
    Bemerkung->setObjectName(QStringLiteral("Edit1"));
    hilfe_kontext_setzen(300);
    Button1 = leisten_knopf(Panel3, 1, QStringLiteral("Speichern >>>"));
    Button2 = leisten_knopf(Panel3, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(Panel3, 3, QStringLiteral("Hilfe"));
    auto* l = static_cast<QHBoxLayout*>(Panel3->layout());
    l->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button3}) l->addWidget(b);
    l->addStretch(1);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

void TForm2::vorbereiten() {
    DateEdit1->datum_setzen(QDate::currentDate());
    MaskEdit2->zeit_setzen(QTime::currentTime());
}

void TForm2::Button1Click() {
    if (!pruefen()) return;
    blutdruck_satz = satz_aus_feldern();
    if (!blt_speichern()) return;  // the store routine has shown the failure; the fields stay
    werte_leeren();
}

void TForm2::Button2Click() {
    beendet_ = true;
    done(QDialog::Rejected);
    vitals_erneuern();
}

// ---- TForm222 ----

TForm222::TForm222(QWidget* parent) : TBlutdruckDialog(40, parent) {
    setObjectName(QStringLiteral("Form222"));
    setWindowTitle(QStringLiteral("Blutdruckwerte ansehen/ändern."));
    Label1->setText(QStringLiteral("Blutdruckwerte ansehen/ändern"));
    Bemerkung->setObjectName(QStringLiteral("Edit3"));
    hilfe_kontext_setzen(1202);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    Panel2->setAutoFillBackground(true);
    auto* nav = new QHBoxLayout(Panel2);
    Label7 = new QLabel(Panel2);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label8 = new QLabel(Panel2);
    Label8->setObjectName(QStringLiteral("Label8"));
    auto navknopf = [&](int n, const char* t) {
        auto* b = new QPushButton(QString::fromUtf8(t), Panel2);
        b->setObjectName(QStringLiteral("Button%1").arg(n));
        b->setAutoDefault(false);
        b->setFixedWidth(40);
        return b;
    };
    Button6 = navknopf(6, "<<");
    Button7 = navknopf(7, "<");
    Button8 = navknopf(8, ">");
    Button9 = navknopf(9, ">>");
    nav->addWidget(new QLabel(QStringLiteral("Datensatz "), Panel2));
    nav->addWidget(Label7);
    nav->addWidget(new QLabel(QStringLiteral("von"), Panel2));
    nav->addWidget(Label8);
    nav->addStretch(1);
    for (QPushButton* b : {Button6, Button7, Button8, Button9}) nav->addWidget(b);
    static_cast<QVBoxLayout*>(layout())->insertWidget(2, Panel2);

    Button1 = leisten_knopf(Panel3, 1, QStringLiteral("Speichern >>"));
    Button2 = leisten_knopf(Panel3, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(Panel3, 3, QStringLiteral("Hilfe"));
    Button4 = leisten_knopf(Panel3, 4, QStringLiteral("Löschen !!!"));
    auto* l = static_cast<QHBoxLayout*>(Panel3->layout());
    l->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) l->addWidget(b);
    l->addStretch(1);
    connect(Button1, &QPushButton::clicked, this, &TForm222::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm222::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button4, &QPushButton::clicked, this, &TForm222::Button4Click);
    connect(Button6, &QPushButton::clicked, this, &TForm222::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm222::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm222::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm222::Button9Click);
    bei_klick(DateEdit1, [this] {
        if (DateEdit1->leer()) DateEdit1->datum_setzen(QDate::currentDate());
    });
}

void TForm222::showEvent(QShowEvent* e) {
    TBlutdruckDialog::showEvent(e);
    CurrencyEdit1->setFocus();
}

void TForm222::knoepfe_setzen() {
    const bool vorne = datensatz_nr > 1;
    const bool hinten = datensatz_nr < datensatz_anzahl;
    Button6->setEnabled(vorne);
    Button7->setEnabled(vorne);
    Button8->setEnabled(hinten);
    Button9->setEnabled(hinten);
    if (datensatz_nr >= datensatz_anzahl) {
        Button6->setEnabled(datensatz_anzahl > 0);
        Button7->setEnabled(datensatz_anzahl > 0);
    }
}

void TForm222::ausgeben() {
    Label7->setText(QString::number(datensatz_nr));
    Label8->setText(QString::number(datensatz_anzahl));
    knoepfe_setzen();
    SatzDatei datei(reihen_pfad(Reihenart::Blutdruck), static_cast<int>(sizeof(TBlutdruck_satz)));
    TBlutdruck_satz s{};
    gezeigt_gueltig_ = datei.existiert() && datei.lesen(datensatz_nr, &s);
    if (!gezeigt_gueltig_) return;  // the fields stay as they were
    gezeigt_ = s;
    felder_aus_satz(s);
}

void TForm222::Button6Click() {
    datensatz_nr = 1;
    ausgeben();
}

void TForm222::Button7Click() {
    datensatz_nr = std::max(1, datensatz_nr - 1);
    ausgeben();
}

void TForm222::Button8Click() {
    datensatz_nr = std::min(std::max(1, datensatz_anzahl), datensatz_nr + 1);
    ausgeben();
}

void TForm222::Button9Click() {
    datensatz_nr = std::max(1, datensatz_anzahl);
    ausgeben();
}

void TForm222::Button1Click() {
    if (!pruefen()) return;
    if (!gezeigt_gueltig_) {
        meldung(kNichtMehrDa, MeldungArt::Information);
        return;
    }
    const TBlutdruck_satz neu = satz_aus_feldern();
    int neue_nr = datensatz_nr;
    const Aenderung a = reihen_satz_aendern(dateiart::blt, reihen_pfad(Reihenart::Blutdruck), datensatz_nr,
                                            &gezeigt_, &neu, &neue_nr);
    if (a == Aenderung::NichtVorhanden) {
        meldung(kNichtMehrDa, MeldungArt::Information);
        return;
    }
    if (a == Aenderung::Fehler) {
        meldung(kAenderungFehler, MeldungArt::Fehler);
        return;
    }
    blutdruck_satz = neu;
    rueckmeldung_gespeichert(Rueckmeldeziel::Dateneingabe);
    // The editor follows the changed reading to its new place.
    datensatz_nr = neue_nr;
    ausgeben();
    CurrencyEdit1->setFocus();
}

void TForm222::Button4Click() {
    if (frage(kLoeschFrage, MeldungArt::Warnung, Knoepfe::JaNein, Vorgabe::Nein) == Antwort::Ja) {
        const Aenderung a =
            gezeigt_gueltig_
                ? reihen_satz_entfernen(dateiart::blt, reihen_pfad(Reihenart::Blutdruck), datensatz_nr, &gezeigt_)
                : Aenderung::NichtVorhanden;
        if (a == Aenderung::Erledigt) {
            beendet_ = true;
            done(QDialog::Accepted);
        } else {
            meldung(a == Aenderung::Fehler ? kAenderungFehler : kNichtMehrDa,
                    a == Aenderung::Fehler ? MeldungArt::Fehler : MeldungArt::Information);
        }
    }
    vitals_erneuern();
}

void TForm222::Button2Click() {
    beendet_ = true;
    done(QDialog::Rejected);
    vitals_erneuern();
}
