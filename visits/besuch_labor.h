#pragma once
// The lab windows as the visit windows open them. The main window's command module installs
// the routines at start-up; while none is installed the lab buttons stay disabled.

#include <QString>
#include <functional>

struct BesuchLaborKopf {
    QString fachrichtung, arzt, patient, diagnose, datum;
    int kennung = 0;
};

struct BesuchLaborHaken {
    // Opens the lab entry and fills its header. `nur_leere`: only fields that are still empty
    // (the stay entry); `bezeichnung`: the focus goes to the label field afterwards.
    std::function<void(const BesuchLaborKopf& kopf, bool nur_leere, bool bezeichnung)> erfassen;
    // Opens the lab record editor on the first lab record linked to `kennung`; false when none is.
    std::function<bool(int kennung, const QString& patient)> aendern;
};

void besuch_labor_haken_setzen(BesuchLaborHaken haken);
const BesuchLaborHaken& besuch_labor_haken();
bool besuch_labor_verfuegbar();
