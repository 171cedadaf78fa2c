#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include "storage/datenordner_sperre.h"

namespace {

// A lock left by a program: its lines with `pid` in place of this process's id.
QByteArray sperre_von(const QString& pfad, qint64 pid) {
    QByteArray inhalt;
    {
        QLockFile l(pfad);
        EXPECT_TRUE(l.tryLock(0));
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        inhalt = f.readAll();
    }
    const qsizetype ende = inhalt.indexOf('\n');
    return QByteArray::number(pid) + inhalt.mid(ende);
}

qint64 beendeter_prozess() {
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(0);
    ::waitpid(kind, nullptr, 0);
    return kind;
}

}  // namespace

// A lock of a running program holds the folder; one a killed program left, or one that names
// no program and has stood for a while (cut short by a power cut), is taken over.
TEST(DatenordnerSperre, NurEinLaufendesProgrammHaeltDenOrdner) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = QDir(ordner.path()).filePath(kSperrDatei);
    struct Fall {
        const char* name;
        QByteArray inhalt;
        qint64 alter_s;
        Sperre erwartet;
    };
    const Fall faelle[] = {
        {"a running program's lock", sperre_von(pfad, QCoreApplication::applicationPid()), 3600, Sperre::Belegt},
        {"a killed program's lock", sperre_von(pfad, beendeter_prozess()), 0, Sperre::Genommen},
        {"an empty lock of an hour ago", QByteArray(), 3600, Sperre::Genommen},
        {"an empty lock just made", QByteArray(), 0, Sperre::Belegt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        {
            QFile d(pfad);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
            d.write(f.inhalt);
            ASSERT_TRUE(
                d.setFileTime(QDateTime::currentDateTime().addSecs(-f.alter_s), QFileDevice::FileModificationTime));
        }
        EXPECT_EQ(datenordner_sperren(ordner.path()), f.erwartet);
        QFile d(pfad);
        ASSERT_TRUE(d.open(QIODevice::ReadOnly));
        if (f.erwartet == Sperre::Belegt) {
            EXPECT_EQ(d.readAll(), f.inhalt);  // the other's lock is left alone
        } else {
            EXPECT_TRUE(d.readAll().startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
            d.close();
            datenordner_freigeben();
            EXPECT_FALSE(QFile::exists(pfad));
        }
        QFile::remove(pfad);
    }
    EXPECT_TRUE(ist_sperrdatei(kSperrDatei));
    EXPECT_FALSE(ist_sperrdatei(QStringLiteral("Salvorantes.lock")));
}
