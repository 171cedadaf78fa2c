#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "books/tbuchpasswort.h"
#include "books/tdat_anlegen.h"
#include "books/tloeschen.h"
#include "books/tpassw.h"
#include "books/twechseln.h"
#include "costs_addresses/tadress_dat.h"
#include "costs_addresses/tadressen.h"
#include "costs_addresses/tmed_ausw.h"
#include "costs_addresses/tzuzaeing.h"
#include "costs_addresses/tzuzbearbeiten.h"
#include "costs_addresses/zuzahlung_diagramm_wahl.h"
#include "costs_addresses/zuzahlung_jahre.h"
#include "costs_addresses/zuzahlung_aendern.h"
#include "labs/tlab_aend.h"
#include "labs/tlab_erf.h"
#include "medications/tmedika_aend.h"
#include "medications/tmedika_arch_aend.h"
#include "medications/tmedika_arch_erf.h"
#include "medications/tmedika_erf.h"
#include "plans/tanwendung.h"
#include "plans/tanwendung_aendern.h"
#include "plans/tanwendung_m.h"
#include "plans/tanwendung_m_aendern.h"
#include "plans/tanwendung_n.h"
#include "plans/tanwendung_n_aen.h"
#include "print_settings/drucker_einstellung.h"
#include "print_settings/ta_druck.h"
#include "print_settings/tm_druck.h"
#include "print_settings/zeitraum_dialog.h"
#include "reports/druckfenster.h"
#include "storage/globale.h"
#include "tests/support/fenster_hilfen.h"
#include "tests/support/programmordner.h"
#include "vaccinations_appointments/timpfb.h"
#include "vaccinations_appointments/timpfb_aend.h"
#include "vaccinations_appointments/tt_ausw.h"
#include "vaccinations_appointments/tterm_bearb.h"
#include "vaccinations_appointments/ttermi.h"
#include "settings/teinstell.h"
#include "visits/tbtnrightdlg2.h"
#include "visits/tdateneingabe.h"
#include "visits/tk_r_bearbeiten.h"
#include "visits/tkh_bearbeiten.h"
#include "visits/tkh_eingabe.h"
#include "visits/tkor_daten.h"
#include "visits/tuebernehmen.h"
#include "vitals/tdatanlegen.h"

namespace {

class TabGangTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        aktives_buch = QStringLiteral("Buch");
    }
};

bool ist_eingabe(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w);
}

// The control a focused widget belongs to: its outermost input ancestor inside the window (the
// inner edit of a spin or combo field stands for the field). A radio button stands for its row
// of radio buttons, and a button its exclusive group, of which Tab visits only the checked one
// (the arrow keys move within it); a pick list stands for the lists
// beside it, of which the window shows the focused field's one.
const QWidget* steuerelement(const QWidget* w, const QWidget* fenster) {
    const QWidget* treffer = nullptr;
    for (const QWidget* p = w; p && p != fenster; p = p->parentWidget())
        if (ist_eingabe(p)) treffer = p;
    if (!treffer) return nullptr;
    if (qobject_cast<const QRadioButton*>(treffer)) return treffer->parentWidget();
    if (auto* b = qobject_cast<const QAbstractButton*>(treffer); b && b->group() && b->group()->exclusive())
        return b->group()->buttons().first();
    if (qobject_cast<const QListWidget*>(treffer) &&
        treffer->parentWidget()->findChildren<QListWidget*>(Qt::FindDirectChildrenOnly).size() > 1)
        return treffer->parentWidget();
    return treffer;
}

QString name_von(const QWidget* w) {
    if (!w) return QStringLiteral("(none)");
    QString n = w->objectName();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) n += QStringLiteral(" \"") + b->text() + u'"';
    return n.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : n;
}

