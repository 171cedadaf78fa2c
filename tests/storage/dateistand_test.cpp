#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "storage/dateistand.h"

namespace {

void schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(inhalt), inhalt.size());
}

void zeit_setzen(const QString& pfad, const QDateTime& zeit) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(zeit, QFileDevice::FileModificationTime));
}

// The full state tells every change; the coarse comparison only presence, size and
// modification time: a replacement by another file of the same size and time passes it.
TEST(Dateistand, VollerUndGroberVergleich) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("a.dat")), neu = dir.filePath(QStringLiteral("b.dat"));
    EXPECT_EQ(dateistand(pfad), Dateistand{});
    const QDateTime zeit = QDateTime::currentDateTime().addSecs(-120);
    schreiben(pfad, "AAAA");
    zeit_setzen(pfad, zeit);
    const Dateistand vorher = dateistand(pfad);
    ASSERT_TRUE(vorher.vorhanden);
    EXPECT_EQ(vorher.groesse, 4);
    EXPECT_EQ(dateistand(pfad), vorher);

    schreiben(neu, "BBBB");
    zeit_setzen(neu, zeit);
    ASSERT_TRUE(QFile::remove(pfad));
    ASSERT_TRUE(QFile::rename(neu, pfad));
    Dateistand jetzt = dateistand(pfad);
    EXPECT_NE(jetzt, vorher);
    EXPECT_TRUE(jetzt.gleiche_groesse_und_zeit(vorher));

    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_EQ(f.write("BBBB"), 4);
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    }
    jetzt = dateistand(pfad);
    EXPECT_FALSE(jetzt.gleiche_groesse_und_zeit(vorher));
    schreiben(pfad, "AAAAA");
    EXPECT_FALSE(dateistand(pfad).gleiche_groesse_und_zeit(jetzt));
    ASSERT_TRUE(QFile::remove(pfad));
    EXPECT_FALSE(dateistand(pfad).gleiche_groesse_und_zeit(jetzt));
}

// Modified later than n seconds before a moment: strictly later, to the nanosecond.
TEST(Dateistand, GeaendertNach) {
    Dateistand s;
    s.vorhanden = true;
    s.geaendert = {1000, 500};
    const struct {
        Dateizeit zeitpunkt;
        bool spaeter;
    } faelle[] = {{{1001, 0}, true}, {{1002, 499}, true}, {{1002, 500}, false}, {{1002, 501}, false}, {{1003, 0}, false}};
    for (const auto& f : faelle)
        EXPECT_EQ(s.geaendert_nach(f.zeitpunkt, 2), f.spaeter) << f.zeitpunkt.s << "." << f.zeitpunkt.ns;
    // A file written just now was modified later than 2 s before now.
    QTemporaryDir dir;
    schreiben(dir.filePath(QStringLiteral("a.dat")), "A");
    EXPECT_TRUE(dateistand(dir.filePath(QStringLiteral("a.dat"))).geaendert_nach(dateizeit_jetzt(), 2));
    EXPECT_FALSE(Dateistand{}.geaendert_nach(dateizeit_jetzt(), 2));
}

}  // namespace
