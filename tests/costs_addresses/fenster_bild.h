#pragma once
// With SALVORANTES_BILDER set to a folder, a window the tests drive is saved there as
// <name>.png, for looking at by eye; without it nothing happens.

#include <QCoreApplication>
#include <QString>
#include <QWidget>

inline void bild(QWidget* w, const QString& name) {
    const QString ordner = qEnvironmentVariable("SALVORANTES_BILDER");
    if (ordner.isEmpty()) return;
    w->show();
    QCoreApplication::processEvents();
    w->grab().save(ordner + u'/' + name + QStringLiteral(".png"));
}
