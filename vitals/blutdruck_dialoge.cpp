/*
 * Takes in new blood-pressure readings with TForm2 and shows or changes stored ones with TForm222,
 * both on the rows, checks and record conversion of TBlutdruckDialog. A save in TForm2 runs
 * pruefen, fills the shared blutdruck_satz from the fields and calls blt_speichern; the dialog
 * then stays open for the next reading. TForm222 hands the series to a MesswertEditor and gives it
 * callbacks that move raw record bytes into and out of the fields. "Beenden" closes either dialog
 * first and calls vitals_erneuern afterwards.
 */
#include "vitals/blutdruck_dialoge.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <cstring>

#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/gui/tzeitedit.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/reihen.h"
#include "vitals/eingabe_hilfen.h"
#include "vitals/vitals_haken.h"
#include "vitals/vitals_texte.h"
#include "storage/rueckmeldeziel.h"

using namespace vitals_text;

TBlutdruckDialog::TBlutdruckDialog(int bemerkung_grenze, QWidget* parent)
    : TMesswertDialog(QStringLiteral("Blutdruckmessung erfassen"), QStringLiteral("Panel3"), bemerkung_grenze, parent) {
    // Label1 and Panel3 are further names for the base's title and button bar, not widgets of
    // their own; TForm222 changes the title through Label1.
    Label1 = Titel;
    Label1->setObjectName(QStringLiteral("Label1"));
    Panel3 = Leiste;
    // Runs before pfeile_halten because CurrencyEdit1 is null until wert_zeile has made the field.
    felder_bauen();
    // Up does not leave "Oberer Wert", Down does not leave the remark.
    pfeile_halten({CurrencyEdit1}, {Bemerkung});
}

// A null zusatz becomes an empty note and a null einheit drops the unit label; the pulse row
// passes null for both.
TWaehrungEdit* TBlutdruckDialog::wert_zeile(const char* name, const char* text, const char* zusatz,
                                            const char* einheit) {
    auto* f = new TWaehrungEdit(Panel1);
    f->setObjectName(QString::fromLatin1(name));
    ganzzahl_feld(f);
    f->setMaximumWidth(120);
    const QString z = zusatz ? QString::fromUtf8(zusatz) : QString();
    if (einheit) zeile(QString::fromUtf8(text), {f, new QLabel(QString::fromUtf8(einheit), Panel1)}, z);
    else zeile(QString::fromUtf8(text), {f}, z);
    return f;
}

void TBlutdruckDialog::felder_bauen() {
    CurrencyEdit1 = wert_zeile("CurrencyEdit1", "Oberer Wert", "(Systolischer Wert)", "mm Hg");
    CurrencyEdit2 = wert_zeile("CurrencyEdit2", "Unterer Wert ", "(Disastolischer Wert)", "mm Hg");
    CurrencyEdit3 = wert_zeile("CurrencyEdit3", "Puls", nullptr, nullptr);
    datum_zeile(QStringLiteral("Datum der Messung"));
    zeit_zeile(QStringLiteral("Uhrzeit der Messung"));
    bemerkung_zeile(QStringLiteral("Bemerkung"));
    Bemerkung->setMinimumWidth(300);
}

