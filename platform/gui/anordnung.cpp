#include "anordnung.h"

#include <QVBoxLayout>

QVBoxLayout* randlose_spalte(QWidget* fenster) {
    auto* spalte = new QVBoxLayout(fenster);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    return spalte;
}
