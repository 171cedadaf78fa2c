#pragma once
// An export file read back as a spreadsheet reads it: Windows-1252, records ended by CR LF, cells
// ended by "#", a cell in double quotes may hold "#", CR LF and doubled quotes.

#include <QByteArray>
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
