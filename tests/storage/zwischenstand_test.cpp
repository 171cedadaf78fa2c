#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "storage/zwischenstand.h"

namespace {

void schreiben(const QString& pfad, const QByteArray& inhalt, qint64 vor_sekunden = 60) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(inhalt), inhalt.size());
    ASSERT_TRUE(f.flush());
    if (vor_sekunden == 0) return;
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-vor_sekunden), QFileDevice::FileModificationTime));
}

struct Ordner {
    QTemporaryDir dir;
    QString a = dir.filePath(QStringLiteral("Anna.Sal")), b = dir.filePath(QStringLiteral("Anna.med")),
            fehlt = dir.filePath(QStringLiteral("Anna.lab"));
    std::vector<QString> pfade() const { return {a, b, fehlt}; }
    QString behalten() const { return zwischenstand_pfad(a); }
};

constexpr quint32 kArt = 7;

// Kept of files that stood still, it is taken back while each of them is as it was; beside the
// first file, hidden, with its name.
TEST(Zwischenstand, BehaltenUndWiederGenommen) {
    Ordner o;
    schreiben(o.a, "AAAA");
    schreiben(o.b, "BB");
    EXPECT_EQ(o.behalten(), o.dir.filePath(QStringLiteral(".Anna.Sal.zws")));
    const Quellen q = quellen_vor_dem_lesen(o.pfade());
    ASSERT_TRUE(zwischenstand_schreiben(kArt, q, QByteArray("inhalt\0mit Null", 15)));
    EXPECT_EQ(zwischenstand_lesen(kArt, o.pfade()), QByteArray("inhalt\0mit Null", 15));
    ASSERT_TRUE(zwischenstand_schreiben(kArt, quellen_vor_dem_lesen(o.pfade()), QByteArray()));
    EXPECT_EQ(zwischenstand_lesen(kArt, o.pfade()), QByteArray());
    QStringList dateien = QDir(o.dir.path()).entryList(QDir::Files | QDir::Hidden);
    dateien.sort();
    EXPECT_EQ(dateien,
              (QStringList{QStringLiteral(".Anna.Sal.zws"), QStringLiteral("Anna.Sal"), QStringLiteral("Anna.med")}));
}

// Not taken when anything of it or of its files differs; each case starts from a kept file.
TEST(Zwischenstand, NichtGenommenWennEtwasAndersIst) {
    struct Fall {
        const char* name;
        std::function<void(Ordner&)> aendern;
        quint32 art = kArt;
    };
    const auto byte_kippen = [](qint64 wo) {
        return [wo](Ordner& o) {
            QFile f(o.behalten());
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            QByteArray a = f.readAll();
            a[wo < 0 ? a.size() + wo : wo] ^= 0x01;
            ASSERT_TRUE(f.seek(0));
            ASSERT_EQ(f.write(a), a.size());
        };
    };
    const std::vector<Fall> faelle = {
        {"a file rewritten alike, its time set back",
         [](Ordner& o) {
             const QDateTime zeit = QFileInfo(o.a).lastModified();
             schreiben(o.a, "AAAA", 0);
             QFile f(o.a);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.setFileTime(zeit, QFileDevice::FileModificationTime));
         }},
        {"a file grown", [](Ordner& o) { schreiben(o.b, "BBB"); }},
        {"a missing file now there", [](Ordner& o) { schreiben(o.fehlt, "L"); }},
        {"a file gone", [](Ordner& o) { ASSERT_TRUE(QFile::remove(o.b)); }},
        {"another kind", [](Ordner&) {}, kArt + 1},
        {"a byte of the content", byte_kippen(-6)},
        {"a byte of the head", byte_kippen(9)},
        {"cut short", [](Ordner& o) { ASSERT_TRUE(QFile::resize(o.behalten(), 40)); }},
        {"empty", [](Ordner& o) { ASSERT_TRUE(QFile::resize(o.behalten(), 0)); }},
        {"gone", [](Ordner& o) { ASSERT_TRUE(QFile::remove(o.behalten())); }},
    };
    for (const Fall& f : faelle) {
        Ordner o;
        schreiben(o.a, "AAAA");
        schreiben(o.b, "BB");
        ASSERT_TRUE(zwischenstand_schreiben(kArt, quellen_vor_dem_lesen(o.pfade()), "inhalt")) << f.name;
        ASSERT_TRUE(zwischenstand_lesen(kArt, o.pfade())) << f.name;
        f.aendern(o);
        EXPECT_FALSE(zwischenstand_lesen(f.art, o.pfade())) << f.name;
    }
    // Other files: fewer, or in another order.
    Ordner o;
    schreiben(o.a, "AAAA");
    schreiben(o.b, "BB");
    ASSERT_TRUE(zwischenstand_schreiben(kArt, quellen_vor_dem_lesen(o.pfade()), "inhalt"));
    EXPECT_FALSE(zwischenstand_lesen(kArt, {o.a, o.b}));
    EXPECT_FALSE(zwischenstand_lesen(kArt, {o.a, o.fehlt, o.b}));
}

// Nothing is kept of a file modified just before its reading (a change within the resolution
// of its time stamp could leave its state alike), nor of one changed after its state was taken;
// a reading of a file modified just now may be kept later, one dated ahead of the clock never.
TEST(Zwischenstand, NurVonDateienDieStillstanden) {
    Ordner o;
    schreiben(o.a, "AAAA", 0);
    schreiben(o.b, "BB");
    Quellen q = quellen_vor_dem_lesen(o.pfade());
    EXPECT_FALSE(quellen_ruhig_geblieben(q));
    EXPECT_TRUE(quellen_werden_ruhig(q));
    EXPECT_FALSE(zwischenstand_schreiben(kArt, q, "inhalt"));
    EXPECT_FALSE(QFile::exists(o.behalten()));

    schreiben(o.a, "AAAA");
    q = quellen_vor_dem_lesen(o.pfade());
    EXPECT_TRUE(quellen_ruhig_geblieben(q));
    schreiben(o.b, "CC");
    EXPECT_FALSE(quellen_ruhig_geblieben(q));
    EXPECT_FALSE(zwischenstand_schreiben(kArt, q, "inhalt"));
    EXPECT_FALSE(QFile::exists(o.behalten()));

    schreiben(o.b, "BB", -3600);
    EXPECT_FALSE(quellen_werden_ruhig(quellen_vor_dem_lesen(o.pfade())));
}

}  // namespace
