#pragma once
// The picture box of the documents window: a picture fitted into the box with its
// proportions kept ("stretched"), or at its own size from the top-left corner.

#include <QImage>
#include <QWidget>

class Bildflaeche : public QWidget {
    Q_OBJECT
public:
    explicit Bildflaeche(QWidget* parent = nullptr);
    void bild_setzen(const QImage& bild);
    const QImage& bild() const { return bild_; }
    void gestreckt_setzen(bool an);
    bool gestreckt() const { return gestreckt_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage bild_;
    QImage anzeige_;  // scaled copy for the current size
    bool gestreckt_ = true;
};
