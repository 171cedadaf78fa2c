#pragma once
// Message texts of the visit and stay windows (each verbatim, with its blanks and line breaks).

#include <QString>

#include "storage/buch_texte.h"

// Record changes
inline const QString kLoeschFehlerSatz =
    QStringLiteral("\n  Der Datensatz konnte nicht gelöscht werden.  \n  Die Datei bleibt unverändert.  \n");
inline const QString kKennungUngueltig =
    QStringLiteral(" Die Datensatz Kennung muss eine positive ganze Zahl sein. \n");

// Specialists
inline const QString kEintragMarkieren = QStringLiteral(" Bitte einen Eintrag markieren. ");
inline const QString kKeineDaten = QStringLiteral("Keine Daten vorhanden.");

// Health-book table
inline const QString& kKeineDatenTabelle = kNochKeineBuchdaten;
inline const QString kKeineSuchtreffer =
    QStringLiteral("   Keine Salvorantesdaten gemäss. \n   Ihren Suchkriterien vorhanden.   ");

// Visit search
inline const QString& kKeineSuchdaten = kNochKeineBuchdatenLeerzeile;
inline const QString kKeinSuchbegriff = QStringLiteral(
    "    Bitte einen Begriff zum suchen eingeben.   \n     Benutzen sie zur Info den Hilfebutton.    \n");

// Stay table
inline const QString kKeineAufenthalte =
    QStringLiteral("   Noch keine Daten vorhanden. \n                                    ");
inline const QString kKeineBuchdaten =
    QStringLiteral("   Noch keine Daten vorhanden. \n  Bitte geben Sie Ihre Daten ein. ");

// Stay search
inline const QString& kKeineSalvorantesdaten = kNochKeineBuchdatenLeerzeile;
