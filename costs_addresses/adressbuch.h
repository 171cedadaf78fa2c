#pragma once
// The address book "Adressen.adr" in the program folder, one file for all books (TAdress_satz
// records): the entry's save with its upsert rule, the editor's change and delete, and the two
// loaders that fill the address pick lists of the windows (choice-list registry).
//
// Every write that moves records is one atomic rewrite; a failure leaves the file as it was
// and is returned to the caller, which reports it.

#include <QString>
#include <vector>

#include "storage/satz/adress_satz.h"

// The twelve fields of an address as the entry and editor windows hold them.
struct AdressFelder {
    QString anrede, fachrichtung, vorname, name, strasse, plz_ort, telefon, fax, mobil, email, internet, bemerkung;
};

QString adress_pfad();

// A record from the fields, each cut to its capacity; the reserved bytes are zero.
TAdress_satz adress_satz_bauen(const AdressFelder& f);
AdressFelder adress_felder(const TAdress_satz& s);

// "Name, Vorname, Strasse" as the pick list of existing addresses shows it.
QString adress_anzeige(const TAdress_satz& s);
// Comparison form of such a text: every ", "-separated part trimmed, upper case. Two
// addresses are the same address when the forms of their name, first name and street agree.
QString adress_schluessel_form(const QString& anzeige);
QString adress_schluessel(const QString& name, const QString& vorname, const QString& strasse);

std::vector<TAdress_satz> adressen_lesen();
int adressen_anzahl();  // 0 when the file is missing

// Position (from 1) of the first stored address with that key, 0 when none.
int adresse_pruefen(const QString& schluessel);

// The entry's save: a stored address with the same name, first name and street is removed
// and the new one appended (one atomic rewrite); otherwise it is appended. The file is created
// when it is missing. False when nothing was stored.
[[nodiscard]] bool adresse_speichern(const TAdress_satz& neu);

enum class AdressAenderung {
    Erledigt,
    Veraendert,  // the record at the position is no longer the one shown: nothing written
    Fehler,      // the file could not be read or written: nothing changed
};

// The editor's save: removes record `nr` (checked: it still equals `gezeigt`) and appends
// `neu`; when `neu`'s name, first name and street equal another stored address, that one is
// removed too. One atomic rewrite; the other records keep their bytes.
[[nodiscard]] AdressAenderung adresse_aendern(int nr, const TAdress_satz& gezeigt, const TAdress_satz& neu);
// Removes record `nr` (checked as above); later records move down one place.
[[nodiscard]] AdressAenderung adresse_sofortloeschen(int nr, const TAdress_satz& gezeigt);

// The pick lists of the entry window (salutations and existing addresses), of the co-payment
// windows (their hidden ListBox7) and the appointment entry's doctor list.
void adresse_laden_eingabe();
// The distinct-value lists of the editor, copied into the entry window when the file exists,
// and the doctor, clinic and specialty lists of the visit and stay windows.
void adresse_laden_editor();

// Adds "Name, Vorname" to a doctor list unless the list holds the bare name or that entry
// (ignoring case, as the list's lookup compares). True when it was added.
bool arzt_eintrag_hinzufuegen(const QString& liste, const QString& name, const QString& vorname);
