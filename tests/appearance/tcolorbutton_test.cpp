/*
 * Checks the look and the clicks of TColorButton on a real, shown widget. Most tests grab the 120
 * by 32 button into an image and compare single pixels with the face colour or with colours of the
 * button's palette. The caption is found indirectly, as whatever differs from the face colour
 * inside the frame. SetUp applies the standard style first, so that frame and caption do not
 * depend on a style left by another test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

#include "appearance/stilmanager.h"
#include "appearance/tcolorbutton.h"

namespace {

// Written with full alpha because QImage::pixel returns opaque values for an RGB32 image and the
// comparison covers all four bytes.
constexpr QRgb kFlaeche = 0xFF40C040;

class ColorButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        stil_anwenden(kStandardStil);
        fenster.resize(200, 80);
        auto* l = new QVBoxLayout(&fenster);
        knopf = new TColorButton(QStringLiteral("Scannen"), &fenster);
        knopf->setFixedSize(120, 32);
        knopf->setColor(QColor(kFlaeche));
        l->addWidget(knopf);
        fenster.show();
    }
    // grab paints the button anew, so a changed state shows without waiting for a paint event. The
    // fixed coordinates in the tests count on one image pixel per widget pixel.
    QImage bild() { return knopf->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Saves the image at five times its size for looking at; the result of save is not used, so no
    // check depends on the file.
    static void ablegen(const QImage& b, const char* name) {
        b.scaled(b.size() * 5).save(QStringLiteral("/tmp/tcolorbutton_%1.png").arg(QLatin1String(name)));
    }

    // Bounding box of the pixels inside the face that are not the face colour.
    static QRect schrift(const QImage& b, QRgb flaeche) {
        // Uniting a null rectangle with a pixel gives that pixel, so the box grows from nothing
        // and stays invalid when no pixel differs. The margin of 4 keeps the frame out. A focus
        // rectangle lies at pixel 4 and would be counted as caption, so this suits a button
        // without focus.
        QRect r;
        for (int y = 4; y < b.height() - 4; ++y)
            for (int x = 4; x < b.width() - 4; ++x)
                if ((b.pixel(x, y) | 0xFF000000) != flaeche) r |= QRect(x, y, 1, 1);
        return r;
    }

    QWidget fenster;
    TColorButton* knopf = nullptr;
};

TEST_F(ColorButtonTest, FlaecheInFarbeUndSchriftMittig) {
    const QImage b = bild();
    ablegen(b, "normal");
    // The two points are opposite corners of the face, each 3 pixels from the edge: 119 - 3 = 116
    // and 31 - 3 = 28.
    EXPECT_EQ(b.pixel(3, 3), kFlaeche);
    EXPECT_EQ(b.pixel(116, 28), kFlaeche);
    const QRect t = schrift(b, kFlaeche);
    ASSERT_TRUE(t.isValid());
    // The middle of 120 by 32 is (60, 16). The tolerance of 3 allows for letter shapes that do not
    // fill their line evenly.
    EXPECT_NEAR(t.center().x(), 60, 3);
    EXPECT_NEAR(t.center().y(), 16, 3);
    // the caption is drawn in the button-text colour
    bool textfarbe = false;
    // One exact match is enough, since smoothed letter edges are mixtures of text and face colour.
    const QRgb text = knopf->palette().color(QPalette::ButtonText).rgb();
    for (int y = t.top(); y <= t.bottom(); ++y)
        for (int x = t.left(); x <= t.right(); ++x) textfarbe |= b.pixel(x, y) == text;
    EXPECT_TRUE(textfarbe);
    // raised frame: light top-left, dark bottom-right
    EXPECT_NE(b.pixel(0, 0), kFlaeche);
    EXPECT_NE(b.pixel(119, 31), kFlaeche);
}

TEST_F(ColorButtonTest, GedruecktVersetztUmEinPixel) {
    const QRect normal = schrift(bild(), kFlaeche);
    // setDown shows the pressed look without a mouse event and without emitting clicked.
    knopf->setDown(true);
    const QImage b = bild();
    ablegen(b, "gedrueckt");
    const QRect gedrueckt = schrift(b, kFlaeche);
    EXPECT_EQ(gedrueckt.topLeft(), normal.topLeft() + QPoint(1, 1));
    // An equal size shows that the caption was moved as a whole and not cut off or laid out again.
    EXPECT_EQ(gedrueckt.size(), normal.size());
    // one-pixel shadow frame, face colour right inside it
    EXPECT_EQ(b.pixel(0, 15), knopf->palette().color(QPalette::Dark).rgb());
    EXPECT_EQ(b.pixel(2, 15), kFlaeche);
}

TEST_F(ColorButtonTest, GesperrtZeigtGraueSchriftAufFarbe) {
    knopf->setEnabled(false);
    const QImage b = bild();
    ablegen(b, "gesperrt");
    EXPECT_EQ(b.pixel(3, 3), kFlaeche);
    const QRect t = schrift(b, kFlaeche);
    ASSERT_TRUE(t.isValid());
    // The Active group is named because the palette of a disabled widget answers with its Disabled
    // colours otherwise. No caption pixel may have the normal text colour.
    const QRgb text = knopf->palette().color(QPalette::Active, QPalette::ButtonText).rgb();
    // the light copy shows at the lower right edges: pixels lighter than the face
    const QColor f(kFlaeche);
    bool hell_da = false;
    for (int y = t.top(); y <= t.bottom(); ++y)
        for (int x = t.left(); x <= t.right(); ++x) {
            EXPECT_NE(b.pixel(x, y), text) << x << "," << y;
            const QColor c(b.pixel(x, y));
            // The face is (64, 192, 64), so a pixel counts as light when red and blue are above
            // 104 and green is above 192. A grey darker than the face fails on green.
            hell_da |= c.red() > f.red() + 40 && c.green() > f.green() && c.blue() > f.blue() + 40;
        }
    EXPECT_TRUE(hell_da);
}

TEST_F(ColorButtonTest, StandardknopfMitRahmenUndFokusrechteck) {
    knopf->setDefault(true);
    fenster.activateWindow();
    // A widget has the focus only in an active window. This makes the window active inside Qt at
    // once, so that setFocus takes effect before the next line.
    QApplication::setActiveWindow(&fenster);
    knopf->setFocus();
    ASSERT_TRUE(knopf->hasFocus());
    const QImage b = bild();
    ablegen(b, "standard");
    const QRgb rahmen = knopf->palette().color(QPalette::Shadow).rgb();
    for (QPoint p : {QPoint(0, 0), QPoint(60, 0), QPoint(119, 31), QPoint(0, 20)})
        EXPECT_EQ(b.pixel(p), rahmen) << p.x() << "," << p.y();
    // dotted focus rectangle 4 pixels inside the edge; the face is plain just outside it
    int punkte = 0;
    // The row from 4 to 115 has 112 pixels, and a dotted line hits about half of them. More than
    // 30 rules out a missing line, fewer than 112 a solid one.
    for (int x = 4; x <= 115; ++x) punkte += b.pixel(x, 4) == rahmen;
    EXPECT_GT(punkte, 30);
    EXPECT_LT(punkte, 112);
    EXPECT_EQ(b.pixel(20, 3), kFlaeche);
    EXPECT_EQ(b.pixel(20, 5), kFlaeche);
}

TEST_F(ColorButtonTest, FarbwechselWirktSofort) {
    knopf->setColor(QColor(Qt::yellow));
    EXPECT_EQ(bild().pixel(3, 3), QColor(Qt::yellow).rgb());
    // The colour is also readable as the Qt property "Color" and must agree with what was set
    // through setColor.
    EXPECT_EQ(knopf->property("Color").value<QColor>(), QColor(Qt::yellow));
}

TEST_F(ColorButtonTest, ZweiSchnelleKlicksSindZweiKlicks) {
    int klicks = 0;
    QObject::connect(knopf, &QPushButton::clicked, [&] { ++klicks; });
    const QPointF p(20, 10), g = knopf->mapToGlobal(QPoint(20, 10));
    // The second argument is the button state after the event, which is why a release carries
    // NoButton.
    auto senden = [&](QEvent::Type typ, Qt::MouseButtons gedrueckt) {
        QMouseEvent e(typ, p, g, Qt::LeftButton, gedrueckt, Qt::NoModifier);
        QApplication::sendEvent(knopf, &e);
    };
    senden(QEvent::MouseButtonPress, Qt::LeftButton);
    senden(QEvent::MouseButtonRelease, Qt::NoButton);
    // Qt reports the second press of a quick pair as a double click and sends no further press, so
    // the button has to treat this event as a press to reach two clicks.
    senden(QEvent::MouseButtonDblClick, Qt::LeftButton);
    senden(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_EQ(klicks, 2);
}

TEST_F(ColorButtonTest, ZeichenereignisBekommtDieFlaeche) {
    QRect flaeche;
    knopf->OnDrawButton = [&](TColorButton* k, QPainter& p, const QRect& r, TColorButton::Zustand) {
        EXPECT_EQ(k, knopf);
        flaeche = r;
        p.fillRect(QRect(r.topLeft(), QSize(3, 3)), Qt::blue);
    };
    // The handler runs while grab paints, so flaeche has its value only after this line. It is the
    // button less 2 pixels on each side: 120 - 4 = 116 and 32 - 4 = 28.
    const QImage b = bild();
    EXPECT_EQ(flaeche, QRect(2, 2, 116, 28));
    EXPECT_EQ(b.pixel(2, 2), QColor(Qt::blue).rgb());
}

}  // namespace
