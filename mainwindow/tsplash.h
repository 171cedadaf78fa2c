#pragma once
// Splash window shown while the start-up creates the dialogs.

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPainter;
struct SplashVorrat;

class TSplash : public QWidget {
    Q_OBJECT
public:
    explicit TSplash(QWidget* parent = nullptr);
    ~TSplash() override;

    QLabel* Image1 = nullptr;   // the picture, stretched over the window
    QLabel* Panel1 = nullptr;   // top: "Salvorantes-Master 6"
    QLabel* Panel2 = nullptr;   // bottom: "Bitte warten . . . Die Daten werden eingelesen."

    // Shows the window centred and paints it at once; vor_dem_bild runs before anything is
    // painted into the window's store (when its window is first exposed), also when nothing is.
    void zeigen(std::function<void()> vor_dem_bild = {});

    // Draws the picture at a size.
    static void malen(QPainter& p, const QSize& groesse);
    // Starts drawing the picture on a worker thread, so that the window finds it drawn when it
    // is first painted while the start-up builds the main window meanwhile.
    static void bild_vorbereiten();
    // What was drawn ahead, once it is done (nullptr when nothing was started); taken over by
    // the window at its first paint.
    const SplashVorrat* vorrat();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void vor_dem_bild_ausfuehren();

    std::unique_ptr<SplashVorrat> vorrat_;
    std::function<void()> vor_dem_bild_;
};
