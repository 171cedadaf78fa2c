// The chart module: draws chart descriptions with Qt Charts (loaded with the first chart).

#include <QAbstractBarSeries>
#include <QImage>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QFontMetricsF>
#include <QHash>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/gui/diagramm_modul.h"

namespace {

class DiagrammAnsicht : public QChartView, public DiagrammZeichnung {
public:
    explicit DiagrammAnsicht(QWidget* parent) : QChartView(parent) { setRenderHint(QPainter::Antialiasing, true); }

    QWidget* widget() override { return this; }
    void zeichnen(const Diagramm& d) override;
    void malen(QPainter& maler, const QRectF& ziel) override;
    QRectF zeichenflaeche() const override { return chart() ? chart()->plotArea() : QRectF(); }
    void achsen_titel_schrift_setzen(const QFont& f) override {
        if (QChart* c = chart())
            for (QAbstractAxis* a : c->axes()) a->setTitleFont(f);
    }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // The picture behind the plot (many points, or the depth copy) for the current plot area,
    // when the area changed since it was drawn.
    void bild_erneuern();
    bool bild_faellig_ = false;
    // The upright labels below the bars are turned when the widest does not fit its category
    // in a plot `breite` wide, and stand upright again when it does.
    void beschriftung_einpassen(double breite);
    class QBarCategoryAxis* unten_ = nullptr;  // a bottom axis of few labels; null: none
    // A series of many points is drawn as one picture in the plot area.
    void viele_malen(QChart* c, const QRectF& flaeche);
    // The depth copy of a bar series, painted behind the plot.
    void tiefe_malen(QChart* c, const QRectF& flaeche);
    std::uint32_t hintergrund_ = 0xFFFFFF;  // behind the plot
    DiagrammReihe viele_;
    bool viele_da_ = false, viele_waagerecht_ = false;
    double viele_min_ = 0.0, viele_max_ = 1.0;
    DiagrammReihe tiefe_;
    bool tiefe_da_ = false, tiefe_waagerecht_ = false;
    double tiefe_min_ = 0.0, tiefe_max_ = 1.0;
};

class QtChartsModul : public QObject, public DiagrammModul {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SALVORANTES_DIAGRAMM_MODUL_IID)
    Q_INTERFACES(DiagrammModul)
public:
    DiagrammZeichnung* zeichnung_erzeugen(QWidget* eltern) override { return new DiagrammAnsicht(eltern); }
};

// Above this many points the marks and the category labels are left out: they could not be
// read anyway, and Qt Charts makes one item of each.
constexpr int kViele = 400;
// At most this many turned labels below a chart; more would overlap at a window's width.
constexpr qsizetype kLesbareBeschriftungen = 40;
// Up to this many labels below a chart stand upright where they fit.
constexpr qsizetype kStehendeBeschriftungen = 12;

// The values' range, zero included, with room for the marks: above the largest value and,
// when there are negative values, below the smallest. The room below grows with the negative
// part only, so a tiny negative value does not push the axis a whole step down.
void werte_bereich(const DiagrammReihe& r, double& lo, double& hi) {
    lo = 0.0;
    hi = 0.0;
    for (const DiagrammPunkt& p : r.punkte) {
        lo = std::min(lo, p.wert);
        hi = std::max(hi, p.wert);
    }
    if (hi == lo) hi = lo + 1.0;
    const double spanne = hi - lo;
    if (lo < 0) lo -= std::max(-lo * 0.12, spanne * 0.04);
    if (hi > 0) hi += spanne * 0.12;
}

// A step of 1, 2 or 5 times a power of ten that divides `spanne` into about four parts.
double runder_schritt(double spanne) {
    const double roh = std::max(spanne, 1e-12) / 4.0;
    const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
    for (double f : {1.0, 2.0, 5.0})
        if (f * zehner >= roh * 0.999) return f * zehner;
    return 10.0 * zehner;
}

QColor marken_farbe(const Diagramm& d) { return windows_farbe(d.marken_farbe.value_or(d.achsen_titel_farbe)); }

