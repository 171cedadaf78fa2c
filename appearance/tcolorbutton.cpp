#include "appearance/tcolorbutton.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

#include "platform/gui/lesbar.h"

TColorButton::TColorButton(QWidget* parent) : QPushButton(parent), farbe_(palette().color(QPalette::Button)) {}

TColorButton::TColorButton(const QString& text, QWidget* parent) : TColorButton(parent) { setText(text); }

void TColorButton::setColor(const QColor& farbe) {
    if (farbe_ == farbe) return;
    farbe_ = farbe;
    update();
}

bool TColorButton::IsFocused() const { return isDefault() || hasFocus(); }

void TColorButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    zeichnen(p, rect(), Zustand{isDown(), hasFocus(), !isEnabled()});
}

namespace {
// Outline of r in the pen's colour on r's own border pixels.
void rahmen(QPainter& p, const QRect& r, const QColor& farbe, Qt::PenStyle stil = Qt::SolidLine) {
    p.save();
    p.setPen(QPen(farbe, 1, stil));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}
}  // namespace

void TColorButton::zeichnen(QPainter& p, QRect r, Zustand s) {
    const QPalette& pal = palette();
    const QRect ganz = r;
    const bool hervorgehoben = IsFocused();

    // Default frame: one pixel in the window-frame colour.
    if (hervorgehoben || s.fokus) {
        rahmen(p, r, pal.color(QPalette::Shadow));
        r.adjust(1, 1, -1, -1);
    }
    if (s.gedrueckt) {
        p.fillRect(r, pal.color(QPalette::Button));
        rahmen(p, r, pal.color(QPalette::Dark));
        r.adjust(1, 1, -1, -1);
        r.translate(1, 1);
    } else {
        // Raised push-button frame, two pixels; the face lies inside it.
        qDrawWinButton(&p, r, pal, false, nullptr);
        r.adjust(2, 2, -2, -2);
    }

    p.fillRect(r, farbe_);

    const int flags = Qt::TextSingleLine | Qt::TextShowMnemonic;
    if (s.gesperrt) {
        // Embossed: the light copy one pixel down and right, the shadow on top.
        const QFontMetrics fm(font());
        const QSize t = fm.size(flags, text());
        // Windows rectangles end one past the last pixel.
        const int x = (r.right() + 1 - r.left() - t.width()) / 2;
        const int y = (r.bottom() + 1 - r.top() - t.height()) / 2;
        const QRect textfeld(x, y, t.width(), t.height());
        p.setPen(pal.color(QPalette::Light));
        p.drawText(textfeld.translated(1, 1), flags, text());
        p.setPen(pal.color(QPalette::Dark));
        p.drawText(textfeld, flags, text());
    } else {
        // The face is the button's own colour: the caption stands out from it whatever the style's text.
        p.setPen(lesbare_schrift(pal.color(QPalette::ButtonText), farbe_));
        p.drawText(r, Qt::AlignCenter | flags, text());
    }

    if (OnDrawButton) OnDrawButton(this, p, r, s);

    if (hervorgehoben && s.fokus) {
        const QRect fokus = ganz.adjusted(4, 4, -4, -4);
        rahmen(p, fokus, pal.color(QPalette::Shadow), Qt::DotLine);
    }
}
