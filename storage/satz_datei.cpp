/*
 * Reads and changes files of equally long records that stand back to back without a header. The
 * number of records is worked out from the file size on each call, so nothing has to be kept in
 * step with the disk. Record numbers start at 1, while insert positions count from 0. Changing,
 * appending and cutting the last record work on the file in place; the other changes stream old
 * and new records through umschreiben into datei_ersetzen. Changes also raise one counter shared
 * by all record files, by which other code can tell that something it has read may be out of date.
 */
#include "satz_datei.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "storage/datei_ersetzen.h"
#include "storage/platte.h"

namespace {
// Raised before a change is attempted, so a failed one moves it as well. A different value means
// "may have changed", in any of the files; compare for inequality, since an unsigned count wraps
// round to 0.
std::atomic<unsigned> stand{0};
constexpr qint64 kBlock = 1 << 20;  // bytes per block read

// A missing file counts as 0 bytes, which gives 0 records and puts every record number out of
// range.
qint64 datei_groesse(const QString& pfad) {
    QFileInfo fi(pfad);
    return fi.exists() ? fi.size() : 0;
}

// Copies from the current positions of both devices, so callers seek first where needed. 2.5 MiB
// go as two full blocks and one half block; a length of 0 succeeds without a read. A short read is
// a failure, as it would leave the copy incomplete.
bool kopieren(QIODevice& ein, QIODevice& aus, qint64 laenge) {
    QByteArray puffer;
    while (laenge > 0) {
        const qint64 n = std::min(laenge, kBlock);
        puffer = ein.read(n);
        if (puffer.size() != n) return false;
        if (aus.write(puffer) != n) return false;
        laenge -= n;
    }
    return true;
}
}  // namespace

unsigned satz_dateien_stand() { return stand.load(); }
void satz_dateien_geaendert() { ++stand; }

bool SatzDatei::existiert() const { return QFileInfo::exists(pfad_); }

// The division drops a partial record at the end: 3000 bytes at 1440 each give 2 records, and the
// last 120 bytes are not counted.
int SatzDatei::anzahl() const { return static_cast<int>(datei_groesse(pfad_) / groesse_); }

bool SatzDatei::lesen(int n, void* ziel) const {
    if (n < 1 || n > anzahl()) return false;
    QFile f(pfad_);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
    // Widened before the multiplication, because an int would overflow in large files: record
    // 3000000 of 920 bytes starts beyond 2147483647.
    if (!f.seek(static_cast<qint64>(n - 1) * groesse_)) return false;
    return f.read(static_cast<char*>(ziel), groesse_) == groesse_;
}

// Erledigt means here that the record on disk still equals the bytes read earlier. The whole
// record is compared, fillers included, so gelesen must be the unaltered image and not one rebuilt
// from its fields.
SatzAenderung SatzDatei::vergleichen(int n, const void* gelesen) const {
    if (n < 1 || n > anzahl()) return SatzAenderung::Veraendert;
    QByteArray satz(groesse_, '\0');
    // Counting again after a failed read tells a file that has shrunk meanwhile, which is a
    // change, from a real read error.
    if (!lesen(n, satz.data())) return n > anzahl() ? SatzAenderung::Veraendert : SatzAenderung::Fehler;
    return std::memcmp(satz.constData(), gelesen, static_cast<std::size_t>(groesse_)) == 0 ? SatzAenderung::Erledigt
                                                                                           : SatzAenderung::Veraendert;
}

// Gives the lowest number among identical records. 0 stands for no match, but also for a file that
// could not be read.
int SatzDatei::finden(const void* satz) const {
    int gefunden = 0;
    durchlaufen([&](int n, const char* p) {
        if (std::memcmp(p, satz, static_cast<std::size_t>(groesse_)) != 0) return true;
        gefunden = n;
        return false;
    });
    return gefunden;
}

// Looks for the record by its content first, since inserts and deletions shift the numbers. If it
// is gone, the old number is limited to what exists: 5 becomes 3 in a file of three, and 0 in an
// empty one.
int SatzDatei::neue_stelle(int n, const void* gelesen) const {
    if (const int da = finden(gelesen)) return da;
    return std::clamp(n, 0, anzahl());
}