// Title and label colours of an axis.
void achse_faerben(const Diagramm& d, QAbstractAxis* a) {
    a->setTitleBrush(windows_farbe(d.achsen_titel_farbe));
    a->setLabelsBrush(windows_farbe(d.beschriftung_farbe));
}

QFont achsen_font(const Diagramm& d, const QFont& basis) {
    QFont f = d.achsen_schrift.isEmpty() ? basis : QFont(d.achsen_schrift);
    if (d.achsen_groesse > 0) f.setPointSize(d.achsen_groesse);
    return f;
}

QValueAxis* werte_achse(const Diagramm& d, const DiagrammReihe& r, bool links) {
    auto* a = new QValueAxis;
    double lo = 0.0, hi = 0.0;
    werte_bereich(r, lo, hi);
    // Ticks at round steps from zero; the axis ends at a round value above and at the values'
    // room below zero (not a whole step further).
    const double schritt = runder_schritt(hi - lo);
    if (hi > 0) hi = std::ceil(hi / schritt - 1e-9) * schritt;
    if (lo < 0 && hi <= 0) lo = std::floor(lo / schritt + 1e-9) * schritt;
    a->setRange(lo, hi);
    a->setTickType(QValueAxis::TicksDynamic);
    a->setTickAnchor(0.0);
    a->setTickInterval(schritt);
    // Whole steps get no decimals; otherwise as many as the steps need, at most two.
    const int stellen = schritt >= 1.0 && std::floor(schritt) == schritt ? 0 : (schritt >= 0.1 ? 1 : 2);
    QString einheit = d.werte_einheit;
    einheit.replace(u'%', QStringLiteral("%%"));
    a->setLabelFormat(QStringLiteral("%.%1f").arg(stellen) + (einheit.isEmpty() ? QString() : u' ' + einheit));
    const QString titel = links ? d.achse_werte_titel : (d.fuss.isEmpty() ? d.achse_werte_titel : d.fuss);
    if (!titel.isEmpty()) a->setTitleText(titel);
    achse_faerben(d, a);
    a->setTitleFont(achsen_font(d, a->titleFont()));
    return a;
}

QBarCategoryAxis* kategorien_achse(const Diagramm& d, const DiagrammReihe& r, bool links) {
    auto* a = new QBarCategoryAxis;
    QStringList k;
    for (const DiagrammPunkt& p : r.punkte) k << p.beschriftung;
    // Equal labels (two entries of one record) stay two categories.
    QHash<QString, int> gesehen;
    for (QString& t : k) {
        const int n = gesehen.value(t, 0);
        gesehen.insert(t, n + 1);
        if (n > 0) t += QString(n, QChar(0x200B));
    }
    // Many labels below the bars are turned, shown whole, and thinned to every n-th so
    // neighbours do not overlap; the others are blank (still distinct categories). Fewer are
    // turned only where they do not fit beside each other (beschriftung_einpassen).
    if (!links && k.size() > kStehendeBeschriftungen) {
        a->setLabelsAngle(-90);
        a->setTruncateLabels(false);
        const qsizetype schritt = (k.size() + kLesbareBeschriftungen - 1) / kLesbareBeschriftungen;
        if (schritt > 1)
            for (qsizetype i = 0; i < k.size(); ++i)
                if (i % schritt != 0) k[i] = QString(i + 1, QChar(0x200C));
    }
    // Sideways, the labels show whole and the axis takes the width they need; where they
    // cannot stand one below the other, the axis leaves out a label that would overlap.
    if (links) a->setTruncateLabels(false);
    a->append(k);
    if (k.size() > kViele) a->setLabelsVisible(false);
    // The left axis carries the left-axis title, the bottom axis the foot.
    QString titel = d.achse_kategorien_titel;
    if (links && !d.achse_werte_titel.isEmpty() && !d.fuss.isEmpty()) titel = d.achse_werte_titel;
    if (!links && !d.fuss.isEmpty()) titel = d.fuss;
    if (!titel.isEmpty()) a->setTitleText(titel);
    achse_faerben(d, a);
    a->setTitleFont(achsen_font(d, a->titleFont()));
    return a;
}

