#pragma once
// Typed record file: no header, records of one fixed size, record n (from 1) at (n-1) × size.
// A partial tail (a file whose size is not a whole number of records) is ignored on read and
// overwritten by the next append; a failed append leaves the file as it was. Rewrites that move
// records go through datei_ersetzen, so an interrupted rewrite leaves the old or the new file.

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

// Counts the changes made to record files by this program: every write of the engine and of
// the routines that replace files in other ways (sort, restore). A reader that keeps what it
// read compares it (with the file's size and time) to know its copy is still current.
unsigned satz_dateien_stand();
void satz_dateien_geaendert();

// Outcome of a change or removal of a record a window read and shows.
enum class SatzAenderung {
    Erledigt,
    Veraendert,  // the record at the position is no longer the one shown: nothing written
    Fehler,      // the file could not be read or written: nothing changed
};

// What a window says when the record it shows is no longer the one at its place in the file
// (another window or program stored, moved or removed records meanwhile); it then shows the file anew.
inline const QString kDateiGeaendert = QStringLiteral(
    "\n  Die Datei wurde inzwischen geändert; es wurde nichts gespeichert oder gelöscht.  \n"
    "  Angezeigt wird jetzt ihr aktueller Stand.  \n");

class SatzDatei {
public:
    SatzDatei(QString pfad, int satzgroesse) : pfad_(std::move(pfad)), groesse_(satzgroesse) {}

    const QString& pfad() const { return pfad_; }
    int satzgroesse() const { return groesse_; }

    bool existiert() const;
    int anzahl() const;  // whole records in the file (0 when missing)

    // Record n (1-based); false when n is outside 1..anzahl or the read fails.
    bool lesen(int n, void* ziel) const;
    // Every whole record, read in large blocks. nullopt when the file cannot be read.
    std::optional<QList<QByteArray>> alle_lesen() const;
    // Calls f(n, record) for each record in file order, reading in blocks; f returns false to stop.
    bool durchlaufen(const std::function<bool(int, const char*)>& f) const;
    // Reads `laenge` bytes at `offset` of record n without reading the whole record.
    bool teil_lesen(int n, int offset, int laenge, char* ziel) const;

    // One field of a record: `laenge` bytes at `offset`. A short string (`kurztext`: one length
    // byte, then the text) is read with its first bytes; the rest of its text only when the
    // text is longer (bytes after the text stay 0).
    struct Feld {
        int offset, laenge;
        bool kurztext = false;
    };
    // Calls f(n, felder) for each record in file order, reading only the given fields; the
    // fields lie one after the other in `felder` in the given order. f returns false to stop.
    // Only records von..bis (1-based) when given; records past the end of the file are none.
    bool felder_durchlaufen(const std::vector<Feld>& felder, const std::function<bool(int, const char*)>& f,
                            int von = 1, int bis = std::numeric_limits<int>::max()) const;
    class FelderLeser;

    // Whether record n still holds `gelesen` byte for byte, checked before a window changes or
    // removes the record it read: Erledigt when it does, Veraendert when it differs or n lies
    // outside the file, Fehler when the file cannot be read.
    SatzAenderung vergleichen(int n, const void* gelesen) const;
    // The first record equal to `satz` byte for byte (from 1); 0 when there is none.
    int finden(const void* satz) const;
    // Where a window that showed record n, read as `gelesen`, shows the file anew after
    // vergleichen failed: that record's present place when it is still there, else n (at most the
    // last record; 0 for an empty file).
    int neue_stelle(int n, const void* gelesen) const;

    // Writes over record n (1..anzahl).
    [[nodiscard]] bool aendern(int n, const void* satz);
    // Writes one whole record after the last whole record; creates the file when missing.
    [[nodiscard]] bool anhaengen(const void* satz);
    // Inserts at 0-based position pos (0..anzahl; pos >= anzahl appends); later records move on.
    [[nodiscard]] bool einfuegen(int pos, const void* satz);
    // Removes record n (1..anzahl); later records move down, the file is one record shorter.
    [[nodiscard]] bool loeschen(int n);
    // loeschen(n) while record n still holds `gelesen` (vergleichen).
    [[nodiscard]] SatzAenderung loeschen_wenn_gleich(int n, const void* gelesen);
    // Takes record n (1..anzahl) out and puts `satz` at 0-based position pos (0..anzahl-1) of
    // the records that remain, in one atomic rewrite that streams the file in blocks.
    [[nodiscard]] bool versetzen(int n, int pos, const void* satz);
    // Replaces the whole content with the given records (atomic).
    [[nodiscard]] bool ersetzen(const QList<QByteArray>& saetze);
    // Creates the file empty (an existing file is emptied).
    [[nodiscard]] bool leer_anlegen();
    // Deletes the file; true when it is gone afterwards.
    [[nodiscard]] bool entfernen();

private:
    bool umschreiben(const std::function<bool(class QIODevice& aus)>& schreiber);

    QString pfad_;
    int groesse_;
};

// felder_durchlaufen over one file opened once, for a reader that reads it in several runs.
class SatzDatei::FelderLeser {
public:
    FelderLeser(const SatzDatei& datei, std::vector<Feld> felder);
    ~FelderLeser();
    FelderLeser(const FelderLeser&) = delete;
    FelderLeser& operator=(const FelderLeser&) = delete;

    // Records von..bis as felder_durchlaufen reads them; false when the file could not be
    // opened, a field lies outside the record or a read failed.
    bool durchlaufen(const std::function<bool(int, const char*)>& f, int von = 1,
                     int bis = std::numeric_limits<int>::max());

private:
    struct Offen;
    std::vector<Feld> felder_;
    int groesse_;
    std::unique_ptr<Offen> offen_;  // null when the file could not be opened
    bool gueltig_ = true;           // every field inside the record
};

// The same over one record type.
template <class T>
class TypDatei : public SatzDatei {
public:
    explicit TypDatei(QString pfad) : SatzDatei(std::move(pfad), static_cast<int>(sizeof(T))) {}

    std::optional<T> lesen(int n) const {
        T s{};
        if (!SatzDatei::lesen(n, &s)) return std::nullopt;
        return s;
    }
    std::vector<T> alle() const {
        std::vector<T> r;
        durchlaufen([&](int, const char* p) {
            T s;
            std::memcpy(&s, p, sizeof(T));
            r.push_back(s);
            return true;
        });
        return r;
    }
    [[nodiscard]] bool aendern(int n, const T& s) { return SatzDatei::aendern(n, &s); }
    [[nodiscard]] bool anhaengen(const T& s) { return SatzDatei::anhaengen(&s); }
    [[nodiscard]] bool einfuegen(int pos, const T& s) { return SatzDatei::einfuegen(pos, &s); }
};

#include <cstring>