// There is no range check: the caller must pass n from 1 and keep offset + laenge within the
// record, or the bytes come from a neighbouring one.
bool SatzDatei::teil_lesen(int n, int offset, int laenge, char* ziel) const {
    QFile f(pfad_);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
    if (!f.seek(static_cast<qint64>(n - 1) * groesse_ + offset)) return false;
    return f.read(ziel, laenge) == laenge;
}

// False means a failed open or read; a stop asked for by fn still returns true. The pointer given
// to fn is valid only during the call, because the next block overwrites the buffer.
bool SatzDatei::durchlaufen(const std::function<bool(int, const char*)>& fn) const {
    QFile f(pfad_);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
    const int gesamt = static_cast<int>(f.size() / groesse_);
    // Whole records per block: 1048576 / 1440 gives 728. The lower bound of 1 covers records
    // longer than a block.
    const int je_block = std::max<int>(1, static_cast<int>(kBlock / groesse_));
    int n = 0;
    // One block buffer for the whole pass.
    QByteArray block(static_cast<qsizetype>(std::min(je_block, std::max(gesamt, 1))) * groesse_, Qt::Uninitialized);
    while (n < gesamt) {
        const int k = std::min(je_block, gesamt - n);
        const qint64 laenge = static_cast<qint64>(k) * groesse_;
        if (f.read(block.data(), laenge) != laenge) return false;
        for (int i = 0; i < k; ++i)
            if (!fn(n + i + 1, block.constData() + static_cast<qsizetype>(i) * groesse_)) return true;
        n += k;
    }
    return true;
}

bool SatzDatei::felder_durchlaufen(const std::vector<Feld>& felder, const std::function<bool(int, const char*)>& fn,
                                   int von, int bis) const {
    return FelderLeser(*this, felder).durchlaufen(fn, von, bis);
}

struct SatzDatei::FelderLeser::Offen {
    QFile datei;
    int gesamt = 0;        // whole records when the file was opened
    QByteArray puffer;     // the fields of one record
};

// A constructor has no result, so a bad field list or a failed open just leaves offen_ empty, and
// durchlaufen then returns false. A field must end inside the record: offset 900 with length 21 is
// refused at 920 bytes.
SatzDatei::FelderLeser::FelderLeser(const SatzDatei& datei, std::vector<Feld> felder)
    : felder_(std::move(felder)), groesse_(datei.satzgroesse()) {
    int summe = 0;
    for (const Feld& d : felder_) {
        if (d.offset < 0 || d.laenge <= 0 || d.offset + d.laenge > groesse_) gueltig_ = false;
        summe += d.laenge;
    }
    if (!gueltig_) return;
    auto o = std::make_unique<Offen>();
    o->datei.setFileName(datei.pfad());
    if (!o->datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return;
    o->gesamt = static_cast<int>(o->datei.size() / groesse_);
    o->puffer = QByteArray(summe, '\0');
    offen_ = std::move(o);
}

// Defined here because unique_ptr needs the complete type Offen to delete it.
SatzDatei::FelderLeser::~FelderLeser() = default;

// Both bounds are inclusive and start at 1: von 3 and bis 5 visit records 3, 4 and 5. The fields
// lie in the buffer in list order at full length, so each starts at the sum of the lengths before
// it.
bool SatzDatei::FelderLeser::durchlaufen(const std::function<bool(int, const char*)>& fn, int von, int bis) {
    if (!gueltig_ || !offen_) return false;
    // A short string's text is mostly short: its first bytes come with the length byte.
    constexpr int kVorab = 32;
    // Each field in one positioned read: no seek call between the fields.
    const int fd = offen_->datei.handle();
    // pread may deliver less than asked, so the loop goes on from there. A signal only repeats the
    // call; the end of the file counts as failure.
    const auto lesen = [fd](char* ziel, int laenge, qint64 wo) {
        while (laenge > 0) {
            const ssize_t r = ::pread(fd, ziel, static_cast<std::size_t>(laenge), static_cast<off_t>(wo));
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) return false;
            ziel += r;
            laenge -= static_cast<int>(r);
            wo += r;
        }
        return true;
    };
    QByteArray& puffer = offen_->puffer;
    for (int n = std::max(von, 1) - 1; n < std::min(offen_->gesamt, bis); ++n) {
        char* p = puffer.data();
        const qint64 anfang = static_cast<qint64>(n) * groesse_;
        for (const Feld& d : felder_) {
            const int zuerst = d.kurztext ? std::min(d.laenge, kVorab) : d.laenge;
            if (!lesen(p, zuerst, anfang + d.offset)) return false;
            if (d.kurztext) {
                // The length byte decides whether a second read is needed. In a 256-byte field, a
                // text of 100 needs 101 bytes, so 69 follow the first 32; a text of 10 needs no
                // more. The limit keeps an oversized length byte from reading past the field.
                const int noetig = std::min(d.laenge, 1 + static_cast<unsigned char>(p[0]));
                if (noetig > zuerst) {
                    if (!lesen(p + zuerst, noetig - zuerst, anfang + d.offset + zuerst)) return false;
                    std::memset(p + noetig, 0, static_cast<std::size_t>(d.laenge - noetig));
                } else {
                    // Clears what the previous record left in the reused buffer. Bytes between the
                    // text's end and the first 32 stay as on disk, so fn must go by the length
                    // byte.
                    std::memset(p + zuerst, 0, static_cast<std::size_t>(d.laenge - zuerst));
                }
            }
            p += d.laenge;
        }
        if (!fn(n + 1, puffer.constData())) return true;
    }
    return true;
}

