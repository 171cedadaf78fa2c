#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/watcher/waechter_hilfen.h"

namespace {

using namespace waechter_test;

// The watcher finds its folders by the main program's routines: the data folder named by
// SALVORANTES_DATEN, the program folder beside the executable.
TEST(ProgrammTest, DatenordnerWieDasHauptprogrammProgrammordnerBeimProgramm) {
    QTemporaryDir daten;
    const QByteArray alt = qgetenv("SALVORANTES_DATEN");
    qputenv("SALVORANTES_DATEN", daten.path().toLocal8Bit());
    const waechter::Ordner o = waechter::ordner_bestimmen();
    if (alt.isNull())
        qunsetenv("SALVORANTES_DATEN");
    else
        qputenv("SALVORANTES_DATEN", alt);
    EXPECT_EQ(o.daten, daten.path() + u'/');
    EXPECT_EQ(o.datei(QStringLiteral("Termin.trm")), daten.path() + QStringLiteral("/Termin.trm"));
    EXPECT_EQ(o.programm, QCoreApplication::applicationDirPath() + u'/');
    EXPECT_EQ(o.mitgeliefert, QCoreApplication::applicationDirPath() + u'/');
}

// The program itself, started on a data folder whose appointments are not due: it ends with status 0
// without waiting for anyone (a window would wait for a click).
TEST(ProgrammTest, OhneFaelligeTermineEndetEsOhneFenster) {
    const QString exe = QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin/Salvorantes_term");
    ASSERT_TRUE(QFile::exists(exe)) << exe.toStdString();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QFile t(ordner.filePath(QStringLiteral("Termin.trm")));
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write(bytes({termin(tag(QDate::currentDate().addDays(-1)), 0), termin(tag(QDate::currentDate().addDays(9)), 2)}));
    t.close();

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SALVORANTES_DATEN"), ordner.path());
    p.setProcessEnvironment(env);
    p.start(exe, {});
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
