/*
 * Starts an X server, waits for the display number it prints and keeps that as the name; the
 * destructor ends the server. If a step fails, the name stays empty.
 */
#include "x_anzeige.h"

#include <QStandardPaths>

XAnzeige::XAnzeige() {
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (programm.isEmpty()) return;
    // The server takes a free number itself and writes it out once it accepts clients.
    server_.start(programm, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!server_.waitForStarted(5000)) return;
    // The number can arrive in pieces, so reading goes on to the newline or until 20 s pass
    // without output.
    QByteArray aus;
    while (!aus.contains('\n') && server_.waitForReadyRead(20000)) aus += server_.readAllStandardOutput();
    bool ok = false;
    const int nummer = aus.trimmed().toInt(&ok);
    if (ok) name_ = QStringLiteral(":%1").arg(nummer);
}

XAnzeige::~XAnzeige() {
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    if (!server_.waitForFinished(5000)) {
        server_.kill();
        server_.waitForFinished(5000);
    }
}
