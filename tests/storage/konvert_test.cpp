/*
 * Tests the conversion of data files from versions 200 to 399 into the current layout. Each test
 * writes old records with Alt at fixed byte offsets, sets the stored version, runs
 * konvertieren_wenn_noetig() and reads the new files back by offset. The version must be written
 * and read before the conversion, since it decides both whether to convert and which old layout
 * applies. One old visit file feeds three new ones: the visits themselves, plus a lab and a
 * medication row for visits that carry such values, linked by the visit's number.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <vector>

#include "platform/short_string.h"
#include "storage/datei_ersetzen.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/konvert.h"
#include "storage/satz/buch_satz.h"
#include "storage/satz/labor_satz.h"
#include "storage/satz/medi_satz.h"
#include "storage/satz/stamm_satz.h"
#include "storage/satz_datei.h"
#include "tests/support/programmordner.h"

namespace {

// An old-format record written field by field.
struct Alt {
    QByteArray b;
    // Starts as zeros, so a field that a test does not set reads as an empty text or 0.
    explicit Alt(int groesse) : b(groesse, 0) {}
    // Writes a length byte and the text. Nothing checks the field's capacity, so a text that is
    // too long runs into the next field. The setters return the record itself so that calls can be
    // chained.
    Alt& text(int offset, const QByteArray& t) {
        b[offset] = static_cast<char>(t.size());
        std::memcpy(b.data() + offset + 1, t.constData(), static_cast<std::size_t>(t.size()));
        return *this;
    }
    // Writes no end mark; the zero bytes already in the record end the text.
    Alt& nul_text(int offset, const QByteArray& t) {
        std::memcpy(b.data() + offset, t.constData(), static_cast<std::size_t>(t.size()));
        return *this;
    }
    Alt& zahl(int offset, std::int32_t w) {
        // Copied byte by byte because the offset need not suit the alignment of a number.
        std::memcpy(b.data() + offset, &w, sizeof w);
        return *this;
    }
    Alt& betrag(int offset, double w) {
        std::memcpy(b.data() + offset, &w, sizeof w);
        return *this;
    }
};

// Text of the short string at `offset` of a stored record.
QByteArray text(const QByteArray& satz, int offset) {
    // Without the cast a length above 127 could come out negative where char is signed: 200 would
    // be read as -56.
    return satz.mid(offset + 1, static_cast<std::uint8_t>(satz[offset]));
}
std::int32_t zahl(const QByteArray& satz, int offset) {
    std::int32_t w;
    std::memcpy(&w, satz.constData() + offset, sizeof w);
    return w;
}
double betrag(const QByteArray& satz, int offset) {
    double w;
    std::memcpy(&w, satz.constData() + offset, sizeof w);
    return w;
}
// A text that names its own old offset, such as "F891", so a field that ends up in the wrong place
// tells where it came from.
QByteArray marke(int offset) { return "F" + QByteArray::number(offset); }

QList<QByteArray> saetze(const QString& pfad, int groesse) {
    return SatzDatei(pfad, groesse).alle_lesen().value_or(QList<QByteArray>());
}

QByteArray version_datei(std::int32_t version) {
    TVersion_satz v{};
    // The bytes around the version are set to 0x5a and not 0, so a read from a wrong offset cannot
    // pass for an empty version.
    std::memset(&v, 0x5a, sizeof v);
    v.daten_version = version;
    return roh(v);
}

constexpr int kSal = sizeof(TBuch_satz), kLab = sizeof(TLabor_satz), kMed = sizeof(TMedi_satz);

}  // namespace

class KonvertTest : public ProgrammOrdnerTest {
protected:
    // Writes "Version.ver" and reads it as the start-up does.
    void version_setzen(std::int32_t version) {
        datei_schreiben("Version.ver", version_datei(version));
        // A failed ASSERT leaves this helper but not the calling test.
        ASSERT_TRUE(version_lesen());
    }
    QByteArray alte_optionen() const {
        // The short 128-byte options record. Byte 124 holds 77, a value that the conversion has to
        // replace.
        return Alt(128).text(0, "Anna").zahl(32, 4).zahl(56, 8).text(60, "eins").text(102, "drei").zahl(124, 77).b;
    }
    QList<QByteArray> sal(const QString& buch = "Anna") const { return saetze(pfad(buch + ".Sal"), kSal); }
    QList<QByteArray> lab(const QString& buch = "Anna") const { return saetze(pfad(buch + ".lab"), kLab); }
    QList<QByteArray> med(const QString& buch = "Anna") const { return saetze(pfad(buch + ".med"), kMed); }
};

TEST_F(KonvertTest, DataVersionChoosesTheOldLayout) {
    struct Fall { int version; int sal_groesse; int sti_groesse; bool wandelt; };
    // The rows sit on both sides of each limit. From 300 on, visits have 13752 bytes and master
    // data 1344; from 250 to 299 it is 8704 and 1224; from 200 to 249 it is 8704 and 1168.
    // Versions 400 and up, below 200, and 0 are left as they are.
    const Fall faelle[] = {
        {399, 13752, 1344, true}, {300, 13752, 1344, true}, {299, 8704, 1224, true},
        {250, 8704, 1224, true},  {249, 8704, 1168, true},  {200, 8704, 1168, true},
        {400, 13752, 1344, false}, {599, 13752, 1344, false}, {199, 8704, 1168, false},
        {0, 13752, 1344, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.version);
        QTemporaryDir dir;
        globale_zuruecksetzen(dir.path());
        const auto schreiben = [&](const QString& name, const QByteArray& inhalt) {
            QFile d(dir.filePath(name));
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(inhalt);
        };
        // Two records, so that a wrong old record size is noticed: the second would then start in
        // the middle of something else.
        const QByteArray alt_sal = Alt(f.sal_groesse).text(0, "Grippe").b + Alt(f.sal_groesse).text(0, "Husten").b;
        schreiben("Anna.Sal", alt_sal);
        schreiben("Anna.sti", Alt(f.sti_groesse).text(0, "Muster").b);
        schreiben("Salvorantes.opt", alte_optionen());
        schreiben("Version.ver", version_datei(f.version));
        ASSERT_TRUE(version_lesen());

        EXPECT_EQ(konvertierung_noetig(), f.wandelt);
        // True also when there was nothing to convert, so the result says that nothing failed, not
        // that files were changed.
        EXPECT_TRUE(konvertieren_wenn_noetig());

        const auto groesse = [&](const QString& name) { return QFileInfo(dir.filePath(name)).size(); };
        EXPECT_EQ(groesse("Anna.Sal"), f.wandelt ? 2 * kSal : alt_sal.size());
        EXPECT_EQ(groesse("Anna.sti"), f.wandelt ? 1440 : f.sti_groesse);
        EXPECT_EQ(groesse("Salvorantes.opt"), f.wandelt ? 160 : 128);
        // A converted set is stored as version 400, which lies outside the range and so ends the
        // conversion for good.
        EXPECT_EQ(daten_version, f.wandelt ? 400 : f.version);
        QFile v(dir.filePath("Version.ver"));
        ASSERT_TRUE(v.open(QIODevice::ReadOnly));
        EXPECT_EQ(zahl(v.readAll(), 16), f.wandelt ? 400 : f.version);
        if (f.wandelt) {
            EXPECT_EQ(text(saetze(dir.filePath("Anna.Sal"), kSal).value(1), 0), "Husten");
        }
        EXPECT_TRUE(meldungen.gezeigt.empty());
    }
}

// Old field offset → new field offset, for a text in each old health-book layout.
struct TextPaar { int alt, neu; };
// The first nine fields stay in place. Then two 81-byte fields of the old layout, at 729 and 810,
// have no partner here, so the next ones move forward by 162 (891 to 729). The short fields from
// 1416 on move by 144.
const std::vector<TextPaar> kBuchTexte300 = {
    {0, 0},       {81, 81},     {162, 162},   {243, 243},   {324, 324},   {405, 405},   {486, 486},
    {567, 567},   {648, 648},   {891, 729},   {972, 810},   {1053, 891},  {1134, 972},  {1215, 1053},
    {1296, 1134}, {1416, 1272}, {1427, 1283}, {1438, 1294}, {1449, 1305}, {1460, 1316},
};
// Here the field at 486 jumps to 648, which leaves the new fields at 486 and 567 without a source.
// The short fields move back by 24, from 1248 to 1272.
const std::vector<TextPaar> kBuchTexte200 = {
    {0, 0},       {81, 81},     {162, 162},   {243, 243},   {324, 324},   {405, 405},   {486, 648},
    {729, 729},   {810, 810},   {891, 891},   {972, 972},   {1248, 1272}, {1259, 1283}, {1270, 1294},
    {1281, 1305}, {1292, 1316},
};

TEST_F(KonvertTest, Version300MovesLabAndMedicationRowsOutOfTheVisits) {
    Alt erster(13752);
    // Puts a tag in every listed field. The one at offset 0 is overwritten in the next statement,
    // so the check further down leaves it out.
    for (const TextPaar& p : kBuchTexte300) erster.text(p.alt, marke(p.alt));
    // The old record holds 15 lab rows and 15 medication rows as columns: lab names from 1837,
    // values from 2152 and units from 2467, medication texts from 2632 in steps of 81. Filling row
    // 0 and row 14 checks the first and the last, and so the step of each column. The note gets an
    // explicit length of 21 because it contains a zero byte, at which a plain literal would end.
    // The long texts are there to be cut.
    erster.text(0, QByteArray(70, 'D'))  // the diagnosis, also the first complaint
        .betrag(1384, 12.5).betrag(1392, 3.25).betrag(1400, 1.0).betrag(1408, 2.0)
        .zahl(1472, 21).zahl(1476, 22).zahl(1480, 7)
        .zahl(1484, 31).zahl(1488, 32).zahl(1492, 33).zahl(1496, 34).zahl(1500, 35).zahl(1504, 36)
        .nul_text(8707, QByteArray("Zeile 1\r\nZeile 2\0Rest", 21))
        .text(1837, "Hb").text(2152, "12345678901234").text(2467, "g/dl")
        .text(1837 + 21 * 14, "Leukozyten").text(2152 + 21 * 14, "7,1").text(2467 + 11 * 14, "Tsd/\xb5l")
        .text(2632, QByteArray(75, 'M')).text(3847, "gut").text(5062, "keine").text(6277, "morgens")
        .text(7492, "1-0-1").text(2632 + 81 * 14, "Letztes").text(6277 + 81 * 14, "abends");
    // Carries neither lab values nor medication, so it must not produce a row in the other two
    // files.
    const QByteArray zweiter = Alt(13752).text(0, "Kontrolle").text(1427, "02.03.2004").zahl(1480, 9).b;
    const QByteArray alt_sal = erster.b + zweiter;
    datei_schreiben("Anna.Sal", alt_sal);
    version_setzen(350);

    ASSERT_TRUE(konvertieren_wenn_noetig());

    const auto b = sal();
    ASSERT_EQ(b.size(), 2);
    for (const TextPaar& p : kBuchTexte300) {
        if (p.alt != 0) {
            EXPECT_EQ(text(b[0], p.neu), marke(p.alt)) << p.neu;
        }
    }
    EXPECT_EQ(text(b[0], 0), QByteArray(70, 'D'));
    EXPECT_EQ(betrag(b[0], 1216), 12.5);
    EXPECT_EQ(betrag(b[0], 1224), 3.25);
    EXPECT_EQ(betrag(b[0], 1232), 1.0);
    EXPECT_EQ(betrag(b[0], 1240), 2.0);
    // The numbers from 1472 move to 1328 and those from 1484 to 1352. The fields at 1344, 1348 and
    // 1376 have no old value and must be 0.
    const std::vector<std::pair<int, int>> zahlen = {{1328, 21}, {1332, 22}, {1336, 7},  {1344, 0}, {1348, 0},
                                                     {1352, 31}, {1356, 32}, {1360, 33}, {1364, 34},
                                                     {1368, 35}, {1372, 36}, {1376, 0}};
    for (auto [offset, wert] : zahlen) EXPECT_EQ(zahl(b[0], offset), wert) << offset;
    const QByteArray notiz = "Zeile 1\r\nZeile 2";
    // The note ends at the zero byte, and the rest of its 5001 bytes is zero too: the old "Rest"
    // behind the end mark must not be carried along.
    EXPECT_EQ(b[0].mid(1388, 5001), notiz + QByteArray(5001 - notiz.size(), '\0'));
    // As many zeros as there are bytes left means that each of them is zero.
    EXPECT_EQ(b[0].mid(6389).count('\0'), kSal - 6389);  // no stay fields
    EXPECT_EQ(text(b[1], 0), "Kontrolle");
    EXPECT_EQ(text(b[1], 1283), "02.03.2004");
    EXPECT_EQ(zahl(b[1], 1336), 9);

    const auto l = lab();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(text(l[0], 0), QByteArray(70, 'D'));
    EXPECT_EQ(text(l[0], 81), marke(891));
    EXPECT_EQ(text(l[0], 162), marke(972));
    EXPECT_EQ(text(l[0], 243), "Anna");
    // The lab row carries the visit's number 7, which is the link back to it. Texts of the visit
    // such as the diagnosis and the date are copied into the row.
    EXPECT_EQ(zahl(l[0], 324), 7);
    EXPECT_EQ(text(l[0], 352), marke(1427));
    EXPECT_EQ(text(l[0], 5705), "Hb");
    // Values have steps of 11 in the new layout, a length byte and 10 characters, so the 14 digits
    // are cut to ten.
    EXPECT_EQ(text(l[0], 7805), "1234567890");
    EXPECT_EQ(text(l[0], 8355), "g/dl");
    EXPECT_EQ(text(l[0], 5705 + 21 * 14), "Leukozyten");
    EXPECT_EQ(text(l[0], 7805 + 11 * 14), "7,1");
    EXPECT_EQ(text(l[0], 8355 + 21 * 14), "Tsd/\xb5l");

    const auto m = med();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(text(m[0], 0), marke(891));
    EXPECT_EQ(text(m[0], 81), marke(972));
    EXPECT_EQ(text(m[0], 162), "Anna");
    EXPECT_EQ(zahl(m[0], 244), 7);
    EXPECT_EQ(text(m[0], 272), marke(1427));
    // The 70-character diagnosis also becomes the first complaint of the medication row. Fields
    // there have steps of 61, so it is cut to 60, as is the 75-character medication name below.
    EXPECT_EQ(text(m[0], 5769), QByteArray(60, 'D'));
    EXPECT_EQ(text(m[0], 8819), QByteArray(60, 'M'));
    EXPECT_EQ(text(m[0], 17969), "gut");
    EXPECT_EQ(text(m[0], 21019), "keine");
    EXPECT_EQ(text(m[0], 11869), "morgens");
    EXPECT_EQ(text(m[0], 14919), "1-0-1");
    EXPECT_EQ(text(m[0], 8819 + 61 * 14), "Letztes");
    EXPECT_EQ(text(m[0], 11869 + 61 * 14), "abends");

    EXPECT_EQ(datei_lesen("Anna.aes"), alt_sal);
}

TEST_F(KonvertTest, Version250AddsLabValuesToExistingOnesAndKeepsTheStoredIds) {
    Alt erster(8704), zweiter(8704), dritter(8704);
    for (const TextPaar& p : kBuchTexte200) erster.text(p.alt, marke(p.alt));
    // In this layout the note is a short string: its length byte is at 1303 and 252 characters
    // fill the space up to the number at 1556.
    erster.betrag(1216, 40.0).betrag(1240, 5.5).zahl(1556, 41).zahl(1560, 42).zahl(1564, 11)
        .zahl(1568, 43).zahl(1572, 44).text(1303, QByteArray(252, 'N'));
    // The lab value is in the first row, but the medication is in the fourth, at 2628 + 81 * 3,
    // with the first one empty. This visit therefore yields a lab row and no medication row.
    zweiter.text(0, "Blutbild").text(1259, "05.06.2001").zahl(1564, 12)
        .text(1833, "Hb").text(2148, "13,5 und mehr").text(2463, "g/dl").text(2628 + 81 * 3, "kein Test");
    dritter.text(0, "Kontrolle").zahl(1564, 13);
    datei_schreiben("Anna.Sal", erster.b + zweiter.b + dritter.b);
    TLabor_satz vorhanden{};
    // A lab file that already exists, with one row belonging to visit 3. The conversion has to add
    // to it, not replace it.
    vorhanden.kennung = 3;
    datei_schreiben("Anna.lab", roh(vorhanden));
    version_setzen(250);

    ASSERT_TRUE(konvertieren_wenn_noetig());

    const auto b = sal();
    ASSERT_EQ(b.size(), 3);
    for (const TextPaar& p : kBuchTexte200) EXPECT_EQ(text(b[0], p.neu), marke(p.alt)) << p.neu;
    EXPECT_EQ(text(b[0], 486), "");
    EXPECT_EQ(text(b[0], 1053), "");
    EXPECT_EQ(betrag(b[0], 1216), 40.0);
    EXPECT_EQ(betrag(b[0], 1240), 5.5);
    const std::vector<std::pair<int, int>> zahlen = {{1328, 41}, {1332, 42}, {1336, 11}, {1352, 0},
                                                     {1356, 43}, {1360, 44}, {1364, 0}};
    for (auto [offset, wert] : zahlen) EXPECT_EQ(zahl(b[0], offset), wert) << offset;
    // The new note ends with a zero byte, so building the array from the bare pointer stops there
    // and shows that no length byte was carried over.
    EXPECT_EQ(QByteArray(b[0].constData() + 1388), QByteArray(252, 'N'));
    EXPECT_EQ(zahl(b[1], 1336), 12);
    EXPECT_EQ(zahl(b[2], 1336), 13);

    const auto l = lab();
    ASSERT_EQ(l.size(), 2);
    // The old row stays first with its 3 and the new one follows with 12, the number stored in the
    // second visit.
    EXPECT_EQ(zahl(l[0], 324), 3);
    EXPECT_EQ(zahl(l[1], 324), 12);
    EXPECT_EQ(text(l[1], 0), "Blutbild");
    EXPECT_EQ(text(l[1], 352), "05.06.2001");
    EXPECT_EQ(text(l[1], 5705), "Hb");
    EXPECT_EQ(text(l[1], 7805), "13,5 und m");
    EXPECT_EQ(text(l[1], 8355), "g/dl");
    // Only slot 4 named a medication: the first slot is what counts.
    EXPECT_TRUE(existiert("Anna.med"));
    EXPECT_TRUE(med().isEmpty());
}

TEST_F(KonvertTest, Version200NumbersTheVisitsAndLinksTheirRows) {
    // All three visits store 99, which could not tell them apart. Version 200 therefore gets
    // numbers by position, 1 to 3, while version 250 above keeps the stored ones.
    const QByteArray alt_sal = Alt(8704).text(0, "A").zahl(1564, 99).text(1833, "Hb").b +
                               Alt(8704).text(0, "B").zahl(1564, 99).b +
                               Alt(8704).text(0, "C").zahl(1564, 99).text(1833, "Na").text(2628, "Ibu").b;
    datei_schreiben("Anna.Sal", alt_sal);
    version_setzen(200);

    ASSERT_TRUE(konvertieren_wenn_noetig());

    const auto b = sal();
    ASSERT_EQ(b.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(text(b[i], 0), QByteArray(1, char('A' + i)));
        EXPECT_EQ(zahl(b[i], 1336), i + 1);
    }
    const auto l = lab();
    ASSERT_EQ(l.size(), 2);
    // B has no lab values, so the rows belong to visits 1 and 3. A link counted by lab row instead
    // of by visit would give 2 here.
    EXPECT_EQ(zahl(l[0], 324), 1);
    EXPECT_EQ(zahl(l[1], 324), 3);
    EXPECT_EQ(text(l[1], 5705), "Na");
    const auto m = med();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(zahl(m[0], 244), 3);
    EXPECT_EQ(text(m[0], 8819), "Ibu");
}

TEST_F(KonvertTest, MasterDataKeepsOldFieldsAndGetsTheNewDefaults) {
    // The 26 colours expected where the old record is too short to contain them.
    const std::vector<std::int32_t> farben = {
        65280,   65535,   8454143, 8421631,  255,      65280, 8454016, 65535, 8454016,
        65280,   8421631, 16711935, 225,     0,        32768, 45408,   8454016, 8453888,
        32896,   33023,   8421631, 16744703, 16711935, 255,   128,     10485760};
    const std::vector<std::int32_t> grenzen200 = {120, 140, 141, 70, 80, 81, 100, 100, 110, 0, 1, 1};
    struct Fall { int version, groesse; bool alte_grenzen, alte_farben; };
    // The 1344-byte record keeps its limits and colours. In the 1224-byte one the limits end at
    // 1212, so they survive, but the colours start at 1236 and get defaults. The 1168-byte one
    // ends after the first limit, and all twelve are replaced: the first becomes 120 and not the
    // stored 6164.
    const Fall faelle[] = {{350, 1344, true, true}, {260, 1224, true, false}, {220, 1168, false, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.version);
        Alt alt(f.groesse);
        alt.text(0, "Muster").text(342, "D:\\Sicherung").text(1084, QByteArray(50, 'x')).zahl(448, 1)
            .zahl(464, 0).zahl(564, 2).text(971, "Impfort").zahl(1148, 1).zahl(1160, 6);
        // Each number from 1164 to the end of the record holds 5000 plus its offset, so the checks
        // below can compute what an old value must look like.
        for (int o = 1164; o + 4 <= std::min(f.groesse, 1340 + 4); o += 4) alt.zahl(o, 5000 + o);
        datei_schreiben("Anna.Sal", {});
        datei_schreiben("Anna.sti", alt.b);
        version_setzen(f.version);

        ASSERT_TRUE(konvertieren_wenn_noetig());

        const QByteArray s = datei_lesen("Anna.sti");
        ASSERT_EQ(s.size(), 1440);
        EXPECT_EQ(datei_lesen("Anna.aes"), alt.b);
        EXPECT_EQ(text(s, 0), "Muster");
        EXPECT_EQ(text(s, 342), "D:\\Sicherung");
        EXPECT_EQ(text(s, 1084), QByteArray(50, 'x'));
        EXPECT_EQ(zahl(s, 448), 1);
        // Stored as 0 above and set to 1 by the conversion whatever the old value was. The label
        // at 971 is likewise replaced, from "Impfort" to "Sonstiges 1".
        EXPECT_EQ(zahl(s, 464), 1);
        EXPECT_EQ(zahl(s, 564), 2);
        EXPECT_EQ(zahl(s, 1148), 1);
        EXPECT_EQ(text(s, 971), "Sonstiges 1");
        EXPECT_EQ(text(s, 1002), "Sonstiges 2");
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(zahl(s, 1164 + 4 * i), f.alte_grenzen ? 5000 + 1164 + 4 * i : grenzen200[i]) << i;
        // These six numbers are kept as far as the old record reaches. With 1224 bytes, 1220 is
        // the last that fits and 1224 to 1232 become 0.
        for (int o = 1212; o <= 1232; o += 4)
            EXPECT_EQ(zahl(s, o), o + 4 <= f.groesse ? 5000 + o : 0) << o;
        for (int i = 0; i < 26; ++i)
            EXPECT_EQ(zahl(s, 1236 + 4 * i), f.alte_farben ? 5000 + 1236 + 4 * i : farben[i]) << i;
        EXPECT_EQ(zahl(s, 1340), f.alte_farben ? 5000 + 1340 : 0);
        EXPECT_EQ(s.mid(1344).count('\0'), 1440 - 1344);  // the password at 1384 is empty
    }
}

TEST_F(KonvertTest, OptionsAreConvertedOnceAcrossBooksOfAnyLetterCase) {
    // The name is 25 letters long, and three texts and several numbers are set, so a shift in the
    // part that should stay unchanged would show.
    const QByteArray alt = Alt(128).text(0, "ABCDEFGHIJKLMNOPQRSTUVWXY").zahl(32, 4).zahl(44, 5).zahl(48, 6)
                               .zahl(56, 8).text(60, "eins").text(81, "zwei").text(102, "drei").zahl(124, 77).b;
    datei_schreiben("Salvorantes.opt", alt);
    datei_schreiben("Anna.Sal", Alt(13752).text(0, "A").b);
    // The endings differ in case from those of the other book, and the master data even in the
    // base name. The files have to be found on a file system that tells such names apart.
    datei_schreiben("bert.SAL", Alt(13752).text(0, "B").text(1837, "Hb").b);
    datei_schreiben("BERT.STI", Alt(1344).text(0, "Bert").b);
    version_setzen(300);

    ASSERT_TRUE(konvertieren_wenn_noetig());

    const QByteArray o = datei_lesen("Salvorantes.opt");
    ASSERT_EQ(o.size(), 160);
    EXPECT_EQ(text(o, 0), "ABCDEFGHIJKLMNOPQRSTUVWXY");
    // Bytes 32 to 59 are carried over unchanged, so the comparison covers the numbers at 32, 44,
    // 48 and 56 together.
    EXPECT_EQ(o.mid(32, 28), alt.mid(32, 28));
    EXPECT_EQ(text(o, 60), "eins");
    EXPECT_EQ(text(o, 81), "zwei");
    EXPECT_EQ(text(o, 102), "drei");
    // The 77 is not carried over: the flags at 124 and 128 both start as 1 after a conversion.
    EXPECT_EQ(zahl(o, 124), 1);
    EXPECT_EQ(zahl(o, 128), 1);
    EXPECT_EQ(o.mid(132).count('\0'), 160 - 132);
    // Two books are converted, but the backup still has the 128-byte original. A second pass over
    // the options would have replaced it with the converted record.
    EXPECT_EQ(datei_lesen("Salvorantes.aes"), alt);

    EXPECT_EQ(text(saetze(pfad("bert.SAL"), kSal).value(0), 0), "B");
    // A new file takes its base name, and the book name inside it, from the visit file as it is
    // spelled on disk.
    EXPECT_EQ(text(saetze(pfad("bert.lab"), kLab).value(0), 243), "bert");
    EXPECT_EQ(datei_lesen("BERT.STI").size(), 1440);
    EXPECT_EQ(text(sal().value(0), 0), "A");
}

TEST_F(KonvertTest, ASecondStartConvertsNothing) {
    datei_schreiben("Anna.Sal", Alt(13752).text(0, "A").text(1837, "Hb").text(2632, "Ibu").zahl(1480, 1).b);
    datei_schreiben("Anna.sti", Alt(1344).text(0, "Muster").b);
    datei_schreiben("Salvorantes.opt", alte_optionen());
    version_setzen(320);
    ASSERT_TRUE(konvertieren_wenn_noetig());
    const QStringList namen = {"Anna.Sal", "Anna.sti", "Anna.lab", "Anna.med", "Salvorantes.opt", "Anna.aes",
                               "Salvorantes.aes"};
    // The contents are kept after the first run and not before it, because the second run is
    // compared with its result.
    std::vector<QByteArray> danach;
    for (const QString& n : namen) danach.push_back(datei_lesen(n));

    // The version written right after the conversion stops the next start.
    ASSERT_TRUE(version_lesen());
    EXPECT_EQ(daten_version, kVersionNachKonvertierung);
    EXPECT_FALSE(konvertierung_noetig());

    // Even with the old version still stored (a start that ended before it was written),
    // converted files are passed over.
    version_setzen(320);
    EXPECT_TRUE(konvertieren_wenn_noetig());
    for (std::size_t i = 0; i < danach.size(); ++i) EXPECT_EQ(datei_lesen(namen[i]), danach[i]) << namen[i].toStdString();
    // One row still: the visits' lab values were not added a second time.
    EXPECT_EQ(lab().size(), 1);
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

TEST_F(KonvertTest, AFailedFileStaysAsItWasAndIsReported) {
    const QByteArray alt_sal = Alt(13752).text(0, "A").text(1837, "Hb").text(2632, "Ibu").b;
    // No known master data record has 1000 bytes, so this file cannot be converted. The visit file
    // fails for another reason, the folder named Anna.lab, and both must appear in a single
    // message.
    const QByteArray alt_sti(1000, 'x');
    datei_schreiben("Anna.Sal", alt_sal);
    datei_schreiben("Anna.sti", alt_sti);
    datei_schreiben("Anna.med", QByteArray(kMed, 'm'));
    datei_schreiben("Salvorantes.opt", alte_optionen());
    ASSERT_TRUE(QDir(ordner.path()).mkdir("Anna.lab"));  // cannot be replaced by a file
    version_setzen(300);

    EXPECT_FALSE(konvertieren_wenn_noetig());

    EXPECT_EQ(meldungen.texte(),
              QStringList{"\n  Diese Dateien konnten nicht in das neue Datenformat umgewandelt werden:  \n\n"
                          "  Anna.sti\n  Anna.Sal\n\n  Sie sind unverändert geblieben.  \n"});
    EXPECT_EQ(meldungen.gezeigt.front().art, MeldungArt::Fehler);
    EXPECT_EQ(datei_lesen("Anna.Sal"), alt_sal);
    EXPECT_EQ(datei_lesen("Anna.sti"), alt_sti);
    // The medication file could have been extended, but its rows belong to a visit file that was
    // not converted. Adding them now would store them again at the next start.
    EXPECT_EQ(datei_lesen("Anna.med"), QByteArray(kMed, 'm'));
    // The options do not depend on the failed files and are converted all the same.
    EXPECT_EQ(datei_lesen("Salvorantes.opt").size(), 160);
    // The version stays at 300 as long as one file has failed, so the next start tries again.
    EXPECT_EQ(zahl(datei_lesen("Version.ver"), 16), 300);

    // Once the obstacle is gone the next start converts the book, each row once.
    ASSERT_TRUE(QDir(ordner.path()).rmdir("Anna.lab"));
    datei_schreiben("Anna.sti", Alt(1344).b);
    meldungen.gezeigt.clear();
    EXPECT_TRUE(konvertieren_wenn_noetig());
    EXPECT_EQ(sal().size(), 1);
    EXPECT_EQ(lab().size(), 1);
    // The row that was there before and the one from the visit. A third would mean that the failed
    // run had left something behind.
    EXPECT_EQ(med().size(), 2);
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

// The book's three files are replaced together: when the last rename fails, the lab and
// medication rows already put in place are taken back, so the next start adds them once.
TEST_F(KonvertTest, ABookWhoseLastRewriteFailsIsNotConvertedAtAll) {
    const QByteArray alt_sal = Alt(13752).text(0, "A").text(1837, "Hb").text(2632, "Ibu").b;
    datei_schreiben("Anna.Sal", alt_sal);
    datei_schreiben("Anna.med", QByteArray(kMed, 'm'));
    version_setzen(300);
    // Both sides are compared as absolute paths, so the check below recognises the file however
    // the conversion spells its path.
    const QString sal_pfad = QFileInfo(pfad("Anna.Sal")).absoluteFilePath();
    // The check is asked before a file is replaced and refuses the visit file alone, so the lab
    // and medication files can go into place first. It refers to sal_pfad, which must live until
    // the old check is put back.
    const ErsetzenPruefung alt = ersetzen_pruefung_setzen(
        [&](const QString& p) { return QFileInfo(p).absoluteFilePath() != sal_pfad; });
    EXPECT_FALSE(konvertieren_wenn_noetig());
    // Restored before the first comparison, because the check applies to the whole program and
    // would otherwise block the second run below as well.
    ersetzen_pruefung_setzen(alt);
    EXPECT_EQ(datei_lesen("Anna.Sal"), alt_sal);
    EXPECT_EQ(datei_lesen("Anna.med"), QByteArray(kMed, 'm'));
    // The file did not exist before, so taking it back means deleting it, while Anna.med returns
    // to its single old row.
    EXPECT_FALSE(existiert("Anna.lab"));
    EXPECT_EQ(zahl(datei_lesen("Version.ver"), 16), 300);

    meldungen.gezeigt.clear();
    EXPECT_TRUE(konvertieren_wenn_noetig());
    EXPECT_EQ(sal().size(), 1);
    EXPECT_EQ(lab().size(), 1);
    // The old row and one new one, with nothing doubled from the run that was taken back.
    EXPECT_EQ(med().size(), 2);
}

TEST_F(KonvertTest, ProgressNamesEachFileStep) {
    datei_schreiben("Anna.Sal", Alt(8704).b);
    datei_schreiben("Bert.Sal", Alt(8704).b);
    // Version 260 uses the 8704-byte visit records written above.
    version_setzen(260);
    QStringList schritte;
    ASSERT_TRUE(konvertieren_wenn_noetig([&](const QString& datei, int schritt, int gesamt) {
        schritte << QStringLiteral("%1 %2/%3").arg(datei).arg(schritt).arg(gesamt);
    }));
    // Two books with three steps each make six. Master data comes first, then the options, then
    // the visits. A step is reported even if its file does not exist, as for the master data here,
    // and the shared options file is named once for each book, so the total can be worked out from
    // the number of books.
    EXPECT_EQ(schritte, QStringList({"Anna.sti 1/6", "Salvorantes.opt 2/6", "Anna.Sal 3/6", "Bert.sti 4/6",
                                     "Salvorantes.opt 5/6", "Bert.Sal 6/6"}));
}
