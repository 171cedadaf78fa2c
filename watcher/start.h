#pragma once
// The watcher's start: read its files and the appointments, show the due ones, end.

#include <QDate>
#include <memory>

class QApplication;

namespace waechter {

class Melodie;
class Tanzeigen;
struct Ordner;

// Reads settings, colours and style (applied to the program) and the appointments, and shows
// the first due one. nullptr, with no window, when nothing is due.
std::unique_ptr<Tanzeigen> waechter_oeffnen(const Ordner& ordner, const QDate& heute, Melodie* melodie);

// Runs the watcher on the folders until it ends; returns the program's exit status.
int waechter_starten(QApplication& app, const Ordner& ordner, const QDate& heute, Melodie* melodie);

}  // namespace waechter
