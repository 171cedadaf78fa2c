// Replay of a page list: each page scaled by one factor both ways, centred across and at the
// top of the area it is drawn into.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "reports/seitenliste.h"

namespace {

// Bounding box of the pixels that match.
template <class Passt>
QRect umriss(const QImage& bild, Passt passt) {
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (passt(bild.pixelColor(x, y))) r |= QRect(x, y, 1, 1);
    return r;
}

}  // namespace

TEST(Seitenwiedergabe, GleicherMassstabInBeideRichtungen) {
    struct Fall {
        QPageLayout::Orientation ausrichtung;
        int breite, hoehe;  // area drawn into, pixels
    };
    const std::vector<Fall> faelle = {{QPageLayout::Portrait, 600, 600},
                                      {QPageLayout::Portrait, 400, 900},
                                      {QPageLayout::Landscape, 600, 800},
                                      {QPageLayout::Landscape, 1200, 600},
                                      {QPageLayout::Landscape, 842, 595}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.ausrichtung << " " << f.breite << "x" << f.hoehe);
        Seitenliste liste;
        liste.ausrichtung_setzen(f.ausrichtung);
        SeitenCanvas* c = liste.seite_beginnen();
        const int w = c->seiten_breite(), h = c->seiten_hoehe();
        EXPECT_EQ(w, f.ausrichtung == QPageLayout::Landscape ? 1056 : 816);
        EXPECT_EQ(h, f.ausrichtung == QPageLayout::Landscape ? 816 : 1056);
        // The whole page grey, a 200-unit square near its bottom-right corner red.
        c->stift_farbe = c->pinsel_farbe = QColor(128, 128, 128);
        c->rechteck(0, 0, w, h);
        c->stift_farbe = c->pinsel_farbe = Qt::red;
        c->rechteck(w - 300, h - 300, w - 100, h - 100);

        QImage bild(f.breite, f.hoehe, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter p(&bild);
        seite_zeichnen(p, liste.seite(0), QRectF(0, 0, f.breite, f.hoehe), 96);
        p.end();

        const QRect seite = umriss(bild, [](const QColor& c) { return c != QColor(Qt::white); });
        const QRect quadrat = umriss(bild, [](const QColor& c) { return c.red() > 200 && c.green() < 60; });
        const double faktor = std::min(double(f.breite) / w, double(f.hoehe) / h);
        EXPECT_NEAR(seite.width(), w * faktor, 1.5);
        EXPECT_NEAR(seite.height(), h * faktor, 1.5);
        EXPECT_EQ(seite.top(), 0);
        EXPECT_NEAR(seite.left(), bild.width() - 1 - seite.right(), 1.5);
        EXPECT_NEAR(quadrat.width(), 200 * faktor, 1.5);
        EXPECT_NEAR(quadrat.height(), 200 * faktor, 1.5);
        EXPECT_EQ(seiten_ziel(liste.seite(0), QRectF(0, 0, f.breite, f.hoehe)),
                  QRectF((f.breite - w * faktor) / 2, 0, w * faktor, h * faktor));
    }
}

TEST(Seitenwiedergabe, NichtsUeberDenSeitenrand) {
    // What a report draws beyond its page stays off the sheet around it.
    Seitenliste liste;
    liste.ausrichtung_setzen(QPageLayout::Landscape);
    SeitenCanvas* c = liste.seite_beginnen();
    c->stift_farbe = c->pinsel_farbe = Qt::red;
    c->rechteck(-200, 0, 1300, 816);
    QImage bild(800, 400, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    seite_zeichnen(p, liste.seite(0), QRectF(0, 0, 800, 400), 96);
    p.end();
    const QRect rot = umriss(bild, [](const QColor& c) { return c.red() > 200 && c.green() < 60; });
    EXPECT_NEAR(rot.width(), 1056 * 400.0 / 816, 1.5);
    EXPECT_NEAR(rot.left(), (800 - 1056 * 400.0 / 816) / 2, 1.5);
}

TEST(Seitenwiedergabe, WeisserHintergrundDecktUndSpaltenendeKappt) {
    // Page units drawn one to one; dark pixels are text.
    const auto dunkel = [](const QColor& c) { return c.lightness() < 128; };
    const auto zeichnen = [](const Seitenliste& liste) {
        QImage bild(816, 1056, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter p(&bild);
        seite_zeichnen(p, liste.seite(0), QRectF(0, 0, 816, 1056), 96);
        return bild;
    };
    const QString lang = QStringLiteral("MMMMMMMMMMMMMMMMMMMM");
    {
        // A later text on the brush (solid white) covers the earlier one under it.
        Seitenliste liste;
        SeitenCanvas* c = liste.seite_beginnen();
        c->text_aus(100, 100, lang);
        const int w = c->text_breite(lang);
        c->text_aus(150, 100, QStringLiteral("        "));
        c->text_aus(100, 200, lang);
        c->pinsel_voll = false;  // a clear brush leaves what is under the text
        c->text_aus(150, 200, QStringLiteral("        "));
        const QImage bild = zeichnen(liste);
        const int blanks = c->text_breite(QStringLiteral("        "));
        EXPECT_TRUE(umriss(bild.copy(152, 100, blanks - 4, 12), dunkel).isEmpty());
        EXPECT_FALSE(umriss(bild.copy(100 + w - blanks, 100, blanks, 12), dunkel).isEmpty()) << "the rest stays";
        EXPECT_FALSE(umriss(bild.copy(152, 200, blanks - 4, 12), dunkel).isEmpty());
    }
    {
        // A text cut off at its column's end: nothing of it, nor of its background, beyond it.
        Seitenliste liste;
        SeitenCanvas* c = liste.seite_beginnen();
        c->pinsel_farbe = Qt::red;
        c->text_aus(100, 100, lang, 160);
        c->pinsel_farbe = Qt::white;
        c->ausrichtung_setzen(true);
        c->text_aus(400, 200, lang, 350);  // right-aligned: it ends at 400, cut at 350
        const QImage bild = zeichnen(liste);
        const QRect oben = umriss(bild.copy(0, 90, 816, 40), [](const QColor& c) { return c != QColor(Qt::white); });
        EXPECT_EQ(oben.left(), 100);
        EXPECT_EQ(oben.right(), 159);
        const QRect unten = umriss(bild.copy(0, 190, 816, 40), dunkel);
        EXPECT_LE(unten.right(), 349);
        EXPECT_LT(unten.left(), 340);
    }
}
