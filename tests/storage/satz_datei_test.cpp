#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/short_string.h"
#include "storage/platte.h"
#include "storage/satz_datei.h"

namespace {

constexpr int kGroesse = 200;

// Records of 200 bytes: a marker letter in byte 0, a short string of capacity 80 at 50.
QByteArray satz(char marke, const QByteArray& text = {}) {
    QByteArray s(kGroesse, '\x55');
    s[0] = marke;
    s[50] = static_cast<char>(text.size());
    std::memcpy(s.data() + 51, text.constData(), static_cast<std::size_t>(text.size()));
    return s;
}

class SatzDateiTest : public ::testing::Test {
protected:
    QString pfad() const { return dir.filePath(QStringLiteral("t.dat")); }
    void schreiben(const QByteArray& marken) {
        QFile f(pfad());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (char m : marken) f.write(satz(m));
    }
    QByteArray marken() const {
        QByteArray r;
        for (const QByteArray& s : SatzDatei(pfad(), kGroesse).alle_lesen().value_or(QList<QByteArray>())) r += s[0];
        return r;
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(SatzDateiTest, VersetzenEqualsTakingOutAndInsertingAgain) {
    struct Fall { int nr, pos; const char* ergebnis; };
    const Fall faelle[] = {
        {1, 0, "XBCDE"}, {1, 4, "BCDEX"}, {5, 0, "XABCD"}, {5, 4, "ABCDX"},
        {2, 3, "ACDXE"}, {4, 1, "AXBCE"}, {3, 2, "ABXDE"}, {3, 1, "AXBDE"},
    };
    for (const Fall& f : faelle) {
        schreiben("ABCDE");
        const QByteArray neu = satz('X');
        EXPECT_TRUE(SatzDatei(pfad(), kGroesse).versetzen(f.nr, f.pos, neu.constData())) << f.nr << ' ' << f.pos;
        EXPECT_EQ(marken(), QByteArray(f.ergebnis)) << f.nr << ' ' << f.pos;
    }
    // Outside the file nothing changes.
    schreiben("ABC");
    const QByteArray neu = satz('X');
    EXPECT_FALSE(SatzDatei(pfad(), kGroesse).versetzen(4, 0, neu.constData()));
    EXPECT_FALSE(SatzDatei(pfad(), kGroesse).versetzen(1, 3, neu.constData()));
    EXPECT_EQ(marken(), QByteArray("ABC"));
}

// A window changes or deletes record n only while it still is, byte for byte, the record it
// read; after a refusal it shows the file on that record's present place.
TEST_F(SatzDateiTest, RecordChecksCompareTheWholeRecordAndFindItsNewPlace) {
    struct Fall {
        const char* datei;
        int nr;
        QByteArray gelesen;
        SatzAenderung stand;
        int neue_stelle;
    };
    const Fall faelle[] = {
        {"ABC", 2, satz('B'), SatzAenderung::Erledigt, 2},
        {"XABC", 2, satz('B'), SatzAenderung::Veraendert, 3},              // one stored before it
        {"ABC", 2, satz('B', "anders"), SatzAenderung::Veraendert, 2},     // same first byte, other text
        {"AC", 2, satz('B'), SatzAenderung::Veraendert, 2},                // removed
        {"A", 2, satz('B'), SatzAenderung::Veraendert, 1},                 // past the end: the last one
        {"ABC", 0, satz('B'), SatzAenderung::Veraendert, 2},
        {"", 1, satz('B'), SatzAenderung::Veraendert, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.datei) + " " + std::to_string(f.nr));
        schreiben(f.datei);
        SatzDatei d(pfad(), kGroesse);
        EXPECT_EQ(d.vergleichen(f.nr, f.gelesen.constData()), f.stand);
        EXPECT_EQ(d.neue_stelle(f.nr, f.gelesen.constData()), f.neue_stelle);
        EXPECT_EQ(d.loeschen_wenn_gleich(f.nr, f.gelesen.constData()), f.stand);
        QByteArray rest = f.datei;
        if (f.stand == SatzAenderung::Erledigt) rest.remove(f.nr - 1, 1);
        EXPECT_EQ(marken(), rest);
    }
    // A missing file holds no record.
    QFile::remove(pfad());
    EXPECT_EQ(SatzDatei(pfad(), kGroesse).vergleichen(1, satz('A').constData()), SatzAenderung::Veraendert);
    EXPECT_EQ(SatzDatei(pfad(), kGroesse).finden(satz('A').constData()), 0);
}

TEST_F(SatzDateiTest, FelderDurchlaufenReadsOnlyTheFieldsAndWholeLongTexts) {
    const QByteArray lang(70, 'L');
    QFile f(pfad());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(satz('A', "kurz"));
    f.write(satz('B', lang));
    QByteArray zu_lang = satz('C', "x");
    zu_lang[50] = static_cast<char>(200);  // a length byte above the capacity
    f.write(zu_lang);
    f.write("halb");  // a partial tail is not a record
    f.close();

    std::vector<QString> texte;
    QByteArray marken_gelesen;
    const bool ok = SatzDatei(pfad(), kGroesse).felder_durchlaufen({{0, 1}, {50, 81, true}}, [&](int, const char* p) {
        marken_gelesen += p[0];
        texte.push_back(reinterpret_cast<const ShortString<80>*>(p + 1)->get());
        return true;
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(marken_gelesen, QByteArray("ABC"));
    ASSERT_EQ(texte.size(), 3u);
    EXPECT_EQ(texte[0], QStringLiteral("kurz"));
    EXPECT_EQ(texte[1], QString::fromLatin1(lang));
    EXPECT_EQ(texte[2].size(), 80);  // clamped to the capacity, read to the end of the field
    // A run of records only; one that reaches past the end stops there.
    marken_gelesen.clear();
    const auto marken = [&](int, const char* p) {
        marken_gelesen += p[0];
        return true;
    };
    EXPECT_TRUE(SatzDatei(pfad(), kGroesse).felder_durchlaufen({{0, 1}}, marken, 2, 2));
    EXPECT_TRUE(SatzDatei(pfad(), kGroesse).felder_durchlaufen({{0, 1}}, marken, 3, 9));
    EXPECT_TRUE(SatzDatei(pfad(), kGroesse).felder_durchlaufen({{0, 1}}, marken, 4, 9));
    EXPECT_EQ(marken_gelesen, QByteArray("BC"));
    // A field outside the record is refused.
    EXPECT_FALSE(SatzDatei(pfad(), kGroesse).felder_durchlaufen({{190, 20}}, [](int, const char*) { return true; }));
}

// "Saved" means on the disk: every store syncs what it wrote (a new file also its folder)
// before it reports success, and a sync the disk refuses is a failed store.
TEST_F(SatzDateiTest, JedeSpeicherungSynctVorDemErfolg) {
    const QByteArray x = satz('X');
    struct Fall {
        const char* name;
        const char* vorher;  // nullptr: no file
        std::function<bool(SatzDatei&)> speichern;
        bool ordner;  // the folder synced too (a new file, a rename)
        bool bleibt;  // a refused sync leaves the file as it was (a new file is gone again)
    };
    const std::vector<Fall> faelle = {
        {"append", "AB", [&](SatzDatei& d) { return d.anhaengen(x.constData()); }, false, true},
        {"append to a new file", nullptr, [&](SatzDatei& d) { return d.anhaengen(x.constData()); }, true, true},
        {"change in place", "AB", [&](SatzDatei& d) { return d.aendern(2, x.constData()); }, false, false},
        {"insert at the end", "AB", [&](SatzDatei& d) { return d.einfuegen(2, x.constData()); }, false, true},
        {"insert in the middle", "AB", [&](SatzDatei& d) { return d.einfuegen(1, x.constData()); }, true, true},
        {"delete the last record", "AB", [](SatzDatei& d) { return d.loeschen(2); }, false, false},
        {"delete in the middle", "ABC", [](SatzDatei& d) { return d.loeschen(2); }, true, true},
        {"create empty", nullptr, [](SatzDatei& d) { return d.leer_anlegen(); }, true, true},
    };
    const QString ordner = QDir(dir.path()).absolutePath();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const bool gelingt : {true, false}) {
            SCOPED_TRACE(gelingt ? "sync taken" : "sync refused");
            QFile::remove(pfad());
            if (f.vorher) schreiben(f.vorher);
            const QByteArray alt = marken();
            int daten = 0, ordner_syncs = 0;
            QByteArray beim_sync;  // what the synced file held when its sync came
            const SyncHaken alter = sync_haken_setzen([&](const QString& p) {
                if (p == ordner) {
                    ++ordner_syncs;
                } else if (p.startsWith(pfad())) {
                    ++daten;
                    QFile s(p);
                    if (s.open(QIODevice::ReadOnly)) beim_sync = s.readAll();
                }
                return gelingt;
            });
            SatzDatei d(pfad(), kGroesse);
            const bool ok = f.speichern(d);
            sync_haken_setzen(alter);
            EXPECT_EQ(ok, gelingt);
            EXPECT_EQ(daten, 1);
            if (gelingt) {
                EXPECT_EQ(ordner_syncs, f.ordner ? 1 : 0);
                QFile nachher(pfad());
                ASSERT_TRUE(nachher.open(QIODevice::ReadOnly));
                EXPECT_EQ(beim_sync, nachher.readAll());
            } else if (f.bleibt) {
                EXPECT_EQ(QFile::exists(pfad()), f.vorher != nullptr);
                EXPECT_EQ(marken(), alt);
            }
        }
    }
}
