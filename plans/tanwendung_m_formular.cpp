/*
 * Builds and runs the input form for a plan whose medication rows are spread over two pages. The
 * constructor creates and connects the widgets, and a derived window then calls aufbauen() to lay
 * them out and show page 1. One pick list serves all rows: a pick goes into the first empty row,
 * not into the one clicked. Page changes run through ColorButton1Click() and ColorButton2Click(),
 * which keep the visible rows and the button colours in step. pruefen() belongs before
 * eingabe_lesen(), which reads the fields unchecked.
 */
#include "plans/tanwendung_m_formular.h"

#include <QCheckBox>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "appearance/fensterfarben.h"
#include "platform/datum.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tzeitedit.h"
#include "platform/gui/zeichengrenze.h"
#include "platform/meldung.h"
#include "plans/plan_blaettern.h"
#include "plans/plan_texte.h"
#include "storage/auswahl_namen.h"
#include "storage/auswahllisten.h"

namespace {
// The shown page's button in pale green (0x00C0DCC0), the other in the button face.
const QColor kSeiteAn(0xC0, 0xDC, 0xC0);
}  // namespace

TAnwendungMFormular::TAnwendungMFormular(ZeilenArt art, const QString& patient_titel, const QString& medikament_titel,
                                         QLatin1StringView liste, QWidget* parent)
    : PlanFenster(parent), patient_titel_(patient_titel), medikament_titel_(medikament_titel), liste_(liste) {
    zeilen = new TMedikamentZeilen(art, this);
    // Before verbindungen(), which connects widgets created here and would otherwise get null
    // pointers.
    felder_bauen();
    verbindungen();
    erstes_feld_setzen(Edit111);
}

