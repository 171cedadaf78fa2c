#pragma once
// What the appearance dialogs and the about box share: their texts, the main-window
// services they need (installed by the main window's command module), the update start and
// the web site.

#include <QString>
#include <functional>
#include <optional>

#include "storage/buch_texte.h"

class QWidget;

// ---- Texts ----

inline const QString kFarbenGrundeinstellungFrage = QStringLiteral(
    "Durch die Grundeinstellung werden von Ihnen bereits geänderte\n"
    "  Farbeinstellungen gelöscht und die in der Grundeinstellung \n"
    "                     vordefinierten Farben eingestellt.           \n"
    "           Möchten Sie die Grundeinstellung vornehmen.??      \n");
inline const QString kDatenbildGrundeinstellungFrage = QStringLiteral(
    "Durch die Grundeinstellung werden von Ihnen bereits geänderte    \n"
    " Einstellungen gelöscht und die vordefinierten Werte eingestellt.\n"
    "        Möchten Sie die Grundeinstellung vornehmen??             \n");
inline const QString& kBildNichtLesbar = kBildUnlesbarMeldung;
inline const QString kWebseiteFrage = QStringLiteral(
    "  Im Internet finden Sie immer die neusten Versionen  \n"
    "  all unserer Programme zum sofortigen Download.       \n"
    "  Sie können von hier aus direkt ins Internet wechseln \n"
    "  um nach neuen Updates zu schauen.                   \n\n"
    "  Möchten Sie jetzt unsere Webseite aufrufen?         \n");
inline const QString kWebseiteFehlt = QStringLiteral(
    "  Für diese Installation ist keine Webseite eingerichtet.  \n"
    "  Tragen Sie in der Datei \"Salvorantes.ini\" unter [info] die Adresse\n"
    "  ein (webseite=https://…).  ");
inline const QString kStileSpeichernFehler =
    QStringLiteral("Der Style konnte nicht in der Datei \"Styledat.txt\" gespeichert werden.");
inline const QString kProduktName = QStringLiteral("Salvorantes-Master");
// The six contact lines of the info window.
inline const QString kKontaktZeilen[6] = {
    QStringLiteral("Salvorantes"),
    QStringLiteral("Ihr persönliches Gesundheitsbuch"),
    QStringLiteral("Freie Software für einen Haushalt"),
    QStringLiteral("Geschrieben in C++20 mit Qt 6"),
    QStringLiteral("für Linux (Debian 12)"),
    QStringLiteral("Hinweise und Fragen: siehe README"),
};
inline const QString kKontaktText = QStringLiteral(
    "  Salvorantes - Ihr persönliches Gesundheitsbuch  \n\n"
    "  Salvorantes wird als freies Programm für einen Haushalt entwickelt.  \n"
    "  Hinweise zu Installation, Datenordner und neuen Versionen  \n"
    "  finden Sie in der Datei README des Programms.  \n");
// Every library the two programs and their modules link or open themselves, with its licence.
inline const QString kDankText = QStringLiteral(
    "\nDanksagung\n\n"
    "Salvorantes dankt den Entwicklerinnen und Entwicklern\n"
    "der Bibliotheken, auf denen es aufbaut:\n\n"
    "Qt 6 (Qt Core, Qt GUI, Qt Widgets, Qt Network, Qt OpenGL,\n"
    "Qt Multimedia, Qt Print Support)\n"
    "- The Qt Company und die Qt-Gemeinschaft\n"
    "- Lizenz: GNU LGPL 3\n\n"
    "Qt Charts (Diagramme)\n"
    "- The Qt Company und die Qt-Gemeinschaft\n"
    "- Lizenz: GNU GPL 3\n\n"
    "OpenSSL, Bibliothek libcrypto (Schutz der Passwörter)\n"
    "- The OpenSSL Project\n"
    "- Lizenz: Apache License 2.0\n\n"
    "SANE, Bibliothek libsane (Scannen)\n"
    "- das SANE-Projekt\n"
    "- Lizenz: GNU GPL 2 oder später mit der SANE-Ausnahme\n\n"
    "libjpeg-turbo (JPEG-Bilder)\n"
    "- das libjpeg-turbo-Projekt und die Independent JPEG Group\n"
    "- Lizenz: IJG-Lizenz, BSD-Lizenz (3 Klauseln) und zlib-Lizenz\n\n"
    "Xlib und XCB, Bibliotheken libX11 und libxcb (Anzeige)\n"
    "- die X.Org Foundation\n"
    "- Lizenz: MIT-Lizenz\n\n"
    "libglvnd, Bibliotheken libGLX und libOpenGL (Grafik)\n"
    "- NVIDIA und weitere Mitwirkende\n"
    "- Lizenz: MIT-Lizenz\n\n"
    "GNU C Library (glibc), Bibliotheken libc und libm\n"
    "und der Programmlader ld-linux\n"
    "- das GNU-Projekt\n"
    "- Lizenz: GNU LGPL 2.1 oder später\n\n"
    "GCC-Laufzeit, Bibliotheken libstdc++ und libgcc_s\n"
    "- das GNU-Projekt\n"
    "- Lizenz: GNU GPL 3 mit der GCC-Laufzeitausnahme\n\n"
    "und allen, die Debian möglich machen.\n");

// ---- Main-window services ----

struct GestaltungHaken {
    std::function<void()> zuruecktreten;     // fenster_offen := 1; title labels and data panel hidden
    std::function<void()> zurueckkehren;     // fenster_offen := 0; data panel or title labels by the flag
    std::function<void()> erneuern;          // refresh and show handler
    std::function<void()> titel_verbergen;   // title labels hidden, the data panel stays
    std::function<void()> farben_anwenden;   // background, title labels and tool bar take the record
    std::function<void()> datenbild_setzen;  // data panel placed by the layout record
    std::function<void()> maximieren;        // main window maximised
    std::function<void(const QString& befehl)> befehl;  // runs a main-window command
};
void gestaltung_haken_setzen(GestaltungHaken haken);
const GestaltungHaken& gestaltung_haken();
// Calls a service when it is installed.
void haken_rufen(const std::function<void()>& f);

// ---- Update program ----

// Name of the update program in the program folder (the folder of the executable).
inline const QString kUpdateProgramm = QStringLiteral("Update");

// Starts a program: nullopt on success, else the failure code (platform/start_fehler.h).
using ProgrammStarter = std::function<std::optional<int>(const QString& programm, const QString& arbeitsordner)>;
// Installs the starter (tests); an empty one restores programm_starten.
void programm_starter_setzen(ProgrammStarter starter);

// Starts the update program from `ordner` (empty: the program folder) detached, with that folder
// as its working folder. A failed start shows its message; returns true only when it started.
[[nodiscard]] bool update_starten(const QString& ordner = QString());

// ---- Web site ----

// The web-site address of the installation ("Salvorantes.ini", [info] webseite=) when it is an
// http or https address; empty otherwise.
QString webseite_adresse();
// Opens an http or https address in the default browser; false for any other address.
bool webseite_aufrufen(const QString& adresse);
// Test seam: receives the address instead of the browser (empty: the browser).
void browser_setzen(std::function<void(const QString&)> browser);
