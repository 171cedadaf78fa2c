#include "platform/gui/datum_loeschknopf.h"

#include <QToolButton>

QToolButton* datum_loeschknopf(QWidget* eltern, const char* name) {
    auto* b = new QToolButton(eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral("X"));
    b->setToolTip(QStringLiteral("Datum löschen"));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
