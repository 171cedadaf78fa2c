/*
 * Makes the button in the plain overload; the overload with a field reuses it and adds the click
 * that runs the field's leeren.
 */
#include "platform/gui/datum_loeschknopf.h"

#include <QToolButton>

#include "platform/gui/tdatumedit.h"

QToolButton* datum_loeschknopf(QWidget* eltern, const char* name) {
    auto* b = new QToolButton(eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral("X"));
    b->setToolTip(QStringLiteral("Datum löschen"));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QToolButton* datum_loeschknopf(QWidget* eltern, const char* name, TDatumEdit* feld) {
    QToolButton* b = datum_loeschknopf(eltern, name);
    // With the field as receiver, Qt drops the connection when the field is deleted before the
    // button.
    QObject::connect(b, &QToolButton::clicked, feld, &TDatumEdit::leeren);
    return b;
}
