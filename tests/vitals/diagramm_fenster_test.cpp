// The chart window's page and what a chart shows: the PDF keeps the chart's texts whole and
// searchable on a landscape page, thousands of bars hide no extreme, and a chart's texts read
// on their colours in every style.

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QValueAxis>
#include <cstring>
#include <limits>

#include "platform/gui/lesbar.h"
#include "platform/gui/stil.h"
#include "platform/gui/tdiagramm.h"
#include "reports/druckausgabe.h"
#include "storage/satz/pef_satz.h"
#include "tests/support/pdf_rand.h"
#include "tests/vitals/vitals_hilfen.h"
#include "vitals/diagramm_auftrag.h"
#include "vitals/diagramm_fenster.h"
#include "vitals/messlisten.h"

namespace {

QString tag(int i) { return QStringLiteral("%1.03.2026").arg(i + 1, 2, 10, QLatin1Char('0')); }

}  // namespace

// Six peak-flow days give twelve labels "vM 01.03.2026": the PDF holds each as text, whole, on a
// landscape page, every word inside a 5 mm margin; so does the title. Bars and line alike.
TEST_F(VitalsTest, ChartPdfHoldsEveryLabelWholeAsText) {
    std::vector<TPef_satz> tage;
    for (int i = 0; i < 6; ++i) tage.push_back(pef_tag(tag(i), 380 + 10 * i, 400 + 10 * i));
    schreiben(QStringLiteral("Buch.pef"), tage);
    diagramm_zeitraum = 1;
    von_text = QStringLiteral("März");
    bis_text = QStringLiteral("2026");
    for (int art : {0, 2}) {  // bars, line
        SCOPED_TRACE(art);
        stamm_satz.diagramm_typ = art;
        TForm17 f;
        f.ansicht_setzen(1);
        f.setWindowTitle(QStringLiteral("Im genannten Zeitraum erfasste PEF-Werte"));
        f.resize(1280, 900);
        ASSERT_TRUE(f.Diagramm_PEF_Werte());
        QApplication::processEvents();
        const QString titel = f.diagramm().titel;
        ASSERT_FALSE(titel.isEmpty());

        const Seitenliste liste = f.seitenliste();
        ASSERT_EQ(liste.anzahl(), 1);
        EXPECT_EQ(liste.ausrichtung(), QPageLayout::Landscape);
        ASSERT_EQ(liste.seite(0).elemente.size(), 1u);
        EXPECT_EQ(liste.seite(0).elemente[0].art, SeitenElement::Art::Zeichnung);

        const QString name = QStringLiteral("pef%1").arg(art);
        dialoge.dateien = {ordner.filePath(name)};
        f.pdf_schreiben_klick();
        const QString pdf = pfad(name + QStringLiteral(".pdf"));
        ASSERT_TRUE(existiert(name + QStringLiteral(".pdf")));
        const std::vector<PdfWort> woerter = pdf_woerter(pdf);
        QStringList gefunden;
        for (const PdfWort& w : woerter) gefunden << w.text;
        const QString alle = gefunden.join(u' ');
        for (int i = 0; i < 6; ++i)
            for (const QString& vorn : {QStringLiteral("vM "), QStringLiteral("nM ")})
                EXPECT_TRUE(alle.contains(vorn + tag(i))) << (vorn + tag(i)).toStdString() << " in " << alle.toStdString();
        EXPECT_TRUE(alle.contains(titel)) << titel.toStdString() << " in " << alle.toStdString();

        // A landscape sheet: wider than high; every word at least 5 mm inside it.
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        info.waitForFinished(30000);
        const QRegularExpression groesse(QStringLiteral(R"(Page size:\s+([0-9.]+) x ([0-9.]+))"));
        const auto m = groesse.match(QString::fromUtf8(info.readAllStandardOutput()));
        ASSERT_TRUE(m.hasMatch());
        const double breite = m.captured(1).toDouble(), hoehe = m.captured(2).toDouble();
        EXPECT_GT(breite, hoehe);
        for (const PdfWort& w : woerter) {
            EXPECT_GE(pt_in_mm(w.x_min), 5.0 - 0.1) << w.text.toStdString();
            EXPECT_GE(pt_in_mm(w.y_min), 5.0 - 0.1) << w.text.toStdString();
            EXPECT_LE(pt_in_mm(w.x_max), pt_in_mm(breite) - 5.0 + 0.1) << w.text.toStdString();
            EXPECT_LE(pt_in_mm(w.y_max), pt_in_mm(hoehe) - 5.0 + 0.1) << w.text.toStdString();
        }
        f.Button3Click();
    }
}

