// Every shipped visual style with the default colour record: each label's and button's text of
// the main window and of a set of windows opened from its menu stands out from what it is drawn
// on by at least 4.5 : 1 (the WCAG 2 threshold for text), measured on the windows as drawn.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <cstdio>
#include <cstring>

#include "appearance/farben.h"
#include "mainwindow/befehle.h"
#include "mainwindow/start.h"
#include "mainwindow/hauptfenster.h"
#include "platform/befehl_namen.h"
#include "platform/gui/hilfe.h"
#include "platform/gui/modal.h"
#include "platform/gui/stil.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz/buch_satz.h"
#include "storage/satz/optionen_satz.h"
#include "storage/satz/stamm_satz.h"
#include "storage/satz/version_satz.h"
#include "tests/appearance/kontrast_hilfen.h"
#include "tests/support/programmordner.h"
#include "visits/buch_tabellenfenster.h"

namespace {

constexpr double kMindestens = 4.5;

template <class T>
QByteArray roh_von(const T& s) {
    return QByteArray(reinterpret_cast<const char*>(&s), sizeof s);
}

class KontrastTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        QDir(ordner.path()).mkpath(QStringLiteral("Hilfe"));
        datei_schreiben(QStringLiteral("Hilfe/index.html"), "<html><body>Inhalt</body></html>");
        hilfe_ordner_setzen(pfad(QStringLiteral("Hilfe")));
        alte_ende = programm_ende_setzen([] {});
        // One book with one visit; the colour record is the default one the start writes.
        TOptionen_satz o{};
        o.buch_name.set(QStringLiteral("Anna"));
        datei_schreiben(QStringLiteral("Salvorantes.opt"), roh_von(o));
        TStamm_satz s{};
        s.vorname.set(QStringLiteral("Anna"));
        s.name.set(QStringLiteral("Muster"));
        s.datenbildschirm = 1;
        s.spaltenhoehe = 20;
        datei_schreiben(QStringLiteral("Anna.sti"), roh_von(s));
        TBuch_satz b{};
        b.fachrichtung.set(QStringLiteral("Hausarzt"));
        b.arzt.set(QStringLiteral("Dr. Meier"));
        b.diagnose.set(QStringLiteral("Erkältung"));
        b.datum.set(QStringLiteral("02.01.2024"));
        b.kennung = 1;
        datei_schreiben(QStringLiteral("Anna.Sal"), roh_von(b));
        TVersion_satz v{};
        v.daten_version = kDatenVersion;
        datei_schreiben(QStringLiteral("Version.ver"), roh_von(v));
        befehle_leeren();
        bereiche_einrichten();
    }
    void TearDown() override {
        modal_treiber_setzen({});
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != Form1) w->hide();
        delete Form1;
        stil_anwenden(kStandardStil);
        befehle_leeren();
        programm_ende_setzen(alte_ende);
        hilfe_ordner_setzen(QString());
        ProgrammOrdnerTest::TearDown();
    }

    // Measures `fenster` and records each text below the threshold.
    void pruefen(QWidget* fenster, const QString& stil) {
        const std::vector<kontrast::Messung> m = kontrast::messen(fenster);
        gemessen += static_cast<int>(m.size());
        // KONTRAST_ALLE=1 lists every text measured, not only the failing ones.
        if (qEnvironmentVariableIsSet("KONTRAST_ALLE"))
            for (const kontrast::Messung& t : m)
                std::fprintf(stderr, "%s / %s: %s\n", qPrintable(stil), fenster->metaObject()->className(),
                             qPrintable(t.beschreibung()));
        for (const kontrast::Messung& t : m)
            if (t.kleinster < kMindestens)
                fehler << stil + QStringLiteral(" / ") + fenster->metaObject()->className() + QStringLiteral(": ") +
                              t.beschreibung();
        fenster_gesehen << fenster->metaObject()->className();
    }

    // Runs the menu command `name` and measures every window it opens (modal ones while they are
    // open), then closes them.
    void befehl_pruefen(const QString& name, const QString& stil) {
        QSet<QWidget*> vorher;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) vorher << w;
        modal_treiber_setzen([&](QDialog* d) {
            d->show();
            QApplication::processEvents();
            pruefen(d, stil);
            d->hide();
            return 0;
        });
        QAction* a = Form1->menue_aktion(name);
        ASSERT_NE(a, nullptr) << name.toStdString();
        a->trigger();
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || vorher.contains(w) || qobject_cast<QMenu*>(w)) continue;
            pruefen(w, stil);
            // The table's record editor, opened from it.
            if (auto* t = qobject_cast<Tform21*>(w); t && Tform21::satz_bearbeiten()) {
                QSet<QWidget*> offen;
                for (QWidget* o : QApplication::topLevelWidgets())
                    if (o->isVisible()) offen << o;
                t->Button1Click();
                QApplication::processEvents();
                for (QWidget* e : QApplication::topLevelWidgets())
                    if (e->isVisible() && !offen.contains(e)) {
                        pruefen(e, stil);
                        e->close();
                    }
            }
            w->close();
            if (w->isVisible()) w->hide();
        }
        modal_treiber_setzen({});
        hauptfenster_erneuern();
    }

    QStringList fehler;
    QStringList fenster_gesehen;
    int gemessen = 0;
    std::function<void()> alte_ende;
};

}  // namespace

