/*
 * Builds and runs the entry window for a medication plan: a header with the period, seven pick
 * lists sharing one place, and twelve rows of fields. An event filter on the list columns records
 * in zeile_ the row a column was last entered in and brings up that column's list. A pick then
 * goes into that row, and a picked medication fills further cells through medikament_lesen. Saving
 * runs from pruefen through eingabe_lesen to the storage functions, and a failure keeps the window
 * open. The change window derives from this class and reuses its rows, lists and handlers.
 */
#include "plans/tanwendung_n.h"

#include <QCloseEvent>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "appearance/fensterfarben.h"
#include "platform/datum.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/zeichengrenze.h"
#include "platform/meldung.h"
#include "plans/plan_haken.h"
#include "plans/plan_blaettern.h"
#include "plans/plan_texte.h"
#include "storage/auswahl_namen.h"
#include "storage/auswahllisten.h"
#include "storage/globale_saetze.h"

namespace {
// Holds the one shared window. QPointer goes back to null when the window is destroyed by whatever
// route, so instanz() then builds a new one instead of returning a dangling pointer.
QPointer<TAnwendung_n>& zeiger() {
    static QPointer<TAnwendung_n> f;
    return f;
}

// Object-name endings by row, at index r - 1. The sequence is irregular (row 7 is "1000", row 8 is
// "110"), so names must come from this table and cannot be computed from r.
constexpr const char* kSuffix[12] = {"444",  "555", "666", "777", "888", "999",
                                     "1000", "110", "120", "130", "140", "150"};
// Column prefixes of the seven list columns (Form and Grund of row 11 are f140 and gr140).
constexpr const char* kPraefix[8] = {"", "Edit", "E", "F", "Ei", "Hi", "Gr", "arzt"};
// Captions by Spalte value, which is also the list number; index 0 is a filler because the enum
// starts at 1.
constexpr const char* kTitel[8] = {"", "Medikament", "Wirkstoff", "Form", "Einheit", "Hinweis", "Grund", "Arzt"};
}  // namespace

TAnwendung_n* TAnwendung_n::instanz() {
    if (!zeiger()) zeiger() = new TAnwendung_n;
    return zeiger();
}

// Deleting a null pointer does nothing, so this may be called before the first instanz() or twice
// in a row.
void TAnwendung_n::freigeben() { delete zeiger(); }

TAnwendung_n::TAnwendung_n(QWidget* parent) : TAnwendung_n(false, parent) {}

// With aendern set, neither the button bar nor the tab order is made here: the derived constructor
// has to build its bar and then call tab_folge() itself. The fields must exist before the lines
// that follow, since feld() merely looks them up.
TAnwendung_n::TAnwendung_n(bool aendern, QWidget* parent)
    : PlanFenster(parent), listen_(aendern ? auswahl::kAnwendungNAen : auswahl::kAnwendungN) {
    setObjectName(QStringLiteral("Anwendung_n"));
    setWindowTitle(QStringLiteral("Medikationsplan"));
    hilfe_kontext_setzen(plan_text::kHilfeMedikationsplan);
    QWidget* mitte = mitte_bauen(aendern);
    auto* haupt = randlose_spalte(this);
    haupt->addWidget(mitte, 1);
    haupt->addWidget(Panel1);
    if (!aendern) {
        erfassen_leiste_bauen(nullptr);
        connect(Button1, &QPushButton::clicked, this, &TAnwendung_n::Button1Click);
        // Must come after the button bar, because tab_folge() takes in only those buttons that
        // already exist.
        tab_folge();
        tasten_ziel_setzen(Edit111, Qt::Key_Up, nullptr);  // Name takes Down only
    }
    erstes_feld_setzen(feld(Medikament, 1));
    plan_heute_bei_klick(DateEdit1, this);
}

