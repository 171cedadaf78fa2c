// The health-book reports written as PDF files, their text read back with pdftotext.

#include <QFile>
#include <QPagedPaintDevice>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "platform/gui/druck_modul.h"
#include "platform/gui/tseitenvorschau.h"
#include "reports/buch_berichte.h"
#include "reports/druckausgabe.h"
#include "storage/druck_layout.h"
#include "tests/reports/berichte_hilfen.h"
#include "tests/support/pdf_rand.h"

// Draws reports into a Seitenliste, writes them with pdf_schreiben and reads the files back with
// the poppler tools, so that the checks see what a PDF reader would find. The book tests first
// fill the book with buch() and set the search globals, since buch_bericht_zeichnen takes its
// selection from there and returns the number of rows drawn. Two tests stand apart: one writes a
// page drawn by hand into a missing folder, the other compares the paper areas of printer, preview
// and PDF without writing anything.
TEST_F(BerichteTest, BuchberichteAlsPdf) {
    // poppler-utils is one of the installed tools (scripts/install-deps).
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "pdftotext missing";
    // With both entries at 3, the seven visits fill three pages: 3 + 3 + 1 rows.
    eintrag_setzen(2, 3);
    eintrag_setzen(7, 3);
    std::vector<TBuch_satz> saetze;
    // The day is padded to two digits, so the dates run from 01.06.2024 to 07.06.2024. The cost
    // grows with i, which makes each amount different: the seventh is 7 x 1234.5 = 8641.5, sought
    // below as "8.641,50 €".
    for (int i = 1; i <= 7; ++i)
        saetze.push_back(besuch(QStringLiteral("%1.06.2024").arg(i, 2, 10, QChar(u'0')), QStringLiteral("Kardiologie"),
                                QStringLiteral("Dr. Müller"), 1234.5 * i, i));
    buch(saetze);
    such_modus = 3;
    such_jahr = 2024;
    gewaehlte_fachrichtung = QStringLiteral("Kardiologie");
    daten_menue_satz.beschriftung[1].set(QStringLiteral("Fachrichtung"));
    const TDruck_layout_satz l = layout({{QStringLiteral("Datum"), 5},
                                         {QStringLiteral("Fachrichtung"), 100},
                                         {QStringLiteral("Kosten für den Arztbesuch"), 300},
                                         {QStringLiteral("Kennung"), 500}});
    gewaehlte_fachrichtung = QStringLiteral("Kardiologie");
    for (BuchBericht art : {BuchBericht::Allgemein, BuchBericht::Facharzt, BuchBericht::Arzt}) {
        // The doctor report reads the doctor's name from the global that held the specialty. The
        // change is not undone, so this report has to come last in the list; a specialist report
        // after it would search for "Dr. Müller".
        if (art == BuchBericht::Arzt) gewaehlte_fachrichtung = QStringLiteral("Dr. Müller");
        Seitenliste seiten;
        ASSERT_EQ(buch_bericht_zeichnen(art, seiten, l), 7);
        ASSERT_EQ(seiten.anzahl(), 3);
        // Each round writes over the same file, so the text read back belongs to the current
        // report.
        const QString datei = pfad(QStringLiteral("bericht.pdf"));
        QString fehler;
        ASSERT_TRUE(pdf_schreiben(datei, seiten, &fehler, buch_bericht_titel(art))) << fehler.toStdString();
        pdf_rand_pruefen(datei, seiten);
        const QString text = pdf_text(datei);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(text.contains(buch_bericht_titel(art))) << text.toStdString();
        // "Seite 3" and "07.06.2024" come from the end of the report and show that the last page
        // was written too. The list is decoded as UTF-8 because of the euro sign.
        for (const char* erwartet : {"Seite 1", "Seite 3", "Salvorantesbuch:", "Anna.sal", "Fachrichtung", "Kennung",
                                     "01.06.2024", "07.06.2024", "Kardiologie", "8.641,50 €"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet))) << erwartet << "\n" << text.toStdString();
        // pdftotext also puts a form feed after the last page, so three pages give three and not
        // two.
        EXPECT_EQ(text.count(QChar(u'\f')), 3);  // one form feed per page
    }
}

