#pragma once
// What a report produced, read back: the texts of a page list and the text of a PDF file.

#include <QProcess>
#include <QString>
#include <QStringList>

#include "reports/seitenliste.h"

// Texts of all pages, in drawing order.
inline QStringList seiten_texte(const Seitenliste& s) {
    QStringList r;
    for (int i = 0; i < s.anzahl(); ++i)
        for (const SeitenElement* e : s.seite(i).texte()) r << e->text;
    return r;
}

// Text of a PDF file through pdftotext (-layout keeps each line together); empty when it failed.
inline QString pdf_text(const QString& pfad) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}
