/*
 * Checks the address file and the selection lists that are filled from it. Saving treats name,
 * first name and street as the key, replaces a record with the same key and puts the new one at
 * the end. Editing and deleting work on a place counted from 1 and also need the record as it was
 * shown, so that a file changed in the meantime is noticed. The last tests cover how refreshes
 * merge addresses into the lists without adding an entry twice.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "costs_addresses/kosten_adressen_texte.h"
#include "tests/costs_addresses/kosten_hilfen.h"

namespace {

class AdressbuchTest : public KostenTest {};

TEST_F(AdressbuchTest, SaveReplacesTheAddressWithTheSameKeyAndMovesItToTheEnd) {
    // The key compares name, first name and street regardless of case and surrounding blanks.
    struct Fall {
        // The last field tells whether the key equals that of Meier, Hans, Weg 1, the first
        // address written in each pass.
        QString name, vorname, strasse;
        bool gleich;
    } faelle[] = {
        {"Meier", "Hans", "Weg 1", true},     {" MEIER ", "hans", "weg 1 ", true}, {"Meier", "Hans", "Weg 2", false},
        {"Meier", "Hanna", "Weg 1", false},   {"Meier", "", "Weg 1", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE((f.name + u'|' + f.vorname + u'|' + f.strasse).toStdString());
        // The file is written anew for each case, so no case sees the result of the one before.
        adressen_schreiben({adresse("Meier", "Hans", "Weg 1", "Herr"), adresse("Schulz", "Eva")});
        TAdress_satz neu = adresse(f.name, f.vorname, f.strasse);
        neu.telefon.set(QStringLiteral("0815"));
        ASSERT_TRUE(adresse_speichern(neu));
        const auto alle = adressen_lesen();
        // With the same key the old Meier goes, leaving Schulz and the new record. With another
        // key all three remain and Meier keeps the front place.
        ASSERT_EQ(alle.size(), f.gleich ? 2u : 3u);
        EXPECT_EQ(alle.back().telefon.get(), "0815");
        EXPECT_EQ(alle.front().name.get(), f.gleich ? "Schulz" : "Meier");
    }
}

// An empty key is a key like any other: two empty addresses match, so the second replaces the
// first and ends up behind "Apotheke". The first save also has to create the file.
TEST_F(AdressbuchTest, EmptyAddressIsStoredAndTheNextEmptyOneReplacesItAndAMissingFileIsCreated) {
    ASSERT_FALSE(existiert("Adressen.adr"));
    ASSERT_TRUE(adresse_speichern(adresse({})));
    ASSERT_TRUE(adresse_speichern(adresse("Apotheke")));
    TAdress_satz leer = adresse({});
    leer.bemerkung.set(QStringLiteral("zweite"));
    ASSERT_TRUE(adresse_speichern(leer));
    const auto alle = adressen_lesen();
    ASSERT_EQ(alle.size(), 2u);
    EXPECT_EQ(alle[1].bemerkung.get(), "zweite");
    // Two records of 960 bytes each, with nothing before, between or after them.
    EXPECT_EQ(datei_lesen("Adressen.adr").size(), 2 * 960);
}

TEST_F(AdressbuchTest, NewRecordsGetZeroReservedBytesAndMovedRecordsKeepTheirs) {
    TAdress_satz alt = adresse("Alt");
    // A pattern that differs from zero, so that bytes carried over can be told from bytes newly
    // cleared.
    std::memset(alt.fueller_652, 0x5a, sizeof alt.fueller_652);
    adressen_schreiben({adresse("Erster"), alt, adresse("Dritter")});
    // Places count from 1 while the vector counts from 0, so place 1 goes with element 0.
    ASSERT_EQ(adresse_sofortloeschen(1, adressen_lesen()[0]), AdressAenderung::Erledigt);
    ASSERT_TRUE(adresse_speichern(adresse("Neu")));
    const QByteArray datei = datei_lesen("Adressen.adr");
    ASSERT_EQ(datei.size(), 3 * 960);
    // The reserved range runs from byte 652 to the end of the record, since 652 + 308 = 960. With
    // "Erster" deleted, "Alt" starts at byte 0.
    EXPECT_EQ(datei.mid(652, 308), QByteArray(308, 0x5a));            // "Alt", moved up one place
    // The file now holds "Alt", "Dritter" and "Neu", so the third record starts at 1920 and its
    // reserved bytes at 2572.
    EXPECT_EQ(datei.mid(2 * 960 + 652, 308), QByteArray(308, '\0'));  // "Neu"
}

TEST_F(AdressbuchTest, EditorChangesTheShownAddressNotTheFirstWithTheSameName) {
    adressen_schreiben({adresse("Meier", "Anna"), adresse("Schulz"), adresse("Meier", "Paul")});
    const TAdress_satz gezeigt = adressen_lesen()[2];
    TAdress_satz neu = gezeigt;
    neu.telefon.set(QStringLiteral("123"));
    // Two addresses are called Meier, and the place picks the right one. The key stays the same,
    // so the record is rewritten where it is and the order is kept.
    ASSERT_EQ(adresse_aendern(3, gezeigt, neu), AdressAenderung::Erledigt);
    EXPECT_EQ(namen(), (QStringList{"Meier|Anna|", "Schulz||", "Meier|Paul|"}));
    EXPECT_EQ(adressen_lesen()[2].telefon.get(), "123");

    // A changed name: the shown address goes, the changed one is appended.
    neu = adressen_lesen()[0];
    neu.name.set(QStringLiteral("Maier"));
    ASSERT_EQ(adresse_aendern(1, adressen_lesen()[0], neu), AdressAenderung::Erledigt);
    EXPECT_EQ(namen(), (QStringList{"Schulz||", "Meier|Paul|", "Maier|Anna|"}));

    // Changed into the key of another stored address: the entry's rule replaces that one too.
    neu = adressen_lesen()[0];
    neu.name.set(QStringLiteral("meier"));
    neu.vorname.set(QStringLiteral("PAUL"));
    // Schulz, at place 1, takes on the key of the stored Paul Meier, compared without regard to
    // case. Both old records go and one is appended, so three addresses become two.
    ASSERT_EQ(adresse_aendern(1, adressen_lesen()[0], neu), AdressAenderung::Erledigt);
    EXPECT_EQ(namen(), (QStringList{"Maier|Anna|", "meier|PAUL|"}));
}

TEST_F(AdressbuchTest, EditorWritesNothingWhenTheRecordAtItsPlaceChanged) {
    adressen_schreiben({adresse("Meier"), adresse("Schulz")});
    // A copy of what the editor would be showing. The file changes underneath it in the next line.
    const TAdress_satz gezeigt = adressen_lesen()[1];
    adressen_schreiben({adresse("Meier"), adresse("Schulz", "Eva")});  // changed meanwhile
    const QByteArray vorher = datei_lesen("Adressen.adr");
    EXPECT_EQ(adresse_aendern(2, gezeigt, adresse("Neu")), AdressAenderung::Veraendert);
    EXPECT_EQ(adresse_sofortloeschen(2, gezeigt), AdressAenderung::Veraendert);
    // The file has two records, so place 3 does not exist. This is answered like a changed record,
    // not with a failure of its own.
    EXPECT_EQ(adresse_aendern(3, gezeigt, adresse("Neu")), AdressAenderung::Veraendert);  // beyond the end
    EXPECT_EQ(datei_lesen("Adressen.adr"), vorher);
}

TEST_F(AdressbuchTest, DoctorListsGrowOncePerAddressWhateverTheNumberOfRefreshes) {
    adressen_schreiben({adresse("Meier", "Hans", {}, "Herr", "Innere"), adresse("Meier", "Paul", {}, "Herr"),
                        adresse("Berg", "Eva"), adresse("Klinik", "", "", "", " "), adresse("", "Ohne", "", "Frau")});
    auswahl::hinzufuegen(adress_listen::kBesuchArzt, QStringLiteral("MEIER, hans"));  // the added form, other case
    auswahl::hinzufuegen(adress_listen::kEditorArzt, QStringLiteral("berg"));        // the bare name
    // Three rounds must leave the same lists as one.
    for (int i = 0; i < 3; ++i) {
        adresse_laden_editor();
        adresse_laden_eingabe();
    }
    // The entry present beforehand keeps its place and its spelling, and counts as Hans Meier. A
    // missing first name still leaves the comma and blank, as in "Klinik, ", and the address
    // without a name is left out.
    EXPECT_EQ(auswahl::eintraege(adress_listen::kBesuchArzt),
              (QStringList{"MEIER, hans", "Meier, Paul", "Berg, Eva", "Klinik, "}));
    // The bare "berg" already stands for Eva Berg, so the longer form is not added. The two Meiers
    // differ in their first names and both appear.
    EXPECT_EQ(auswahl::eintraege(adress_listen::kEditorArzt),
              (QStringList{"berg", "Meier, Hans", "Meier, Paul", "Klinik, "}));
    EXPECT_EQ(auswahl::eintraege(adress_listen::kTermin),
              (QStringList{"Meier, Hans", "Meier, Paul", "Berg, Eva", "Klinik, "}));
    // A blank specialty is left out.
    EXPECT_EQ(auswahl::eintraege(adress_listen::kBesuchFachrichtung), QStringList{"Innere"});
    // The co-payment lists: "Anrede Name" once, then the bare name once; no salutation gives a
    // leading blank; an address without a name is offered only by its salutation.
    EXPECT_EQ(auswahl::eintraege(adress_listen::kZuzahlung), (QStringList{"Herr Meier", "Meier", " Berg", " Klinik"}));
    // Herr comes first in the file but Frau is listed first: this list does not follow the order
    // of the file, whereas the first names below do.
    EXPECT_EQ(auswahl::eintraege(adress_listen::eingabe(1)), (QStringList{"Frau", "Herr"}));
    EXPECT_EQ(auswahl::eintraege(adress_listen::eingabe(7)),
              (QStringList{"Meier, Hans, ", "Meier, Paul, ", "Berg, Eva, ", "Klinik, , "}));
    EXPECT_EQ(auswahl::eintraege(adress_listen::eingabe(3)), (QStringList{"Hans", "Paul", "Eva", "Ohne"}));
}

TEST_F(AdressbuchTest, WithoutTheFileTheEntryListsKeepTheirContents) {
    // A preset entry that no address supplies, so it survives only if loading leaves the list
    // alone. The editor's own list stays empty.
    auswahl::setzen(adress_listen::eingabe(2), {QStringLiteral("Zahnarzt")});
    adresse_laden_editor();
    EXPECT_EQ(auswahl::eintraege(adress_listen::eingabe(2)), QStringList{"Zahnarzt"});
    EXPECT_TRUE(auswahl::eintraege(adress_listen::editor(2)).isEmpty());
}

}  // namespace
