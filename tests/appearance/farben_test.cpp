/*
 * Pins the colour and font settings record to its file "farben.frb" byte by byte, and checks the
 * helpers for colour values, font blocks and font names. The record tests share the global
 * farb_satz: they fill it by reading or by hand, let the code under test write it, then compare
 * raw offsets in the file with the record in memory. The expected bytes are built by le32 and
 * kurztext, independently of the record's own type, so a shifted field shows up.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "appearance/farben.h"
#include "tests/support/programmordner.h"
#include "storage/globale.h"

namespace {

// Lowest byte first on any machine: 0xC1E6DE becomes DE E6 C1 00.
QByteArray le32(std::uint32_t v) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
}

// A length byte, the text, then zeros up to the capacity: "Verdana" with 30 gives 31 bytes
// starting with 7. The text must fit, as nothing here cuts it.
QByteArray kurztext(const char* text, int kapazitaet) {
    QByteArray b(1 + kapazitaet, '\0');
    const QByteArray t(text);
    b[0] = static_cast<char>(t.size());
    b.replace(1, t.size(), t);
    return b;
}

class FarbenTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        // The base sets up the folder first; the global record is then zeroed so that no test sees
        // values left by the one before.
        ProgrammOrdnerTest::SetUp();
        farb_satz = TFarb_satz{};
    }
};

TEST_F(FarbenTest, FrischerOrdnerLegtGrundwerteByteGenauAn) {
    farben_lesen();
    const QByteArray d = datei_lesen("farben.frb");
    ASSERT_EQ(d.size(), 1976);
    struct Erwartet { int offset; QByteArray bytes; };
    // A font block takes 100 bytes, four names of 21 and four sizes of 4. Block 1 starts at 316
    // with its sizes at 400, so the sizes of block n lie at 400 + 100 * (n - 1), for example 800
    // for block 5.
    const Erwartet erwartet[] = {
        {0, le32(0xC1E6DE)},          {4, le32(0xDAD5C0)},   {16, le32(0x804000)},
        {52, le32(0x000080)},         {80, le32(0x800000)},
        {84, kurztext("Times New Roman", 30)},                 {146, kurztext("Verdana", 30)},
        {208, kurztext("Verdana", 30)}, {239, QByteArray(1, '\0')},
        {240, le32(10) + le32(12) + le32(10) + le32(8) + le32(10) + le32(8)},
        {264, le32(0xDCD5C0)},        {292, le32(0x0000FF)},
        {296, le32(10) + le32(10) + le32(10) + le32(10) + le32(10)},
        // block 1: four names, sizes 8, 10, 10, 8
        {316, kurztext("Arial", 20) + kurztext("Arial", 20) + kurztext("Arial", 20) + kurztext("Arial", 20)},
        {400, le32(8) + le32(10) + le32(10) + le32(8)},
        {500, le32(7) + le32(9) + le32(8) + le32(7)},      // block 2
        {800, le32(9) + le32(11) + le32(9) + le32(8)},     // block 5
        {1100, le32(10) + le32(11) + le32(10) + le32(9)},  // block 8
        {1016, kurztext("Arial", 20)},
        {1116, le32(9) + le32(8) + kurztext("Arial", 20) + kurztext("Arial", 20)},
        {1168, le32(9) + le32(8) + kurztext("Arial", 20) + kurztext("Arial", 20)},
        {1264, le32(0) + le32(0)},    {1300, le32(0)},
        {1344, kurztext("", 50)},
        {1908, le32(0xE9E4D6) + le32(0x80F0EB) + le32(1) + le32(1) + le32(1) + le32(1)},
        {1936, QByteArray(40, '\0')},
    };
    for (const auto& e : erwartet)
        EXPECT_EQ(d.mid(e.offset, e.bytes.size()).toHex(' '), e.bytes.toHex(' ')) << "offset " << e.offset;
    // Compares the whole record, which also covers the bytes between the offsets listed above.
    EXPECT_EQ(roh(farb_satz), d);
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

TEST_F(FarbenTest, GrundeinstellungBehaeltBildnamenUndSetztModusAufBild) {
    farben_lesen();
    farb_satz.hintergrund_bild.set(QStringLiteral("Wolken.jpg"));
    farb_satz.hintergrund_modus = 1;
    farb_satz.hauptfenster_farbe = 0x123456;
    // A value in a reserve field shows whether the defaults are laid over the record or replace it
    // completely: it must survive, as the picture name does, while colour and mode go back.
    farb_satz.reserve_1932 = 77;
    ASSERT_TRUE(farben_speichern());

    farben_anlegen();
    const QByteArray d = datei_lesen("farben.frb");
    ASSERT_EQ(d.size(), 1976);
    // Eleven bytes are the length byte and the ten characters; the padding behind them is not
    // compared.
    EXPECT_EQ(d.mid(1344, 11), kurztext("Wolken.jpg", 10));
    EXPECT_EQ(d.mid(1300, 4), le32(0));
    EXPECT_EQ(d.mid(0, 4), le32(0xC1E6DE));
    EXPECT_EQ(d.mid(1932, 4), le32(77));
    EXPECT_EQ(farb_satz.hintergrund_bild.get(), QStringLiteral("Wolken.jpg"));
}

TEST_F(FarbenTest, ZuKurzeDateiWirdDurchGrundwerteErsetzt) {
    // The filler would read as 0x11111111, so a field taken over from the short file could not
    // pass for a default.
    datei_schreiben("farben.frb", QByteArray(1000, '\x11'));
    farben_lesen();
    const QByteArray d = datei_lesen("farben.frb");
    ASSERT_EQ(d.size(), 1976);
    EXPECT_EQ(d.mid(0, 4), le32(0xC1E6DE));
    EXPECT_EQ(farb_satz.panel_farbe, 0xC1E6DE);
}

TEST_F(FarbenTest, VorhandeneDateiWirdUnveraendertGelesen) {
    QByteArray inhalt(1976, '\0');
    // The pattern repeats only after 256 bytes, so shifted fields are noticed. It also puts 76
    // into the length byte at offset 84, more than the field's 30 characters, and even that must
    // come back unchanged.
    for (int i = 0; i < inhalt.size(); ++i) inhalt[i] = static_cast<char>(i * 7);
    datei_schreiben("FARBEN.FRB", inhalt);  // copied from Windows in another case
    farben_lesen();
    EXPECT_EQ(roh(farb_satz), inhalt);
    ASSERT_TRUE(farben_speichern());
    EXPECT_EQ(datei_lesen("FARBEN.FRB"), inhalt);
    // Where file names are case-sensitive, saving under the usual spelling would leave two files
    // and the old one out of date.
    EXPECT_FALSE(existiert("farben.frb"));
}

TEST_F(FarbenTest, SpeichernOhneDateiLegtSieAn) {
    farben_grundwerte(farb_satz);
    farb_satz.auswahl_farbe = 0x00FF00;
    ASSERT_FALSE(existiert("farben.frb"));
    EXPECT_TRUE(farben_speichern());
    const QByteArray d = datei_lesen("farben.frb");
    ASSERT_EQ(d.size(), 1976);
    EXPECT_EQ(d.mid(60, 4), le32(0x00FF00));
}

TEST_F(FarbenTest, NichtBeschreibbarerOrdnerMeldetEinmalUndBehaeltGrundwerte) {
    // The folder does not exist, so writing fails whatever rights the user running the test has.
    globale_zuruecksetzen(ordner.path() + "/fehlt");
    farben_lesen();  // must return: create once, no second attempt
    EXPECT_EQ(meldungen.texte(), QStringList{kFarbenAnlegenFehler});
    EXPECT_EQ(farb_satz.hauptfenster_farbe, 0xC1E6DE);
    // Index 6 is block 7. The defaults must be usable in memory although nothing reached the disk.
    EXPECT_EQ(farb_satz.schrift_block[6].groesse[1], 13);

    meldungen.gezeigt.clear();
    EXPECT_FALSE(farben_speichern());
    EXPECT_EQ(meldungen.texte(), QStringList{kFarbenSpeichernFehler});
}

TEST(Farbwert, BbggrrWirdZuQColor) {
    EXPECT_EQ(farbe(0x00FFFF), QColor(Qt::yellow));
    // Blue is the highest byte: 0x804000 is blue 80, green 40, red 00.
    EXPECT_EQ(farbe(0x804000), QColor(0x00, 0x40, 0x80));
    EXPECT_EQ(farbwert(QColor(0x12, 0x34, 0x56)), 0x563412);
}

TEST(Schriftblock, NachBildschirmUndDichte) {
    struct Fall { int w, h, dpi, block; };
    // At 96 dpi the result is the odd number of a pair, above it the even one; the 97 dpi case
    // puts the limit directly above 96. Sizes such as 1024x600 and 819x614 get the same pair as
    // 1920x1080.
    const Fall faelle[] = {
        {1920, 1080, 96, 5}, {1920, 1080, 120, 6}, {1366, 768, 96, 3},  {1366, 768, 97, 4},
        {1280, 800, 96, 3},  {1280, 800, 144, 4},  {1024, 600, 96, 5},  {1024, 600, 120, 6},
        {800, 600, 96, 1},   {800, 600, 120, 2},   {1600, 1200, 96, 7}, {2560, 1440, 120, 8},
        {1280, 1024, 96, 5}, {819, 614, 96, 5},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(schriftblock_nr(f.w, f.h, f.dpi), f.block) << f.w << "x" << f.h << " @" << f.dpi;
}

TEST(Schriftnamen, ZuLangeNamenWerdenNichtAngeboten) {
    const QStringList namen{"Verdana", "Arial", "DejaVu Sans Mono Condensed",  // 26
                            "12345678901234567890", "123456789012345678901", "Noto Sans CJK \u4e2d", "Arial"};
    // Twenty characters still fit and 21 do not. The name with the Chinese character is left out
    // although it is short enough, the double Arial appears once, and the result is sorted.
    EXPECT_EQ(schriften_fuer_feld(namen, 20), (QStringList{"12345678901234567890", "Arial", "Verdana"}));
    // With 30 the names of 21 and 26 characters join the three above.
    EXPECT_EQ(schriften_fuer_feld(namen, 30).size(), 5);
}

}  // namespace
