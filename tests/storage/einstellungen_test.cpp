/*
 * Compares the settings files byte for byte with images built here by hand, so that a change in
 * record layout or defaults shows up. The builder functions produce the expected files, and
 * dateien() pairs each with its file name, its read routine and its global record, which lets
 * several tests run one check over six kinds of file. Reading a missing file creates it, except
 * for the version file. The records are globals shared by all tests, so a loop over several files
 * resets them before each one.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <utility>
#include <vector>

#include "platform/short_string.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "tests/support/programmordner.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::le32;

namespace {

// Replaces exactly as many bytes as it writes, so the record keeps its size as long as the part
// fits behind the offset.
void setzen(QByteArray& b, int offset, const QByteArray& teil) { b.replace(offset, teil.size(), teil); }

// A short string's bytes: length byte, then the Windows-1252 text.
QByteArray kurztext(const QString& t) {
    // The text is encoded before its length is taken, because the length byte counts Windows-1252
    // bytes: an umlaut is two bytes in UTF-8 but one here. "Anna" becomes 4 followed by four
    // letters, five bytes in all.
    const QByteArray c = cp1252::encode(t);
    return char(c.size()) + c;
}

QByteArray beschriftungen(int groesse, const std::vector<std::pair<int, const char*>>& eintraege) {
    // Slots count from 1 and are 41 bytes wide, a length byte and up to 40 characters, so slot 2
    // starts at byte 41. The sizes passed in are whole slots: 861 is 21 of them and 1517 is 37.
    // Slots not listed stay zero, which reads as an empty text.
    QByteArray b(groesse, 0);
    for (const auto& [slot, text] : eintraege) setzen(b, 41 * (slot - 1), kurztext(QString::fromUtf8(text)));
    return b;
}

QByteArray datenbild_erwartet() {
    const int w[10][4] = {{900, 460, 15, -25}, {800, 430, 15, -25}, {740, 420, -9, -3},  {650, 380, 10, -15},
                          {850, 450, -33, -7}, {650, 460, 5, -10},  {870, 500, 15, -20}, {830, 460, 0, -12},
                          {900, 650, 15, -12}, {880, 520, -10, -10}};
    QByteArray b(160, 0);
    // The table has one row per index, but the file stores one array of ten numbers per column.
    // Column a starts at 40 * a, so the 650 of row 3, column 0 lands at byte 12 and the 380 beside
    // it at byte 52.
    for (int i = 0; i < 10; ++i)
        for (int a = 0; a < 4; ++a) setzen(b, 40 * a + 4 * i, le32(w[i][a]));
    return b;
}

QByteArray drucker_erwartet() {
    struct Z { int g, l, r, z, a; const char* s; };
    const Z t[12] = {{8, 2, 0, 54, 2, "Tahoma"},  {8, 1, 0, 40, 3, "Tahoma"},      {8, 1, 0, 54, 1, "Tahoma"},
                     {8, 1, 0, 48, 2, "Tahoma"},  {8, 2, 0, 54, 2, "Tahoma"},      {10, 2, 0, 60, 2, "Tahoma"},
                     {8, 1, 0, 48, 1, "Tahoma"},  {7, 1, 0, 45, 1, "Tahoma"},      {10, 1, 0, 53, 2, "Courier New"},
                     {8, 1, 0, 37, 0, "Tahoma"},  {8, 1, 0, 20, 2, "Courier New"}, {8, 1, 0, 33, 10, "Tahoma"}};
    QByteArray b(816, 0);
    for (int i = 0; i < 12; ++i) {
        const int o = 52 * i;
        // Five numbers fill the first 20 bytes of an entry and the font name follows as a short
        // string. What is not set here stays zero, including the bytes from 624 on, behind the
        // last entry.
        setzen(b, o, le32(t[i].g) + le32(t[i].l) + le32(t[i].r) + le32(t[i].z) + le32(t[i].a));
        setzen(b, o + 20, kurztext(QString::fromLatin1(t[i].s)));
    }
    return b;
}

QByteArray daten_menue_erwartet() {
    return beschriftungen(861, {{2, "Ärztliche Fachrichtung"}, {3, "Behandelnder Arzt"}, {4, "Beschwerden/Anlass"},
                                {5, "Was wurde gemacht ?"}, {6, "Überwiesen zum Facharzt"}, {7, "Diagnoseschlüssel"},
                                {8, "Sonstiges 1"}, {9, "Sonstiges 2"}, {10, "Datum"},
                                {11, "Kosten für den Arztbesuch"}, {12, "Kosten für Medikamente"}, {13, "Kennung"}});
}

QByteArray kor_menue_erwartet() {
    return beschriftungen(861, {{2, "Name Klinik/Reha"}, {3, "Patient"}, {4, "Eingewiesen von"}, {5, "Diagnose"},
                                {6, "Chefarzt"}, {7, "Stationsarzt"}, {8, "Behandelder Arzt"}, {9, "Station"},
                                {10, "Zimmer Nr."}, {11, "Weitergehende Behandlung"}, {12, "Behandlung"},
                                {13, "Art der Behandlung"}, {14, "Wirksamkeit der Behandlung"},
                                {15, "Wer behandelte Sie"}, {16, "Erhaltene Hilfsmittel"}, {17, "Bemerkung"}});
}

QByteArray schmerz_menue_erwartet() {
    return beschriftungen(
        1517, {{2, "Datum"}, {3, "Morgens"}, {4, "Mittags"}, {5, "Nachmittags"}, {6, "Abends"}, {7, "Nachts"},
               {8, "Alle Gelenke"}, {9, "Schultergelenke"}, {10, "Ellenbogengelenke"}, {11, "Handgelenke"},
               {12, "Fingergelenke"}, {13, "Hüftgelenke"}, {14, "Kniegelenke"}, {15, "Fußgelenke"},
               {16, "Zehengelenke"}, {17, "Dauerschmerz"}, {18, "Schmerzstärke"}, {19, "Eing. Bewegung"},
               {20, "Stimmung"}, {21, "Lustlosigkeit"}, {22, "Schlafdauer"}, {23, "Müdigkeit"},
               {24, "Magenbeschwerden"}, {25, "Appetit"}, {26, "Übelkeit"}, {27, "Zusätzliches Medikament1"},
               {28, "Wirksamkeit"}, {29, "Zusätzliches Medikament2"}, {30, "Wirksamkeit"},
               {31, "Zusätzliches Medikament3"}, {32, "Wirksamkeit"}, {33, "Bemerkung"}});
}

// One settings file as the looping tests see it. The two byte images are functions and not stored
// values, so the record is looked at after the read routine has run.
struct Datei {
    const char* name;
    QString datei;
    std::function<bool()> lesen;
    std::function<QByteArray()> speicher;  // the record in memory
    std::function<QByteArray()> erwartet;  // defaults of a first start
};

template <class T>
std::function<QByteArray()> im_speicher(const T& satz) {
    // The lambda keeps a reference to the record, so each call returns its bytes at that moment. A
    // copy would still show the state before the read. The record must outlive the function, which
    // the globals passed in do.
    return [&satz] { return roh(satz); };
}

std::vector<Datei> dateien() {
    return {
        {"options", kOptionenDatei, optionen_lesen, im_speicher(optionen_satz), [] { return QByteArray(160, 0); }},
        {"data screen", kDatenbildDatei, datenbild_lesen, im_speicher(datenbild_satz), datenbild_erwartet},
        {"visit labels", kDatenMenueDatei, daten_menue_lesen, im_speicher(daten_menue_satz), daten_menue_erwartet},
        {"stay labels", kKoRMenueDatei, kor_menue_lesen, im_speicher(kor_menue_satz), kor_menue_erwartet},
        {"pain-diary labels", kSchmerzMenueDatei, schmerz_menue_lesen, im_speicher(schmerz_menue_satz),
         schmerz_menue_erwartet},
        {"printer settings", kDruckerDatei, drucker_lesen, im_speicher(drucker_satz), drucker_erwartet},
    };
}

}  // namespace

class EinstellungenTest : public ProgrammOrdnerTest {};

TEST_F(EinstellungenTest, MissingFileIsCreatedWithItsDefaults) {
    for (const Datei& d : dateien()) {
        SCOPED_TRACE(d.name);
        // Resetting before each file makes sure that its defaults come from this read and not from
        // values an earlier round or test left in memory.
        globale_zuruecksetzen(ordner.path());
        ASSERT_FALSE(existiert(d.datei));
        EXPECT_TRUE(d.lesen());
        EXPECT_EQ(datei_lesen(d.datei), d.erwartet());
        EXPECT_EQ(d.speicher(), d.erwartet());
    }
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

TEST_F(EinstellungenTest, ExistingFileIsReadNotReplaced) {
    for (const Datei& d : dateien()) {
        SCOPED_TRACE(d.name);
        globale_zuruecksetzen(ordner.path());
        QByteArray inhalt = d.erwartet();
        // Every seventh byte gets a value from 1 to 13 (byte 0 gets 1, byte 7 gets 8, byte 14 gets
        // 2), so the content differs from the defaults and a read that fell back to them would be
        // noticed. The values are small enough that a label's length byte hit by the pattern stays
        // below the 40-character limit.
        for (qsizetype i = 0; i < inhalt.size(); i += 7) inhalt[i] = char(i % 13 + 1);
        if (d.datei == kOptionenDatei) inhalt[0] = 0;  // no book name, no folder made
        datei_schreiben(d.datei, inhalt);
        EXPECT_TRUE(d.lesen());
        EXPECT_EQ(d.speicher(), inhalt);
        EXPECT_EQ(datei_lesen(d.datei), inhalt);
    }
}

TEST_F(EinstellungenTest, ShortFileFillsTheRecordOnlyAsFarAsItReaches) {
    datenbild_satz.hoehe[9] = 4711;
    // Forty bytes cover the ten numbers of breite and nothing more. Each becomes 0x01010101, while
    // hoehe lies behind them and must keep the value set above.
    datei_schreiben(kDatenbildDatei, QByteArray(40, char(1)));
    EXPECT_TRUE(datenbild_lesen());
    EXPECT_EQ(datenbild_satz.breite[0], 0x01010101);
    EXPECT_EQ(datenbild_satz.hoehe[9], 4711);
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

TEST_F(EinstellungenTest, PainDiaryLabelsFillSlotsTwoToThirtyThree) {
    ASSERT_TRUE(schmerz_menue_lesen());
    // The record has 37 slots. Slot 1 and slots 34 to 37 have no default text and must stay empty.
    for (int slot = 1; slot <= 37; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(schmerz_menue_satz.beschriftung[slot - 1].len() > 0, slot >= 2 && slot <= 33);
    }
    ASSERT_TRUE(kor_menue_lesen());
    EXPECT_EQ(kor_menue_satz.beschriftung[7].get(), QStringLiteral("Behandelder Arzt"));
}

TEST_F(EinstellungenTest, LabelDefaultsLeaveOtherSlotsAsTheRecordHoldsThem) {
    daten_menue_satz.beschriftung[0].set(QStringLiteral("eigene"));
    daten_menue_satz.beschriftung[1].set(QStringLiteral("überschrieben"));
    // Creating the defaults writes over the slots that have one and saves the whole record, so the
    // text in slot 1 reaches the file although it is not a default.
    ASSERT_TRUE(daten_menue_anlegen());
    EXPECT_EQ(daten_menue_satz.beschriftung[0].get(), QStringLiteral("eigene"));
    EXPECT_EQ(daten_menue_satz.beschriftung[1].get(), QStringLiteral("Ärztliche Fachrichtung"));
    EXPECT_EQ(datei_lesen(kDatenMenueDatei).mid(0, 7), kurztext(QStringLiteral("eigene")));
}

TEST_F(EinstellungenTest, OptionsSetActiveBookAndDocumentFolder) {
    QByteArray inhalt(160, 0);
    setzen(inhalt, 0, kurztext(QStringLiteral("Anna")));
    datei_schreiben(kOptionenDatei, inhalt.left(128));  // a short record is lengthened on write-back
    ASSERT_TRUE(optionen_lesen());
    EXPECT_EQ(aktives_buch, QStringLiteral("Anna"));
    EXPECT_EQ(dokumente_pfad, QStringLiteral("Anna/"));
    EXPECT_TRUE(QFileInfo(pfad(QStringLiteral("Anna"))).isDir());
    // The file was 128 bytes long and is now 160: reading an options file also writes the full
    // record back, with zeros in the added part.
    EXPECT_EQ(datei_lesen(kOptionenDatei), inhalt);
}

TEST_F(EinstellungenTest, MissingOptionsKeepActiveBookAndTheFlagsFrom124) {
    aktives_buch = QStringLiteral("Vorher");
    optionen_satz.buch_name.set(QStringLiteral("Alt"));
    optionen_satz.auto_sicherung = 1;
    optionen_satz.reserve_text[1].set(QStringLiteral("x"));
    optionen_satz.liste_zeilen_wechsel = 1;
    ASSERT_TRUE(optionen_lesen());
    // The defaults clear the first 124 bytes of the record, book name included, but an empty name
    // from a new file does not replace the book already in use. The flag at byte 124 lies behind
    // the cleared part and reaches the new file as 1.
    EXPECT_EQ(aktives_buch, QStringLiteral("Vorher"));
    QByteArray erwartet(160, 0);
    setzen(erwartet, 124, le32(1));
    EXPECT_EQ(datei_lesen(kOptionenDatei), erwartet);
}

TEST_F(EinstellungenTest, StoredBookNameThatLeavesTheFolderIsNotUsed) {
    QByteArray inhalt(160, 0);
    setzen(inhalt, 0, kurztext(QStringLiteral("../fremd")));
    datei_schreiben(kOptionenDatei, inhalt);
    ASSERT_TRUE(optionen_lesen());
    // The name would lead to a folder beside the program folder. The read still succeeds, but no
    // book becomes active and no folder is made there.
    EXPECT_EQ(aktives_buch, QString());
    EXPECT_FALSE(QFileInfo::exists(ordner.path() + QStringLiteral("/../fremd")));
}

TEST_F(EinstellungenTest, VersionIsReadButNotCreatedWhenMissing) {
    daten_version = 77;
    version_satz.daten_version = 5;
    ASSERT_TRUE(version_lesen());
    // A missing version file counts as success. The record is cleared, yet daten_version keeps its
    // 77, so a caller cannot tell from the return value whether a version was found.
    EXPECT_EQ(daten_version, 77);
    EXPECT_EQ(version_satz.daten_version, 0);
    EXPECT_FALSE(existiert(kVersionDatei));

    daten_version = 635;
    ASSERT_TRUE(version_speichern());
    QByteArray erwartet(104, 0);
    setzen(erwartet, 16, le32(635));
    EXPECT_EQ(datei_lesen(kVersionDatei), erwartet);

    setzen(erwartet, 16, le32(603));
    // The four extra bytes stand behind the 104-byte record. The read passes over them and the
    // save below must leave them in place, since it writes over the first record without cutting
    // the file.
    datei_schreiben(kVersionDatei, erwartet + "rest");
    ASSERT_TRUE(version_lesen());
    EXPECT_EQ(daten_version, 603);
    daten_version = 635;
    ASSERT_TRUE(version_speichern());
    setzen(erwartet, 16, le32(635));
    EXPECT_EQ(datei_lesen(kVersionDatei), erwartet + "rest");
}

TEST_F(EinstellungenTest, DataScreenSaveWritesOverTheFirstRecord) {
    ASSERT_TRUE(datenbild_lesen());
    datei_schreiben(kDatenbildDatei, datei_lesen(kDatenbildDatei) + "rest");
    datenbild_satz.breite[3] = 1234;
    ASSERT_TRUE(datenbild_speichern());
    QByteArray erwartet = datenbild_erwartet();
    // Index 3 of the first column is at 4 * 3 = 12.
    setzen(erwartet, 12, le32(1234));
    EXPECT_EQ(datei_lesen(kDatenbildDatei), erwartet + "rest");

    QFile::remove(pfad(kDatenbildDatei));  // a change is not lost when the file went away
    ASSERT_TRUE(datenbild_speichern());
    EXPECT_EQ(datei_lesen(kDatenbildDatei), erwartet);
}

TEST_F(EinstellungenTest, FailedWriteIsReportedOnceAndReturnedAsFailure) {
    const struct {
        const char* name;
        bool (*routine)();
        QString datei;
    } faelle[] = {
        {"options", optionen_lesen, kOptionenDatei},
        {"version", version_speichern, kVersionDatei},
        {"data screen", datenbild_lesen, kDatenbildDatei},
        {"visit labels", daten_menue_lesen, kDatenMenueDatei},
        {"stay labels", kor_menue_lesen, kKoRMenueDatei},
        {"pain-diary labels", schmerz_menue_lesen, kSchmerzMenueDatei},
        {"printer settings", drucker_lesen, kDruckerDatei},
        {"printer save", drucker_speichern, kDruckerDatei},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Two folder levels are missing here and opening a file for writing does not create them,
        // so each routine fails. The read routines get that far because they find no file and try
        // to create it. Clearing the messages first makes the check below mean exactly one message
        // per routine.
        globale_zuruecksetzen(ordner.path() + QStringLiteral("/fehlt/nicht"));
        meldungen.gezeigt.clear();
        EXPECT_FALSE(f.routine());
        EXPECT_EQ(meldungen.texte(), QStringList{einstellung_speicherfehler_text(f.datei)});
    }
    EXPECT_EQ(einstellung_speicherfehler_text(kDruckerDatei),
              QStringLiteral("\n  Die Datei \"Drucker.drk\" konnte nicht gespeichert werden.  \n"));
}
