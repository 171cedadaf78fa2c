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
#include <QStringList>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/gui/tseitenvorschau.h"
#include "reports/seitenliste.h"

// A word's box in points from the paper's top-left corner; seite counts from 1, its paper
// measures breite x hoehe points.
struct PdfWort {
    QString text;
    int seite = 0;
    double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
    double breite = 0, hoehe = 0;
};

inline std::vector<PdfWort> pdf_woerter(const QString& pfad) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pfad, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression teil(QStringLiteral(
        R"re(<page width="([-0-9.]+)" height="([-0-9.]+)"|<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re"));
    std::vector<PdfWort> r;
    int seite = 0;
    double breite = 0, hoehe = 0;
    for (auto it = teil.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++seite;
            breite = m.captured(1).toDouble();
            hoehe = m.captured(2).toDouble();
            continue;
        }
        QString text = m.captured(7);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        r.push_back({text, seite, m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5).toDouble(),
                     m.captured(6).toDouble(), breite, hoehe});
    }
    return r;
}

inline double pt_in_mm(double pt) { return pt * 25.4 / 72.0; }

// Every word of `pdf` lies at least 5 mm inside its paper and no two words' boxes overlap.
inline void pdf_woerter_frei_pruefen(const std::vector<PdfWort>& woerter, const QString& pdf) {
    constexpr double kToleranz = 0.1;  // mm: pdftotext's boxes against the pen positions
    int fehler = 0;
    for (std::size_t i = 0; i < woerter.size() && fehler < 10; ++i) {
        const PdfWort& w = woerter[i];
        const bool innen = pt_in_mm(w.x_min) >= 5.0 - kToleranz && pt_in_mm(w.y_min) >= 5.0 - kToleranz &&
                           pt_in_mm(w.breite - w.x_max) >= 5.0 - kToleranz &&
                           pt_in_mm(w.hoehe - w.y_max) >= 5.0 - kToleranz;
        if (!innen) ++fehler;
        EXPECT_TRUE(innen) << "\"" << w.text.toStdString() << "\" on page " << w.seite << " at " << pt_in_mm(w.x_min)
                           << "-" << pt_in_mm(w.x_max) << " mm lies within 5 mm of the paper's edge in "
                           << pdf.toStdString();
        const qsizetype punkte = w.text.indexOf(u'…');
        EXPECT_TRUE(punkte < 0 || punkte == w.text.size() - 1) << "\"" << w.text.toStdString() << "\"";
        for (std::size_t j = i + 1; j < woerter.size(); ++j) {
            const PdfWort& v = woerter[j];
            if (v.seite != w.seite) continue;
            const double breit = std::min(w.x_max, v.x_max) - std::max(w.x_min, v.x_min);
            const double hoch = std::min(w.y_max, v.y_max) - std::max(w.y_min, v.y_min);
            const bool frei = breit <= 0.05 || hoch <= 0.05;
            if (!frei) ++fehler;
            EXPECT_TRUE(frei) << "\"" << w.text.toStdString() << "\" and \"" << v.text.toStdString()
                              << "\" overlap on page " << w.seite << " of " << pdf.toStdString();
        }
    }
}

// Each text of `lang` stands on the pages of `liste` whole or cut, ending in "…", and the PDF
// holds what the page shows, word by word.
inline void pdf_gekuerzt_pruefen(const std::vector<PdfWort>& woerter, const Seitenliste& liste, const QStringList& lang) {
    QStringList im_pdf;
    for (const PdfWort& w : woerter) im_pdf << w.text;
    const QString pdf_text = u' ' + im_pdf.join(u' ') + u' ';
    for (const QString& t : lang) {
        QString gezeigt;
        for (const Seite& s : liste.seiten())
            for (const SeitenElement* e : s.texte()) {
                const QString z = e->text.trimmed();
                if (z.isEmpty() || !gezeigt.isEmpty()) continue;
                if (z == t.trimmed() || (z.endsWith(u'…') && t.trimmed().startsWith(z.chopped(1)))) gezeigt = z;
            }
        EXPECT_FALSE(gezeigt.isEmpty()) << "\"" << t.toStdString() << "\" is neither whole nor cut with \"…\"";
        if (gezeigt.isEmpty()) continue;
        const QString woerter_folge = u' ' + gezeigt.simplified() + u' ';
        EXPECT_TRUE(pdf_text.contains(woerter_folge))
            << "\"" << gezeigt.toStdString() << "\" not found as words in the PDF";
    }
}

// The leftmost text of the first page in `pdf` (written from `liste`) stands at least 5 mm from
// the paper's left edge, and within 1 mm of where the preview puts it; every word lies at least
// 5 mm inside the paper, none over another, and each text of `lang` is shown whole or cut
// with "…".
inline void pdf_rand_pruefen(const QString& pdf, const Seitenliste& liste, const QStringList& lang = {}) {
    ASSERT_GT(liste.anzahl(), 0);
    const std::vector<PdfWort> woerter = pdf_woerter(pdf);
    pdf_woerter_frei_pruefen(woerter, pdf);
    pdf_gekuerzt_pruefen(woerter, liste, lang);
    double im_pdf = std::numeric_limits<double>::infinity();
    for (const PdfWort& w : woerter)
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
