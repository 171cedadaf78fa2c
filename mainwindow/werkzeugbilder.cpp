/*
 * Draws the tool button pictures as vector shapes on a 32 × 32 grid and hands them out as icons
 * that render themselves at the size asked for. An icon's engine looks in the pixmap cache first,
 * then among the images a worker thread drew ahead, and otherwise paints the picture on the spot.
 * Worker and engine both go through bild_malen(), so a picture looks the same whichever way it
 * came about. Werkzeugbilder starts the worker in its constructor and shares the store of images
 * with its icons; the first lookup that can use the store waits for the worker to finish.
 */
#include "mainwindow/werkzeugbilder.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/start_faden.h"

namespace {

constexpr qreal kPi = 3.14159265358979;

// Colours of the pictures; a disabled button draws every part in grey.
struct Farben {
    // farben() fills these by position, so adding or moving a colour means changing both of its
    // lists in step.
    QColor linie, blau, hellblau, gruen, rot, gelb, papier, grau;
};

// Only the disabled mode has colours of its own; active and selected icons look like normal ones.
Farben farben(QIcon::Mode modus) {
    if (modus == QIcon::Disabled) {
        const QColor g(150, 150, 150), h(200, 200, 200), w(235, 235, 235);
        return {QColor(120, 120, 120), g, h, g, g, h, w, h};
    }
    return {QColor(55, 65, 80),   QColor(47, 111, 179), QColor(170, 200, 235), QColor(60, 150, 80),
            QColor(200, 50, 50),  QColor(235, 180, 40), QColor(252, 252, 248), QColor(190, 195, 205)};
}

// Outlined in `linie` and filled with `fuellung`.
void umrandet(QPainter& p, const QColor& linie, const QBrush& fuellung, qreal breite = 1.4) {
    // Pen and brush stay set on the painter. Callers rely on this: they change only the brush
    // afterwards to draw further shapes with the same outline.
    p.setPen(QPen(linie, breite));
    p.setBrush(fuellung);
}

// Filled without an outline.
void gefuellt(QPainter& p, const QBrush& fuellung) {
    // The missing outline also lasts until a pen is set again, so later shapes need only a new
    // brush.
    p.setPen(Qt::NoPen);
    p.setBrush(fuellung);
}

// A page with a folded corner.
void seite(QPainter& p, const Farben& f, const QRectF& r) {
    QPainterPath s;
    const qreal e = 6;
    s.moveTo(r.left(), r.top());
    s.lineTo(r.right() - e, r.top());
    s.lineTo(r.right(), r.top() + e);
    s.lineTo(r.right(), r.bottom());
    s.lineTo(r.left(), r.bottom());
    s.closeSubpath();
    umrandet(p, f.linie, f.papier);
    p.drawPath(s);
    // The two edges of the fold. For the page at (6, 3) of 20 × 26 the cut runs from (20, 3) to
    // (26, 9), and these lines meet at (20, 9).
    p.drawLine(QPointF(r.right() - e, r.top()), QPointF(r.right() - e, r.top() + e));
    p.drawLine(QPointF(r.right() - e, r.top() + e), QPointF(r.right(), r.top() + e));
}

// Draws n horizontal lines from x1 to x2, the first at y: with y = 21, n = 2 and a distance of 4
// they lie at 21 and 25.
void zeilen(QPainter& p, const QColor& farbe, qreal x1, qreal x2, qreal y, int n, qreal abstand) {
    p.setPen(QPen(farbe, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < n; ++i) p.drawLine(QPointF(x1, y + i * abstand), QPointF(x2, y + i * abstand));
}

void kreuz(QPainter& p, const QColor& farbe, QPointF m, qreal a) {
    gefuellt(p, farbe);
    p.drawRect(QRectF(m.x() - a / 6, m.y() - a / 2, a / 3, a));
    p.drawRect(QRectF(m.x() - a / 2, m.y() - a / 6, a, a / 3));
}

// `winkel` is the direction the tip points in, in radians; y grows downwards, so kPi / 2 points
// down. `laenge` is the length of the two sides, which lie 0.5 radians either side of the axis, so
// a head of 7 is only about 6.1 deep.
void pfeilspitze(QPainter& p, QPointF spitze, qreal winkel, qreal laenge, const QColor& farbe) {
    QPainterPath s;
    const qreal b = 0.5;
    s.moveTo(spitze);
    s.lineTo(spitze - QPointF(std::cos(winkel - b), std::sin(winkel - b)) * laenge);
    s.lineTo(spitze - QPointF(std::cos(winkel + b), std::sin(winkel + b)) * laenge);
    s.closeSubpath();
    gefuellt(p, farbe);
    p.drawPath(s);
}

// Draws one picture on a 32 × 32 grid.
void malen(QPainter& p, Werkzeugbild art, const Farben& f) {
    // Later shapes cover earlier ones, so the order within a case matters. Each case sets its own
    // pen and brush before its first shape, and a kind without a case leaves the picture empty.
    switch (art) {
        case Werkzeugbild::Besuch:
            seite(p, f, QRectF(6, 3, 20, 26));
            zeilen(p, f.grau, 10, 22, 21, 2, 4);
            kreuz(p, f.rot, QPointF(16, 12.5), 10);
            break;
        case Werkzeugbild::Tabelle: {
            const QRectF r(4, 6, 24, 20);
            umrandet(p, f.linie, f.papier);
            p.drawRect(r);
            p.setBrush(f.blau);
            p.drawRect(QRectF(4, 6, 24, 5));
            p.setPen(QPen(f.grau, 1));
            // The lines stop at the inner edge of the frame: its stroke of 1.4 round x = 4 reaches
            // to 4.7, and the one round x = 28 begins at 27.3.
            for (qreal y : {16.0, 21.0}) p.drawLine(QPointF(4.7, y), QPointF(27.3, y));
            for (qreal x : {11.0, 19.0}) p.drawLine(QPointF(x, 11), QPointF(x, 25.3));
            break;
        }
        case Werkzeugbild::Fachrichtung:
            umrandet(p, f.linie, f.papier);
            p.drawRoundedRect(QRectF(3, 7, 26, 19), 2, 2);
            gefuellt(p, f.blau);
            p.drawEllipse(QRectF(7, 11, 7, 7));
            // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock, so
            // this is the upper half of the ellipse: the shoulders under the head.
            p.drawChord(QRectF(5.5, 18, 10, 9), 0, 180 * 16);
            zeilen(p, f.grau, 17.5, 25, 13, 3, 4);
            break;
        case Werkzeugbild::Wechseln: {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(f.blau, 3, Qt::SolidLine, Qt::FlatCap));
            const QRectF r(7, 7, 18, 18);
            // The arcs run from 20 to 160 and from 200 to 340 degrees, which leaves a gap of 40
            // degrees on either side for the arrowheads.
            p.drawArc(r, 20 * 16, 140 * 16);
            p.setPen(QPen(f.gruen, 3, Qt::SolidLine, Qt::FlatCap));
            p.drawArc(r, 200 * 16, 140 * 16);
            // A point on the arcs' circle of radius 9 round (16, 16). The sine is subtracted
            // because the arcs' angles run counter-clockwise while y grows downwards; 160 degrees
            // gives about (7.5, 12.9).
            const auto punkt = [&](qreal grad) {
                return QPointF(16 + 9 * std::cos(grad * kPi / 180), 16 - 9 * std::sin(grad * kPi / 180));
            };
            // The tips are moved past the arcs' ends into the gaps, to about (6, 16.4) and (26,
            // 15.6). The heads mirror each other through the centre, so a change to one offset
            // needs its opposite in the other.
            pfeilspitze(p, punkt(160) + QPointF(-1.5, 3.5), kPi / 2 + 0.35, 7, f.blau);
            pfeilspitze(p, punkt(340) + QPointF(1.5, -3.5), -kPi / 2 + 0.35, 7, f.gruen);
            break;
        }
        case Werkzeugbild::Sicherung:
            umrandet(p, f.linie, f.grau);
            p.drawRoundedRect(QRectF(4, 17, 24, 10), 2, 2);
            gefuellt(p, f.gruen);
            p.drawEllipse(QRectF(22, 20.5, 3, 3));
            p.setPen(QPen(f.blau, 3, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(16, 3), QPointF(16, 10));
            pfeilspitze(p, QPointF(16, 15.5), kPi / 2, 7, f.blau);
            break;
        case Werkzeugbild::Diagramm:
            gefuellt(p, f.blau);
            p.drawRect(QRectF(8, 16, 5, 10));
            p.setBrush(f.gruen);
            p.drawRect(QRectF(15, 9, 5, 17));
            p.setBrush(f.rot);
            p.drawRect(QRectF(22, 13, 5, 13));
            p.setPen(QPen(f.linie, 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(5, 4), QPointF(5, 27));
            p.drawLine(QPointF(5, 27), QPointF(29, 27));
            break;
        case Werkzeugbild::Rechnen:
            umrandet(p, f.linie, f.grau);
            p.drawRoundedRect(QRectF(7, 3, 18, 26), 2, 2);
            p.setBrush(f.hellblau);
            p.drawRect(QRectF(10, 6, 12, 5));
            gefuellt(p, f.linie);
            // Columns start at 10, 14.5 and 19, so the last key ends at 22, flush with the display
            // above.
            for (int z = 0; z < 3; ++z)
                for (int s = 0; s < 3; ++s) p.drawRect(QRectF(10 + s * 4.5, 14 + z * 4.5, 3, 3));
            break;
        case Werkzeugbild::Suchen:
            umrandet(p, f.linie, f.hellblau, 2);
            p.drawEllipse(QRectF(5, 5, 15, 15));
            p.setPen(QPen(f.linie, 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(19, 19), QPointF(26, 26));
            break;
        case Werkzeugbild::Farben: {
            QPainterPath s;
            s.addEllipse(QRectF(3, 5, 26, 22));
            QPainterPath loch;
            loch.addEllipse(QRectF(17, 17, 6, 6));
            umrandet(p, f.linie, QColor(240, 220, 180));
            // The hole is cut out of the path, not painted over, so that the button's background
            // shows through.
            p.drawPath(s.subtracted(loch));
            p.setPen(Qt::NoPen);
            const QColor punkte[] = {f.rot, f.gelb, f.gruen, f.blau};
            const QPointF orte[] = {{9, 12}, {15, 9}, {22, 11}, {9, 19}};
            for (int i = 0; i < 4; ++i) {
                p.setBrush(punkte[i]);
                p.drawEllipse(orte[i], 2.6, 2.6);
            }
            break;
        }
        case Werkzeugbild::Beenden:
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(f.rot, 3.2, Qt::SolidLine, Qt::RoundCap));
            // Starts at 120 degrees and spans 300, ending at 60: the opening at the top is where
            // the upright stroke stands.
            p.drawArc(QRectF(6, 7, 20, 20), 120 * 16, 300 * 16);
            p.drawLine(QPointF(16, 4), QPointF(16, 15));
            break;
        case Werkzeugbild::Zuzahlung:
            umrandet(p, f.linie, f.gelb, 1.2);
            // From the bottom up, at y = 21, 16, 11 and 6: each disc is 7 high and overlaps the
            // one below by 2, so the reverse order would turn the stack over.
            for (int i = 0; i < 4; ++i) p.drawEllipse(QRectF(6, 21 - i * 5, 20, 7));
            p.setPen(QPen(f.linie, 1.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(12, 8.5), QPointF(20, 8.5));
            break;
        case Werkzeugbild::Termin:
            umrandet(p, f.linie, f.papier);
            p.drawRect(QRectF(4, 6, 24, 22));
            p.setBrush(f.rot);
            p.drawRect(QRectF(4, 6, 24, 6));
            p.setPen(QPen(f.linie, 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(10, 3), QPointF(10, 8));
            p.drawLine(QPointF(22, 3), QPointF(22, 8));
            gefuellt(p, f.grau);
            for (int z = 0; z < 3; ++z)
                for (int s = 0; s < 4; ++s) p.drawRect(QRectF(7 + s * 5, 14.5 + z * 4.3, 3, 2.6));
            // Covers the grey day in the third column of the second row: 7 + 2 * 5 = 17 and 14.5 +
            // 4.3 = 18.8.
            p.setBrush(f.blau);
            p.drawRect(QRectF(17, 18.8, 3, 2.6));
            break;
        case Werkzeugbild::Scannen:
            umrandet(p, f.linie, f.grau);
            p.drawRoundedRect(QRectF(3, 15, 26, 11), 2, 2);
            p.setBrush(f.papier);
            p.drawRect(QRectF(8, 5, 16, 10));
            p.setPen(QPen(f.gruen, 2));
            p.drawLine(QPointF(5, 19), QPointF(27, 19));
            gefuellt(p, f.blau);
            p.drawEllipse(QRectF(23, 22, 3, 2.4));
            break;
        case Werkzeugbild::Drucken:
            umrandet(p, f.linie, f.papier);
            p.drawRect(QRectF(9, 3, 14, 10));
            // The housing hides the lower end of the sheet above it, and the printed sheet then
            // covers the housing's front.
            p.setBrush(f.grau);
            p.drawRoundedRect(QRectF(3, 11, 26, 11), 2, 2);
            p.setBrush(f.papier);
            p.drawRect(QRectF(9, 18, 14, 11));
            zeilen(p, f.grau, 12, 20, 22, 3, 2.5);
            gefuellt(p, f.gruen);
            p.drawEllipse(QRectF(24, 14, 2.6, 2.6));
            break;
        case Werkzeugbild::Adressen:
            umrandet(p, f.linie, f.blau);
            p.drawRoundedRect(QRectF(6, 3, 20, 26), 2, 2);
            p.setBrush(f.papier);
            p.drawRect(QRectF(9, 6, 15, 20));
            gefuellt(p, f.linie);
            p.drawEllipse(QRectF(13.5, 9, 6, 6));
            p.drawChord(QRectF(11.5, 15.5, 10, 9), 0, 180 * 16);
            p.setBrush(f.gelb);
            for (int i = 0; i < 3; ++i) p.drawRect(QRectF(26, 7 + i * 6, 3, 4));
            break;
        case Werkzeugbild::Einstellungen: {
            // A cog: eight teeth round a wheel with a hole.
            QPainterPath rad;
            const int zaehne = 8;
            for (int i = 0; i < zaehne * 4; ++i) {
                // Four points a tooth, 32 in all, 11.25 degrees apart: two on the outer radius,
                // two on the inner. The half step centres the first tooth on angle 0, with its
                // corners at -5.6 and +5.6 degrees.
                const qreal w = (i - 0.5) * kPi * 2 / (zaehne * 4);
                const qreal r = (i % 4 < 2) ? 13.0 : 9.5;
                const QPointF pt(16 + r * std::cos(w), 16 + r * std::sin(w));
                // A path begun with lineTo would start at (0, 0) and draw a spike to the corner.
                if (i == 0) rad.moveTo(pt);
                else rad.lineTo(pt);
            }
            rad.closeSubpath();
            QPainterPath loch;
            loch.addEllipse(QPointF(16, 16), 4, 4);
            umrandet(p, f.linie, f.grau, 1.2);
            p.drawPath(rad.subtracted(loch));
            break;
        }
    }
}

// Draws one picture into `r`, centred and scaled from its 32 × 32 grid.
void bild_malen(QPainter* p, const QRect& r, Werkzeugbild art, QIcon::Mode modus) {
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    const qreal seite = std::min(r.width(), r.height());
    // A rectangle of 24 × 16 gives a side of 16: the picture moves 4 to the right and is scaled by
    // 0.5.
    p->translate(r.x() + (r.width() - seite) / 2.0, r.y() + (r.height() - seite) / 2.0);
    p->scale(seite / 32.0, seite / 32.0);
    malen(*p, art, farben(modus));
    p->restore();
}

// Sizes the array that is indexed by a kind's value, so it must cover the highest one: a kind
// added after Einstellungen has to take its place here.
constexpr int kArten = static_cast<int>(Werkzeugbild::Einstellungen) + 1;

}  // namespace

// What the worker draws: each picture in the normal colouring (the grey one of a disabled
// button is drawn when it is painted), on a transparent image in the format a pixmap with
// transparency has. Only the worker writes the images, and only until abholen() has joined
// it; from then on only the main thread reads them.
struct WerkzeugbildVorrat {
    // Set before the worker starts and not changed afterwards, so it may be compared without
    // waiting.
    QSize groesse;
    // Indexed by kind; a kind that was not ordered keeps a null image.
    std::array<QImage, kArten> bilder;
    std::optional<StartFaden> faden;  // declared last: gone, and so joined, before the images

    // Waits for the worker; the image drawn ahead for the mode, null when there is none.
    const QImage* bild(Werkzeugbild art, QIcon::Mode modus) {
        // Asked before the wait, so that a disabled button does not hold up the main thread for an
        // image it cannot use.
        if (modus == QIcon::Disabled) return nullptr;
        abholen();
        const QImage& b = bilder[static_cast<size_t>(art)];
        return b.isNull() ? nullptr : &b;
    }
    void abholen() {
        // Runs at each lookup that gets this far, also long after the worker has ended. Without a
        // worker there is nothing to wait for and the images are all null.
        if (faden) faden->abwarten();
    }
};

namespace {

class BildMaler : public QIconEngine {
public:
    explicit BildMaler(Werkzeugbild art, std::shared_ptr<WerkzeugbildVorrat> vorrat = {})
        : art_(art), vorrat_(std::move(vorrat)) {}

    // The on/off state is ignored: a checked button shows the same picture.
    void paint(QPainter* p, const QRect& r, QIcon::Mode modus, QIcon::State) override {
        bild_malen(p, r, art_, modus);
    }

    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override {
        // The state is left out because it changes nothing in the picture. The cache is shared by
        // the whole program, so icons with and without a store find each other's pixmaps.
        const QString schluessel = QStringLiteral("werkzeugbild_%1_%2_%3x%4")
                                       .arg(static_cast<int>(art_))
                                       .arg(static_cast<int>(modus))
                                       .arg(groesse.width())
                                       .arg(groesse.height());
        QPixmap bild;
        if (QPixmapCache::find(schluessel, &bild)) return bild;
        // The size is compared first, so a request for another size neither waits for the worker
        // nor scales its image; it is painted afresh and stays sharp.
        const QImage* vorab = vorrat_ && groesse == vorrat_->groesse ? vorrat_->bild(art_, modus) : nullptr;
        if (vorab) {
            bild = QPixmap::fromImage(*vorab);
        } else {
            bild = QPixmap(groesse);
            // A new pixmap's contents are undefined, and the pictures do not cover their whole
            // square.
            bild.fill(Qt::transparent);
            QPainter p(&bild);
            paint(&p, QRect(QPoint(0, 0), groesse), modus, zustand);
        }
        // Images drawn ahead are entered too, so that the next request skips the conversion; if
        // the cache drops the entry, the store still has the image.
        QPixmapCache::insert(schluessel, bild);
        return bild;
    }

    // The copy shares the store instead of copying its images.
    QIconEngine* clone() const override { return new BildMaler(art_, vorrat_); }
    QString key() const override { return QStringLiteral("BildMaler"); }

private:
    Werkzeugbild art_;
    // Empty for icons from werkzeugbild(). Otherwise it keeps the images alive for as long as an
    // icon uses them, even after the Werkzeugbilder object is gone.
    std::shared_ptr<WerkzeugbildVorrat> vorrat_;
};

}  // namespace

QIcon werkzeugbild(Werkzeugbild art) { return QIcon(new BildMaler(art)); }

Werkzeugbilder::Werkzeugbilder(std::vector<Werkzeugbild> arten, QSize groesse)
    : vorrat_(std::make_shared<WerkzeugbildVorrat>()) {
    vorrat_->groesse = groesse;
    // No worker is started for an empty size or list; the icons then paint themselves.
    if (groesse.isEmpty() || arten.empty()) return;
    // A plain pointer is enough, as the store joins the worker before its images go. With a shared
    // one the worker could become the last owner and would have to join itself.
    WerkzeugbildVorrat* v = vorrat_.get();
    // Painting paths on images needs nothing of the main thread: no fonts, no pixmaps.
    vorrat_->faden.emplace([v, arten = std::move(arten), groesse] {
        for (const Werkzeugbild art : arten) {
            QImage b(groesse, QImage::Format_ARGB32_Premultiplied);
            b.fill(Qt::transparent);
            QPainter p(&b);
            bild_malen(&p, QRect(QPoint(0, 0), groesse), art, QIcon::Normal);
            // The painter must let go of the image before it is moved away.
            p.end();
            // Each kind has its own slot; one listed twice is just drawn again.
            v->bilder[static_cast<size_t>(art)] = std::move(b);
        }
    }, "Werkzeugbilder");
}

// Does not wait: the icon can be handed out while the worker is still drawing, and the wait comes
// with its first pixmap.
QIcon Werkzeugbilder::bild(Werkzeugbild art) const { return QIcon(new BildMaler(art, vorrat_)); }
