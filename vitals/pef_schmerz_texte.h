#pragma once
// Texts and action codes of the peak-flow and pain-diary windows.

#include <QString>

#include "storage/buch_texte.h"

namespace pef_schmerz_text {

// Series chooser codes (aufruf_code).
inline constexpr int kPefListe = 4, kPefSuche = 16, kPefErfassen = 44;
inline constexpr int kSchmerzErfassen = 5, kSchmerzTabelle = 55, kSchmerzLoeschen = 555;
// Period dispatch code of the peak-flow search (zeitraum_code).
inline constexpr int kPefZeitraum = 16;

inline const QString kPefLeer =
    QStringLiteral("   Noch keine PEF-Werte vorhanden. \n Bitte geben Sie Ihre PEF-Werte ein. ");
inline const QString kPefZeitraumLeer =
    QStringLiteral("     Im gewählten Zeitraum sind        \n     keine PEF-Werte vorhanden. ");
inline const QString kSchmerzLeer =
    QStringLiteral("   Noch keine Daten vorhanden. \n Bitte geben Sie Ihre Termine ein. ");
inline const QString kBemerkung255 = QStringLiteral("\n  Es sind nur 255 Zeichen möglich.  \n");
inline const QString kLabelDateiNeu =
    QStringLiteral("\n         Datei wird neu angelegt  \n Bitte wiederholen Sie den Aufruf.\n");
inline const QString& kGrundeinstellungFrage = kBeschriftungGrundeinstellungFrage;
inline const QString kBildFehler = QStringLiteral("\n  Das Bild konnte nicht gespeichert werden:  \n  %1  \n");
inline const QString kLabelFehler =
    QStringLiteral("\n  Die Beschriftungen konnten nicht gespeichert werden.  \n");
inline const QString kTagFehler = QStringLiteral("\n  Der Tag konnte nicht gespeichert werden.  \n");

inline const char* const kTageszeiten[] = {"Morgens", "Mittags", "Nachmittags", "Abends", "Nachts"};

// The pain diary's label editor: its title and its group.
inline const QString kBeschriftungTitel = QStringLiteral("Eingabefeldbeschriftung \"Schmerztagebuch\" ändern");

}  // namespace pef_schmerz_text