TEST_F(KontrastTest, EveryTextOfEveryStyleStandsOutFromItsBackground) {
    startzustand_setzen(ordner.path());
    TForm1* f = programm_hochfahren();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    const QStringList befehle = {
        QString(befehl_name::kDateneingeben),         // visit entry
        QString(befehl_name::kDatendateibearbeiten),  // the book's table (a list window) and its record editor
        QString(befehl_name::kFarbeneinstellen),      // colour dialog
        QString(befehl_name::kDokumenteuebernehmen),  // documents window
        QString(befehl_name::kDatenbildschirmbewegen),  // data-screen layout dialog
    };
    for (const QString& stil : stil_namen()) {
        SCOPED_TRACE(stil.toStdString());
        // As the colour dialog stores a style: the windows that read the style file find it.
        aktiver_style = stil;
        ASSERT_TRUE(style_speichern());
        ASSERT_TRUE(style_lesen());
        ASSERT_EQ(aktiver_style, stil);
        hauptfenster_erneuern();
        QApplication::processEvents();
        ASSERT_TRUE(f->Panel5->isVisible());
        pruefen(f, stil);
        for (const QString& b : befehle) befehl_pruefen(b, stil);
    }
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " texts below " << kMindestens << " : 1:\n"
                                  << fehler.join(u'\n').toStdString();
    // What was measured: every style, each window, many texts.
    fenster_gesehen.removeDuplicates();
    EXPECT_GE(fenster_gesehen.size(), 7) << fenster_gesehen.join(u' ').toStdString();
    EXPECT_GE(stil_namen().size(), 7);
    EXPECT_GT(gemessen, 100 * stil_namen().size());
}

// The measure itself, on a window drawn for it: dark text on a light panel passes, light text on
// the same panel fails, and a gradient behind a text is judged by its worst part.
TEST(Kontrastmessung, FindsTheTextAndWhatLiesBehindIt) {
    QWidget w;
    w.resize(300, 120);
    QPalette p = w.palette();
    p.setColor(QPalette::Window, QColor(0xDE, 0xE6, 0xC1));
    w.setPalette(p);
    w.setAutoFillBackground(true);
    auto* dunkel = new QLabel(QStringLiteral("Dunkler Text"), &w);
    dunkel->setGeometry(10, 10, 200, 24);
    QPalette pd = dunkel->palette();
    pd.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
    dunkel->setPalette(pd);
    auto* hell = new QLabel(QStringLiteral("Heller Text"), &w);
    hell->setGeometry(10, 40, 200, 24);
    QPalette ph = hell->palette();
    ph.setColor(QPalette::WindowText, QColor(0xDC, 0xE4, 0xF2));
    hell->setPalette(ph);
    auto* verlauf = new QLabel(QStringLiteral("Text auf Verlauf"), &w);
    verlauf->setGeometry(10, 70, 200, 30);
    verlauf->setAutoFillBackground(true);
    // White to dark grey along the text's first letters, dark grey from there on.
    QLinearGradient g(0, 0, 40, 0);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(0x30, 0x30, 0x30));
    QPalette pv = verlauf->palette();
    pv.setBrush(QPalette::Window, QBrush(g));
    pv.setColor(QPalette::WindowText, Qt::black);
    verlauf->setPalette(pv);
    auto* gesperrt = new QLabel(QStringLiteral("aus"), &w);
    gesperrt->setGeometry(220, 10, 60, 24);
    gesperrt->setEnabled(false);
    w.show();
    QApplication::processEvents();

    const std::vector<kontrast::Messung> m = kontrast::messen(&w);
    ASSERT_EQ(m.size(), 3u);  // the disabled label is left out
    for (const kontrast::Messung& t : m) EXPECT_GT(t.pixel, 30) << t.beschreibung().toStdString();
    EXPECT_EQ(m[0].schrift, 0x202020u);
    EXPECT_EQ(m[0].grund_hell & 0xFFFFFF, 0xDEE6C1u);
    EXPECT_NEAR(m[0].kleinster, kontrast::verhaeltnis(0x202020, 0xDEE6C1), 0.01);
    EXPECT_GT(m[0].kleinster, kMindestens);
    EXPECT_LT(m[1].kleinster, 1.5);
    // Black on white … dark grey: the dark end behind the text decides.
    EXPECT_GT(kontrast::leuchtdichte(m[2].grund_hell), 0.6);
    EXPECT_LT(kontrast::leuchtdichte(m[2].grund_dunkel), 0.1);
    EXPECT_LT(m[2].kleinster, 2.0);
    // The window is left as it was.
    EXPECT_EQ(hell->palette().color(QPalette::WindowText), QColor(0xDC, 0xE4, 0xF2));
    EXPECT_FALSE(dunkel->font().styleStrategy() & QFont::NoAntialias);
}