// The same line for drawing: of a run of points that falls into one pixel column only the
// first, the lowest, the highest and the last are kept, in their order. The line covers the
// same pixels of each column and crosses to the next column where it did.
QPolygonF spalten_verdichtet(const QPolygonF& linie) {
    QPolygonF r;
    qsizetype i = 0;
    while (i < linie.size()) {
        const double spalte = std::floor(linie[i].x());
        qsizetype ende = i + 1, tief = i, hoch = i;
        for (; ende < linie.size() && std::floor(linie[ende].x()) == spalte; ++ende) {
            if (linie[ende].y() < linie[tief].y()) tief = ende;
            if (linie[ende].y() > linie[hoch].y()) hoch = ende;
        }
        qsizetype zuletzt = -1;
        for (qsizetype k : {i, std::min(tief, hoch), std::max(tief, hoch), ende - 1})
            if (k != zuletzt) {
                r << linie[k];
                zuletzt = k;
            }
        i = ende;
    }
    return r;
}

// The point colours of a series in order of first appearance.
std::vector<std::uint32_t> farben_von(const DiagrammReihe& r) {
    std::vector<std::uint32_t> f;
    for (const DiagrammPunkt& p : r.punkte)
        if (std::find(f.begin(), f.end(), p.farbe) == f.end()) f.push_back(p.farbe);
    return f;
}

// The bars of a series as they fall into the pixel columns along the categories (`lang`
// pixels): of the bars whose middles share a column, the highest of each colour on each side
// of zero, ordered from the tallest to the shortest so none covers the top of another. A
// column with one bar keeps its bar's middle; a shared one is drawn in its column's middle.
struct SpaltenBalken {
    double mitte = 0.0;  // along the categories, in pixels
    double wert = 0.0;
    std::uint32_t farbe = 0;
};
std::vector<SpaltenBalken> spalten_hoechste(const DiagrammReihe& r, double lang) {
    std::vector<SpaltenBalken> alle;
    const double n = static_cast<double>(r.punkte.size());
    std::vector<SpaltenBalken> spalte;
    int anzahl = 0;
    long long aktuell = std::numeric_limits<long long>::min();
    auto abschliessen = [&] {
        if (anzahl > 1)
            for (SpaltenBalken& s : spalte) s.mitte = double(aktuell) + 0.5;
        std::stable_sort(spalte.begin(), spalte.end(),
                         [](const SpaltenBalken& a, const SpaltenBalken& b) { return std::abs(a.wert) > std::abs(b.wert); });
        alle.insert(alle.end(), spalte.begin(), spalte.end());
        spalte.clear();
        anzahl = 0;
    };
    for (size_t i = 0; i < r.punkte.size(); ++i) {
        const DiagrammPunkt& p = r.punkte[i];
        const double mitte = (double(i) + 0.5) / n * lang;
        const auto nr = static_cast<long long>(std::floor(mitte));
        if (nr != aktuell) {
            abschliessen();
            aktuell = nr;
        }
        ++anzahl;
        auto it = std::find_if(spalte.begin(), spalte.end(), [&](const SpaltenBalken& s) {
            return s.farbe == p.farbe && (s.wert < 0) == (p.wert < 0);
        });
        if (it == spalte.end()) spalte.push_back({mitte, p.wert, p.farbe});
        else if (std::abs(p.wert) > std::abs(it->wert)) it->wert = p.wert;
    }
    abschliessen();
    return alle;
}

