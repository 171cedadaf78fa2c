#pragma once
// What a report produced, read back: the texts of a page list and the text of a PDF file.

#include <QString>
#include <QStringList>

#include "reports/seitenliste.h"
#include "tests/support/pdf_text.h"

// Texts of all pages, in drawing order.
inline QStringList seiten_texte(const Seitenliste& s) {
    QStringList r;
    for (int i = 0; i < s.anzahl(); ++i)
        for (const SeitenElement* e : s.seite(i).texte()) r << e->text;
    return r;
}
