#include "tsplash.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QWindow>

#include "platform/gui/tfenster.h"

namespace {
constexpr int kBreite = 637;
constexpr int kHoehe = 491;
constexpr int kLeisteHoehe = 41;
const QColor kLeisteGrund(0xF4, 0xF1, 0xE8);
const QColor kLeisteSchrift(0x1F, 0x3A, 0x5F);

// A panel over the picture: a raised frame of one pixel round its background and its text,
// centred in a label's font, bold 12 points.
void leiste(QPainter& p, const QRect& r, const QString& text) {
    p.fillRect(r, kLeisteGrund);
    QStyleOptionFrame rahmen;
    rahmen.state = QStyle::State_Enabled | QStyle::State_Raised;
    rahmen.direction = QGuiApplication::layoutDirection();
    rahmen.rect = r;
    rahmen.palette = QApplication::palette("QLabel");
    rahmen.palette.setColor(QPalette::Window, kLeisteGrund);
    rahmen.palette.setColor(QPalette::WindowText, kLeisteSchrift);
    rahmen.frameShape = QFrame::Panel;
    rahmen.lineWidth = 1;
    rahmen.midLineWidth = 0;
    QApplication::style()->drawControl(QStyle::CE_ShapedFrame, &rahmen, &p, nullptr);
    QFont f = QApplication::font("QLabel");
    f.setBold(true);
    f.setPointSize(12);
    p.setFont(f);
    p.setPen(kLeisteSchrift);
    p.drawText(r.adjusted(1, 1, -1, -1), Qt::AlignCenter, text);
}

// The picture (a resource) with the panels drawn in.
QPixmap bild() {
    const QScreen* s = QGuiApplication::primaryScreen();
    QPixmap b = QIcon(QStringLiteral(":/splash.png")).pixmap(QSize(kBreite, kHoehe), s ? s->devicePixelRatio() : 1.0);
    QPainter p(&b);
    leiste(p, QRect(0, 0, kBreite, kLeisteHoehe), TSplash::titel());
    leiste(p, QRect(0, kHoehe - kLeisteHoehe, kBreite, kLeisteHoehe), TSplash::hinweis());
    return b;
}
}  // namespace

TSplash::TSplash() : QSplashScreen(bild(), Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Splash"));
    setAttribute(Qt::WA_QuitOnClose, false);
}

QString TSplash::titel() { return QStringLiteral("Salvorantes-Master 6"); }
QString TSplash::hinweis() { return QStringLiteral("Bitte warten . . . Die Daten werden eingelesen."); }

QPoint TSplash::lage(const QScreen* bildschirm) {
    const QRect b = bildschirm->geometry();
    return b.topLeft() + TFenster::zentrier_position(b.size(), QSize(kBreite, kHoehe), 0, 0, 0);
}

void TSplash::zeigen() {
    if (QScreen* s = QGuiApplication::primaryScreen()) move(lage(s));
    show();
    QCoreApplication::processEvents();
    QWindow* fenster = windowHandle();
    if (fenster && !fenster->isExposed()) {
        QElapsedTimer uhr;
        uhr.start();
        QTimer wecker;  // wakes the wait now and then
        wecker.start(20);
        while (!fenster->isExposed() && !uhr.hasExpired(1000))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    repaint();  // painted now, not when the start-up next processes events
}
