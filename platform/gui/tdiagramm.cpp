#include "tdiagramm.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

QColor windows_farbe(std::uint32_t w) { return QColor(int(w & 0xFF), int((w >> 8) & 0xFF), int((w >> 16) & 0xFF)); }

TDiagramm::TDiagramm(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing, true);
    zeichnen(Diagramm{});
}

namespace {

// Value axis with room above the largest and below the smallest value (zero included).
QValueAxis* werte_achse(const Diagramm& d, const DiagrammReihe& r) {
    auto* a = new QValueAxis;
    double lo = 0.0, hi = 0.0;
    for (const DiagrammPunkt& p : r.punkte) {
        lo = std::min(lo, p.wert);
        hi = std::max(hi, p.wert);
    }
    if (hi == lo) hi = lo + 1.0;
    const double rand = (hi - lo) * 0.12;
    a->setRange(lo < 0 ? lo - rand : 0.0, hi + rand);
    a->applyNiceNumbers();
    // Whole steps get no decimals; otherwise as many as the steps need, at most two.
    const double schritt = (a->max() - a->min()) / std::max(1, a->tickCount() - 1);
    const int stellen = schritt >= 1.0 && std::floor(schritt) == schritt ? 0 : (schritt >= 0.1 ? 1 : 2);
    a->setLabelFormat(QStringLiteral("%.%1f").arg(stellen));
    if (!d.achse_werte_titel.isEmpty()) a->setTitleText(d.achse_werte_titel);
    a->setTitleBrush(windows_farbe(d.achsen_titel_farbe));
    return a;
}

QBarCategoryAxis* kategorien_achse(const Diagramm& d, const DiagrammReihe& r) {
    auto* a = new QBarCategoryAxis;
    QStringList k;
    for (const DiagrammPunkt& p : r.punkte) k << p.beschriftung;
    // Equal labels (two entries of one record) stay two categories.
    for (int i = 0; i < k.size(); ++i)
        while (k.indexOf(k[i]) < i) k[i] += QChar(0x200B);
    a->append(k);
    if (!d.achse_kategorien_titel.isEmpty()) a->setTitleText(d.achse_kategorien_titel);
    a->setTitleBrush(windows_farbe(d.achsen_titel_farbe));
    return a;
}

}  // namespace

void TDiagramm::zeichnen(const Diagramm& d) {
    d_ = d;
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
        const QColor farbe = windows_farbe(r.punkte.front().farbe);
        if (r.art == DiagrammArt::Linie) {
            auto* s = new QLineSeries;
            s->setName(r.name);
            for (size_t i = 0; i < r.punkte.size(); ++i) s->append(double(i), r.punkte[i].wert);
            s->setColor(farbe);
            s->setPointsVisible(true);
            s->setPointLabelsVisible(r.werte_zeigen);
            s->setPointLabelsFormat(QStringLiteral("@yPoint"));
            s->setPointLabelsClipping(false);
            c->addSeries(s);
            auto* kat = kategorien_achse(d, r);
            auto* wert = werte_achse(d, r);
            c->addAxis(kat, Qt::AlignBottom);
            c->addAxis(wert, Qt::AlignLeft);
            s->attachAxis(wert);
            // The line's x values are the category positions 0..n-1.
            auto* x = new QValueAxis;
            x->setRange(-0.5, double(r.punkte.size()) - 0.5);
            x->setVisible(false);
            c->addAxis(x, Qt::AlignBottom);
            s->attachAxis(x);
            continue;
        }
        auto* satz = new QBarSet(r.name);
        for (const DiagrammPunkt& p : r.punkte) *satz << p.wert;
        satz->setColor(farbe);
        satz->setBorderColor(farbe.darker(130));
        satz->setLabelColor(windows_farbe(d.achsen_titel_farbe));
        QAbstractBarSeries* s = r.art == DiagrammArt::Balken
                                    ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries)
                                    : static_cast<QAbstractBarSeries*>(new QBarSeries);
        s->append(satz);
        s->setLabelsVisible(r.werte_zeigen);
        s->setLabelsFormat(QStringLiteral("@value"));
        s->setLabelsPrecision(6);
        s->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        c->addSeries(s);
        auto* kat = kategorien_achse(d, r);
        auto* wert = werte_achse(d, r);
        const bool waagerecht = r.art == DiagrammArt::Balken;
        c->addAxis(kat, waagerecht ? Qt::AlignLeft : Qt::AlignBottom);
        c->addAxis(wert, waagerecht ? Qt::AlignBottom : Qt::AlignLeft);
        s->attachAxis(kat);
        s->attachAxis(wert);
    }
    QChart* alt = chart();
    setChart(c);
    if (alt && alt != c) delete alt;
}
