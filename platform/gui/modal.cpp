/*
 * Sends modal dialogs through one shared driver function, or exec() while that function is empty,
 * and moves windows between parents so that they can be used beside a modal dialog.
 */
#include "modal.h"

#include <QApplication>
#include <QDialog>

namespace {
ModalTreiber& treiber() {
    static ModalTreiber t;
    return t;
}
}  // namespace

int modal_zeigen(QDialog* dialog) {
    if (!dialog) return 0;
    if (treiber()) return treiber()(dialog);
    return dialog->exec();
}

ModalTreiber modal_treiber_setzen(ModalTreiber t) {
    ModalTreiber alt = treiber();
    treiber() = std::move(t);
    return alt;
}

void ohne_warten_zeigen(QWidget* fenster) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == fenster || (modal && fenster->isAncestorOf(modal))) modal = nullptr;
    if (fenster->parentWidget() != modal) {
        const QRect lage = fenster->geometry();
        const Qt::WindowFlags flags = fenster->windowFlags();
        // setParent() hides the window and loses its position, hence the geometry saved before and
        // the show() further down.
        fenster->setParent(modal, flags | Qt::Window);
        fenster->setGeometry(lage);
    }
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

void eigenstaendig_machen(QWidget* fenster) {
    if (!fenster || !fenster->parentWidget()) return;
    const QRect lage = fenster->geometry();
    // Read before setParent(), which hides the window; one that was hidden stays hidden.
    const bool sichtbar = fenster->isVisible();
    fenster->setParent(nullptr, fenster->windowFlags() | Qt::Window);
    fenster->setGeometry(lage);
    if (sichtbar) fenster->show();
}
