#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>

#include "gewicht_satz.h"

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

TEST(GewichtSatz, RoundTripKeepsEveryFieldAtItsOffset) {
    TGewicht_satz a{};
    a.gewicht.set(QStringLiteral("80,5"));
    a.tendenz.set(QStringLiteral("Sie haben zum Anfangsgwicht abgenom"));
    a.datum.set(QStringLiteral("29.02.2024"));
    a.uhrzeit.set(QStringLiteral("07:45"));
    a.bemerkung.set(QStringLiteral("Müde, Waage im Flur groß"));

    TGewicht_satz b{};
    const QByteArray datei = durch_datei(a, b, QStringLiteral("Buch.gew"));
    ASSERT_EQ(datei.size(), 296);

    EXPECT_EQ(b.gewicht.get(), QStringLiteral("80,5"));
    EXPECT_EQ(b.tendenz.get(), QStringLiteral("Sie haben zum Anfangsgwicht abgenom"));
    EXPECT_EQ(b.unbenutzt_72.get(), QString());
    EXPECT_EQ(b.unbenutzt_108.get(), QString());
    EXPECT_EQ(b.datum.get(), QStringLiteral("29.02.2024"));
    EXPECT_EQ(b.uhrzeit.get(), QStringLiteral("07:45"));
    EXPECT_EQ(b.bemerkung.get(), QStringLiteral("Müde, Waage im Flur groß"));

    const Stelle stellen[] = {
        {"gewicht", 0, QByteArray("\x04" "80,5")},
        {"tendenz, full 35", 36, QByteArray("\x23" "Sie haben zum Anfangsgwicht abgenom")},
        {"unused 72", 72, QByteArray(36, '\0')},
        {"unused 108", 108, QByteArray(36, '\0')},
        {"datum", 144, QByteArray("\x0a" "29.02.2024")},
        {"uhrzeit", 155, QByteArray("\x05" "07:45\0\0\0\0\0", 11)},
        {"bemerkung", 166, QByteArray("\x18" "M\xfc" "de, Waage im Flur gro\xdf")},
        {"tail", 267, QByteArray(29, '\0')},
    };
    for (const auto& s : stellen)
        EXPECT_EQ(datei.mid(s.offset, s.bytes.size()).toHex(), s.bytes.toHex()) << s.feld;
}
