#pragma once
// The main window's tool-bar pictures, drawn at the size they are shown in (no picture files
// to decode at start-up).

#include <QIcon>
#include <QSize>
#include <memory>
#include <vector>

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

struct WerkzeugbildVorrat;

// Pictures drawn ahead: a worker thread draws each of `arten` at `groesse` device pixels in the
// normal colouring while the window is built; the icons made by bild() take those when they
// are painted at that size, also hovered (and draw themselves at any other size and in grey).
// The thread is joined when a picture is first needed, or when the last of these icons goes.
class Werkzeugbilder {
public:
    Werkzeugbilder(std::vector<Werkzeugbild> arten, QSize groesse);
    QIcon bild(Werkzeugbild art) const;

private:
    std::shared_ptr<WerkzeugbildVorrat> vorrat_;
};
