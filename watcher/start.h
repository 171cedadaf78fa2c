#pragma once
// The watcher's start: read its files and the appointments, show the due ones, end.

#include <QDate>

class QApplication;

namespace waechter {

class Melodie;
struct Ordner;

// Runs the watcher on the folders; returns the program's exit status. With nothing due it
// returns at once without a window.
int waechter_starten(QApplication& app, const Ordner& ordner, const QDate& heute, Melodie* melodie);

}  // namespace waechter
