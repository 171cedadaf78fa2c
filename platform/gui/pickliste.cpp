/*
 * Turns the signals of a list widget into one callback with the picked entry; the click version
 * builds on the selection version.
 */
#include "platform/gui/pickliste.h"

#include <QListWidget>

void tasten_pick_verbinden(QListWidget* liste, QObject* kontext, std::function<void(QListWidgetItem*)> gewaehlt) {
    QObject::connect(liste, &QListWidget::itemSelectionChanged, kontext, [liste, gewaehlt = std::move(gewaehlt)] {
        const QList<QListWidgetItem*> auswahl = liste->selectedItems();
        if (!auswahl.isEmpty() && liste->isEnabled()) gewaehlt(auswahl.first());
    });
}

// A click that also changes the selection calls gewaehlt twice, so it must bear repeated calls.
void pick_verbinden(QListWidget* liste, QObject* kontext, std::function<void(QListWidgetItem*)> gewaehlt) {
    QObject::connect(liste, &QListWidget::itemClicked, kontext, [gewaehlt](QListWidgetItem* e) {
        if (e) gewaehlt(e);
    });
    tasten_pick_verbinden(liste, kontext, std::move(gewaehlt));
}
