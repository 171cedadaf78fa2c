/*
 * Builds and runs the input form for a plan of one medication. The constructor creates the fields
 * and connects them; a derived window then calls aufbauen() to lay them out, passing what goes
 * below the schedule. Focus or a click in a text field decides which of the three pick lists is
 * visible; a pick fills its field and, for the first two lists, moves on to the next. The input
 * leaves through eingabe_lesen(), which does no checking, so callers test the dates and required
 * fields first.
 */
#include "plans/tanwendung_formular.h"

#include <QApplication>
#include <QCheckBox>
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
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tzeitedit.h"
#include "platform/gui/zeichengrenze.h"
#include "platform/meldung.h"
#include "plans/plan_blaettern.h"
#include "plans/plan_texte.h"
#include "plans/twochenplan.h"
#include "storage/auswahl_namen.h"
#include "storage/auswahllisten.h"
#include "storage/globale_saetze.h"

namespace {
QLabel* beschriftung(const QString& text, QWidget* feld, QWidget* eltern) {
    auto* l = new QLabel(text, eltern);
    l->setBuddy(feld);
    return l;
}

// Counted from 0, while the lists count from 1: list 2 takes kListenTitel[1], "Anwendungsart".
const char* const kListenTitel[] = {"Medikament", "Anwendungsart", "Dosierung"};
}  // namespace