// The bar sets of a series. One or two colours: one set, the second colour drawn as the
// set's selected bars (the value marks stay). More colours: one set per colour holding its
// points and zero elsewhere, drawn stacked so every category shows its one bar.
QAbstractBarSeries* balken_reihe(const Diagramm& d, const DiagrammReihe& r, bool waagerecht, bool schatten) {
    const std::vector<std::uint32_t> farben = farben_von(r);
    const bool gestapelt = farben.size() > 2;
    QAbstractBarSeries* s = nullptr;
    if (waagerecht)
        s = gestapelt ? static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries) : new QHorizontalBarSeries;
    else
        s = gestapelt ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries) : new QBarSeries;
    auto farbe_von = [&](std::uint32_t w) {
        QColor c = windows_farbe(w);
        return schatten ? c.darker(190) : c;
    };
    auto satz_neu = [&](const QColor& c) {
        auto* satz = new QBarSet(r.name);
        satz->setColor(c);
        satz->setBorderColor(c.darker(130));
        satz->setLabelColor(marken_farbe(d));
        return satz;
    };
    if (!gestapelt) {
        QBarSet* satz = satz_neu(farbe_von(farben.front()));
        for (const DiagrammPunkt& p : r.punkte) *satz << p.wert;
        if (farben.size() == 2) {
            satz->setSelectedColor(farbe_von(farben[1]));
            for (size_t i = 0; i < r.punkte.size(); ++i)
                if (r.punkte[i].farbe == farben[1]) satz->selectBar(static_cast<int>(i));
        }
        s->append(satz);
    } else {
        for (std::uint32_t farbe : farben) {
            QBarSet* satz = satz_neu(farbe_von(farbe));
            for (const DiagrammPunkt& p : r.punkte) *satz << (p.farbe == farbe ? p.wert : 0.0);
            s->append(satz);
        }
    }
    s->setLabelsVisible(r.werte_zeigen && !schatten && !gestapelt && static_cast<int>(r.punkte.size()) <= kViele);
    s->setLabelsFormat(QStringLiteral("@value") + (r.einheit.isEmpty() ? QString() : u' ' + r.einheit));
    s->setLabelsPrecision(6);
    s->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    s->setBarWidth(0.7);
    return s;
}

