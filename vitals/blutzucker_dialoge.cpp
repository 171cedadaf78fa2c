/*
 * Takes in new blood-sugar readings with TBlutzu and shows or changes stored ones with TForm223,
 * both on the unit buttons, value field and checks of TBlutzuckerDialog. The chosen unit sets the
 * unit label and the decimal places in which the value is read back. TBlutzu keeps that choice in
 * the master data and compares a new value with the first of the series before blz_speichern
 * stores it. TForm223 takes the unit from the record shown and works through a MesswertEditor,
 * whose callbacks exchange raw record bytes with the fields.
 */
#include "vitals/blutzucker_dialoge.h"

#include <QCloseEvent>
#include <QComboBox>
#include <cstring>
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
#include "vitals/eingabe_hilfen.h"
#include "vitals/messreihen.h"
#include "vitals/vitals_haken.h"
#include "vitals/vitals_texte.h"
#include "storage/rueckmeldeziel.h"

using namespace vitals_text;

namespace {
// Both spellings are written to the records and the master data and are compared exactly, case
// included. Changing one would leave stored readings without a matching unit button.
const QString kMg = QStringLiteral("mg/dL");
const QString kMmol = QStringLiteral("mmol/L");
}  // namespace

TBlutzuckerDialog::TBlutzuckerDialog(int bemerkung_grenze, QWidget* parent)
    : TMesswertDialog(QStringLiteral("Blutzuckermessung erfassen"), QStringLiteral("Panel4"), bemerkung_grenze, parent) {
    Panel4 = Leiste;
    // Each class has its own private felder_bauen and verbindungen. This constructor runs the
    // base's pair, and the derived constructors run theirs once the shared fields exist.
    felder_bauen();
    verbindungen();
    // Up does not leave the value, Down does not leave the remark.
    pfeile_halten({CurrencyEdit1}, {Bemerkung});
}

void TBlutzuckerDialog::felder_bauen() {
    einheiten_bauen();
    CurrencyEdit1 = new TWaehrungEdit(Panel1);
    CurrencyEdit1->setObjectName(QStringLiteral("CurrencyEdit1"));
    ganzzahl_feld(CurrencyEdit1);
    CurrencyEdit1->setMaximumWidth(120);
    Einheit = new QLabel(QStringLiteral("mg/dl"), Panel1);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    for (const char* t : kTageszeiten) ComboBox1->addItem(QString::fromUtf8(t));
    // The empty last entry lets the user take back a chosen time of day from the list.
    ComboBox1->addItem(QString());
    // Adding the first item to an empty combo box selects it, so index and text are both cleared
    // to start with no time of day.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());

    zeile(QStringLiteral("Blutzuckerwert "), {CurrencyEdit1, Einheit});
    datum_zeile(QStringLiteral("Datum der Messung"));
    zeit_zeile(QStringLiteral("Uhrzeit der Messung"));
    zeile(QStringLiteral("Tageszeit"), {ComboBox1});
    bemerkung_zeile(QStringLiteral("Bemerkung"));
    datum_klick_heute();
}

