#include "dateiarten.h"

#include "datum.h"
#include "short_string.h"

#include <cstring>

namespace dateiart {
// clang-format off
const Dateiart sal {".Sal", 23512, Ordnung::Sortierrichtung, 1283, 10, -1, 0, " . .  ", nullptr, ".aes"};
const Dateiart lab {".lab", 9408, Ordnung::Sortierrichtung, 352, 20, -1, 0, " . .  ", nullptr, ".aab"};
const Dateiart med {".med", 46472, Ordnung::Sortierrichtung, 272, 20, -1, 0, " . .   ", nullptr, ".ame"};
const Dateiart arc {".arc", 6584, Ordnung::Angehaengt, 0, 0};
const Dateiart zuz {".zuz", 544, Ordnung::GueltigAufsteigend, 304, 10, -1, 0, "", nullptr, nullptr,
                    Rueckmeldeziel::Zuzahlung};
const Dateiart ipf {".ipf", 1232, Ordnung::Angehaengt, 0, 0};
const Dateiart blt {".blt", 232, Ordnung::Messreihe, 84, 10, 95, 10, "",
    "Möchten Sie diese Blutdruckdatei wirklich löschen??? \n Alle bereits erfassten Werte gehen dabei verloren. \n       Möchten Sie die LÖSCHUNG vornehmen.??      \n"};
const Dateiart blz {".blz", 296, Ordnung::Messreihe, 144, 10, 155, 10, "",
    "Möchten Sie diese Blutzuckerdatei wirklich löschen??? \n Alle bereits erfassten Werte gehen dabei verloren. \n       Möchten Sie die LÖSCHUNG vornehmen.??      \n"};
const Dateiart gew {".gew", 296, Ordnung::Messreihe, 144, 10, 155, 10, "",
    "Möchten Sie diese Körpergewichtsdatei wirklich löschen??? \n  Alle bereits erfassten Gewichte gehen dabei verloren. \n       Möchten Sie die LÖSCHUNG vornehmen.??      \n"};
const Dateiart tem {".tem", 296, Ordnung::Messreihe, 108, 10, 119, 10, "",
    "Möchten Sie diese Temperaturdatei wirklich löschen??? \n  Alle bereits erfassten Temperaturen gehen dabei verloren. \n       Möchten Sie die LÖSCHUNG vornehmen.??      \n"};
const Dateiart pef {".pef", 920, Ordnung::Messreihe, 76, 20, 118, 20, "",
    "Möchten Sie diese PEF-Datei wirklich löschen??? \n Alle bereits erfassten Werte gehen dabei verloren. \n       Möchten Sie die LÖSCHUNG vornehmen.??      \n"};
const Dateiart smz {".smz", 1360, Ordnung::Aufsteigend, 0, 10, -1, 0, "",
    "Möchten Sie dieses Schmerztagebuch wirklich löschen??? \n   Alle bereits erfassten Werte gehen dabei verloren. \n         Möchten Sie die LÖSCHUNG vornehmen.??      \n"};
const Dateiart termin {"Termin.trm", 744, Ordnung::Aufsteigend, 648, 10, -1, 0, "",
    "Möchten Sie die Termindatei >Termin.trm< wirklich löschen??? \n          Alle bereits erfassten Werte gehen dabei verloren. \n                 Möchten Sie die LÖSCHUNG vornehmen.??      \n"};
// clang-format on
}  // namespace dateiart

namespace {
QByteArray text_bei(const char* satz, int offset, int kapazitaet) {
    if (offset < 0 || kapazitaet <= 0) return {};  // no such field
    const auto laenge = static_cast<unsigned char>(satz[offset]);
    const int n = laenge > kapazitaet ? kapazitaet : laenge;
    return QByteArray(satz + offset + 1, n);
}

QString als_text(const QByteArray& b) { return cp1252::decode(b.constData(), static_cast<std::size_t>(b.size())); }

std::optional<double> tag(const QByteArray& b) { return datum_tagnummer(als_text(b).left(10)); }

// Time as a fraction of the day; a text not greater than "  :  " counts as 0.
std::optional<double> zeit(const QByteArray& b) {
    if (!(b > QByteArray("  :  "))) return 0.0;
    return zeit_bruchteil(als_text(b).left(10));
}
}  // namespace

Schluessel schluessel_aus(const Dateiart& art, const char* satz, int von) {
    return {text_bei(satz, art.datum_offset - von, art.datum_kapazitaet),
            art.zeit_offset < 0 ? QByteArray() : text_bei(satz, art.zeit_offset - von, art.zeit_kapazitaet)};
}

int position_finden(const Dateiart& art, int sortierung, int anzahl,
                    const std::function<bool(int, Schluessel&)>& bestand, const Schluessel& neu) {
    if (art.ordnung == Ordnung::Angehaengt) return anzahl;
    if (art.ordnung == Ordnung::Sortierrichtung && sortierung != 1 && sortierung != 2) return anzahl;
    const auto neu_tag = tag(neu.datum);
    if (!neu_tag) return anzahl;
    std::optional<double> neu_zeit = 0.0;
    if (art.ordnung == Ordnung::Messreihe) {
        neu_zeit = zeit(neu.zeit);
        if (!neu_zeit) return anzahl;
    }
    const QByteArray schwelle(art.schwelle);
    Schluessel s;
    for (int i = 0; i < anzahl; ++i) {
        if (!bestand(i, s)) return i;
        if (art.ordnung == Ordnung::Sortierrichtung && !(s.datum > schwelle)) continue;
        const auto t = tag(s.datum);
        if (!t) {
            if (art.ordnung == Ordnung::GueltigAufsteigend) continue;
            return i + 1;  // an unreadable stored date ends the scan after it
        }
        switch (art.ordnung) {
            case Ordnung::Sortierrichtung:
                if (sortierung == 1 ? *neu_tag < *t : *t < *neu_tag) return i;
                break;
            case Ordnung::GueltigAufsteigend:
            case Ordnung::Aufsteigend:
                if (*neu_tag < *t) return i;
                break;
            case Ordnung::Messreihe: {
                const auto z = zeit(s.zeit);
                if (!z) return i + 1;
                if (*t > *neu_tag || (*t == *neu_tag && *z > *neu_zeit) || (*t >= *neu_tag && *neu_zeit == 0.0))
                    return i;
                break;
            }
            case Ordnung::Angehaengt: break;
        }
    }
    return anzahl;
}