TEST_F(BerichteTest, QuerformatPdfHatQuerblaetterMitDemGanzenInhalt) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) << "pdfinfo missing";
    buch({besuch("01.06.2024", "Kardiologie", "Dr. Müller", 0, 4711)});
    such_modus = 3;
    such_jahr = 2024;
    Seitenliste seiten;
    // The 1 at the end of the layout selects landscape. A column at 1000 would lie outside an
    // upright page, which is 816 units wide, so finding its 4711 later shows that the full width
    // was used.
    ASSERT_EQ(buch_bericht_zeichnen(BuchBericht::Allgemein, seiten,
                                    layout({{QStringLiteral("Datum"), 5}, {QStringLiteral("Kennung"), 1000}}, 1)),
              1);
    const QString datei = pfad(QStringLiteral("quer.pdf"));
    QString fehler;
    ASSERT_TRUE(pdf_schreiben(datei, seiten, &fehler)) << fehler.toStdString();
    pdf_rand_pruefen(datei, seiten);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {datei});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString ausgabe = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(ausgabe);
    // Without a match both captures would be empty and convert to 0, and the comparison below
    // would fail without showing what pdfinfo printed.
    ASSERT_TRUE(m.hasMatch()) << ausgabe.toStdString();
    // Only the ratio matters: a sheet wider than high is landscape whatever the paper size.
    EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble());
    // The column at 1000 of 1056 units and the page number stand on the sheet.
    const QString text = pdf_text(datei);
    EXPECT_TRUE(text.contains(QStringLiteral("4711"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 1"))) << text.toStdString();
}

TEST_F(BerichteTest, PdfInEinenFehlendenOrdnerMeldetFehlerUndLaesstNichtsZurueck) {
    Seitenliste seiten;
    // The list gets a page with text, so the failure comes from the missing folder and not from an
    // empty report.
    seiten.seite_beginnen()->text_aus(100, 100, QStringLiteral("x"));
    QString fehler;
    const QString datei = pfad(QStringLiteral("fehlt/bericht.pdf"));
    EXPECT_FALSE(pdf_schreiben(datei, seiten, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    // A failed write must not leave a partial file or create the folder.
    EXPECT_FALSE(QFile::exists(datei));
}

TEST_F(BerichteTest, PdfBehaeltJedenBuchstabenOhneLigaturen) {
    // The words contain "fl" and "ff", pairs that many fonts draw as one joined glyph. Read back
    // from a PDF, such a glyph can become a single special character, and a search for the plain
    // word would then fail.
    const QStringList woerter = {QStringLiteral("Zahnfleisch"), QStringLiteral("Pflaster"), QStringLiteral("Kopfschmerz"),
                                 QStringLiteral("Auffrischung")};
    std::vector<TBuch_satz> saetze;
    // Each word is stored as the specialty of a visit, so it appears in the second column, one row
    // per word.
    for (const QString& w : woerter) saetze.push_back(besuch(QStringLiteral("01.06.2024"), w, QStringLiteral("Dr. A")));
    buch(saetze);
    such_modus = 3;
    such_jahr = 2024;
    daten_menue_satz.beschriftung[1].set(QStringLiteral("Fachrichtung"));
    Seitenliste seiten;
    ASSERT_EQ(buch_bericht_zeichnen(BuchBericht::Allgemein, seiten,
                                    layout({{QStringLiteral("Datum"), 5}, {QStringLiteral("Fachrichtung"), 100}})),
              4);
    const QString datei = pfad(QStringLiteral("woerter.pdf"));
    QString fehler;
    ASSERT_TRUE(pdf_schreiben(datei, seiten, &fehler)) << fehler.toStdString();
    const QString text = pdf_text(datei);
    for (const QString& w : woerter) EXPECT_TRUE(text.contains(w)) << w.toStdString() << "\n" << text.toStdString();
}

TEST(Druckausgabe, DruckerVorschauUndPdfHabenDieselbeDruckflaeche) {
    DruckModul* m = druck_modul();
    ASSERT_NE(m, nullptr);
    for (QPageLayout::Orientation o : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        SCOPED_TRACE(o);
        // The direction has to be set before the page layout is read, because the device is shared
        // by both rounds and would otherwise still have the earlier one.
        m->drucker_vorbereiten(o, QStringLiteral("Test"));
        const QPageLayout drucker = m->drucker_geraet()->pageLayout();
        TSeitenvorschau vorschau;
        vorschau.setPageOrientation(o);
        // Millimetres make the areas comparable although the devices may differ in resolution; the
        // tolerance of 0.01 absorbs rounding.
        const QRectF flaeche = drucker.paintRect(QPageLayout::Millimeter);
        // Preview and PDF are both measured against the printer, so they also agree with each
        // other, within twice the tolerance.
        for (const QPageLayout& l : {vorschau.seitenlayout(), bericht_seitenlayout(o)}) {
            const QRectF r = l.paintRect(QPageLayout::Millimeter);
            EXPECT_NEAR(r.left(), flaeche.left(), 0.01);
            EXPECT_NEAR(r.top(), flaeche.top(), 0.01);
            EXPECT_NEAR(r.width(), flaeche.width(), 0.01);
            EXPECT_NEAR(r.height(), flaeche.height(), 0.01);
            EXPECT_EQ(l.orientation(), o);
        }
        const QMarginsF r = drucker.margins(QPageLayout::Millimeter);
        // The minimum is lowered by the same tolerance, so a margin that is exactly the minimum
        // does not fail through rounding.
        for (double rand : {r.left(), r.top(), r.right(), r.bottom()}) EXPECT_GE(rand, kMindestRandMm - 0.01);
    }
}

// The default layouts with texts longer than their columns: each cell ends before the next
// column, cut with "…"; the caption at the right edge stays on the paper.
TEST_F(BerichteTest, LangeTexteEndenVorDerNaechstenSpalte) {
    eintrag_setzen(2, 30);
    eintrag_setzen(7, 30);
    const QString diagnose = QStringLiteral("Wunde am Unterschenkel, Kontrolle nach zwei Wochen, trocken");
    const QString gemacht = QStringLiteral("Pflaster gewechselt, Salbe aufgetragen und verbunden");
    std::vector<TBuch_satz> saetze;
    for (int i = 1; i <= 12; ++i) {
        TBuch_satz s = besuch(QStringLiteral("%1.03.2026").arg(i, 2, 10, QChar(u'0')), QStringLiteral("Ärztliche Fachrichtung Allgemeinmedizin"),
                              QStringLiteral("Dr. med. Pfeffer-Schäfer-Zimmermann"), 12.5, i);
        // Only the first visit gets the longest diagnosis and treatment, whose words are sought
        // below; the others have shorter ones. The fields set after these are long in all twelve
        // visits, so the cutting is tried on every row.
        s.diagnose.set(i == 1 ? diagnose : QStringLiteral("Kopfschmerz und Schwindel"));
        s.was_gemacht.set(i == 1 ? gemacht : QStringLiteral("Beratung"));
        s.ueberwiesen_zu.set(QStringLiteral("Neurologie und Psychiatrie am Klinikum"));
        s.diagnoseschluessel.set(QStringLiteral("R51 G G44.2 R42 Z00.0 äöü ß"));
        saetze.push_back(s);
    }
    buch(saetze);
    such_modus = 3;
    such_jahr = 2026;
    gewaehlte_fachrichtung = QStringLiteral("Ärztliche Fachrichtung Allgemeinmedizin");
    // Reports and stored layouts are named by two separate enums, so each report is paired here
    // with the layout of its kind.
    const struct {
        BuchBericht art;
        Ausdruck layout;
    } faelle[] = {{BuchBericht::Allgemein, Ausdruck::Allgemein},
                  {BuchBericht::Facharzt, Ausdruck::Facharzt},
                  {BuchBericht::Arzt, Ausdruck::Arzt}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(buch_bericht_titel(f.art).toStdString());
        // As the doctor report is the last case, the global can be changed for it without
        // disturbing the other two.
        if (f.art == BuchBericht::Arzt) gewaehlte_fachrichtung = QStringLiteral("Dr. med. Pfeffer-Schäfer-Zimmermann");
        Seitenliste seiten;
        // The default layout is passed in directly, so the result does not depend on a layout
        // saved earlier.
        ASSERT_EQ(buch_bericht_zeichnen(f.art, seiten, druck_layout_grundwerte(f.layout)), 12);
        const QString datei = pfad(QStringLiteral("lang.pdf"));
        QString fehler;
        ASSERT_TRUE(pdf_schreiben(datei, seiten, &fehler, buch_bericht_titel(f.art))) << fehler.toStdString();
        pdf_rand_pruefen(datei, seiten, {diagnose, QStringLiteral("Kopfschmerz und Schwindel"), QStringLiteral("Beratung")});
        const QString text = pdf_text(datei);
        // "Kontrolle" is in the diagnosis and "Pflaster" begins the treatment. Read back as one
        // word, they would mean that the diagnosis ran up to the next column without a gap.
        EXPECT_FALSE(text.contains(QStringLiteral("KontrollePflaster"))) << text.toStdString();
        // "trocken" is the last word of the long diagnosis and occurs nowhere else in the data.
        // Finding it would mean that the full text was still in the file, merely covered or
        // clipped.
        EXPECT_FALSE(text.contains(QStringLiteral("trocken"))) << "what is cut is not in the PDF";
    }
}
