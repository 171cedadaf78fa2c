/*
 * Lets the user choose a book and opens the printed appointment overview for it. The choice
 * travels in the global termin_buch: fuellen clears it, ListBox1Click sets it, and Termine_Drucken
 * reads it. The window is a single instance that is kept between uses, so fuellen has to run
 * before each showing, or the old list and choice remain. The flag eigener_schluss_ tells
 * closeEvent whether a button or something else closed the window, because each way out treats the
 * main window differently.
 */
#include "vaccinations_appointments/tt_ausw.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "appearance/fensterfarben.h"
#include "vaccinations_appointments/termin_bericht.h"
#include "vaccinations_appointments/termin_texte.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/hauptfenster_dienste.h"
#include "platform/gui/tspinedit.h"
#include "platform/meldung.h"
#include "reports/druckfenster.h"
#include "storage/globale.h"
#include "storage/termine.h"

namespace {
// Returned by reference so that instanz and freigeben can set the same pointer.
Tt_ausw*& zeiger() {
    static Tt_ausw* f = nullptr;
    return f;
}
}  // namespace

// Lists each book once, in the order of its first appointment. Upper and lower case count as
// different, as in the report's own comparison: "Anna" and "anna" give two entries. Appointments
// without a book name add no entry and are reached through "Alle".
QStringList termin_buecher() {
    QStringList r;
    for (const TTermin_satz& s : termine_lesen()) {
        const QString b = s.buch.get();
        if (!b.isEmpty() && !r.contains(b, Qt::CaseSensitive)) r << b;
    }
    return r;
}

// Created without a parent, so no other widget deletes it; freigeben has to.
Tt_ausw* Tt_ausw::instanz() {
    if (!zeiger()) zeiger() = new Tt_ausw;
    return zeiger();
}

void Tt_ausw::freigeben() {
    delete zeiger();
    // Reset so that the next instanz() builds a new window instead of returning the deleted one.
    zeiger() = nullptr;
}

Tt_ausw::Tt_ausw(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("t_ausw"));
    setWindowTitle(QStringLiteral("Welche Termine anzeigen."));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    tasten_navigation_setzen(false);
    auto* haupt = randlose_spalte(this);
    felder_bauen();
    knopfleiste_bauen();
    haupt->addWidget(Panel1);
    haupt->addWidget(ListBox1, 1);
    haupt->addWidget(Panel2);
    verbindungen();
    // Wide enough for the caption beside the title-bar buttons.
    resize(300, 329);
}

// The caption above the list of books.
void Tt_ausw::felder_bauen() {
    Panel1 = new QLabel(QStringLiteral("Vorhandene Salvorantesbücher"), this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setMargin(6);
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    Panel1->setAutoFillBackground(true);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
}

void Tt_ausw::knopfleiste_bauen() {
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel2->setAutoFillBackground(true);
    auto* leiste = new QHBoxLayout(Panel2);
    leiste->setContentsMargins(8, 6, 8, 6);
    Button1 = leisten_knopf(Panel2, 1, QStringLiteral("Auswählen"));
    Button2 = leisten_knopf(Panel2, 2, QStringLiteral("Beenden"));
    leiste->addWidget(Button1);
    leiste->addWidget(Button2);
}

void Tt_ausw::verbindungen() {
    connect(ListBox1, &QListWidget::itemClicked, this, &Tt_ausw::ListBox1Click);
    // Covers selection by keyboard, which sends no itemClicked. With the mouse both signals may
    // arrive, which does no harm as the handler only stores the same text again.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &Tt_ausw::ListBox1Click);
    connect(ListBox1, &QListWidget::itemActivated, this, &Tt_ausw::Button1Click);
    connect(Button1, &QPushButton::clicked, this, &Tt_ausw::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tt_ausw::Button2Click);
}

void Tt_ausw::fuellen() {
    termin_modus = 2;
    termin_buch.clear();
    // Clearing and filling the list can change the current row, and the signal would write a book
    // into termin_buch that nobody picked.
    const QSignalBlocker sperre(ListBox1);
    ListBox1->clear();
    ListBox1->addItem(termin_text::kAlle);
    ListBox1->addItems(termin_buecher());
    // No row is preselected, so termin_buch stays empty until the user picks one.
    ListBox1->setCurrentRow(-1);
    ListBox1->setFocus();
}

// An item can be current without being selected, for instance when the list merely gains the
// focus; that does not count as a choice.
void Tt_ausw::ListBox1Click() {
    if (QListWidgetItem* e = ListBox1->currentItem(); e && e->isSelected()) termin_buch = e->text();
}

void Tt_ausw::Button1Click() {
    // Set around accept() so that a close event sent by it does not already bring the main window
    // back.
    eigener_schluss_ = true;
    accept();
    eigener_schluss_ = false;
    haupt_zuruecktreten();
    // Nothing picked: every appointment.
    if (termin_buch.isEmpty()) termin_buch = termin_text::kAlle;
    // Cleared before reading, so that a count from an earlier read cannot decide below.
    termin_anzahl = 0;  // a missing file is created empty and counts nothing
    termin_lesen();
    if (termin_anzahl > 0) {
        // The print window's own choice fields are hidden because the book is already fixed here.
        // The report is drawn before the window is shown. On this path haupt_zurueckkehren is not
        // called; it follows only when there is nothing to print.
        auto* f = new TForm14;
        f->Label1->hide();
        f->Label2->hide();
        f->SpinEdit1->hide();
        f->ComboBox1->hide();
        Termine_Drucken(f);
        f->zeigen();
        return;
    }
    meldung(termin_text::kKeineTermineDruck, MeldungArt::Information);
    haupt_zurueckkehren();
}

void Tt_ausw::Button2Click() {
    eigener_schluss_ = true;
    reject();
    eigener_schluss_ = false;
    haupt_erneuern();
}

// Reached with the flag unset when the window is closed by other means than its buttons, such as
// the title bar.
void Tt_ausw::closeEvent(QCloseEvent* e) {
    if (!eigener_schluss_) haupt_zurueckkehren();
    TFenster::closeEvent(e);
}
