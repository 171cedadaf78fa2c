#pragma once
// Splash window shown while the start-up creates the dialogs: its picture (a resource) with the
// two panels drawn in when the window is made.

#include <QSplashScreen>

class QScreen;

class TSplash : public QSplashScreen {
    Q_OBJECT
public:
    TSplash();

    // The panels' texts: top "Salvorantes-Master 6", bottom "Bitte warten . . . Die Daten
    // werden eingelesen."
    static QString titel();
    static QString hinweis();

    // Shows the window centred and waits until it is on the screen (at most a second, for a
    // window manager to map it).
    void zeigen();

    // The window's place, centred on a screen.
    static QPoint lage(const QScreen* bildschirm);
};
