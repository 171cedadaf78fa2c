#pragma once
// Messages about the active book that the windows of several areas show. Each variant keeps
// the blanks and line breaks of the window that shows it; the areas name them in their own
// text headers.

#include <QString>

// A date that does not exist ("31.02.2024") or is only partly typed.
inline const QString kFalschesDatumMeldung = QStringLiteral(" Sie haben ein falsches Datum eingegeben. \n");

// The book holds no record yet.
inline const QString kNochKeineBuchdaten =
    QStringLiteral("   Noch keine Salvorantesdaten vorhanden. \n Bitte geben Sie Ihre Salvorantesdaten ein. ");
// The same with two blanks before the second line (the table commands).
inline const QString kNochKeineBuchdatenEingerueckt =
    QStringLiteral("   Noch keine Salvorantesdaten vorhanden. \n  Bitte geben Sie Ihre Salvorantesdaten ein. ");
// The first line alone, then a line of 40 blanks (the searches and print commands).
inline const QString kNochKeineBuchdatenLeerzeile =
    QStringLiteral("   Noch keine Salvorantesdaten vorhanden. \n") + QString(40, u' ');

// A second start of the main program on a data folder that a running one holds.
inline const QString kLaeuftSchon = QStringLiteral(
    "\n  Salvorantes läuft bereits mit dem Datenordner \"%1\".  \n"
    "  Zwei Programme auf denselben Daten könnten Einträge verlieren.  \n"
    "  Bitte arbeiten Sie in dem schon geöffneten Salvorantes weiter.  \n");