void TBlutzuckerDialog::einheiten_bauen() {
    // The two buttons share the parent Panel1, which makes Qt treat them as one exclusive group;
    // felder_aus_satz has to work around that.
    RadioButton1 = new QRadioButton(QStringLiteral("Erfassen in mg/dL"), Panel1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("Erfassen in mmol/L"), Panel1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    auto* einheiten = new QHBoxLayout;
    einheiten->addWidget(RadioButton1);
    einheiten->addWidget(RadioButton2);
    einheiten->addStretch(1);
    felder->addLayout(einheiten, neue_zeile(), 0, 1, 3);
    einheit_tabstopp();
}

void TBlutzuckerDialog::verbindungen() {
    // Changing the unit fires toggled on both buttons. The handler reads the buttons' state
    // instead of the signal's argument, so running twice ends in the same result.
    for (QRadioButton* r : {RadioButton1, RadioButton2})
        connect(r, &QRadioButton::toggled, this, [this] { einheit_tabstopp(); });
}

void TBlutzuckerDialog::einheit_tabstopp() {
    // Tab reaches the chosen unit button (the first while none is chosen); the arrow keys
    // move between the two.
    const bool zweiter = RadioButton2->isChecked();
    // ClickFocus takes the button out of the Tab order but still lets the mouse reach it.
    RadioButton1->setFocusPolicy(zweiter ? Qt::ClickFocus : Qt::StrongFocus);
    RadioButton2->setFocusPolicy(zweiter ? Qt::StrongFocus : Qt::ClickFocus);
}

void TBlutzuckerDialog::stellen_setzen(bool mmol) {
    // The places belong to the display format too, so a mmol/L value keeps its decimals
    // when the field loses the focus.
    CurrencyEdit1->anzeigeformat_setzen(mmol ? QStringLiteral(",0.000;-,0.000") : QStringLiteral(",0;-,0"));
    // The display format has its positive form before the semicolon and its negative form after
    // it. Its places must agree with the number set here, because wert_text reads the value with
    // dezimalstellen().
    CurrencyEdit1->dezimalstellen_setzen(mmol ? 3 : 0);
}

QString TBlutzuckerDialog::wert_text() const {
    return dezimal_feld_text(CurrencyEdit1, CurrencyEdit1->dezimalstellen());
}

bool TBlutzuckerDialog::pruefen() {
    if (!eingaben_pruefen()) return false;
    // The value is compared as text: "120" sorts after "0", while "0" itself and an empty text do
    // not. A date passes once its text sorts after the blank mask, as "05.03.2024" does because
    // its first character is a digit.
    if (!(wert_text() > QStringLiteral("0")) || !(DateEdit1->text() > QStringLiteral(" . .   "))) {
        meldung(kBlutzuckerPflicht, MeldungArt::Information);
        // One message serves both conditions, and the focus goes to the value whichever of them
        // failed.
        CurrencyEdit1->setFocus();
        return false;
    }
    return true;
}

// ---- TBlutzu ----

TBlutzu::TBlutzu(QWidget* parent) : TBlutzuckerDialog(40, parent) {
    setObjectName(QStringLiteral("Blutzu"));
    setWindowTitle(QStringLiteral("Blutzuckerwerte erfassen."));
    Einheit->setObjectName(QStringLiteral("Label10"));
    Bemerkung->setObjectName(QStringLiteral("Edit1"));
    hilfe_kontext_setzen(350);
    felder_bauen();
    knopfleiste_bauen();
    verbindungen();
    tab_folge_setzen({DateEdit1, MaskEdit2, Bemerkung, RadioButton1, RadioButton2, ComboBox1, CurrencyEdit1, Button1,
                      Button2, Button3});
}

void TBlutzu::felder_bauen() {
    balken();
    Label13 = beschriftung("Label13", QStringLiteral("0"));
    Label14 = beschriftung("Label14", QStringLiteral("mg/dl"));
    Label7 = beschriftung("Label7", QStringLiteral("0"));
    Label8 = beschriftung("Label8", QStringLiteral("mg/dl"));
    Label11 = beschriftung("Label11", QString());
    zeile(QStringLiteral("Ihr Anfangswert betrug :"), {Label13, Label14});
    zeile(QStringLiteral("Ihr letzter Wert betrug  :"), {Label7, Label8});
    zeile(QStringLiteral("Ergebniss                     :"), {Label11});
}

void TBlutzu::knopfleiste_bauen() {
    Button1 = knopf(1, QStringLiteral("Speichern >>>"));
    Button2 = knopf(2, QStringLiteral("Beenden"));
    Button3 = knopf(3, QStringLiteral("Hilfe"));
    knoepfe_setzen({Button1, Button2, Button3});
}

void TBlutzu::verbindungen() {
    // A change of unit fires toggled on the button left as well as on the one chosen. Acting on
    // the checked one alone runs einheit_waehlen once per change.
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
        // The difference is last minus first, so a series from 140 to 120 gives -20.
        Label11->setText(blutzucker_ergebnis(el.letzter - el.erster, einheit));
    } else {
        Label13->setText(QStringLiteral("0"));
        Label7->setText(QStringLiteral("0"));
        Label11->clear();
    }
    // Checking a button fires toggled and so runs einheit_waehlen, which sets the labels and
    // places. The unit equals the stored one here, so the master data is not written. Any other
    // unit text leaves both buttons as they are.
    if (einheit == kMg) RadioButton1->setChecked(true);
    else if (einheit == kMmol) RadioButton2->setChecked(true);
}

