/*
 * Takes in new appointments one after another. The opener calls vorbereiten, and may fill in
 * values through uebernehmen; Button1Click then builds a record from the fields, passes it to the
 * store through the global termin_satz and empties the form for the next entry. The window stays
 * open after a save, and the patient's name stays with it. Closing depends on the global
 * schliessen_ok: closeEvent refuses until it is 1, and both the save and the end button set it.
 */
#include "ttermi.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "appearance/fensterfarben.h"
#include "appearance/listen_teile.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/hauptfenster_dienste.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tspinedit.h"
#include "platform/gui/tzeitedit.h"
#include "platform/gui/zeichengrenze.h"
#include "storage/auswahl_namen.h"
#include "storage/auswahllisten.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/labor.h"
#include "storage/termine.h"
#include "termin_haken.h"

namespace {
// Holds the single window for instanz and freigeben. The reference lets both replace the pointer
// itself.
TTermi*& zeiger() {
    static TTermi* f = nullptr;
    return f;
}

// Without a focus policy of its own the button leaves the keyboard focus in the field being edited
// when it is clicked.
QToolButton* leer_knopf(QWidget* eltern, const char* name, const QString& tipp) {
    auto* b = new QToolButton(eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral("×"));
    b->setToolTip(tipp);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
}  // namespace

TTermi* TTermi::instanz() {
    if (!zeiger()) zeiger() = new TTermi;
    return zeiger();
}

void TTermi::freigeben() {
    delete zeiger();
    zeiger() = nullptr;
}

TTermi::TTermi(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("Termi"));
    setWindowTitle(QStringLiteral("Termin erfassen"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    hilfe_kontext_setzen(250);
    // felder_bauen must come first because it creates the layout that knopfleiste_bauen extends.
    // verbindungen comes last, as it links widgets of both.
    felder_bauen();
    knopfleiste_bauen();
    verbindungen();
    resize(415, 281);
}

void TTermi::felder_bauen() {
    auto* haupt = randlose_spalte(this);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    Panel1->setAutoFillBackground(true);
    auto* raster = new QGridLayout(Panel1);
    raster->setContentsMargins(14, 12, 14, 12);
    raster->setHorizontalSpacing(10);
    raster->setVerticalSpacing(8);
    auto beschriftung = [this](const char* text) { return new QLabel(QString::fromUtf8(text), Panel1); };

    Edit[1] = new QLineEdit(Panel1);
    Edit[1]->setObjectName(QStringLiteral("Edit1"));
    // The input limits of 25 and 30 characters are tighter than the cut to 80 in Button1Click.
    zeichen_grenze_setzen(Edit[1], 25);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    // lineEdit() is null until the box has been made editable, so setEditable has to come before
    // this line.
    zeichen_grenze_setzen(ComboBox1->lineEdit(), 30);
    Edit[3] = new QLineEdit(Panel1);
    Edit[3]->setObjectName(QStringLiteral("Edit3"));
    zeichen_grenze_setzen(Edit[3], 30);
    DateEdit1 = new TDatumEdit(Panel1);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    SpeedButton1 = leer_knopf(Panel1, "SpeedButton1", QStringLiteral("Datum löschen"));
    MaskEdit2 = new TZeitEdit(Panel1);
    MaskEdit2->setObjectName(QStringLiteral("MaskEdit2"));
    SpeedButton2 = leer_knopf(Panel1, "SpeedButton2", QStringLiteral("Uhrzeit löschen"));
    RxSpinEdit1 = new TSpinEdit(Panel1);
    RxSpinEdit1->setObjectName(QStringLiteral("RxSpinEdit1"));
    RxSpinEdit1->setRange(0, 9999);
    Label20 = new QLabel(QStringLiteral("0"), Panel1);
    Label20->setObjectName(QStringLiteral("Label20"));

    raster->addWidget(beschriftung("Patient"), 0, 0);
    // The entry fields span columns 1 to 3; the count row further down spans all four from column
    // 0.
    raster->addWidget(Edit[1], 0, 1, 1, 3);
    raster->addWidget(beschriftung("Arzt"), 1, 0);
    raster->addWidget(ComboBox1, 1, 1, 1, 3);
    raster->addWidget(beschriftung("Hinweis"), 2, 0);
    raster->addWidget(Edit[3], 2, 1, 1, 3);
    raster->addWidget(beschriftung("Datum"), 3, 0);
    auto* datum = new QHBoxLayout;
    datum->addWidget(DateEdit1);
    datum->addWidget(SpeedButton1);
    datum->addSpacing(12);
    datum->addWidget(beschriftung("Uhrzeit"));
    datum->addWidget(MaskEdit2);
    datum->addWidget(SpeedButton2);
    datum->addStretch(1);
    raster->addLayout(datum, 3, 1, 1, 3);
    raster->addWidget(beschriftung("Terminvorlauf"), 4, 0);
    auto* vorlauf = new QHBoxLayout;
    vorlauf->addWidget(RxSpinEdit1);
    vorlauf->addWidget(beschriftung("Tage"));
    vorlauf->addStretch(1);
    raster->addLayout(vorlauf, 4, 1, 1, 3);
    auto* anzahl = new QHBoxLayout;
    anzahl->addWidget(beschriftung("Anzahl vorhandene Termine"));
    anzahl->addSpacing(8);
    anzahl->addWidget(Label20);
    anzahl->addStretch(1);
    raster->addLayout(anzahl, 5, 0, 1, 4);
    raster->setColumnStretch(1, 1);
    // The empty row 6 takes the spare height, so the rows above do not spread when the window
    // grows.
    raster->setRowStretch(6, 1);
    haupt->addWidget(Panel1, 1);
}

void TTermi::knopfleiste_bauen() {
    Button1 = leisten_knopf(this, 1, QStringLiteral("Speichern"));
    Button2 = leisten_knopf(this, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(this, 3, QStringLiteral("Hilfe"));
    Panel2 = knopfleiste(this, {Button1, Button2, Button3}, QStringLiteral("Panel2"));
    layout()->addWidget(Panel2);
}

void TTermi::verbindungen() {
    connect(Button1, &QPushButton::clicked, this, &TTermi::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TTermi::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(DateEdit1, &TDatumEdit::geklickt, this, &TTermi::DateEdit1Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TTermi::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TTermi::SpeedButton2Click);
    setTabOrder(Edit[1], ComboBox1);
    setTabOrder(ComboBox1, Edit[3]);
    setTabOrder(Edit[3], DateEdit1);
    setTabOrder(DateEdit1, MaskEdit2);
    setTabOrder(MaskEdit2, RxSpinEdit1);
    setTabOrder(RxSpinEdit1, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
}

// Call it before each showing: it brings the count up to date and puts the first name from the
// master data into the patient field. The doctor list is rebuilt just when aerzte is true.
void TTermi::vorbereiten(bool aerzte) {
    if (aerzte) {
        // clear() empties the text of an editable box too, and adding entries to an empty box
        // selects the first of them. The typed text is therefore saved here and put back after the
        // list is filled.
        const QString behalten = ComboBox1->currentText();
        ComboBox1->clear();
        QStringList eintraege = auswahl::eintraege(auswahl::kTermiAerzte);
        // Sorted without regard to case, so "abc" comes before "Bcd". The sort works on a local
        // list and leaves the stored order alone.
        eintraege.sort(Qt::CaseInsensitive);
        ComboBox1->addItems(eintraege);
        ComboBox1->setCurrentText(behalten);
    }
    Label20->setText(QString::number(termin_zahl));
    Edit[1]->setText(stamm_satz.vorname.get());
    Edit[1]->setFocus();
}

// Leaves the patient and the lead days alone. Existing contents of the four fields are replaced,
// also by empty texts.
void TTermi::uebernehmen(const QString& arzt, const QString& hinweis, const QString& datum, const QString& uhrzeit) {
    ComboBox1->setCurrentText(arzt);
    Edit[3]->setText(hinweis);
    DateEdit1->setText(datum);
    MaskEdit2->setText(uhrzeit);
}

// Edit[1] is left out on purpose of the flow: several appointments for one patient can be entered
// without typing the name again.
void TTermi::felder_leeren() {
    Edit[3]->clear();
    ComboBox1->setCurrentText(QString());
    DateEdit1->leeren();
    MaskEdit2->leeren();
    RxSpinEdit1->setValue(0);
}

void TTermi::Button1Click() {
    // Set before the save is tried, so after one press the close box works even if the store
    // fails.
    schliessen_ok = 1;
    TTermin_satz s{};
    s.patient.set(Edit[1]->text().left(80));
    s.arzt.set(ComboBox1->currentText().left(80));
    s.hinweis.set(Edit[3]->text().left(80));
    s.datum.set(DateEdit1->text().left(10));
    s.uhrzeit.set(MaskEdit2->text().left(10));
    s.vorlauf = RxSpinEdit1->value();
    s.buch.set(aktives_buch.left(80));
    // termin_speichern takes no argument; the record reaches it through this global, which must be
    // complete before the call.
    termin_satz = s;
    // The store has shown its failure; the fields keep what was typed.
    if (!termin_speichern()) return;
    // Counted up after a successful save only: with 4 appointments the label goes to 5, and after
    // a failure it stays at 4.
    ++termin_zahl;
    Label20->setText(QString::number(termin_zahl));
    felder_leeren();
    Edit[1]->setFocus();
}

void TTermi::Button2Click() {
    schliessen_ok = 1;
    // The flag is read before close(), because closing runs closeEvent and the answer should be
    // the one that held when the button was pressed.
    const bool vom_haupt = aufruf_aus_editor == 0;
    close();
    if (vom_haupt) termin_fenster_beendet();
}

void TTermi::DateEdit1Click() {
    // Brings heute_text up to date first, so a program left running past midnight does not enter
    // the day before. A click replaces a date already in the field.
    heute_setzen();
    DateEdit1->setText(heute_text);
}

void TTermi::SpeedButton1Click() { DateEdit1->leeren(); }
void TTermi::SpeedButton2Click() { MaskEdit2->leeren(); }

// The close box gets here as well as close(). ignore() keeps the window open, and fenster_offen
// then stays as it is, since the window is still there.
void TTermi::closeEvent(QCloseEvent* e) {
    if (schliessen_ok != 1) {
        e->ignore();
        return;
    }
    fenster_offen = 0;
    TFenster::closeEvent(e);
}
