/*
 * Tests record files that are kept in date order: where a new record is inserted, how a whole file
 * is sorted, and what is left behind when a step fails. Records are built by satz() with a
 * one-character marker in the last byte, and marken() reads a file back as the string of its
 * markers, so an expected order is written as "aAbc". fuellen() writes a starting file in the
 * given order without sorting it. The rules come from the Dateiart of each kind, while SatzDatei
 * below them knows record size and position.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <vector>

#include "platform/datum.h"
#include "platform/short_string.h"
#include "storage/dateiarten.h"
#include "storage/geordnet.h"
#include "storage/satz_datei.h"
#include "tests/support/programmordner.h"
#include "storage/rueckmeldeziel.h"

namespace {

// A record of the kind with the key texts set and a marker in its last byte.
QByteArray satz(const Dateiart& art, const QString& datum, char marke, const QString& zeit = {}) {
    QByteArray s(art.satzgroesse, 0);
    auto text_setzen = [&](int offset, int kap, const QString& t) {
        // Cutting the text to the field's capacity keeps it from running into the next field. The
        // length byte is taken after the cut, so it matches what is stored.
        const QByteArray b = cp1252::encode(t).left(kap);
        s[offset] = static_cast<char>(b.size());
        std::memcpy(s.data() + offset + 1, b.constData(), static_cast<std::size_t>(b.size()));
    };
    text_setzen(art.datum_offset, art.datum_kapazitaet, datum);
    // A negative zeit_offset marks a kind without a time of day; the zeit argument is then
    // ignored.
    if (art.zeit_offset >= 0) text_setzen(art.zeit_offset, art.zeit_kapazitaet, zeit);
    // Written last, so that the marker stands even if a text field reached the final byte.
    s[art.satzgroesse - 1] = marke;
    return s;
}

QString marken(const QString& pfad, int groesse) {
    QString r;
    SatzDatei d(pfad, groesse);
    // A file that cannot be read gives an empty string, the same as a file without records.
    for (const QByteArray& s : d.alle_lesen().value_or(QList<QByteArray>())) r += QChar::fromLatin1(s.back());
    return r;
}

struct Eintrag { QString datum; char marke; QString zeit; };

void fuellen(const Dateiart& art, const QString& pfad, const std::vector<Eintrag>& bestand) {
    SatzDatei d(pfad, art.satzgroesse);
    // A failed ASSERT leaves this helper but not the test that called it. The file is emptied
    // first, so the helper can be used again on the same path.
    ASSERT_TRUE(d.leer_anlegen());
    for (const auto& e : bestand) ASSERT_TRUE(d.anhaengen(satz(art, e.datum, e.marke, e.zeit).constData()));
}

}  // namespace

class GeordnetTest : public ProgrammOrdnerTest {};

TEST_F(GeordnetTest, KeyRulesPlaceNewRecords) {
    struct Fall {
        const char* name;
        const Dateiart* art;
        int sortierung;
        std::vector<Eintrag> bestand;  // stored in this file order
        std::vector<Eintrag> neu;      // then stored in order one by one
        QString erwartet;
    };
    using dateiart::sal, dateiart::med, dateiart::zuz, dateiart::smz, dateiart::termin, dateiart::pef,
        dateiart::blt, dateiart::lab;
    // Capital letters and 'n' mark records that share a key with an earlier one and must follow
    // it: 'c', 'a', 'b' give "abc", and a second 01.01. goes behind 'a' to make "aAbc". The two
    // "xx.yy" cases differ in the kind alone: for smz the search stops at the unreadable date and
    // 5 goes right behind it ("1x53"), for zuz it is passed over and 5 goes to the end ("1x35"). A
    // missing time sorts before 08:00, hence "089Nt".
    const Fall faelle[] = {
        {"ascending, equal dates keep entry order", &sal, 1, {},
         {{"03.01.2024", 'c', {}}, {"01.01.2024", 'a', {}}, {"02.01.2024", 'b', {}}, {"01.01.2024", 'A', {}}}, "aAbc"},
        {"descending", &sal, 2, {},
         {{"01.01.2024", '1', {}}, {"03.01.2024", '3', {}}, {"02.01.2024", '2', {}}}, "321"},
        {"no sort setting appends", &sal, 0, {},
         {{"03.01.2024", '3', {}}, {"01.01.2024", '1', {}}, {"02.01.2024", '2', {}}}, "312"},
        {"empty dates are passed over", &sal, 1, {{"  .  .    ", 'e', {}}, {"05.01.2024", '5', {}}, {"", 'x', {}}},
         {{"01.01.2024", '1', {}}}, "e15x"},
        {"lab like the book", &lab, 1, {{"02.02.2024", 'b', {}}}, {{"01.02.2024", 'a', {}}}, "ab"},
        {"med threshold", &med, 2, {{"  .  .    ", 'e', {}}, {"01.01.2024", '1', {}}}, {{"02.01.2024", '2', {}}}, "e21"},
        {"unreadable stored date ends the scan after it", &smz, 0,
         {{"01.01.2024", '1', {}}, {"xx.yy", 'x', {}}, {"03.01.2024", '3', {}}}, {{"05.01.2024", '5', {}}}, "1x53"},
        {"co-payments pass invalid dates over", &zuz, 0,
         {{"01.01.2024", '1', {}}, {"xx.yy", 'x', {}}, {"03.01.2024", '3', {}}}, {{"05.01.2024", '5', {}}}, "1x35"},
        {"appointments ascending", &termin, 0, {{"01.01.2024", '1', {}}, {"09.01.2024", '9', {}}},
         {{"05.01.2024", '5', {}}, {"09.01.2024", 'n', {}}}, "159n"},
        {"new record without a date goes to the end", &sal, 1, {{"05.01.2024", '5', {}}}, {{"  .  .    ", 'e', {}}}, "5e"},
        {"peak flow by date and time", &pef, 0, {{"05.03.2024", '8', "08:00"}, {"05.03.2024", 't', "10:00"}},
         {{"05.03.2024", '0', ""}, {"05.03.2024", '9', "09:00"}, {"05.03.2024", 'N', "09:00"}}, "089Nt"},
        {"blood pressure, empty time mask counts as midnight", &blt, 0, {{"05.03.2024", '8', "08:00"}},
         {{"05.03.2024", 'm', "  :  "}, {"04.03.2024", 'v', "23:00"}}, "vm8"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString p = pfad(QStringLiteral("Buch") + QString::fromLatin1(f.art->endung));
        fuellen(*f.art, p, f.bestand);
        // The records go in one at a time, so each position depends on the order left by the ones
        // before it.
        for (const auto& e : f.neu) {
            const QByteArray s = satz(*f.art, e.datum, e.marke, e.zeit);
            ASSERT_TRUE(geordnet_einfuegen(*f.art, p, s.constData(), f.sortierung));
        }
        EXPECT_EQ(marken(p, f.art->satzgroesse), f.erwartet);
    }
}

TEST_F(GeordnetTest, RecordFileShapes) {
    const int g = dateiart::smz.satzgroesse;
    SatzDatei d(pfad("a.smz"), g);
    ASSERT_TRUE(d.leer_anlegen());
    EXPECT_EQ(d.anzahl(), 0);
    const QByteArray eins = satz(dateiart::smz, "01.01.2024", '1');
    // SatzDatei uses two ways of counting: aendern() and loeschen() take record numbers from 1,
    // while einfuegen() takes the number of records that stay in front of the new one.
    ASSERT_TRUE(d.anhaengen(eins.constData()));
    // Out-of-range change and delete change nothing.
    EXPECT_FALSE(d.aendern(2, eins.constData()));
    EXPECT_FALSE(d.loeschen(0));
    EXPECT_FALSE(d.loeschen(2));
    EXPECT_EQ(datei_lesen("a.smz"), eins);
    // Deleting the only record leaves an empty file.
    ASSERT_TRUE(d.loeschen(1));
    EXPECT_TRUE(existiert("a.smz"));
    EXPECT_EQ(datei_lesen("a.smz").size(), 0);

    // A partial tail is ignored on read and covered by the next append.
    datei_schreiben("a.smz", eins + QByteArray(g / 2, 'T'));
    EXPECT_EQ(d.anzahl(), 1);
    const QByteArray zwei = satz(dateiart::smz, "02.01.2024", '2');
    ASSERT_TRUE(d.anhaengen(zwei.constData()));
    EXPECT_EQ(datei_lesen("a.smz"), eins + zwei);

    // Insert in the middle and delete in the middle move the later records.
    const QByteArray drei = satz(dateiart::smz, "03.01.2024", '3');
    // With records 1 and 2 in the file, position 1 means behind the first, which gives "132". The
    // delete of number 2 then removes that same record again.
    ASSERT_TRUE(d.einfuegen(1, drei.constData()));
    EXPECT_EQ(marken(pfad("a.smz"), g), "132");
    ASSERT_TRUE(d.loeschen(2));
    EXPECT_EQ(marken(pfad("a.smz"), g), "12");
    ASSERT_TRUE(d.aendern(2, drei.constData()));
    EXPECT_EQ(marken(pfad("a.smz"), g), "13");
    // No file is left beside the data file by the rewrites.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{"a.smz"});
}

TEST_F(GeordnetTest, SortKeepsUndatedRecordsAndLeavesTheOldContent) {
    const auto& art = dateiart::sal;
    fuellen(art, pfad("B.Sal"),
            {{"03.01.2024", '3', {}}, {"", 'e', {}}, {"02.01.2024", '2', {}}, {"  .  .    ", 'm', {}},
             {"02.01.2024", 'z', {}}, {"01.01.2024", '1', {}}});
    const QByteArray vorher = datei_lesen("B.Sal");
    // Undated records, whether empty or holding the blank mask, move to the end in their old
    // order, and equal dates keep theirs: "3e2mz1" becomes "12z3em". The third argument names the
    // file that receives the content from before the sort.
    EXPECT_EQ(geordnet_sortieren(art, pfad("B.Sal"), pfad("B.aes"), 1), SortErgebnis::Sortiert);
    EXPECT_EQ(marken(pfad("B.Sal"), art.satzgroesse), "12z3em");
    EXPECT_EQ(datei_lesen("B.aes"), vorher);
    // The next sort replaces the temporary file.
    const QByteArray zwischen = datei_lesen("B.Sal");
    EXPECT_EQ(geordnet_sortieren(art, pfad("B.Sal"), pfad("B.aes"), 2), SortErgebnis::Sortiert);
    // Descending order turns the dates around but not the equal ones, so '2' still stands before
    // 'z', and the undated 'e' and 'm' stay at the end.
    EXPECT_EQ(marken(pfad("B.Sal"), art.satzgroesse), "32z1em");
    EXPECT_EQ(datei_lesen("B.aes"), zwischen);
}

TEST_F(GeordnetTest, SortWithoutSettingOrWithBlockedTempChangesNothing) {
    const auto& art = dateiart::med;
    fuellen(art, pfad("B.med"), {{"03.01.2024", '3', {}}, {"01.01.2024", '1', {}}});
    const QByteArray vorher = datei_lesen("B.med");
    // A setting of 0 gives no direction. Sorting then refuses with a message, unlike inserting,
    // which appends in that case.
    EXPECT_FALSE(sortieren_gemeldet(art, pfad("B.med"), pfad("B.ame"), 0));
    EXPECT_EQ(meldungen.letzter(), QStringLiteral("Bitte wählen Sie im Menüpunkt \"Einstellungen\" eine Sortierrichtung."));
    // A temporary file that cannot be removed (here a folder with content): nothing changes.
    ASSERT_TRUE(QDir(ordner.path()).mkpath("B.ame/x"));
    EXPECT_FALSE(sortieren_gemeldet(art, pfad("B.med"), pfad("B.ame"), 1));
    EXPECT_EQ(meldungen.letzter(), kSortFehler);
    EXPECT_EQ(datei_lesen("B.med"), vorher);
    EXPECT_FALSE(existiert("B.med.tmp"));
}

TEST_F(GeordnetTest, SortEqualsStoringOneByOne) {
    // Random dates with duplicates, some undated and some unreadable ones.
    QRandomGenerator zufall(42);
    for (int sortierung : {1, 2}) {
        for (bool mit_unlesbaren : {false, true}) {
            SCOPED_TRACE(sortierung * 10 + mit_unlesbaren);
            const auto& art = dateiart::lab;
            std::vector<Eintrag> eintraege;
            for (int i = 0; i < 60; ++i) {
                // Sixty records share twelve values, so duplicates are certain. Value 0 becomes an
                // undated record and, in the second kind of round, value 1 an unreadable one;
                // value 2 gives 03.01.2024.
                const int w = zufall.bounded(12);
                QString d = QStringLiteral("%1.01.2024").arg(w + 1, 2, 10, QChar('0'));
                if (w == 0) d = kLeeresDatum;
                if (mit_unlesbaren && w == 1) d = QStringLiteral("9x.01.2024");
                // The markers run from 33 to 92, all different and printable, so any two records
                // that swap places change the string.
                eintraege.push_back({d, static_cast<char>(33 + i), {}});
            }
            fuellen(art, pfad("S.lab"), eintraege);
            ASSERT_EQ(geordnet_sortieren(art, pfad("S.lab"), pfad("S.aab"), sortierung), SortErgebnis::Sortiert);
            // Reference: store the dated records one by one into a new file, then the rest.
            fuellen(art, pfad("R.lab"), {});
            QString rest;
            for (const auto& e : eintraege) {
                // Undated records are held back because sorting puts them behind everything else.
                // Inserted one by one, they would be followed by later records that find no place
                // further forward. The unreadable ones do go through the insert, since sorting has
                // to treat them the same way.
                if (e.datum == kLeeresDatum) { rest += QChar::fromLatin1(e.marke); continue; }
                const QByteArray s = satz(art, e.datum, e.marke);
                ASSERT_TRUE(geordnet_einfuegen(art, pfad("R.lab"), s.constData(), sortierung));
            }
            EXPECT_EQ(marken(pfad("S.lab"), art.satzgroesse), marken(pfad("R.lab"), art.satzgroesse) + rest);
        }
    }
}

TEST_F(GeordnetTest, EraseAsksFirst) {
    datei_schreiben("B.blt", satz(dateiart::blt, "01.01.2024", '1'));
    meldungen.antworten = {Antwort::Nein};
    EXPECT_FALSE(datei_loeschen_mit_frage(QString::fromUtf8(dateiart::blt.loesch_frage), pfad("B.blt")));
    EXPECT_TRUE(existiert("B.blt"));
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(meldungen.gezeigt[0].art, MeldungArt::Information);
    meldungen.antworten = {Antwort::Ja};
    EXPECT_TRUE(datei_loeschen_mit_frage(QString::fromUtf8(dateiart::blt.loesch_frage), pfad("B.blt")));
    EXPECT_FALSE(existiert("B.blt"));
    // A missing file is not reported.
    meldungen.antworten = {Antwort::Ja};
    EXPECT_FALSE(datei_loeschen_mit_frage(QString::fromUtf8(dateiart::blt.loesch_frage), pfad("B.blt")));
    // One question per call and nothing more: the third call failed because the file was gone, and
    // it added no error message.
    EXPECT_EQ(meldungen.gezeigt.size(), 3u);
}

TEST_F(GeordnetTest, StoreReportsFailureAndSuccess) {
    EXPECT_FALSE(speichern_melden(false, Rueckmeldeziel::Dateneingabe));
    EXPECT_EQ(meldungen.letzter(), kSpeicherFehler);
    // A failed store must not set the feedback flag, or the screen would show the entry as saved.
    EXPECT_EQ(rueckmeldung.gespeichert_dateneingabe, 0);
    EXPECT_TRUE(speichern_melden(true, Rueckmeldeziel::Zuzahlung));
    EXPECT_EQ(rueckmeldung.gespeichert_zuzahlung, 1);
}

TEST_F(GeordnetTest, RewriteThatFailsMidwayLeavesTheOldFile) {
    const auto& art = dateiart::smz;
    fuellen(art, pfad("a.smz"), {{"01.01.2024", '1', {}}, {"02.01.2024", '2', {}}});
    const QByteArray vorher = datei_lesen("a.smz");
    SatzDatei d(pfad("a.smz"), art.satzgroesse);
    // The second record is cut short: the writer stops after writing the first one.
    const QList<QByteArray> neu{satz(art, "03.01.2024", '3'), QByteArray(10, 'x')};
    EXPECT_FALSE(d.ersetzen(neu));
    EXPECT_EQ(datei_lesen("a.smz"), vorher);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{"a.smz"});
}
