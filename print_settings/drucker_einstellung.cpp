/*
 * Edits one print job's entry at a time in the shared record drucker_satz; the global druck_code
 * names the job whose values the fields show. Button111 copies the fields into that entry and
 * writes the file, and eintrag_zeigen goes the other way. auftrag_waehlen runs the first before
 * the second, so switching jobs saves the job being left. The table in auftraege supplies the job
 * buttons, titles and codes. oeffnen must run before the window is shown, since the constructor
 * loads no values.
 */
#include "print_settings/drucker_einstellung.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

#include "appearance/fensterfarben.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tspinedit.h"
#include "platform/meldung.h"
#include "platform/gui/modal.h"
#include "print_settings/druck_haken.h"
#include "print_settings/druck_texte.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"

namespace {

// One spin field and the caption panel beside it: nr is its number in RxSpinEdit, panel the number
// in the panel's object name.
struct Feld {
    int nr;
    int panel;
    const char* text;
    int min, max;
};
// The numbers 1 to 5 must match their use in eintrag_zeigen and Button111. Line spacing has no
// lower limit, so it may be negative.
const Feld kFelder[] = {
    {1, 2, "Zeichengröße", 0, 20},   {2, 3, "Linienstärke", 0, 20},
    {3, 4, "Anzahl Zeilen", 0, 100}, {4, 5, "Zeilenabstand", std::numeric_limits<int>::min(), 50},
    {5, 8, "Linker Rand", 0, 50},
};

}  // namespace

// The order of the entries decides where the buttons stand. Each knopf must be unique and fit the
// size of Button. The header's Button5Click, Button10Click, Button11Click and Button12Click repeat
// codes from this table and must change with it.
const std::vector<TForm15::Auftrag>& TForm15::auftraege() {
    static const std::vector<Auftrag> a{
        {9, 4, "Termine drucken", "Einstellungen für Termine drucken", false},
        {7, 5, "Zuzahlung berechnen", "Einstellungen für >Zuzahlung< drucken", false},
        {11, 6, "Allgemeiner Ausdruck", "Einstellungen für >Allgemeine Ausdrucke< drucken", false},
        {4, 7, "Eigene Messungen", "Einstellungen für >Eigene Messungen< drucken", false},
        {10, 8, "Medikamente drucken", "Einstellungen für >Medikamente< drucken", false},
        {6, 9, "Datensatz drucken", "Einstellung für Datensatz drucken", false},
        {5, 11, "Arzt/Facharzt", "Einstellungen für >Arzt,Facharzt< drucken", false},
        {12, 16, "Laborwerte drucken", "Einstellungen für >Laborwerte< drucken", false},
        {13, 13, "Anwendungsplan", "Einstellungen für >Anwendungsplan< drucken", true},
        {14, 14, "Medikationsplan", "Einstellungen für Medikationsplan drucken", true},
        {8, 15, "Blankoformulare", "Einstellungen für >Blankoformulare< drucken", false},
    };
    return a;
}

TForm15::TForm15(bool vom_hauptfenster, QWidget* parent)
    : TFenster(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      vom_hauptfenster_(vom_hauptfenster) {
    setObjectName(QStringLiteral("Form15"));
    setWindowTitle(QStringLiteral("Druckereinstellung"));
    hilfe_kontext_setzen(kHilfeDruckereinstellung);
    versatz_setzen(0, 0, 50);
    mitte_bauen();
    knopfleiste_bauen();
    auto* haupt = randlose_spalte(this);
    haupt->addWidget(Panel1, 1);
    haupt->addWidget(Panel7);
    resize(560, 330);
}

// "Panel1": the job buttons on the left, the shown job's fields on the right.
void TForm15::mitte_bauen() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    auto* panel_lay = new QHBoxLayout(Panel1);
    panel_lay->setContentsMargins(12, 10, 12, 10);
    panel_lay->setSpacing(16);
    auto* knoepfe = new QGridLayout;
    knoepfe->setSpacing(6);
    knoepfe_bauen(knoepfe);
    auto* felder = new QGridLayout;
    felder->setHorizontalSpacing(8);
    felder->setVerticalSpacing(6);
    felder_bauen(felder);
    panel_lay->addLayout(knoepfe);
    panel_lay->addLayout(felder, 1);
}