void TBlutzu::einheit_waehlen(bool mmol) {
    // Read before the new unit is set, since the comparison below decides whether the master data
    // has to be written at all.
    const QString alt = stamm_satz.blutzucker_einheit.get();
    stamm_satz.blutzucker_einheit.set(mmol ? kMmol : kMg);
    stellen_setzen(mmol);
    // The number is dropped, not converted: 120 entered as mg/dL would be a quite different
    // reading as mmol/L.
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
    // Kept in a variable because the same text is needed for the comparison and the labels, and
    // the field is emptied at the end.
    const QString wert = wert_text();
    s.wert.set(wert);
    s.datum.set(DateEdit1->text().left(10));
    s.uhrzeit.set(MaskEdit2->text().left(10));
    s.tageszeit.set(ComboBox1->currentText());
    s.bemerkung.set(Bemerkung->text());
    // With neither button chosen the record is stored with an empty unit.
    s.einheit.set(RadioButton1->isChecked() ? kMg : (RadioButton2->isChecked() ? kMmol : QString()));

    // The comparison with the series' first value, read anew.
    const ErsterLetzter el = blutzucker_erster_letzter(reihen_pfad(Reihenart::Blutzucker));
    const double neu = dezimal_lesen(wert).value_or(0.0);
    // A first value of 140 and a new one of 125 give -15. Without a readable series the difference
    // has no meaning, so !el.gelesen goes along to blutzucker_tendenz and the result line shows a
    // fixed text.
    const double d = neu - el.erster;
    s.tendenz.set(blutzucker_tendenz(d, !el.gelesen));
    blutzucker_satz = s;
    // The series was read before this call on purpose: afterwards it would contain the new value,
    // and an empty series could no longer be recognised.
    if (!blz_speichern()) return;  // the store routine has shown the failure; the fields stay

    const QString einheit = stamm_satz.blutzucker_einheit.get();
    // The first reading of a series is its starting value too; later ones leave Label13 unchanged
    // and replace just the last value.
    if (!el.gelesen) Label13->setText(wert);
    Label11->setText(el.gelesen ? blutzucker_ergebnis(d, einheit) : QStringLiteral("Der erste Wert."));
    Label7->setText(wert);
    CurrencyEdit1->setValue(0.0);
    Bemerkung->clear();
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
    // The time moves on to now for the next reading, while date and unit stay as chosen.
    MaskEdit2->zeit_setzen(QTime::currentTime());
    CurrencyEdit1->setFocus();
}

void TBlutzu::Button2Click() {
    schliessen(QDialog::Rejected);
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
    felder_bauen();
    knopfleiste_bauen();
    verbindungen();
    tab_folge_setzen({RadioButton1, RadioButton2, CurrencyEdit1, DateEdit1, MaskEdit2, ComboBox1, Bemerkung, Edit1,
                      Button6, Button7, Button8, Button9, Button1, Button2, Button3, Button4});
}

void TForm223::felder_bauen() {
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // The trend can be edited freely here. satz_aus_feldern stores the text as it stands, without
    // deriving it from a changed value.
    zeile(QStringLiteral("Tendenz"), {Edit1});
    Edit1->setMinimumWidth(260);
}

void TForm223::knopfleiste_bauen() {
    // Created first, because the button row below and the callbacks set in verbindungen depend on
    // it.
    editor_ = new MesswertEditor(this, *this, Reihenart::Blutzucker, QStringLiteral("Speichern >>"));
    knoepfe_setzen({Button1, Button2, Button3, Button4});
}

