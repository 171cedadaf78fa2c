#pragma once
// The modal driver of the window tests: what runs instead of exec() when a window is shown
// modally (platform/modal.h).

#include <QApplication>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

#include "platform/gui/modal.h"

// Runs `schritte` on each window shown modally, shown (offscreen) first as exec() shows it and
// hidden afterwards; the window's result is what exec() returns.
inline void modal_bedienen(std::function<void(QDialog*)> schritte) {
    modal_treiber_setzen([schritte = std::move(schritte)](QDialog* d) {
        d->show();
        QApplication::processEvents();
        schritte(d);
        d->hide();
        return d->result();
    });
}

// One step per modal window in the order they come; the windows met are recorded. A window
// with no step left returns 0 at once.
class ModalSchritte {
public:
    using Schritt = std::function<void(QDialog*)>;
    std::deque<Schritt> schritte;
    QStringList gezeigt;  // class names
    QStringList titel;    // captions

    void einsetzen() {
        modal_treiber_setzen([this](QDialog* d) {
            gezeigt << d->metaObject()->className();
            titel << d->windowTitle();
            if (schritte.empty()) return 0;
            const Schritt s = std::move(schritte.front());
            schritte.pop_front();
            s(d);
            return d->result();
        });
    }
};