TAnwendungFormular::TAnwendungFormular(const QString& kopf_titel, const WochenplanArt& art,
                                       QLatin1StringView listen_fenster, const char* zeit_label_name,
                                       const char* m_name, QWidget* parent)
    : PlanFenster(parent), listen_(listen_fenster) {
    GroupBox1 = new QGroupBox(kopf_titel, this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    plan = new TWochenplan(art, this);
    felder_bauen(zeit_label_name, m_name);
    // The two time fields and their labels are created by felder_bauen(), so the schedule can be
    // given them only after it; before that the pointers are null.
    plan->zeitfelder_setzen(MaskEdit33, MaskEdit44, Label18, zeit_label_ende);
    verbindungen();
    erstes_feld_setzen(Edit111);
}

void TAnwendungFormular::felder_bauen(const char* zeit_label_name, const char* m_name) {
    auto text_feld = [this](const char* name) {
        auto* e = new QLineEdit(GroupBox1);
        e->setObjectName(QString::fromLatin1(name));
        e->installEventFilter(this);
        return e;
    };
    Edit111 = text_feld("Edit111");
    Edit222 = text_feld("Edit222");
    Edit333 = text_feld("Edit333");
    Edit36 = text_feld("Edit36");
    for (QLineEdit* e : {Edit111, Edit222, Edit333}) zeichen_grenze_setzen(e, 30);
    const PlanZeitraum zeitraum = plan_zeitraum_bauen(GroupBox1);
    DateEdit1 = zeitraum.beginn;
    DateEdit2 = zeitraum.ende;
    SpeedButton2 = zeitraum.beginn_leeren;
    SpeedButton4 = zeitraum.ende_leeren;
    MaskEdit33 = new TZeitEdit(GroupBox1);
    MaskEdit33->setObjectName(QStringLiteral("MaskEdit33"));
    MaskEdit44 = new TZeitEdit(GroupBox1);
    MaskEdit44->setObjectName(QStringLiteral("MaskEdit44"));
    for (TZeitEdit* z : {MaskEdit33, MaskEdit44}) z->setFixedWidth(60);
    Label18 = new QLabel(QStringLiteral("Zeit"), GroupBox1);
    Label18->setObjectName(QStringLiteral("Label18"));
    zeit_label_ende = new QLabel(QStringLiteral("Zeit"), GroupBox1);
    zeit_label_ende->setObjectName(QString::fromLatin1(zeit_label_name));
    m_knopf = new QPushButton(QStringLiteral("M"), GroupBox1);
    m_knopf->setObjectName(QString::fromLatin1(m_name));
    m_knopf->setAutoDefault(false);
    m_knopf->setFixedWidth(36);
    m_knopf->setToolTip(QStringLiteral("Wochentage des Zeitraums ankreuzen"));
    for (int n = 1; n <= 3; ++n) {
        // Parented to the window for now, since GroupBox2 does not exist until listen_bauen(),
        // which moves the lists into it.
        ListBox[n] = new QListWidget(this);
        ListBox[n]->setObjectName(QStringLiteral("ListBox%1").arg(n));
    }
}

QGroupBox* TAnwendungFormular::kopf_bauen() {
    auto* g = new QGridLayout(GroupBox1);
    g->setHorizontalSpacing(8);
    int r = 0;
    for (auto [text, feld] : {std::pair{"Patient", Edit111}, std::pair{"Medikament", Edit222},
                              std::pair{"Art der Anwendung", Edit333}, std::pair{"Dosierung", Edit36}}) {
        g->addWidget(beschriftung(QString::fromUtf8(text), feld, GroupBox1), r, 0);
        g->addWidget(feld, r++, 1, 1, 5);
    }
    g->addWidget(beschriftung(QStringLiteral("Beginnen am"), DateEdit1, GroupBox1), r, 0);
    g->addWidget(DateEdit1, r, 1);
    g->addWidget(SpeedButton2, r, 2);
    g->addWidget(Label18, r, 3, Qt::AlignRight);
    g->addWidget(MaskEdit33, r, 4);
    // The button spans two rows: the four text fields fill rows 0 to 3, so it covers row 4 with
    // the begin date and row 5 with the end date. Its r++ moves on to the end date's row.
    g->addWidget(m_knopf, r++, 5, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    g->addWidget(beschriftung(QStringLiteral("Beenden am"), DateEdit2, GroupBox1), r, 0);
    g->addWidget(DateEdit2, r, 1);
    g->addWidget(SpeedButton4, r, 2);
    g->addWidget(zeit_label_ende, r, 3, Qt::AlignRight);
    g->addWidget(MaskEdit44, r, 4);
    g->setColumnStretch(1, 1);
    return GroupBox1;
}

QGroupBox* TAnwendungFormular::listen_bauen() {
    GroupBox2 = new QGroupBox(QStringLiteral("Medikament"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* l = new QVBoxLayout(GroupBox2);
    for (int n = 1; n <= 3; ++n) {
        ListBox[n]->setParent(GroupBox2);
        l->addWidget(ListBox[n]);
        // setParent() hides a widget, so list 1 must be shown again. The other two are hidden
        // explicitly, because children without an explicit hide appear along with their window.
        ListBox[n]->setVisible(n == 1);
    }
    GroupBox2->setMinimumWidth(260);
    return GroupBox2;
}

// Needed once, before the window is used: until listen_bauen() has run, GroupBox2 is null and
// liste_zeigen() would fail on the first focus in Edit222. The tab order comes last, when the
// widgets sit in their final places.
void TAnwendungFormular::aufbauen(QWidget* unter_plan) {
    Panel4 = new QFrame(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto* p = new QVBoxLayout(Panel4);
    p->setContentsMargins(8, 8, 8, 8);
    auto* oben = new QHBoxLayout;
    oben->addWidget(kopf_bauen(), 3);
    oben->addWidget(listen_bauen(), 2);
    p->addLayout(oben);
    plan->setParent(Panel4);
    p->addWidget(plan);
    if (unter_plan) p->addWidget(unter_plan);

    auto* haupt = randlose_spalte(this);
    haupt->addWidget(Panel4, 1);
    haupt->addWidget(Panel1);
    tab_folge();
}

void TAnwendungFormular::tab_folge() {
    // Header: Patient, Medikament, Art der Anwendung, the two times, "M", the dates, Dosierung;
    // then the schedule row by row.
    std::vector<QWidget*> folge{Edit111,   Edit222,   Edit333, MaskEdit33, MaskEdit44,
                                m_knopf,   DateEdit1, DateEdit2, Edit36};
    for (int t = 1; t <= TWochenplan::kTage; ++t) {
        folge.push_back(plan->tag_box(t));
        plan_zeile_einreihen(folge, plan, t);
    }
    tab_folge_setzen(folge);
}

void TAnwendungFormular::verbindungen() {
    for (int n = 1; n <= 3; ++n) {
        connect(ListBox[n], &QListWidget::itemClicked, this, [this, n](QListWidgetItem* e) {
            klick_zeit_.start();
            ListBoxClick(n, e);
        });
        // Enter on an entry picks it too; the activation that ends a double click is no pick of its own.
        connect(ListBox[n], &QListWidget::itemActivated, this, [this, n](QListWidgetItem* e) {
            // Without an earlier click the timer is invalid and the activation counts at once.
            // With an interval of 400 ms, an activation 250 ms after a click is dropped, while one
            // after 600 ms picks the entry.
            if (klick_zeit_.isValid() && klick_zeit_.elapsed() <= QApplication::doubleClickInterval()) return;
            ListBoxClick(n, e);
        });
    }
    connect(m_knopf, &QPushButton::clicked, this, &TAnwendungFormular::MClick);
}

bool TAnwendungFormular::eventFilter(QObject* o, QEvent* e) {
    // Tab brings only FocusIn, and a click into a field that already has the focus brings only the
    // button press, so both count. A click that also moves the focus runs the handler twice, which
    // changes nothing more.
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress) {
        if (o == Edit222)
            Edit222Click();
        else if (o == Edit333)
            Edit333Click();
        else if (o == Edit36)
            Edit36Click();
    }
    return PlanFenster::eventFilter(o, e);
}

void TAnwendungFormular::liste_zeigen(int n, const QString& titel) {
    for (int i = 1; i <= 3; ++i) ListBox[i]->setVisible(i == n);
    GroupBox2->setTitle(titel);
}

// isHidden() instead of isVisible(): it is false for the chosen list even while the window itself
// is closed, so the answer does not depend on the window being shown. 0 means that all three lists
// are hidden.
int TAnwendungFormular::gezeigte_liste() const {
    for (int i = 1; i <= 3; ++i)
        if (!ListBox[i]->isHidden()) return i;
    return 0;
}

void TAnwendungFormular::Edit222Click() {
    liste_zeigen(1, QString::fromLatin1(kListenTitel[0]));
    if (Edit111->text() == QStringLiteral(" ")) Edit111->setText(stamm_satz.vorname.get());
}

void TAnwendungFormular::Edit333Click() { liste_zeigen(2, QString::fromLatin1(kListenTitel[1])); }
void TAnwendungFormular::Edit36Click() { liste_zeigen(3, QString::fromLatin1(kListenTitel[2])); }

void TAnwendungFormular::ListBoxClick(int n, QListWidgetItem* eintrag) {
    if (!eintrag) return;
    switch (n) {
        case 1:
            Edit222->setText(eintrag->text());
            Edit333->setFocus(Qt::OtherFocusReason);
            // setFocus() usually leads here through eventFilter(), but it sends no FocusIn when
            // the field already has the focus or the window is inactive; the direct call shows
            // list 2 in those cases too.
            Edit333Click();
            break;
        case 2:
            Edit333->setText(eintrag->text());
            Edit36->setFocus(Qt::OtherFocusReason);
            Edit36Click();
            break;
        default: Edit36->setText(eintrag->text()); break;
    }
}

void TAnwendungFormular::listen_laden() {
    // The number of the pick list is also the number of the choice list it is filled from, so the
    // two must stay in the same order.
    for (int n = 1; n <= 3; ++n) plan_liste_fuellen(ListBox[n], listen_, n);
}

void TAnwendungFormular::MClick() {
    // Unticked before the dates are checked: a missing or invalid date leaves no day ticked,
    // rather than the days of an earlier range.
    plan->tage_abhaken();
    const auto von = DateEdit1->datum();
    if (!von) {
        meldung(plan_text::kMBeginnFalsch, MeldungArt::Information);
        DateEdit1->setFocus();
        return;
    }
    const auto bis = DateEdit2->datum();
    if (!bis) {
        meldung(plan_text::kMEndeFalsch, MeldungArt::Information);
        DateEdit2->setFocus();
        return;
    }
    plan->tage_ankreuzen(wochentage_im_zeitraum(*von, *bis));
}

bool TAnwendungFormular::beginn_gueltig() const { return !DateEdit1->leer() && DateEdit1->datum().has_value(); }
bool TAnwendungFormular::ende_gueltig() const { return !DateEdit2->leer() && DateEdit2->datum().has_value(); }

// The counterpart of ausgeben() in the change window: the same nine values are read here and
// written there. A value added on one side only would not survive loading a plan and saving it
// again.
Planeingabe TAnwendungFormular::eingabe_lesen() const {
    Planeingabe e;
    e.patient = Edit111->text();
    e.medikament = Edit222->text();
    e.anwendungsart = Edit333->text();
    e.dosierung = Edit36->text();
    e.beginnen_am = DateEdit1->text();
    e.beenden_am = DateEdit2->text();
    e.zeit_beginn = MaskEdit33->text();
    e.zeit_ende = MaskEdit44->text();
    e.tage = plan->lesen();
    return e;
}