void TForm15::knoepfe_bauen(QGridLayout* raster) {
    int i = 0;
    for (const Auftrag& a : auftraege()) {
        auto* b = Button.setzen(a.knopf) = new QPushButton(QString::fromUtf8(a.text), Panel1);
        b->setObjectName(QStringLiteral("Button%1").arg(a.knopf));
        b->setAutoDefault(false);
        b->setMinimumWidth(140);
        // Fills columns of six from top to bottom: entry 5 lands in row 5 of column 0, entry 6 in
        // row 0 of column 1.
        raster->addWidget(b, i % 6, i / 6);
        const int code = a.druck_code;
        connect(b, &QPushButton::clicked, this, [this, code] { auftrag_waehlen(code); });
        ++i;
    }
    raster->setRowStretch(6, 1);
}

void TForm15::felder_bauen(QGridLayout* raster) {
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    raster->addWidget(Label1, 0, 0, 1, 2);
    int zeile = 1;
    for (const Feld& d : kFelder) {
        auto* panel = new QFrame(Panel1);
        panel->setObjectName(QStringLiteral("Panel%1").arg(d.panel));
        panel->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
        panel->setFrameShape(QFrame::StyledPanel);
        auto* pl = new QHBoxLayout(panel);
        pl->setContentsMargins(6, 2, 6, 2);
        pl->addWidget(new QLabel(QString::fromUtf8(d.text), panel));
        auto* s = RxSpinEdit.setzen(d.nr) = new TSpinEdit(Panel1);
        s->setObjectName(QStringLiteral("RxSpinEdit%1").arg(d.nr));
        s->setRange(d.min, d.max);
        s->setMinimumWidth(80);
        raster->addWidget(panel, zeile, 0);
        raster->addWidget(s, zeile, 1);
        ++zeile;
    }
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Editable, so that a stored font which is not installed here can still be shown and saved
    // back.
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    QStringList schriften = QFontDatabase::families();
    schriften.sort(Qt::CaseInsensitive);
    ComboBox1->addItems(schriften);
    raster->addWidget(ComboBox1, zeile++, 0, 1, 2);
    CheckBox1 = new QCheckBox(QStringLiteral("Im Anwendungsplan eine Linie zwischen den Zeilen drucken."), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    raster->addWidget(CheckBox1, zeile++, 0, 1, 2);
    raster->setRowStretch(zeile, 1);
}

void TForm15::knopfleiste_bauen() {
    Panel7 = new QFrame(this);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    Panel7->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel7->setAutoFillBackground(true);
    auto* leiste = new QHBoxLayout(Panel7);
    leiste->setContentsMargins(8, 8, 8, 8);
    leiste->addStretch(1);
    const char* texte[] = {"Speichern", "Grundeinstellung", "Hilfe"};
    for (int n = 1; n <= 3; ++n) {
        auto* b = Button.setzen(n) = new QPushButton(QString::fromUtf8(texte[n - 1]), Panel7);
        b->setObjectName(QStringLiteral("Button%1").arg(n));
        b->setAutoDefault(false);
        b->setMinimumWidth(110);
        leiste->addWidget(b);
    }
    leiste->addStretch(1);
    connect(Button[1], &QPushButton::clicked, this, &TForm15::Button1Click);
    connect(Button[2], &QPushButton::clicked, this, &TForm15::Button2Click);
    connect(Button[3], &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

void TForm15::eintrag_zeigen(int code) {
    const int nr = drucker_eintrag_nr(code);
    // A code without an entry leaves the fields as they are.
    if (nr < 0) return;
    const TDrucker_eintrag& e = drucker_satz.eintraege[nr];
    RxSpinEdit[1]->setValue(e.zeichengroesse);
    RxSpinEdit[2]->setValue(e.linienstaerke);
    RxSpinEdit[3]->setValue(e.anzahl_zeilen);
    RxSpinEdit[4]->setValue(e.zeilenabstand);
    RxSpinEdit[5]->setValue(e.linker_rand);
    ComboBox1->setEditText(e.schrift.get());
}

void TForm15::oeffnen() {
    // drucker_lesen creates a missing file with the defaults and reports a failed write.
    (void)drucker_lesen();
    // The general entry must be in the fields before the switch below: auftrag_waehlen first
    // stores whatever they show into the entry of druck_code, and the fields' start values would
    // otherwise overwrite it. The check box is loaded beforehand for the same reason, as Button111
    // stores it too.
    druck_code = kDruckAllgemein;
    eintrag_zeigen(druck_code);
    CheckBox1->setChecked(drucker_satz.plan_linie == 1);
    CheckBox1->hide();
    for (const Auftrag& a : auftraege())
        if (a.druck_code == druck_code) Label1->setText(QString::fromUtf8(a.titel));
    // With drucker_art 3, for example, Button5Click stores the general entry and then shows job
    // 11, "Arzt/Facharzt".
    switch (drucker_art) {
        case 2:
        case 3: Button5Click(); break;
        case 4:
        case 5: Button10Click(); break;
        case 6: Button12Click(); break;
        // The plan print windows name their own job.
        case kDruckAnwendungsplan:
        case kDruckMedikationsplan: auftrag_waehlen(drucker_art); break;
        default: Button11Click(); break;
    }
    for (const Auftrag& a : auftraege())
        if (a.druck_code == druck_code) Button[a.knopf]->setFocus();
}

bool TForm15::Button111() {
    const int nr = drucker_eintrag_nr(druck_code);
    // Without an entry for the code only the plan flag is taken over, but the file is still
    // written.
    if (nr >= 0) {
        TDrucker_eintrag& e = drucker_satz.eintraege[nr];
        e.zeichengroesse = RxSpinEdit[1]->value();
        e.linienstaerke = RxSpinEdit[2]->value();
        e.anzahl_zeilen = RxSpinEdit[3]->value();
        e.zeilenabstand = RxSpinEdit[4]->value();
        e.linker_rand = RxSpinEdit[5]->value();
        // The font name is cut to 30 characters before it goes into the record.
        e.schrift.set(ComboBox1->currentText().left(30));
    }
    // One flag serves all jobs. The check box keeps its state while hidden, so saving another job
    // does not change the flag.
    drucker_satz.plan_linie = CheckBox1->isChecked() ? 1 : 0;
    return drucker_speichern();  // a failed write is reported there
}

void TForm15::auftrag_waehlen(int code) {
    const Auftrag* ziel = nullptr;
    for (const Auftrag& a : auftraege())
        if (a.druck_code == code) ziel = &a;
    // An unknown code ends here, before anything is stored.
    if (!ziel) return;
    // A failed write has been reported; the switch goes on, the values stay in memory.
    (void)Button111();
    // Changed only after Button111, which stores by this code; any earlier, the old job's values
    // would land in the new job's entry. Going from job 6 to job 8, entry 6 is written first, then
    // entry 8 is shown.
    druck_code = code;
    CheckBox1->setVisible(ziel->plan);
    Label1->setText(QString::fromUtf8(ziel->titel));
    eintrag_zeigen(code);
    const bool blanko = code == kDruckBlanko;
    // Must follow eintrag_zeigen, which would put the stored spacing back. The field is locked at
    // 10, but Button111 still reads it, so the next save puts 10 into the record.
    if (blanko) RxSpinEdit[4]->setValue(10);
    RxSpinEdit[4]->setEnabled(!blanko);
}

void TForm15::verlassen() {
    if (vom_hauptfenster_) druck_zurueckkehren();
}

void TForm15::Button1Click() {
    if (!Button111()) return;  // the failure is shown; the dialog stays open with the values
    // Called here because done() hides the dialog without running closeEvent.
    verlassen();
    done(QDialog::Accepted);
}

void TForm15::Button2Click() {
    // The window closes after either answer. With Nein nothing is stored, and the values shown for
    // the current job are dropped.
    if (frage(kGrundeinstellungFrage, MeldungArt::Information, Knoepfe::JaNein, Vorgabe::Nein) == Antwort::Ja)
        (void)drucker_anlegen();
    verlassen();
    done(QDialog::Rejected);
}

// Closing by the title bar does not store the current job's values; those of jobs left earlier
// went into the record at the switch.
void TForm15::closeEvent(QCloseEvent* e) {
    verlassen();
    TFenster::closeEvent(e);
}

void druckereinstellung_zeigen(bool vom_hauptfenster) {
    // Lives on the stack, so no pointer to it may outlast this call. oeffnen comes first so that
    // the window appears already filled.
    TForm15 fenster(vom_hauptfenster);
    fenster.oeffnen();
    modal_zeigen(&fenster);
}
