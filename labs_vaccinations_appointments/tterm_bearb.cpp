/*
 * Shows one stored appointment for changing or deleting. The opener puts the record number into
 * the global datensatz_nr and calls ausgeben, which fills the fields and keeps a copy of the
 * record in gezeigt_ with its number in gezeigt_nr_. Saving and deleting hand this copy to the
 * store along with the number, and the answer is one of done, changed or failed. Only a done
 * answer closes the window. The flag eigener_schluss_ tells closeEvent whether a button or the
 * close box ended the window, since each way brings the main window back differently.
 */
#include "tterm_bearb.h"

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
#include "platform/befehl_namen.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/hauptfenster_dienste.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tspinedit.h"
#include "platform/gui/tzeitedit.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/labor.h"
#include "storage/termine.h"
#include "termin_haken.h"
#include "termin_texte.h"

namespace {
// Returning a reference to the static pointer lets instanz and freigeben set the same variable.
Tterm_bearb*& zeiger() {
    static Tterm_bearb* f = nullptr;
    return f;
}
}  // namespace

Tterm_bearb* Tterm_bearb::instanz() {
    if (!zeiger()) zeiger() = new Tterm_bearb;
    return zeiger();
}

// The pointer is reset after the delete, so the next instanz builds a new window instead of
// returning a dangling one.
void Tterm_bearb::freigeben() {
    delete zeiger();
    zeiger() = nullptr;
}