void TAnwendungMFormular::felder_bauen() {
    GroupBox3 = new QGroupBox(QStringLiteral("Anwendungsplan"), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    Label2 = new QLabel(QStringLiteral("Anwendungsplan für"), GroupBox3);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Edit111 = new QLineEdit(GroupBox3);
    Edit111->setObjectName(QStringLiteral("Edit111"));
    Edit111->installEventFilter(this);
    zeichen_grenze_setzen(Edit111, 30);
    const PlanZeitraum zeitraum = plan_zeitraum_bauen(GroupBox3);
    DateEdit1 = zeitraum.beginn;
    DateEdit2 = zeitraum.ende;
    SpeedButton2 = zeitraum.beginn_leeren;
    SpeedButton4 = zeitraum.ende_leeren;
    ColorButton1 = new QPushButton(QStringLiteral("Medikament 1-10"), GroupBox3);
    ColorButton1->setObjectName(QStringLiteral("ColorButton1"));
    ColorButton2 = new QPushButton(QStringLiteral("Medikament 11-20"), GroupBox3);
    ColorButton2->setObjectName(QStringLiteral("ColorButton2"));
    for (QPushButton* b : {ColorButton1, ColorButton2}) {
        b->setAutoDefault(false);
        // Fills the button's background from its palette, where knopf_farben() marks the shown
        // page.
        b->setAutoFillBackground(true);
    }
    GroupBox2 = new QGroupBox(QStringLiteral("Medikamente"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    ListBox2 = new QListWidget(GroupBox2);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    auto* l = new QVBoxLayout(GroupBox2);
    l->addWidget(ListBox2);
    GroupBox2->setFixedWidth(420);
}

QWidget* TAnwendungMFormular::oben_bauen() {
    auto* g = new QGridLayout(GroupBox3);
    g->setHorizontalSpacing(8);
    g->addWidget(Label2, 0, 0, 1, 4);
    auto beschriftung = [this](const char* text, QWidget* feld) {
        auto* l = new QLabel(QString::fromUtf8(text), GroupBox3);
        l->setBuddy(feld);
        return l;
    };
    g->addWidget(beschriftung("Patient", Edit111), 1, 0);
    g->addWidget(Edit111, 1, 1, 1, 3);
    g->addWidget(beschriftung("Beginnen am", DateEdit1), 2, 0);
    g->addWidget(DateEdit1, 2, 1);
    g->addWidget(SpeedButton2, 2, 2);
    g->addWidget(beschriftung("Beenden am", DateEdit2), 3, 0);
    g->addWidget(DateEdit2, 3, 1);
    g->addWidget(SpeedButton4, 3, 2);
    auto* seiten = new QHBoxLayout;
    seiten->addWidget(ColorButton1);
    seiten->addWidget(ColorButton2);
    g->addLayout(seiten, 4, 0, 1, 4);
    // Column 3 and the empty row 5 take up spare room, so the labels and date fields stay together
    // at the top left.
    g->setColumnStretch(3, 1);
    g->setRowStretch(5, 1);

    Panel4 = new QFrame(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto* p = new QHBoxLayout(Panel4);
    p->setContentsMargins(0, 0, 0, 0);
    p->addWidget(GroupBox3, 1);
    p->addWidget(GroupBox2);
    // The height limit leaves extra room to the medication rows, which aufbauen() adds with
    // stretch 1.
    Panel4->setMaximumHeight(190);
    return Panel4;
}

void TAnwendungMFormular::aufbauen(QWidget* unter_zeilen) {
    auto* mitte = new QWidget(this);
    auto* m = new QVBoxLayout(mitte);
    m->setContentsMargins(8, 8, 8, 8);
    m->addWidget(oben_bauen());
    zeilen->setParent(mitte);
    m->addWidget(zeilen, 1);
    if (unter_zeilen) m->addWidget(unter_zeilen);

    auto* haupt = randlose_spalte(this);
    haupt->addWidget(mitte, 1);
    haupt->addWidget(Panel1);
    tab_folge();
    // Gives the form a page and matching button colours before it is first shown.
    ColorButton1Click();
}

void TAnwendungMFormular::tab_folge() {
    std::vector<QWidget*> folge{Edit111, DateEdit1, DateEdit2, ColorButton1, ColorButton2};
    // Rows of both pages go in, hidden ones too: Tab skips hidden widgets, so one order serves
    // whichever page is shown.
    for (int r = 1; r <= TMedikamentZeilen::kZeilen; ++r) {
        folge.push_back(zeilen->name(r));
        plan_zeile_einreihen(folge, zeilen, r);
    }
    tab_folge_setzen(folge);
}

void TAnwendungMFormular::verbindungen() {
    connect(ListBox2, &QListWidget::itemClicked, this, &TAnwendungMFormular::ListBox2Click);
    connect(ListBox2, &QListWidget::itemActivated, this, [this](QListWidgetItem* e) {
        // Enter on an entry picks it; a double click was already picked by its first click.
        if (!ListBox2->underMouse()) ListBox2Click(e);
    });
    connect(ColorButton1, &QPushButton::clicked, this, &TAnwendungMFormular::ColorButton1Click);
    connect(ColorButton2, &QPushButton::clicked, this, &TAnwendungMFormular::ColorButton2Click);
    connect(zeilen, &TMedikamentZeilen::name_geklickt, this, &TAnwendungMFormular::EditMedikamentClick);
    plan_heute_bei_klick(DateEdit1, this);
}

bool TAnwendungMFormular::eventFilter(QObject* o, QEvent* e) {
    // Covers Tab, which brings FocusIn, and a click while the field already has the focus, which
    // brings only the press. The name fields of the rows report through name_geklickt instead.
    if (o == Edit111 && (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress)) Edit111Click();
    return PlanFenster::eventFilter(o, e);
}

void TAnwendungMFormular::knopf_farben(int seite) {
    auto farbe = [](QPushButton* b, bool an) {
        // Works on a copy of the button's own palette, so its other colours stay. The unmarked
        // colour comes from the application palette, not from what the button had before.
        QPalette p = b->palette();
        p.setColor(QPalette::Button, an ? kSeiteAn : QPalette().color(QPalette::Button));
        b->setPalette(p);
    };
    farbe(ColorButton1, seite == 1);
    farbe(ColorButton2, seite == 2);
}

void TAnwendungMFormular::ColorButton1Click() {
    zeilen->seite_zeigen(1);
    knopf_farben(1);
}

void TAnwendungMFormular::ColorButton2Click() {
    zeilen->seite_zeigen(2);
    knopf_farben(2);
}

void TAnwendungMFormular::Edit111Click() {
    ListBox2->setVisible(true);
    GroupBox2->setTitle(patient_titel_);
}

void TAnwendungMFormular::EditMedikamentClick() {
    ListBox2->setVisible(true);
    GroupBox2->setTitle(medikament_titel_);
}

void TAnwendungMFormular::ListBox2Click(QListWidgetItem* eintrag) {
    if (!eintrag) return;
    // Rows fill from the top: with rows 1 to 10 named, r is 11 and the second page opens so that
    // the new entry is visible. With r at 12 the page stays as it is. If r is not above 0, no row
    // is written.
    const int r = zeilen->erste_leere_zeile();
    if (r > 0) {
        zeilen->name(r)->setText(eintrag->text());
        if (r == 11) ColorButton2Click();
    }
    GroupBox2->setTitle(QStringLiteral("Medikanent"));
}

void TAnwendungMFormular::liste_laden() {
    // The single pick list is filled from choice list 2 of the window named in liste_.
    plan_liste_fuellen(ListBox2, liste_, 2);
}

bool TAnwendungMFormular::pruefen() {
    return plan_pflicht_pruefen(Edit111, DateEdit1, DateEdit2, zeilen->ein_name(), [this] {
        // Page 1 comes first: name(1) lies on it, and a field on a hidden page cannot take the
        // keyboard.
        ColorButton1Click();
        zeilen->name(1)->setFocus();
    });
}

// Values go out as typed. ausgeben() in the change window puts the same four back, so a new field
// belongs in both.
Plan2Eingabe TAnwendungMFormular::eingabe_lesen() const {
    Plan2Eingabe e;
    e.patient = Edit111->text();
    e.beginnen_am = DateEdit1->text();
    e.beenden_am = DateEdit2->text();
    e.zeilen = zeilen->lesen();
    return e;
}
