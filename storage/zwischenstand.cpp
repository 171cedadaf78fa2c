/*
 * Stores what a reading derived from its source files beside the first of them, and hands it back
 * only while each source still has the recorded state. A caller takes quellen_vor_dem_lesen first,
 * reads the sources itself, then passes both the states and the derived content to
 * zwischenstand_schreiben, which tests the states again and writes one block closed by a checksum.
 * zwischenstand_lesen walks that block in the same field order and gives up at the first
 * difference, which leaves the caller to do the full reading. Writer and reader must therefore
 * change together.
 */
#include "zwischenstand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <array>
#include <cstring>

#include "storage/datei_ersetzen.h"
#include "storage/dateiarten.h"

// The file: "SALVZWS" 1, the kind, the files with their states, the content's length and the
// content, then a CRC-32 of all before it. Numbers little-endian.

namespace {

// Exactly eight bytes with no terminating zero, so sizeof is the length written and compared. A
// changed layout needs another last byte, or files kept earlier would be parsed by the new rules.
constexpr char kKopf[8] = {'S', 'A', 'L', 'V', 'Z', 'W', 'S', 1};
constexpr int kRuhe = 2;  // seconds a file must have stood unmodified before its reading

quint32 crc32(const char* p, qsizetype n) {
    static const std::array<quint32, 256> tafel = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < n; ++i) c = tafel[(c ^ static_cast<unsigned char>(p[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Takes 57 bytes for a state: 1 + 8 + 4 * 8 for the two times + 2 * 8. stand_lesen expects this
// order.
void stand_anfuegen(QByteArray& a, const Dateistand& s) {
    zahl_anfuegen<quint8>(a, s.vorhanden ? 1 : 0);
    zahl_anfuegen<qint64>(a, s.groesse);
    for (const Dateizeit& z : {s.geaendert, s.status}) {
        zahl_anfuegen<qint64>(a, z.s);
        zahl_anfuegen<qint64>(a, z.ns);
    }
    zahl_anfuegen<quint64>(a, s.geraet);
    zahl_anfuegen<quint64>(a, s.knoten);
}

// `s` is assigned even when a read failed, with zeros for what was missing, so the result must be
// tested before `s` is used.
bool stand_lesen(BlockLeser& l, Dateistand& s) {
    quint8 vorhanden = 0;
    qint64 groesse = 0, werte[4] = {};
    quint64 geraet = 0, knoten = 0;
    bool ok = l.lesen(vorhanden) && l.lesen(groesse);
    for (qint64& w : werte) ok = ok && l.lesen(w);
    ok = ok && l.lesen(geraet) && l.lesen(knoten);
    s = {vorhanden != 0, groesse, {werte[0], werte[1]}, {werte[2], werte[3]}, geraet, knoten};
    return ok;
}

}  // namespace

Quellen quellen_vor_dem_lesen(std::vector<QString> pfade) {
    Quellen q;
    // The clock is read before the first state, so a file changed while the states are collected
    // carries a time after it.
    q.gelesen_um = dateizeit_jetzt();
    for (const QString& p : pfade) q.staende.push_back(dateistand(p));
    q.pfade = std::move(pfade);
    return q;
}

bool quellen_ruhig_geblieben(const Quellen& q) {
    for (std::size_t i = 0; i < q.pfade.size(); ++i) {
        const Dateistand& vorher = q.staende[i];
        // A change this close to the reading may not show in the time stamp, so equal states alone
        // would prove nothing.
        if (vorher.geaendert_nach(q.gelesen_um, kRuhe)) return false;
        if (!(dateistand(q.pfade[i]) == vorher)) return false;
    }
    return true;
}

// Has no two-second margin: a file modified a moment ago passes here, though
// quellen_ruhig_geblieben may still refuse it.
bool quellen_werden_ruhig(const Quellen& q) {
    const Dateizeit jetzt = dateizeit_jetzt();
    for (const QString& p : q.pfade)
        if (dateistand(p).geaendert > jetzt) return false;
    return true;
}

// The path does not depend on `art`, so two kinds kept for the same first file replace each other.
QString zwischenstand_pfad(const QString& quelle) {
    const QFileInfo f(quelle);
    return f.dir().filePath(u'.' + f.fileName() + endung::kZws);
}

std::optional<QByteArray> zwischenstand_lesen(quint32 art, const std::vector<QString>& pfade) {
    if (pfade.empty()) return std::nullopt;
    QFile f(zwischenstand_pfad(pfade.front()));
    // Far more than any book's kept data: a file of that size is none of ours.
    constexpr qint64 kHoechstens = 256LL * 1024 * 1024;
    if (!f.open(QIODevice::ReadOnly) || f.size() > kHoechstens) return std::nullopt;
    const QByteArray a = f.readAll();
    constexpr qsizetype kCrc = sizeof(quint32);
    // At least 8 + 4 bytes must be there, or the comparison and the checksum's position would lie
    // outside the block.
    if (a.size() < static_cast<qsizetype>(sizeof kKopf) + kCrc || std::memcmp(a.constData(), kKopf, sizeof kKopf) != 0)
        return std::nullopt;
    if (qFromLittleEndian<quint32>(a.constData() + a.size() - kCrc) != crc32(a.constData(), a.size() - kCrc))
        return std::nullopt;
    BlockLeser l(a.constData() + sizeof kKopf, a.size() - static_cast<qsizetype>(sizeof kKopf) - kCrc);
    quint32 gelesen_art = 0, anzahl = 0;
    if (!l.lesen(gelesen_art) || gelesen_art != art || !l.lesen(anzahl) || anzahl != pfade.size()) return std::nullopt;
    for (const QString& pfad : pfade) {
        quint32 laenge = 0;
        QByteArray name;
        Dateistand stand;
        // Paths are compared in order, so the same files listed differently do not match. The disk
        // is asked for the state last, once the cheaper tests have passed.
        if (!l.lesen(laenge) || !l.bytes(laenge, name) || name != pfad.toUtf8() || !stand_lesen(l, stand) ||
            !(dateistand(pfad) == stand))
            return std::nullopt;
    }
    quint64 laenge = 0;
    QByteArray inhalt;
    if (!l.lesen(laenge) || !l.bytes(laenge, inhalt) || l.rest() != 0) return std::nullopt;
    return inhalt;
}

bool zwischenstand_schreiben(quint32 art, const Quellen& q, const QByteArray& inhalt) {
    if (q.pfade.empty() || !quellen_ruhig_geblieben(q)) return false;
    QByteArray a(kKopf, sizeof kKopf);
    zahl_anfuegen<quint32>(a, art);
    zahl_anfuegen<quint32>(a, static_cast<quint32>(q.pfade.size()));
    for (std::size_t i = 0; i < q.pfade.size(); ++i) {
        const QByteArray name = q.pfade[i].toUtf8();
        zahl_anfuegen<quint32>(a, static_cast<quint32>(name.size()));
        a += name;
        // The states from before the reading are stored, not fresh ones: a change after the test
        // above then shows as a difference at the next reading.
        stand_anfuegen(a, q.staende[i]);
    }
    zahl_anfuegen<quint64>(a, static_cast<quint64>(inhalt.size()));
    a += inhalt;
    zahl_anfuegen<quint32>(a, crc32(a.constData(), a.size()));
    const QString pfad = zwischenstand_pfad(q.pfade.front());
    const QStorageInfo platte(QFileInfo(pfad).absolutePath());
    // With 70 MiB free a block of 5 MiB is kept (65 remain), one of 10 MiB is not (60 remain).
    if (!platte.isValid() || platte.bytesAvailable() - a.size() < kZwischenstandPlatz) return false;
    return datei_ersetzen(pfad, a);
}
