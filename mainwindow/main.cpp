#include <QApplication>

#include "start.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Salvorantes"));
    return salvorantes_starten(app);
}
