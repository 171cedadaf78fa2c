/*
 * Checks which paths gewoehnliche_datei_lesen accepts: a table pairs each path with a limit and
 * the expected content, or with nothing where a refusal and an error text are due.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "platform/datei_lesen.h"

// Only regular files are read, and never past the limit, whatever size the file reports
// (/proc files report 0); a device or a FIFO is refused at once.
TEST(DateiLesen, NurGewoehnlicheDateienBisZurGrenze) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString datei = QDir(ordner.path()).filePath(QStringLiteral("zehn"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0123456789");
    }
    const QString fifo = QDir(ordner.path()).filePath(QStringLiteral("fifo"));
    // Opening a FIFO for reading normally waits for a writer, and there is none here; a reader
    // that did not refuse it would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = QDir(ordner.path()).filePath(QStringLiteral("null"));
    // The link shows that its target is judged; /dev/zero never reaches an end.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), link));
    struct Fall {
        QString pfad;
        qint64 grenze;
        std::optional<QByteArray> erwartet;
    };
    // Ten bytes pass at a limit of 10, but at 9 the file is refused as a whole and not cut short.
    const Fall faelle[] = {
        {datei, 10, QByteArray("0123456789")},
        {datei, 9, std::nullopt},
        {QStringLiteral("/proc/self/status"), 16, std::nullopt},  // reports size 0
        {link, 1 << 20, std::nullopt},
        {QStringLiteral("/dev/zero"), 1 << 20, std::nullopt},
        {fifo, 1 << 20, std::nullopt},
        {ordner.path(), 1 << 20, std::nullopt},
        {datei + QStringLiteral(".fehlt"), 1 << 20, std::nullopt},
    };
    for (const Fall& f : faelle) {
        QString fehler;
        EXPECT_EQ(gewoehnliche_datei_lesen(f.pfad, f.grenze, &fehler), f.erwartet) << f.pfad.toStdString();
        if (!f.erwartet) {
            EXPECT_FALSE(fehler.isEmpty()) << f.pfad.toStdString();
        }
    }
    // The file refused at 16 bytes is readable under a larger limit, so it was the limit that
    // refused it.
    EXPECT_TRUE(
        gewoehnliche_datei_lesen(QStringLiteral("/proc/self/status"), 1 << 20).value_or("").startsWith("Name:"));
}
