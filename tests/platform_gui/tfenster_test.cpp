#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextEdit>
#include <QVBoxLayout>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include "platform/gui/hilfe.h"
#include "platform/gui/tfenster.h"
#include "tests/support/fenster_hilfen.h"
#include "tests/support/kindprozess.h"
#include "tests/support/x_anzeige.h"

namespace {
void taste(int key) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QKeyEvent druck(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
}

// A window with three single-line fields and a memo, shown and active.
struct Formular {
    TFenster fenster;
    QLineEdit* e1 = new QLineEdit(&fenster);
    QLineEdit* e2 = new QLineEdit(&fenster);
    QPlainTextEdit* memo = new QPlainTextEdit(&fenster);
    QLineEdit* e3 = new QLineEdit(&fenster);
    Formular() {
        auto* lay = new QVBoxLayout(&fenster);
        for (QWidget* w : {static_cast<QWidget*>(e1), static_cast<QWidget*>(e2), static_cast<QWidget*>(memo),
                           static_cast<QWidget*>(e3)})
            lay->addWidget(w);
        fenster.show();
        fenster.activateWindow();
        QApplication::processEvents();
    }
};
}  // namespace

TEST(TFenster, CentringArithmetic) {
    struct Fall { QSize bild, fenster; int dx, dy; QPoint erwartet; };
    const Fall faelle[] = {
        {{1024, 768}, {400, 300}, 0, 0, {312, 284}},
        {{1025, 769}, {400, 300}, 0, 0, {312, 284}},      // halves rounded toward zero
        {{800, 600}, {1001, 701}, 0, 0, {-100, 0}},       // larger than the screen
        {{1920, 1080}, {600, 400}, 30, -20, {690, 370}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(TFenster::zentrier_position(f.bild, f.fenster, f.dx, f.dy), f.erwartet);
    EXPECT_EQ(TFenster::zentrier_position({1000, 800}, {200, 200}, 0, 0, 0), QPoint(400, 300));

    TFenster w;
    w.resize(300, 200);
    w.versatz_setzen(10, 5);
    w.zentrieren();
    const QRect bild = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(w.pos(), bild.topLeft() + QPoint((bild.width() - 300) / 2 + 10, (bild.height() - 200) / 2 + 55));
}

TEST(TFenster, WindowsStayInsideTheWorkArea) {
    const QRect arbeit(0, 30, 1600, 940);
    struct Fall { QPoint lage; QSize fenster; QPoint erwartet; };
    const Fall faelle[] = {
        {{100, 100}, {400, 300}, {100, 100}},     // inside: unchanged
        {{1400, 800}, {400, 300}, {1200, 670}},   // past the right and bottom edge
        {{-50, 0}, {400, 300}, {0, 30}},          // above and left of the work area
        {{-100, 0}, {1800, 1100}, {0, 30}},       // larger: the top left corner stays visible
    };
    for (const Fall& f : faelle) EXPECT_EQ(TFenster::auf_arbeitsflaeche(f.lage, f.fenster, arbeit), f.erwartet);
}

TEST(TFenster, AWindowCentredBeforeItIsShownIsCentredByItsFinalSize) {
    TFenster w;
    auto* lay = new QVBoxLayout(&w);
    auto* feld = new QLineEdit(&w);
    feld->setMinimumSize(500, 20);
    lay->addWidget(feld);
    w.zentrieren();  // as the window preparation does, before the window is filled and shown
    feld->setMinimumSize(700, 300);
    w.show();
    QApplication::processEvents();
    const QRect bild = QGuiApplication::primaryScreen()->geometry();
    const QRect arbeit = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_GE(w.width(), 700);
    const QPoint erwartet = TFenster::auf_arbeitsflaeche(
        bild.topLeft() + TFenster::zentrier_position(bild.size(), w.frameGeometry().size()), w.frameGeometry().size(),
        arbeit);
    EXPECT_EQ(w.pos(), erwartet);
}

namespace {
// Whether a window manager runs on the X display `anzeige`: it has set _NET_SUPPORTING_WM_CHECK
// on the root window.
bool fensterverwaltung_laeuft(const QString& anzeige) {
    xcb_connection_t* c = xcb_connect(anzeige.toLocal8Bit().constData(), nullptr);
    bool laeuft = false;
    if (!xcb_connection_has_error(c)) {
        const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const char* name = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
        if (atom) {
            xcb_get_property_reply_t* wert = xcb_get_property_reply(
                c, xcb_get_property(c, 0, wurzel, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
            laeuft = wert && xcb_get_property_value_length(wert) > 0;
            std::free(wert);
            std::free(atom);
        }
    }
    xcb_disconnect(c);
    return laeuft;
}
}  // namespace

// Under a window manager a window opens where it opened the first time: centred when first
// shown and again before each later showing, its client area and frame stand where they stood
// at the first opening. Run on an X server of its own with openbox, in a child process.
TEST(TFenster, OpensWhereItOpenedFirstUnderAWindowManager) {
    if (qEnvironmentVariable("TFENSTER_WM_KIND") != QLatin1String("1")) {
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (openbox.isEmpty()) GTEST_SKIP() << "no openbox";
        // A busy machine now and then leaves a window unframed although openbox runs: such a run
        // (and only such a run) is made again on a fresh display.
        bool ok = false;
        QByteArray aus;
        for (int versuch = 0; versuch < 3 && !ok; ++versuch) {
            XAnzeige anzeige;
            if (anzeige.name().isEmpty()) GTEST_SKIP() << "no Xvfb";
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("DISPLAY"), anzeige.name());
            QProcess wm;
            wm.setProcessEnvironment(env);
            wm.setProcessChannelMode(QProcess::MergedChannels);
            wm.start(openbox, {QStringLiteral("--sm-disable")});
            ASSERT_TRUE(wm.waitForStarted(5000));
            // openbox takes the screen (slowly on a busy machine)
            for (int t = 0; t < 300 && !fensterverwaltung_laeuft(anzeige.name()); ++t) QThread::msleep(100);
            ASSERT_TRUE(fensterverwaltung_laeuft(anzeige.name())) << "openbox did not start";
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            env.insert(QStringLiteral("TFENSTER_WM_KIND"), QStringLiteral("1"));
            if (env.contains(QStringLiteral("ASAN_OPTIONS")))
                env.insert(QStringLiteral("ASAN_OPTIONS"),
                           env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":strict_string_checks=0"));
            env.insert(QStringLiteral("LSAN_OPTIONS"),
                       QStringLiteral("suppressions=" TEST_FIXTURES_DIR "/lsan_x_anzeige.supp"));
            aus.clear();
            ok = test_im_kindprozess(QStringLiteral("TFenster.OpensWhereItOpenedFirstUnderAWindowManager"), env, aus);
            wm.terminate();
            wm.waitForFinished(5000);
            if (!aus.contains("no frame: no window manager")) break;
        }
        EXPECT_TRUE(ok) << aus.constData();
        return;
    }
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const auto warten = [](int ms) {
        QEventLoop schleife;
        QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
        schleife.exec();
    };
    TFenster w;
    w.setWindowTitle(QStringLiteral("Termin erfassen"));
    auto* lay = new QVBoxLayout(&w);
    lay->addWidget(new QLabel(QStringLiteral("Patient"), &w));
    lay->addWidget(new QLineEdit(&w));
    w.versatz_setzen(0, 0, 50);
    std::vector<QRect> client, rahmen;
    for (int i = 0; i < 3; ++i) {
        // The first opening is centred when it is shown; the later ones as the window
        // preparation does it, before showing.
        if (i > 0) w.zentrieren();
        w.show();
        // Framed by the window manager, and settled.
        for (int t = 0; t < 200 && w.frameGeometry().top() == w.geometry().top(); ++t) warten(100);
        warten(400);
        ASSERT_LT(w.frameGeometry().top(), w.geometry().top()) << "no frame: no window manager";
        client.push_back(w.geometry());
        rahmen.push_back(w.frameGeometry());
        w.hide();
        warten(200);
    }
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(client[i], client[0]) << "opening " << i + 1;
        EXPECT_EQ(rahmen[i], rahmen[0]) << "opening " << i + 1;
    }
    // Where the first opening placed the client area: centred by its size, 50 pixels lower.
    const QRect bild = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(client[0].topLeft(),
              TFenster::auf_arbeitsflaeche(bild.topLeft() + TFenster::zentrier_position(bild.size(), client[0].size()),
                                           client[0].size(), QGuiApplication::primaryScreen()->availableGeometry()));
}

TEST(TFenster, EnterAndArrowsMoveTheFocusButNotInsideTheMemo) {
    Formular f;
    f.e1->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), f.e1);
    taste(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.e2);
    taste(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), f.e1);
    taste(Qt::Key_Down);
    taste(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.memo);
    taste(Qt::Key_Return);
    taste(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.memo);
    EXPECT_EQ(f.memo->toPlainText(), QStringLiteral("\n"));
    f.e3->setFocus();
    f.fenster.tasten_navigation_setzen(false);
    taste(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), f.e3);
}