Tterm_bearb::Tterm_bearb(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("term_bearb"));
    setWindowTitle(QStringLiteral("Termin bearbeiten"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    hilfe_kontext_setzen(250);
    // The order counts: felder_bauen creates the window's layout, knopfleiste_bauen appends to it,
    // and verbindungen needs the widgets of both.
    felder_bauen();
    knopfleiste_bauen();
    verbindungen();
    resize(406, 240);
}

void Tterm_bearb::felder_bauen() {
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
    auto bildknopf = [this](const char* name) {
        auto* b = new QToolButton(Panel1);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QStringLiteral("…"));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };

    // The index into Edit follows the number in the object name, so slots 4 and 6 are the ones
    // filled here.
    Edit[4] = new QLineEdit(Panel1);
    Edit[4]->setObjectName(QStringLiteral("Edit4"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    // A doctor typed by hand is taken as text and does not become a new entry of the list.
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    Edit[6] = new QLineEdit(Panel1);
    Edit[6]->setObjectName(QStringLiteral("Edit6"));
    DateEdit2 = new TDatumEdit(Panel1);
    DateEdit2->setObjectName(QStringLiteral("DateEdit2"));
    SpeedButton1 = bildknopf("SpeedButton1");
    MaskEdit4 = new TZeitEdit(Panel1);
    MaskEdit4->setObjectName(QStringLiteral("MaskEdit4"));
    MaskEdit4->setAlignment(Qt::AlignCenter);
    SpeedButton2 = bildknopf("SpeedButton2");
    RxSpinEdit2 = new TSpinEdit(Panel1);
    RxSpinEdit2->setObjectName(QStringLiteral("RxSpinEdit2"));
    RxSpinEdit2->setRange(0, 9999);

    raster->addWidget(beschriftung("Patient"), 0, 0);
    raster->addWidget(Edit[4], 0, 1);
    raster->addWidget(beschriftung("Arzt"), 1, 0);
    raster->addWidget(ComboBox2, 1, 1);
    raster->addWidget(beschriftung("Hinweis"), 2, 0);
    raster->addWidget(Edit[6], 2, 1);
    raster->addWidget(beschriftung("Datum"), 3, 0);
    auto* datum = new QHBoxLayout;
    datum->addWidget(DateEdit2);
    datum->addWidget(SpeedButton1);
    datum->addSpacing(12);
    datum->addWidget(beschriftung("Uhrzeit"));
    datum->addWidget(MaskEdit4);
    datum->addWidget(SpeedButton2);
    datum->addStretch(1);
    raster->addLayout(datum, 3, 1);
    raster->addWidget(beschriftung("Terminvorlauf"), 4, 0);
    auto* vorlauf = new QHBoxLayout;
    vorlauf->addWidget(RxSpinEdit2);
    vorlauf->addWidget(beschriftung("Tage"));
    vorlauf->addStretch(1);
    raster->addLayout(vorlauf, 4, 1);
    raster->setColumnStretch(1, 1);
    // Row 5 is empty and takes the spare height, which keeps the field rows together at the top.
    raster->setRowStretch(5, 1);
    haupt->addWidget(Panel1, 1);
}

void Tterm_bearb::knopfleiste_bauen() {
    Button4 = leisten_knopf(this, 4, QStringLiteral("Datensatz löschen"));
    Button4->setMinimumWidth(Button4->sizeHint().width() + 12);
    Button1 = leisten_knopf(this, 1, QStringLiteral("Speichern"));
    Button2 = leisten_knopf(this, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(this, 3, QStringLiteral("Hilfe"));
    Panel2 = knopfleiste(this, {Button4, Button1, Button2, Button3}, QStringLiteral("Panel2"));
    // layout() is the column created in felder_bauen; without that call first it would be null.
    layout()->addWidget(Panel2);
}

void Tterm_bearb::verbindungen() {
    connect(Button1, &QPushButton::clicked, this, &Tterm_bearb::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tterm_bearb::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button4, &QPushButton::clicked, this, &Tterm_bearb::Button4Click);
    // Each call links one pair, so the chain must be given in order: the next pair starts where
    // the last one ended.
    setTabOrder(Edit[4], ComboBox2);
    setTabOrder(ComboBox2, Edit[6]);
    setTabOrder(Edit[6], DateEdit2);
    setTabOrder(DateEdit2, MaskEdit4);
    setTabOrder(MaskEdit4, RxSpinEdit2);
    setTabOrder(RxSpinEdit2, Button4);
}

void Tterm_bearb::ausgeben() {
    haupt_zuruecktreten();
    // 0 means that no record was chosen; the first one is shown then.
    if (datensatz_nr == 0) datensatz_nr = 1;
    // Cleared before reading. If the read fails, the fields may still show an earlier record, and
    // a number left over from it would let Button1Click or Button4Click act on that record.
    gezeigt_nr_ = 0;
    // A missing file or record leaves the fields as they were.
    if (const auto s = termin_satz_lesen(datensatz_nr)) {
        // The copy must stay as read. It is the old state that termin_aendern and termin_loeschen
        // receive for comparison.
        gezeigt_ = *s;
        gezeigt_nr_ = datensatz_nr;
        Edit[4]->setText(s->patient.get());
        ComboBox2->setCurrentText(s->arzt.get());
        Edit[6]->setText(s->hinweis.get());
        DateEdit2->setText(s->datum.get());
        MaskEdit4->setText(s->uhrzeit.get());
        RxSpinEdit2->setValue(s->vorlauf);
    }
    show();
    raise();
    activateWindow();
    Edit[4]->setFocus();
}

// Texts are cut to 80 or 10 UTF-16 units before they go into the record, so a note of 85 units
// keeps its first 80. The book comes from aktives_buch at the time of saving, not from the record
// that was read.
TTermin_satz Tterm_bearb::aus_feldern() const {
    TTermin_satz s{};
    s.patient.set(Edit[4]->text().left(80));
    s.arzt.set(ComboBox2->currentText().left(80));
    s.hinweis.set(Edit[6]->text().left(80));
    s.datum.set(DateEdit2->text().left(10));
    s.uhrzeit.set(MaskEdit4->text().left(10));
    s.vorlauf = RxSpinEdit2->value();
    s.buch.set(aktives_buch.left(80));
    return s;
}

// Maps the store's answer to a message and returns true just for a completed change. Callers keep
// the window open on false.
bool Tterm_bearb::ergebnis_melden(SatzAenderung ergebnis) {
    switch (ergebnis) {
        case SatzAenderung::Erledigt: return true;
        case SatzAenderung::Veraendert: meldung(termin_text::kVeraendert, MeldungArt::Warnung); return false;
        case SatzAenderung::Fehler: meldung(termin_text::kAenderungFehler, MeldungArt::Fehler); return false;
    }
    return false;
}

// termin_satz is overwritten before the outcome is known, so after a refusal it holds the typed
// values, not the stored ones. With gezeigt_nr_ at 0 nothing is written and the user gets the
// message for a changed record.
void Tterm_bearb::Button1Click() {
    termin_satz = aus_feldern();
    const SatzAenderung e = gezeigt_nr_ > 0 ? termin_aendern(gezeigt_nr_, gezeigt_, termin_satz)
                                            : SatzAenderung::Veraendert;
    // A refused or failed change keeps the window open with what was typed.
    if (!ergebnis_melden(e)) return;
    Button2Click();
}

void Tterm_bearb::Button4Click() {
    if (frage(termin_text::kWirklichLoeschen, MeldungArt::Warnung, Knoepfe::JaNein) != Antwort::Ja) return;
    const SatzAenderung e = gezeigt_nr_ > 0 ? termin_loeschen(gezeigt_nr_, gezeigt_) : SatzAenderung::Veraendert;
    if (!ergebnis_melden(e)) return;
    // close() calls closeEvent before it returns, so the flag is needed just around this call.
    // Without it closeEvent would bring the main window back before the appointment list is asked
    // for.
    eigener_schluss_ = true;
    close();
    eigener_schluss_ = false;
    // When no routine answers the list command, the main window is brought back and refreshed
    // instead.
    if (!haupt_befehl(befehl_name::kTerminliste)) haupt_erneuern();
}

void Tterm_bearb::Button2Click() {
    schliessen_ok = 1;
    eigener_schluss_ = true;
    close();
    eigener_schluss_ = false;
    // With the flag at 0 the end of the window is reported through termin_fenster_beendet;
    // otherwise the main window simply returns.
    if (aufruf_aus_editor == 0)
        termin_fenster_beendet();
    else
        haupt_zurueckkehren();
}

void Tterm_bearb::closeEvent(QCloseEvent* e) {
    // The close box: the main window comes back without a refresh.
    if (!eigener_schluss_) haupt_zurueckkehren();
    TFenster::closeEvent(e);
}
