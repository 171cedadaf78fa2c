#pragma once
// Where the words of a PDF file stand on the paper (pdftotext -bbox), and the check that a
// report's PDF keeps the page margin the preview shows.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/gui/tseitenvorschau.h"
#include "reports/seitenliste.h"

// A word's box in points from the paper's top-left corner; seite counts from 1.
struct PdfWort {
    QString text;
    int seite = 0;
    double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
};

inline std::vector<PdfWort> pdf_woerter(const QString& pfad) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pfad, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression teil(QStringLiteral(
        R"re(<page |<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re"));
    std::vector<PdfWort> r;
    int seite = 0;
    for (auto it = teil.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++seite;
            continue;
        }
        QString text = m.captured(5);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        r.push_back({text, seite, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                     m.captured(4).toDouble()});
    }
    return r;
}

inline double pt_in_mm(double pt) { return pt * 25.4 / 72.0; }

// The leftmost text of the first page in `pdf` (written from `liste`) stands at least 5 mm from
// the paper's left edge, and within 1 mm of where the preview puts it.
inline void pdf_rand_pruefen(const QString& pdf, const Seitenliste& liste) {
    ASSERT_GT(liste.anzahl(), 0);
    double im_pdf = std::numeric_limits<double>::infinity();
    for (const PdfWort& w : pdf_woerter(pdf))
        if (w.seite == 1) im_pdf = std::min(im_pdf, pt_in_mm(w.x_min));
    ASSERT_TRUE(std::isfinite(im_pdf)) << "no text on page 1 of " << pdf.toStdString();

    // The preview draws a page into its pages' paint rect; a text starts after its leading blanks.
    const Seite& seite = liste.seite(0);
    double links = std::numeric_limits<double>::infinity();
    for (const SeitenElement* e : seite.texte()) {
        qsizetype vorn = 0;
        while (vorn < e->text.size() && e->text[vorn].isSpace()) ++vorn;
        if (vorn == e->text.size()) continue;
        links = std::min(links, e->links + seiten_textbreite(e->schrift, e->text.left(vorn)));
    }
    TSeitenvorschau vorschau;
    vorschau.setPageOrientation(liste.ausrichtung());
    const QRectF ziel = seiten_ziel(seite, vorschau.seitenlayout().paintRect(QPageLayout::Millimeter));
    const double in_vorschau = ziel.left() + links * ziel.width() / seite.breite;

    // A text at the page's left edge stands on the 5 mm margin; pdftotext's boxes may start
    // a few hundredths of a millimetre before the pen position.
    EXPECT_GE(im_pdf, 5.0 - 0.1) << pdf.toStdString();
    EXPECT_NEAR(im_pdf, in_vorschau, 1.0) << pdf.toStdString();

    // Page 1 as a picture into the folder SALVORANTES_BILDER names (none without it).
    const QString ordner = qEnvironmentVariable("SALVORANTES_BILDER");
    if (!ordner.isEmpty()) {
        QDir().mkpath(ordner);
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                                                       QStringLiteral("-singlefile"), pdf,
                                                       ordner + u'/' + QFileInfo(pdf).completeBaseName()});
    }
}
