/*
 * Holds the file names, style names and German texts as inline constants, so that several source
 * files can include them and share one definition. The strings are built during static
 * initialisation, so another file's static objects should not depend on them.
 */
#pragma once
// Files, texts and the help context of the appointment watcher.

#include <QString>

namespace waechter {

// In the data folder.
inline const QString kTerminDatei = QStringLiteral("Termin.trm");
inline const QString kFarbenDatei = QStringLiteral("farben.frb");
inline const QString kEinstellungsDatei = QStringLiteral("Sal_term.cfg");
inline const QString kStilDatei = QStringLiteral("Styledat1.txt");
inline const QString kEigeneFarbenDatei = QStringLiteral("farb.txt");
// In the program folder.
inline const QString kMelodieDatei = QStringLiteral("termin.wav");
// Has no path; Button2Click gets the full one from programm_datei().
inline const QString kHauptprogramm = QStringLiteral("Salvorantes");

inline constexpr int kHilfeKontext = 1600;

inline const QString kStandardStilName = QStringLiteral("Windows");
inline const QString kGrundStil = QStringLiteral("Lavender Classico");

// The file name is typed out here, not taken from kEinstellungsDatei, so renaming the file means
// changing both. The next two messages work the same way.
inline const QString kEinstellungenFehler =
    QStringLiteral("\n  Die Einstellungen konnten nicht in der Datei \"Sal_term.cfg\" gespeichert werden.  \n");
inline const QString kStilFehler =
    QStringLiteral("\n  Der Style konnte nicht in der Datei \"Styledat1.txt\" gespeichert werden.  \n");
inline const QString kEigeneFarbenFehler =
    QStringLiteral("\n  Die eigenen Farben konnten nicht in der Datei \"farb.txt\" gespeichert werden.  \n");

inline const QString kMelodieAusschalten = QStringLiteral("Melodie ausschalten");
inline const QString kMelodieEinschalten = QStringLiteral("Melodie einschalten");
inline const QString kSeiteStil = QStringLiteral("Aktiver Style");
inline const QString kSeiteSchrift = QStringLiteral("Aktive Schrift");

}  // namespace waechter