TEST(TFenster, TheWindowsKeyTableGoesBeforeTheGeneralRule) {
    Formular f;
    f.fenster.tasten_ziel_setzen(f.e1, Qt::Key_Down, f.e3);
    f.fenster.tasten_ziel_setzen(f.e3, Qt::Key_Up, f.e1);
    f.fenster.tasten_ziel_setzen(f.e2, Qt::Key_Return, nullptr);
    f.e1->setFocus();
    QApplication::processEvents();
    taste(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.e3);
    taste(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), f.e1);
    taste(Qt::Key_Return);  // no entry for Enter in e1: the general rule
    EXPECT_EQ(QApplication::focusWidget(), f.e2);
    taste(Qt::Key_Return);  // Enter in e2 stays
    EXPECT_EQ(QApplication::focusWidget(), f.e2);
    taste(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.memo);
}

TEST(TFenster, AKeyChainLinksBothWaysAndHoldsWithTheGeneralRuleOff) {
    Formular f;
    f.fenster.tasten_navigation_setzen(false);
    f.fenster.tasten_kette_setzen({f.e3, f.e1, f.memo});
    f.e3->setFocus();
    QApplication::processEvents();
    taste(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.e1);
    taste(Qt::Key_Down);  // into the memo by the table
    EXPECT_EQ(QApplication::focusWidget(), f.memo);
    taste(Qt::Key_Up);  // and out of it again
    EXPECT_EQ(QApplication::focusWidget(), f.e1);
    taste(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), f.e3);
    taste(Qt::Key_Up);  // the chain's first field: no entry, and the general rule is off
    EXPECT_EQ(QApplication::focusWidget(), f.e3);
    f.e2->setFocus();
    QApplication::processEvents();
    taste(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.e2);
}

