/*
 * Holds the message texts and help page numbers that the print dialogs share. Being inline, each
 * constant is a single object for the whole program, however many sources include this header.
 */
#pragma once
// Texts of the print-settings windows and of the period dispatch.

#include <QString>

#include "storage/buch_texte.h"

inline const QString kGrundeinstellungFrage = QStringLiteral(
    "Durch die Grundeinstellung werden von Ihnen bereits geänderten\nDruckereinstellungen gelöscht und die in der "
    "Grundeinstellung \n                     vordefinierten Werte eingestellt.           \n          Möchten Sie die "
    "Grundeinstellung vornehmen.??      \n");
inline const QString kSuchzeitraumUnvollstaendig = QStringLiteral("   Suchzeitraum unvollständig.     \n");
// A reference, not a copy: it gives an existing text a second name.
inline const QString& kFalschesDatum = kFalschesDatumMeldung;

// The period dispatch's no-data messages: the text followed by 40 blanks.
inline QString mit_40_leerzeichen(const char* text) { return QString::fromUtf8(text) + QString(40, u' '); }
// The blanks come after the line break, so they form a last line of their own in the message.
inline const QString kKeineBlutdruckdaten = mit_40_leerzeichen("   Noch keine Blutdruckdaten vorhanden. \n");
inline const QString kKeineBlutzuckerwerte = mit_40_leerzeichen("   Noch keine Blutzuckerwerte vorhanden. \n");
inline const QString kKeineTemperaturwerte = mit_40_leerzeichen("   Noch keine Temperaturwerte vorhanden. \n");
inline const QString kKeineKoerpergewichtsdaten = mit_40_leerzeichen("   Noch keine Körpergewichtsdaten vorhanden. \n");
inline const QString kKeineLaborwerte = mit_40_leerzeichen("   Noch keine Laborwerte vorhanden. \n");

// Help pages.
inline constexpr int kHilfeDruckereinstellung = 2450;
// Ta_druck passes this page to the base constructor, which hands it to hilfe_kontext_setzen.
inline constexpr int kHilfeDrucklayout = 1680;
inline constexpr int kHilfeMediLaborLayout = 1690;
inline constexpr int kHilfeZeitraum = 1710;
