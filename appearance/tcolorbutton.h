#pragma once
// Push button that paints its face in its own colour, with a centred caption.

#include <QColor>
#include <QPushButton>
#include <functional>

class QPainter;

class TColorButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QColor Color READ color WRITE setColor)

public:
    // State of one drawing: pressed, having the keyboard focus, disabled.
    struct Zustand {
        bool gedrueckt = false;
        bool fokus = false;
        bool gesperrt = false;
    };
    // Called after the face and caption are drawn, with the face rectangle.
    using DrawButtonEvent = std::function<void(TColorButton* button, QPainter& canvas, const QRect& rect, Zustand)>;

    explicit TColorButton(QWidget* parent = nullptr);
    explicit TColorButton(const QString& text, QWidget* parent = nullptr);

    QColor color() const { return farbe_; }
    void setColor(const QColor& farbe);

    DrawButtonEvent OnDrawButton;

    // True while the button is the default button (or has the focus).
    bool IsFocused() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void zeichnen(QPainter& p, QRect r, Zustand s);

    QColor farbe_;
};
