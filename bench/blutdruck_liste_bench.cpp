// Benchmark of the blood-pressure list: opening "Blutdruckwerte bearbeiten/ansehen" on a
// series of 10,000 readings with its chart (reading, filling, rating, chart, fitting the
// widths) against filling a plain QTableWidget with the same cells, side by side in one run.
// Prints both times and the ratio (target at most 3).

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
#include "storage/satz_datei.h"
#include "vitals/messlisten.h"
#include "vitals/messreihen.h"

namespace {

constexpr int kAnzahl = 10000;
constexpr int kRunden = 3;

template <class F>
double sekunden(F f) {
    const auto a = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

TBlutdruck_satz satz(int i) {
    TBlutdruck_satz s{};
    s.datum.set(QDate(2000, 1, 1).addDays(i / 2).toString(QStringLiteral("dd.MM.yyyy")));
    s.uhrzeit.set(i % 2 ? QStringLiteral("19:30") : QStringLiteral("07:45"));
    s.oberer_wert.set(QString::number(110 + i % 45));
    s.unterer_wert.set(QString::number(65 + i % 30));
    s.puls.set(QString::number(55 + i % 40));
    s.bemerkung.set(QStringLiteral("Messung %1").arg(i % 13));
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
    messreihe_name = QStringLiteral("Buch");
    stamm_satz.diagramm_blutdruck = 1;
    if (qEnvironmentVariableIsSet("OHNE_DIAGRAMM")) stamm_satz.diagramm_typ = 3;
    stamm_satz.farbschalter_blutdruck = 1;
    const int grenzen[6] = {120, 140, 141, 70, 80, 81};
    for (int i = 0; i < 3; ++i) {
        stamm_satz.blutdruck_oben[i] = grenzen[i];
        stamm_satz.blutdruck_unten[i] = grenzen[3 + i];
    }
    {
        QList<QByteArray> saetze;
        for (int i = 0; i < kAnzahl; ++i) {
            const TBlutdruck_satz s = satz(i);
            saetze << QByteArray(reinterpret_cast<const char*>(&s), sizeof s);
        }
        SatzDatei d(reihen_pfad(Reihenart::Blutdruck), sizeof(TBlutdruck_satz));
        if (!d.ersetzen(saetze)) {
            std::fprintf(stderr, "series file could not be written\n");
            return 1;
        }
    }

    double t_liste = 1e9, t_platt = 1e9;
    for (int r = 0; r < kRunden; ++r) {
        auto* l = new Tform22;
        l->CheckBox_lesen();
        t_liste = std::min(t_liste, sekunden([&] {
                               l->daten_ansehen();
                               QCoreApplication::processEvents();
                           }));
        const QSize groesse = l->size();
        l->hide();
        delete l;

        // The same cells into a plain table: read the same file, one item per cell.
        QTableWidget t;
        t.resize(groesse);
        t_platt = std::min(t_platt, sekunden([&] {
                               t.clear();
                               t.setColumnCount(7);
                               const QString pfad = reihen_pfad(Reihenart::Blutdruck);
                               t.setRowCount(SatzDatei(pfad, sizeof(TBlutdruck_satz)).anzahl());
                               (void)SatzDatei(pfad, sizeof(TBlutdruck_satz)).durchlaufen([&](int z, const char* p) {
                                   TBlutdruck_satz s;
                                   std::memcpy(&s, p, sizeof s);
                                   const QString zellen[7] = {QString::number(z),  s.datum.get(),
                                                              s.uhrzeit.get(),     s.oberer_wert.get(),
                                                              s.unterer_wert.get(), s.puls.get(),
                                                              s.bemerkung.get()};
                                   for (int c = 0; c < 7; ++c) t.setItem(z - 1, c, new QTableWidgetItem(zellen[c]));
                                   return true;
                               });
                               t.show();
                               QCoreApplication::processEvents();
                           }));
    }
    std::printf("blood-pressure list of %d readings with its chart opened: %.3f s\n", kAnzahl, t_liste);
    std::printf("plain QTableWidget filled with the same cells: %.3f s\n", t_platt);
    std::printf("ratio list / plain table: %.2f (target at most 3)\n", t_liste / t_platt);
    return 0;
}
