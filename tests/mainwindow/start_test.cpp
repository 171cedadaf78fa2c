#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <cstring>

#include "mainwindow/tpasswort.h"
#include "mainwindow/tsplash.h"
#include "storage/datei_ersetzen.h"
#include "storage/passwort.h"
#include "storage/satz/optionen_satz.h"
#include "storage/stamm.h"
#include "tests/mainwindow/hauptfenster_hilfen.h"
#include "tests/support/kindprozess.h"
#include "tests/support/x_anzeige.h"

namespace {

class StartTest : public HauptfensterBasis {
protected:
    void SetUp() override {
        HauptfensterBasis::SetUp();
        modal_treiber_setzen([this](QDialog* d) {
            auto* p = qobject_cast<TPasswort*>(d);
            if (!p) return 0;
            ++abfragen;
            fenster_sichtbar_bei_abfrage = Form1 && Form1->isVisible();
            tippen(p->Edit1, eingabe);
            p->Button1->click();
            return d->result();
        });
    }
    void TearDown() override {
        farbschritt_beobachten({});
        delete Form1;
        HauptfensterBasis::TearDown();
    }

    // Stage 1 and the main block on the test's program folder.
    TForm1* starten() {
        startzustand_setzen(ordner.path());
        return programm_hochfahren();
    }

    QString eingabe;
    int abfragen = 0;
    bool fenster_sichtbar_bei_abfrage = false;
};

}  // namespace

TEST_F(StartTest, ErsterStartImLeerenOrdner) {
    TForm1* f = starten();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f, Form1);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(abfragen, 0);
    EXPECT_EQ(gespeicherte_version(), 635);
    EXPECT_EQ(daten_version, 635);
    EXPECT_EQ(programm_version, QStringLiteral("6.35"));
    EXPECT_TRUE(existiert(kOptionenDatei));
    EXPECT_TRUE(existiert(QStringLiteral("farben.frb")));
    EXPECT_EQ(f->status_text(0), QStringLiteral("      Aktives Salvorantesbuch:  "));
    EXPECT_TRUE(f->windowTitle().startsWith(QStringLiteral("Salvorantes-Master V  6.35      -      Heute ist  ")));
    EXPECT_EQ(heute_text, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    // No book yet: the book check says how to make one.
    EXPECT_EQ(meldungen.gezeigt.size(), 1u);
}

TEST_F(StartTest, StartMitBuch) {
    buch_anlegen(QStringLiteral("Anna"));
    version_schreiben(620);
    TForm1* f = starten();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(meldungen.texte().isEmpty()) << meldungen.texte().join(u'|').toStdString();
    EXPECT_EQ(abfragen, 0);
    EXPECT_EQ(aktives_buch, QStringLiteral("Anna"));
    EXPECT_EQ(f->status_text(0), QStringLiteral("      Aktives Salvorantesbuch:  Anna"));
    EXPECT_TRUE(f->Panel5->isVisible());
    EXPECT_FALSE(f->Label1->isVisible());
    EXPECT_EQ(fenster_offen, 0);
    EXPECT_EQ(gespeicherte_version(), 635);
}

