// Benchmark of the lab list: opening "Laborwerte bearbeiten/ansehen" on a book of 10,000
// lab records (reading, filling, sorting by date, fitting the widths) against filling a
// plain QTableWidget with the same cells, side by side in one run. Prints both times and
// the ratio (target at most 2).

#include <QApplication>
#include <QDate>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "appearance/farben.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/labor.h"
#include "storage/satz_datei.h"
#include "tlab_anz.h"

namespace {

constexpr int kAnzahl = 10000;
constexpr int kRunden = 5;

template <class F>
double sekunden(F f) {
    const auto a = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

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
    globale_zuruecksetzen(ordner.path());
    farben_grundwerte(farb_satz);
    aktives_buch = QStringLiteral("Buch");
    {
        QList<QByteArray> saetze;
        for (int i = 0; i < kAnzahl; ++i) {
            const TLabor_satz s = satz(i);
            saetze << QByteArray(reinterpret_cast<const char*>(&s), sizeof s);
        }
        SatzDatei d(lab_pfad(), sizeof(TLabor_satz));
        if (!d.ersetzen(saetze)) {
            std::fprintf(stderr, "lab file could not be written\n");
            return 1;
        }
    }

    double t_liste = 1e9, t_platt = 1e9;
    for (int r = 0; r < kRunden; ++r) {
        Tlab_anz* l = Tlab_anz::instanz();
        t_liste = std::min(t_liste, sekunden([&] {
                               l->daten_ansehen();
                               QCoreApplication::processEvents();
                           }));
        l->hide();

        // The same cells into a plain table: read the same file, one item per cell.
        QTableWidget t;
        t.resize(l->size());
        t_platt = std::min(t_platt, sekunden([&] {
                               t.clear();
                               t.setColumnCount(7);
                               const int n = SatzDatei(lab_pfad(), sizeof(TLabor_satz)).anzahl();
                               t.setRowCount(n);
                               SatzDatei(lab_pfad(), sizeof(TLabor_satz)).durchlaufen([&](int z, const char* p) {
                                   TLabor_satz s;
                                   std::memcpy(&s, p, sizeof s);
                                   const QString zellen[7] = {
                                       QString::number(z), s.patient.get(), s.fachrichtung.get(),      s.arzt.get(),
                                       s.diagnose.get(),   s.datum.get(),   QString::number(s.kennung)};
                                   for (int c = 0; c < 7; ++c) t.setItem(z - 1, c, new QTableWidgetItem(zellen[c]));
                                   return true;
                               });
                               t.show();
                               QCoreApplication::processEvents();
                           }));
    }
    std::printf("lab list of %d records opened: %.3f s\n", kAnzahl, t_liste);
    std::printf("plain QTableWidget filled with the same cells: %.3f s\n", t_platt);
    std::printf("ratio lab list / plain table: %.2f (target at most 2)\n", t_liste / t_platt);
    Tlab_anz::freigeben();
    return 0;
}
