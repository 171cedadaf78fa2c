/*
 * Checks the 160-byte options record field by field and the length limit of its book name. Each
 * table row names a field, its offset, an accessor and a test value; the shared helper does the
 * round trip and hands back the file's bytes for a last look at the padding.
 */
#include <gtest/gtest.h>


#include "storage/satz/optionen_satz.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::SetzFeld;
using satz_test::felder_rundreise;
using satz_test::rundreise;
using satz_test::text;
using satz_test::zahl;

// The trailing auto& makes the accessor return a reference to the field itself. Without it the
// lambda would return a copy, and a value assigned through it would never reach the record.
#define F(x) [](auto& s) -> auto& { return s.x; }

TEST(OptionenSatz, RoundTripKeepsEveryFieldAtItsOffset) {
    using T = TOptionen_satz;
    // Neighbouring fields get different values, so two swapped fields can't pass unnoticed.
    // 0x01020304 has four different bytes and therefore also exposes a wrong byte order.
    const std::vector<SetzFeld<T>> felder = {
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

    const QByteArray datei = felder_rundreise(felder, QStringLiteral("Salvorantes.opt"), 160);
    ASSERT_FALSE(datei.isEmpty());
    // The three 21-byte texts from offset 60 end at 123, and the next integer needs a multiple of
    // four, so one padding byte precedes offset 124.
    EXPECT_EQ(datei.at(123), '\0');
}

TEST(OptionenSatz, BookNameHoldsThirtyOneCharacters) {
    TOptionen_satz satz{};
    // Of 40 characters 31 are kept, which with the length byte fill the 32 bytes before
    // reserve_32.
    satz.buch_name.set(QString(40, QChar('x')));
    EXPECT_EQ(satz.buch_name.get().size(), 31);
    EXPECT_EQ(satz.reserve_32[0], 0);  // the text does not spill into the next field
}
