#pragma once
// Reading a file that comes from outside the program (a document, a picture to take over):
// only a regular file is opened (a device, a FIFO or a socket never: they could block or
// never end), and the read stops at a limit whatever size the file reports.

#include <QByteArray>
#include <QString>
#include <optional>

// The whole file at `pfad` (a link is followed), at most `grenze` bytes; nullopt with the
// reason in `fehler` when it is no regular file, larger than the limit or cannot be read.
std::optional<QByteArray> gewoehnliche_datei_lesen(const QString& pfad, qint64 grenze, QString* fehler = nullptr);
