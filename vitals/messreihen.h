#pragma once
// The measurement series as the vital-sign windows read and change them: the active book's
// series files of a kind, their readings with the values converted, the colour bands, the
// cell texts of the lists, the date-range scan, removing and changing one reading, and the
// comparison of a new blood-sugar value with the series' first one. No widgets.
//
// A reading whose date or value does not read is passed over (the readings around it count).

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include <cstring>

#include "storage/dateiarten.h"
#include "storage/satz_datei.h"
#include "storage/satz/blutdruck_satz.h"
#include "storage/satz/blutzucker_satz.h"
#include "storage/satz/stamm_satz.h"

enum class Reihenart { Blutdruck, Blutzucker, Gewicht, Temperatur, Pef };

// File kind of a series kind (record size, extension, date field).
const Dateiart& reihen_dateiart(Reihenart art);
// The mask of the kind's series after the book name ("*.Blt").
QString reihen_maske(Reihenart art);
// Path of the series file messreihe_name + extension.
QString reihen_pfad(Reihenart art);

// The active book's series files of a kind (file names, in folder order): the files matching
// aktives_buch + maske whose longest matching book name is the active book.
QStringList buch_reihen(const QString& maske);

// A decimal text with comma ("120", "5,5", "-3"); nullopt for any other text.
std::optional<double> dezimal_lesen(const QString& text);
// The decimal text of a number: up to 15 significant digits, no trailing zeros, comma.
QString dezimal_text(double wert);

struct BlutdruckWert {
    int nr = 0;  // position in the file, from 1
    TBlutdruck_satz satz{};
    QDate datum;
    double oben = 0.0, unten = 0.0;
};
struct BlutzuckerWert {
    int nr = 0;
    TBlutzucker_satz satz{};
    QDate datum;
    double wert = 0.0;
};

// The readings of a series file of records T in file order: a Wert gets the record's position
// (nr) and bytes (satz); `umwandeln` fills its values and says whether it reads (a reading that
// does not is passed over). nullopt when the file is missing or cannot be read; `anzahl` (when
// given) receives the file's record count.
template <typename T, typename Wert, typename Umwandeln>
std::optional<std::vector<Wert>> reihe_lesen(const QString& pfad, int* anzahl, Umwandeln umwandeln) {
    if (anzahl) *anzahl = 0;
    SatzDatei datei(pfad, static_cast<int>(sizeof(T)));
    if (!datei.existiert()) return std::nullopt;
    std::vector<Wert> r;
    int n = 0;
    const bool ok = datei.durchlaufen([&](int nr, const char* p) {
        n = nr;
        Wert w;
        w.nr = nr;
        std::memcpy(&w.satz, p, sizeof(T));
        if (umwandeln(w)) r.push_back(w);
        return true;
    });
    if (!ok) return std::nullopt;
    if (anzahl) *anzahl = n;
    return r;
}

// Every readable reading of the file in file order; nullopt when the file is missing or
// cannot be read. `gelesen` (when given) receives the file's record count.
std::optional<std::vector<BlutdruckWert>> blutdruck_lesen(const QString& pfad, int* anzahl = nullptr);
std::optional<std::vector<BlutzuckerWert>> blutzucker_lesen(const QString& pfad, int* anzahl = nullptr);

// Colour bands (0 none, 1..3) with the limits of the master data.
int blutdruck_band_oben(double wert, const TStamm_satz& s);
int blutdruck_band_unten(double wert, const TStamm_satz& s);
int blutzucker_band(double wert, const TStamm_satz& s);

// The cells of one list row.
QStringList blutdruck_zellen(const BlutdruckWert& w);
QStringList blutzucker_zellen(const BlutzuckerWert& w);

// Date-range scan from "no date yet": records whose date does not read are passed over.
// Sets erstes_datum, letztes_datum, erstes_jahr, letztes_jahr when a date was found and
// returns how many records lowered the first date (0: none).
int datumsbereich_scannen(const QString& pfad, const Dateiart& art);

// Removing and changing one reading at position nr (1 to the count). `gezeigt` is the record
// the editor shows: nothing is touched when the file holds another record there.
enum class Aenderung { Erledigt, NichtVorhanden, Fehler };
Aenderung reihen_satz_entfernen(const Dateiart& art, const QString& pfad, int nr, const void* gezeigt);
// One atomic rewrite equal to removing record nr and storing `neu` in date and time order;
// `neue_nr` receives the position it now stands at.
Aenderung reihen_satz_aendern(const Dateiart& art, const QString& pfad, int nr, const void* gezeigt, const void* neu,
                              int* neue_nr);
// After a change refused because the record is no longer the one shown: says that the file
// changed and sets datensatz_anzahl and datensatz_nr (the shown record's present place, when
// `gezeigt` is given and still there) for the editor to show the file anew.
void reihen_neu_zeigen(const Dateiart& art, const QString& pfad, const void* gezeigt);

// Blood-sugar entry: first and last value of a series.
struct ErsterLetzter {
    bool gelesen = false;  // at least one value read
    double erster = 0.0, letzter = 0.0;
    int anzahl = 0;
};
ErsterLetzter blutzucker_erster_letzter(const QString& pfad);
// "Der letzte Wert hat um  15 mg/dL zugenommen." … for the difference last − first.
QString blutzucker_ergebnis(double differenz, const QString& einheit);
// The trend text of a new record: "Der Wert hat sich erhöht." …; `erster_wert` for an empty series.
QString blutzucker_tendenz(double differenz, bool erster_wert);
