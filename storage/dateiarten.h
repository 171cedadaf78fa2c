#pragma once
// The table of the ordered and appended data files: record size, key fields and the order
// in which a new record is stored, the question before a whole file is erased, and the
// temporary file of the sorts.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "meldung.h"

enum class Ordnung {
    Sortierrichtung,  // by the book's sort setting (1 ascending, 2 descending, else appended)
    GueltigAufsteigend,  // ascending; records without a valid date are passed over
    Aufsteigend,      // ascending by date
    Messreihe,        // ascending by date, then time
    Angehaengt,       // always appended
};

struct Dateiart {
    const char* endung;     // ".Sal", or the fixed name "Termin.trm"
    int satzgroesse;
    Ordnung ordnung;
    int datum_offset, datum_kapazitaet;
    int zeit_offset = -1, zeit_kapazitaet = 0;
    const char* schwelle = "";      // dates not greater than this text are passed over
    const char* loesch_frage = nullptr;
    const char* temp_endung = nullptr;  // temporary file of the sort
    Rueckmeldeziel ziel = Rueckmeldeziel::Dateneingabe;
};

namespace dateiart {
extern const Dateiart sal, lab, med, arc, zuz, ipf, blt, blz, gew, tem, pef, smz, termin;
}

// The key texts of one record (raw Windows-1252 bytes of the short strings).
struct Schluessel {
    QByteArray datum;
    QByteArray zeit;
};
// `satz` holds the record from byte `von` on (0: the whole record).
Schluessel schluessel_aus(const Dateiart& art, const char* satz, int von = 0);

// 0-based position before which the new record belongs (the count of records when it goes at
// the end). `bestand(i, s)` gives the key of record i (0-based) and false when it cannot be read.
// A new record whose own date does not convert is appended.
int position_finden(const Dateiart& art, int sortierung, int anzahl,
                    const std::function<bool(int, Schluessel&)>& bestand, const Schluessel& neu);
