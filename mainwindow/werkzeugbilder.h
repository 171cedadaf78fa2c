#pragma once
// The main window's tool-bar pictures, drawn at the size they are shown in (no picture files
// to decode at start-up).

#include <QIcon>

enum class Werkzeugbild {
    Besuch,
    Tabelle,
    Fachrichtung,
    Wechseln,
    Sicherung,
    Diagramm,
    Rechnen,
    Suchen,
    Farben,
    Beenden,
    Zuzahlung,
    Termin,
    Scannen,
    Drucken,
    Adressen,
    Einstellungen,
};

QIcon werkzeugbild(Werkzeugbild art);
