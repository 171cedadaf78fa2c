/*
 * Tests storing, inserting and erasing the measurement series of a book, running the same checks
 * over several kinds of record. A table row ties each kind to its global pending record and to its
 * functions, which take no arguments: a test fills the record, calls the function and reads the
 * file back. The globals aktives_buch and messreihe_name must both be set, and the series name
 * picks the file. A marker letter in each record's last byte turns the order on disk into a short
 * string such as DCBAE.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstring>
#include <vector>

#include "platform/short_string.h"
#include "storage/aktualisieren.h"
#include "storage/dateiarten.h"
#include "storage/geordnet.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/reihen.h"
#include "storage/satz_datei.h"
#include "tests/support/programmordner.h"

namespace {

struct Art {
    const char* name;
    const Dateiart* art;
    // Points at the global that speichern and einfuegen read, so filling it through this pointer
    // is how a test passes them data.
    void* satz;  // the pending record
    bool (*speichern)();
    bool (*einfuegen)();
    bool (*datei_loeschen)();
    // Whether einfuegen creates a missing file; where false, it must fail with the storage error
    // instead.
    bool einfuegen_legt_an;
};

const std::vector<Art>& arten() {
    static const std::vector<Art> a = {
        {"blt", &dateiart::blt, &blutdruck_satz, blt_speichern, blt_einfuegen, blt_datei_loeschen, true},
        {"blz", &dateiart::blz, &blutzucker_satz, blz_speichern, blz_einfuegen, blz_datei_loeschen, false},
        {"gew", &dateiart::gew, &gewicht_satz, gew_speichern, gew_einfuegen, gew_datei_loeschen, false},
        {"tem", &dateiart::tem, &temperatur_satz, tem_speichern, tem_einfuegen, tem_datei_loeschen, false},
        {"pef", &dateiart::pef, &pef_satz, pef_speichern, pef_einfuegen, pef_datei_loeschen, false},
    };
    return a;
}
// Kept out of arten() because the tests there order by date and time, while the diary is checked
// by date alone; tests that suit both append it.
const Art kSmz{"smz", &dateiart::smz, &schmerz_satz, smz_speichern, smz_einfuegen, smz_datei_loeschen, false};

// Writes a short string: the length byte, then the text, so "10:00" becomes 5 and five characters.
// The text must fit the field, as the length is not checked here.
void text_setzen(char* satz, int offset, const QString& text) {
    const QByteArray b = cp1252::encode(text);
    satz[offset] = static_cast<char>(b.size());
    std::memcpy(satz + offset + 1, b.constData(), static_cast<std::size_t>(b.size()));
}

// Fills the pending record anew: key texts and a marker in the last byte.
void vorbereiten(const Art& a, const QString& datum, const QString& zeit, char marke) {
    char* s = static_cast<char*>(a.satz);
    std::memset(s, 0, static_cast<std::size_t>(a.art->satzgroesse));
    text_setzen(s, a.art->datum_offset, datum);
    // A negative zeit_offset means the kind has no time field.
    if (a.art->zeit_offset >= 0) text_setzen(s, a.art->zeit_offset, zeit);
    s[a.art->satzgroesse - 1] = marke;
}

}  // namespace

class ReihenTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        // Book and series get different names so that a record stored in the book's main file by
        // mistake is noticed.
        aktives_buch = QStringLiteral("Anna");
        messreihe_name = QStringLiteral("Anna_Urlaub");
        aktualisierer_setzen([this] { ++aktualisiert; }, {});
    }
    void TearDown() override {
        // The callback captures this fixture, so it is taken out before the fixture goes away.
        aktualisierer_setzen({}, {});
        ProgrammOrdnerTest::TearDown();
    }
    QString datei(const Art& a) const { return messreihe_name + QString::fromUtf8(a.art->endung); }
    // Reads the last byte of each record in file order. With 100-byte records that would be bytes
    // 99, 199 and so on; an incomplete tail adds no letter.
    QString marken(const Art& a) const {
        QString r;
        const QByteArray b = datei_lesen(datei(a));
        for (int i = a.art->satzgroesse - 1; i < b.size(); i += a.art->satzgroesse) r += QChar::fromLatin1(b[i]);
        return r;
    }
    int aktualisiert = 0;
};

TEST_F(ReihenTest, StoreCreatesTheChosenSeriesAndKeepsDateTimeOrder) {
    for (const Art& a : arten()) {
        SCOPED_TRACE(a.name);
        rueckmeldung.gespeichert_dateneingabe = 0;
        vorbereiten(a, "05.03.2024", "10:00", 'A');
        // Copied before the call, so the file is compared with what was handed over even if saving
        // touches the global.
        const QByteArray erster(static_cast<const char*>(a.satz), a.art->satzgroesse);
        ASSERT_TRUE(a.speichern());
        // The series' own file, byte for byte; not the book's main series.
        EXPECT_EQ(datei_lesen(datei(a)), erster);
        EXPECT_FALSE(existiert(aktives_buch + QString::fromUtf8(a.art->endung)));

        vorbereiten(a, "05.03.2024", "08:00", 'B');
        ASSERT_TRUE(a.speichern());
        vorbereiten(a, "05.03.2024", "", 'C');  // no time: before all of its day
        ASSERT_TRUE(a.speichern());
        vorbereiten(a, "05.03.2024", "10:00", 'E');  // equal key: after the first
        ASSERT_TRUE(a.speichern());
        vorbereiten(a, "04.03.2024", "23:00", 'D');
        ASSERT_TRUE(a.speichern());
        // The file grows as A, BA, CBA, CBAE and finally DCBAE.
        EXPECT_EQ(marken(a), QStringLiteral("DCBAE"));
        EXPECT_EQ(rueckmeldung.gespeichert_dateneingabe, 5);
        EXPECT_TRUE(meldungen.gezeigt.empty());
    }
}

TEST_F(ReihenTest, OnlyTheBloodPressureInsertCreatesAMissingFile) {
    for (const Art& a : arten()) {
        SCOPED_TRACE(a.name);
        meldungen.gezeigt.clear();
        vorbereiten(a, "01.02.2024", "07:00", 'X');
        // Position and record count describe an empty file, so only the missing file can decide
        // the result.
        einfuege_position = 0;
        datei_satzanzahl = 0;
        EXPECT_EQ(a.einfuegen(), a.einfuegen_legt_an);
        EXPECT_EQ(existiert(datei(a)), a.einfuegen_legt_an);
        if (a.einfuegen_legt_an) {
            EXPECT_EQ(marken(a), QStringLiteral("X"));
        } else {
            EXPECT_EQ(meldungen.texte(), QStringList{kSpeicherFehler});
        }
    }
}

TEST_F(ReihenTest, PainDiaryIsKeptInDateOrderAndCreatedByItsFirstDay) {
    // No diary file yet: the first day creates it and is its only record.
    vorbereiten(kSmz, "02.01.2024", "", 'B');
    ASSERT_TRUE(smz_speichern());
    EXPECT_EQ(marken(kSmz), QStringLiteral("B"));
    EXPECT_TRUE(meldungen.texte().isEmpty());

    const struct { const char* datum; char marke; } tage[] = {
        {"03.01.2024", 'C'}, {"01.01.2024", 'A'}, {"01.01.2024", 'a'}};
    for (const auto& t : tage) {
        vorbereiten(kSmz, t.datum, "", t.marke);
        ASSERT_TRUE(smz_speichern());
    }
    // B is there first, C goes behind it, A before both, and a, with the same date as A, directly
    // after A.
    EXPECT_EQ(marken(kSmz), QStringLiteral("AaBC"));
    EXPECT_EQ(rueckmeldung.gespeichert_dateneingabe, 4);
}

TEST_F(ReihenTest, EraseAsksTheKindsQuestion) {
    std::vector<Art> alle = arten();
    alle.push_back(kSmz);
    struct Fall { Antwort antwort; bool vorhanden; bool geloescht; };
    const Fall faelle[] = {{Antwort::Ja, true, true}, {Antwort::Nein, true, false}, {Antwort::Ja, false, false}};
    for (const Art& a : alle) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(a.name) + (f.antwort == Antwort::Ja ? " Ja" : " Nein") +
                         (f.vorhanden ? "" : " missing"));
            meldungen.gezeigt.clear();
            aktualisiert = 0;
            // One record's worth of filler is enough, since erasing concerns the file and not its
            // content.
            if (f.vorhanden) datei_schreiben(datei(a), QByteArray(a.art->satzgroesse, 'x'));
            meldungen.antworten = {f.antwort};
            EXPECT_EQ(a.datei_loeschen(), f.geloescht);
            EXPECT_EQ(existiert(datei(a)), f.vorhanden && !f.geloescht);
            // The question only: a missing file is not reported.
            EXPECT_EQ(meldungen.texte(), QStringList{QString::fromUtf8(a.art->loesch_frage)});
            // The refresh runs once in every case, even after Nein or when there was nothing to
            // erase.
            EXPECT_EQ(aktualisiert, 1);
            // Nein leaves the file behind, and the case after it needs the file to be missing.
            QFile::remove(pfad(datei(a)));
        }
    }
}

TEST_F(ReihenTest, NothingWithoutABookOrASeries) {
    std::vector<Art> alle = arten();
    alle.push_back(kSmz);
    for (int fall = 0; fall < 2; ++fall) {
        // The first round has a series but no book, the second a book but no series; either gap
        // alone must stop all three functions.
        aktives_buch = fall == 0 ? QString() : QStringLiteral("Anna");
        messreihe_name = fall == 0 ? QStringLiteral("Anna") : QString();
        for (const Art& a : alle) {
            SCOPED_TRACE(a.name);
            vorbereiten(a, "01.02.2024", "07:00", 'X');
            EXPECT_FALSE(a.speichern());
            EXPECT_FALSE(a.einfuegen());
            // With Ja waiting, a wrongly asked question would be answered and go on to erase; the
            // check after the loops shows that none was asked.
            meldungen.antworten = {Antwort::Ja};
            EXPECT_FALSE(a.datei_loeschen());
        }
    }
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());
    EXPECT_TRUE(meldungen.gezeigt.empty());
    EXPECT_EQ(rueckmeldung.gespeichert_dateneingabe, 0);
}
