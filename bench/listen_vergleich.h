#pragma once
// The frame the list benchmarks share: timing, the record file written up front, and the plain
// QTableWidget filled with the same cells from the same file, to compare a list window against.

#include <QApplication>
#include <QList>
#include <QTableWidget>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>

#include "appearance/farben.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"

namespace listen_vergleich {

constexpr int kAnzahl = 10000;
constexpr int kSpalten = 7;

// A fresh program folder at pfad with the default colours and the book "Buch" active.
inline void buch_ordner(const QString& pfad) {
    globale_zuruecksetzen(pfad);
    farben_grundwerte(farb_satz);
    aktives_buch = QStringLiteral("Buch");
}

template <class F>
double sekunden(F f) {
    const auto a = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

// Writes kAnzahl records made by satz(i) to the file; false (with a line on stderr) when it failed.
template <class Satz, class Macher>
bool saetze_schreiben(const QString& pfad, Macher satz, const char* datei_art) {
    QList<QByteArray> saetze;
    for (int i = 0; i < kAnzahl; ++i) {
        const Satz s = satz(i);
        saetze << QByteArray(reinterpret_cast<const char*>(&s), sizeof s);
    }
    SatzDatei d(pfad, sizeof(Satz));
    if (!d.ersetzen(saetze)) {
        std::fprintf(stderr, "%s file could not be written\n", datei_art);
        return false;
    }
    return true;
}

// The time to read the file into a plain table of the given size, one item per cell; zellen_von
// gives the cells of record z.
template <class Satz>
double platte_tabelle(const QString& pfad, QSize groesse,
                      const std::function<std::array<QString, kSpalten>(int z, const Satz& s)>& zellen_von) {
    QTableWidget t;
    t.resize(groesse);
    return sekunden([&] {
        t.clear();
        t.setColumnCount(kSpalten);
        t.setRowCount(SatzDatei(pfad, sizeof(Satz)).anzahl());
        (void)SatzDatei(pfad, sizeof(Satz)).durchlaufen([&](int z, const char* p) {
            Satz s;
            std::memcpy(&s, p, sizeof s);
            const std::array<QString, kSpalten> zellen = zellen_von(z, s);
            for (int c = 0; c < kSpalten; ++c) t.setItem(z - 1, c, new QTableWidgetItem(zellen[c]));
            return true;
        });
        t.show();
        QCoreApplication::processEvents();
    });
}

// Both times and their ratio against the target; `liste` names the list window's run, `kurz` the
// list in the ratio line.
inline void ergebnis(const char* liste, const char* kurz, double t_liste, double t_platt, double ziel) {
    std::printf("%s: %.3f s\n", liste, t_liste);
    std::printf("plain QTableWidget filled with the same cells: %.3f s\n", t_platt);
    std::printf("ratio %s / plain table: %.2f (target at most %g)\n", kurz, t_liste / t_platt, ziel);
}

}  // namespace listen_vergleich
