/*
 * Defines the program-wide variables and gives them their start values, both at load time and
 * again on request. The reset takes the program folder, and file paths are later built from that
 * folder and the active book name. Today's date is filled by a separate call, which has to follow
 * a reset because the reset clears it. The date and time checks take no argument and work on the
 * shared text variable, so callers set that first. Records and pick lists live elsewhere, but the
 * same reset clears them.
 */
#include "globale.h"

#include "platform/datum.h"
#include "platform/pfad.h"
#include "storage/auswahllisten.h"
#include "storage/zuzahlung.h"

// Each variable in this block has its start value twice, here and in globale_zuruecksetzen. A new
// or changed one must be entered in both places, or a reset leaves a different state than a fresh
// start.
QString daten_pfad, aktives_buch, dokumente_pfad, messreihe_name, datei_maske;
int daten_version = 0;
QString programm_version, vorgabe_patient;

int einfuege_position = 0, datei_satzanzahl = 0, datensatz_nr = 0, datensatz_anzahl = 0;
int buch_satz_anzahl = 0, lab_anzahl = 0, medi_satz_anzahl = 0, arc_anzahl = 0;
int zuza_anzahl = 0, termin_anzahl = 0, buecher_anzahl = 0, treffer_anzahl = 0, kh_kennung = 0;
QString zuza_buch_merker, zuza_jahr_von, zuza_jahr_bis;
double lese_datum = 0;
QString zuz_jahr_min, zuz_jahr_max, datum_text, kodier_eingabe, kodier_ausgabe;

// Day number as tagnummer returns it; it is 0 until heute_setzen has run.
double heute_datum = 0;
QString heute_text, tagesdatum;
std::uint16_t dat_jahr = 0, dat_monat = 0, dat_tag = 0;

// The two values of 1 are deliberate exceptions among the zeros, and the reset repeats them.
int passwort_ok = 0, kein_passwort = 0, buch_geaendert = 1, zuza_geaendert = 1;
int anlege_art = 0, neuanlage_hinweis = 0, fenster_offen = 0, aufruf_aus_editor = 0;
int alle_dokumente = 0, priscus_gewarnt = 0;
int details_geladen = 0, kh_uebernahme = 0, sicherung_anzeigen = 0, einstellungen_seite = 0;

int aufruf_code = 0, auswahl_code = 0, zeitraum_code = 0, such_modus = 0;
QString such_monat;
int such_jahr = 0;
double such_von = 0, such_bis = 0;
int druck_code = 0, drucker_art = 0, druck_art = 0, druck_auftrag = 0;
int such_art = 0;
QString such_begriff;
int such_vergleich = 0, berechnungs_art = 0, jahr_von = 0, jahr_bis = 0, quartal_anzahl = 0;
QString auswahl_begriff;
int berechnung_zuzahlung = 0, berechnung_medikamente = 0, zuza_suchfeld = 0;
// zuza_suchquartal starts at 1, not 0, here and in the reset.
int zuza_exakt = 0, zuza_suchquartal = 1, zuza_satzanzahl = 0;
double kosten_uebernahme = 0.0;
int liste_art = 0, diagramm_herkunft = 0;
QString layout_datei;
int spalten_anzahl = 0;
QString gewaehlte_fachrichtung, termin_buch;
int termin_modus = 0, medi_satz_nr = 0, naechste_kennung = 0, plan_zeile = 0, taskleiste_hoehe = 0;
int schrift_modus = 0;
QString listenkopf_schrift_name, listen_schrift_name;
int listenkopf_schrift_groesse = 0, listen_schrift_groesse = 0;
int berechnung_arztkosten = 0, berechnung_gesamtkosten = 0;
QString jahr_von_text, jahr_bis_text, quartal_von_text, quartal_bis_text;
int jahr_anzahl = 0, quartal_von = 0, quartal_bis = 0;
QString erstes_datum, letztes_datum, erstes_jahr, letztes_jahr;
// Empty until globale_zuruecksetzen gives it sixteen entries, so access by index needs a reset
// first.
QStringList alte_beschriftung;
int spalten_tabelle = 0, lab_satz_anzahl = 0, termin_zahl = 0;

// The clock is read once and all values derive from that one date, so they agree even around
// midnight. For 5 March 2024 dat_jahr is 2024, dat_monat 3 and dat_tag 5. tagesdatum is not
// touched. The values do not move on by themselves when the day changes.
QDate heute_setzen() {
    const QDate heute = QDate::currentDate();
    heute_datum = tagnummer(heute);
    dat_jahr = static_cast<std::uint16_t>(heute.year());
    dat_monat = static_cast<std::uint16_t>(heute.month());
    dat_tag = static_cast<std::uint16_t>(heute.day());
    heute_text = datum_text_aus(heute);
    return heute;
}

