/*
 * Keeps record files in date and time order: it finds where a new record belongs, inserts it
 * there, and rewrites a whole file in sorted order. Inserting reads just the bytes that span the
 * key fields, while sorting loads the keys of the whole file, works out an order of record numbers
 * in memory and then copies the records in that order. Both paths use the same key building and
 * position search, so a sorted file stays consistent with later inserts. The last functions wrap
 * sorting, deleting and saving with the messages for the user.
 */
#include "geordnet.h"

#include <QFile>
#include <QFileInfo>

#include "storage/datei_ersetzen.h"
#include <algorithm>
#include <filesystem>
#include <numeric>
#include <vector>

#include "platform/datum.h"
#include "platform/short_string.h"

namespace {

// Reads the key span of a record (both key fields in one read).
struct SchluesselLeser {
    // Held by reference, so the Dateiart must outlive the reader.
    const Dateiart& art;
    QFile datei;
    int von, laenge;

    // The span runs from the first length byte to the end of the later field. With a date at 40
    // (capacity 10) and a time at 60 (capacity 5), von is 40, bis is 66 and laenge is 26. A
    // negative zeit_offset means the kind has no time field.
    SchluesselLeser(const Dateiart& a, const QString& pfad) : art(a), datei(pfad) {
        von = art.datum_offset;
        int bis = art.datum_offset + 1 + art.datum_kapazitaet;
        if (art.zeit_offset >= 0) {
            von = std::min(von, art.zeit_offset);
            bis = std::max(bis, art.zeit_offset + 1 + art.zeit_kapazitaet);
        }
        laenge = bis - von;
    }
    // Unbuffered, because the position search jumps between records and needs just a few bytes of
    // each.
    bool oeffnen() { return datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool lesen(int i, Schluessel& s) {
        if (!datei.seek(static_cast<qint64>(i) * art.satzgroesse + von)) return false;
        char puffer[512];
        // A span above 512 bytes or a short read counts as a failure, and s keeps its old value.
        if (laenge > static_cast<int>(sizeof puffer) || datei.read(puffer, laenge) != laenge) return false;
        s = schluessel_aus(art, puffer, von);
        return true;
    }
};

}  // namespace

std::optional<std::vector<Schluessel>> schluessel_lesen(const Dateiart& art, const QString& pfad) {
    SchluesselLeser spanne(art, pfad);  // the span of the key fields
    std::vector<Schluessel> r;
    // The callback receives the bytes of the span, not the whole record. That is why spanne.von
    // goes along, so that the field offsets can be taken relative to it.
    const bool ok = SatzDatei(pfad, art.satzgroesse).felder_durchlaufen({{spanne.von, spanne.laenge}}, [&](int, const char* p) {
        r.push_back(schluessel_aus(art, p, spanne.von));
        return true;
    });
    // Keys gathered before a failure are dropped, so a caller gets the complete list or none.
    if (!ok) return std::nullopt;
    return r;
}

int einfuege_position_ermitteln(const Dateiart& art, const QString& pfad, const void* satz, int sortierung) {
    SatzDatei datei(pfad, art.satzgroesse);
    const int anzahl = datei.anzahl();
    const Schluessel neu = schluessel_aus(art, static_cast<const char*>(satz));
    // A kind that is appended needs no search, and in an empty file the end is position 0.
    if (art.ordnung == Ordnung::Angehaengt || anzahl == 0) return anzahl;
    SchluesselLeser leser(art, pfad);
    // A file that cannot be opened for the search also yields the end position; the error is not
    // reported here.
    if (!leser.oeffnen()) return anzahl;
    return position_finden(art, sortierung, anzahl, [&](int i, Schluessel& s) { return leser.lesen(i, s); }, neu);
}

bool geordnet_einfuegen(const Dateiart& art, const QString& pfad, const void* satz, int sortierung,
                        int* position, int* anzahl_vorher) {
    SatzDatei datei(pfad, art.satzgroesse);
    if (!datei.existiert()) return false;
    const int anzahl = datei.anzahl();
    const int pos = einfuege_position_ermitteln(art, pfad, satz, sortierung);
    // Both outputs are set before the insert, so they are filled even when it then returns false.
    // The count was taken earlier and does not include the new record.
    if (position) *position = pos;
    if (anzahl_vorher) *anzahl_vorher = anzahl;
    return datei.einfuegen(pos, satz);
}

SortErgebnis geordnet_sortieren(const Dateiart& art, const QString& pfad, const QString& temp_pfad, int sortierung) {
    // Checked before any file is touched, so a missing setting leaves the temporary file as it was
    // too.
    if (sortierung != 1 && sortierung != 2) return SortErgebnis::KeineRichtung;
    SatzDatei datei(pfad, art.satzgroesse);
    if (!datei.existiert()) return SortErgebnis::KeineDatei;

    // Keys of every record, the file read once from its start in large blocks (read-ahead
    // works on a cold cache, and the records are in the cache for the writing below).
    const int anzahl = datei.anzahl();
    std::vector<Schluessel> schluessel;
    schluessel.reserve(static_cast<std::size_t>(anzahl));
    if (!datei.durchlaufen([&](int, const char* satz) {
            schluessel.push_back(schluessel_aus(art, satz));
            return true;
        }) ||
        static_cast<int>(schluessel.size()) != anzahl)
        return SortErgebnis::Fehler;

    // Dated records are stored again in order; the others follow in their old order.
    const QByteArray maske = kLeeresDatum.toLatin1();
    std::vector<int> datiert, rest;
    // A date equal to or below the mask goes to rest. Both lists hold record numbers in file
    // order.
    for (int i = 0; i < anzahl; ++i)
        (schluessel[static_cast<std::size_t>(i)].datum > maske ? datiert : rest).push_back(i);

    std::vector<double> tage(static_cast<std::size_t>(anzahl), 0.0);
    bool alle_lesbar = true;
    for (int i : datiert) {
        // Text after the tenth character is ignored, so dates are compared as day numbers and not
        // as text.
        const auto t = datum_tagnummer(cp1252::decode(schluessel[static_cast<std::size_t>(i)].datum.constData(),
                                                      static_cast<std::size_t>(schluessel[static_cast<std::size_t>(i)].datum.size())).left(10));
        // One date that cannot be read, or that is not above art.schwelle, switches the whole file
        // to the replay below; the day numbers are then unused.
        if (!t || !(schluessel[static_cast<std::size_t>(i)].datum > QByteArray(art.schwelle))) alle_lesbar = false;
        else tage[static_cast<std::size_t>(i)] = *t;
    }
    std::vector<int> folge;
    if (alle_lesbar) {
        // Inserting one by one after equal keys gives exactly the stable sort.
        folge = datiert;
        // Equal days keep their file order in both directions: days 5, 3, 5 in records 0, 1, 2
        // give 1, 0, 2 ascending and 0, 2, 1 descending.
        std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) {
            return sortierung == 1 ? tage[static_cast<std::size_t>(a)] < tage[static_cast<std::size_t>(b)]
                                   : tage[static_cast<std::size_t>(a)] > tage[static_cast<std::size_t>(b)];
        });
    } else {
        // Unreadable dates: replay the inserts on the keys in memory.
        for (int i : datiert) {
            // Position k refers to the records placed so far, so folge translates it to a record
            // number before the key is looked up.
            const int pos = position_finden(art, sortierung, static_cast<int>(folge.size()),
                [&](int k, Schluessel& s) { s = schluessel[static_cast<std::size_t>(folge[static_cast<std::size_t>(k)])]; return true; },
                schluessel[static_cast<std::size_t>(i)]);
            folge.insert(folge.begin() + pos, i);
        }
    }
    folge.insert(folge.end(), rest.begin(), rest.end());

    // Keep the old content as the temporary file: a hard link where the file system allows it.
    if (QFileInfo::exists(temp_pfad) && !QFile::remove(temp_pfad)) return SortErgebnis::Fehler;
    std::error_code ec;
    std::filesystem::create_hard_link(pfad.toStdString(), temp_pfad.toStdString(), ec);
    // The plain copy is the fallback, for instance on a file system without hard links. Without a
    // kept copy the sort stops before the data file is replaced.
    if (ec && !datei_kopieren(pfad, temp_pfad)) return SortErgebnis::Fehler;

    satz_dateien_geaendert();
    // Opened before the replacement starts: the callback reads the old records from here while it
    // fills the new content.
    QFile ein(pfad);
    if (!ein.open(QIODevice::ReadOnly)) return SortErgebnis::Fehler;
    QByteArray puffer(art.satzgroesse, 0);
    const bool ok = datei_ersetzen(pfad, [&](QIODevice& aus) {
        for (int i : folge) {
            // Records are fetched by their old number, so with folge 2, 0, 1 the third old record
            // is written first. Any short read or write ends the replacement as failed.
            if (!ein.seek(static_cast<qint64>(i) * art.satzgroesse) ||
                ein.read(puffer.data(), art.satzgroesse) != art.satzgroesse || aus.write(puffer) != art.satzgroesse)
                return false;
        }
        return true;
    });
    return ok ? SortErgebnis::Sortiert : SortErgebnis::Fehler;
}

