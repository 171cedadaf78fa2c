/*
 * Checks which names a book may have and which files belong to it. A book is known by its ".Sal"
 * file, and a file whose name breaks the name rules does not appear in the lists. Files of a
 * series go to the book with the longest name that begins the file name, and deleting a book
 * follows the same rule, so that a book with a longer, similar name keeps its files. The tests of
 * the pure name functions need no folder; those that list or delete write files into the program
 * folder of the fixture.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "storage/buchverwaltung.h"
#include "storage/globale.h"
#include "tests/support/programmordner.h"

namespace {

// Adds nothing to the base class; it gives the tests a suite name of their own while each one gets
// its folder from the base.
class BuchverwaltungTest : public ProgrammOrdnerTest {};

}  // namespace

TEST(Buchname, Regeln) {
    struct Fall {
        QString name;
        Buchname erwartet;
    };
    // The limit counts characters, not bytes: "Müller-Lüdenscheid 2" has 20 characters but 22
    // bytes in UTF-8 and is accepted. Dots and spaces are refused only at the ends. For device
    // names the part before the dot decides, so "Prn.txt" is refused and "Anna.CON" accepted, and
    // "COM10" passes because it is longer than a device name.
    const Fall faelle[] = {
        {QStringLiteral("Anna"), Buchname::Gueltig},
        {QStringLiteral("Müller-Lüdenscheid 2"), Buchname::Gueltig},  // 20 characters
        {QStringLiteral("Müller-Lüdenscheid 21"), Buchname::ZuLang},  // 21
        {QStringLiteral("A.B"), Buchname::Gueltig},
        {QStringLiteral("Oma's Buch (alt) €"), Buchname::Gueltig},
        {QString(), Buchname::Leer},
        {QStringLiteral("."), Buchname::Unzulaessig},
        {QStringLiteral(".."), Buchname::Unzulaessig},
        {QStringLiteral("../Anna"), Buchname::Unzulaessig},
        {QStringLiteral("a/b"), Buchname::Unzulaessig},
        {QStringLiteral("a\\b"), Buchname::Unzulaessig},
        {QStringLiteral("C:Anna"), Buchname::Unzulaessig},
        {QStringLiteral("An*na"), Buchname::Unzulaessig},
        {QStringLiteral("Anna?"), Buchname::Unzulaessig},
        {QStringLiteral("\"Anna\""), Buchname::Unzulaessig},
        {QStringLiteral("<Anna>"), Buchname::Unzulaessig},
        {QStringLiteral("An|na"), Buchname::Unzulaessig},
        {QStringLiteral("An\tna"), Buchname::Unzulaessig},
        {QStringLiteral("Anna\n"), Buchname::Unzulaessig},
        {QString(QStringLiteral("An")) + QChar(0x85) + QStringLiteral("na"), Buchname::Unzulaessig},
        {QStringLiteral(" Anna"), Buchname::Unzulaessig},
        {QStringLiteral("Anna "), Buchname::Unzulaessig},
        {QStringLiteral(".Anna"), Buchname::Unzulaessig},
        {QStringLiteral("Anna."), Buchname::Unzulaessig},
        {QStringLiteral("Ἀννα"), Buchname::Unzulaessig},              // Greek: not in Windows-1252
        {QStringLiteral("Anna \U0001F600"), Buchname::Unzulaessig},   // emoji
        // Windows device names, in any case and with an extension; longer names are books.
        {QStringLiteral("CON"), Buchname::Unzulaessig},
        {QStringLiteral("nul"), Buchname::Unzulaessig},
        {QStringLiteral("Prn.txt"), Buchname::Unzulaessig},
        {QStringLiteral("AUX.Buch"), Buchname::Unzulaessig},
        {QStringLiteral("COM1"), Buchname::Unzulaessig},
        {QStringLiteral("lpt9.a"), Buchname::Unzulaessig},
        {QStringLiteral("COM0"), Buchname::Gueltig},
        {QStringLiteral("COM10"), Buchname::Gueltig},
        {QStringLiteral("Conrad"), Buchname::Gueltig},
        {QStringLiteral("Anna.CON"), Buchname::Gueltig},
    };
    for (const Fall& f : faelle) EXPECT_EQ(buchname_pruefen(f.name), f.erwartet) << f.name.toStdString();
    EXPECT_EQ(buchname_meldung(Buchname::ZuLang), QStringLiteral("Es sind nur 20 Zeichen zugelassen."));
    // The two spaces at the end belong to the message and are compared too.
    EXPECT_EQ(buchname_meldung(Buchname::Leer), QStringLiteral("Bitte geben Sie einen Dateinamen ein.  "));
    EXPECT_TRUE(buchname_meldung(Buchname::Unzulaessig).contains(QStringLiteral("Der Name enthält unzulässige Zeichen.")));
}

TEST(Buchname, AusDateinamen) {
    // The folder and the extension are cut off, the extension in any case, and the spelling of the
    // name is kept. What remains must pass the name rules, otherwise the result is empty: "...Sal"
    // leaves "..", and "Einundzwanzig_Zeichen" has 21 characters.
    EXPECT_EQ(buchname_aus_datei(QStringLiteral("/pfad/Anna.Sal")), QStringLiteral("Anna"));
    EXPECT_EQ(buchname_aus_datei(QStringLiteral("anna.sal")), QStringLiteral("anna"));
    EXPECT_EQ(buchname_aus_datei(QStringLiteral(".Sal")), QString());
    EXPECT_EQ(buchname_aus_datei(QStringLiteral(" Anna.Sal")), QString());
    EXPECT_EQ(buchname_aus_datei(QStringLiteral("Einundzwanzig_Zeichen.Sal")), QString());
    EXPECT_EQ(buchname_aus_datei(QStringLiteral("...Sal")), QString());
}

TEST(Reihen, GehoerenDemBuchMitDemLaengstenPassendenNamen) {
    // "Bernd" stands before "Berndt" on purpose: taking the first match instead of the longest
    // would give the files of Berndt to Bernd.
    const QStringList buecher = {QStringLiteral("Bernd"), QStringLiteral("Berndt"), QStringLiteral("Anna")};
    struct Fall {
        const char* datei;
        const char* besitzer;
    };
    // "BERNDT Juni.gew" begins with both names, ignoring case, and goes to the longer one.
    // "Annabell.blt" goes to Anna, since the beginning is enough and no separator is needed.
    // "Bern.blt" is shorter than each of the similar book names and has no owner.
    const Fall faelle[] = {
        {"Bernd.blt", "Bernd"},   {"Bernd_2.Blt", "Bernd"},    {"Berndt.blt", "Berndt"}, {"BERNDT Juni.gew", "Berndt"},
        {"bernd.blz", "Bernd"},   {"Bern.blt", ""},            {"Anna.blt", "Anna"},     {"Annabell.blt", "Anna"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(reihe_besitzer(QString::fromUtf8(f.datei), buecher), QString::fromUtf8(f.besitzer)) << f.datei;
}

TEST_F(BuchverwaltungTest, BuecherlisteLaesstUngueltigeNamenAus) {
    // Four of the six must drop out: a leading space, no name at all, a name of 23 characters, and
    // a file that is not a ".Sal". The files are empty because only their names matter here.
    for (const char* d : {"Anna.Sal", "bernd.sal", " Leer.Sal", ".Sal", "Zu_lang_fuer_ein_Buch_x.Sal", "Anna.sti"})
        datei_schreiben(QString::fromUtf8(d), {});
    EXPECT_EQ(buchdateien_auflisten(), (QStringList{QStringLiteral("Anna.Sal"), QStringLiteral("bernd.sal")}));
    EXPECT_EQ(buecher_auflisten(), (QStringList{QStringLiteral("Anna"), QStringLiteral("bernd")}));
}

TEST_F(BuchverwaltungTest, LoeschdateienNachDerPraefixregel) {
    // Berndt needs its own ".Sal" here, for its series files also begin with "Bernd" and are
    // spared only because a book with the longer name exists. The endings tem, pef, smz and arc
    // are there to show that these files stay although their name matches.
    for (const char* d : {"Bernd.Sal", "Bernd.sti", "Bernd.zuz", "Bernd.trm", "Bernd.lab", "Bernd.med", "Bernd.blt",
                          "Bernd_2.blt", "Bernd.blz", "Bernd.gew", "Bernd.tem", "Bernd.pef", "Bernd.smz", "Bernd.arc",
                          "Berndt.Sal", "Berndt.blt", "Berndt2.blz", "Berndt.gew", "Anna.Sal", "Anna.blt"})
        datei_schreiben(QString::fromUtf8(d), {});
    for (const char* d : {".Bernd.Sal.zws", ".Berndt.Sal.zws"}) datei_schreiben(QString::fromUtf8(d), {});
    // The order is compared as well: first the ".Sal", then the single files of the book, then its
    // series files.
    EXPECT_EQ(loeschdateien(QStringLiteral("Bernd")),
              (QStringList{QStringLiteral("Bernd.Sal"), QStringLiteral("Bernd.sti"), QStringLiteral("Bernd.zuz"),
                           QStringLiteral("Bernd.trm"), QStringLiteral("Bernd.lab"), QStringLiteral("Bernd.med"),
                           QStringLiteral("Bernd.blt"), QStringLiteral("Bernd_2.blt"), QStringLiteral("Bernd.blz"),
                           QStringLiteral("Bernd.gew")}));
    // The result lists the files that could not be deleted, so empty means complete success.
    EXPECT_TRUE(buch_loeschen(QStringLiteral("Bernd")).isEmpty());
    // Without QDir::Hidden the names with a leading dot are missing from this list on Unix, so the
    // ".zws" files are looked up one by one below.
    QStringList uebrig = QDir(ordner.path()).entryList(QDir::Files);
    // Sorting goes by character code, which puts capitals first: "Anna.Sal" comes before
    // "Anna.blt".
    uebrig.sort();
    EXPECT_EQ(uebrig,
              (QStringList{QStringLiteral("Anna.Sal"), QStringLiteral("Anna.blt"), QStringLiteral("Bernd.arc"),
                           QStringLiteral("Bernd.pef"), QStringLiteral("Bernd.smz"), QStringLiteral("Bernd.tem"),
                           QStringLiteral("Berndt.Sal"), QStringLiteral("Berndt.blt"), QStringLiteral("Berndt.gew"),
                           QStringLiteral("Berndt2.blz")}));
    // What the data screen kept of the book goes with it, unlisted.
    EXPECT_FALSE(existiert(QStringLiteral(".Bernd.Sal.zws")));
    EXPECT_TRUE(existiert(QStringLiteral(".Berndt.Sal.zws")));
}

TEST_F(BuchverwaltungTest, EineNichtLoeschbareDateiWirdGenannt) {
    datei_schreiben(QStringLiteral("Anna.Sal"), {});
    QDir(ordner.path()).mkpath(QStringLiteral("Anna.med/inhalt"));  // a folder: QFile::remove fails
    EXPECT_EQ(buch_loeschen(QStringLiteral("Anna")), QStringList{QStringLiteral("Anna.med")});
    // One failure must not stop the deletion: the ".Sal" is gone although "Anna.med" remained.
    EXPECT_FALSE(existiert(QStringLiteral("Anna.Sal")));
    EXPECT_EQ(loeschfehler_text({QStringLiteral("Anna.med")}),
              QStringLiteral("\n  Die Datei \"Anna.med\" konnte nicht gelöscht werden.  \n"));
}