void DiagrammAnsicht::zeichnen(const Diagramm& d) {
    hintergrund_ = d.hintergrund_farbe;
    unten_ = nullptr;
    viele_da_ = false;
    tiefe_da_ = false;
    auto* c = new QChart;
    c->setLocalizeNumbers(true);
    c->setLocale(QLocale(QLocale::German, QLocale::Germany));
    c->setTitle(d.titel);
    QFont tf = d.titel_schrift.isEmpty() ? c->titleFont() : QFont(d.titel_schrift);
    if (d.titel_groesse > 0) tf.setPointSize(d.titel_groesse);
    tf.setBold(true);
    c->setTitleFont(tf);
    c->setTitleBrush(windows_farbe(d.titel_farbe));
    c->setBackgroundBrush(windows_farbe(d.panel_farbe));
    c->setPlotAreaBackgroundBrush(windows_farbe(d.hintergrund_farbe));
    c->setPlotAreaBackgroundVisible(true);
    c->legend()->setVisible(d.legende);
    c->setMargins(QMargins(6, 4, 6, 4));

    for (const DiagrammReihe& r : d.reihen) {
        if (r.punkte.empty()) continue;
        const double n = static_cast<double>(r.punkte.size());
        double lo = 0.0, hi = 0.0;
        werte_bereich(r, lo, hi);
        if (r.art == DiagrammArt::Linie && static_cast<int>(r.punkte.size()) <= kViele) {
            auto* kat = kategorien_achse(d, r, false);
            auto* wert = werte_achse(d, r, true);
            if (kat->count() <= kStehendeBeschriftungen) unten_ = kat;
            c->addAxis(kat, Qt::AlignBottom);
            c->addAxis(wert, Qt::AlignLeft);
            auto linie = [&](bool schatten) {
                auto* s = new QLineSeries;
                s->setName(r.name);
                QList<QPointF> punkte;
                punkte.reserve(static_cast<qsizetype>(r.punkte.size()));
                for (size_t i = 0; i < r.punkte.size(); ++i) punkte.append(QPointF(double(i), r.punkte[i].wert));
                s->replace(punkte);
                QColor farbe = windows_farbe(r.punkte.front().farbe);
                if (schatten) farbe = farbe.darker(190);
                QPen stift(farbe);
                stift.setWidth(schatten ? 4 : 2);
                s->setPen(stift);
                s->setPointsVisible(!schatten);
                s->setMarkerSize(7);
                s->setPointLabelsVisible(r.werte_zeigen && !schatten && static_cast<int>(r.punkte.size()) <= kViele);
                s->setPointLabelsFormat(QStringLiteral("@yPoint") +
                                        (r.einheit.isEmpty() ? QString() : u' ' + r.einheit));
                s->setPointLabelsClipping(false);
                s->setPointLabelsColor(marken_farbe(d));
                // Each mark in its point's colour; the line keeps the first point's.
                if (!schatten)
                    for (size_t i = 0; i < r.punkte.size(); ++i)
                        if (r.punkte[i].farbe != r.punkte.front().farbe)
                            s->setPointConfiguration(static_cast<int>(i), QXYSeries::PointConfiguration::Color,
                                                     windows_farbe(r.punkte[i].farbe));
                c->addSeries(s);
                // The line's x values are the category positions 0..n-1; the depth copy is set
                // back to the right and up.
                auto* x = new QValueAxis;
                auto* y = new QValueAxis;
                const double dx = schatten ? 0.06 : 0.0;
                x->setRange(-0.5 - dx, n - 0.5 - dx);
                x->setVisible(false);
                c->addAxis(x, Qt::AlignBottom);
                s->attachAxis(x);
                if (schatten) {
                    const double dy = (wert->max() - wert->min()) * 0.02;
                    y->setRange(wert->min() - dy, wert->max() - dy);
                    y->setVisible(false);
                    c->addAxis(y, Qt::AlignLeft);
                    s->attachAxis(y);
                } else {
                    delete y;
                    s->attachAxis(wert);
                }
            };
            if (d.drei_d) linie(true);
            linie(false);
            continue;
        }
        const bool waagerecht = r.art == DiagrammArt::Balken;
        if (static_cast<int>(r.punkte.size()) > kViele) {
            // Many bars: drawn as one picture behind the plot area instead of one item per bar.
            auto* pos = new QValueAxis;
            pos->setRange(-0.5, n - 0.5);
            pos->setLabelsVisible(false);
            pos->setGridLineVisible(false);
            if (!d.fuss.isEmpty() && !waagerecht) pos->setTitleText(d.fuss);
            if (waagerecht && !d.achse_werte_titel.isEmpty()) pos->setTitleText(d.achse_werte_titel);
            achse_faerben(d, pos);
            auto* wert = werte_achse(d, r, !waagerecht);
            c->addAxis(pos, waagerecht ? Qt::AlignLeft : Qt::AlignBottom);
            c->addAxis(wert, waagerecht ? Qt::AlignBottom : Qt::AlignLeft);
            viele_ = r;
            viele_waagerecht_ = waagerecht;
            viele_min_ = wert->min();
            viele_max_ = wert->max();
            viele_da_ = true;
            continue;
        }
        auto* kat = kategorien_achse(d, r, waagerecht);
        auto* wert = werte_achse(d, r, !waagerecht);
        if (!waagerecht && kat->count() <= kStehendeBeschriftungen) unten_ = kat;
        c->addAxis(kat, waagerecht ? Qt::AlignLeft : Qt::AlignBottom);
        c->addAxis(wert, waagerecht ? Qt::AlignBottom : Qt::AlignLeft);
        if (d.drei_d) {
            // The darker copy, set back, is painted behind the plot (a second bar series would
            // stand beside the bars: Qt Charts sets the bar series of a chart side by side).
            tiefe_ = r;
            tiefe_waagerecht_ = waagerecht;
            tiefe_min_ = wert->min();
            tiefe_max_ = wert->max();
            tiefe_da_ = true;
        }
        QAbstractBarSeries* s = balken_reihe(d, r, waagerecht, false);
        c->addSeries(s);
        s->attachAxis(kat);
        s->attachAxis(wert);
        (void)lo;
        (void)hi;
    }
    // Antialiasing costs seconds on thousands of points and shows nothing there.
    setRenderHint(QPainter::Antialiasing, d.punkt_anzahl() <= kViele);
    QChart* alt = chart();
    setChart(c);
    if (alt && alt != c) delete alt;
    // Until the first layout the plot's width is guessed from the widget's; then it is known.
    beschriftung_einpassen(width() - 110.0);
    connect(c, &QChart::plotAreaChanged, this, [this](const QRectF& r) { beschriftung_einpassen(r.width()); });
    // The picture is drawn for the plot area the chart is painted with, not for each size the
    // layout passes through on the way.
    bild_faellig_ = viele_da_ || tiefe_da_;
    if (bild_faellig_)
        connect(c, &QChart::plotAreaChanged, this, [this] {
            bild_faellig_ = true;
            viewport()->update();
        });
}

