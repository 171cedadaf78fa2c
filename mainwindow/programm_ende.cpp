#include "mainwindow/start.h"

#include <QCoreApplication>

#include "mainwindow/hauptfenster.h"

// The program's end, apart from the start-up: windows that end the program (the password
// query) need none of the start-up's code.

namespace {
bool& endet() {
    static bool e = false;
    return e;
}

void standard_ende() {
    if (Form1) Form1->close();
    QCoreApplication::exit(0);
}

std::function<void()>& ende_routine() {
    static std::function<void()> f = standard_ende;
    return f;
}

}  // namespace

void programm_beenden() {
    if (endet()) return;
    endet() = true;
    if (ende_routine()) ende_routine()();
}

bool programm_endet() { return endet(); }

void programm_ende_zuruecksetzen() { endet() = false; }

std::function<void()> programm_ende_setzen(std::function<void()> ende) {
    endet() = false;
    std::function<void()> alt = std::move(ende_routine());
    ende_routine() = ende ? std::move(ende) : std::function<void()>(standard_ende);
    return alt;
}
