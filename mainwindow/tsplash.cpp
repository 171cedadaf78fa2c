#include "tsplash.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QWindow>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/gui/fensterbild.h"
#include "platform/gui/tfenster.h"
#include "platform/gui/x_bildfenster.h"

namespace {
constexpr int kBreite = 637;
constexpr int kHoehe = 491;
constexpr int kLeisteHoehe = 41;
const QColor kLeisteGrund(0xF4, 0xF1, 0xE8);
const QColor kLeisteSchrift(0x1F, 0x3A, 0x5F);

QString titel_text() { return QStringLiteral("Salvorantes-Master 6"); }
QString hinweis_text() { return QStringLiteral("Bitte warten . . . Die Daten werden eingelesen."); }

// The panels' frame: a raised panel of one pixel.
constexpr QFrame::Shape kLeisteRahmen = QFrame::Panel;
constexpr QFrame::Shadow kLeisteSchatten = QFrame::Raised;
constexpr int kLeisteLinie = 1;

// The font of the two panels: bold 12 points of a label's font.
QFont leisten_schrift(QFont f) {
    f.setBold(true);
    f.setPointSize(12);
    return f;
}

// The inside of a panel (within its one-pixel frame): background and centred text, as the
// label draws them.
QImage leisten_innen(const QString& text, const QFont& schrift) {
    QImage b(kBreite - 2, kLeisteHoehe - 2, QImage::Format_RGB32);
    b.fill(kLeisteGrund);
    // Through a window's device: text in the window's antialiasing, not an image's grey one.
    FensterBild geraet(&b);
    QPainter p(&geraet);
    p.setFont(schrift);
    p.setPen(kLeisteSchrift);
    p.drawText(b.rect(), Qt::AlignCenter | Qt::TextForceLeftToRight, text);
    return b;
}
}  // namespace

// What is drawn ahead on a worker thread (bild_vorbereiten), in the window's own format
// (opaque, 32 bits a pixel): the picture and the insides of both panels; on an X display also
// the window that shows them (the panels' frames still to be drawn in).
struct SplashVorrat {
    QImage bild;
    QImage titel, hinweis;
    QString schrift;  // the panels' font they were drawn in (QFont::toString)
    std::unique_ptr<XBildfenster> fenster;
};

namespace {
// The drawing ahead: its thread, and what it drew once the thread has finished.
struct Vorbereitung {
    std::optional<std::jthread> faden;
    SplashVorrat ergebnis;
    bool liegt_bereit = false;  // the thread is done and nobody took what it drew

    // Waits for the thread (it uses the program's fonts) and hands over what it drew.
    SplashVorrat abholen() {
        if (faden) {
            faden.reset();  // joins
            liegt_bereit = true;
        }
        if (!liegt_bereit) return {};
        liegt_bereit = false;
        return std::exchange(ergebnis, SplashVorrat{});
    }
    bool vorhanden() const { return faden || liegt_bereit; }
    // What a taker did not use, for the next one.
    void zuruecklegen(SplashVorrat v) {
        ergebnis = std::move(v);
        liegt_bereit = true;
    }
    ~Vorbereitung() { (void)abholen(); }
};

Vorbereitung& in_arbeit() {
    static Vorbereitung v;
    return v;
}

// What was drawn ahead for a part of the window; none on a screen of more than one device
// pixel per pixel (it was drawn at one).
const SplashVorrat* vorrat_von(QWidget* teil) {
    auto* s = qobject_cast<TSplash*>(teil->parentWidget());
    const SplashVorrat* v = s ? s->vorrat() : nullptr;
    return v && teil->devicePixelRatioF() == 1.0 ? v : nullptr;
}

// The picture: the one drawn ahead when there is one of its size, otherwise drawn when it is
// painted (a start-up that ends before the window is painted never draws it).
class Bild : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const SplashVorrat* v = vorrat_von(this);
        if (v && v->bild.size() == size()) p.drawImage(0, 0, v->bild);
        else TSplash::malen(p, size());
    }
};

// A panel: its inside drawn ahead when that was drawn in its font and size, otherwise the
// label paints itself.
class Leiste : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* e) override {
        const SplashVorrat* v = vorrat_von(this);
        const QImage* innen = v ? (text() == titel_text() ? &v->titel : text() == hinweis_text() ? &v->hinweis : nullptr)
                                : nullptr;
        if (!innen || innen->size() != contentsRect().size() || v->schrift != font().toString()) {
            QLabel::paintEvent(e);
            return;
        }
        QPainter p(this);
        drawFrame(&p);
        p.drawImage(contentsRect().topLeft(), *innen);
    }
};

// A panel's colours over a label's palette.
QPalette leisten_palette(QPalette p) {
    p.setColor(QPalette::Window, kLeisteGrund);
    p.setColor(QPalette::WindowText, kLeisteSchrift);
    return p;
}

