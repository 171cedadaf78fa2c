/*
 * Leads from a yes/no question to a stay entry filled from an earlier stay. "Ja" in Treha_krank
 * opens the Tuebernehmen chooser and preselects the first clinic; "Weiter" there copies that
 * clinic's last stay into Tkh_eingabe and runs the command for the entry. Both windows are single
 * instances that live on after closing, so daten_einlesen() has to reset the chooser each time.
 * The global kh_uebernahme is 1 while an extension is under way and goes back to 0 on each way
 * out, and weiter_ tells done() whether the chooser was left by "Weiter".
 */
#include "visits/tuebernehmen.h"
#include "storage/dateiarten.h"
#include "platform/befehl_namen.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "appearance/fensterfarben.h"
#include "platform/gui/hilfe.h"
#include "platform/gui/tdatumedit.h"
#include "storage/globale.h"
#include "visits/aufenthalt_liste.h"
#include "visits/besuch_suche.h"
#include "visits/besuche_haken.h"
#include "visits/buch_tabelle.h"
#include "visits/fensterteile.h"
#include "visits/tkh_eingabe.h"

namespace {

// Qt turns autoDefault on for push buttons inside a QDialog, which lets Enter press them; it is
// switched off here.
QPushButton* knopf(int nummer, const char* text, QWidget* eltern) {
    auto* b = new QPushButton(QString::fromUtf8(text), eltern);
    b->setObjectName(QStringLiteral("Button%1").arg(nummer));
    b->setAutoDefault(false);
    b->setFixedSize(90, 28);
    return b;
}

// Panel2, coloured in `rolle`: Button1 .. Button3 with these texts side by side in its middle.
QFrame* knopfleiste(QWidget* fenster, std::initializer_list<std::pair<QPushButton**, const char*>> knoepfe,
                    const char* rolle) {
    std::vector<QPushButton*> reihe;
    // The number is taken before the button joins the row: with an empty row size() is 0, which
    // gives "Button1". The same pointer is stored in the caller's member through ziel.
    for (const auto& [ziel, text] : knoepfe)
        reihe.push_back(*ziel = knopf(static_cast<int>(reihe.size()) + 1, text, fenster));
    auto* leiste = new QFrame(fenster);
    leiste->setObjectName(QStringLiteral("Panel2"));
    auto* lay = new QHBoxLayout(leiste);
    lay->setContentsMargins(8, 8, 8, 8);
    lay->setSpacing(5);
    // Equal stretches before and after the buttons keep them centred at any width.
    lay->addStretch(1);
    for (QPushButton* b : reihe) {
        b->setParent(leiste);
        lay->addWidget(b);
    }
    lay->addStretch(1);
    leiste->setProperty(kFarbrolle, QString::fromLatin1(rolle));
    return leiste;
}

// The window's column: Panel1 stretched over the bar Panel2.
void spalte_setzen(QWidget* fenster, QFrame* panel1, QFrame* panel2, const QMargins& rand, int abstand) {
    auto* haupt = new QVBoxLayout(fenster);
    haupt->setContentsMargins(rand);
    haupt->setSpacing(abstand);
    haupt->addWidget(panel1, 1);
    haupt->addWidget(panel2);
}

}  // namespace

// ---- The question ----

Treha_krank* Treha_krank::instanz() {
    // Created without a parent on the first call and not deleted here, so later calls get the same
    // window with whatever state it was left in.
    static Treha_krank* fenster = nullptr;
    if (!fenster) fenster = new Treha_krank;
    return fenster;
}

