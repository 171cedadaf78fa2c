// The least Qt program that shows one window: the baseline of the start-up benchmark. It
// reports its first paint on standard output as the main program does.

#include <QApplication>
#include <QWidget>
#include <cstdio>

namespace {
class Fenster : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        if (gemeldet_) return;
        gemeldet_ = true;
        std::fputs("erstes Bild\n", stdout);
        std::fflush(stdout);
    }

private:
    bool gemeldet_ = false;
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Fenster f;
    f.showMaximized();
    return app.exec();
}