// A missing file yields an empty list, an unreadable one nullopt.
std::optional<QList<QByteArray>> SatzDatei::alle_lesen() const {
    QList<QByteArray> r;
    if (!existiert()) return r;
    const bool ok = durchlaufen([&](int, const char* p) {
        r.append(QByteArray(p, groesse_));
        return true;
    });
    if (!ok) return std::nullopt;
    return r;
}

bool SatzDatei::aendern(int n, const void* satz) {
    if (n < 1 || n > anzahl()) return false;
    satz_dateien_geaendert();
    QFile f(pfad_);
    // ReadWrite and not WriteOnly, which would empty the file on opening.
    if (!f.open(QIODevice::ReadWrite)) return false;
    if (!f.seek(static_cast<qint64>(n - 1) * groesse_)) return false;
    if (f.write(static_cast<const char*>(satz), groesse_) != groesse_) return false;
    return f.flush() && daten_syncen(f);
}

bool SatzDatei::anhaengen(const void* satz) {
    satz_dateien_geaendert();
    // Noted before the open, which creates a missing file.
    const bool existierte = existiert();
    const qint64 alt = datei_groesse(pfad_);
    const qint64 pos = static_cast<qint64>(anzahl()) * groesse_;
    QFile f(pfad_);
    // Unbuffered: a failed write is seen at once, and no buffered rest is written later.
    if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) return false;
    // The partial tail the record writes over, to put back when the write fails.
    QByteArray rest;
    // With 3000 bytes and records of 1440, pos is 2880 and these 120 bytes are saved; success
    // leaves 4320 bytes.
    if (alt > pos) {
        if (!f.seek(pos)) return false;
        rest = f.read(alt - pos);
        if (rest.size() != alt - pos) return false;
    }
    const bool ok = f.seek(pos) && f.write(static_cast<const char*>(satz), groesse_) == groesse_ && f.flush() &&
                    f.error() == QFileDevice::NoError &&
                    // A partial tail longer than nothing has been covered; cut what may remain after it.
                    (f.size() <= pos + groesse_ || f.resize(pos + groesse_)) &&
                    // On the disk, and a new file in its folder, before the store counts as done.
                    daten_syncen(f) && (existierte || ordner_syncen(pfad_));
    if (ok) return true;
    // A failed or short write (a full disk) or sync leaves the file as it was, byte for byte: cut
    // back to the old size and the old tail written back (within the old size, so it needs
    // no space). Nothing more can be done when even that fails.
    f.unsetError();
    if (f.size() != alt) (void)f.resize(alt);
    if (!rest.isEmpty() && f.seek(pos)) (void)(f.write(rest) == rest.size() && f.flush());
    f.close();
    if (!existierte) QFile::remove(pfad_);
    return false;
}

bool SatzDatei::umschreiben(const std::function<bool(QIODevice&)>& schreiber) {
    satz_dateien_geaendert();
    return datei_ersetzen(pfad_, schreiber);
}

