/*
 * Sends a real Tab key to the editable multi-line fields of a list of windows and checks that
 * focus leaves the field and its text stays the same. A table pairs a window name with a function
 * that supplies the window, so a window is fetched only when its turn comes, after the fixture has
 * set the active book. The helper then shows the window, forces its memos reachable, tries them
 * one by one and returns the count. The test uses that count to reject a window where nothing was
 * tried.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "labs/tlab_aend.h"
#include "labs/tlab_erf.h"
#include "medications/tmedika_aend.h"
#include "medications/tmedika_arch_aend.h"
#include "medications/tmedika_arch_erf.h"
#include "medications/tmedika_erf.h"
#include "storage/globale.h"
#include "tests/support/fenster_hilfen.h"
#include "tests/support/programmordner.h"
#include "vaccinations_appointments/timpfb.h"
#include "vaccinations_appointments/timpfb_aend.h"
#include "visits/buch_tabellenfenster.h"
#include "visits/tdateneingabe.h"
#include "visits/tk_r_bearbeiten.h"
#include "visits/tkh_bearbeiten.h"
#include "visits/tkh_eingabe.h"
#include "vitals/schmerz_eingabe.h"
#include "vitals/tpef.h"

namespace {

class MemoTabTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        aktives_buch = QStringLiteral("Buch");
    }
};

// Every memo of `fenster` that can be typed into: Tab moves the focus on and types nothing.
// Memos shown only on request are shown for the check. Returns how many were tried.
int memos_pruefen(QWidget* fenster, const char* name) {
    fenster->show();
    fenster->activateWindow();
    QApplication::processEvents();
    int geprueft = 0;
    std::vector<QWidget*> memos;
    // QPlainTextEdit and QTextEdit are unrelated classes in Qt, neither derived from the other, so
    // one search can't find both.
    for (QPlainTextEdit* m : fenster->findChildren<QPlainTextEdit*>())
        if (!m->isReadOnly()) memos.push_back(m);
    for (QTextEdit* m : fenster->findChildren<QTextEdit*>())
        if (!m->isReadOnly()) memos.push_back(m);
    for (QWidget* m : memos) {
        // A widget inside a hidden parent can't take focus, so the parents are shown too, up to
        // but not including the window.
        for (QWidget* w = m; w && w != fenster; w = w->parentWidget()) w->show();
        m->setEnabled(true);
        // Enabling the memo alone isn't enough: it stays disabled as long as a parent is.
        for (QWidget* w = m->parentWidget(); w && w != fenster; w = w->parentWidget()) w->setEnabled(true);
        m->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        // This asks the window for its own focus child, which doesn't depend on the window being
        // the active one.
        EXPECT_EQ(fenster->focusWidget(), m) << name;
        const auto text = [m] {
            if (auto* p = qobject_cast<QPlainTextEdit*>(m)) return p->toPlainText();
            return static_cast<QTextEdit*>(m)->toPlainText();
        };
        const QString vorher = text();
        QTest::keyClick(m, Qt::Key_Tab);
        EXPECT_NE(fenster->focusWidget(), m) << name << " " << m->objectName().toStdString();
        // In an empty memo that takes Tab as input, the text would go from "" to "\t" and fail
        // here.
        EXPECT_EQ(text(), vorher) << name;
        ++geprueft;
    }
    fenster->hide();
    return geprueft;
}

}  // namespace

// The entry, editor and table windows with a remark to type: none of their memos keeps the focus
// on Tab (a read-only memo passes Tab on anyway).
TEST_F(MemoTabTest, NoMemoKeepsTheFocusOnTab) {
    struct Fall {
        const char* name;
        std::function<QWidget*()> fenster;
        bool eigen;  // made by the test, deleted after it
    };
    const Fall faelle[] = {
        {"Timpfb", [] { return new Timpfb; }, true},
        {"Timpfb_aend", [] { return new Timpfb_aend; }, true},
        {"TLab_erf", [] { return TLab_erf::instanz(); }, false},
        {"TLab_aend", [] { return TLab_aend::instanz(); }, false},
        {"TDateneingabe", [] { return TDateneingabe::instanz(); }, false},
        {"Tkh_eingabe", [] { return Tkh_eingabe::instanz(); }, false},
        {"Tkh_bearbeiten", [] { return Tkh_bearbeiten::instanz(); }, false},
        {"Tform21", [] { return form21(); }, false},
        {"TK_R_bearbeiten", [] { return new TK_R_bearbeiten; }, true},
        {"Tmedika_erf", [] { return Tmedika_erf::instanz(); }, false},
        {"Tmedika_aend", [] { return Tmedika_aend::instanz(); }, false},
        {"Tmedika_arch_erf", [] { return Tmedika_arch_erf::instanz(); }, false},
        {"Tmedika_arch_aend", [] { return Tmedika_arch_aend::instanz(); }, false},
        {"TForm19", [] { return new TForm19; }, true},
        {"TPef", [] { return new TPef; }, true},
    };
    for (const Fall& f : faelle) {
        QWidget* w = f.fenster();
        // With a count of 0 the loop's checks never ran, so the window would otherwise pass
        // untested.
        EXPECT_GT(memos_pruefen(w, f.name), 0) << f.name;
        if (f.eigen) delete w;
    }
}
