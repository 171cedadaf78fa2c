#pragma once
// The address book as the visit and stay windows open it. The main window's command module
// installs the routines at start-up; while none is installed the address buttons stay disabled.

#include <QString>
#include <functional>

struct BesuchAdressenHaken {
    // Shows the address entry modally over the calling window (which leaves the main window
    // alone when it closes); `titel` empty keeps its own caption. Afterwards the doctor and
    // specialty lists of the visit windows hold the addresses again.
    std::function<void(const QString& titel)> erfassen;
    // Reloads the address entry's lists (after a visit or stay was stored).
    std::function<void()> laden;
};

void besuch_adressen_haken_setzen(BesuchAdressenHaken haken);
bool besuch_adressen_verfuegbar();
// Both do nothing while no routine is installed.
void besuch_adressen_erfassen(const QString& titel);
void besuch_adressen_laden();
// "Adessen erfassen für " and the book owner's first name and name.
QString besuch_adressen_titel();