bool sortieren_gemeldet(const Dateiart& art, const QString& pfad, const QString& temp_pfad, int sortierung) {
    switch (geordnet_sortieren(art, pfad, temp_pfad, sortierung)) {
        case SortErgebnis::Sortiert: return true;
        case SortErgebnis::KeineRichtung: meldung(kSortRichtungFehlt); return false;
        // A missing file gives false without a message, unlike the other failures.
        case SortErgebnis::KeineDatei: return false;
        case SortErgebnis::Fehler: meldung(kSortFehler, MeldungArt::Fehler); return false;
    }
    return false;
}

bool datei_loeschen_mit_frage(const QString& frage_text, const QString& pfad) {
    // No is the preset answer, and the question comes before the test for the file. A missing file
    // therefore returns false without a message even after Yes.
    if (frage(frage_text, MeldungArt::Information, Knoepfe::JaNein, Vorgabe::Nein) != Antwort::Ja) return false;
    if (!QFileInfo::exists(pfad)) return false;
    if (!QFile::remove(pfad)) {
        meldung(kLoeschFehler);
        return false;
    }
    return true;
}

// Hands ok back unchanged, so a caller can report and return the result in one step.
bool speichern_melden(bool ok, Rueckmeldeziel ziel) {
    if (ok) rueckmeldung_gespeichert(ziel);
    else meldung(kSpeicherFehler, MeldungArt::Fehler);
    return ok;
}
