// Benchmark of the general health-book report on a book of 10,000 visits rendered to a PDF
// file, beside a plain QPdfWriter loop that writes the same lines of text on the same number
// of pages. Prints both medians (5 runs each, alternating) and their ratio (target at most 2).

#include <benchmark/benchmark.h>

#include <QFont>
#include <QApplication>
#include <QPrinter>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/datum.h"
#include "reports/buch_berichte.h"
#include "reports/druckausgabe.h"
#include "reports/seitenrahmen.h"
#include "storage/dateiarten.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"

namespace {

// With dates repeating after 3650 days, 10,000 visits put two or three on each date.
constexpr int kBesuche = 10000;

// Creates the application only if none exists yet. The platform has to be chosen before the
// constructor runs, and a value already set in the environment wins. QApplication keeps references
// to argc and argv, hence the statics, which outlive this call.
void anwendung_sicherstellen() {
    if (QApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "salvorantes_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

double sekunden(const std::function<void()>& f) {
    const auto a = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

// Takes a copy, so sorting leaves the caller's run order alone. Five values give index 2, the
// middle one; an even count gives the upper of the two middle ones. v must not be empty.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Builds all records in memory and writes them as one raw block, the file being nothing but
// TBuch_satz images. Every field follows from i, so each run gets the same book: i = 7 gives 8
// January 2015, Radiologie, "Dr. Arzt 7", Blutabnahme, no referral, key M7.7 and cost 0.
void buch_anlegen(const QString& pfad) {
    static const char* const faecher[] = {"Allgemeinmedizin", "Kardiologie", "Orthopädie",     "Augenheilkunde",
                                          "Dermatologie",     "Neurologie",  "Innere Medizin", "Radiologie"};
    std::vector<TBuch_satz> saetze(kBesuche);
    for (int i = 0; i < kBesuche; ++i) {
        TBuch_satz& s = saetze[static_cast<std::size_t>(i)];
        // Zeroed first, so that fields not set below and any padding reach the file as zero bytes.
        std::memset(static_cast<void*>(&s), 0, sizeof s);
        s.datum.set(datum_text_aus(QDate(2015, 1, 1).addDays(i % 3650)));
        s.fachrichtung.set(QString::fromUtf8(faecher[i % 8]));
        s.arzt.set(QStringLiteral("Dr. Arzt %1").arg(i % 70));
        s.diagnose.set(QStringLiteral("Beschwerden Nummer %1").arg(i % 200));
        s.was_gemacht.set(i % 2 ? QStringLiteral("Blutabnahme") : QStringLiteral("Beratung und Untersuchung"));
        s.ueberwiesen_zu.set(i % 5 ? QString() : QStringLiteral("Radiologie"));
        s.diagnoseschluessel.set(QStringLiteral("M%1.%2").arg(i % 99).arg(i % 9));
        s.kosten_arzt = 10.0 * (i % 7);
        s.kennung = i + 1;
    }
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    f.write(reinterpret_cast<const char*>(saetze.data()), static_cast<qint64>(saetze.size() * sizeof(TBuch_satz)));
}

// Takes its captions from the global daten_menue_satz, so daten_menue_lesen has to run before it.
// Column j uses caption j + 1; caption 0 is left out.
TDruck_layout_satz grund_layout() {
    TDruck_layout_satz l;
    std::memset(static_cast<void*>(&l), 0, sizeof l);
    const int pos[6] = {5, 110, 240, 380, 560, 750};
    for (int j = 0; j < 6; ++j) {
        l.bezeichnung[j] = daten_menue_satz.beschriftung[j + 1].get();
        l.druck_pos[j] = pos[j];
    }
    return l;
}

// The plain loop: the same texts at the same places, one font, drawn straight onto the writer.
void schlicht_schreiben(const QString& pfad, const Seitenliste& vorlage) {
    QPdfWriter pdf(pfad);
    // Without margins the writer's width and height span the whole sheet, which the scale below
    // relies on.
    pdf.setPageLayout(QPageLayout(programm_drucker().pageLayout().pageSize(), QPageLayout::Portrait, QMarginsF()));
    QPainter p(&pdf);
    p.scale(pdf.width() / double(kSeitenBreite), pdf.height() / double(kSeitenHoehe));
    QFont f(QStringLiteral("Tahoma"));
    // The painter's scale enlarges the font too, so the size is reduced to match: at 1200 dpi it
    // is 0.64 pt, or 10.67 units, the same as 8 pt at 96 dpi.
    f.setPointSizeF(8 * 96.0 / pdf.logicalDpiY());
    p.setFont(f);
    for (int i = 0; i < vorlage.anzahl(); ++i) {
        // The writer starts on its first page, so only later pages need a new one.
        if (i > 0) pdf.newPage();
        for (const SeitenElement* e : vorlage.seite(i).texte()) p.drawText(QPointF(e->links, e->grundlinie), e->text);
    }
}

void BM_AllgemeinerBerichtPdf(benchmark::State& state) {
    anwendung_sicherstellen();
    QTemporaryDir ordner;
    globale_zuruecksetzen(ordner.path());
    aktives_buch = QStringLiteral("Bench");
    (void)drucker_lesen();
    (void)daten_menue_lesen();
    buch_anlegen(buch_datei(endung::kSal));
    such_modus = 4;
    // The range encloses every date buch_anlegen produces, 2015 to 2024.
    such_von = tagnummer(QDate(2000, 1, 1));
    such_bis = tagnummer(QDate(2030, 12, 31));
    const TDruck_layout_satz layout = grund_layout();

    // Drawn once outside the timing; it supplies the plain loop's texts and the printed row and
    // page counts.
    Seitenliste vorlage;
    const int zeilen = buch_bericht_zeichnen(BuchBericht::Allgemein, vorlage, layout);
    std::vector<double> bericht, schlicht;
    for (auto _ : state) {
        for (int lauf = 0; lauf < 5; ++lauf) {
            // Times drawing into a fresh page list plus writing the PDF, whereas the plain side
            // starts from finished pages.
            bericht.push_back(sekunden([&] {
                Seitenliste seiten;
                buch_bericht_zeichnen(BuchBericht::Allgemein, seiten, layout);
                QString fehler;
                if (!pdf_schreiben(ordner.filePath(QStringLiteral("bericht.pdf")), seiten, &fehler))
                    state.SkipWithError("PDF not written");
            }));
            schlicht.push_back(
                sekunden([&] { schlicht_schreiben(ordner.filePath(QStringLiteral("schlicht.pdf")), vorlage); }));
        }
    }
    const double b = median(bericht), s = median(schlicht);
    std::printf("general report, %d visits, %d rows on %d pages to PDF: %.3f s (median of %zu)\n", kBesuche, zeilen,
                vorlage.anzahl(), b, bericht.size());
    std::printf("plain QPdfWriter loop, same lines on the same pages: %.3f s\n", s);
    std::printf("report / plain ratio: %.2f (target at most 2)\n", b / s);
    state.counters["ratio"] = b / s;
}
// One iteration is enough, as the body already does five runs of each side; the time shown by the
// library covers all ten.
BENCHMARK(BM_AllgemeinerBerichtPdf)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
