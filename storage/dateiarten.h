#pragma once
// The table of the kinds of data files: record size, key fields and the order in which a new
// record is stored, the question before a whole file is erased, the temporary file of the
// sorts, and the flags from which the new-book, deletion, sort and restore lists are made.

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "storage/rueckmeldeziel.h"

enum class Ordnung {
    Sortierrichtung,  // by the book's sort setting (1 ascending, 2 descending, else appended)
    GueltigAufsteigend,  // ascending; records without a valid date are passed over
    Aufsteigend,      // ascending by date
    Messreihe,        // ascending by date, then time
    Angehaengt,       // always appended
};

// What the book's and the folder's lists do with a kind of file.
enum Merkmal : unsigned {
    kMitBuchGeloescht = 1u << 0,   // deleting the book removes it (<book><ending>, or its series files)
    kReihe = 1u << 1,              // a measurement series: several files per book, owned by name prefix
    kSortierbar = 1u << 2,         // a sort command rewrites it in order
    kWiederherstellbar = 1u << 3,  // a restore brings back "*<ending>" (any case)
};

// One kind of file of the data folder. The record files carry their layout's size and key
// offsets; the others only their ending and flags.
struct Dateiart {
    const char* endung;   // ".Sal", or the fixed name "Termin.trm"; found on disk regardless of case
    int satzgroesse = 0;  // 0: no record file of this program's layouts
    Ordnung ordnung = Ordnung::Angehaengt;
    int datum_offset = 0, datum_kapazitaet = 0;
    int zeit_offset = -1, zeit_kapazitaet = 0;
    const char* schwelle = "";      // dates not greater than this text are passed over
    const char* loesch_frage = nullptr;
    const char* temp_endung = nullptr;  // temporary file of the sort
    Rueckmeldeziel ziel = Rueckmeldeziel::Dateneingabe;
    unsigned merkmale = 0;
    int neu_rang = 0;                 // place among the files of a new book (1 …); 0: not one of them
    const char* neu_frage = nullptr;  // the new-book question when the file exists
};

// The endings of the book's files.
namespace endung {
inline constexpr QLatin1StringView kSal{".Sal"};
inline constexpr QLatin1StringView kSti{".sti"};
inline constexpr QLatin1StringView kZuz{".zuz"};
inline constexpr QLatin1StringView kTrm{".trm"};
inline constexpr QLatin1StringView kLab{".lab"};
inline constexpr QLatin1StringView kMed{".med"};
inline constexpr QLatin1StringView kArc{".arc"};
inline constexpr QLatin1StringView kIpf{".ipf"};
// The measurement series and the pain diary (<book><series name><ending>).
inline constexpr QLatin1StringView kBlt{".blt"};
inline constexpr QLatin1StringView kBlz{".blz"};
inline constexpr QLatin1StringView kGew{".gew"};
inline constexpr QLatin1StringView kTem{".tem"};
inline constexpr QLatin1StringView kPef{".pef"};
inline constexpr QLatin1StringView kSmz{".smz"};
// The three kinds of application plan.
inline constexpr QLatin1StringView kApl{".Apl"};
inline constexpr QLatin1StringView kApm{".Apm"};
inline constexpr QLatin1StringView kApn{".Apn"};
// The sorts' temporaries (the old content of ".Sal", ".lab", ".med") and the saved entry.
inline constexpr QLatin1StringView kAes{".aes"};
inline constexpr QLatin1StringView kAab{".aab"};
inline constexpr QLatin1StringView kAme{".ame"};
inline constexpr QLatin1StringView kZws{".zws"};
}  // namespace endung

// The wildcard masks the lists and choosers search with (after the book name), in the
// spelling under which the series commands create their files; matching disregards case.
namespace dateimaske {
inline constexpr QLatin1StringView kSal{"*.Sal"};
inline constexpr QLatin1StringView kZuz{"*.Zuz"};
inline constexpr QLatin1StringView kMed{"*.med"};
inline constexpr QLatin1StringView kBlt{"*.Blt"};
inline constexpr QLatin1StringView kBlz{"*.Blz"};
inline constexpr QLatin1StringView kGew{"*.Gew"};
inline constexpr QLatin1StringView kTem{"*.Tem"};
inline constexpr QLatin1StringView kPef{"*.pef"};
inline constexpr QLatin1StringView kSmz{"*.smz"};
}  // namespace dateimaske

namespace dateiart {
extern const Dateiart sal, sti, lab, med, arc, zuz, trm, ipf, blt, blz, gew, tem, pef, smz, termin;
}

// Every kind of file, in the order the deletion of a book lists them.
const std::vector<const Dateiart*>& dateiarten();
// The kinds with all of these flags, in that order.
std::vector<const Dateiart*> dateiarten_mit(unsigned merkmale);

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
