// Pictures of the print window and of the first PDF page for looking at by eye; runs only
// when SALVORANTES_BILDER names a folder.

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QProcess>

#include "appearance/farben.h"
#include "reports/buch_berichte.h"
#include "reports/druckausgabe.h"
#include "reports/druckfenster.h"
#include "storage/druck_layout.h"
#include "tests/reports/berichte_hilfen.h"

namespace {

// Seventy visits of 2024 with varied texts.
struct Bildbuch : BerichteTest {
    // The dates are always valid: the day 1 + i % 28 never passes 28, and the month 1 + i / 7 ends
    // at 10 for i = 69. For i = 30 the result is 03.05.2024.
    static std::vector<TBuch_satz> besuche_2024() {
        // Both tables are read with the same index i % 4, so a doctor keeps one specialty
        // throughout the book.
        const char* faecher[] = {"Allgemeinmedizin", "Kardiologie", "Orthopädie", "Augenheilkunde"};
        const char* aerzte[] = {"Dr. Müller", "Dr. Schneider", "Dr. Weber", "Dr. Fischer"};
        std::vector<TBuch_satz> saetze;
        for (int i = 0; i < 70; ++i) {
            TBuch_satz s = besuch(
                QStringLiteral("%1.%2.2024").arg(1 + i % 28, 2, 10, QChar(u'0')).arg(1 + i / 7, 2, 10, QChar(u'0')),
                QString::fromUtf8(faecher[i % 4]), QString::fromUtf8(aerzte[i % 4]), 10.0 * (i % 5), i + 1);
            // Replaces the reason that besuch() derived from the date. Since the cycles of 3, 2
            // and 5 differ in length, neighbouring rows show different combinations of texts.
            s.diagnose.set(i % 3 ? QStringLiteral("Kontrolle") : QStringLiteral("Rückenschmerzen"));
            s.was_gemacht.set(i % 2 ? QStringLiteral("Blutabnahme") : QStringLiteral("Beratung"));
            s.ueberwiesen_zu.set(i % 5 ? QString() : QStringLiteral("Radiologie"));
            s.diagnoseschluessel.set(QStringLiteral("M54.5"));
            saetze.push_back(s);
        }
        return saetze;
    }
};

// The general printout in the print window at 1366 × 740, grabbed as <vorsilbe>vorschau.png and,
// after the next-page button, as <vorsilbe>vorschau_zwei_seiten.png.
void vorschau_bilder(TForm14& f, const QString& ziel, const QString& vorsilbe) {
    f.Drucken_allgemein();
    // The size is fixed before fitToWidth, because the scale depends on the width available to the
    // preview.
    f.resize(1366, 740);
    f.showNormal();
    f.NicePreview1->fitToWidth();
    // Pending layout and paint events are handled before the grab; otherwise the picture could
    // show the state before the resize.
    QApplication::processEvents();
    EXPECT_TRUE(f.grab().save(ziel + u'/' + vorsilbe + QStringLiteral("vorschau.png")));
    f.Button1->click();
    QApplication::processEvents();
    EXPECT_TRUE(f.grab().save(ziel + u'/' + vorsilbe + QStringLiteral("vorschau_zwei_seiten.png")));
}

// The PDF's first page as a picture at 80 dpi (pdftoppm names it <vorsilbe>-1.png).
void erste_pdf_seite(const QString& pdf, const QString& vorsilbe) {
    // The call waits until pdftoppm has finished. Its result is not checked, so a machine without
    // that tool merely gets no picture and the test does not fail. The range from page 1 to page 1
    // limits the output to one file.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-f"),
                       QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf, vorsilbe});
}

}  // namespace

