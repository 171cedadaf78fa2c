#pragma once
// The documents window as the visit windows open it. The main window's command module
// installs the opener at start-up; while none is installed the "Scannen" buttons stay disabled.

#include <QString>
#include <functional>

struct BesuchDokumente {
    QString fachrichtung, arzt, diagnose, datum;
    qint64 kennung = 0;  // the entry's id: its documents are named after it
};

void besuch_dokumente_setzen(std::function<void(const BesuchDokumente&)> oeffner);
bool besuch_dokumente_verfuegbar();
// Opens the documents window for the entry, modally; nothing when no opener is installed.
void besuch_dokumente_oeffnen(const BesuchDokumente& aufruf);