void TForm223::verbindungen() {
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool an) {
        if (an) einheit_zeigen(false);
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool an) {
        if (an) einheit_zeigen(true);
    });
    connect(Button2, &QPushButton::clicked, this, &TForm223::Button2Click);
    editor_->felder_zeigen = [this](const char* p) {
        TBlutzucker_satz s;
        // Copying the bytes into a local record avoids reading a TBlutzucker_satz through a
        // pointer that may not be aligned for it.
        std::memcpy(&s, p, sizeof s);
        felder_aus_satz(s);
    };
    editor_->pruefen = [this] { return pruefen(); };
    editor_->satz_bauen = [this] {
        const TBlutzucker_satz s = satz_aus_feldern();
        // The byte array holds its own copy, so it outlives the local record.
        return QByteArray(reinterpret_cast<const char*>(&s), sizeof s);
    };
    editor_->geaendert = [this](int neue_nr) {
        rueckmeldung_gespeichert(Rueckmeldeziel::Dateneingabe);
        // The new number is set before ausgeben, so the display follows the reading if the change
        // moved it within the series.
        datensatz_nr = neue_nr;
        ausgeben();
        CurrencyEdit1->setFocus();
    };
    editor_->geloescht = [this] {
        // The dialog is closed before vitals_zurueckkehren runs; "Beenden" closes with Rejected
        // and calls vitals_erneuern instead.
        schliessen(QDialog::Accepted);
        vitals_zurueckkehren();
    };
}

// Unlike einheit_waehlen in TBlutzu this keeps the number and leaves the master data's unit alone,
// so paging through readings of different units does not alter the book's choice.
void TForm223::einheit_zeigen(bool mmol) {
    Einheit->setText(mmol ? kMmol : kMg);
    stellen_setzen(mmol);
}

void TForm223::showEvent(QShowEvent* e) {
    TBlutzuckerDialog::showEvent(e);
    CurrencyEdit1->setFocus();
}

void TForm223::felder_aus_satz(const TBlutzucker_satz& s) {
    {
        // Both unit buttons cleared first; then the record's own unit.
        QSignalBlocker b1(RadioButton1), b2(RadioButton2);
        // Qt ignores unchecking the chosen button of an exclusive group, so exclusivity is lifted
        // while both are cleared. The signal blockers keep the unit handlers from running
        // meanwhile, and their scope ends before the record's unit is checked.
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
    // Needed for a record with neither unit: no button fires then, and the field would keep the
    // places of the record shown before. It precedes setValue so that a value such as 5.5 meets
    // the right number of places.
    stellen_setzen(einheit == kMmol);
    if (einheit == kMg || einheit == kMmol) Einheit->setText(einheit);
    // A value text that cannot be read is shown as 0.
    CurrencyEdit1->setValue(dezimal_lesen(s.wert.get()).value_or(0.0));
    DateEdit1->setText(s.datum.get());
    MaskEdit2->setText(s.uhrzeit.get());
    ComboBox1->setEditText(s.tageszeit.get());
    Edit1->setText(s.tendenz.get());
    Bemerkung->setText(s.bemerkung.get());
}

TBlutzucker_satz TForm223::satz_aus_feldern() const {
    TBlutzucker_satz s{};
    s.wert.set(wert_text());
    s.datum.set(DateEdit1->text().left(10));
    s.uhrzeit.set(MaskEdit2->text().left(10));
    s.tageszeit.set(ComboBox1->currentText());
    s.tendenz.set(Edit1->text());
    s.bemerkung.set(Bemerkung->text());
    TBlutzucker_satz gezeigt{};
    // Without a record on display gezeigt stays empty, and so does the unit taken from it below.
    if (editor_->hat_satz()) std::memcpy(&gezeigt, editor_->gezeigt().constData(), sizeof gezeigt);
    // With no button chosen the unit of the shown record is kept, so saving another change does
    // not erase a unit text that matches neither button.
    s.einheit.set(RadioButton1->isChecked() ? kMg : (RadioButton2->isChecked() ? kMmol : gezeigt.einheit.get()));
    return s;
}

void TForm223::Button2Click() {
    schliessen(QDialog::Rejected);
    vitals_erneuern();
}