// A whole panel as its label paints it, of the inside drawn ahead: the background, the inside
// and the frame the style draws.
QImage leiste(const QImage& innen) {
    QImage b(kBreite, kLeisteHoehe, QImage::Format_RGB32);
    b.fill(kLeisteGrund);
    QPainter p(&b);
    p.drawImage(kLeisteLinie, kLeisteLinie, innen);
    QStyleOptionFrame rahmen;
    static_assert(kLeisteSchatten == QFrame::Raised, "the option's state");
    rahmen.state = QStyle::State_Enabled | QStyle::State_Raised;
    rahmen.direction = QGuiApplication::layoutDirection();
    rahmen.rect = b.rect();
    rahmen.palette = leisten_palette(QApplication::palette("QLabel"));
    rahmen.frameShape = kLeisteRahmen;
    rahmen.lineWidth = kLeisteLinie;
    rahmen.midLineWidth = 0;
    QApplication::style()->drawControl(QStyle::CE_ShapedFrame, &rahmen, &p, nullptr);
    return b;
}

QLabel* panel(const QString& text, QWidget* eltern, const QString& name) {
    auto* l = new Leiste(text, eltern);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->setPalette(leisten_palette(l->palette()));
    l->setFrameShape(kLeisteRahmen);
    l->setFrameShadow(kLeisteSchatten);
    l->setLineWidth(kLeisteLinie);
    l->setFont(leisten_schrift(l->font()));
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
    Panel1 = panel(titel_text(), this, QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, kBreite, kLeisteHoehe);
    Panel2 = panel(hinweis_text(), this, QStringLiteral("Panel2"));
    Panel2->setGeometry(0, kHoehe - kLeisteHoehe, kBreite, kLeisteHoehe);
}

// Drawing still under way is waited for and dropped.
TSplash::~TSplash() { (void)in_arbeit().abholen(); }

const SplashVorrat* TSplash::vorrat() {
    if (!vorrat_ && in_arbeit().vorhanden()) vorrat_ = std::make_unique<SplashVorrat>(in_arbeit().abholen());
    return vorrat_.get();
}

QPoint TSplash::lage(const QScreen* bildschirm) {
    const QRect b = bildschirm->geometry();
    return b.topLeft() + TFenster::zentrier_position(b.size(), QSize(kBreite, kHoehe), 0, 0, 0);
}

void TSplash::bild_vorbereiten() {
    Vorbereitung& a = in_arbeit();
    if (a.vorhanden()) return;
    // Drawn at one device pixel per pixel: on a denser screen the window paints itself.
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm || bildschirm->devicePixelRatio() != 1.0) return;
    // A label's font as a panel gets it, passed by its description: the thread shares no font
    // object with the windows.
    const QString schrift = leisten_schrift(QApplication::font("QLabel")).toString();
    // On an X display the thread makes the window too and sends the picture to the server.
    const std::optional<XBildfenster::Angaben> x =
        XBildfenster::fuer_die_anwendung(QRect(lage(bildschirm), QSize(kBreite, kHoehe)));
    const auto zeichnen = [schrift, x, &v = a.ergebnis] {
        // The connection and the window first: they need no fonts, which the drawing waits for.
        std::unique_ptr<XBildfenster> fenster = x ? std::make_unique<XBildfenster>(*x) : nullptr;
        v.bild = QImage(kBreite, kHoehe, QImage::Format_RGB32);
        {
            FensterBild geraet(&v.bild);
            QPainter p(&geraet);
            malen(p, v.bild.size());
        }
        QFont f;
        f.fromString(schrift);
        v.titel = leisten_innen(titel_text(), f);
        v.hinweis = leisten_innen(hinweis_text(), f);
        v.schrift = schrift;
        if (fenster && fenster->teil_setzen({0, 0}, v.bild)) v.fenster = std::move(fenster);
    };
    try {
        a.faden.emplace(zeichnen);
    } catch (const std::system_error&) {
        // No thread: the window paints itself.
    }
}

std::unique_ptr<XBildfenster> TSplash::x_fenster_zeigen() {
    Vorbereitung& a = in_arbeit();
    if (!a.vorhanden()) return nullptr;
    SplashVorrat v = a.abholen();
    std::unique_ptr<XBildfenster> f = std::move(v.fenster);
    // The panels in the style and font the window would paint them in now.
    const QScreen* s = QGuiApplication::primaryScreen();
    const bool passt = f && s && s->devicePixelRatio() == 1.0 &&
                       v.schrift == leisten_schrift(QApplication::font("QLabel")).toString();
    if (passt && f->teil_setzen({0, 0}, leiste(v.titel)) &&
        f->teil_setzen({0, kHoehe - kLeisteHoehe}, leiste(v.hinweis)) && f->zeigen(1000))
        return f;
    a.zuruecklegen(std::move(v));
    return nullptr;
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
    if (QScreen* s = QGuiApplication::primaryScreen()) move(lage(s));
    // A splash window shown before the event loop runs processes the events of its showing
    // itself, its first paint among them; a second paint here would draw and send it again.
    show();
    QCoreApplication::processEvents();
    // Under a window manager the window is mapped, and so first painted, once the manager has
    // placed it: waited for (a timer wakes the wait now and then; at most a second), so that it
    // is on the screen painted while the start-up goes on.
    QWindow* fenster = windowHandle();
    if (fenster && !fenster->isExposed()) {
        QElapsedTimer uhr;
        uhr.start();
        QTimer wecker;
        wecker.start(20);
        while (!fenster->isExposed() && !uhr.hasExpired(1000))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