// The column above the button bar: the header and the pick lists, below them the rows.
QWidget* TAnwendung_n::mitte_bauen(bool aendern) {
    auto* mitte = new QWidget(this);
    auto* m = new QVBoxLayout(mitte);
    m->setContentsMargins(8, 8, 8, 8);
    auto* oben = new QHBoxLayout;
    oben->addWidget(kopf_bauen(), 1);
    oben->addWidget(listen_bauen());
    m->addLayout(oben);
    m->addWidget(zeilen_bauen(aendern), 1);
    // Kept so that the change window can append its record counter below the rows after this
    // constructor has finished.
    spalte_ = m;
    return mitte;
}

QWidget* TAnwendung_n::kopf_bauen() {
    GroupBox3 = new QGroupBox(QStringLiteral("Medikationsplan für "), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* g = new QGridLayout(GroupBox3);
    auto text = [this](const char* name, int breite) {
        auto* e = new QLineEdit(GroupBox3);
        e->setObjectName(QString::fromLatin1(name));
        e->setMinimumWidth(breite);
        return e;
    };
    Edit111 = text("Edit111", 160);
    zeichen_grenze_setzen(Edit111, 30);
    Edit1 = text("Edit1", 160);
    Edit2 = text("Edit2", 195);
    Edit3 = text("Edit3", 195);
    Edit4 = text("Edit4", 80);
    const PlanZeitraum zeitraum = plan_zeitraum_bauen(GroupBox3);
    DateEdit1 = zeitraum.beginn;
    DateEdit2 = zeitraum.ende;
    SpeedButton2 = zeitraum.beginn_leeren;
    SpeedButton4 = zeitraum.ende_leeren;
    auto label = [this](const char* t, QWidget* f) {
        auto* l = new QLabel(QString::fromUtf8(t), GroupBox3);
        l->setBuddy(f);
        return l;
    };
    g->addWidget(label("Name", Edit111), 0, 0);
    g->addWidget(Edit111, 0, 1);
    g->addWidget(label("Vorname", Edit1), 0, 2);
    g->addWidget(Edit1, 0, 3);
    g->addWidget(label("Strasse", Edit2), 1, 0);
    g->addWidget(Edit2, 1, 1);
    g->addWidget(label("Ort", Edit3), 1, 2);
    g->addWidget(Edit3, 1, 3);
    g->addWidget(label("Geb. am", Edit4), 2, 0);
    g->addWidget(Edit4, 2, 1, Qt::AlignLeft);
    // The period has a layout of its own across all four grid columns, so the widths of its fields
    // do not stretch the label and field columns above.
    auto* daten = new QHBoxLayout;
    daten->addWidget(label("Beginnen", DateEdit1));
    daten->addWidget(DateEdit1);
    daten->addWidget(SpeedButton2);
    daten->addSpacing(12);
    daten->addWidget(label("Beenden", DateEdit2));
    daten->addWidget(DateEdit2);
    daten->addWidget(SpeedButton4);
    daten->addStretch(1);
    g->addLayout(daten, 3, 0, 1, 4);
    return GroupBox3;
}

// Stacks all seven lists in one box with only list 1 visible at first; liste_zeigen() later swaps
// them. The handler captures n by value, which is how ListBoxClick() learns the column.
QWidget* TAnwendung_n::listen_bauen() {
    GroupBox2 = new QGroupBox(QStringLiteral("Medikamente"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setFixedWidth(420);
    auto* l = new QVBoxLayout(GroupBox2);
    for (int n = 1; n <= 7; ++n) {
        ListBox[n] = new QListWidget(GroupBox2);
        ListBox[n]->setObjectName(QStringLiteral("ListBox%1").arg(n));
        ListBox[n]->setVisible(n == 1);
        l->addWidget(ListBox[n]);
        connect(ListBox[n], &QListWidget::itemClicked, this, [this, n](QListWidgetItem* e) { ListBoxClick(n, e); });
    }
    // The Form list is filled once, here. listen_laden() leaves number 3 out, so these entries
    // survive a reload.
    ListBox[3]->addItems(
        {QStringLiteral("Tabl."), QStringLiteral("Tropfen"), QStringLiteral("Salbe"), QStringLiteral("Lösung")});
    GroupBox2->setMaximumHeight(190);
    return GroupBox2;
}

// Lays the rows out in a 12-column grid, with a 13th column for the clear buttons of the change
// window. Storage and layout use separate numbering: Feld, S, Menge and Z are indexed by plan row,
// while the grid position is computed apart from it.
QWidget* TAnwendung_n::zeilen_bauen(bool aendern) {
    GroupBox1 = new QGroupBox(QStringLiteral("Anwendungsplan"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QGridLayout(GroupBox1);
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(3);
    // Grid columns: Medikament, Wirkstoff, Stärke, Form, Mo, Mi, Ab, Na, Einheit, Hinweise, Grund, Arzt.
    const char* koepfe[12] = {"Medikament", "Wirkstoff", "Stärke",  "Form",     "Mo",    "Mi",
                              "Ab",         "Na",        "Einheit", "Hinweise", "Grund", "Arzt"};
    for (int k = 0; k < 12; ++k) g->addWidget(new QLabel(QString::fromUtf8(koepfe[k]), GroupBox1), 0, k);
    // Both tables are indexed by Spalte, with slot 0 unused. Grid column 2 is skipped for the
    // strength fields S, and 4 to 7 for the amounts or the Zeitpunkt field.
    const int spalte_von[8] = {0, 0, 1, 3, 8, 9, 10, 11};
    const int breite[8] = {0, 140, 140, 50, 73, 135, 135, 135};
    for (int r = 1; r <= kZeilen; ++r) {
        // Plan rows 11 and 12 move down to grid rows 13 and 14, leaving grid rows 11 and 12 for
        // the two captions added at the end. The clear buttons need the same shift.
        const int y = r <= 10 ? r : r + 2;
        const QString suffix = QString::fromLatin1(kSuffix[r - 1]);
        for (int s = 1; s <= 7; ++s) {
            // Fields are stored column by column, twelve to a column: Form (3) in row 5 is 12 * 2
            // + 5 = 29. feld() repeats this formula, so the two must change together.
            auto* e = Feld[kZeilen * (s - 1) + r] = new QLineEdit(GroupBox1);
            QString name = QString::fromLatin1(kPraefix[s]) + suffix;
            if (r == 11 && s == Form) name = QStringLiteral("f140");
            if (r == 11 && s == Grund) name = QStringLiteral("gr140");
            e->setObjectName(name);
            e->setMinimumWidth(breite[s]);
            // Only the seven list columns are watched. Entering a strength, amount or Zeitpunkt
            // field leaves the visible list and the row selectors alone.
            e->installEventFilter(this);
            g->addWidget(e, y, spalte_von[s]);
        }
        // Row 1's Hinweise takes text only from its list or the lookup.
        if (r == 1) Feld[kZeilen * (Hinweise - 1) + 1]->setReadOnly(true);
        S[r] = new QLineEdit(GroupBox1);
        S[r]->setObjectName(QStringLiteral("S") + suffix);
        S[r]->setAlignment(Qt::AlignRight);
        S[r]->setFixedWidth(50);
        g->addWidget(S[r], y, 2);
        if (r <= 10) {
            const char* p[4] = {"Mo", "Mi", "Ab", "Na"};
            for (int i = 1; i <= 4; ++i) {
                // Amounts are stored row by row, four to a row: row 3, "Mi" (i = 2) is 4 * 2 + 2 =
                // 10, and row 10, "Na" is 40, the last slot. menge() uses the same formula.
                auto* e = Menge[4 * (r - 1) + i] = new QLineEdit(GroupBox1);
                e->setObjectName(QString::fromLatin1(p[i - 1]) + suffix);
                e->setAlignment(Qt::AlignRight);
                e->setFixedWidth(32);
                g->addWidget(e, y, 3 + i);
            }
        } else {
            // Rows 11 and 12 have a single text field in place of the four amounts, spanning the
            // same four grid columns.
            auto* e = Z[r - 10] = new QLineEdit(GroupBox1);
            e->setObjectName(QStringLiteral("Z") + suffix);
            g->addWidget(e, y, 4, 1, 4);
        }
    }
    if (aendern) {
        // The clear buttons SpeedButton1, 3, 5, 8, 6, 7, 11, 9, 10, 14, 12, 13 of rows 1 … 12.
        const int nummern[12] = {1, 3, 5, 8, 6, 7, 11, 9, 10, 14, 12, 13};
        for (int r = 1; r <= kZeilen; ++r) {
            auto* b = SpeedButton[r] = new QToolButton(GroupBox1);
            b->setObjectName(QStringLiteral("SpeedButton%1").arg(nummern[r - 1]));
            b->setText(QStringLiteral("X"));
            b->setToolTip(QStringLiteral("Zeile leeren"));
            // Without a focus policy, a click on the button leaves the focus in the field being
            // edited, so no focus event switches the list or a row selector.
            b->setFocusPolicy(Qt::NoFocus);
            g->addWidget(b, r <= 10 ? r : r + 2, 12);
            connect(b, &QToolButton::clicked, this, [this, r] { zeile_leeren(r); });
        }
    }
    g->addWidget(new QLabel(QStringLiteral("Zu besonderen Zeiten anzuwendende Medikamente."), GroupBox1), 11, 0, 1, 4);
    auto* zk = new QLabel(QStringLiteral("Zeitpunkt"), GroupBox1);
    g->addWidget(zk, 12, 4, 1, 4);
    g->setRowStretch(15, 1);
    return GroupBox1;
}

// The tab order runs through the rows from left to right, then the dates, the header, the lists
// and finally the buttons. Buttons this window does not have are still null and are skipped.
void TAnwendung_n::tab_folge() {
    std::vector<QWidget*> folge;
    for (int r = 1; r <= kZeilen; ++r) {
        folge.insert(folge.end(), {feld(Medikament, r), feld(Wirkstoff, r), S[r], feld(Form, r)});
        if (r <= 10)
            for (int i = 1; i <= 4; ++i) folge.push_back(menge(r, i));
        else
            folge.push_back(zeitpunkt(r));
        for (Spalte s : {Einheit, Hinweise, Grund, Arzt}) folge.push_back(feld(s, r));
    }
    folge.insert(folge.end(), {DateEdit1, DateEdit2, Edit111, Edit1, Edit2, Edit3, Edit4});
    for (QListWidget* l : ListBox) folge.push_back(l);
    for (QPushButton* b : {Button1, Button2, Button3})
        if (b) folge.push_back(b);
    tab_folge_setzen(folge);
}

QLineEdit* TAnwendung_n::feld(Spalte s, int r) const { return Feld[kZeilen * (s - 1) + r]; }

// The order is part of the contract: zeigen() pairs these fields with its texts by index. A field
// added or moved here must be added or moved there too.
QList<QLineEdit*> TAnwendung_n::zeile_felder(int r) const {
    QList<QLineEdit*> l{feld(Medikament, r), feld(Wirkstoff, r), S[r], feld(Form, r)};
    if (r <= 10)
        for (int i = 1; i <= 4; ++i) l << menge(r, i);
    else
        l << zeitpunkt(r);
    for (Spalte s : {Einheit, Hinweise, Grund, Arzt}) l << feld(s, r);
    return l;
}

void TAnwendung_n::zeile_leeren(int r) {
    for (QLineEdit* e : zeile_felder(r)) e->clear();
}

void TAnwendung_n::zeilen_leeren() {
    for (int r = 1; r <= kZeilen; ++r) zeile_leeren(r);
}

// Fills the header and the rows that have a medication. Other rows are skipped, not emptied, so a
// caller showing one plan after another must call zeilen_leeren() first.
void TAnwendung_n::zeigen(const MedplanEingabe& e) {
    Edit111->setText(e.name);
    Edit1->setText(e.vorname);
    Edit2->setText(e.strasse);
    Edit3->setText(e.ort);
    Edit4->setText(e.geb_am);
    DateEdit1->setText(e.beginnen);
    DateEdit2->setText(e.beenden);
    // Rows of a plan with an invalid date are shown too, so that a save keeps them.
    for (int r = 1; r <= kZeilen; ++r) {
        const MedplanZeile& z = e.zeilen[static_cast<std::size_t>(r - 1)];
        if (z.medikament.isEmpty()) continue;
        // The texts follow the order of zeile_felder(): 4 + 4 + 4 = 12 for rows 1 to 10, and 4 + 1
        // + 4 = 9 for rows 11 and 12. The loop below runs over the number of fields, so a shorter
        // text list would be read past its end.
        QStringList w{z.medikament, z.wirkstoff, z.staerke, z.form};
        if (r <= 10)
            for (const QString& m : z.mengen) w << m;
        else
            w << z.zeitpunkt;
        w << z.einheit << z.hinweise << z.grund << z.arzt;
        const QList<QLineEdit*> f = zeile_felder(r);
        for (int i = 0; i < f.size(); ++i) f[i]->setText(w[i]);
    }
}

// Focus covers arrival by keyboard; the mouse press covers a click into a field that already has
// the focus and so gets no new focus event. One click may trigger both, which is harmless because
// spalte_geklickt() sets the same state again. The event is passed on, so the field still handles
// it.
bool TAnwendung_n::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress)
        for (int s = 1; s <= 7; ++s)
            for (int r = 1; r <= kZeilen; ++r)
                if (o == feld(static_cast<Spalte>(s), r)) spalte_geklickt(static_cast<Spalte>(s), r);
    return PlanFenster::eventFilter(o, e);
}

void TAnwendung_n::liste_zeigen(int n, const QString& titel) {
    for (int i = 1; i <= 7; ++i) ListBox[i]->setVisible(i == n);
    GroupBox2->setTitle(titel);
}

// Asks isHidden() rather than isVisible(): a list counts as shown even while the window itself is
// not on screen, when isVisible() would be false for all seven.
int TAnwendung_n::gezeigte_liste() const {
    for (int i = 1; i <= 7; ++i)
        if (!ListBox[i]->isHidden()) return i;
    return 0;
}

// Each column remembers its own row. After a click into Medikament in row 3 and then Grund in row
// 5, a pick from the Grund list goes to row 5, while the Medikament selector still holds 3.
void TAnwendung_n::spalte_geklickt(Spalte s, int r) {
    zeile_[s] = r;
    const bool inhalt = s == Einheit && (r == 7 || r == 8 || r == 9);
    liste_zeigen(s, inhalt ? QStringLiteral("Inhalt") : QString::fromLatin1(kTitel[s]));
}

// Puts the picked text into the row last selected for that column. For a medication it also looks
// up the related cells and writes them back.
void TAnwendung_n::ListBoxClick(int n, QListWidgetItem* eintrag) {
    if (!eintrag) return;
    const auto s = static_cast<Spalte>(n);
    const int r = zeile_[s];
    GroupBox2->setTitle(QString::fromLatin1(kTitel[s]));
    // The selectors start at 0, so a column that has not been entered yet has no target row and
    // the pick is dropped.
    if (r < 1 || r > kZeilen) return;
    feld(s, r)->setText(eintrag->text());
    if (s != Medikament) return;
    liste_zeigen(1, QString::fromLatin1(kTitel[1]));
    // The row's present texts go in before the lookup, so a value that medikament_lesen() leaves
    // untouched is written back unchanged. Strength, form and doctor are not copied in and stay as
    // typed.
    MedplanZeile z;
    z.medikament = feld(Medikament, r)->text();
    z.wirkstoff = feld(Wirkstoff, r)->text();
    z.einheit = feld(Einheit, r)->text();
    z.hinweise = feld(Hinweise, r)->text();
    z.grund = feld(Grund, r)->text();
    medikament_lesen(eintrag->text(), r, z);
    feld(Medikament, r)->setText(z.medikament);
    feld(Wirkstoff, r)->setText(z.wirkstoff);
    feld(Einheit, r)->setText(z.einheit);
    feld(Hinweise, r)->setText(z.hinweise);
    feld(Grund, r)->setText(z.grund);
}

void TAnwendung_n::listen_laden() {
    for (int n : {1, 2, 4, 5, 6, 7}) plan_liste_fuellen(ListBox[n], listen_, n);
}

// Refreshes the lists and the header at each opening. Only the Medikament selector is reset, so a
// first pick without any click goes to row 1; the other columns keep the row they last had.
void TAnwendung_n::oeffnen() {
    listen_laden();
    zeile_[Medikament] = 1;
    liste_zeigen(1, QStringLiteral("Medikament"));
    Edit111->setText(stamm_satz.name.get());
    Edit1->setText(stamm_satz.vorname.get());
    Edit2->setText(stamm_satz.strasse.get());
    Edit3->setText(stamm_satz.plz_ort.get());
    Edit4->setText(stamm_satz.geburtsdatum.get());
    setWindowTitle(QStringLiteral("Medikationsplan erfassen für ") + stamm_satz.vorname.get() + u' ' +
                   stamm_satz.name.get());
    vorne_zeigen();
}

// One filled Medikament field in any of the twelve rows is enough. If none is filled, the callback
// handed over can put the focus on row 1.
bool TAnwendung_n::pruefen() {
    bool medikament = false;
    for (int r = 1; r <= kZeilen; ++r) medikament = medikament || !feld(Medikament, r)->text().isEmpty();
    return plan_pflicht_pruefen(Edit111, DateEdit1, DateEdit2, medikament,
                                [this] { feld(Medikament, 1)->setFocus(); });
}

// Copies the fields as typed, without trimming or checking. All twelve rows are returned in place,
// empty ones included, so array index r - 1 matches row r; Zeitpunkt is set only for rows 11 and
// 12, the amounts only for rows 1 to 10.
MedplanEingabe TAnwendung_n::eingabe_lesen() const {
    MedplanEingabe e;
    e.name = Edit111->text();
    e.vorname = Edit1->text();
    e.strasse = Edit2->text();
    e.ort = Edit3->text();
    e.geb_am = Edit4->text();
    e.beginnen = DateEdit1->text();
    e.beenden = DateEdit2->text();
    for (int r = 1; r <= kZeilen; ++r) {
        MedplanZeile& z = e.zeilen[static_cast<std::size_t>(r - 1)];
        z.medikament = feld(Medikament, r)->text();
        z.wirkstoff = feld(Wirkstoff, r)->text();
        z.staerke = S[r]->text();
        z.form = feld(Form, r)->text();
        z.einheit = feld(Einheit, r)->text();
        z.hinweise = feld(Hinweise, r)->text();
        z.grund = feld(Grund, r)->text();
        z.arzt = feld(Arzt, r)->text();
        if (r <= 10)
            for (int i = 1; i <= 4; ++i) z.mengen[static_cast<std::size_t>(i - 1)] = menge(r, i)->text();
        else
            z.zeitpunkt = zeitpunkt(r)->text();
    }
    return e;
}

// Checks first, so that nothing is built or stored from incomplete input, and closes only after
// the result reports success.
void TAnwendung_n::Button1Click() {
    if (!pruefen()) return;
    const PlanErgebnis r = aplan_n_sortieren(aplan_n_bauen(eingabe_lesen()));
    if (!r.ok) {
        // Nothing was stored: the window stays open with its input.
        meldung(r.fehler, MeldungArt::Fehler);
        return;
    }
    close();
}

