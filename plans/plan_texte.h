/*
 * Holds the messages, window captions and help page numbers shared by the plan windows. The texts
 * are inline constants, so each source that includes them works with the same object. Two entries
 * only refer to texts of buch_texte.h, so rewording those there also changes what the plan windows
 * show.
 */
#pragma once
// Texts of the plan windows.

#include <QString>

#include "storage/buch_texte.h"

namespace plan_text {

// The entry window shows this when the patient or the medication field is empty, before any
// message about the dates.
inline const QString kPflichtfelder = QStringLiteral(
    "    Zum abspeichern der Daten müssen die Felder  \n >Patient< und > Medikament< einen Wert aufweisen.");
// The line break and the 49 blanks add an empty second line to the message.
inline const QString kBeginnFalsch =
    QStringLiteral(" Bitte ein korrektes Datum bei >Beginnen am< eingeben. \n") + QString(49, u' ');
inline const QString kEndeFalsch =
    QStringLiteral(" Bitte ein korrektes Datum bei >Beenden am< eingeben. \n") + QString(49, u' ');
inline const QString kMBeginnFalsch = QStringLiteral("Das Datum für >Beginnen am< ist kein gültiges Datum.");
inline const QString kMEndeFalsch = QStringLiteral("Das Datum für >Beenden am< ist kein gültiges Datum.");
inline const QString& kGespeichert = kDatensatzGespeichert;
inline const QString kDatenEingeben = QStringLiteral("Daten eingeben");
inline const QString& kLoeschFrage = kDatensatzLoeschenFrage;
// The plan lists show this when no book is active, the plan file does not exist or it holds no
// record.
inline const QString kKeineDaten = QStringLiteral("   Noch keine Daten vorhanden. \n") + QString(33, u' ');
// A change or delete whose plan is no longer at its place in the file.
inline const QString kPlanVerschoben = QStringLiteral(
    "\n  Der angezeigte Anwendungsplan steht nicht mehr an dieser Stelle der Datei.  \n"
    "  Bitte blättern Sie den Plan erneut auf.  \n");
inline const QString kNichtGeloescht = QStringLiteral("\n  Der Datensatz konnte nicht gelöscht werden.  \n");

// Ends in a blank because the entry window appends the first name directly.
inline const QString kErfassenTitel = QStringLiteral("Anwendungsdaten erfassen für ");
inline const QString kListenTitel = QStringLiteral("Anwendungspläne bearbeiten");
inline const QString kMedikationsListenTitel = QStringLiteral("Medikationspläne bearbeiten");

// Plan 2.
inline const QString kPatientFehlt = QStringLiteral(" Bitte einen Patienten eintragen. \n") + QString(49, u' ');
inline const QString kMedikamentFehlt = QStringLiteral(" Bitte mindestens 1 Medikament eintragen. \n ");
inline const QString kPlan2Titel = QStringLiteral("Anwendung_m_aendern");
inline const QString kPlan2Drucken = QStringLiteral("> Anwendungsplan drucken <");
inline const QString kMedikationsplanDrucken = QStringLiteral("> Medikationsplan drucken <");

// Help pages.
inline constexpr int kHilfeErfassen = 212;
inline constexpr int kHilfeListe = 1022;
inline constexpr int kHilfeMedikationsplan = 225;

}  // namespace plan_text
