/*
 * Holds the wording and lookup names as inline objects, so every source file that includes them
 * shares one copy. The QString constants are built at program start, so static initialisers in
 * other source files must not rely on them; the constexpr names and the page table have no such
 * limit. Constants declared as references share a text defined in the storage headers, and a
 * change there shows here too.
 */
#pragma once
// Texts, pick-list names and web pages of the medication windows.

#include <QString>
#include <array>

#include "storage/auswahl_namen.h"
#include "storage/buch_texte.h"
#include "storage/dateiarten.h"

// Pick list n (1..14) of a medication window in the choice lists ("Tmedika_erf.ListBox10").
inline QString medi_liste(const char* fenster, int n) { return auswahl::liste(QLatin1StringView(fenster), n); }
// Only the pointer is kept, not the length. medi_liste measures the name again up to its
// terminating zero, so the names in auswahl must end with one.
inline constexpr const char* kMedikaErf = auswahl::kMedikaErf.data();
inline constexpr const char* kMedikaAend = auswahl::kMedikaAend.data();
inline constexpr const char* kMedikaArchErf = auswahl::kMedikaArchErf.data();
inline constexpr const char* kMedikaArchAend = auswahl::kMedikaArchAend.data();
// List of the active ingredients (field Wirkstoff, Edit10).
inline constexpr int kWirkstoffListe = 10;

// The blanks and line breaks are part of the text and set its lines under each other; adjust them
// when the wording changes.
inline const QString kMediKeinMedikament = QStringLiteral(
    "  Da in diesem Datensatz kein Medikament     \n              mehr vorhanden ist,            \n"
    "    löschen Sie bitte diesen Datensatz.      \n");
// Same words as kMediKeinMedikament but fewer trailing blanks, so the two strings are not equal
// when compared.
inline const QString kMediKeinMedikamentNachLoeschen = QStringLiteral(
    "  Da in diesem Datensatz kein Medikament  \n              mehr vorhanden ist,    \n"
    "    löschen Sie bitte diesen Datensatz.      \n");
inline const QString& kMediSatzLoeschen = kDatensatzLoeschenFrage;
inline const QString kMediKennungFrei = QStringLiteral(
    "     Die Datensatz Kennung wurde bis zum     \n        nächsten Aufrufen dieser Maske \n"
    "                     freigeschaltet.       ");
inline const QString& kMediFalschesDatum = kFalschesDatumMeldung;
inline const QString kMediPreisFalsch = QStringLiteral(" Im Feld >Preis< steht kein gültiger Betrag. \n");
inline const QString kMediKennungFalsch =
    QStringLiteral(" Die Datensatz Kennung muss 0 oder eine positive ganze Zahl sein. \n");
// The text promises an unchanged file, so it fits only failures that leave the file as it was.
inline const QString kMediAenderFehler =
    QStringLiteral("\n  Die Daten konnten nicht gespeichert werden.  \n  Die Datei bleibt unverändert.  \n");
inline const QString& kMediLoeschFehler = kSatzNichtGeloescht;
inline const QString kMediDateiFehler =
    QStringLiteral("\n  Die Medikamentendatei konnte nicht angelegt werden.  \n  Es wurde nichts gespeichert.  \n");

// The entry windows' choice to close after storing, and the archive list's title.
inline const QString kFormularSchliessen = QStringLiteral("Formular beim speichern schliessen.");
inline const QString kArchivListenTitel = QStringLiteral("Medikamenenarchiv bearbeiten/ansehen");

// ---- PRISCUS windows ----

inline const QString kPrisWirkstoffMarkieren = QStringLiteral("  Bitte markieren  Sie zuerst einen Wirkstoff. \n ");
// The name is joined with + and not through arg(), so a percent sign in it stays as it is.
// "Diazepam" gives the middle line "> Diazepam <" behind its indent.
inline QString pris_loesch_frage(const QString& name) {
    return QStringLiteral("Wollen Sie diesen Wirkstoff \n              > ") + name + QStringLiteral(" <") + u'\n' +
           QStringLiteral("     wirklich löschen ??           ") + u'\n';
}
inline const QString kPrisSpeicherFehler = QStringLiteral("\n  Der Wirkstoff konnte nicht gespeichert werden.  \n");
inline const QString kPrisLoeschFehler =
    QStringLiteral("\n  Der Wirkstoff konnte nicht gelöscht werden.  \n  Die Datei bleibt unverändert.  \n");

// The outside pages of the PRISCUS windows: caption and address. A button whose address is
// empty is not shown; only http and https addresses are opened.
struct PriscusSeite {
    // pris_seiten_anlegen reads the caption as UTF-8 but the address as Latin-1, so an address
    // should hold plain ASCII characters. Both pointers refer to literals and own nothing.
    const char* beschriftung;
    const char* adresse;
};
// The order here is the order of the buttons in the window. The size is part of the type and has
// to grow with the list, as a fifth entry does not compile with 4.
inline constexpr std::array<PriscusSeite, 4> kPriscusSeiten{{
    {"Priscus-Liste", "https://priscus2-0.de"},
    {"Priscus-Liste der Stiftung Warentest", ""},
    {"Bundesministerium für Bildung und Forschung", ""},
    {"Deutsches Ärzteblatt", "https://doi.org/10.3238/arztebl.m2022.0377"},
}};

// ---- Tables and the archive ----

inline const QString& kMediKeineDaten = kNochKeineMedikamentendaten;
inline const QString& kMediKeineSalvorantesdaten = kNochKeineBuchdaten;
inline const QString kMediKeineImZeitraum =
    QStringLiteral("     Im gewählten Zeitraum sind        \n     keine Medikamente vorhanden. ");
// The second line is 38 blanks; it shows no words and only takes up room in the message.
// kArcLoeschFrage does the same with 52.
inline const QString kArcKeineDaten = QStringLiteral("   Noch keine Archivdaten vorhanden. \n") + QString(38, u' ');
inline const QString kArcLoeschFrage =
    QStringLiteral("Möchten Sie diesen Datensatz wirklich löschen ??    \n") + QString(52, u' ') + u'\n';
// Says that nothing was changed, so it belongs before any write to the archive.
inline const QString kArcNichtMehrDa = QStringLiteral(
    "\n  Der angezeigte Archiv-Datensatz ist nicht mehr vorhanden.  \n  Es wurde nichts geändert.  \n");
inline const QString kArcAenderFehler =
    QStringLiteral("\n  Die Änderung konnte nicht gespeichert werden.  \n  Das Archiv bleibt unverändert.  \n");
inline const QString kArcLoeschFehler =
    QStringLiteral("\n  Der Datensatz konnte nicht gelöscht werden.  \n  Das Archiv bleibt unverändert.  \n");
inline const QString& kMediKeineDatenVorhanden = kKeineDatenVorhanden;
