#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <functional>

#include "optionen_satz.h"

namespace {

// Little-endian bytes of an int32, built by hand.
QByteArray le32(std::int32_t wert) {
    const auto u = static_cast<std::uint32_t>(wert);
    QByteArray b;
    for (int i = 0; i < 4; ++i) b.append(static_cast<char>((u >> (8 * i)) & 0xff));
    return b;
}

template <class T>
struct Feld {
    const char* name;
    std::size_t offset;
    QByteArray roh;  // expected bytes at offset
    std::function<void(T&)> setzen;
    std::function<bool(const T&)> pruefen;
};

template <class T, class Z>
Feld<T> zahl(const char* n, std::size_t off, Z z, std::int32_t w) {
    return {n, off, le32(w), [=](T& s) { z(s) = w; }, [=](const T& s) { return z(s) == w; }};
}

template <class T, class Z>
Feld<T> text(const char* n, std::size_t off, Z z, const QString& w, const QByteArray& roh) {
    return {n, off, roh, [=](T& s) { z(s).set(w); }, [=](const T& s) { return z(s).get() == w; }};
}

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

#define F(x) [](auto& s) -> auto& { return s.x; }

}  // namespace

TEST(OptionenSatz, RoundTripKeepsEveryFieldAtItsOffset) {
    using T = TOptionen_satz;
    const std::vector<Feld<T>> felder = {
        text<T>("buch_name", 0, F(buch_name), "Jürgen Groß", QByteArray("\x0bJ\xfcrgen Gro\xdf")),
        zahl<T>("reserve_32[0]", 32, F(reserve_32[0]), -32),
        zahl<T>("reserve_32[3]", 44, F(reserve_32[3]), 44),
        zahl<T>("datenbild_nach_info", 48, F(datenbild_nach_info), 1),
        zahl<T>("auto_sicherung", 52, F(auto_sicherung), 2),
        zahl<T>("datenbild_nach_sicherung", 56, F(datenbild_nach_sicherung), 3),
        text<T>("reserve_text[0]", 60, F(reserve_text[0]), "a", QByteArray("\x01" "a")),
        text<T>("reserve_text[1]", 81, F(reserve_text[1]), "ö", QByteArray("\x01\xf6")),
        text<T>("reserve_text[2]", 102, F(reserve_text[2]), "c", QByteArray("\x01" "c")),
        zahl<T>("liste_zeilen_wechsel", 124, F(liste_zeilen_wechsel), 1),
        zahl<T>("haupttabelle_zeilen_wechsel", 128, F(haupttabelle_zeilen_wechsel), 0x01020304),
        zahl<T>("reserve_132[0]", 132, F(reserve_132[0]), 132),
        zahl<T>("reserve_132[6]", 156, F(reserve_132[6]), -156),
    };

    T satz{};
    for (const auto& f : felder) f.setzen(satz);
    QByteArray datei;
    const T gelesen = rundreise(satz, QStringLiteral("Salvorantes.opt"), datei);

    ASSERT_EQ(datei.size(), 160);
    for (const auto& f : felder) {
        EXPECT_TRUE(f.pruefen(gelesen)) << f.name;
        EXPECT_EQ(datei.mid(static_cast<qsizetype>(f.offset), f.roh.size()).toHex(), f.roh.toHex()) << f.name;
    }
    EXPECT_EQ(datei.at(123), '\0');
}

TEST(OptionenSatz, BookNameHoldsThirtyOneCharacters) {
    TOptionen_satz satz{};
    satz.buch_name.set(QString(40, QChar('x')));
    EXPECT_EQ(satz.buch_name.get().size(), 31);
    EXPECT_EQ(satz.reserve_32[0], 0);  // the text does not spill into the next field
}