// 10,000 readings of 150 over 80 and one of 118 over 140: the lower value's colour reaches up to
// 140 in its pixel column, in upright and in sideways bars.
TEST_F(VitalsTest, ThousandsOfBarsHideNoExtreme) {
    std::vector<TBlutdruck_satz> werte;
    QDate d(2000, 1, 1);
    for (int i = 0; i < 10000; ++i, d = d.addDays(1)) {
        const bool einzeln = i == 5003;
        werte.push_back(bd(d.toString(QStringLiteral("dd.MM.yyyy")), QStringLiteral("08:00"),
                           einzeln ? QStringLiteral("118") : QStringLiteral("150"),
                           einzeln ? QStringLiteral("140") : QStringLiteral("80")));
    }
    schreiben(QStringLiteral("Buch.blt"), werte);
    diagramm_zeitraum = 2;
    von_text = QStringLiteral("2000");
    bis_text = QStringLiteral("2030");
    const QColor oben = windows_farbe(farb_satz.diagramm_positiv_farbe);
    const QColor unten = windows_farbe(farb_satz.diagramm_negativ_farbe);
    for (int art : {0, 1}) {
        SCOPED_TRACE(art);
        stamm_satz.diagramm_typ = art;
        TForm17 f;
        f.ansicht_setzen(1);
        f.resize(1000, 700);
        ASSERT_TRUE(f.Diagramm_Blutdruck());
        ASSERT_EQ(f.diagramm().punkt_anzahl(), 20000);
        QApplication::processEvents();
        QApplication::processEvents();
        const QImage bild = f.Chart1->grab().toImage();
        const QRect flaeche = f.Chart1->zeichenflaeche().toRect();
        ASSERT_FALSE(flaeche.isEmpty());
        // How far each colour reaches from the bars' foot, the farthest of all columns.
        const bool waagerecht = art == 1;
        int fuss = std::numeric_limits<int>::max(), reicht_oben = std::numeric_limits<int>::min();
        int reicht_unten = reicht_oben;
        for (int y = flaeche.top(); y <= flaeche.bottom(); ++y)
            for (int x = flaeche.left(); x <= flaeche.right(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                if (c != oben && c != unten) continue;
                const int q = waagerecht ? x : -y;  // along the values
                fuss = std::min(fuss, q);
                (c == oben ? reicht_oben : reicht_unten) = std::max(c == oben ? reicht_oben : reicht_unten, q);
            }
        const double lang_oben = reicht_oben - fuss + 1, lang_unten = reicht_unten - fuss + 1;
        EXPECT_GT(lang_oben, 100);
        EXPECT_NEAR(lang_unten / lang_oben, 140.0 / 150.0, 0.03);
        f.Button3Click();
    }
}

// The blood-pressure list's chart in each style, with the colour record's colours: its title, axis
// titles, axis labels and value marks reach 4.5 : 1 against what lies behind them; the record
// keeps its colours.
TEST_F(VitalsTest, ChartTextsReadInEveryStyle) {
    schreiben<TBlutdruck_satz>(QStringLiteral("Buch.blt"),
                               {bd("01.03.2024", "08:00", "120", "80"), bd("02.03.2024", "08:00", "135", "88")});
    const TFarb_satz vorher = farb_satz;
    const QStringList stile = stil_namen();
    EXPECT_GE(stile.size(), 7);
    for (const QString& stil : stile) {
        SCOPED_TRACE(stil.toStdString());
        stil_anwenden(stil);
        Tform22 w;
        w.CheckBox_lesen();
        w.resize(1200, 800);
        ASSERT_TRUE(w.daten_ansehen());
        QApplication::processEvents();
        auto* ansicht = w.Chart1->findChild<QChartView*>();
        ASSERT_TRUE(ansicht && ansicht->chart());
        QChart* c = ansicht->chart();
        const QColor panel = c->backgroundBrush().color();
        const QColor plot = windows_farbe(farb_satz.diagramm_rueckwand_farbe);  // the 3-D view paints a picture there
        EXPECT_EQ(c->title(), QStringLiteral("Blutdruckwerte."));
        EXPECT_GE(kontrast_verhaeltnis(c->titleBrush().color(), panel), 4.5);
        for (QAbstractAxis* a : c->axes()) {
            if (!a->isVisible()) continue;
            if (!a->titleText().isEmpty()) {
                EXPECT_GE(kontrast_verhaeltnis(a->titleBrush().color(), panel), 4.5);
            }
            if (a->labelsVisible()) {
                EXPECT_GE(kontrast_verhaeltnis(a->labelsBrush().color(), panel), 4.5);
            }
        }
        for (QAbstractSeries* s : c->series()) {
            auto* b = qobject_cast<QAbstractBarSeries*>(s);
            if (!b) continue;
            for (QBarSet* satz : b->barSets()) {
                EXPECT_GE(kontrast_verhaeltnis(satz->labelColor(), plot), 4.5);
            }
        }
    }
    stil_anwenden(kStandardStil);
    EXPECT_EQ(std::memcmp(&vorher, &farb_satz, sizeof farb_satz), 0);
}