TEST_F(StartTest, FalschesPasswortEndetVorDemHauptfenster) {
    buch_anlegen(QStringLiteral("Anna"), passwort_digest(QStringLiteral("Sommer")));
    version_schreiben(620);
    const QByteArray version_vorher = datei_lesen(kVersionDatei);
    eingabe = QStringLiteral("Winter");
    EXPECT_EQ(starten(), nullptr);
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(abfragen, 1);
    EXPECT_FALSE(fenster_sichtbar_bei_abfrage);
    EXPECT_EQ(meldungen.texte(), QStringList{kPasswortFalschAbbruch});
    EXPECT_EQ(enden, 1);
    EXPECT_EQ(datei_lesen(kVersionDatei), version_vorher);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

TEST_F(StartTest, RichtigesPasswortOeffnetDasBuch) {
    buch_anlegen(QStringLiteral("Anna"), passwort_digest(QStringLiteral("Sommer")));
    version_schreiben(620);
    eingabe = QStringLiteral("Sommer");
    TForm1* f = starten();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(abfragen, 1);
    EXPECT_EQ(passwort_ok, 1);
    EXPECT_EQ(fenster_offen, 0);
    EXPECT_TRUE(f->Panel5->isVisible());
    EXPECT_EQ(gespeicherte_version(), 635);
}

// The main window's first paint draws the whole window (what the window shows equals a fresh
// rendering), with and without a data screen.
TEST_F(StartTest, ErstesBildZeigtDasGanzeFenster) {
    for (const bool mit_buch : {false, true}) {
        SCOPED_TRACE(mit_buch ? "book" : "no book");
        if (mit_buch) buch_anlegen(QStringLiteral("Anna"));
        delete Form1;
        TForm1* f = starten();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        QCoreApplication::processEvents();
        const QImage gezeigt = f->screen()->grabWindow(f->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage frisch = f->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(gezeigt.size(), f->size());
        EXPECT_TRUE(gezeigt == frisch);
    }
}

TEST_F(StartTest, AlteVersionEntferntAlteKennwoerterEinmal) {
    const QString digest = passwort_digest(QStringLiteral("Sommer"));
    buch_anlegen(QStringLiteral("Bert"), passwort_verschluesseln(QStringLiteral("bert")), false);
    buch_anlegen(QStringLiteral("Carl"), digest, false);
    buch_anlegen(QStringLiteral("Anna"), passwort_verschluesseln(QStringLiteral("anna")));
    version_schreiben(603);
    eingabe = QStringLiteral("anna");
    ASSERT_NE(starten(), nullptr);
    EXPECT_EQ(abfragen, 1);
    EXPECT_EQ(gespeichertes_passwort(QStringLiteral("Anna")), QString());
    EXPECT_EQ(gespeichertes_passwort(QStringLiteral("Bert")), QString());
    EXPECT_EQ(gespeichertes_passwort(QStringLiteral("Carl")), digest);
    EXPECT_EQ(aktives_buch, QStringLiteral("Anna"));  // the book of the options, not the last one listed
    EXPECT_EQ(gespeicherte_version(), 635);

    // The next start finds 635 and opens without a question.
    delete Form1;
    abfragen = 0;
    ASSERT_NE(starten(), nullptr);
    EXPECT_EQ(abfragen, 0);
    EXPECT_EQ(gespeichertes_passwort(QStringLiteral("Carl")), digest);
}

TEST_F(StartTest, KeineEntfernungAbVersion604OderOhneVersionsdatei) {
    const QString bert = passwort_verschluesseln(QStringLiteral("bert"));
    for (int version : {604, 0, -1}) {
        buch_anlegen(QStringLiteral("Bert"), bert, false);
        buch_anlegen(QStringLiteral("Anna"));
        if (version >= 0) version_schreiben(version);
        else QFile::remove(pfad(kVersionDatei));
        ASSERT_NE(starten(), nullptr) << version;
        EXPECT_EQ(gespeichertes_passwort(QStringLiteral("Bert")), bert) << version;
        EXPECT_EQ(gespeicherte_version(), 635);
        delete Form1;
    }
}

namespace {
bool splash_steht() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Splash") && w->isVisible()) return true;
    return false;
}

}  // namespace

// The colours and the style are read again at the colour dialog's place in the start order:
// after the main window and the splash are made, while the splash stands and the main window is
// hidden, before the password query. What the colour file holds then is what the window shows.
TEST_F(StartTest, FarbenUndStilAnDerStelleDesFarbdialogs) {
    buch_anlegen(QStringLiteral("Anna"), passwort_digest(QStringLiteral("Sommer")));
    version_schreiben(620);
    eingabe = QStringLiteral("Sommer");
    startzustand_setzen(ordner.path());
    // Changed after the start-up state has read it: only the colour step reads it again.
    farb_satz.hauptfenster_farbe = 0x00123456;
    ASSERT_TRUE(farben_speichern());
    farb_satz.hauptfenster_farbe = 0;
    aktiver_style = QStringLiteral("-");
    QList<bool> schritte;
    farbschritt_beobachten([&](bool gelesen) {
        schritte << gelesen;
        EXPECT_EQ(farb_satz.hauptfenster_farbe, gelesen ? 0x00123456 : 0);
        EXPECT_EQ(aktiver_style, gelesen ? QStringLiteral("Windows") : QStringLiteral("-"));  // no style file
        EXPECT_TRUE(splash_steht());
        ASSERT_NE(Form1, nullptr);
        EXPECT_FALSE(Form1->isVisible());
        EXPECT_TRUE(!gelesen || (Form1->windowState() & Qt::WindowMaximized));
        EXPECT_EQ(abfragen, 0);
    });
    TForm1* f = programm_hochfahren();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(schritte, (QList<bool>{false, true}));
    EXPECT_EQ(abfragen, 1);
    EXPECT_EQ(f->centralWidget()->palette().color(QPalette::Window), farbe(0x00123456));
}

TEST(Splash, GroesseUndTexte) {
    TSplash s;
    EXPECT_EQ(s.size(), QSize(637, 491));
    EXPECT_EQ(s.Panel1->text(), QStringLiteral("Salvorantes-Master 6"));
    EXPECT_EQ(s.Panel2->text(), QStringLiteral("Bitte warten . . . Die Daten werden eingelesen."));
    EXPECT_TRUE(s.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(s.Image1->geometry(), QRect(0, 0, 637, 491));
}

// Drawn ahead on its worker thread, the splash looks exactly as when it paints itself.
TEST(Splash, VorausGemaltWieSelbstGemalt) {
    TSplash selbst;
    const QImage erwartet = selbst.grab().toImage();
    EXPECT_EQ(selbst.vorrat(), nullptr);
    TSplash::bild_vorbereiten();
    TSplash voraus;
    const QImage bild = voraus.grab().toImage();
    ASSERT_NE(voraus.vorrat(), nullptr);
    EXPECT_EQ(bild, erwartet);
}

// By the time the colours are read again the splash shows what a fresh rendering shows, its
// picture drawn ahead or not.
TEST_F(StartTest, SplashGemaltVorDenDialogen) {
    for (const bool voraus : {false, true}) {
        SCOPED_TRACE(voraus ? "drawn ahead" : "drawn when painted");
        delete Form1;
        QImage gezeigt, frisch;
        farbschritt_beobachten([&](bool gelesen) {
            if (gelesen) return;
            QWidget* splash = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("Splash") && w->isVisible()) splash = w;
            ASSERT_NE(splash, nullptr);
            gezeigt = splash->screen()->grabWindow(splash->winId()).toImage().convertToFormat(QImage::Format_RGB32);
            frisch = splash->grab().toImage().convertToFormat(QImage::Format_RGB32);
        });
        if (voraus) TSplash::bild_vorbereiten();
        ASSERT_NE(starten(), nullptr);
        EXPECT_EQ(gezeigt.size(), QSize(637, 491));
        EXPECT_TRUE(gezeigt == frisch);
    }
}

// On an X display the start-up shows the splash as a picture window of its own: while the
// colours are read again, the screen shows at the splash's place what the splash window
// paints, in each style. Run on an X server of its own, in a child process of this program.
TEST_F(StartTest, SplashAufXWieDasFenster) {
    if (qEnvironmentVariable("SPLASH_X_KIND") != QLatin1String("1")) {
        XAnzeige anzeige;
        if (anzeige.name().isEmpty()) GTEST_SKIP() << "no Xvfb";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), anzeige.name());
        env.insert(QStringLiteral("SPLASH_X_KIND"), QStringLiteral("1"));
        // In a sanitized build: the X keyboard library reads its names past their ends with
        // strndup, which a strict string check takes for an overflow; libdbus keeps a buffer.
        if (env.contains(QStringLiteral("ASAN_OPTIONS"))) {
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":strict_string_checks=0"));
            env.insert(QStringLiteral("LSAN_OPTIONS"),
                       QStringLiteral("suppressions=" TEST_FIXTURES_DIR "/lsan_x_anzeige.supp"));
        }
        QByteArray aus;
        EXPECT_TRUE(test_im_kindprozess(QStringLiteral("StartTest.SplashAufXWieDasFenster"), env, aus))
            << aus.constData();
        return;
    }
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    for (const QString& stil : QStyleFactory::keys()) {
        if (stil != QLatin1String("Windows") && stil != QLatin1String("Fusion")) continue;
        SCOPED_TRACE(stil.toStdString());
        delete Form1;
        datei_schreiben(kStyleDatei, stil.toLatin1());
        QImage gezeigt, frisch;
        bool fenster_da = true;
        farbschritt_beobachten([&](bool gelesen) {
            if (gelesen) return;
            fenster_da = splash_steht();
            QScreen* s = QGuiApplication::primaryScreen();
            const QPoint wo = TSplash::lage(s);
            gezeigt = s->grabWindow(0, wo.x(), wo.y(), 637, 491).toImage().convertToFormat(QImage::Format_RGB32);
            frisch = TSplash().grab().toImage().convertToFormat(QImage::Format_RGB32);
        });
        TSplash::bild_vorbereiten();
        ASSERT_NE(starten(), nullptr);
        EXPECT_FALSE(fenster_da) << "the splash was not shown as a picture window";
        EXPECT_EQ(gezeigt.size(), QSize(637, 491));
        EXPECT_TRUE(gezeigt == frisch);
    }
}

