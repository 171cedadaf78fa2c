/*
 * Checks how the watcher's settings record, style name and colour record are read from the data
 * folder and written back. Each test puts raw bytes into a file, reads them through the watcher's
 * functions and compares fields or bytes at fixed offsets. Missing, short and overlong files are
 * covered as well.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/satz_testhilfe.h"
#include "tests/watcher/waechter_hilfen.h"
#include "watcher/einstellungen.h"

namespace {

using namespace waechter;
using namespace waechter_test;
using satz_test::le32;
using satz_test::ss;

using EinstellungenTest = WaechterTest;

TEST_F(EinstellungenTest, FehlendeOderKurzeDateiGibtDieGrundwerte) {
    // The null array writes no file and so stands for the missing one. The 100 bytes of 1 are
    // shorter than the 172-byte record, and a partial read would show up as ones among the
    // defaults.
    for (const QByteArray& inhalt : {QByteArray(), QByteArray(100, '\x01')}) {
        if (!inhalt.isNull()) datei_schreiben("Sal_term.cfg", inhalt);
        const TTerm_cfg_satz s = einstellungen_lesen(ordner_().datei("Sal_term.cfg"));
        EXPECT_EQ(roh(s), grundwerte_bytes()) << inhalt.size();
    }
}

TEST_F(EinstellungenTest, RundreiseBehaeltReserveUndFolgebytes) {
    TTerm_cfg_satz s{};
    einstellungen_grundwerte(s);
    // A recognisable pattern in the reserve bytes shows whether they survive; zeros could not be
    // told from cleared ones.
    std::memset(s.fueller_60, 0x5A, sizeof s.fueller_60);
    datei_schreiben("Sal_term.cfg", roh(s) + "REST");
    TTerm_cfg_satz g = einstellungen_lesen(ordner_().datei("Sal_term.cfg"));
    EXPECT_EQ(roh(g), roh(s));
    g.schriftgroesse_titel = 24;
    g.melodie_aus = 1;
    g.schriftart.set(QStringLiteral("Eine Schrift mit sehr langem Namen 35"));
    ASSERT_TRUE(einstellungen_schreiben(ordner_().datei("Sal_term.cfg"), g));
    const QByteArray d = datei_lesen("Sal_term.cfg");
    // 172 bytes of record and the 4 of "REST": the write replaces the record and leaves what
    // follows it.
    ASSERT_EQ(d.size(), 176);
    EXPECT_EQ(d.mid(0, 4), le32(24));
    // The name has 37 characters and the field keeps the first 30.
    EXPECT_EQ(d.mid(24, 31), ss(30, "Eine Schrift mit sehr langem N"));
    EXPECT_EQ(d.mid(56, 4), le32(1));
    EXPECT_EQ(d.mid(60, 112), QByteArray(112, '\x5A'));
    EXPECT_EQ(d.mid(172), "REST");
}

TEST_F(EinstellungenTest, StildateiOhneZeilenende) {
    struct Fall {
        QByteArray inhalt;
        const char* stil;
    };
    // Just the first line counts, so an empty one gives "Windows" whatever follows. An unknown
    // name comes back unchanged, as reading does not check it.
    const Fall faelle[] = {{"", "Windows"},
                           {"\r\nAqua Light Slate", "Windows"},
                           {"Fusion\r\n", "Fusion"},
                           {"Gibt es nicht", "Gibt es nicht"}};
    for (const Fall& f : faelle) {
        datei_schreiben("Styledat1.txt", f.inhalt);
        EXPECT_EQ(stil_lesen(ordner_().datei("Styledat1.txt")), QString::fromLatin1(f.stil)) << f.inhalt.constData();
    }
    EXPECT_EQ(stil_lesen(pfad("fehlt.txt")), "Windows");
    ASSERT_TRUE(stil_schreiben(ordner_().datei("Styledat1.txt"), QStringLiteral("Lavender Classico")));
    EXPECT_EQ(datei_lesen("Styledat1.txt"), "Lavender Classico");
}

TEST_F(EinstellungenTest, FarbsatzFehltGibtDessenGrundfarben) {
    const TFarb_satz f = farben_lesen(ordner_().datei("farben.frb"));
    EXPECT_EQ(f.haupttabelle_kopf_schriftfarbe, 0x804000);
    EXPECT_EQ(f.panel_farbe, 0xC1E6DE);
    EXPECT_EQ(f.knopfleiste_farbe, 0xA3DACF);
    EXPECT_EQ(f.eingabe_farbe, 0xC8F7ED);
    EXPECT_EQ(f.eingabe_schriftfarbe, 0x000080);

    TFarb_satz eigen{};
    eigen.panel_farbe = 0x123456;
    datei_schreiben("farben.frb", roh(eigen));
    EXPECT_EQ(farben_lesen(ordner_().datei("farben.frb")).panel_farbe, 0x123456);
    // A file that exists is taken whole: its zero stays zero and is not replaced by the default
    // colour.
    EXPECT_EQ(farben_lesen(ordner_().datei("farben.frb")).eingabe_farbe, 0);
}

}  // namespace
