#pragma once
// Message texts of the print window.

#include <QString>

#include "storage/buch_texte.h"

inline const QString kKeinDrucker = QStringLiteral(
    "Es ist kein Drucker eingerichtet.\n"
    "Die Seiten können mit \"PDF erstellen\" als PDF-Datei gespeichert werden.");
inline const QString kDruckFehler = QStringLiteral("Die Seiten konnten nicht gedruckt werden.\n%1");
inline const QString kPdfFehler = QStringLiteral("Die PDF-Datei \"%1\" konnte nicht geschrieben werden.\n%2");
inline const QString kPdfTitel = QStringLiteral("PDF erstellen");
inline const QString kPdfFilter = QStringLiteral("PDF-Dateien (*.pdf)|*.pdf");
// Job title of a print job.
inline const QString kDruckauftragTitel = QStringLiteral("Printing ...");
// The printer settings file could not be read (the report prints with the settings in memory).
inline const QString kDruckerLesenFehler =
    QStringLiteral("\n  Die Druckereinstellungen konnten nicht gelesen werden.  \n");
