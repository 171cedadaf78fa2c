#pragma once
// Pictures read from files for the windows that show them (background pictures): a bitmap cut
// short is refused, not shown with its missing lines filled.

#include <QImage>
#include <QString>

// The picture of `datei`; a null image when the file cannot be read, is no picture or is a cut
// bitmap.
QImage bilddatei_lesen(const QString& datei);
