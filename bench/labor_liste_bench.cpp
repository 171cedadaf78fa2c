// Benchmark of the lab list: opening "Laborwerte bearbeiten/ansehen" on a book of 10,000
// lab records (reading, filling, sorting by date, fitting the widths) against filling a
// plain QTableWidget with the same cells, side by side in one run. Prints both times and
// the ratio (target at most 2).

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <algorithm>
#include <string>

#include "bench/listen_vergleich.h"
#include "labs/tlab_anz.h"
#include "storage/globale_saetze.h"
#include "storage/labor.h"

using namespace listen_vergleich;

namespace {

constexpr int kRunden = 5;

TLabor_satz satz(int i) {
    TLabor_satz s{};
    s.datum.set(QDate(2000, 1, 1).addDays((i * 7919) % 9000).toString(QStringLiteral("dd.MM.yyyy")));
    s.patient.set(QStringLiteral("Patient %1").arg(i % 5));
    s.fachrichtung.set(QStringLiteral("Fachrichtung %1").arg(i % 17));
    s.arzt.set(QStringLiteral("Dr. Arzt %1").arg(i % 23));
    s.diagnose.set(QStringLiteral("Kontrolle %1").arg(i % 31));
    s.kennung = i;
    for (int e = 0; e < 10; ++e) {
        s.laborbezeichnung[e].set(QStringLiteral("Wert %1").arg(e));
        s.laborwert[e].set(QString::number(i % 100));
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir ordner;
    buch_ordner(ordner.path());
    if (!saetze_schreiben<TLabor_satz>(lab_pfad(), &satz, "lab")) return 1;

    double t_liste = 1e9, t_platt = 1e9;
    for (int r = 0; r < kRunden; ++r) {
        Tlab_anz* l = Tlab_anz::instanz();
        t_liste = std::min(t_liste, sekunden([&] {
                               l->daten_ansehen();
                               QCoreApplication::processEvents();
                           }));
        l->hide();

        // The same cells into a plain table: read the same file, one item per cell.
        const auto zellen = [](int z, const TLabor_satz& s) -> std::array<QString, kSpalten> {
            return {QString::number(z), s.patient.get(), s.fachrichtung.get(),      s.arzt.get(),
                    s.diagnose.get(),   s.datum.get(),   QString::number(s.kennung)};
        };
        t_platt = std::min(t_platt, platte_tabelle<TLabor_satz>(lab_pfad(), l->size(), zellen));
    }
    const std::string liste = "lab list of " + std::to_string(kAnzahl) + " records opened";
    ergebnis(liste.c_str(), "lab list", t_liste, t_platt, 2);
    Tlab_anz::freigeben();
    return 0;
}
