#pragma once
// JPEG through libjpeg-turbo with an error handler of its own (the library's default one
// ends the process), and the reading of picture files from outside: broken, truncated or
// huge pictures are refused, never half read.

#include <QByteArray>
#include <QImage>
#include <QString>

#include "platform/bmp.h"  // kMaxBildPixel
// Largest file read as a picture.
inline constexpr qint64 kMaxBildDatei = 1024LL * 1024 * 1024;

// Encodes with the slow, exact DCT ("best quality") at `qualitaet` (1..100). Gray pictures
// stay gray. Empty with the reason in `fehler` when it fails.
QByteArray jpeg_kodieren(const QImage& bild, int qualitaet, QString* fehler = nullptr);
// Decodes a JPEG; a truncated or broken one, or one above kMaxBildPixel, gives a null image.
QImage jpeg_dekodieren(const QByteArray& daten, QString* fehler = nullptr);

enum class Bildformat { Unbekannt, Jpeg, Bmp, Anderes };
// The format a file's first bytes name.
Bildformat bildformat_erkennen(const QByteArray& kopf);

// A picture read from a file. `jpeg_roh` holds the file's bytes when it was a JPEG: stored
// again unrotated, it is written as these bytes, never encoded anew.
struct Dokumentbild {
    QImage bild;
    QByteArray jpeg_roh;
    bool aus_jpeg = false;
    bool gedreht = false;
    bool leer() const { return bild.isNull(); }
};

// Reads a picture file (JPEG, BMP, or another format Qt reads) with the size limits above; only
// a regular file (a link to one) is read, and never more than kMaxBildDatei bytes of it.
// False with the reason in `fehler` for a file that cannot be read or is not a whole picture.
[[nodiscard]] bool bild_lesen(const QString& pfad, Dokumentbild* ziel, QString* fehler = nullptr);
// The same from bytes.
[[nodiscard]] bool bild_dekodieren(const QByteArray& daten, Dokumentbild* ziel, QString* fehler = nullptr);

// The JPEG bytes a document is stored as: an unrotated JPEG as read; a rotated JPEG encoded
// at quality 90; any other picture (a scan, a bitmap) at quality 20.
inline constexpr int kJpegQualitaetDokument = 20;
inline constexpr int kJpegQualitaetGedreht = 90;
QByteArray dokument_jpeg(const Dokumentbild& b, QString* fehler = nullptr);

// Turns the picture 90 degrees clockwise: a W x H picture becomes H x W and its former
// bottom-left pixel is the new top-left one.
QImage drehen90(const QImage& bild);
void drehen90(Dokumentbild* b);
