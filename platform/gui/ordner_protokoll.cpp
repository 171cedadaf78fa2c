/*
 * Writes the program's folders and menu entry to a logging category, then leaves an event filter
 * on the application that logs the first window's caption and removes itself.
 */
#include "platform/gui/ordner_protokoll.h"

#include <QApplication>
#include <QEvent>
#include <QLoggingCategory>
#include <QWidget>

#include "platform/gui/hilfe.h"
#include "platform/gui/modul.h"
#include "platform/pfad.h"

namespace {
Q_LOGGING_CATEGORY(ordner_kategorie, "salvorantes.ordner", QtWarningMsg)

// Logs the caption of the first window shown, then takes itself away.
class ErstesFenster : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
            qCInfo(ordner_kategorie).noquote() << "Erstes Fenster:" << static_cast<QWidget*>(o)->windowTitle();
            qApp->removeEventFilter(this);
            // deleteLater() because the filter is still running its own method here; a plain
            // delete would pull the object away beneath it.
            deleteLater();
        }
        return false;
    }
};
}  // namespace

void ordner_protokoll_einrichten() {
    if (!ordner_kategorie().isInfoEnabled()) return;
    qCInfo(ordner_kategorie).noquote() << "Daten:" << daten_ordner_bestimmen();
    qCInfo(ordner_kategorie).noquote() << "Mitgeliefert:" << mitgeliefert_ordner();
    qCInfo(ordner_kategorie).noquote() << "Hilfe:" << hilfe_index_datei();
    qCInfo(ordner_kategorie).noquote() << "Programmteile:" << modul_ordner();
    qCInfo(ordner_kategorie).noquote() << "Menüeintrag:" << QGuiApplication::desktopFileName();
    // The application owns the filter, so it is also freed when no window is ever shown.
    qApp->installEventFilter(new ErstesFenster(qApp));
}
