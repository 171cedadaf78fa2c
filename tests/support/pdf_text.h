#pragma once
// The text of a PDF file as pdftotext lays it out (empty when the tool is missing).

#include <QProcess>
#include <QString>

inline QString pdf_text(const QString& pfad) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
