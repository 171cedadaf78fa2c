#pragma once
// The size check of Windows bitmaps read from files: Qt's reader fills the missing lines of a
// cut file silently, so a cut bitmap must be refused before it is read.

#include <QByteArray>

// Largest picture read from a file, in pixels (a page of A4 at 1200 dpi fits).
inline constexpr qint64 kMaxBildPixel = 150'000'000;

// False for a bitmap whose pixel data are shorter than its header says (or whose header is
// cut or names no picture of at most kMaxBildPixel); compressed kinds other than bit fields
// pass, their reader checks them.
bool bmp_vollstaendig(const QByteArray& daten);
