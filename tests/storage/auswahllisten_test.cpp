/*
 * Checks the pick lists that auswahl keeps by name: adding, replacing, sorting, copying and
 * searching. The lists are shared by the whole process and outlive a test, so each test that fills
 * them starts from alle_leeren. Expected contents are either written out or come from a plain
 * reference: adding one by one stands against the bulk call, and std::stable_sort with
 * QString::compare against the sorting.
 */
#include <gtest/gtest.h>

#include "storage/auswahllisten.h"

#include <algorithm>
#include <random>

#include "platform/short_string.h"

TEST(Auswahllisten, DistinctIgnoringCaseFirstSpellingKept) {
    auswahl::alle_leeren();
    const QString l = QStringLiteral("TDateneingabe.ListBox2");
    EXPECT_TRUE(auswahl::hinzufuegen(l, QStringLiteral("Dr. Meier")));
    EXPECT_FALSE(auswahl::hinzufuegen(l, QStringLiteral("dr. meier")));
    EXPECT_TRUE(auswahl::hinzufuegen(l, QStringLiteral("Dr. Ärger")));
    EXPECT_TRUE(auswahl::hinzufuegen(l, QStringLiteral("Dr. Abel")));
    EXPECT_EQ(auswahl::eintraege(l), (QStringList{"Dr. Meier", "Dr. Ärger", "Dr. Abel"}));
    // Sorting covers the entries already there and stays in force: "Dr. Berg", added afterwards,
    // lands at index 1 between Abel and Meier instead of at the end.
    auswahl::sortiert_setzen(l);
    EXPECT_EQ(auswahl::eintraege(l).first(), QStringLiteral("Dr. Abel"));
    EXPECT_TRUE(auswahl::hinzufuegen(l, QStringLiteral("Dr. Berg")));
    EXPECT_EQ(auswahl::eintraege(l).at(1), QStringLiteral("Dr. Berg"));
    auswahl::kopieren(l, QStringList{"TForm9.ListBox2", "TLab_erf.ListBox2"});
    EXPECT_EQ(auswahl::eintraege("TLab_erf.ListBox2"), auswahl::eintraege(l));
    EXPECT_EQ(auswahl::finden("TForm9.ListBox2", QStringLiteral("DR. BERG")), 1);
}

// nicht_leer asks only for a non-empty text. nicht_leer_blank skips leading spaces but not a
// leading tab: "  x" passes and "\t x" does not, although both hold a letter.
TEST(Auswahllisten, ValueTests) {
    struct Fall { const char* text; bool blank; bool leer; };
    const Fall faelle[] = {{"", false, false}, {" ", false, true}, {"\t x", false, true}, {"  x", true, true},
                           {"x", true, true}, {" x", true, true}};
    for (const auto& f : faelle) {
        EXPECT_EQ(auswahl::nicht_leer_blank(QString::fromLatin1(f.text)), f.blank) << f.text;
        EXPECT_EQ(auswahl::nicht_leer(QString::fromLatin1(f.text)), f.leer) << f.text;
    }
}

TEST(Auswahllisten, AddingAllAtOnceEqualsAddingOneByOne) {
    // Random spellings with case variants, into sorted and unsorted lists already holding some.
    const QStringList vorrat = {"Dr. Meier", "dr. meier", "Dr. Ärger", "DR. ÄRGER", "Abel", "abel", "Zander",
                                "Berg", "berg", "Öhler", "Müller", "MÜLLER", "Straße", "STRASSE", "a", "A"};
    for (bool sortiert : {false, true}) {
        for (unsigned saat = 1; saat <= 20; ++saat) {
            QStringList werte;
            unsigned x = saat;
            for (int i = 0; i < 30; ++i) {
                // The unsigned product wraps around by definition, so each seed gives the same
                // values on every run and a failing one can be repeated.
                x = x * 1103515245u + 12345u;
                werte << vorrat[static_cast<int>((x >> 8) % static_cast<unsigned>(vorrat.size()))];
            }
            auswahl::alle_leeren();
            for (const char* l : {"einzeln", "alle"}) {
                auswahl::sortiert_setzen(QString::fromLatin1(l), sortiert);
                // The first value goes in singly, so that the bulk call meets a list that already
                // holds an entry it may have to reject a repeat of.
                auswahl::hinzufuegen(QString::fromLatin1(l), werte[0]);
            }
            for (const QString& w : werte.mid(1)) auswahl::hinzufuegen(QStringLiteral("einzeln"), w);
            auswahl::alle_hinzufuegen(QStringLiteral("alle"), werte.mid(1));
            EXPECT_EQ(auswahl::eintraege("alle"), auswahl::eintraege("einzeln")) << sortiert << ' ' << saat;
            EXPECT_EQ(auswahl::finden("alle", werte.last().toUpper()), auswahl::finden("einzeln", werte.last()));
        }
    }
    auswahl::alle_leeren();
}

TEST(Auswahllisten, SortedAsTheCaseInsensitiveComparisonOrders) {
    // Every Windows-1252 character alone, behind and before a letter; then values with a
    // character outside 16 bits. Stable: values equal regardless of case keep their order.
    QStringList zeichen;
    for (int b = 1; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const QString z = cp1252::decode(&c, 1);
        zeichen << z << QStringLiteral("a") + z << z + QStringLiteral("B");
    }
    const QStringList faelle[] = {zeichen,
                                  {QStringLiteral("ärger"), QString::fromUtf8("\xF0\x9F\x98\x80 x"), QStringLiteral("Ärger"),
                                   QStringLiteral("Abel"), QString::fromUtf8("\xF0\x9F\x98\x80")}};
    std::mt19937 zufall(7);
    // Taken by value because the shuffle reorders the list; the fixed seed keeps that order
    // repeatable.
    for (QStringList werte : faelle) {
        std::shuffle(werte.begin(), werte.end(), zufall);
        QStringList erwartet = werte;
        std::stable_sort(erwartet.begin(), erwartet.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        auswahl::alle_leeren();
        // Unlike hinzufuegen, setzen keeps values that differ only in case: both "ärger" and
        // "Ärger" stay, and the stable order between them is what the comparison checks.
        auswahl::setzen(QStringLiteral("liste"), werte);
        auswahl::sortiert_setzen(QStringLiteral("liste"));
        EXPECT_EQ(auswahl::eintraege(QStringLiteral("liste")), erwartet);
    }
    auswahl::alle_leeren();
}