// With "05.03.2024 10:30" in datum_text just "05.03.2024" is tested. The variable itself is not
// shortened.
bool datum_pruefen() { return datum_gueltig(datum_text.left(10)); }
// Reads the same variable as datum_pruefen, so a caller that checks a date and a time has to store
// each text before its own check.
bool zeit_pruefen() { return zeit_gueltig(datum_text.left(10)); }

QString datei_pfad(const QString& name) { return pfad_aufloesen(daten_pfad, name); }
// The extension brings its own dot. With no active book the name is the extension alone, so
// callers need a book to be set.
QString buch_datei(const QString& endung) { return datei_pfad(aktives_buch + endung); }

// Declared here instead of including globale_saetze.h, which would pull in all record headers. It
// has to match the definition there.
void globale_saetze_zuruecksetzen();  // record globals, globale_saetze.cpp

void globale_zuruecksetzen(const QString& programmordner) {
    daten_pfad = programmordner;
    // Paths are built on a folder that ends in a separator: "C:/Prog" becomes "C:/Prog/". An empty
    // folder stays empty, as a lone "/" would point to the root directory.
    if (!daten_pfad.isEmpty() && !daten_pfad.endsWith(u'/')) daten_pfad += u'/';
    // The folder was copied first, so the argument may even be one of the strings cleared from
    // here on.
    aktives_buch.clear(); dokumente_pfad.clear(); messreihe_name.clear(); datei_maske.clear();
    daten_version = 0; programm_version.clear(); vorgabe_patient.clear();
    einfuege_position = datei_satzanzahl = datensatz_nr = datensatz_anzahl = 0;
    buch_satz_anzahl = lab_anzahl = medi_satz_anzahl = arc_anzahl = 0;
    zuza_anzahl = termin_anzahl = buecher_anzahl = treffer_anzahl = kh_kennung = 0;
    zuza_buch_merker.clear(); zuza_jahr_von.clear(); zuza_jahr_bis.clear();
    lese_datum = 0;
    zuz_jahr_min.clear(); zuz_jahr_max.clear(); datum_text.clear();
    kodier_eingabe.clear(); kodier_ausgabe.clear();
    // Today's values are cleared and not renewed; heute_setzen must run again before they are
    // used.
    heute_datum = 0; heute_text.clear(); tagesdatum.clear();
    dat_jahr = dat_monat = dat_tag = 0;
    passwort_ok = kein_passwort = 0;
    buch_geaendert = 1; zuza_geaendert = 1;
    anlege_art = neuanlage_hinweis = fenster_offen = aufruf_aus_editor = 0;
    alle_dokumente = priscus_gewarnt = 0;
    details_geladen = kh_uebernahme = sicherung_anzeigen = einstellungen_seite = 0;
    aufruf_code = auswahl_code = zeitraum_code = such_modus = 0;
    such_monat.clear(); such_jahr = 0; such_von = such_bis = 0;
    druck_code = drucker_art = druck_art = druck_auftrag = 0;
    such_art = 0; such_begriff.clear(); such_vergleich = 0;
    berechnungs_art = jahr_von = jahr_bis = quartal_anzahl = 0; auswahl_begriff.clear();
    berechnung_zuzahlung = berechnung_medikamente = zuza_suchfeld = 0;
    zuza_exakt = zuza_satzanzahl = 0;
    zuza_suchquartal = 1;
    kosten_uebernahme = 0.0;
    liste_art = diagramm_herkunft = 0; layout_datei.clear(); spalten_anzahl = 0;
    gewaehlte_fachrichtung.clear(); termin_buch.clear();
    termin_modus = medi_satz_nr = naechste_kennung = plan_zeile = taskleiste_hoehe = 0;
    schrift_modus = 0; listenkopf_schrift_name.clear(); listen_schrift_name.clear();
    listenkopf_schrift_groesse = listen_schrift_groesse = 0;
    berechnung_arztkosten = berechnung_gesamtkosten = 0;
    jahr_von_text.clear(); jahr_bis_text.clear(); quartal_von_text.clear(); quartal_bis_text.clear();
    jahr_anzahl = quartal_von = quartal_bis = 0;
    erstes_datum.clear(); letztes_datum.clear(); erstes_jahr.clear(); letztes_jahr.clear();
    // Sixteen empty strings, so that each of the sixteen positions can be assigned directly.
    alte_beschriftung = QStringList(16, QString());
    spalten_tabelle = lab_satz_anzahl = termin_zahl = 0;
    // The records and pick lists go last; neither call depends on a value that the caller must set
    // first.
    globale_saetze_zuruecksetzen();
    auswahl::alle_leeren();
}