// Tab from the window's first field: the walk meets every enabled, visible control that takes
// focus by Tab, leaves each at the next Tab, and comes back to where it started.
void gang_pruefen(QWidget* fenster, const char* name) {
    fenster->show();
    fenster->activateWindow();
    QApplication::setActiveWindow(fenster);
    QApplication::processEvents();
    std::set<const QWidget*> soll;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!ist_eingabe(w) || !w->isVisibleTo(fenster) || !w->isEnabled()) continue;
        if (!(w->focusPolicy() & Qt::TabFocus)) continue;
        if (const QWidget* s = steuerelement(w, fenster)) soll.insert(s);
    }
    ASSERT_FALSE(soll.empty()) << name;
    QWidget* start = fenster->focusWidget();
    if (!start || !soll.count(steuerelement(start, fenster))) start = fenster->nextInFocusChain();
    while (!soll.count(steuerelement(start, fenster))) start = start->nextInFocusChain();
    const QWidget* erstes = steuerelement(start, fenster);
    const QStringList weg = tab_gang(start, static_cast<int>(soll.size()) * 2 + 4);
    // tab_gang names the controls; walk again by pointer to compare with the set.
    start->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    std::set<const QWidget*> getroffen;
    const QWidget* vorher = erstes;
    bool rund = false;
    for (int i = 0; i < static_cast<int>(soll.size()) * 2 + 4; ++i) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr) << name << " lost the focus after " << i << " Tabs";
        QTest::keyClick(f, Qt::Key_Tab);
        QApplication::processEvents();
        const QWidget* jetzt = steuerelement(QApplication::focusWidget(), fenster);
        EXPECT_NE(jetzt, vorher) << name << ": Tab stays in " << name_von(vorher).toStdString() << "\n"
                                 << weg.join(u' ').toStdString();
        if (jetzt == vorher) break;
        if (jetzt == erstes) rund = true;
        getroffen.insert(jetzt);
        vorher = jetzt;
    }
    EXPECT_TRUE(rund) << name << ": Tab does not come back to " << name_von(erstes).toStdString() << "\n"
                      << weg.join(u' ').toStdString();
    for (const QWidget* s : soll)
        EXPECT_TRUE(getroffen.count(s)) << name << ": Tab never reaches " << name_von(s).toStdString() << "\n"
                                        << weg.join(u' ').toStdString();
    bool knopf = false;
    for (const QWidget* s : getroffen) knopf = knopf || qobject_cast<const QAbstractButton*>(s);
    EXPECT_TRUE(knopf) << name << ": Tab meets no button";
    fenster->hide();
}

// The record editor with one of its faces shown, the others hidden.
QWidget* seite(QGroupBox* gezeigt) {
    Tkh_bearbeiten* w = Tkh_bearbeiten::instanz();
    for (QGroupBox* g : {w->GroupBox1, w->GroupBox4, w->GroupBox5}) g->setVisible(g == gezeigt);
    return w;
}

}  // namespace

