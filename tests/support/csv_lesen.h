#pragma once
// An export file read back as a spreadsheet reads it: Windows-1252, records ended by CR LF, cells
// ended by "#", a cell in double quotes may hold "#", CR LF and doubled quotes.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/short_string.h"

inline QList<QStringList> csv_lesen(const QByteArray& bytes) {
    const QString t = cp1252::decode(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    QList<QStringList> saetze;
    QStringList satz;
    QString zelle;
    bool in_quotes = false;
    bool zelle_offen = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (in_quotes) {
            if (c == u'"' && i + 1 < t.size() && t[i + 1] == u'"') {
                zelle += u'"';
                ++i;
            } else if (c == u'"') {
                in_quotes = false;
            } else {
                zelle += c;
            }
        } else if (c == u'"' && zelle.isEmpty()) {
            in_quotes = true;
            zelle_offen = true;
        } else if (c == u'#') {
            satz << zelle;
            zelle.clear();
            zelle_offen = false;
        } else if (c == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n') {
            // A cell after the last "#" of a line is kept too.
            if (zelle_offen || !zelle.isEmpty()) satz << zelle;
            saetze << satz;
            satz.clear();
            zelle.clear();
            zelle_offen = false;
            ++i;
        } else {
            zelle += c;
            zelle_offen = true;
        }
    }
    if (!satz.isEmpty() || !zelle.isEmpty()) saetze << (satz << zelle);
    return saetze;
}

// A text that holds the separator, a double quote and a line break, as an export must keep it
// in one cell.
inline QString csv_schwer(const QString& wort) { return wort + QStringLiteral("#\"a\"\r\nb"); }

// Sets each text field to a text of its own that holds "#", a quote and a line break.
template <class... Felder>
void csv_schwer_setzen(Felder&... felder) {
    int n = 0;
    (felder.set(csv_schwer(QStringLiteral("Text %1").arg(++n))), ...);
}

// An export file read back; every record has the title line's number of cells.
inline QList<QStringList> csv_datei_lesen(const QString& pfad) {
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
    const QList<QStringList> saetze = csv_lesen(f.readAll());
    EXPECT_FALSE(saetze.isEmpty());
    for (const QStringList& s : saetze) EXPECT_EQ(s.size(), saetze.value(0).size()) << s.join(u'|').toStdString();
    return saetze;
}
