#pragma once

// Shared scaffolding of the record tests: a raw round trip through a file, hand-written
// bytes for the expected file content, and the field tables the tests fill.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace satz_test {

// Writes the record to a file, reads it into a fresh record; datei gets the file's bytes.
template <class T>
T rundreise(const T& satz, const QString& name, QByteArray& datei) {
    QTemporaryDir ordner;
    QFile f(ordner.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(&satz), sizeof satz);
    f.close();
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    datei = f.readAll();
    T neu{};
    if (datei.size() == static_cast<qsizetype>(sizeof neu)) std::memcpy(&neu, datei.constData(), sizeof neu);
    return neu;
}

// Length byte and Windows-1252 bytes of a short string, written by hand.
inline QByteArray ss(int laenge, const char* zeichen) {
    QByteArray b(1, static_cast<char>(laenge));
    b.append(zeichen, laenge);
    return b;
}

// Little-endian bytes of an int32, built by hand.
inline QByteArray le32(std::int32_t wert) {
    const auto u = static_cast<std::uint32_t>(wert);
    QByteArray b;
    for (int i = 0; i < 4; ++i) b.append(static_cast<char>((u >> (8 * i)) & 0xff));
    return b;
}

// Little-endian bytes of an IEEE double.
inline QByteArray le64(double wert) {
    const auto u = std::bit_cast<std::uint64_t>(wert);
    QByteArray b;
    for (int i = 0; i < 8; ++i) b.append(static_cast<char>((u >> (8 * i)) & 0xff));
    return b;
}

// Expected bytes at an offset of the file.
struct Stelle {
    const char* feld;
    int offset;
    QByteArray bytes;
};

// A field of a record read back from the file: its bytes at offset and, if wert is set,
// the value it must read as.
template <class T>
struct LeseFeld {
    const char* name;
    int offset;
    QByteArray roh;
    std::function<QVariant(const T&)> wert;
    QVariant erwartet;
};

// A field that is set in a fresh record and checked after the round trip.
template <class T>
struct SetzFeld {
    const char* name;
    std::size_t offset;
    QByteArray roh;  // expected bytes at offset
    std::function<void(T&)> setzen;
    std::function<bool(const T&)> pruefen;
};

template <class T, class Z>
SetzFeld<T> zahl(const char* n, std::size_t off, Z z, std::int32_t w) {
    return {n, off, le32(w), [=](T& s) { z(s) = w; }, [=](const T& s) { return z(s) == w; }};
}

template <class T, class Z>
SetzFeld<T> kommazahl(const char* n, std::size_t off, Z z, double w) {
    return {n, off, le64(w), [=](T& s) { z(s) = w; }, [=](const T& s) { return z(s) == w; }};
}

template <class T, class Z>
SetzFeld<T> text(const char* n, std::size_t off, Z z, const QString& w, const QByteArray& roh) {
    return {n, off, roh, [=](T& s) { z(s).set(w); }, [=](const T& s) { return z(s).get() == w; }};
}

// Checks each expected byte run of the file.
template <class Stellen>
void stellen_pruefen(const QByteArray& datei, const Stellen& stellen) {
    for (const Stelle& s : stellen) EXPECT_EQ(datei.mid(s.offset, s.bytes.size()).toHex(), s.bytes.toHex()) << s.feld;
}

// Sets every field in a fresh record and takes it through a file: the file must be `groesse`
// bytes, each field must read back as set and stand at its offset. Returns the file's bytes,
// empty when the size was wrong (the caller stops then).
template <class T>
QByteArray felder_rundreise(const std::vector<SetzFeld<T>>& felder, const QString& name, qsizetype groesse) {
    T satz{};
    for (const auto& f : felder) f.setzen(satz);
    QByteArray datei;
    const T gelesen = rundreise(satz, name, datei);
    EXPECT_EQ(datei.size(), groesse);
    if (datei.size() != groesse) return {};
    for (const auto& f : felder) {
        EXPECT_TRUE(f.pruefen(gelesen)) << f.name;
        EXPECT_EQ(datei.mid(static_cast<qsizetype>(f.offset), f.roh.size()).toHex(), f.roh.toHex()) << f.name;
    }
    return datei;
}

}  // namespace satz_test

// The member a SetzFeld sets and checks.
#define SATZ_FELD(f) [](auto& s) -> auto& { return s.f; }
// Readers of a LeseFeld: a short-string field as its text, a number field as it is.
#define SATZ_TEXT(f) [](const auto& r) { return QVariant(r.f.get()); }
#define SATZ_ZAHL(f) [](const auto& r) { return QVariant(r.f); }
