#pragma once
// What a reading derived from record files, kept in a file beside the first of them so that a
// later reading takes it instead of reading the files again. It is taken only while every one
// of those files is as it was when it was read (the whole state of storage/dateistand.h:
// size, modification and status time, device and inode), and it is only kept when none of
// them had been modified within two seconds before that reading (a change within the
// resolution of a time stamp could leave the state alike). A damaged or foreign file is not
// taken. The file lies in the data folder with the book it was made of, hidden
// ("." + name + ".zws"); deleting the book removes it.

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <cstring>
#include <optional>
#include <vector>

#include "storage/dateistand.h"

// The files a reading read, each with its state taken before the reading.
struct Quellen {
    std::vector<QString> pfade;
    std::vector<Dateistand> staende;
    Dateizeit gelesen_um;  // when the states were taken
};
Quellen quellen_vor_dem_lesen(std::vector<QString> pfade);

// Whether what was read from `q` may be kept: no file modified within two seconds before the
// reading, and each still as it was before it.
bool quellen_ruhig_geblieben(const Quellen& q);
// Whether a later reading of these files may be kept once they are left alone: none of them
// modified later than now (a time stamp ahead of the clock stays too new).
bool quellen_werden_ruhig(const Quellen& q);

// The kept file of readings of `quelle`.
QString zwischenstand_pfad(const QString& quelle);

// The content kept under `art` for these files when each is as it was when it was kept;
// nullopt when there is none, it is damaged, of another kind or of other files or states.
std::optional<QByteArray> zwischenstand_lesen(quint32 art, const std::vector<QString>& pfade);

// Keeps `inhalt` under `art` for the files of `q` (beside the first of them), replacing the
// file whole. Nothing is kept, and false returned, unless quellen_ruhig_geblieben(q), nor
// where less than kZwischenstandPlatz bytes would be left free on the disk (the room is the
// records').
inline constexpr qint64 kZwischenstandPlatz = 64LL * 1024 * 1024;
bool zwischenstand_schreiben(quint32 art, const Quellen& q, const QByteArray& inhalt);

// Numbers in the kept content, little-endian: appended to a block, and read back from one.
template <class T>
void zahl_anfuegen(QByteArray& a, T wert) {
    const T le = qToLittleEndian(wert);
    a.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// Reads numbers and byte runs from a block; once a read runs past its end, it and every
// further read fail.
class BlockLeser {
public:
    explicit BlockLeser(const QByteArray& a) : BlockLeser(a.constData(), a.size()) {}
    BlockLeser(const char* p, qsizetype n) : p_(p), rest_(n) {}
    template <class T>
    bool lesen(T& wert) {
        if (!ok_ || rest_ < static_cast<qsizetype>(sizeof(T))) return ok_ = false;
        T le;
        std::memcpy(&le, p_, sizeof le);
        wert = qFromLittleEndian(le);
        p_ += sizeof le;
        rest_ -= static_cast<qsizetype>(sizeof le);
        return true;
    }
    bool bytes(quint64 n, QByteArray& ziel) {
        if (!ok_ || n > static_cast<quint64>(rest_)) return ok_ = false;
        ziel = QByteArray(p_, static_cast<qsizetype>(n));
        p_ += n;
        rest_ -= static_cast<qsizetype>(n);
        return true;
    }
    qsizetype rest() const { return rest_; }
    bool ok() const { return ok_; }

private:
    const char* p_;
    qsizetype rest_;
    bool ok_ = true;
};
