/*
 * Checks two records used for a link to another program. The first, a path with a flag, makes a
 * full trip through a file and must leave its other bytes zero. The second is only read: its bytes
 * are assembled by hand, written to a temporary folder and loaded straight into the struct.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>


#include "storage/satz/haus_satz.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::rundreise;

TEST(HausSatz, LinkRecordKeepsPathAndFlag) {
    THaus_pfad_satz satz{};
    satz.pfad.set(QStringLiteral("C:\\Programme\\Pharmelune Übersicht"));
    satz.anzeigen = 1;
    QByteArray datei;
    const THaus_pfad_satz gelesen = rundreise(satz, QStringLiteral("Hausapo_pfad.phl"), datei);

    ASSERT_EQ(datei.size(), 1528);
    EXPECT_EQ(gelesen.pfad.get(), QStringLiteral("C:\\Programme\\Pharmelune Übersicht"));
    EXPECT_EQ(gelesen.anzeigen, 1);
    // The length byte 0x21 stands for 33 characters, which makes 34 bytes in total.
    EXPECT_EQ(datei.mid(0, 34), QByteArray("\x21" "C:\\Programme\\Pharmelune \xdc" "bersicht"));
    EXPECT_EQ(datei.mid(1460, 4), QByteArray("\x01\0\0\0", 4));
    // every other byte is zero
    QByteArray sonst = datei;
    // The later range goes first, since removing the 34 bytes at the front would move the flag
    // from 1460 to 1426.
    sonst.remove(1460, 4);
    sonst.remove(0, 34);
    EXPECT_EQ(sonst, QByteArray(sonst.size(), '\0'));
}

TEST(HausSatz, PhlRecordReadsItsNineTexts) {
    // A record of the other program, built by hand: the nine texts at their offsets, noise elsewhere.
    QByteArray roh(23688, '\x5a');
    struct Fall { int offset; QByteArray text; QString erwartet; };
    const Fall faelle[] = {
        {0, "Ibuprofen", "Ibuprofen"},       {81, "200 St\xfc" "ck", "200 Stück"},
        {324, "Ibuprofen", "Ibuprofen"},     {567, "morgens", "morgens"},
        {648, "1-0-1", "1-0-1"},             {729, "gut", "gut"},
        {810, "M\xfc" "digkeit", "Müdigkeit"}, {1296, "nein", "nein"},
        {1377, "01234567", "01234567"},
    };
    for (const auto& f : faelle) {
        // The length byte goes in front and the text overwrites as many bytes as it has, so the
        // buffer keeps its 23688 bytes. The filler after the text is not zero, so a reader that
        // ignored the length would return extra characters.
        roh[f.offset] = static_cast<char>(f.text.size());
        roh.replace(f.offset + 1, f.text.size(), f.text);
    }
    QTemporaryDir ordner;
    QFile datei(ordner.filePath("Apotheke.Phl"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(roh);
    datei.close();
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    TPhl_satz satz{};
    ASSERT_EQ(datei.read(reinterpret_cast<char*>(&satz), sizeof satz), 23688);

    // The order follows the offsets in faelle, not the numbers in the member names, because the
    // loop below pairs both arrays by index.
    const QString gelesen[] = {satz.text_listbox5.get(),  satz.text_listbox11.get(), satz.text_listbox10.get(),
                               satz.text_listbox6.get(),  satz.text_listbox7.get(),  satz.text_listbox8.get(),
                               satz.text_listbox9.get(),  satz.text_listbox13.get(), satz.text_listbox12.get()};
    for (std::size_t i = 0; i < std::size(faelle); ++i) EXPECT_EQ(gelesen[i], faelle[i].erwartet) << faelle[i].offset;
}
