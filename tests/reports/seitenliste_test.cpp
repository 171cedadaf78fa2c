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

TEST(Seitenwiedergabe, WeisserHintergrundDecktWasDarunterLiegt) {
    // Page units drawn one to one; dark pixels are text.
    const auto dunkel = [](const QColor& c) { return c.lightness() < 128; };
    Seitenliste liste;
    SeitenCanvas* c = liste.seite_beginnen();
    c->linie(100, 105, 300, 105);
    c->text_aus(150, 100, QStringLiteral("        "));  // a blank text on the solid brush
    c->pinsel_voll = false;                              // a clear brush leaves what is under it
    c->linie(100, 205, 300, 205);
    c->text_aus(150, 200, QStringLiteral("        "));
    QImage bild(816, 1056, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    seite_zeichnen(p, liste.seite(0), QRectF(0, 0, 816, 1056), 96);
    p.end();
    const int blanks = c->text_breite(QStringLiteral("        "));
    EXPECT_TRUE(umriss(bild.copy(152, 100, blanks - 4, 12), dunkel).isEmpty());
    EXPECT_FALSE(umriss(bild.copy(152, 200, blanks - 4, 12), dunkel).isEmpty());
}

// A text that would run into the next text of its line or past the page's edge is cut at a
// whole character with "…" and ends at least kSpaltenAbstand (and one blank) before the next
// column; what is cut is no longer on the page.
TEST(Seitenwiedergabe, TextEndetVorDerNaechstenSpalte) {
    const QString lang = QStringLiteral("Kopfschmerz und Schwindel seit Tagen");
    struct Zelle {
        int x, y;
        QString text;
        bool rechts = false;
        int grenze = -1;  // -1: none
    };
    struct Fall {
        const char* name;
        std::vector<Zelle> zellen;
        int gemessen;             // the cell whose result is checked
        QString erwartet;         // empty: cut with "…", a prefix of the cell's text
        double ende_hoechstens;   // where the cell's text must end at the latest
    };
    const std::vector<Fall> faelle = {
        {"the next column's text", {{100, 100, lang}, {200, 100, QStringLiteral("Beratung")}}, 0, {}, 200 - kSpaltenAbstand},
        {"an empty cell marks its column too", {{100, 100, lang}, {180, 100, QString()}}, 0, {}, 180 - kSpaltenAbstand},
        {"a blank-padded next cell: where its first letter stands",
         {{100, 100, QStringLiteral("Zahnfleischbluten")}, {150, 100, QString(30, u' ') + u'X'}}, 0,
         QStringLiteral("Zahnfleischbluten"), 1000},
        {"a text that fits stays", {{100, 100, QStringLiteral("Kopf")}, {200, 100, QStringLiteral("Beratung")}}, 0,
         QStringLiteral("Kopf"), 200},
        {"only its blanks run over: they go", {{100, 100, QStringLiteral("Kopf").leftJustified(60)}, {200, 100, QStringLiteral("B")}},
         0, QStringLiteral("Kopf"), 200},
        {"a text on another line does not cut", {{100, 100, lang}, {200, 130, QStringLiteral("Beratung")}}, 0, lang, 1000},
        {"the page's right edge", {{700, 100, lang}}, 0, {}, 816},
        {"the column end a report gives", {{100, 100, lang, false, 250}}, 0, {}, 250 - kSpaltenAbstand},
        {"a right-aligned text keeps its room and cuts the text before it",
         {{100, 100, lang}, {300, 100, QStringLiteral("  190 mg/dl"), true}}, 0, {}, 300},
        {"a right-aligned text begins after the previous right-aligned column",
         {{240, 100, QStringLiteral("190 mg/dl"), true}, {300, 100, QStringLiteral("70 - 110 mg/dl"), true}}, 1, {}, 300},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Seitenliste liste;
        SeitenCanvas* c = liste.seite_beginnen();
        for (const Zelle& z : f.zellen) {
            c->ausrichtung_setzen(z.rechts);
            if (z.grenze >= 0)
                c->text_aus(z.x, z.y, z.text, z.grenze);
            else
                c->text_aus(z.x, z.y, z.text);
        }
        liste.seite_beenden();
        const auto texte = liste.seite(0).texte();
        const SeitenElement& e = *texte[static_cast<std::size_t>(f.gemessen)];
        const QString voll = f.zellen[static_cast<std::size_t>(f.gemessen)].text;
        if (f.erwartet.isEmpty()) {
            ASSERT_TRUE(e.text.endsWith(u'…')) << e.text.toStdString();
            EXPECT_TRUE(voll.startsWith(e.text.chopped(1))) << e.text.toStdString();
            EXPECT_FALSE(e.text.chopped(1).endsWith(u' '));
        } else {
            EXPECT_EQ(e.text, f.erwartet);
        }
        EXPECT_LE(e.links + e.breite, f.ende_hoechstens + 1e-6) << e.text.toStdString();
        EXPECT_DOUBLE_EQ(e.breite, seiten_textbreite(e.schrift, e.text));
        // Right-aligned texts keep their anchor.
        EXPECT_NEAR(e.rechts ? e.links + e.breite : e.links, f.zellen[static_cast<std::size_t>(f.gemessen)].x, 1e-6);
    }
}

// What a cut text leaves out, and its background beyond it, is not drawn.
TEST(Seitenwiedergabe, GekuerztesZeichnetNichtsDahinter) {
    Seitenliste liste;
    SeitenCanvas* c = liste.seite_beginnen();
    c->pinsel_farbe = Qt::red;
    c->text_aus(100, 100, QStringLiteral("MMMMMMMMMMMMMMMMMMMM"), 160);
    QImage bild(816, 1056, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    seite_zeichnen(p, liste.seite(0), QRectF(0, 0, 816, 1056), 96);  // the page not yet ended
    p.end();
    const QRect r = umriss(bild.copy(0, 90, 816, 40), [](const QColor& f) { return f != QColor(Qt::white); });
    EXPECT_EQ(r.left(), 100);
    EXPECT_LE(r.right(), 160 - kSpaltenAbstand);
}
