#pragma once
// Message texts of the visit and stay windows (each verbatim, with its blanks and line breaks).

#include <QString>

#include "storage/buch_texte.h"

// Record changes
inline const QString& kLoeschFehlerSatz = kSatzNichtGeloescht;
inline const QString kKennungUngueltig =
    QStringLiteral(" Die Datensatz Kennung muss eine positive ganze Zahl sein. \n");

// Visit and stay entry and editor: the required fields, the record number
inline const QString kBesuchPflichtfelder = QStringLiteral(
    "           Zum abspeichern der Daten müssen wenigstens die Felder          \n"
    ">Behandelnder Arzt< und >Datum der Behandlung< einen Wert aufweisen.      ");
inline const QString kAufenthaltEingabePflichtfelder = QStringLiteral(
    "           Zum abspeichern der Daten müssen wenigstens die Felder          \n"
    ">Name Klinik/Reha< und >Datum der Behandlung< einen Wert aufweisen.      ");
inline const QString kAufenthaltPflichtfelder = QStringLiteral(
    "           Zum abspeichern der Daten müssen wenigstens die Felder          \n"
    ">Name Klinik/Reha< und >Datum< einen Wert aufweisen.      ");
inline const QString kBearbeitenKennungFrei =
    QStringLiteral("     Die Datensatz Kennung wurde bis zum     \n nächsten Aufrufen von ") + u'"' +
    QStringLiteral("Datensatz bearbeiten") + u'"' + QStringLiteral(" \n                     freigeschaltet.       ");

// Specialists
inline const QString& kEintragMarkieren = kEintragMarkierenMeldung;
inline const QString& kKeineDaten = kKeineDatenVorhanden;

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

// The visit entry windows: their title (before the owner's name) and their keep-fields choice.
inline const QString kBehandlungsdatenTitel = QStringLiteral("Behandlungsdaten erfassen für ");
inline const QString kFelderNichtLoeschen = QStringLiteral("Eingabefelder nach dem Speichern nicht löschen");
// The visit label editor.
inline const QString kDatenBeschriftungTitel = QStringLiteral("Eingabefeldbeschriftung \"Dateneingabe\" ändern");
