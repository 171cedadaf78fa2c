#pragma once
// One test of the running test program, run again in a child process with its own environment.

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Runs the test `name` (suite.test) in a child process; true when it ran and passed there.
// `ausgabe` gets what the child printed.
inline bool test_im_kindprozess(const QString& name, const QProcessEnvironment& env, QByteArray& ausgabe) {
    QProcess kind;
    kind.setProcessEnvironment(env);
    kind.setProcessChannelMode(QProcess::MergedChannels);
    kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + name});
    const bool fertig = kind.waitForFinished(120000);
    ausgabe = kind.readAll();
    return fertig && kind.exitStatus() == QProcess::NormalExit && kind.exitCode() == 0 &&
           ausgabe.contains("[  PASSED  ] 1 test");
}
