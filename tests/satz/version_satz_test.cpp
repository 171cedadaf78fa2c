#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <functional>

#include "version_satz.h"

namespace {

// Writes the record to a file, reads it into a fresh record; datei gets the file's bytes.
template <class T>
T rundreise(const T& satz, const QString& name, QByteArray& datei) {
    QTemporaryDir ordner;
    QFile f(ordner.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(&satz), sizeof satz);
    f.close();
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    datei = f.readAll();
    T neu{};
    if (datei.size() == static_cast<qsizetype>(sizeof neu)) std::memcpy(&neu, datei.constData(), sizeof neu);
    return neu;
}

}  // namespace

TEST(VersionSatz, VersionNumberLiesAtSixteen) {
    TVersion_satz satz{};
    satz.daten_version = 635;
    QByteArray datei;
    const TVersion_satz gelesen = rundreise(satz, QStringLiteral("Version.ver"), datei);

    ASSERT_EQ(datei.size(), 104);
    EXPECT_EQ(gelesen.daten_version, 635);
    EXPECT_EQ(datei.mid(16, 4), QByteArray("\x7b\x02\0\0", 4));
    QByteArray sonst = datei;
    sonst.remove(16, 4);
    EXPECT_EQ(sonst, QByteArray(100, '\0'));
}
