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
#include <algorithm>

#include "platform/gui/lesbar.h"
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

QChart* gezeigt(TDiagramm& c, const Diagramm& d, QSize groesse = {900, 600}) {
    c.resize(groesse);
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

// Sideways bars show their category labels whole; the axis takes the width they need. Where
// the labels cannot stand one below the other, every n-th shows, whole.
TEST(TDiagrammTest, SidewaysBarLabelsShowWhole) {
    struct Fall {
        QStringList namen;
        QSize groesse;
    };
    QStringList paare;  // one record's two values under one date, as in the blood-pressure list
    for (int i = 1; i <= 8; ++i) {
        const QString datum = QStringLiteral("%1.03.2024").arg(i, 2, 10, QLatin1Char('0'));
        paare << datum << datum;
    }
    const Fall faelle[] = {
        {{QStringLiteral("12"), QStringLiteral("12.01.2024"), QStringLiteral("Zahnarzt und Kieferorthopädie"),
          QStringLiteral("Gesamt")},
         {900, 600}},
        {paare, {1300, 260}},
    };
    for (const Fall& f : faelle)
        for (bool drei_d : {false, true}) {
            SCOPED_TRACE(drei_d);
            SCOPED_TRACE(f.namen.size());
            std::vector<DiagrammPunkt> punkte;
            for (const QString& n : f.namen) punkte.push_back({80.0, n, kRot});
            TDiagramm c;
            c.resize(f.groesse);
            QChart* ch = gezeigt(c, eine_reihe(DiagrammArt::Balken, punkte, drei_d), f.groesse);
            ASSERT_TRUE(ch);
            auto* kat = qobject_cast<QBarCategoryAxis*>(ch->axes(Qt::Vertical).value(0));
            ASSERT_TRUE(kat);
            EXPECT_FALSE(kat->labelsTruncated());
            // The labels drawn: each a whole name or blank, the names a line apart.
            const QFontMetricsF m(kat->labelsFont());
            std::vector<double> hoehen;
            double breiteste = 0;
            for (QGraphicsItem* i : ch->scene()->items()) {
                auto* t = dynamic_cast<QGraphicsTextItem*>(i);
                if (!t || !t->isVisible() || t->sceneBoundingRect().right() > ch->plotArea().left()) continue;
                QString text = t->toPlainText();
                text.remove(QChar(0x200B)).remove(QChar(0x200C));
                if (text.isEmpty() || text == kat->titleText()) continue;
                EXPECT_TRUE(f.namen.contains(text)) << text.toStdString();
                hoehen.push_back(t->sceneBoundingRect().center().y());
                breiteste = std::max(breiteste, m.horizontalAdvance(text));
            }
            EXPECT_GE(hoehen.size(), std::min<size_t>(size_t(f.namen.size()), 4));
            std::sort(hoehen.begin(), hoehen.end());
            for (size_t i = 1; i < hoehen.size(); ++i) EXPECT_GE(hoehen[i] - hoehen[i - 1], m.height()) << i;
            EXPECT_GE(ch->plotArea().left(), breiteste);
        }
}

// In 3-D the depth is drawn in pixels: the value axis is that of the flat chart, a tiny
// negative bar does not push it a step down, and no depth lies below a bar's end.
TEST(TDiagrammTest, DepthNeverChangesTheValueRange) {
    const std::vector<DiagrammPunkt> punkte{{120.0, QStringLiteral("Q1"), kRot},
                                            {-0.01, QStringLiteral("Q2"), kRot},
                                            {80.0, QStringLiteral("Q3"), kRot},
                                            {199.99, QStringLiteral("Gesamt"), kRot}};
    double bereich[2][2] = {};
    for (bool drei_d : {false, true}) {
        SCOPED_TRACE(drei_d);
        TDiagramm c;
        QChart* ch = gezeigt(c, eine_reihe(DiagrammArt::Saeulen, punkte, drei_d));
        ASSERT_TRUE(ch);
        const QValueAxis* w = werte_achse(ch);
        ASSERT_TRUE(w);
        bereich[drei_d][0] = w->min();
        bereich[drei_d][1] = w->max();
        EXPECT_GT(w->min(), -10.0);  // a small room for the mark, not a step of 20
        EXPECT_LT(w->min(), -0.01);
        EXPECT_GE(w->max(), 199.99);
        if (!drei_d) continue;
        // The depth picture behind the plot: nothing of it lies below the zero line.
        const QImage bild = ch->plotAreaBackgroundBrush().textureImage();
        ASSERT_FALSE(bild.isNull());
        const double null_y = bild.height() - (0.0 - w->min()) / (w->max() - w->min()) * bild.height();
        const QColor tiefe = windows_farbe(kRot).darker(150);
        int ueber = 0, unter = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixelColor(x, y) == tiefe) (y > null_y + 1 ? unter : ueber)++;
        EXPECT_GT(ueber, 0);
        EXPECT_EQ(unter, 0);
    }
    EXPECT_EQ(bereich[0][0], bereich[1][0]);
    EXPECT_EQ(bereich[0][1], bereich[1][1]);
}

// Texts keep a colour that stands out from what lies behind them and take black or white where
// theirs does not: title, axis titles and labels on the panel, the marks on the plot.
TEST(TDiagrammTest, TextsTakeAReadableColour) {
    struct Fall {
        std::uint32_t schrift, panel, plot;
        std::uint32_t titel, marken;
    };
    const Fall faelle[] = {
        {0x0000FF, 0xDCD5C0, 0x80F0EB, 0x000000, 0x000000},  // red on light grey-blue: black
        {0x800080, 0xFFFFFF, 0x202020, 0x800080, 0xFFFFFF},  // purple reads on white, not on dark grey
        {0xFFFFFF, 0x000000, 0x000000, 0xFFFFFF, 0xFFFFFF},  // white on black stays
    };
    for (const Fall& f : faelle) {
        Diagramm d;
        d.titel_farbe = d.achsen_titel_farbe = f.schrift;
        d.panel_farbe = f.panel;
        d.hintergrund_farbe = f.plot;
        const Diagramm l = lesbar_gemacht(d);
        EXPECT_EQ(l.titel_farbe, f.titel) << std::hex << f.schrift;
        EXPECT_EQ(l.achsen_titel_farbe, f.titel) << std::hex << f.schrift;
        EXPECT_EQ(l.marken_farbe.value_or(0x123456), f.marken) << std::hex << f.schrift;
        EXPECT_GE(kontrast_verhaeltnis(windows_farbe(l.beschriftung_farbe), windows_farbe(f.panel)), 4.5);
    }
}