// The entry, editor, choice and print windows, each page of them: the Tab walk from the first
// field reaches every control once per round, a button among them, and comes back round.
TEST_F(TabGangTest, TabReachesEveryControlAndComesRound) {
    struct Fall {
        const char* name;
        std::function<QWidget*()> fenster;
        bool eigen;  // made by the test, deleted after it
    };
    const Fall faelle[] = {
        {"TDateneingabe", [] { return TDateneingabe::instanz(); }, false},
        {"Tkh_eingabe", [] { return Tkh_eingabe::instanz(); }, false},
        {"Tkh_bearbeiten stay", [] { return seite(Tkh_bearbeiten::instanz()->GroupBox1); }, false},
        {"Tkh_bearbeiten visit", [] { return seite(Tkh_bearbeiten::instanz()->GroupBox5); }, false},
        {"TK_R_bearbeiten", [] { return new TK_R_bearbeiten; }, true},
        {"Tmedika_erf", [] { return Tmedika_erf::instanz(); }, false},
        {"Tmedika_aend", [] { return Tmedika_aend::instanz(); }, false},
        {"Tmedika_arch_erf", [] { return Tmedika_arch_erf::instanz(); }, false},
        {"Tmedika_arch_aend", [] { return Tmedika_arch_aend::instanz(); }, false},
        {"TLab_erf", [] { return TLab_erf::instanz(); }, false},
        {"TLab_aend", [] { return TLab_aend::instanz(); }, false},
        {"TAnwendung", [] { return TAnwendung::instanz(); }, false},
        {"TAnwendung_aendern", [] { return TAnwendung_aendern::instanz(); }, false},
        {"TAnwendung_m", [] { return TAnwendung_m::instanz(); }, false},
        {"TAnwendung_m_aendern", [] { return TAnwendung_m_aendern::instanz(); }, false},
        {"TAnwendung_n", [] { return TAnwendung_n::instanz(); }, false},
        {"TAnwendung_n_aen", [] { return TAnwendung_n_aen::instanz(); }, false},
        {"Tzuzaeing", [] { return Tzuzaeing::instanz(); }, false},
        {"TForm13", [] { return TForm13::instanz(); }, false},
        {"TAdressen", [] { return TAdressen::instanz(); }, false},
        {"TAdress_dat", [] { return new TAdress_dat; }, true},
        {"TTermi", [] { return TTermi::instanz(); }, false},
        {"Tterm_bearb", [] { return Tterm_bearb::instanz(); }, false},
        {"Timpfb", [] { return new Timpfb; }, true},
        {"Timpfb_aend", [] { return new Timpfb_aend; }, true},
        {"Tdatanlegen", [] { return new Tdatanlegen; }, true},
        {"TPassw", [] { return new TPassw; }, true},
        {"Tdat_anlegen", [] { return new Tdat_anlegen; }, true},
        {"TWechseln", [] { return new TWechseln; }, true},
        {"Tloeschen", [] { return new Tloeschen; }, true},
        {"TBuchPasswort", [] { return new TBuchPasswort(QStringLiteral("Buch")); }, true},
        {"TForm14", [] { return new TForm14; }, true},
        {"TForm8", [] { return TForm8::instanz(); }, false},
        {"Ta_druck", [] { return Ta_druck::instanz(); }, false},
        {"Tm_druck", [] { return Tm_druck::instanz(); }, false},
        {"Tl_druck", [] { return Tl_druck::instanz(); }, false},
        {"TForm15", [] { return new TForm15(true); }, true},
        {"TMed_ausw", [] { return TMed_ausw::instanz(); }, false},
        {"Tzuzbearbeiten", [] { return Tzuzbearbeiten::instanz(); }, false},
        {"TForm18", [] { return new TForm18; }, true},
        {"TForm5", [] { return new TForm5; }, true},
        {"Tt_ausw", [] { return Tt_ausw::instanz(); }, false},
        {"TBtnRightDlg2", [] { return TBtnRightDlg2::instanz(); }, false},
        {"Treha_krank", [] { return Treha_krank::instanz(); }, false},
        {"Tuebernehmen", [] { return Tuebernehmen::instanz(); }, false},
        {"TKoR_daten", [] { return TKoR_daten::instanz(); }, false},
        {"TEinstell", [] { return new TEinstell; }, true},
    };
    for (const Fall& f : faelle) {
        QWidget* w = f.fenster();
        gang_pruefen(w, f.name);
        // A window with pages: each page's walk as well.
        for (QTabWidget* seiten : w->findChildren<QTabWidget*>()) {
            for (int i = 1; i < seiten->count(); ++i) {
                seiten->setCurrentIndex(i);
                gang_pruefen(w, (QByteArray(f.name) + ' ' + seiten->tabText(i).toUtf8()).constData());
            }
            seiten->setCurrentIndex(0);
        }
        if (f.eigen) delete w;
    }
}

// The vaccination entry and its editor walk their fields in the order of their form's table,
// the check box after the remark, then the button bar.
TEST_F(TabGangTest, VaccinationWindowsWalkTheirFieldsInOrder) {
    const QStringList felder{QStringLiteral("Edit1"),     QStringLiteral("Edit2"), QStringLiteral("ComboBox1"),
                             QStringLiteral("Edit4"),     QStringLiteral("DateEdit2"), QStringLiteral("MaskEdit1"),
                             QStringLiteral("Edit5"),     QStringLiteral("Edit6"), QStringLiteral("Memo1"),
                             QStringLiteral("CheckBox1"), QStringLiteral("Button1")};
    Timpfb erfassen;
    Timpfb_aend aendern;
    for (QWidget* w : {static_cast<QWidget*>(&erfassen), static_cast<QWidget*>(&aendern)}) {
        auto* start = w->findChild<QWidget*>(QStringLiteral("DateEdit1"));
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(tab_gang(start, static_cast<int>(felder.size())), felder) << w->metaObject()->className();
        w->hide();
    }
}

// The period check boxes of the cost choice are one exclusive group: Tab visits the checked one,
// the arrow keys move to the other and check it.
TEST_F(TabGangTest, CostChoicePeriodIsPickedByArrowKeys) {
    TMed_ausw* w = TMed_ausw::instanz();
    auto* jahr = w->findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
    auto* quartal = w->findChild<QCheckBox*>(QStringLiteral("CheckBox2"));
    ASSERT_TRUE(jahr && quartal);
    jahr->setChecked(true);
    tasten_pruefen({{jahr, Qt::Key_Down, quartal}});
    EXPECT_TRUE(quartal->isChecked());
    tasten_pruefen({{quartal, Qt::Key_Up, jahr}});
    EXPECT_TRUE(jahr->isChecked());
    w->hide();
}