// pos is the number of records in front of the new one: with 2 of 5, two are copied, the new one
// becomes number 3 and three follow. Reading simply continues where the first copy ended, so no
// seek is needed.
bool SatzDatei::einfuegen(int pos, const void* satz) {
    const int n = anzahl();
    if (pos < 0) pos = 0;
    if (pos >= n) return anhaengen(satz);
    QFile ein(pfad_);
    if (!ein.open(QIODevice::ReadOnly)) return false;
    return umschreiben([&](QIODevice& aus) {
        if (!kopieren(ein, aus, static_cast<qint64>(pos) * groesse_)) return false;
        if (aus.write(static_cast<const char*>(satz), groesse_) != groesse_) return false;
        return kopieren(ein, aus, static_cast<qint64>(n - pos) * groesse_);
    });
}

bool SatzDatei::loeschen(int nr) {
    const int n = anzahl();
    if (nr < 1 || nr > n) return false;
    if (nr == n) {
        // The last record: cutting the file is atomic enough.
        satz_dateien_geaendert();
        QFile f(pfad_);
        return f.open(QIODevice::ReadWrite | QIODevice::Unbuffered) &&
               f.resize(static_cast<qint64>(n - 1) * groesse_) && daten_syncen(f);
    }
    QFile ein(pfad_);
    if (!ein.open(QIODevice::ReadOnly)) return false;
    return umschreiben([&](QIODevice& aus) {
        if (!kopieren(ein, aus, static_cast<qint64>(nr - 1) * groesse_)) return false;
        // Skips the deleted record: for number 2 of 5, record 1 is copied, then reading resumes at
        // record 3.
        if (!ein.seek(static_cast<qint64>(nr) * groesse_)) return false;
        return kopieren(ein, aus, static_cast<qint64>(n - nr) * groesse_);
    });
}

SatzAenderung SatzDatei::loeschen_wenn_gleich(int n, const void* gelesen) {
    // This local stand hides the file-level counter. Deleting goes by number, so the content is
    // checked first, lest a shifted number remove another record.
    const SatzAenderung stand = vergleichen(n, gelesen);
    if (stand != SatzAenderung::Erledigt) return stand;
    return loeschen(n) ? SatzAenderung::Erledigt : SatzAenderung::Fehler;
}

// pos counts from 0 in the list without the moved record, hence at most n - 1. Moving B in A B C D
// E to pos 3 gives A C D B E, with B written from satz, so its content may change in the same
// step.
bool SatzDatei::versetzen(int nr, int pos, const void* satz) {
    const int n = anzahl();
    if (nr < 1 || nr > n || pos < 0 || pos > n - 1) return false;
    QFile ein(pfad_);
    if (!ein.open(QIODevice::ReadOnly)) return false;
    const qint64 g = groesse_;
    // Copies the old records [von, bis) (0-based).
    const auto bereich = [&](QIODevice& aus, int von, int bis) {
        if (bis <= von) return true;
        return ein.seek(von * g) && kopieren(ein, aus, (bis - von) * g);
    };
    const int alt = nr - 1;  // 0-based place of the record taken out
    return umschreiben([&](QIODevice& aus) {
        // The remaining records before pos, the new one, then the remaining ones from pos on.
        if (pos <= alt) {
            if (!bereich(aus, 0, pos)) return false;
        } else if (!bereich(aus, 0, alt) || !bereich(aus, alt + 1, pos + 1)) {
            return false;
        }
        if (aus.write(static_cast<const char*>(satz), groesse_) != groesse_) return false;
        if (pos <= alt) return bereich(aus, pos, alt) && bereich(aus, alt + 1, n);
        return bereich(aus, pos + 1, n);
    });
}

bool SatzDatei::ersetzen(const QList<QByteArray>& saetze) {
    return umschreiben([&](QIODevice& aus) {
        for (const QByteArray& s : saetze) {
            // One record of the wrong length would shift all those after it.
            if (s.size() != groesse_) return false;
            if (aus.write(s) != groesse_) return false;
        }
        return true;
    });
}

bool SatzDatei::leer_anlegen() {
    satz_dateien_geaendert();
    const bool neu = !existiert();
    QFile f(pfad_);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const bool ok = daten_syncen(f) && (!neu || ordner_syncen(pfad_));
    f.close();
    if (ok && f.error() == QFileDevice::NoError) return true;
    // Only a file created by this call is removed again; one that existed before stays.
    if (neu) QFile::remove(pfad_);
    return false;
}

bool SatzDatei::entfernen() {
    // Nothing to remove counts as success and leaves the counter alone.
    if (!existiert()) return true;
    satz_dateien_geaendert();
    return QFile::remove(pfad_);
}
