/*
 * Checks how the master record of a book is read, created and saved, and how passwords are coded.
 * The routines under test work on globals: aktives_buch names the .sti file, stamm_satz holds its
 * record, vorgabe_patient is set along with it and anlege_art marks a book being created. So a
 * test first puts these globals and the file into a known state, calls a routine, then compares
 * the globals and the bytes on disk. Where a leftover of another book matters,
 * vorheriges_buch_fuellen runs before the call, and ist_neues_buch relies on the values it set.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <cstring>

#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/passwort.h"
#include "storage/stamm.h"
#include "tests/support/programmordner.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::le32;

namespace {

// Copies four bytes instead of casting the pointer, as the offset need not be aligned for an
// int32. There is no bounds check: offset + 4 must lie within b.
std::int32_t int_bei(const QByteArray& b, int offset) {
    std::int32_t w;
    std::memcpy(&w, b.constData() + offset, 4);
    return w;
}

// The record of the book that was active before: owner, insurer, password, limits, colours.
void vorheriges_buch_fuellen() {
    stamm_satz.name.set(QStringLiteral("Vorbesitzer"));
    stamm_satz.vorname.set(QStringLiteral("Vera"));
    stamm_satz.krankenkasse.set(QStringLiteral("Kasse"));
    stamm_satz.kasse_strasse.set(QStringLiteral("Kassenweg 1"));
    stamm_satz.passwort.set(QStringLiteral("geheimcode"));
    stamm_satz.passwort_festwert[0].set(QStringLiteral("x"));
    stamm_satz.waehrungsbezeichnung.set(QStringLiteral("DM"));
    // The numbers differ from those of a new book (30 against 22, 9 against 0), so a value that
    // was not reset shows up in ist_neues_buch.
    stamm_satz.spaltenhoehe = 30;
    stamm_satz.termine_behalten_tage = 9;
    stamm_satz.koerpergroesse = 1.8;
    stamm_satz.beitragssatz = 14.6;
    stamm_satz.blutdruck_oben[0] = 130;
    stamm_satz.bmi_farbe[2] = 0x00FF00;
    stamm_satz.sortierung = 2;
    // This default lies outside stamm_satz, so clearing the record alone would leave it standing.
    vorgabe_patient = QStringLiteral("Vera");
}

// Only valid after vorheriges_buch_fuellen: the first group must have been cleared or set to its
// start value, the second must still hold what was filled in.
void ist_neues_buch(const TStamm_satz& s) {
    EXPECT_EQ(s.name.len(), 0u);
    EXPECT_EQ(s.vorname.len(), 0u);
    EXPECT_EQ(s.krankenkasse.len(), 0u);
    EXPECT_EQ(s.passwort.len(), 0u);
    EXPECT_EQ(s.passwort_festwert[0].len(), 0u);
    EXPECT_EQ(s.waehrungsbezeichnung.get(), QStringLiteral("€"));
    EXPECT_EQ(s.spaltenhoehe, 22);
    EXPECT_EQ(s.termine_behalten_tage, 0);
    EXPECT_EQ(s.koerpergroesse, 0.0);
    // Taken over from the book before.
    EXPECT_EQ(s.kasse_strasse.get(), QStringLiteral("Kassenweg 1"));
    // Comparing doubles exactly is fine here, because the value is carried over and not computed.
    EXPECT_EQ(s.beitragssatz, 14.6);
    EXPECT_EQ(s.blutdruck_oben[0], 130);
    EXPECT_EQ(s.bmi_farbe[2], 0x00FF00);
    EXPECT_EQ(s.sortierung, 2);
}

}  // namespace

class StammTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        // The base comes first, so nothing it does to the globals can overwrite the book name set
        // after it.
        ProgrammOrdnerTest::SetUp();
        aktives_buch = QStringLiteral("Anna");
    }
};

TEST_F(StammTest, ZeroDefaultsStayInMemoryAndAreNotWritten) {
    QByteArray datei(1440, 0);
    // A text field is a length byte followed by its characters: 4, then Otto, five bytes from
    // offset 31. The hex escape ends before the O, which is no hex digit.
    datei.replace(31, 5, QByteArray("\x04Otto"));
    // One limit is set in the file, to show that a stored value survives while the zeros around it
    // are replaced.
    datei.replace(1168, 4, le32(150));
    datei_schreiben(QStringLiteral("Anna.sti"), datei);
    ASSERT_TRUE(stamm_lesen());
    EXPECT_EQ(vorgabe_patient, QStringLiteral("Otto"));
    EXPECT_EQ(stamm_satz.spaltenhoehe, 22);
    // Twelve integers from offset 1164 to 1208. Index 1 is at 1164 + 4 = 1168 and holds the 150 of
    // the file; the others were zero there. Index 9 stays 0 in memory too.
    const std::int32_t erwartet[12] = {120, 150, 141, 70, 80, 81, 100, 100, 110, 0, 1, 1};
    const QByteArray speicher = roh(stamm_satz);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(int_bei(speicher, 1164 + 4 * i), erwartet[i]) << 1164 + 4 * i;
    EXPECT_EQ(datei_lesen(QStringLiteral("Anna.sti")), datei);
}

TEST_F(StammTest, NewBookTakesOverLimitsButNoOwnerData) {
    vorheriges_buch_fuellen();
    ASSERT_TRUE(stamm_lesen());  // no file yet
    ist_neues_buch(stamm_satz);
    EXPECT_EQ(vorgabe_patient, QString());
    // Reading a missing file also creates it, here with one complete record.
    EXPECT_EQ(datei_lesen(QStringLiteral("Anna.sti")).size(), 1440);
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

TEST_F(StammTest, WhileABookIsCreatedTheFileStaysEmpty) {
    vorheriges_buch_fuellen();
    // With this mark set, stamm_anlegen makes a file of 0 bytes instead of a full record. The mark
    // stays until stamm_speichern has written the record and sets it back to 0.
    anlege_art = 1;
    ASSERT_TRUE(stamm_anlegen());
    EXPECT_EQ(anlege_art, 1);
    EXPECT_TRUE(existiert(QStringLiteral("Anna.sti")));
    EXPECT_EQ(datei_lesen(QStringLiteral("Anna.sti")).size(), 0);
    stamm_satz.name.set(QStringLiteral("Anna"));
    ASSERT_TRUE(stamm_speichern());
    EXPECT_EQ(anlege_art, 0);
    EXPECT_EQ(datei_lesen(QStringLiteral("Anna.sti")), roh(stamm_satz));
}

TEST_F(StammTest, EmptyShortOrUnreadableFileLeavesNoOtherBooksData) {
    struct Fall {
        const char* name;
        std::function<void()> vorbereiten;
        bool erfolg;
        std::int32_t grenze;  // limit at 1164 afterwards: taken over, or zero read and defaulted
    };
    // The limit tells how far reading got. The empty and the unreadable file give no record, so
    // the 130 of the book before stays. The 1344 zero bytes reach past offset 1164, so the limit
    // is read as 0 and becomes 120. A directory with the file's name is what cannot be read.
    const Fall faelle[] = {
        {"empty", [this] { datei_schreiben(QStringLiteral("Anna.sti"), {}); }, true, 130},
        {"short", [this] { datei_schreiben(QStringLiteral("Anna.sti"), QByteArray(1344, 0)); }, true, 120},
        {"unreadable", [this] { QDir(ordner.path()).mkdir(QStringLiteral("Anna.sti")); }, false, 130},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The case before may have left a file or a directory of this name; each of the two calls
        // removes one kind.
        QFile::remove(pfad(QStringLiteral("Anna.sti")));
        QDir(ordner.path()).rmdir(QStringLiteral("Anna.sti"));
        vorheriges_buch_fuellen();
        f.vorbereiten();
        const QByteArray vorher = datei_lesen(QStringLiteral("Anna.sti"));
        EXPECT_EQ(stamm_lesen(), f.erfolg);
        EXPECT_EQ(stamm_satz.name.len(), 0u);
        EXPECT_EQ(stamm_satz.passwort.len(), 0u);
        EXPECT_EQ(vorgabe_patient, QString());
        EXPECT_EQ(stamm_satz.spaltenhoehe, 22);
        EXPECT_EQ(stamm_satz.blutdruck_oben[0], f.grenze);
        EXPECT_EQ(datei_lesen(QStringLiteral("Anna.sti")), vorher);  // nothing written
    }
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

TEST_F(StammTest, SaveWritesTheRecordAsTheOnlyOne) {
    // Longer than two records (2 * 1440 = 2880), so a save that only overwrote the start would
    // leave a tail behind and fail the comparison.
    datei_schreiben(QStringLiteral("Anna.sti"), QByteArray(3000, 'x'));
    stamm_satz.name.set(QStringLiteral("Anna"));
    ASSERT_TRUE(stamm_speichern());
    EXPECT_EQ(datei_lesen(QStringLiteral("Anna.sti")), roh(stamm_satz));
}

TEST_F(StammTest, FailedWriteIsReportedOnce) {
    // The data folder does not exist, so no file can be created in it. The book is named after the
    // reset, which therefore cannot clear it.
    globale_zuruecksetzen(ordner.path() + QStringLiteral("/fehlt"));
    aktives_buch = QStringLiteral("Anna");
    // Reading belongs here as well, because stamm_lesen writes a new file when it finds none.
    const struct { const char* name; bool (*routine)(); } faelle[] = {
        {"read", stamm_lesen}, {"save", stamm_speichern}, {"create", stamm_anlegen}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        meldungen.gezeigt.clear();
        EXPECT_FALSE(f.routine());
        EXPECT_EQ(meldungen.texte(), QStringList{einstellung_speicherfehler_text(QStringLiteral("Anna.sti"))});
    }
}

TEST_F(StammTest, NoActiveBookWritesNoFile) {
    aktives_buch.clear();
    vorheriges_buch_fuellen();
    // Without a book reading succeeds and leaves the record alone, while saving refuses.
    EXPECT_TRUE(stamm_lesen());
    EXPECT_EQ(stamm_satz.name.get(), QStringLiteral("Vorbesitzer"));
    EXPECT_FALSE(stamm_speichern());
    EXPECT_FALSE(existiert(QStringLiteral(".sti")));
}

TEST_F(StammTest, CodecLengthsAndRoundTrip) {
    // Each started group of three bytes gives four symbols. "abcd" is 4 bytes, so two groups, 8
    // symbols and 2 end markers. The fifteen characters give 20 symbols only if each is coded as
    // one byte; as UTF-8 they would take 21 bytes and 28 symbols.
    const struct { const char* name; QString klar; int symbole; int endezeichen; } faelle[] = {
        {"empty", QString(), 0, 0},
        {"one group and a half", QStringLiteral("abcd"), 8, 2},
        {"two of a group", QStringLiteral("ab"), 4, 1},
        {"whole groups", QStringLiteral("abcdef"), 8, 0},
        {"fifteen characters", QStringLiteral("äöüß€Passwort15"), 20, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString kodiert = passwort_verschluesseln(f.klar);
        EXPECT_EQ(kodiert.size(), f.symbole);
        EXPECT_EQ(kodiert.count(u'='), f.endezeichen);
        // Both directions also leave their result in this global, so each call overwrites the one
        // before.
        EXPECT_EQ(kodier_ausgabe, kodiert);
        if (f.endezeichen) {
            EXPECT_TRUE(kodiert.endsWith(QString(f.endezeichen, u'=')));
        }
        EXPECT_EQ(passwort_entschluesseln(kodiert), f.klar);
        EXPECT_EQ(kodier_ausgabe, f.klar);
    }
    // Old coded forms hold Windows-1252 bytes: 61 80 62 is "a€b", 84 E2 96 is "„â–".
    EXPECT_EQ(passwort_entschluesseln(QStringLiteral("ttnH")), QStringLiteral("a€b"));
    EXPECT_EQ(passwort_verschluesseln(QStringLiteral("a€b")), QStringLiteral("ttnH"));
    EXPECT_EQ(passwort_entschluesseln(QStringLiteral("6ZBh")), QStringLiteral("„â–"));
    EXPECT_TRUE(passwort_pruefen(QStringLiteral("a€b"), QStringLiteral("ttnH")));
    // The symbols are not those of standard Base64, so a library call cannot replace the coder
    // without making stored passwords unreadable.
    EXPECT_NE(passwort_verschluesseln(QStringLiteral("abc")), QString::fromLatin1(QByteArray("abc").toBase64()));
}

TEST_F(StammTest, DecodingTrimsAndToleratesOddInput) {
    // Outer blanks, tabs and line ends do not survive a round trip.
    EXPECT_EQ(passwort_entschluesseln(passwort_verschluesseln(QStringLiteral("  pw\t\n"))), QStringLiteral("pw"));
    // A missing end of a group counts as end markers.
    const QString kodiert = passwort_verschluesseln(QStringLiteral("ab"));
    // "ab" is coded as three symbols and one marker; left(3) cuts off just the marker.
    EXPECT_EQ(passwort_entschluesseln(kodiert.left(3)), QStringLiteral("ab"));
    // Symbols outside the alphabet count as 0 and give no crash.
    EXPECT_EQ(passwort_entschluesseln(QStringLiteral("!!!!")), QString());
    EXPECT_EQ(passwort_entschluesseln(QString()), QString());
}
