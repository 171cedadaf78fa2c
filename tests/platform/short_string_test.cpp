/*
 * Checks how a fixed-size record string stores text as Windows-1252 bytes behind a length byte and
 * gives it back as a QString. The cases set a text, then compare the bytes, the text read back or
 * the raw storage. Between them they cover characters outside the code page, texts over the
 * capacity, a length byte over the capacity and control characters.
 */
#include <gtest/gtest.h>

#include "platform/short_string.h"

TEST(ShortString, ConverterIsAvailable) { EXPECT_TRUE(cp1252::verfuegbar()); }

TEST(ShortString, RoundTripsWindows1252AndReplacesOthers) {
    struct Fall { QString ein; QByteArray bytes; QString aus; };
    // "€" is the single byte 0x80 in Windows-1252. U+4E2D has no place there and becomes "?", so
    // that text reads back as "a?b" and not as it went in.
    const Fall faelle[] = {
        {QStringLiteral("Müller ß"), QByteArray("M\xfcller \xdf"), QStringLiteral("Müller ß")},
        {QStringLiteral("€ 5"), QByteArray("\x80 5"), QStringLiteral("€ 5")},
        {QStringLiteral("a\u4e2db"), QByteArray("a?b"), QStringLiteral("a?b")},
        {QString(), QByteArray(), QString()},
    };
    for (const auto& f : faelle) {
        ShortString<10> s{};
        s.set(f.ein);
        EXPECT_EQ(s.bytes(), f.bytes) << f.ein.toStdString();
        EXPECT_EQ(s.get(), f.aus);
    }
}

TEST(ShortString, CutsToCapacityAndZeroesTheRest) {
    ShortString<5> s;
    // The 0x55 pattern makes bytes that set() leaves alone visible.
    std::memset(&s, 0x55, sizeof s);
    s.set(QStringLiteral("abcdefgh"));
    EXPECT_EQ(s.laenge, 5);
    EXPECT_EQ(s.get(), QStringLiteral("abcde"));
    s.set(QStringLiteral("xy"));
    // "xy" follows "abcde", so the old c, d and e must be gone from the storage as well, not just
    // hidden by the length 2.
    EXPECT_EQ(QByteArray(s.zeichen, 5), QByteArray("xy\0\0\0", 5));
}

TEST(ShortString, OverlongLengthByteReadsAsCapacity) {
    // `danach` lies right behind the three characters. A get() that believed the length 200 would
    // read over it and further.
    struct { ShortString<3> a; char danach; } r;
    r.a.laenge = 200;
    std::memcpy(r.a.zeichen, "abc", 3);
    r.danach = 'Z';
    EXPECT_EQ(r.a.get(), QStringLiteral("abc"));
    EXPECT_EQ(r.danach, 'Z');
}

// Record texts compose their letters before the code page; a one-line text stores no control
// character (a TAB becomes a blank), a memo keeps its line ends.
TEST(ShortString, ComposesLettersAndLeavesOutControlCharacters) {
    struct Fall {
        QString ein;
        QByteArray zeile;
        QByteArray memo;
    };
    const Fall faelle[] = {
        {QStringLiteral("Mu\u0308ller"), QByteArray("M\xfcller"), QByteArray("M\xfcller")},
        {QStringLiteral("A\tB"), QByteArray("A B"), QByteArray("A\tB")},
        {QString::fromUtf16(u"A\0B", 3), QByteArray("AB"), QByteArray("AB")},
        {QStringLiteral("A\r\nB\x01\x7f\u0085C"), QByteArray("ABC"), QByteArray("A\r\nBC")},
        {QStringLiteral("e\u0301\u4e2d"), QByteArray("\xe9?"), QByteArray("\xe9?")},
    };
    for (const Fall& f : faelle) {
        ShortString<20> s{};
        s.set(f.ein);
        EXPECT_EQ(s.bytes(), f.zeile) << f.ein.toStdString();
        // The same string is set again without clearing, so the memo text must fully replace the
        // shorter or equal one-line text.
        s.memo_setzen(f.ein);
        EXPECT_EQ(s.bytes(), f.memo) << f.ein.toStdString();
        EXPECT_EQ(cp1252::memo_kodieren(f.ein), f.memo);
    }
    // The plain converter keeps every character: files and passwords are not record texts.
    EXPECT_EQ(cp1252::encode(QStringLiteral("A\tB")), QByteArray("A\tB"));
}
