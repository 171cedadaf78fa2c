#pragma once
// Splash window shown while the start-up creates the dialogs.

#include <QWidget>
#include <memory>

class QLabel;
class QPainter;
class QScreen;
class XBildfenster;
struct SplashVorrat;

class TSplash : public QWidget {
    Q_OBJECT
public:
    explicit TSplash(QWidget* parent = nullptr);
    ~TSplash() override;

    QLabel* Image1 = nullptr;   // the picture, stretched over the window
    QLabel* Panel1 = nullptr;   // top: "Salvorantes-Master 6"
    QLabel* Panel2 = nullptr;   // bottom: "Bitte warten . . . Die Daten werden eingelesen."

    // Shows the window centred and paints it at once.
    void zeigen();

    // Draws the picture at a size.
    static void malen(QPainter& p, const QSize& groesse);
    // Starts drawing the picture on a worker thread, so that the window finds it drawn when it
    // is first painted while the start-up builds the main window meanwhile.
    static void bild_vorbereiten();
    // What was drawn ahead, once it is done (nullptr when nothing was started); taken over by
    // the window at its first paint.
    const SplashVorrat* vorrat();

    // On an X display the splash as a picture window of its own connection, which the drawing
    // thread made with its picture: shown (the panels drawn in the style and font in use), on
    // the screen when this returns; hidden and freed with the object. Null when none was made
    // or it cannot be shown; a window made then paints with what was drawn ahead.
    static std::unique_ptr<XBildfenster> x_fenster_zeigen();
    // The window's place, centred on a screen.
    static QPoint lage(const QScreen* bildschirm);

private:
    std::unique_ptr<SplashVorrat> vorrat_;
};