bool TBlutdruckDialog::pruefen() {
    if (!eingaben_pruefen()) return false;
    // The pulse may stay empty; the two pressures and the date may not. The date test compares
    // text by character code: "05.03.2024" passes because "0" sorts after a blank, while an empty
    // text or one of blanks and dots such as "  .  .    " does not.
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

// Counterpart of satz_aus_feldern. A stored number that cannot be read is shown as 0 instead of
// stopping the display.
void TBlutdruckDialog::felder_aus_satz(const TBlutdruck_satz& s) {
    CurrencyEdit1->setValue(dezimal_lesen(s.oberer_wert.get()).value_or(0.0));
    CurrencyEdit2->setValue(dezimal_lesen(s.unterer_wert.get()).value_or(0.0));
    CurrencyEdit3->setValue(dezimal_lesen(s.puls.get()).value_or(0.0));
    DateEdit1->setText(s.datum.get());
    MaskEdit2->setText(s.uhrzeit.get());
    Bemerkung->setText(s.bemerkung.get());
}

// Date and time are left alone, so a further reading keeps them unless the user changes them.
void TBlutdruckDialog::werte_leeren() {
    CurrencyEdit1->setValue(0.0);
    CurrencyEdit2->setValue(0.0);
    CurrencyEdit3->setValue(0.0);
    Bemerkung->clear();
    CurrencyEdit1->setFocus();
}

// ---- TForm2 ----

TForm2::TForm2(QWidget* parent) : TBlutdruckDialog(60, parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Blutdruckwerte erfassen."));
    Bemerkung->setObjectName(QStringLiteral("Edit1"));
    hilfe_kontext_setzen(300);
    // The buttons have to exist before verbindungen connects them and tab_folge_setzen puts them
    // in order.
    knopfleiste_bauen();
    verbindungen();
    tab_folge_setzen(
        {CurrencyEdit1, CurrencyEdit2, CurrencyEdit3, DateEdit1, MaskEdit2, Bemerkung, Button1, Button2, Button3});
}

void TForm2::knopfleiste_bauen() {
    Button1 = knopf(1, QStringLiteral("Speichern >>>"));
    Button2 = knopf(2, QStringLiteral("Beenden"));
    Button3 = knopf(3, QStringLiteral("Hilfe"));
    knoepfe_setzen({Button1, Button2, Button3});
}

void TForm2::verbindungen() {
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
    // blt_speichern takes no argument, so the reading has to be in blutdruck_satz before the call.
    blutdruck_satz = satz_aus_feldern();
    if (!blt_speichern()) return;  // the store routine has shown the failure; the fields stay
    werte_leeren();
}

// beenden() leads here too, so both ways out refresh the same way.
void TForm2::Button2Click() {
    schliessen(QDialog::Rejected);
    vitals_erneuern();
}

// ---- TForm222 ----

TForm222::TForm222(QWidget* parent) : TBlutdruckDialog(40, parent) {
    setObjectName(QStringLiteral("Form222"));
    setWindowTitle(QStringLiteral("Blutdruckwerte ansehen/ändern."));
    Label1->setText(QStringLiteral("Blutdruckwerte ansehen/ändern"));
    Bemerkung->setObjectName(QStringLiteral("Edit3"));
    hilfe_kontext_setzen(1202);
    datum_klick_heute();
    knopfleiste_bauen();
    verbindungen();
    tab_folge_setzen({CurrencyEdit1, CurrencyEdit2, CurrencyEdit3, DateEdit1, MaskEdit2, Bemerkung, Button6, Button7,
                      Button8, Button9, Button1, Button2, Button3, Button4});
}

void TForm222::knopfleiste_bauen() {
    // The editor receives this dialog a second time as its MesswertEditorTeile. It must be created
    // before the buttons are laid out below and before verbindungen sets its callbacks.
    editor_ = new MesswertEditor(this, *this, Reihenart::Blutdruck, QStringLiteral("Speichern >>"));
    knoepfe_setzen({Button1, Button2, Button3, Button4});
}

void TForm222::verbindungen() {
    connect(Button2, &QPushButton::clicked, this, &TForm222::Button2Click);
    editor_->felder_zeigen = [this](const char* p) {
        TBlutdruck_satz s;
        // The bytes are copied into a real record because p need not be aligned for one; p must
        // point to at least sizeof s bytes.
        std::memcpy(&s, p, sizeof s);
        felder_aus_satz(s);
    };
    editor_->pruefen = [this] { return pruefen(); };
    editor_->satz_bauen = [this] {
        const TBlutdruck_satz s = satz_aus_feldern();
        // QByteArray takes its own copy of the bytes, so the local record may end with this call.
        return QByteArray(reinterpret_cast<const char*>(&s), sizeof s);
    };
    editor_->geaendert = [this](int neue_nr) {
        // Taken while the fields still hold the changed reading, ahead of ausgeben.
        blutdruck_satz = satz_aus_feldern();
        rueckmeldung_gespeichert(Rueckmeldeziel::Dateneingabe);
        // The editor follows the changed reading to its new place.
        datensatz_nr = neue_nr;
        ausgeben();
        CurrencyEdit1->setFocus();
    };
    // A deletion ends the dialog with Accepted, "Beenden" with Rejected, which keeps the two
    // results apart.
    editor_->geloescht = [this] { schliessen(QDialog::Accepted); };
    editor_->nach_frage = [] { vitals_erneuern(); };
}

void TForm222::showEvent(QShowEvent* e) {
    TBlutdruckDialog::showEvent(e);
    // Set after the base handler, so that nothing done there takes the focus away again.
    CurrencyEdit1->setFocus();
}

void TForm222::Button2Click() {
    schliessen(QDialog::Rejected);
    vitals_erneuern();
}
