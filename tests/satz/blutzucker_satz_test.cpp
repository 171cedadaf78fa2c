#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>

#include "blutzucker_satz.h"

namespace {

// Writes the record as raw bytes to a file, reads the file back into zurueck and
// returns what the file holds.
template <class T>
QByteArray durch_datei(const T& satz, T& zurueck, const QString& name) {
    QTemporaryDir dir;
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(&satz), sizeof satz);
    f.close();
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    std::memcpy(&zurueck, inhalt.constData(), std::min(static_cast<std::size_t>(inhalt.size()), sizeof(T)));
    return inhalt;
}

struct Stelle {
    const char* feld;
    int offset;
    QByteArray bytes;
};

}  // namespace

TEST(BlutzuckerSatz, RoundTripKeepsEveryFieldAtItsOffset) {
    TBlutzucker_satz a{};
    a.wert.set(QStringLiteral("6,125"));
    a.tendenz.set(QStringLiteral("Der Wert hat sich erhöht."));
    a.einheit.set(QStringLiteral("mmol/L"));
    a.tageszeit.set(QStringLiteral("nach dem Frühstück"));
    a.datum.set(QStringLiteral("01.01.2025"));
    a.uhrzeit.set(QStringLiteral("08:05"));
    a.bemerkung.set(QStringLiteral("Süßes gegessen"));

    TBlutzucker_satz b{};
    const QByteArray datei = durch_datei(a, b, QStringLiteral("Buch.blz"));
    ASSERT_EQ(datei.size(), 296);

    EXPECT_EQ(b.wert.get(), QStringLiteral("6,125"));
    EXPECT_EQ(b.tendenz.get(), QStringLiteral("Der Wert hat sich erhöht."));
    EXPECT_EQ(b.einheit.get(), QStringLiteral("mmol/L"));
    EXPECT_EQ(b.tageszeit.get(), QStringLiteral("nach dem Frühstück"));
    EXPECT_EQ(b.datum.get(), QStringLiteral("01.01.2025"));
    EXPECT_EQ(b.uhrzeit.get(), QStringLiteral("08:05"));
    EXPECT_EQ(b.bemerkung.get(), QStringLiteral("Süßes gegessen"));

    const Stelle stellen[] = {
        {"wert", 0, QByteArray("\x05" "6,125")},
        {"tendenz", 36, QByteArray("\x19" "Der Wert hat sich erh\xf6" "ht.")},
        {"einheit", 72, QByteArray("\x06" "mmol/L")},
        {"tageszeit", 108, QByteArray("\x12" "nach dem Fr\xfchst\xfc" "ck")},
        {"datum", 144, QByteArray("\x0a" "01.01.2025")},
        {"uhrzeit", 155, QByteArray("\x05" "08:05")},
        {"bemerkung", 166, QByteArray("\x0e" "S\xfc\xdf" "es gegessen")},
        {"tail", 267, QByteArray(29, '\0')},
    };
    for (const auto& s : stellen)
        EXPECT_EQ(datei.mid(s.offset, s.bytes.size()).toHex(), s.bytes.toHex()) << s.feld;
}
