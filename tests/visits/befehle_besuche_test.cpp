/*
 * Checks that setup registers the visit commands under their menu texts, and that the sort command
 * asks first and reorders the book only after a Yes. The answers are set in meldungen before each
 * call, which also records the question for comparison.
 */
#include "mainwindow/befehle.h"
#include "mainwindow/befehle_besuche.h"
#include "tests/visits/besuchsbuch.h"

namespace {

using BesuchsBefehle = BesuchsBuchTest;

TEST_F(BesuchsBefehle, AreRegisteredUnderTheirMenuItems) {
    befehle_besuche_einrichten();
    for (const char* punkt : {"Behandlungsdaten erfassen", "Aktives Salvorantesbuch sortieren",
                              "Fachärzte ansehen/bearbeiten", "Eingabefeldbeschriftungen für die Dateneingabe ändern"})
        EXPECT_TRUE(befehl_vorhanden(QString::fromUtf8(punkt))) << punkt;
    EXPECT_TRUE(besuche_haken().befehl);
    // Empties the registry again so these commands do not carry over into later tests.
    befehle_leeren();
}

TEST_F(BesuchsBefehle, SortAsksAndSortsOnlyOnYes) {
    stamm_schreiben(1);
    stamm_satz.sortierung = 1;
    // Stored as C, A, B, out of date order, so a sort after No would change the bytes.
    buch_schreiben({besuch("09.02.2024", "C"), besuch("01.02.2024", "A"), besuch("05.02.2024", "B")});
    const QByteArray vorher = datei_lesen("Test.Sal");
    const QString frage = QStringLiteral(" Möchten Sie das aktive Salvorantesbuch \n     \"Test.sal\" nach Datum sortieren? \n"
                                         "Machen Sie bitte zuvor eine Datensicherung.\n");
    meldungen.antworten = {Antwort::Nein};
    Datendateisortieren1Click();
    EXPECT_EQ(meldungen.texte(), QStringList{frage});
    EXPECT_EQ(datei_lesen("Test.Sal"), vorher);
    EXPECT_EQ(fenster_offen, 0);

    meldungen.antworten = {Antwort::Ja};
    Datendateisortieren1Click();
    const auto b = buch();
    // Stops the test here on a wrong count, before the indexing below.
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].arzt.get(), "A");
    EXPECT_EQ(b[1].arzt.get(), "B");
    EXPECT_EQ(b[2].arzt.get(), "C");
    EXPECT_EQ(fenster_offen, 0);
}

}  // namespace
