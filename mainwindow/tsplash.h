#pragma once
// Splash window shown while the start-up creates the dialogs.

#include <QWidget>

class QLabel;

class TSplash : public QWidget {
    Q_OBJECT
public:
    explicit TSplash(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;   // the picture, stretched over the window
    QLabel* Panel1 = nullptr;   // top: "Salvorantes-Master 6"
    QLabel* Panel2 = nullptr;   // bottom: "Bitte warten . . . Die Daten werden eingelesen."

    // Shows the window centred and paints it at once.
    void zeigen();

    static QPixmap bild(const QSize& groesse);
};