// An options file of an old data version is converted before the start-up reads it (and would
// write it back in the new layout, taking it for converted).
TEST_F(StartTest, AlteOptionenWerdenVorDemLesenUmgewandelt) {
    QByteArray alt(128, 0);
    alt[0] = 4;
    std::memcpy(alt.data() + 1, "Anna", 4);
    datei_schreiben(kOptionenDatei, alt);
    datei_schreiben(QStringLiteral("Anna.Sal"), QByteArray());
    version_schreiben(300);
    startzustand_setzen(ordner.path());
    const QByteArray neu = datei_lesen(kOptionenDatei);
    ASSERT_EQ(neu.size(), static_cast<qsizetype>(sizeof(TOptionen_satz)));
    TOptionen_satz o;
    std::memcpy(&o, neu.constData(), sizeof o);
    EXPECT_EQ(o.liste_zeilen_wechsel, 1);
    EXPECT_EQ(o.haupttabelle_zeilen_wechsel, 1);
    EXPECT_EQ(datei_lesen(QStringLiteral("Salvorantes.aes")), alt);
    EXPECT_EQ(aktives_buch, QStringLiteral("Anna"));
}

// Leftovers of a crashed write are removed at the start; a running instance's stay.
TEST_F(StartTest, DerStartEntferntResteBeendeterProzesse) {
    const QString tot = QStringLiteral("Anna.Sal.~salvorantes-999999999-1.tmp");
    const QString eigen = QFileInfo(temp_pfad_fuer(pfad(QStringLiteral("Anna.Sal")))).fileName();
    datei_schreiben(tot, "halb");
    datei_schreiben(eigen, "halb");
    startzustand_setzen(ordner.path());
    EXPECT_FALSE(existiert(tot));
    EXPECT_TRUE(existiert(eigen));
}
