#pragma once
// Program parts loaded at their first use: Qt modules the start does not need (charts,
// printing) live in module libraries beside the executable (in the build tree) or in the
// installed program's `lib/salvorantes/`, and are loaded from there only (never from the
// current folder or a path from the environment).

#include <QObject>
#include <QString>

// The module `datei` ("libsalvorantes_diagramm.so") of the program folder, loaded once; its
// root object, or nullptr with the reason (German) in `fehler`.
QObject* modul_laden(const QString& datei, QString* fehler);

template <class T>
T* modul(const QString& datei, QString* fehler) {
    QObject* o = modul_laden(datei, fehler);
    T* t = qobject_cast<T*>(o);
    if (o && !t && fehler) *fehler = QStringLiteral("Der Programmteil „%1“ passt nicht zu diesem Programm.").arg(datei);
    return t;
}

// The folder the modules are loaded from (module_ordner_bestimmen, platform/pfad.h).
QString modul_ordner();
