#pragma once
// Texts of the plan windows, the names of their pick lists and of the main-window commands
// they serve.

#include <QString>

namespace plan_text {

inline const QString kPflichtfelder = QStringLiteral(
    "    Zum abspeichern der Daten müssen die Felder  \n >Patient< und > Medikament< einen Wert aufweisen.");
inline const QString kBeginnFalsch =
    QStringLiteral(" Bitte ein korrektes Datum bei >Beginnen am< eingeben. \n") + QString(49, u' ');
inline const QString kEndeFalsch =
    QStringLiteral(" Bitte ein korrektes Datum bei >Beenden am< eingeben. \n") + QString(49, u' ');
inline const QString kMBeginnFalsch = QStringLiteral("Das Datum für >Beginnen am< ist kein gültiges Datum.");
inline const QString kMEndeFalsch = QStringLiteral("Das Datum für >Beenden am< ist kein gültiges Datum.");
inline const QString kGespeichert = QStringLiteral("Datensatz erfolgreich gespeichert");
inline const QString kDatenEingeben = QStringLiteral("Daten eingeben");
inline const QString kLoeschFrage = QStringLiteral("Wollen Sie diesen Datensatz wirklich löschen ??");
inline const QString kKeineDaten = QStringLiteral("   Noch keine Daten vorhanden. \n") + QString(33, u' ');
// A change or delete whose plan is no longer at its place in the file.
inline const QString kPlanVerschoben = QStringLiteral(
    "\n  Der angezeigte Anwendungsplan steht nicht mehr an dieser Stelle der Datei.  \n"
    "  Bitte blättern Sie den Plan erneut auf.  \n");
inline const QString kNichtGeloescht = QStringLiteral("\n  Der Datensatz konnte nicht gelöscht werden.  \n");

inline const QString kErfassenTitel = QStringLiteral("Anwendungsdaten erfassen für ");
inline const QString kListenTitel = QStringLiteral("Anwendungspläne bearbeiten");
inline const QString kMedikationsListenTitel = QStringLiteral("Medikationspläne bearbeiten");

// Help pages.
inline constexpr int kHilfeErfassen = 212;
inline constexpr int kHilfeListe = 1022;

}  // namespace plan_text

// The pick lists of the plan-1 entry (medications, kinds of use, dosages) and their copies in
// the change window.
namespace plan_liste {
inline const QString kErfassen[3] = {QStringLiteral("TAnwendung.ListBox1"), QStringLiteral("TAnwendung.ListBox2"),
                                     QStringLiteral("TAnwendung.ListBox3")};
inline const QString kAendern[3] = {QStringLiteral("TAnwendung_aendern.ListBox1"),
                                    QStringLiteral("TAnwendung_aendern.ListBox2"),
                                    QStringLiteral("TAnwendung_aendern.ListBox3")};
}  // namespace plan_liste

// Main-window commands of the plans.
namespace plan_befehl {
inline const QString kErfassen1 = QStringLiteral("Anwendungsplanerfassen1Click");
inline const QString kErfassen2 = QStringLiteral("Anwendungsplan2erfassen1Click");
inline const QString kErfassen3 = QStringLiteral("Anwendungsplan3erfassen1Click");
inline const QString kAnzeigen1 = QStringLiteral("Anwendungsplan1anzeigen1Click");
inline const QString kAnzeigen2 = QStringLiteral("Anwendungsplan2anzeigen1Click");
inline const QString kAnzeigen3 = QStringLiteral("Anwendungsplan3anzeigen1Click");
inline const QString kDrucken1 = QStringLiteral("Anwendungsplan1drucken1Click");
inline const QString kDrucken2 = QStringLiteral("Anwendungsplan2drucken1Click");
inline const QString kDrucken3 = QStringLiteral("Medikationsplandrucken1Click");
}  // namespace plan_befehl
