/*
 * Entry point: sets up the application, its folders log, German texts and message boxes, then
 * hands control to the watcher and returns its exit status.
 */
#include <QApplication>
#include <QDate>

#include "watcher/melodie.h"
#include "watcher/ordner.h"
#include "platform/gui/deutsch.h"
#include "platform/gui/meldung_box.h"
#include "platform/gui/ordner_protokoll.h"
#include "watcher/start.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Salvorantes_term"));
    // The installed menu entry (desktop/): task bars group the windows with it.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.salvorantes.Salvorantes.Terminwaechter"));
    ordner_protokoll_einrichten();
    deutsch_einrichten(app);
    meldungsboxen_einrichten();
    // Only lent to the watcher by pointer, so it has to live until waechter_starten returns.
    waechter::SoundMelodie melodie;
    return waechter::waechter_starten(app, waechter::ordner_bestimmen(), QDate::currentDate(), &melodie);
}
