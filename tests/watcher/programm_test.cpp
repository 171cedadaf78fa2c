#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "waechter_hilfen.h"

namespace {

using namespace waechter_test;

// The program itself, started on a folder whose appointments are not due: it ends with status 0
// without waiting for anyone (a window would wait for a click).
TEST(ProgrammTest, OhneFaelligeTermineEndetEsOhneFenster) {
    const QString exe = QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin/Salvorantes_term");
    ASSERT_TRUE(QFile::exists(exe)) << exe.toStdString();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString kopie = ordner.filePath(QStringLiteral("Salvorantes_term"));
    ASSERT_TRUE(QFile::copy(exe, kopie));
    QFile t(ordner.filePath(QStringLiteral("Termin.trm")));
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write(bytes({termin(tag(QDate::currentDate().addDays(-1)), 0), termin(tag(QDate::currentDate().addDays(9)), 2)}));
    t.close();

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SALVORANTES_DATEN"), ordner.path());
    p.setProcessEnvironment(env);
    p.start(kopie, {});
    ASSERT_TRUE(p.waitForStarted(10000));
    const bool fertig = p.waitForFinished(20000);
    if (!fertig) p.kill();
    ASSERT_TRUE(fertig);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    // The watcher writes nothing at start.
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("Sal_term.cfg"))));
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("Styledat1.txt"))));
}

}  // namespace
