/*
 * Takes in new appointments one after the other. An opener calls vorbereiten, and uebernehmen if
 * it has values to hand over; Button1Click then checks the date, stores the fields through the
 * global termin_satz, raises termin_zahl and empties the form for the next entry. Closing hangs on
 * the global schliessen_ok: "Speichern" and "Beenden" set it to 1, and closeEvent refuses to close
 * without it.
 */
#include "vaccinations_appointments/ttermi.h"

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
#include "vaccinations_appointments/termin_haken.h"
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

namespace {
TTermi*& zeiger() {
    static TTermi* f = nullptr;
    return f;
}

}  // namespace

TTermi* TTermi::instanz() {
    if (!zeiger()) zeiger() = new TTermi;
    return zeiger();
}

// instanz creates the window without a parent, so no other widget deletes it; that is done here.
void TTermi::freigeben() {
    delete zeiger();
    zeiger() = nullptr;
}

TTermi::TTermi(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("Termi"));
    setWindowTitle(QStringLiteral("Termin erfassen"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    hilfe_kontext_setzen(250);
    felder_bauen();
    knopfleiste_bauen();
    verbindungen();
    tasten_ziel_setzen(Edit[1], Qt::Key_Up, nullptr);  // Patient takes Down only
    resize(415, 281);
}

void TTermi::felder_bauen() {
    TerminFeldArt art{QStringLiteral("Edit1"),
                      QStringLiteral("ComboBox1"),
                      QStringLiteral("Edit3"),
                      QStringLiteral("DateEdit1"),
                      QStringLiteral("MaskEdit2"),
                      QStringLiteral("RxSpinEdit1"),
                      QStringLiteral("×"),
                      QStringLiteral("Datum löschen"),
                      QStringLiteral("Uhrzeit löschen"),
                      3};
    felder_ = termin_felder_bauen(this, art);
    Edit[1] = felder_.patient;
    ComboBox1 = felder_.arzt;
    Edit[3] = felder_.hinweis;
    DateEdit1 = felder_.datum;
    SpeedButton1 = felder_.datum_knopf;
    MaskEdit2 = felder_.zeit;
    SpeedButton2 = felder_.zeit_knopf;
    RxSpinEdit1 = felder_.vorlauf;
    zeichen_grenze_setzen(Edit[1], 25);
    // The limit goes on the line edit inside the combo box, where free text is typed. The combo
    // box must be editable, since lineEdit() returns null otherwise.
    zeichen_grenze_setzen(ComboBox1->lineEdit(), 30);
    zeichen_grenze_setzen(Edit[3], 30);

    // The "0" is a placeholder until vorbereiten writes termin_zahl into the label.
    Label20 = new QLabel(QStringLiteral("0"), felder_.panel);
    Label20->setObjectName(QStringLiteral("Label20"));
    auto* anzahl = new QHBoxLayout;
    anzahl->addWidget(new QLabel(QStringLiteral("Anzahl vorhandene Termine"), felder_.panel));
    anzahl->addSpacing(8);
    anzahl->addWidget(Label20);
    anzahl->addStretch(1);
    // The count line spans all four columns of row 5, below the shared fields; row 6 is left empty
    // to take the spare height.
    felder_.raster->addLayout(anzahl, 5, 0, 1, 4);
    felder_.raster->setRowStretch(6, 1);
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
    tab_folge_setzen({Edit[1], ComboBox1, Edit[3], DateEdit1, MaskEdit2, RxSpinEdit1, Button1, Button2, Button3});
}

void TTermi::vorbereiten(bool aerzte) {
    if (aerzte) {
        // Clearing the list also clears the edit text, and filling an empty combo box selects its
        // first entry. Without this copy, a doctor handed over by uebernehmen or typed earlier
        // would be lost; the name need not be in the list.
        const QString behalten = ComboBox1->currentText();
        ComboBox1->clear();
        QStringList eintraege = auswahl::eintraege(auswahl::kTermiAerzte);
        // Ignoring case puts "arzt" before "Klinik"; a plain sort would place all small letters
        // after the capitals.
        eintraege.sort(Qt::CaseInsensitive);
        ComboBox1->addItems(eintraege);
        ComboBox1->setCurrentText(behalten);
    }
    Label20->setText(QString::number(termin_zahl));
    Edit[1]->setText(stamm_satz.vorname.get());
    Edit[1]->setFocus();
}

// Leaves "Patient" and RxSpinEdit1 as they are. It may run before or after vorbereiten, which
// keeps the doctor text and does not touch the other three fields.
void TTermi::uebernehmen(const QString& arzt, const QString& hinweis, const QString& datum, const QString& uhrzeit) {
    ComboBox1->setCurrentText(arzt);
    Edit[3]->setText(hinweis);
    DateEdit1->setText(datum);
    MaskEdit2->setText(uhrzeit);
}

// Leaves out Edit[1], so that several appointments for one patient can be entered without typing
// the name again.
void TTermi::felder_leeren() {
    Edit[3]->clear();
    ComboBox1->setCurrentText(QString());
    DateEdit1->leeren();
    MaskEdit2->leeren();
    RxSpinEdit1->setValue(0);
}

void TTermi::Button1Click() {
    // Set ahead of the checks, so the close box works from the first press of this button on, even
    // if the date is refused.
    schliessen_ok = 1;
    if (!felder_.datum_pruefen_melden()) return;
    // termin_speichern takes no argument; the record reaches it through this global, which must be
    // filled first.
    termin_satz = felder_.satz();
    // The store has shown its failure; the fields keep what was typed.
    if (!termin_speichern()) return;
    // Counted only after a successful save, so a failure leaves the number unchanged. The global
    // is raised along with the label, because vorbereiten shows it again at the next opening.
    ++termin_zahl;
    Label20->setText(QString::number(termin_zahl));
    felder_leeren();
    Edit[1]->setFocus();
}

void TTermi::Button2Click() {
    schliessen_ok = 1;
    // Read before close(), so the way back depends on how things stood while the window was still
    // open.
    const bool vom_haupt = aufruf_aus_editor == 0;
    close();
    if (vom_haupt) termin_fenster_beendet();
}

void TTermi::DateEdit1Click() {
    // Runs before heute_text is used, so that the click enters the current day even if the program
    // has been open past midnight.
    heute_setzen();
    DateEdit1->setText(heute_text);
}

void TTermi::SpeedButton1Click() { DateEdit1->leeren(); }
void TTermi::SpeedButton2Click() { MaskEdit2->leeren(); }

void TTermi::closeEvent(QCloseEvent* e) {
    // Holds for each way of closing, the close box and the keyboard included. A refused close
    // leaves fenster_offen alone, since the window is still on screen.
    if (schliessen_ok != 1) {
        e->ignore();
        return;
    }
    fenster_offen = 0;
    TFenster::closeEvent(e);
}