void DiagrammAnsicht::bild_erneuern() {
    QChart* c = chart();
    if (!bild_faellig_ || !c) return;
    bild_faellig_ = false;
    if (viele_da_) viele_malen(c, c->plotArea());
    else if (tiefe_da_) tiefe_malen(c, c->plotArea());
}

void DiagrammAnsicht::paintEvent(QPaintEvent* e) {
    bild_erneuern();
    QChartView::paintEvent(e);
}

void DiagrammAnsicht::tiefe_malen(QChart* c, const QRectF& flaeche) {
    if (!tiefe_da_ || flaeche.width() < 2 || flaeche.height() < 2) return;
    QImage bild(flaeche.size().toSize(), QImage::Format_RGB32);
    bild.fill(windows_farbe(hintergrund_));
    QPainter p(&bild);
    const double n = static_cast<double>(tiefe_.punkte.size());
    const double spanne = std::max(1e-9, tiefe_max_ - tiefe_min_);
    const double b = bild.width(), h = bild.height();
    const double lang = tiefe_waagerecht_ ? h : b;  // along the categories
    const double quer = tiefe_waagerecht_ ? b : h;  // along the values
    // The copy of each bar is set back to the upper right by a few pixels: the depth is drawn,
    // it never lengthens a bar along the values.
    const double breite = 0.7 / n * lang;
    const double tiefe = std::clamp(breite * 0.15, 3.0, 10.0);
    for (size_t i = 0; i < tiefe_.punkte.size(); ++i) {
        if (tiefe_.punkte[i].wert == 0.0) continue;  // no bar, no depth
        const double mitte = (double(i) + 0.5) / n * lang;
        const double v0 = (0.0 - tiefe_min_) / spanne * quer;
        const double v1 = (tiefe_.punkte[i].wert - tiefe_min_) / spanne * quer;
        const QRectF balken = tiefe_waagerecht_
                                  ? QRectF(QPointF(v0, h - mitte - breite / 2), QPointF(v1, h - mitte + breite / 2))
                                  : QRectF(QPointF(mitte - breite / 2, h - v1), QPointF(mitte + breite / 2, h - v0));
        p.fillRect(balken.normalized().translated(tiefe, -tiefe), windows_farbe(tiefe_.punkte[i].farbe).darker(150));
    }
    p.end();
    QBrush pinsel(bild);
    pinsel.setTransform(QTransform::fromTranslate(flaeche.left(), flaeche.top()));
    c->setPlotAreaBackgroundBrush(pinsel);
}

