// Benchmark of the blood-pressure list: opening "Blutdruckwerte bearbeiten/ansehen" on a
// series of 10,000 readings with its chart (reading, filling, rating, chart, fitting the
// widths) against filling a plain QTableWidget with the same cells, side by side in one run.
// Prints both times and the ratio (target at most 3).

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <algorithm>
#include <string>

#include "bench/listen_vergleich.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "vitals/messlisten.h"
#include "vitals/messreihen.h"

using namespace listen_vergleich;

namespace {

constexpr int kRunden = 3;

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
    buch_ordner(ordner.path());
    messreihe_name = QStringLiteral("Buch");
    stamm_satz.diagramm_blutdruck = 1;
    if (qEnvironmentVariableIsSet("OHNE_DIAGRAMM")) stamm_satz.diagramm_typ = 3;
    stamm_satz.farbschalter_blutdruck = 1;
    const int grenzen[6] = {120, 140, 141, 70, 80, 81};
    for (int i = 0; i < 3; ++i) {
        stamm_satz.blutdruck_oben[i] = grenzen[i];
        stamm_satz.blutdruck_unten[i] = grenzen[3 + i];
    }
    const QString pfad = reihen_pfad(Reihenart::Blutdruck);
    if (!saetze_schreiben<TBlutdruck_satz>(pfad, &satz, "series")) return 1;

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
        const auto zellen = [](int z, const TBlutdruck_satz& s) -> std::array<QString, kSpalten> {
            return {QString::number(z),   s.datum.get(), s.uhrzeit.get(),  s.oberer_wert.get(),
                    s.unterer_wert.get(), s.puls.get(),  s.bemerkung.get()};
        };
        t_platt = std::min(t_platt, platte_tabelle<TBlutdruck_satz>(pfad, groesse, zellen));
    }
    const std::string liste = "blood-pressure list of " + std::to_string(kAnzahl) + " readings with its chart opened";
    ergebnis(liste.c_str(), "list", t_liste, t_platt, 3);
    return 0;
}
