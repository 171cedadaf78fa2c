/*
 * Gathers the constants shared by the vital-sign windows: whole numbers that name a series
 * together with an action, and German texts for messages and choices. Nothing here runs; the
 * values only have to stay consistent with each other. No two codes are equal, so a single int can
 * carry both series and action. The variables are inline, so several sources can include the
 * header and still share one object for each name. Some texts are references to wording kept in
 * the storage header.
 */
#pragma once
// Texts, action codes and command names of the vital-sign windows.

#include <QString>

#include "storage/buch_texte.h"

namespace vitals_text {

// Series chooser codes (aufruf_code).
inline constexpr int kBlutdruckListe = 1, kBlutzuckerListe = 2, kBlutdruckSuche = 11, kBlutzuckerSuche = 22;
// The digit count gives the action: one digit lists, two search, three delete, four enter, five
// chart, six print. The repeated digit gives the series, so 222 deletes blood sugar. Peak flow
// holds 444 here, so temperature deletion needs a different number, 445.
inline constexpr int kBlutdruckLoeschen = 111, kBlutzuckerLoeschen = 222, kGewichtLoeschen = 333,
                     kPefLoeschen = 444, kTemperaturLoeschen = 445;
inline constexpr int kBlutdruckErfassen = 1111, kBlutzuckerErfassen = 2222;
// Don't compute one code from another: temperature charts under 44444 but lists under 6, and peak
// flow deletes under 444 but charts under 66666.
inline constexpr int kBlutdruckDiagramm = 11111, kBlutzuckerDiagramm = 22222, kGewichtDiagramm = 33333,
                     kTemperaturDiagramm = 44444, kMedikamentDiagramm = 55555;
// The two codes left open: the peak-flow chart period and the temperature print period.
inline constexpr int kPefChartCode = 66666;
inline constexpr int kTempPrintCode = 444444;


// Bound by reference, with no literal of its own: the wording is changed where the right-hand name
// is defined, not here.
inline const QString& kKeineDaten = kKeineDatenVorhanden;
inline const QString& kFalschesDatum = kFalschesDatumMeldung;
inline const QString kFalscheZeit = QStringLiteral(" Sie haben eine falsche Uhrzeit eingegeben. \n");
// The blanks and the line break belong to the displayed text and indent it by hand, so a new
// wording needs new spacing. Adjacent literals are joined without a separator; the blank between
// two words must stand inside one of them.
inline const QString kBlutdruckPflicht = QStringLiteral(
    "   Zum abspeichern der Daten müssen wenigstens die Felder          \n>Oberer Wert< , >Unterer Wert< und >Datum < "
    "einen Wert aufweisen.      ");
inline const QString kBlutzuckerPflicht = QStringLiteral(
    "   Zum abspeichern der Daten müssen wenigstens die Felder          \n         >Wert< und >Datum < einen Wert "
    "aufweisen.                 ");
inline const QString& kLoeschFrage = kDatensatzLoeschenFrage;
inline const QString kAenderungFehler =
    QStringLiteral("\n  Die Datei konnte nicht geändert werden. Sie bleibt unverändert.  \n");

// Two texts separate the empty cases: this one for no readings at all, the next for none within
// the chosen period.
inline const QString kBlutdruckLeer =
    QStringLiteral("   Noch keine Blutdruckwerte vorhanden. \n Bitte geben Sie Ihre Blutdruckwerte ein. ");
inline const QString kBlutdruckZeitraumLeer =
    QStringLiteral("     Im gewählten Zeitraum sind        \n   keine Blutdruckwerte vorhanden. ");
inline const QString kBlutzuckerLeer =
    QStringLiteral("   Noch keine Blutzuckwerte vorhanden. \n Bitte geben Sie Ihre Blutzuckwerte ein. ");
inline const QString kBlutzuckerZeitraumLeer =
    QStringLiteral("      Im gewählten Zeitraum sind       \n   keine Blutzuckerwerte vorhanden. ");
inline const QString kDiagrammSchalterFehler =
    QStringLiteral("\n  Die Einstellung konnte nicht gespeichert werden.  \n");
inline const QString kZeitraumWaehlen = QStringLiteral("Bitte einen Zeitraum auswählen.");
inline const QString& kNameFehlt = kDateinameFehlt;
// The %1 must be replaced with the file name through arg(), or it appears literally in the
// message.
inline const QString kAnlegenFehler = QStringLiteral("\n  Die Datei \"%1\" konnte nicht angelegt werden.  \n");

// Eight narrow strings, indexes 0 to 7, unlike the QStrings around them. In UTF-8 the first has 8
// characters but 9 bytes, so byte length is not text length.
inline const char* const kTageszeiten[] = {"Nüchtern",           "nach dem Frühstück", "vor dem Mittagessen",
                                           "nach dem Mittagessen", "vor dem Abendessen", "nach dem Abendesse",
                                           "vor dem Schlafengehen", "Nachts"};

// ---- Body weight, temperature, BMI, colour bands, vital-sign reports ----
inline constexpr int kGewichtListe = 3, kTemperaturListe = 6, kGewichtSuche = 33;
inline constexpr int kGewichtErfassen = 3333, kTemperaturErfassen = 4444;
inline constexpr int kBlutdruckDrucken = 111111, kBlutzuckerDrucken = 222222, kGewichtDrucken = 333333;

inline const QString kGewichtPflicht = QStringLiteral(
    "   Zum abspeichern der Daten müssen wenigstens die Felder          \n         >Gewicht< und >Datum < einen Wert "
    "aufweisen.                 ");
inline const QString kTemperaturPflicht = QStringLiteral(
    "   Zum abspeichern der Daten müssen wenigstens die Felder          \n      >Temperatur< und >Datum < einen Wert "
    "aufweisen.                 ");
inline const QString kKoerpergroesseFehlt = QStringLiteral(
    "Um den BMI-Wert berechnen zu können, geben Sie bitte          \n            Ihre Körpergrösse in den Stammdaten "
    "an.               ");
inline const QString kGewichtLeer =
    QStringLiteral(" Noch keine Gewichtseingaben vorhanden. \n Bitte geben Sie Ihr Körpergewicht ein. ");
inline const QString kGewichtZeitraumLeer =
    QStringLiteral("      Im gewählten Zeitraum sind       \n   keine Gewichtseingaben vorhanden. ");
inline const QString kTemperaturLeer =
    QStringLiteral(" Noch keine Temperatureingaben vorhanden. \n Bitte geben Sie Ihr Körpertemperatur ein. ");
inline const QString kBmiPflicht = QStringLiteral(
    "   Zum ermitteln des BMI-Wertes müssen alle Eingabefelder          \n                       einen Wert "
    "aufweisen.                            ");
inline const QString kWertKeineZahl = QStringLiteral("\n  '%1' ist keine gültige Zahl.  \n");
// Stricter than the text before it: limits must be whole numbers, while a reading only has to be a
// number.
inline const QString kGrenzeKeineZahl = QStringLiteral("\n  '%1' ist keine gültige ganze Zahl.  \n");

// The chart window without a printer: its own command for the PDF file.
inline const QString kDiagrammKeinDrucker = QStringLiteral(
    "Es ist kein Drucker eingerichtet.\n"
    "Das Diagramm kann mit \"Als PDF-Datei speichern ...\" als PDF-Datei gespeichert werden.");

// The medication count chart: its choice and its axis.
inline const QString kAnzahlMedikamente = QStringLiteral("Anzahl verschriebene Medikamente");
// The weight against the one before, when it has not changed.
inline const QString kGewichtGleich = QStringLiteral("Ihr Gewicht ist gleichgeblieben.");

}  // namespace vitals_text
