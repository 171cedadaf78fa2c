#pragma once
// Messages, captions and help contexts of the reasonable-burden windows, charts and reports.

#include <QString>

#include "costs_addresses/zuzahlung_texte.h"

namespace belastung_text {

// A book without a dated co-payment: the general notice of the commands.
inline const QString& kKeineZuzahlungsdaten = zuz_text::kKeineDaten;
// The same for the selection print.
inline const QString kKeineDaten = QStringLiteral("   Keine daten vorhanden.  ");
// The result window found no record.
inline const QString& kKeineVerwendbarenDaten = zuz_text::kKeineTreffer;
// The selection report listed no record.
inline const QString kKeineDatenZeitraum =
    QStringLiteral("   Für den gesuchten Zeitraum     \n   sich keine Daten vorhanden.    ");

inline const QString kBerechnung = QStringLiteral("Berechnung");
inline const QString kGesamtzuzahlung = QStringLiteral("Gesamtzuzahlung berechnen");
inline const QString kDiagrammauswahl = QStringLiteral("Diagrammauswahl Zuzahlungsbuch");
inline const QString kEinkommenTitel = QStringLiteral("Berechnung des anrechenbaren Bruttoeinkommen");
inline const QString kAuswahlDruckTitel = QStringLiteral("Ausgewählte Zuzahlungsdaten drucken");
inline const QString kGesamtDruckTitel = QStringLiteral("Zuzahlungsbuch Gesamt berechnen");
inline const QString kAuswahlDruckMarke = QStringLiteral("> Auswahl Zuzahlung drucken <");
inline const QString kGesamtDruckMarke = QStringLiteral("> Zuzahlung gesamt drucken <");
inline const QString kAlles = QStringLiteral("Alles");

// The web page of the co-payment rules the calculator shows and opens: a setting
// ("Salvorantes.ini", [zuzahlung] webseite=) with this default.
inline const QString kWebseiteVorgabe = QStringLiteral("https://www.bundesgesundheitsministerium.de");
inline const QString kNurWebadressen = QStringLiteral(
    "\n  Die Adresse der Webseite kann nicht geöffnet werden.  \n"
    "  Es werden nur Adressen mit http:// oder https:// geöffnet.  \n");

// Rows of the printed calculation.
inline const QString kBruttoeinkommenZeile = QStringLiteral("Anrechenbares Bruttoeinkommen pro Jahr");
inline const QString kEigenanteilProzentZeile = QStringLiteral("Maximaler Eigenanteil pro jahr %");
inline const QString kEigenanteilZeile = QStringLiteral("Maximaler Eigenanteil pro jahr ");
}  // namespace belastung_text

namespace belastung_hilfe {
inline constexpr int kAuswahl = 1400;
inline constexpr int kErgebnis = 1450;
inline constexpr int kJahre = 1500;
inline constexpr int kDiagramm = 2520;
// The help book's co-payment page, which the calculator's keyword "zuzahlung" opens.
inline constexpr int kZuzahlung = 1420;
}  // namespace belastung_hilfe
