/*
 * Loads the whole file into memory so that a bitmap's length can be checked before QImageReader
 * decodes the same bytes; a failure at any step gives a null image.
 */
#include "platform/gui/bilddatei.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "platform/bmp.h"

QImage bilddatei_lesen(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray daten = f.readAll();
    if (f.error() != QFileDevice::NoError) return {};
    if (daten.startsWith("BM") && !bmp_vollstaendig(daten)) return {};
    QBuffer puffer;
    puffer.setData(daten);
    if (!puffer.open(QIODevice::ReadOnly)) return {};
    return QImageReader(&puffer).read();
}
