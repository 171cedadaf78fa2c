#pragma once
// Writing a small file whole for the programs that do not link the record files: the new
// content goes into a file beside it, every write and the flush are checked, and only then
// is it renamed over the old file. A failure leaves the old file as it was.

#include <QByteArray>
#include <QString>

[[nodiscard]] bool datei_ganz_schreiben(const QString& pfad, const QByteArray& inhalt);
