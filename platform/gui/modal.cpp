#include "modal.h"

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
