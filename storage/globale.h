#pragma once
// The program's global state, shared by all windows under these names. Everything starts
// zeroed or empty; globale_zuruecksetzen() sets the start values (start-up and tests).

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>

// Program folder and active book.
extern QString daten_pfad;         // folder of the executable, with trailing separator
extern QString aktives_buch;       // active book name, no extension; empty: none
extern QString dokumente_pfad;     // aktives_buch + separator
extern QString messreihe_name;     // chosen series file name without extension
extern QString datei_maske;        // mask of the series kind the next chooser lists
extern int daten_version;          // data version of the files (635 for "6.35")
extern QString programm_version;   // "6.35"
extern QString vorgabe_patient;    // default patient name of the entry windows

// Working values of the record routines.
extern int einfuege_position;
extern int datei_satzanzahl;
extern int datensatz_nr;
extern int datensatz_anzahl;
extern int buch_satz_anzahl;
extern int lab_anzahl, medi_satz_anzahl, arc_anzahl;
extern int zuza_anzahl;
extern int termin_anzahl;
extern int buecher_anzahl;
extern int treffer_anzahl;
extern int kh_kennung;
extern QString zuza_buch_merker;
extern QString zuza_jahr_von, zuza_jahr_bis;
extern double lese_datum;
extern QString zuz_jahr_min, zuz_jahr_max;
extern QString datum_text;
extern QString kodier_eingabe, kodier_ausgabe;

// Today.
extern double heute_datum;
extern QString heute_text, tagesdatum;
extern std::uint16_t dat_jahr, dat_monat, dat_tag;

// Flags.
extern int passwort_ok;
extern int kein_passwort;
extern int buch_geaendert;
extern int zuza_geaendert;
extern int anlege_art;
extern int neuanlage_hinweis;
extern int fenster_offen;
extern int aufruf_aus_editor;
extern int alle_dokumente;
extern int priscus_gewarnt;
extern int details_geladen, kh_uebernahme, sicherung_anzeigen, einstellungen_seite;

// Action codes and selections handed to shared dialogs and reports.
extern int aufruf_code;
extern int auswahl_code;
extern int zeitraum_code;
extern int such_modus;
extern QString such_monat;
extern int such_jahr;
extern double such_von, such_bis;
extern int druck_code, drucker_art, druck_art, druck_auftrag;
extern int such_art;
extern QString such_begriff;
extern int such_vergleich;
extern int berechnungs_art;
extern int jahr_von, jahr_bis;
extern int quartal_anzahl;
extern QString auswahl_begriff;
extern int berechnung_zuzahlung, berechnung_medikamente;
extern int zuza_suchfeld;
extern int liste_art, diagramm_herkunft;
extern QString layout_datei;
extern int spalten_anzahl;
extern QString gewaehlte_fachrichtung;
extern QString termin_buch;
extern int termin_modus;
extern int medi_satz_nr;
extern int naechste_kennung;
extern int plan_zeile;
extern int taskleiste_hoehe;
extern int schrift_modus;
extern QString listenkopf_schrift_name, listen_schrift_name;
extern int listenkopf_schrift_groesse, listen_schrift_groesse;
extern int berechnung_arztkosten, berechnung_gesamtkosten;
// The period of the cost choice as typed and as numbers.
extern QString jahr_von_text, jahr_bis_text, quartal_von_text, quartal_bis_text;
extern int jahr_anzahl, quartal_von, quartal_bis;
extern QString erstes_datum, letztes_datum, erstes_jahr, letztes_jahr;
extern QStringList alte_beschriftung;  // sixteen texts
extern int spalten_tabelle;
extern int lab_satz_anzahl;
extern int termin_zahl;

// Sets heute_datum, heute_text and dat_jahr/dat_monat/dat_tag to today; returns today.
QDate heute_setzen();

// Tests datum_text as a date "dd.mm.yyyy" / a time "hh:nn" (a longer text is cut to 10).
bool datum_pruefen();
bool zeit_pruefen();

// Path of a file in the program folder (case-insensitive lookup, see pfad.h).
QString datei_pfad(const QString& name);
// Path of the active book's file with the given extension (".Sal").
QString buch_datei(const QString& endung);

// Sets every global to its start value; daten_pfad becomes `programmordner`.
void globale_zuruecksetzen(const QString& programmordner = QString());