void DiagrammAnsicht::viele_malen(QChart* c, const QRectF& flaeche) {
    if (!viele_da_ || flaeche.width() < 2 || flaeche.height() < 2) return;
    QImage bild(flaeche.size().toSize(), QImage::Format_RGB32);
    bild.fill(windows_farbe(hintergrund_));
    QPainter p(&bild);
    const double n = static_cast<double>(viele_.punkte.size());
    const double spanne = std::max(1e-9, viele_max_ - viele_min_);
    const double b = bild.width(), h = bild.height();
    auto wert_pos = [&](double v) { return (v - viele_min_) / spanne; };
    if (viele_.art == DiagrammArt::Linie) {
        QPolygonF linie;
        for (size_t i = 0; i < viele_.punkte.size(); ++i)
            linie << QPointF((double(i) + 0.5) / n * b, h - wert_pos(viele_.punkte[i].wert) * h);
        const std::uint32_t linien_farbe = viele_.punkte.front().farbe;
        p.setPen(QPen(windows_farbe(linien_farbe), 1));
        p.drawPolyline(spalten_verdichtet(linie));
        // A point of another colour gets a small mark of its own.
        for (size_t i = 0; i < viele_.punkte.size(); ++i)
            if (viele_.punkte[i].farbe != linien_farbe)
                p.fillRect(QRectF(linie[qsizetype(i)] - QPointF(1.5, 1.5), QSizeF(3, 3)),
                           windows_farbe(viele_.punkte[i].farbe));
    } else {
        const double lang = viele_waagerecht_ ? h : b;  // along the categories
        const double breite = std::max(1.0, 0.7 / n * lang);
        auto balken_malen = [&](double mitte, double wert, std::uint32_t farbe) {
            const double v0 = wert_pos(0.0), v1 = wert_pos(wert);
            const QRectF balken =
                viele_waagerecht_ ? QRectF(QPointF(v0 * b, h - mitte - breite / 2), QPointF(v1 * b, h - mitte + breite / 2))
                                  : QRectF(QPointF(mitte - breite / 2, h - v1 * h), QPointF(mitte + breite / 2, h - v0 * h));
            p.fillRect(balken.normalized(), windows_farbe(farbe));
        };
        for (const SpaltenBalken& s : spalten_hoechste(viele_, lang)) balken_malen(s.mitte, s.wert, s.farbe);
    }
    p.end();
    QBrush pinsel(bild);
    pinsel.setTransform(QTransform::fromTranslate(flaeche.left(), flaeche.top()));
    c->setPlotAreaBackgroundBrush(pinsel);
}

void DiagrammAnsicht::beschriftung_einpassen(double breite) {
    if (!unten_ || unten_->count() == 0 || !chart()) return;
    QFontMetricsF m(unten_->labelsFont());
    double breiteste = 0.0;
    for (const QString& t : unten_->categories()) breiteste = std::max(breiteste, m.horizontalAdvance(t));
    const double platz = std::max(1.0, breite) / double(unten_->count());
    const bool drehen = breiteste + 8.0 > platz;
    if (drehen == (unten_->labelsAngle() != 0)) return;
    unten_->setTruncateLabels(!drehen);
    unten_->setLabelsAngle(drehen ? -90 : 0);
    // Asked while the chart is laid out: the axis gets the room of its turned labels in the
    // layout that follows.
    if (QGraphicsLayout* l = chart()->layout()) l->invalidate();
    QMetaObject::invokeMethod(
        this, [this] {
            if (chart() && chart()->layout()) chart()->layout()->invalidate();
        },
        Qt::QueuedConnection);
}

void DiagrammAnsicht::malen(QPainter& maler, const QRectF& ziel) {
    if (!scene() || ziel.width() < 1 || ziel.height() < 1) return;
    // Laid out at the target's own size in the painter's units (a page's units are the
    // screen's pixels at 96 dots per inch), so labels and fonts read as on the screen.
    const QSize alt = size();
    const QSize neu = ziel.size().toSize();
    auto auslegen = [this](const QSize& g) {
        chart()->resize(g);
        scene()->setSceneRect(QRectF(QPointF(0, 0), g));
        // Twice: the first layout's plot width may turn the labels, which the second lays out.
        if (QGraphicsLayout* l = chart()->layout()) {
            l->activate();
            l->activate();
        }
    };
    auslegen(neu);
    bild_faellig_ = viele_da_ || tiefe_da_;
    bild_erneuern();
    scene()->render(&maler, ziel, QRectF(QPointF(0, 0), neu));
    auslegen(alt);
    bild_faellig_ = viele_da_ || tiefe_da_;
}

}  // namespace

#include "diagramm_qtcharts.moc"
