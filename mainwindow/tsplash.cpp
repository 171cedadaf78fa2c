#include "tsplash.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>

#include "platform/gui/tfenster.h"

namespace {
constexpr int kBreite = 637;
constexpr int kHoehe = 491;

// The picture, drawn straight into the window when it is painted (no picture of its own in
// between): a start-up that ends before the window is painted never draws it.
class Bild : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        TSplash::malen(p, size());
    }
};

QLabel* panel(const QString& text, QWidget* eltern, const QString& name) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(0xF4, 0xF1, 0xE8));
    p.setColor(QPalette::WindowText, QColor(0x1F, 0x3A, 0x5F));
    l->setPalette(p);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Raised);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(12);
    l->setFont(f);
    return l;
}
}  // namespace

TSplash::TSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Splash"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(kBreite, kHoehe);
    Image1 = new Bild(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, kBreite, kHoehe);
    Panel1 = panel(QStringLiteral("Salvorantes-Master 6"), this, QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, kBreite, 41);
    Panel2 = panel(QStringLiteral("Bitte warten . . . Die Daten werden eingelesen."), this, QStringLiteral("Panel2"));
    Panel2->setGeometry(0, kHoehe - 41, kBreite, 41);
}

void TSplash::malen(QPainter& p, const QSize& groesse) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient grund(0, 0, 0, groesse.height());
    grund.setColorAt(0, QColor(0x2E, 0x5C, 0x8A));
    grund.setColorAt(1, QColor(0x9C, 0xC3, 0xE0));
    p.fillRect(QRect(QPoint(0, 0), groesse), grund);
    // A white cross on a round badge: the book of health.
    const QPointF mitte(groesse.width() / 2.0, groesse.height() / 2.0 - 20);
    QRadialGradient schein(mitte, 150);
    schein.setColorAt(0, QColor(255, 255, 255, 120));
    schein.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(schein);
    p.setPen(Qt::NoPen);
    p.drawEllipse(mitte, 150, 150);
    p.setBrush(QColor(0xC0, 0x39, 0x2B));
    p.drawEllipse(mitte, 80, 80);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(mitte.x() - 14, mitte.y() - 50, 28, 100), 4, 4);
    p.drawRoundedRect(QRectF(mitte.x() - 50, mitte.y() - 14, 100, 28), 4, 4);
    QFont f(QStringLiteral("Serif"), 30, QFont::Bold, true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, mitte.y() + 95, groesse.width(), 60), Qt::AlignCenter, QStringLiteral("Salvorantes-Master"));
    p.restore();
}

void TSplash::zeigen() {
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().topLeft() + TFenster::zentrier_position(s->geometry().size(), size(), 0, 0, 0));
    // A splash window shown before the event loop runs processes the events of its showing
    // itself, its first paint among them; a second paint here would draw and send it again.
    show();
    QCoreApplication::processEvents();
}
