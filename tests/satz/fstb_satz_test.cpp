#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>

#include "fstb_satz.h"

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

TEST(SpaltenbreitenSatz, RoundTripKeepsEverySlotAtItsOffset) {
    // Slot i of set nr holds 1000 × (nr + 1) + i.
    TSpaltenbreiten_satz a{};
    for (int nr = 0; nr < TSpaltenbreiten_satz::kSaetze; ++nr)
        for (int i = 0; i < TSpaltenbreiten_satz::slot_anzahl(nr); ++i) a.breite_setzen(nr, i, 1000 * (nr + 1) + i);
    a.bildschirm_breite = 1920;
    a.bildschirm_hoehe = 1080;

    TSpaltenbreiten_satz b{};
    const QByteArray datei = durch_datei(a, b, QStringLiteral("FstbGridb.str"));
    ASSERT_EQ(datei.size(), 1140);

    for (int nr = 0; nr < TSpaltenbreiten_satz::kSaetze; ++nr)
        for (int i = 0; i < TSpaltenbreiten_satz::slot_anzahl(nr); ++i)
            EXPECT_EQ(b.breite(nr, i), 1000 * (nr + 1) + i) << nr << "/" << i;
    EXPECT_EQ(+b.satz_a[0], 1000);
    EXPECT_EQ(+b.satz_c[28], 3028);
    EXPECT_EQ(+b.satz_g[35], 7035);
    EXPECT_EQ(+b.satz_h[30], 8030);
    EXPECT_EQ(+b.bildschirm_breite, 1920);
    EXPECT_EQ(+b.bildschirm_hoehe, 1080);

    const Stelle stellen[] = {
        {"set A slot 0", 0, QByteArray::fromHex("e8030000")},
        {"set B slot 0", 144, QByteArray::fromHex("d0070000")},
        {"set G slot 35", 1004, QByteArray::fromHex("7b1b0000")},
        {"set H slot 0", 1008, QByteArray::fromHex("401f0000")},
        {"set H slot 30", 1128, QByteArray::fromHex("5e1f0000")},
        {"screen size", 1132, QByteArray::fromHex("8007000038040000")},
    };
    for (const auto& s : stellen)
        EXPECT_EQ(datei.mid(s.offset, s.bytes.size()).toHex(), s.bytes.toHex()) << s.feld;
}
