#include <gtest/gtest.h>

#include "auswahllisten.h"

TEST(Auswahllisten, DistinctIgnoringCaseFirstSpellingKept) {
    auswahl::alle_leeren();
    const QString l = QStringLiteral("TDateneingabe.ListBox2");
    EXPECT_TRUE(auswahl::hinzufuegen(l, QStringLiteral("Dr. Meier")));
    EXPECT_FALSE(auswahl::hinzufuegen(l, QStringLiteral("dr. meier")));
    EXPECT_TRUE(auswahl::hinzufuegen(l, QStringLiteral("Dr. Ärger")));
    EXPECT_TRUE(auswahl::hinzufuegen(l, QStringLiteral("Dr. Abel")));
    EXPECT_EQ(auswahl::eintraege(l), (QStringList{"Dr. Meier", "Dr. Ärger", "Dr. Abel"}));
    auswahl::sortiert_setzen(l);
    EXPECT_EQ(auswahl::eintraege(l).first(), QStringLiteral("Dr. Abel"));
    EXPECT_TRUE(auswahl::hinzufuegen(l, QStringLiteral("Dr. Berg")));
    EXPECT_EQ(auswahl::eintraege(l).at(1), QStringLiteral("Dr. Berg"));
    auswahl::kopieren(l, QStringList{"TForm9.ListBox2", "TLab_erf.ListBox2"});
    EXPECT_EQ(auswahl::eintraege("TLab_erf.ListBox2"), auswahl::eintraege(l));
    EXPECT_EQ(auswahl::finden("TForm9.ListBox2", QStringLiteral("DR. BERG")), 1);
}

TEST(Auswahllisten, ValueTests) {
    struct Fall { const char* text; bool blank; bool leer; };
    const Fall faelle[] = {{"", false, false}, {" ", false, true}, {"\t x", false, true}, {"  x", true, true},
                           {"x", true, true}, {" x", true, true}};
    for (const auto& f : faelle) {
        EXPECT_EQ(auswahl::nicht_leer_blank(QString::fromLatin1(f.text)), f.blank) << f.text;
        EXPECT_EQ(auswahl::nicht_leer(QString::fromLatin1(f.text)), f.leer) << f.text;
    }
}
