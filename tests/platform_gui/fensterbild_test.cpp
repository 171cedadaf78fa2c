/*
 * Compares what a worker thread draws into an image through a FensterBild with what a real window
 * shows for the same drawing. Each drawing is one function, run once in a widget's paint event and
 * once on the thread, and the two images must be equal pixel for pixel. The second test starts the
 * first again in a child process with sub-pixel text switched on; an environment variable tells
 * the child to check also that a plain image gives a different result.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <functional>
#include <thread>

#include "platform/gui/fensterbild.h"
#include "tests/support/kindprozess.h"

namespace {

using Malen = std::function<void(QPainter&, const QSize&)>;

// Widget whose whole paint is the function it was given, so window and worker run the same drawing
// code.
class Flaeche : public QWidget {
public:
    explicit Flaeche(Malen malen) : malen_(std::move(malen)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        malen_(p, size());
    }

private:
    Malen malen_;
};

// What the window shows after its paint: the offscreen platform hands out its backing store.
QImage im_fenster(const Malen& malen, const QSize& groesse) {
    Flaeche w(malen);
    // Without a frame the window's area is just the widget's own.
    w.setWindowFlag(Qt::FramelessWindowHint);
    w.setGeometry(QRect(QPoint(40, 40), groesse));
    w.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    // Converted to the format auf_faden() draws in, so that the comparison is about pixels and not
    // about formats.
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Draws on a new thread into an image of the given size. With `wie_fenster` the painter works
// through a FensterBild, otherwise straight on the image, which serves as the counter-check.
QImage auf_faden(const Malen& malen, const QSize& groesse, bool wie_fenster) {
    QImage bild(groesse, QImage::Format_RGB32);
    std::thread faden([&] {
        // The device is declared before the painter and so destroyed after it; the painter's
        // destructor ends the painting while the device still exists.
        FensterBild geraet(&bild);
        QPainter p;
        if (wie_fenster) p.begin(&geraet);
        else p.begin(&bild);
        malen(p, groesse);
    });
    // The thread holds references to `bild` and the arguments, so it must have ended before the
    // image is returned.
    faden.join();
    return bild;
}

// One drawing. With `verlauf` the ground runs from `grund` at the top to a darker shade at the
// bottom; without it the ground is plain.
struct Fall {
    const char* name;
    QFont font;
    QString text;
    Qt::Alignment ausrichtung;
    QColor grund, schrift;
    bool verlauf;
};

}  // namespace

// Text, an antialiased line and a gradient drawn on a worker through a FensterBild come out as
// the window's own paint shows them. Run with sub-pixel antialiasing forced on (see below),
// the same holds while a painter on a plain image draws the text differently.
TEST(FensterBild, WhatAWorkerDrawsEqualsTheWindowsOwnPaint) {
    // Set only for the child process of the test below; its presence counts, not its value.
    const bool subpixel = qEnvironmentVariableIsSet("FENSTERBILD_SUBPIXEL");
    QFont fett = QGuiApplication::font();
    fett.setBold(true);
    const Fall faelle[] = {
        {"application font, left", QGuiApplication::font(), QStringLiteral("Arztbesuche nach Fachrichtungen"),
         Qt::AlignLeft | Qt::AlignVCenter, QColor(255, 255, 255), QColor(0, 0, 0), false},
        {"bold, centred, umlauts", fett, QStringLiteral("Übersicht über Zuzahlungen"), Qt::AlignCenter,
         QColor(220, 230, 190), QColor(0, 51, 102), false},
        {"small, right, figures", QFont(QStringLiteral("Sans Serif"), 7), QStringLiteral("1.234,50  2024"),
         Qt::AlignRight | Qt::AlignTop, QColor(250, 250, 240), QColor(120, 20, 20), true},
        {"large serif italic on a gradient", QFont(QStringLiteral("Serif"), 30, QFont::Bold, true),
         QStringLiteral("Salvorantes-Master"), Qt::AlignCenter, QColor(0x2E, 0x5C, 0x8A), QColor(255, 255, 255), true},
    };
    const QSize groesse(330, 56);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Takes its measures from the size passed in and its look from `f`, which it holds by
        // reference. It is used only within this round of the loop.
        const Malen malen = [&f](QPainter& p, const QSize& g) {
            const QRect r(QPoint(0, 0), g);
            if (f.verlauf) {
                QLinearGradient v(r.topLeft(), r.bottomLeft());
                v.setColorAt(0, f.grund);
                v.setColorAt(1, f.grund.darker(140));
                p.fillRect(r, v);
            } else {
                p.fillRect(r, f.grund);
            }
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(f.schrift, 1.5));
            // At 330 x 56 the line runs from (317, 26) to (321, 30). The text rectangle below ends
            // at x = 313, so line and text do not overlap and each is compared by itself.
            p.drawLine(QPointF(g.width() - 13, g.height() / 2 - 2), QPointF(g.width() - 9, g.height() / 2 + 2));
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setFont(f.font);
            p.setPen(f.schrift);
            p.drawText(r.adjusted(3, 0, -16, 0), static_cast<int>(f.ausrichtung) | Qt::TextSingleLine, f.text);
        };
        const QImage fenster = im_fenster(malen, groesse);
        // Images of different size are never equal; checking the size first names that cause.
        ASSERT_EQ(fenster.size(), groesse);
        EXPECT_TRUE(auf_faden(malen, groesse, true) == fenster);
        // If the plain image matched too, the text would have no colour fringes and the equality
        // above would prove nothing about sub-pixel drawing.
        if (subpixel) {
            EXPECT_FALSE(auf_faden(malen, groesse, false) == fenster) << "sub-pixel antialiasing is not on";
        }
    }
}

// The same in a process whose fontconfig asks for sub-pixel (LCD) antialiasing, as many
// desktops do: a window draws text in colour fringes there, a plain image in grey.
TEST(FensterBild, AlsoWithSubPixelAntialiasing) {
    if (!QFile::exists(QStringLiteral("/etc/fonts/fonts.conf"))) GTEST_SKIP() << "no fontconfig setup";
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString conf = ordner.filePath(QStringLiteral("fonts.conf"));
    QFile datei(conf);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // The system's setup is included first, so the same fonts are found; the rule after it then
    // assigns the rgb sub-pixel order to every matched font.
    datei.write("<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
                "<include>/etc/fonts/fonts.conf</include>"
                "<match target=\"font\"><edit name=\"rgba\" mode=\"assign\"><const>rgb</const></edit></match>"
                "</fontconfig>");
    // Closing writes out the buffered text; the child must find the complete file.
    datei.close();
    // A child process is needed because fontconfig reads its setup when it starts up, and this
    // process may already have done so. The child gets this environment plus the three settings.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), conf);
    env.insert(QStringLiteral("FENSTERBILD_SUBPIXEL"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QByteArray aus;
    // The test is chosen by its full name, so renaming it above means changing it here. The
    // child's output is shown if it fails.
    EXPECT_TRUE(test_im_kindprozess(QStringLiteral("FensterBild.WhatAWorkerDrawsEqualsTheWindowsOwnPaint"), env, aus))
        << aus.constData();
}
