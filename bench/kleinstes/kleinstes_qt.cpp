// The least Qt program that shows one window: the baseline of the start-up benchmark. It
// reports its first paint on standard output once it is through, as the main program does.
// With "--text" it draws one line of text first: what any window with text pays for the font
// set-up (for comparison).
// The window covers the screen as the main window does, also on a display without a window
// manager, where showing it maximized alone leaves it at its default size.

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <cstring>

namespace {
class Fenster : public QWidget {
public:
    explicit Fenster(bool text) : text_(text) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (text_) QPainter(this).drawText(20, 40, QStringLiteral("Salvorantes"));
        if (gemeldet_) return;
        gemeldet_ = true;
        // Reported once the paint and its flush are through, as the main program does.
        QMetaObject::invokeMethod(
            qApp,
            [] {
                std::fputs("erstes Bild\n", stdout);
                std::fflush(stdout);
            },
            Qt::QueuedConnection);
    }

private:
    bool text_;
    bool gemeldet_ = false;
};
}  // namespace

int main(int argc, char** argv) {
    const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QApplication app(argc, argv);
    Fenster f(text);
    f.setGeometry(f.screen()->availableGeometry());
    f.showMaximized();
    return app.exec();
}
