#include <QFile>
#include <cstring>

#include "storage/buch.h"
#include "tests/visits/tabellen_testhilfe.h"
#include "visits/buch_tabelle.h"

namespace {

class BuchTabelleTest : public TabellenTest {
protected:
    void SetUp() override {
        TabellenTest::SetUp();
        layout_schreiben({"Datum", "Behandelnder Arzt", "Kosten für den Arztbesuch", "Sonstiges 1", "Sonstiges 2"});
        layout_datei = kLayoutBearbeiten;
        allge_lesen();
    }
    static BuchTabelle besuche_lesen() {
        return buch_tabelle_lesen([](const TBuch_satz& s) { return s.satz_art == TBuch_satz::kArztbesuch; },
                                  spalten_satz, daten_menue_satz, true);
    }
};

}  // namespace

// The table takes the visit fields the pick lists' reading has just passed: the same rows and
// first record as its own reading, also for bytes after a text's length and a length byte
// above the capacity; a change of the book after that reading is read again.
TEST_F(BuchTabelleTest, RowsFromThePickListsReadingEqualItsOwnReading) {
    TBuch_satz a = besuch("12.03.2024", "Dr. Braun", "Zahnarzt", 45.0, 1);
    a.arzt.zeichen[40] = 'X';
    a.sonstiges_1.set(QStringLiteral("ab"));
    a.sonstiges_2.laenge = 200;
    std::memset(a.sonstiges_2.zeichen, 'z', sizeof a.sonstiges_2.zeichen);
    buch_schreiben({a, besuch("01.01.2024", "Klinik", "", 0, 3, TBuch_satz::kAufenthalt),
                    besuch("05.01.2023", "Dr. Adler", "Hausarzt", 1234.5, 2)});

    buch_lesen();
    const BuchTabelle uebernommen = besuche_lesen();
    EXPECT_FALSE(buch_vorderteile_nehmen());  // handed out once
    const BuchTabelle gelesen = besuche_lesen();
    ASSERT_EQ(uebernommen.zeilen.size(), 2);
    EXPECT_EQ(uebernommen.zeilen, gelesen.zeilen);
    EXPECT_EQ(uebernommen.zeilen[0][5], QString(80, u'z'));
    ASSERT_TRUE(uebernommen.erster && gelesen.erster);
    EXPECT_EQ(std::memcmp(&*uebernommen.erster, &*gelesen.erster, sizeof(TBuch_satz)), 0);
    EXPECT_FALSE(uebernommen.lesefehler);

    // Changed by the program, then from outside (one more record).
    buch_lesen();
    a.arzt.set(QStringLiteral("Dr. Neu"));
    ASSERT_TRUE(TypDatei<TBuch_satz>(pfad(QStringLiteral("Test.Sal"))).aendern(1, a));
    EXPECT_EQ(besuche_lesen().zeilen[0][2].trimmed(), QStringLiteral("Dr. Neu"));
    buch_lesen();
    QFile f(pfad(QStringLiteral("Test.Sal")));
    ASSERT_TRUE(f.open(QIODevice::Append));
    const TBuch_satz c = besuch("06.01.2023", "Dr. Dritte", "", 0, 4);
    ASSERT_EQ(f.write(reinterpret_cast<const char*>(&c), sizeof c), static_cast<qint64>(sizeof c));
    f.close();
    EXPECT_EQ(besuche_lesen().zeilen.size(), 3);
}
