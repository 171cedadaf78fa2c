#pragma once
// Splash window shown while the start-up creates the dialogs.

#include <QWidget>

class QLabel;
class QPainter;

class TSplash : public QWidget {
    Q_OBJECT
public:
    explicit TSplash(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;   // the picture, stretched over the window
    QLabel* Panel1 = nullptr;   // top: "Salvorantes-Master 6"
    QLabel* Panel2 = nullptr;   // bottom: "Bitte warten . . . Die Daten werden eingelesen."

    // Shows the window centred and paints it at once.
    void zeigen();

    // Draws the picture at a size.
    static void malen(QPainter& p, const QSize& groesse);
};
