/*
 * Drives the help window through its free functions, which share one help folder and one window
 * for the whole process. The fixture points the folder at a temporary directory, the tests write
 * tiny pages there, and then they ask which file a context number resolves to or what the window
 * shows. The last two tests use neither fixture nor window: they read the HTML pages in the
 * program's data folder and check their links and wording.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "platform/gui/hilfe.h"

namespace {
class HilfeTest : public ::testing::Test {
protected:
    void SetUp() override { hilfe_ordner_setzen(dir.path()); }
    // Runs before `dir` is destroyed, so the help folder no longer names the temporary directory
    // when that is deleted. The window can be null here, since not every test leaves one.
    void TearDown() override {
        if (hilfe_fenster()) hilfe_fenster()->close();
        hilfe_ordner_setzen(QString());
    }
    // The page's text is its own file name. A failed ASSERT leaves only this helper, not the
    // calling test.
    void seite(const QString& name) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><body><p>" + name.toUtf8() + "</p></body></html>");
    }
    QTemporaryDir dir;
};
}  // namespace

TEST_F(HilfeTest, AContextWithoutPageShowsTheIndex) {
    seite(QStringLiteral("index.html"));
    seite(QStringLiteral("200.html"));
    EXPECT_EQ(QFileInfo(hilfe_datei(200)).fileName(), QStringLiteral("200.html"));
    EXPECT_EQ(QFileInfo(hilfe_datei(999)).fileName(), QStringLiteral("index.html"));
    EXPECT_EQ(QFileInfo(hilfe_datei(0)).fileName(), QStringLiteral("index.html"));

    hilfe_zeigen(999);
    ASSERT_NE(hilfe_browser(), nullptr);
    EXPECT_EQ(hilfe_browser()->source().fileName(), QStringLiteral("index.html"));
    QWidget* fenster = hilfe_fenster();
    hilfe_zeigen(200);
    EXPECT_EQ(hilfe_fenster(), fenster);  // one window, reused
    EXPECT_EQ(hilfe_browser()->source().fileName(), QStringLiteral("200.html"));
}

TEST_F(HilfeTest, HelpFromAModalDialogIsNotBlockedByIt) {
    seite(QStringLiteral("index.html"));
    // On the heap because the test deletes it midway.
    auto* dialog = new QDialog;
    dialog->setModal(true);
    dialog->show();
    ASSERT_EQ(QApplication::activeModalWidget(), dialog);
    hilfe_zeigen(0);
    // One of the dialog's own windows: the dialog's modality does not block it.
    EXPECT_EQ(hilfe_fenster()->parentWidget(), dialog);
    // Having a parent would normally embed the widget in the dialog; it must still be a top-level
    // window.
    EXPECT_TRUE(hilfe_fenster()->isWindow());
    EXPECT_TRUE(hilfe_fenster()->isVisible());
    // Once hidden, the dialog is no longer the active modal widget, so the next call must detach
    // the help window from it.
    dialog->hide();
    hilfe_zeigen(0);
    EXPECT_EQ(hilfe_fenster()->parentWidget(), nullptr);
    // A dialog deleted while it owned the help window takes it along; the next call builds anew.
    dialog->show();
    hilfe_zeigen(0);
    delete dialog;
    EXPECT_EQ(hilfe_fenster(), nullptr);
    hilfe_zeigen(0);
    ASSERT_NE(hilfe_fenster(), nullptr);
    EXPECT_TRUE(hilfe_fenster()->isVisible());
}

TEST_F(HilfeTest, EscapeClosesTheHelpWindow) {
    seite(QStringLiteral("index.html"));
    hilfe_zeigen(0);
    QWidget* f = hilfe_fenster();
    // Keyboard focus takes effect only in an active window, hence the wait before setFocus().
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    hilfe_browser()->setFocus();
    // The key goes to the browser, where the focus lies while reading, and must still close the
    // window around it.
    QTest::keyClick(hilfe_browser(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    hilfe_zeigen(0);  // shown again on the next call
    EXPECT_TRUE(f->isVisible());
}

TEST_F(HilfeTest, NoHelpFolderShowsANoticeInsteadOfAPage) {
    // Replaces the folder from SetUp with a subdirectory that is never created, so even the index
    // is missing.
    hilfe_ordner_setzen(dir.filePath(QStringLiteral("fehlt")));
    EXPECT_TRUE(hilfe_datei(200).isEmpty());
    hilfe_zeigen(200);
    EXPECT_TRUE(hilfe_browser()->toPlainText().contains(QStringLiteral("keine Hilfeseite")));
}

TEST(HilfeBuch, EveryLinkOfTheShippedIndexLeadsToAPage) {
    const QDir hilfe(QStringLiteral(PROGRAM_DATA_DIR "/Hilfe"));
    QFile index(hilfe.filePath(QStringLiteral("index.html")));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(index.readAll());
    static const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
    int links = 0;
    for (auto it = link.globalMatch(text); it.hasNext();) {
        const QString ziel = it.next().captured(1);
        EXPECT_TRUE(QFileInfo::exists(hilfe.filePath(ziel))) << ziel.toStdString();
        // 200.html passes; index.html, a web address or 200.html#top fails.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+\\.html$")).match(ziel).hasMatch()) << ziel.toStdString();
        ++links;
    }
    // Without this, an index in which the pattern finds nothing would pass.
    EXPECT_GT(links, 0);
}

// The pages say what the program shows: the books lie in the data folder, and the visit
// entry's required fields are named (its window marks none with "*").
TEST(HilfeBuch, PagesNameTheDataFolderAndTheVisitEntrysRequiredFields) {
    const QDir hilfe(QStringLiteral(PROGRAM_DATA_DIR "/Hilfe"));
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // An unreadable page yields an empty text.
    const auto lesen = [&](const QString& name) {
        QFile f(hilfe.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        return QString::fromUtf8(f.readAll());
    };
    for (const QString& name : hilfe.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        const QString text = lesen(name);
        EXPECT_FALSE(text.contains(QStringLiteral("Programmordner"))) << name.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("gekennzeichnet"))) << name.toStdString();
    }
    for (const QString& name : {QStringLiteral("150.html"), QStringLiteral("550.html"), QStringLiteral("650.html"),
                                QStringLiteral("2800.html"), QStringLiteral("index.html")})
        EXPECT_TRUE(lesen(name).contains(QStringLiteral("Datenordner"))) << name.toStdString();
    // simplified() turns line breaks and runs of spaces into one space, so a phrase wrapped in the
    // HTML source is still found.
    const QString besuch = lesen(QStringLiteral("200.html")).simplified();
    EXPECT_TRUE(besuch.contains(QStringLiteral("Pflichtfelder sind der behandelnde Arzt")));
    EXPECT_TRUE(besuch.contains(QStringLiteral("„Behandelnder Arzt“")));
    EXPECT_TRUE(besuch.contains(QStringLiteral("das Datum der Behandlung")));
}
