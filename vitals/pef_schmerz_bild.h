#pragma once
// "Screenshot" of the peak-flow list and the pain-diary table: the window's client area as a
// Windows bitmap, under a name chosen in the picture dialog.

#include <QString>

class QWidget;

// The name the picture is written to: unchanged when its last three characters are "BMP",
// "bmp" or "Bmp", otherwise with ".Bmp" appended; "" for an empty choice.
QString bild_dateiname(const QString& gewaehlt);

// Paints the window anew, takes its client area, asks for the name (`filter` in the Windows
// form) and writes the bitmap, replacing an existing file. Cancel writes nothing; a failed
// write is reported. Returns whether a file was written.
bool bildschirmfoto_speichern(QWidget* fenster, const QString& filter);
