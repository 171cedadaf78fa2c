#include "auswahllisten.h"

#include <QHash>
#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/short_string.h"

namespace auswahl {
namespace {
// A list with its index: the case-folded form of every entry, so that the distinct test of
// an addition costs one hash look-up instead of a scan of the list.
struct Liste {
    QStringList werte;
    QHash<QString, int> index;  // folded entry -> how many entries fold to it
    bool sortiert = false;
    bool geordnet = true;  // the entries stand in the list order (checked or kept so)

    void neu_indizieren() {
        index.clear();
        for (const QString& w : werte) ++index[w.toCaseFolded()];
    }
};
QHash<QString, Liste>& alle() {
    static QHash<QString, Liste> listen;
    return listen;
}
bool kleiner(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }

// std::stable_sort by kleiner, with each value folded once instead of in every comparison: the
// sort key of a value is each character folded as the case-insensitive comparison folds it, so
// that comparing keys exactly orders as kleiner does. A value with surrogates or a character
// folding outside 16 bits (the comparison folds pairs as one code point) sorts by kleiner.
void stabil_sortieren(QStringList& werte) {
    std::u16string schluessel;                               // the keys one after another
    std::vector<std::pair<std::size_t, std::size_t>> lage;  // start and length of each key
    lage.reserve(static_cast<std::size_t>(werte.size()));
    for (const QString& w : werte) {
        lage.emplace_back(schluessel.size(), static_cast<std::size_t>(w.size()));
        for (const QChar c : w) {
            const char32_t f = QChar::toCaseFolded(static_cast<char32_t>(c.unicode()));
            if (c.isSurrogate() || f > 0xFFFF) {
                std::stable_sort(werte.begin(), werte.end(), kleiner);
                return;
            }
            schluessel.push_back(static_cast<char16_t>(f));
        }
    }
    const auto key = [&](std::size_t i) { return std::u16string_view(schluessel).substr(lage[i].first, lage[i].second); };
    std::vector<std::size_t> folge(lage.size());
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    std::stable_sort(folge.begin(), folge.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    QStringList sortiert;
    sortiert.reserve(werte.size());
    for (const std::size_t i : folge) sortiert << std::move(werte[static_cast<qsizetype>(i)]);
    werte = std::move(sortiert);
}

// Stable alphabetical order; a list already in order (the usual case) is only checked, and
// one known to be in order not even that.
void ordnen(Liste& l) {
    if (!l.geordnet && !std::is_sorted(l.werte.cbegin(), l.werte.cend(), kleiner)) stabil_sortieren(l.werte);
    l.geordnet = true;
}
}  // namespace

QStringList eintraege(const QString& liste) { return alle().value(liste).werte; }

int finden(const QString& liste, const QString& wert) {
    const auto it = alle().constFind(liste);
    if (it == alle().cend() || !it->index.contains(wert.toCaseFolded())) return -1;
    for (qsizetype i = 0; i < it->werte.size(); ++i)
        if (QString::compare(it->werte[i], wert, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

bool hinzufuegen(const QString& liste, const QString& wert) {
    Liste& l = alle()[liste];
    const QString schluessel = wert.toCaseFolded();
    if (l.index.contains(schluessel)) return false;
    // Equal regardless of case by the list's comparison, though folded differently: rare.
    if (l.sortiert) {
        const auto pos = std::upper_bound(l.werte.begin(), l.werte.end(), wert, kleiner);
        if (pos != l.werte.begin() && QString::compare(*(pos - 1), wert, Qt::CaseInsensitive) == 0) return false;
        l.werte.insert(pos, wert);
    } else {
        l.werte.append(wert);
        l.geordnet = false;
    }
    ++l.index[schluessel];
    return true;
}

void alle_hinzufuegen(const QString& liste, const QStringList& werte) {
    Liste& l = alle()[liste];
    QStringList neu;
    neu.reserve(werte.size());
    for (const QString& w : werte) {
        int& zahl = l.index[w.toCaseFolded()];  // an entry's count is never 0
        if (zahl != 0) continue;
        zahl = 1;
        neu << w;
    }
    if (!l.sortiert) {
        if (!neu.isEmpty()) l.geordnet = false;
        l.werte += neu;
        return;
    }
    // Inserting each after its equals is a stable sort of the new values merged behind the
    // equal old ones.
    stabil_sortieren(neu);
    QStringList zusammen;
    zusammen.reserve(l.werte.size() + neu.size());
    std::merge(l.werte.cbegin(), l.werte.cend(), neu.cbegin(), neu.cend(), std::back_inserter(zusammen), kleiner);
    l.werte = std::move(zusammen);
}

void leeren(const QString& liste) {
    Liste& l = alle()[liste];
    l.werte.clear();
    l.index.clear();
    l.geordnet = true;
}
void leeren(const QStringList& listen) {
    for (const QString& l : listen) leeren(l);
}

void kopieren(const QString& quelle, const QString& ziel) {
    Liste& z = alle()[ziel];
    const auto q = alle().constFind(quelle);
    if (q == alle().cend()) {
        z.werte.clear();
        z.index.clear();
        z.geordnet = true;
    } else {
        z.werte = q->werte;
        z.index = q->index;
        z.geordnet = q->geordnet;
    }
    if (z.sortiert) ordnen(z);
}
void kopieren(const QString& quelle, const QStringList& ziele) {
    for (const QString& z : ziele) kopieren(quelle, z);
}

void sortiert_setzen(const QString& liste, bool s) {
    Liste& l = alle()[liste];
    l.sortiert = s;
    if (s) ordnen(l);
}
bool sortiert(const QString& liste) { return alle().value(liste).sortiert; }

void setzen(const QString& liste, const QStringList& werte) {
    Liste& l = alle()[liste];
    l.werte = werte;
    l.geordnet = false;
    l.neu_indizieren();
}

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
