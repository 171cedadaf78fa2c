// What the chart module builds of a chart description: series, point colours, axes, labels.

#include <gtest/gtest.h>

#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QValueAxis>

#include "platform/gui/tdiagramm.h"

namespace {

constexpr std::uint32_t kRot = 0x0000FF, kGruen = 0x00FF00, kBlau = 0xFF0000;

Diagramm eine_reihe(DiagrammArt art, std::vector<DiagrammPunkt> punkte, bool drei_d = false) {
    Diagramm d;
    d.drei_d = drei_d;
    DiagrammReihe r;
    r.art = art;
    r.punkte = std::move(punkte);
    d.reihen.push_back(r);
    return d;
}

QChart* gezeigt(TDiagramm& c, const Diagramm& d) {
    c.resize(900, 600);
    c.zeichnen(d);
    c.show();
    QApplication::processEvents();
    QApplication::processEvents();
    auto* v = c.findChild<QChartView*>();
    return v ? v->chart() : nullptr;
}

// The colour a line series draws point i in.
QColor punkt_farbe(const QLineSeries* s, int i) {
    const auto k = s->pointConfiguration(i);
    const auto it = k.find(QXYSeries::PointConfiguration::Color);
    return it != k.end() ? it->value<QColor>() : s->color();
}

// The value axis the series is drawn against (the visible one).
QValueAxis* werte_achse(QChart* c) {
    for (QAbstractAxis* a : c->axes())
        if (auto* w = qobject_cast<QValueAxis*>(a); w && w->isVisible() && w->labelsVisible()) return w;
    return nullptr;
}

}  // namespace

// A line draws each point in its own colour, flat and in 3-D; so does the picture of a long line.
TEST(TDiagrammTest, LineMarksTakeEachPointsColour) {
    const std::vector<std::uint32_t> farben{kRot, kGruen, kRot, kBlau, kGruen};
    std::vector<DiagrammPunkt> punkte;
    for (size_t i = 0; i < farben.size(); ++i)
        punkte.push_back({double(100 + 10 * i), QString::number(i), farben[i]});
    for (bool drei_d : {false, true}) {
        SCOPED_TRACE(drei_d);
        TDiagramm c;
        QChart* ch = gezeigt(c, eine_reihe(DiagrammArt::Linie, punkte, drei_d));
        ASSERT_TRUE(ch);
        QLineSeries* vorn = nullptr;  // the depth copy is added first
        for (QAbstractSeries* s : ch->series())
            if (auto* l = qobject_cast<QLineSeries*>(s)) vorn = l;
        ASSERT_TRUE(vorn);
        ASSERT_EQ(vorn->count(), 5);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(punkt_farbe(vorn, i), windows_farbe(farben[size_t(i)])) << i;
    }

    // Many points: one picture, the points of another colour marked in theirs.
    std::vector<DiagrammPunkt> viele;
    for (int i = 0; i < 600; ++i) viele.push_back({50.0, QString(), i % 3 == 1 ? kGruen : kRot});
    TDiagramm c;
    QChart* ch = gezeigt(c, eine_reihe(DiagrammArt::Linie, viele));
    ASSERT_TRUE(ch);
    const QImage bild = ch->plotAreaBackgroundBrush().textureImage();
    ASSERT_FALSE(bild.isNull());
    const QValueAxis* w = werte_achse(ch);
    ASSERT_TRUE(w);
    const double y = bild.height() - (50.0 - w->min()) / (w->max() - w->min()) * bild.height();
    int gruen = 0;
    for (int i = 1; i < 600; i += 3) {
        const double x = (i + 0.5) / 600.0 * bild.width();
        if (bild.pixelColor(int(x), int(y)) == windows_farbe(kGruen)) ++gruen;
    }
    EXPECT_GT(gruen, 150);
}