Treha_krank::Treha_krank(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("Treha_krank"));
    setWindowTitle(QStringLiteral("Reha/Krankenhaus überhehmen"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    hilfe_kontext_setzen(210);

    felder_bauen();
    Panel2 = knopfleiste(this, {{&Button1, "Ja"}, {&Button2, "Nein"}, {&Button3, "Hilfe ?"}}, kRolleKnopfleiste);
    spalte_setzen(this, Panel1, Panel2, QMargins(8, 8, 8, 0), 6);
    resize(390, 186);
    // Comes last because it connects Button1 to Button3, which get their values only from
    // knopfleiste().
    verbindungen();
}

// Panel1: the question in two centred lines, a little larger.
void Treha_krank::felder_bauen() {
    Panel1 = panel_anlegen(this, QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* text = new QVBoxLayout(Panel1);
    text->addStretch(1);
    Label1 = new QLabel(QStringLiteral("Möchten Sie eine bereits vorhandene"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("Krankenhaus/Reha Behandlung erweitern?"), Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    for (QLabel* l : {Label1, Label2}) {
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        f.setPointSize(f.pointSize() + 2);
        l->setFont(f);
        text->addWidget(l);
    }
    text->addStretch(1);
}

void Treha_krank::verbindungen() {
    connect(Button1, &QPushButton::clicked, this, &Treha_krank::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Treha_krank::Button2Click);
    connect(Button3, &QPushButton::clicked, this, [] { hilfe_zeigen(210); });
}

void Treha_krank::Button1Click() {
    // The modal question has to end first, or it would block input to the chooser.
    done(1);
    Tuebernehmen* waehler = Tuebernehmen::instanz();
    // "Weiter" stays disabled if the book has no stays, since then the list is empty and
    // ListBox1Click() is not called below.
    waehler->Button1->setEnabled(false);
    waehler->daten_einlesen();
    if (waehler->ListBox1->count() > 0) {
        // The first clinic is chosen for real, so "Weiter" never opens an empty entry.
        waehler->ListBox1->setCurrentRow(0);
        waehler->ListBox1->item(0)->setSelected(true);
        // Called directly, so the choice is made even if setCurrentRow() should cause no change
        // signal.
        waehler->ListBox1Click(waehler->ListBox1->item(0));
    }
}

void Treha_krank::Button2Click() {
    done(0);
    // "Nein" leaves extension mode.
    kh_uebernahme = 0;
    haupt_erneuern();
}

// ---- The chooser ----

QString Tuebernehmen::gewaehlte_klinik;

Tuebernehmen* Tuebernehmen::instanz() {
    static Tuebernehmen* fenster = nullptr;
    if (!fenster) fenster = new Tuebernehmen;
    return fenster;
}

Tuebernehmen::Tuebernehmen(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("Tuebernehmen"));
    setWindowTitle(QStringLiteral("Datensatz übernehmen"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    hilfe_kontext_setzen(210);
    grau_faerben();

    felder_bauen();
    Panel2 = knopfleiste(this, {{&Button1, "Weiter"}, {&Button2, "Abbrechen"}, {&Button3, "Hilfe"}}, kRollePanel);
    spalte_setzen(this, Panel1, Panel2, QMargins(6, 6, 6, 0), 4);
    resize(311, 215);
    verbindungen();
    Button1->setEnabled(false);
}

// Grey, whatever the colour record says.
void Tuebernehmen::grau_faerben() {
    setProperty(kFarbrolle, QString::fromLatin1(kRolleKeine));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xAE, 0xAE, 0xAE));
    setPalette(p);
    setAutoFillBackground(true);
}

// Panel1: the list of clinics in a thin box.
void Tuebernehmen::felder_bauen() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKeine));
    auto* innen = new QVBoxLayout(Panel1);
    innen->setContentsMargins(2, 2, 2, 2);
    ListBox1 = new QListWidget(Panel1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    innen->addWidget(ListBox1);
}

// One mouse click can reach ListBox1Click() twice, through the change of the current item and
// through the click itself. Both calls end in the same state, because the slot only stores the
// clinic and sets the button.
void Tuebernehmen::verbindungen() {
    connect(ListBox1, &QListWidget::itemClicked, this, &Tuebernehmen::ListBox1Click);
    connect(ListBox1, &QListWidget::itemActivated, this, &Tuebernehmen::ListBox1Click);
    // Moving through the list with the keys chooses too.
    connect(ListBox1, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* e) { ListBox1Click(e); });
    connect(Button1, &QPushButton::clicked, this, &Tuebernehmen::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tuebernehmen::Button2Click);
    connect(Button3, &QPushButton::clicked, this, [] { hilfe_zeigen(210); });
}

void Tuebernehmen::daten_einlesen() {
    kh_uebernahme = 1;
    datensatz_nr = 0;
    // A previous "Weiter" leaves this true; without the reset, "Abbrechen" would then close the
    // chooser without ending the extension or returning to the main window.
    weiter_ = false;
    // Clearing a list that has a current item reports a null item, which ListBox1Click() ignores.
    ListBox1->clear();
    ListBox1->addItems(aufenthalt_kliniken(buch_datei(endung::kSal)));
    show();
    raise();
    activateWindow();
}

void Tuebernehmen::ListBox1Click(QListWidgetItem* eintrag) {
    if (!eintrag) return;
    gewaehlte_klinik = blank_trimmen(eintrag->text());
    // An empty name sorts before a single blank and disables "Weiter"; a name such as "Klinik"
    // sorts after it and enables the button.
    Button1->setEnabled(gewaehlte_klinik > QStringLiteral(" "));
}

void Tuebernehmen::Button1Click() {
    // Must be set before done(1), which would otherwise treat this as a cancel and set
    // kh_uebernahme to 0 too early.
    weiter_ = true;
    done(1);
    Tkh_eingabe* eingabe = Tkh_eingabe::instanz();
    // If no stay is found for the clinic, the entry's fields are left as they are and the command
    // below still runs.
    if (const auto s = letzter_aufenthalt(buch_datei(endung::kSal), gewaehlte_klinik)) {
        eingabe->Edit[1]->setText(s->klinik.get());
        eingabe->Edit[2]->setText(s->patient.get());
        eingabe->Edit[3]->setText(s->eingewiesen_von.get());
        eingabe->Edit[4]->setText(s->diagnose.get());
        eingabe->Edit[5]->setText(s->chefarzt.get());
        eingabe->Edit[6]->setText(s->stationsarzt.get());
        eingabe->Edit[7]->setText(s->kh_arzt.get());
        eingabe->Edit[8]->setText(s->station.get());
        eingabe->Edit[9]->setText(s->zimmer_nr.get());
        // The numbering jumps from 9 to 16; fields 10 to 15 are not written here.
        eingabe->Edit[16]->setText(s->weiterbehandlung.get());
        eingabe->DateEdit1->setText(s->aufenthalt_vom.get());
        eingabe->DateEdit2->setText(s->aufenthalt_bis.get());
        // The new stay is stationary exactly when the earlier one was.
        eingabe->CheckBox2->setChecked(s->stationaer == 1);
        eingabe->Memo1->setPlainText(bemerkung_text(*s));
        // Loaded from the same record as the visible fields, so both start from one stay.
        eingabe->puffer.aus_satz(*s);
    }
    // Runs while kh_uebernahme is still 1, so the command can see that a stay is being extended;
    // the mode is switched off only afterwards.
    haupt_befehl(befehl_name::kKrankenhausRehaerfassen);
    kh_uebernahme = 0;
}

void Tuebernehmen::Button2Click() { done(0); }

// Every way of closing comes through here. After "Weiter" only the window closes, as
// Button1Click() does the rest; otherwise the extension is dropped and the main window returns.
void Tuebernehmen::done(int r) {
    TFenster::done(r);
    if (weiter_) return;
    fenster_offen = 0;
    kh_uebernahme = 0;
    haupt_zurueckkehren();
}