TEST_F(BerichteTest, BilderDesDruckfensters) {
    const QString ziel = qEnvironmentVariable("SALVORANTES_BILDER");
    // Skipping also leaves the test function, so without a target folder nothing below is drawn or
    // written.
    if (ziel.isEmpty()) GTEST_SKIP() << "SALVORANTES_BILDER not set";
    QDir().mkpath(ziel);
    farben_grundwerte(farb_satz);
    buch(Bildbuch::besuche_2024());
    // Mode 3 selects by year alone, so all seventy visits of the sample book are printed.
    such_modus = 3;
    such_jahr = 2024;
    const TDruck_layout_satz l = layout({{QStringLiteral("Ärztliche Fachrichtung"), 5},
                                         {QStringLiteral("Behandelnder Arzt"), 110},
                                         {QStringLiteral("Beschwerden/Anlass"), 240},
                                         {QStringLiteral("Was wurde gemacht ?"), 380},
                                         {QStringLiteral("Überwiesen zum Facharzt"), 560},
                                         {QStringLiteral("Diagnoseschlüssel"), 750}});
    // druck_layout_speichern receives only the kind of report, so the layout has to be in the
    // global before the call. It is saved before the window is created and draws.
    druck_layout_satz = l;
    ASSERT_TRUE(druck_layout_speichern(Ausdruck::Allgemein));
    TForm14 f;
    vorschau_bilder(f, ziel, QStringLiteral(""));

    // The PDF is written from the pages the window already holds, so the preview pictures and the
    // file show the same drawing.
    const QString pdf = ziel + QStringLiteral("/allgemein.pdf");
    QString fehler;
    ASSERT_TRUE(pdf_schreiben(pdf, f.seiten(), &fehler, f.windowTitle()));
    // A program folder with this book for a walk through the running program.
    TOptionen_satz o{};
    // The records start out zeroed, and only the fields named here get a value. The files must be
    // written before the copying below, which takes whatever lies in the program folder at that
    // moment.
    o.buch_name.set(QStringLiteral("Anna"));
    datei_schreiben(kOptionenDatei, roh(o));
    TStamm_satz st{};
    st.datenbildschirm = 1;
    st.spaltenhoehe = 20;
    datei_schreiben(QStringLiteral("Anna.sti"), roh(st));
    TVersion_satz v{};
    v.daten_version = 635;
    datei_schreiben(kVersionDatei, roh(v));
    const QString walk = ziel + QStringLiteral("/ordner");
    QDir().mkpath(walk);
    for (const QString& name : QDir(ordner.path()).entryList(QDir::Files)) {
        // QFile::copy refuses to overwrite, so without this removal a second run into the same
        // folder would keep the old files.
        QFile::remove(walk + u'/' + name);
        QFile::copy(ordner.path() + u'/' + name, walk + u'/' + name);
    }
    erste_pdf_seite(pdf, ziel + QStringLiteral("/pdf_seite"));
}

TEST_F(BerichteTest, BilderDesDruckfenstersImQuerformat) {
    const QString ziel = qEnvironmentVariable("SALVORANTES_BILDER");
    if (ziel.isEmpty()) GTEST_SKIP() << "SALVORANTES_BILDER not set";
    QDir().mkpath(ziel);
    farben_grundwerte(farb_satz);
    buch(Bildbuch::besuche_2024());
    such_modus = 3;
    such_jahr = 2024;
    // The final 1 selects landscape. The columns use the extra width: the caption "Kennung" at
    // 1025 ends 20 further right, at 1045, just inside the 1056 of a landscape page.
    druck_layout_satz = layout({{QStringLiteral("Ärztliche Fachrichtung"), 5},
                                {QStringLiteral("Behandelnder Arzt"), 175},
                                {QStringLiteral("Beschwerden/Anlass"), 335},
                                {QStringLiteral("Was wurde gemacht ?"), 505},
                                {QStringLiteral("Überwiesen zum Facharzt"), 685},
                                {QStringLiteral("Diagnoseschlüssel"), 860},
                                {QStringLiteral("Kennung"), 1025}},
                               1);
    ASSERT_TRUE(druck_layout_speichern(Ausdruck::Allgemein));
    TForm14 f;
    // The prefix keeps these pictures apart from the portrait ones, which go to the same folder.
    vorschau_bilder(f, ziel, QStringLiteral("quer_"));
    const QString pdf = ziel + QStringLiteral("/quer.pdf");
    QString fehler;
    ASSERT_TRUE(pdf_schreiben(pdf, f.seiten(), &fehler, f.windowTitle()));
    erste_pdf_seite(pdf, ziel + QStringLiteral("/quer_pdf_seite"));
}
