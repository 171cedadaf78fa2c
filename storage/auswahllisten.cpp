#include "auswahllisten.h"

#include <QHash>
#include <algorithm>

#include "short_string.h"

namespace auswahl {
namespace {
struct Liste {
    QStringList werte;
    bool sortiert = false;
};
QHash<QString, Liste>& alle() {
    static QHash<QString, Liste> listen;
    return listen;
}
bool kleiner(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }
}  // namespace

QStringList eintraege(const QString& liste) { return alle().value(liste).werte; }

int finden(const QString& liste, const QString& wert) {
    const auto it = alle().constFind(liste);
    if (it == alle().cend()) return -1;
    for (qsizetype i = 0; i < it->werte.size(); ++i)
        if (QString::compare(it->werte[i], wert, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

bool hinzufuegen(const QString& liste, const QString& wert) {
    if (finden(liste, wert) >= 0) return false;
    Liste& l = alle()[liste];
    if (l.sortiert) {
        const auto pos = std::upper_bound(l.werte.begin(), l.werte.end(), wert, kleiner);
        l.werte.insert(pos, wert);
    } else {
        l.werte.append(wert);
    }
    return true;
}

void leeren(const QString& liste) { alle()[liste].werte.clear(); }
void leeren(const QStringList& listen) {
    for (const QString& l : listen) leeren(l);
}

void kopieren(const QString& quelle, const QString& ziel) {
    Liste& z = alle()[ziel];
    z.werte = alle().value(quelle).werte;
    if (z.sortiert) std::stable_sort(z.werte.begin(), z.werte.end(), kleiner);
}
void kopieren(const QString& quelle, const QStringList& ziele) {
    for (const QString& z : ziele) kopieren(quelle, z);
}

void sortiert_setzen(const QString& liste, bool s) {
    Liste& l = alle()[liste];
    l.sortiert = s;
    if (s) std::stable_sort(l.werte.begin(), l.werte.end(), kleiner);
}
bool sortiert(const QString& liste) { return alle().value(liste).sortiert; }

void setzen(const QString& liste, const QStringList& werte) { alle()[liste].werte = werte; }

void alle_leeren() { alle().clear(); }

bool nicht_leer_blank(const QString& text) {
    // Byte order of the stored Windows-1252 text against " ".
    return cp1252::encode(text) > QByteArray(" ");
}

QStringList namen(const QString& praefix, int von, int bis) {
    QStringList r;
    for (int i = von; i <= bis; ++i) r << praefix + QString::number(i);
    return r;
}

}  // namespace auswahl
