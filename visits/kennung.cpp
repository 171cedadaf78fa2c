/*
 * Finds a free record id by gathering the ids of three files into one set and counting up from 1.
 * The overload with paths does the search, the one without aims it at the active book, and
 * freie_kennung_holen adds the message and the global naechste_kennung. One unreadable file ends
 * the search, because an id missing from the set could be given out twice.
 */
#include "visits/kennung.h"
#include "storage/dateiarten.h"

#include <QFileInfo>
#include <QSet>
#include <cstring>

#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/satz/buch_satz.h"
#include "storage/satz/labor_satz.h"
#include "storage/satz/medi_satz.h"
#include "storage/satz_datei.h"

namespace {

// Adds the int32 at `offset` of every record to `ids`; false when the file exists but
// cannot be read.
bool ids_sammeln(const QString& pfad, int satzgroesse, int offset, QSet<int>& ids) {
    // A missing file is a success that adds nothing, as a book need not have medications or lab
    // values yet.
    if (pfad.isEmpty() || !QFileInfo::exists(pfad)) return true;
    const SatzDatei datei(pfad, satzgroesse);
    return datei.durchlaufen([&](int, const char* satz) {
        std::int32_t id = 0;
        std::memcpy(&id, satz + offset, sizeof id);
        ids.insert(id);
        return true;
    });
}

}  // namespace

std::optional<int> naechste_kennung_ermitteln(const QString& sal_pfad, const QString& med_pfad,
                                              const QString& lab_pfad, QString* fehler_datei) {
    QSet<int> belegt;
    const struct {
        const QString& pfad;
        int groesse, offset;
    } dateien[] = {
        {sal_pfad, static_cast<int>(sizeof(TBuch_satz)), static_cast<int>(offsetof(TBuch_satz, kennung))},
        {med_pfad, static_cast<int>(sizeof(TMedi_satz)), static_cast<int>(offsetof(TMedi_satz, kennung))},
        {lab_pfad, static_cast<int>(sizeof(TLabor_satz)), static_cast<int>(offsetof(TLabor_satz, kennung))},
    };
    for (const auto& d : dateien) {
        if (!ids_sammeln(d.pfad, d.groesse, d.offset, belegt)) {
            if (fehler_datei) *fehler_datei = QFileInfo(d.pfad).fileName();
            return std::nullopt;
        }
    }
    // Gaps are filled: with 1, 2 and 4 taken the result is 3. Ids of 0 or less in the set have no
    // effect, since counting starts at 1.
    int kandidat = 1;
    while (belegt.contains(kandidat)) ++kandidat;
    return kandidat;
}

std::optional<int> naechste_kennung_ermitteln(QString* fehler_datei) {
    return naechste_kennung_ermitteln(buch_datei(endung::kSal), buch_datei(endung::kMed), buch_datei(endung::kLab),
                                      fehler_datei);
}

QString kennung_fehler_text(const QString& datei_name) {
    return QStringLiteral("\n  Die Datei \"%1\" konnte nicht gelesen werden.  \n"
                          "  Die Datensatz Kennung kann nicht vergeben werden,  \n"
                          "  die Daten werden nicht gespeichert.  \n")
        .arg(datei_name);
}

std::optional<int> freie_kennung_holen() {
    // Reset before the search so that a failure cannot leave the id of an earlier save behind.
    naechste_kennung = 1;
    QString datei;
    const std::optional<int> id = naechste_kennung_ermitteln(&datei);
    if (!id) {
        meldung(kennung_fehler_text(datei), MeldungArt::Fehler);
        return std::nullopt;
    }
    naechste_kennung = *id;
    return id;
}