TEST(TFenster, F1ShowsTheHelpPageOfTheContextAndShowingColoursTheWindow) {
    QTemporaryDir dir;
    for (const char* name : {"index.html", "450.html"}) {
        QFile d(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write("<html><body>Seite</body></html>");
    }
    hilfe_ordner_setzen(dir.path());
    std::vector<QWidget*> gefaerbt;
    fenster_faerber_setzen([&](QWidget* w) { gefaerbt.push_back(w); });

    Formular f;
    EXPECT_EQ(gefaerbt, std::vector<QWidget*>{&f.fenster});
    f.fenster.hilfe_kontext_setzen(450);
    f.e1->setFocus();
    taste(Qt::Key_F1);
    ASSERT_NE(hilfe_browser(), nullptr);
    EXPECT_EQ(hilfe_browser()->source().fileName(), QStringLiteral("450.html"));
    f.fenster.hilfe_kontext_setzen(0);
    f.fenster.hilfe_oeffnen();
    EXPECT_EQ(hilfe_browser()->source().fileName(), QStringLiteral("index.html"));

    fenster_faerber_setzen(nullptr);
    hilfe_fenster()->close();
    hilfe_ordner_setzen(QString());
}

// Tab and Shift+Tab in a memo, plain or rich, move on as in a single-line field; no TAB is typed.
TEST(TFenster, TabLeavesEveryMemoAndTypesNoTab) {
    Formular f;
    auto* reich = new QTextEdit(&f.fenster);
    f.fenster.layout()->addWidget(reich);
    f.e1->setObjectName(QStringLiteral("e1"));
    f.e2->setObjectName(QStringLiteral("e2"));
    f.memo->setObjectName(QStringLiteral("memo"));
    f.e3->setObjectName(QStringLiteral("e3"));
    reich->setObjectName(QStringLiteral("reich"));
    reich->show();
    QApplication::processEvents();
    EXPECT_EQ(tab_gang(f.e2, 3), (QStringList{"memo", "e3", "reich"}));
    EXPECT_EQ(tab_gang(reich, 3), (QStringList{"e1", "e2", "memo"}));
    EXPECT_EQ(tab_gang(f.e3, 3, true), (QStringList{"memo", "e2", "e1"}));
    EXPECT_EQ(f.memo->toPlainText(), QString());
    EXPECT_EQ(reich->toPlainText(), QString());
}
