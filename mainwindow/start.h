#pragma once
class QApplication;
// Runs the program: start-up, main window, event loop. Returns the exit code.
int salvorantes_starten(QApplication& app);
