#include <QAccessible>
#include <QApplication>

#include "platform/gui/deutsch.h"
#include "mainwindow/befehle_zuzahlung.h"
#include "platform/gui/meldung_box.h"
#include "platform/gui/ordner_protokoll.h"
#include "platform/gui/schrift_vorlauf.h"
#include "mainwindow/start.h"
#include "storage/datenordner_sperre.h"
#include "appearance/stilmanager.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Qt's font database is filled on a worker thread while the start reads the settings and
    // builds the windows; the thread ends before the application object goes, also when the
    // start ends early.
    const SchriftVorlauf schriften;
    QApplication::setApplicationName(QStringLiteral("Salvorantes"));
    ordner_protokoll_einrichten();
    deutsch_einrichten(app);
    meldungsboxen_einrichten();
    if (!datenordner_allein_belegen()) return 1;  // another program holds the data folder
    zuzahlung_rueckmeldung_einrichten();
    stilmanager_einrichten();
    // Qt sets up its accessibility bridge when it first has a widget change to report (the
    // tool bar's first button). Set up here, its connection to the session bus (where none
    // runs, a helper process forked and waited for) is paid beside the workers that have just
    // begun, not in the middle of the window's build.
    (void)QAccessible::isActive();
    return salvorantes_starten(app);
}
