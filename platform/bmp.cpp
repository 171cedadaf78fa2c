/*
 * Works out from the header fields, read little-endian at fixed offsets, where the last pixel row
 * must end, and compares that with the number of bytes at hand.
 */
#include "platform/bmp.h"

#include <QtEndian>
#include <cstdlib>

bool bmp_vollstaendig(const QByteArray& d) {
    if (d.size() < 30) return false;
    const auto u32 = [&](int o) { return qFromLittleEndian<quint32>(d.constData() + o); };
    const auto i32 = [&](int o) { return qFromLittleEndian<qint32>(d.constData() + o); };
    const auto u16 = [&](int o) { return qFromLittleEndian<quint16>(d.constData() + o); };
    const quint32 daten_ab = u32(10);
    const quint32 kopf = u32(14);
    if (kopf == 12) {  // OS/2 header
        const qint64 breite = u16(18), hoehe = u16(20), bits = u16(24);
        const qint64 zeile = ((breite * bits + 31) / 32) * 4;
        return static_cast<qint64>(daten_ab) + zeile * hoehe <= d.size();
    }
    if (kopf < 40 || d.size() < 54) return false;
    const qint64 breite = i32(18);
    // Widened before abs because the lowest 32-bit value has no positive counterpart in 32 bits; a
    // negative height marks rows stored top-down.
    const qint64 hoehe = std::abs(static_cast<qint64>(i32(22)));
    const qint64 bits = u16(28);
    const quint32 kompression = u32(30);
    if (breite <= 0 || hoehe <= 0 || breite * hoehe > kMaxBildPixel) return false;
    if (kompression != 0 && kompression != 3 && kompression != 6) return true;  // RLE: Qt's reader checks it
    // Rows are padded to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // words, so 16 bytes.
    const qint64 zeile = ((breite * bits + 31) / 32) * 4;
    return static_cast<qint64>(daten_ab) + zeile * hoehe <= d.size();
}
