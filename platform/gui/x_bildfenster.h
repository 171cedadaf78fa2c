#pragma once
// A window on an X display that shows a fixed picture, over a connection of its own: made and
// given its picture (kept by the server) on any thread; shown and hidden by its owner with a
// round trip each. The server paints it from the picture, so nothing of the toolkit's window machinery
// runs for it. For the splash of the start-up.

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>

class XBildfenster {
public:
    struct Angaben {
        QByteArray anzeige;  // the display's name, as in DISPLAY
        QRect lage;          // place and size in the screen's pixels
        QString titel;       // the window's title
        QByteArray klasse;   // WM_CLASS: instance and class name, each ended by a zero byte
    };
    // A window at `lage` of the display, title and class the application's own windows get;
    // none when they are not on an X display. On the application's thread.
    static std::optional<Angaben> fuer_die_anwendung(const QRect& lage);

    // Connects and creates the window, unmapped; its picture is set with teil_setzen before it
    // is shown. ok() is false when the display cannot be reached or its screen cannot take
    // opaque 32-bit pictures as they are (a depth other than 24 bits of a true-colour visual in
    // the byte order of this machine).
    explicit XBildfenster(const Angaben& angaben);
    ~XBildfenster();  // the window goes with the connection
    XBildfenster(const XBildfenster&) = delete;
    XBildfenster& operator=(const XBildfenster&) = delete;

    bool ok() const;
    // The window's id on the display (0 when not ok).
    quint32 fenster() const;

    // Sets a part of the picture (opaque, 32 bits a pixel, within the window); before the
    // window is shown. False when it does not fit or the connection failed.
    bool teil_setzen(const QPoint& wo, const QImage& teil);
    // Maps the window and waits until it is on the screen: at most `frist_ms` for a window
    // manager to map it. False when the connection failed.
    bool zeigen(int frist_ms);
    // Unmaps the window and waits until the server has done so.
    void verbergen();

private:
    struct Daten;
    std::unique_ptr<Daten> d_;
};
