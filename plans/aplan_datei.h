#pragma once
// The plan-1 file of the active book (".Apl", 1840-byte records in ascending order of the
// begin date): storing a new plan at its place, reading one, changing and deleting one after
// checking that it is still the plan the window loaded, the pick-list reader, and the values a
// window hands over to build a record. No widgets.

#include <QDate>
#include <QString>
#include <array>
#include <optional>

#include "storage/dateiarten.h"
#include "storage/satz/aplan_m_satz.h"
#include "storage/satz/aplan_n_satz.h"
#include "storage/satz/aplan_satz.h"

// Record count of ".Apl" as the last reader counted it (the reader below and the plan-1 list).
extern int aplan_anzahl;
// Record count of ".Apm" or ".Apn" as its list window counted it last.
extern int plan_satz_anzahl;

// Ascending by beginnen_am; equal dates go after, an unreadable stored date ends the scan
// after it.
const Dateiart& aplan_art();

QString aplan_pfad();    // ".Apl" of the active book
QString aplan_m_pfad();  // ".Apm"
QString aplan_n_pfad();  // ".Apn"

struct PlanErgebnis {
    bool ok = false;
    QString fehler;    // German text to show when !ok
    int position = 0;  // where the plan now stands in the file (from 1)
};

// Stores the plan before the first plan whose begin date is later than its own (after all
// plans of the same date); creates the file when it is missing.
[[nodiscard]] PlanErgebnis aplan_sortieren(const TAplan_satz& satz);

// Plan n (from 1); nullopt when the file is missing or has no such record.
std::optional<TAplan_satz> aplan_lesen(int n);

// True when record n of the file holds exactly `geladen` (byte for byte).
bool aplan_unveraendert(int n, const TAplan_satz& geladen);

// Replaces plan n, which must still be `geladen`, by `neu` at the place storing `neu` anew
// would give it among the other plans: one atomic rewrite, the count stays.
[[nodiscard]] PlanErgebnis aplan_aendern(int n, const TAplan_satz& geladen, const TAplan_satz& neu);
// Removes plan n, which must still be `geladen`; later plans move down one place.
[[nodiscard]] PlanErgebnis aplan_loeschen(int n, const TAplan_satz& geladen);

// Counts ".Apl" into aplan_anzahl and adds the medications, kinds of use and dosages of the
// plans to the entry's three pick lists (distinct regardless of case), then copies those
// lists to the change window's. Nothing at all when the file is missing.
void aplan_einlesen();

// The values of one weekday row as a window shows them.
struct Tagesplan {
    bool tag = false;              // weekday ticked
    std::array<bool, 4> zeit{};    // Morgens, Mittags, Abends, Nachts
    std::array<QString, 4> menge;  // their amounts
    bool alle = false;
    QString stunden, menge_alle;  // "Alle" interval and amount
};

struct Planeingabe {
    QString patient, medikament, anwendungsart, dosierung;
    QString beginnen_am, beenden_am, zeit_beginn, zeit_ende;
    std::array<Tagesplan, TAplan_satz::kWochentage> tage;  // Monday first
};

// The record from an all-zero record: the four header texts trimmed, dates and times as they
// stand; a day's block only for a ticked weekday, an amount only for a ticked time, the
// interval and its amount only with "Alle". Texts are cut to the field's capacity.
TAplan_satz aplan_bauen(const Planeingabe& e);
// The same values back from a record (every day, ticked or not).
Planeingabe aplan_eingabe(const TAplan_satz& s);

// The weekdays (index 0 Monday … 6 Sunday) of every day from `von` to `bis`; the first day
// always counts, so `bis` before `von` gives von's weekday only.
std::array<bool, 7> wochentage_im_zeitraum(const QDate& von, const QDate& bis);

// The German weekday names, Monday first, as the report prints them.
QString wochentag_deutsch(int index);

// Plan 2 (".Apm", 4728-byte records, the same begin-date order). Change and delete check, as
// for plan 1, that position n still holds the plan the window loaded; a change at position 0
// stores the plan as a new one.
const Dateiart& aplan_m_art();
[[nodiscard]] PlanErgebnis aplan_m_sortieren(const TAplan_m_satz& satz);
std::optional<TAplan_m_satz> aplan_m_lesen(int n);
bool aplan_m_unveraendert(int n, const TAplan_m_satz& geladen);
[[nodiscard]] PlanErgebnis aplan_m_aendern(int n, const TAplan_m_satz& geladen, const TAplan_m_satz& neu);
[[nodiscard]] PlanErgebnis aplan_m_loeschen(int n, const TAplan_m_satz& geladen);
int aplan_m_anzahl();  // 0 without a file
// When ".Apm" exists: the plan-1 entry's three pick lists copied to the plan-1 change window's.
void aplan_m_einlesen();

// One medication row of a plan-2 window: the name and its time-of-day values (plan.tag unused
// on input; on output it says the row is used).
struct Plan2Zeile {
    QString medikament;
    Tagesplan plan;
};
struct Plan2Eingabe {
    QString patient, beginnen_am, beenden_am;
    std::array<Plan2Zeile, TAplan_m_satz::kZeilen> zeilen;
};
// From an all-zero record: the patient trimmed, the dates as typed; only rows with a name,
// each at its own place, with an amount only for a ticked time and the interval and its amount
// only with "Alle". Texts are cut to the field's capacity.
TAplan_m_satz aplan_m_bauen(const Plan2Eingabe& e);
Plan2Eingabe aplan_m_eingabe(const TAplan_m_satz& s);

// Medication plan (".Apn", 8680-byte records, the same begin-date order and checks).
const Dateiart& aplan_n_art();
[[nodiscard]] PlanErgebnis aplan_n_sortieren(const TAplan_n_satz& satz);
std::optional<TAplan_n_satz> aplan_n_lesen(int n);
bool aplan_n_unveraendert(int n, const TAplan_n_satz& geladen);
[[nodiscard]] PlanErgebnis aplan_n_aendern(int n, const TAplan_n_satz& geladen, const TAplan_n_satz& neu);
[[nodiscard]] PlanErgebnis aplan_n_loeschen(int n, const TAplan_n_satz& geladen);

// One row of a medication-plan window: rows 1-10 carry the four amounts, rows 11-12 the
// Zeitpunkt instead.
struct MedplanZeile {
    QString medikament, wirkstoff, staerke, form, einheit, hinweise, grund, arzt;
    std::array<QString, 4> mengen;  // Mo, Mi, Ab, Na
    QString zeitpunkt;
};
struct MedplanEingabe {
    QString name, vorname, strasse, ort, geb_am, beginnen, beenden;
    std::array<MedplanZeile, TAplan_n_satz::kZeilen + TAplan_n_satz::kSonderzeilen> zeilen;
};
// From an all-zero record, the header as typed; only rows with a Medikament, each at its
// place, counted. Texts are cut to the field's capacity.
TAplan_n_satz aplan_n_bauen(const MedplanEingabe& e);
MedplanEingabe aplan_n_eingabe(const TAplan_n_satz& s);

// The medication lookup after a pick: every slot of the book's ".med" whose Medikament equals
// `medikament` exactly, records in file order and slots 50 down to 1, copies its non-empty
// Medikament, Wirkstoff, Inhalt (to Einheit), Nebenwirkungen (to Hinweise) and Beschwerden (to
// Grund) into `zeile`; the last match wins field by field, empty fields keep. Only rows 1 to 10
// take values (`nr`); the header is not touched. A read error ends the scan.
void medikament_lesen(const QString& medikament, int nr, MedplanZeile& zeile);
