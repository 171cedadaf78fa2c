#pragma once
// A hospital or rehabilitation stay as the stay entry collects it: the header fields, the 50
// daily treatment rows and the remark, and the health-book record built from it.

#include <QString>

#include "storage/satz/buch_satz.h"

// One treatment row as the six row fields show it.
struct Behandlung {
    QString behandlung, art, wirksamkeit, behandelt_von, hilfsmittel, bemerkung;
    bool operator==(const Behandlung&) const = default;
};

// The 50 treatment rows of the stay being entered, kept in the widths of the record's
// treatment area (texts are cut to them when a row is stored).
struct Behandlungspuffer {
    static constexpr int kZeilen = TBuch_satz::kBehandlungszeilen;

    ShortString<30> behandlung[kZeilen];
    ShortString<30> behandlung_art[kZeilen];
    ShortString<30> wirksamkeit[kZeilen];
    ShortString<30> behandelt_von[kZeilen];
    ShortString<30> hilfsmittel[kZeilen];
    ShortString<80> behandlung_bemerkung[kZeilen];

    Behandlungspuffer() { leeren(); }
    void leeren();
    // Row nr (1..50); an nr outside gives an empty row and stores nothing.
    Behandlung zeile(int nr) const;
    void zeile_setzen(int nr, const Behandlung& b);
    // The treatment rows of a record, and into a record (the reserved fields stay as they are).
    void aus_satz(const TBuch_satz& s);
    void in_satz(TBuch_satz& s) const;
};

struct Aufenthaltseingabe {
    QString klinik, patient, eingewiesen_von, diagnose, chefarzt, stationsarzt, kh_arzt, station, zimmer_nr;
    QString datum;                          // "dd.mm.yyyy"
    QString weiterbehandlung;
    QString aufenthalt_vom, aufenthalt_bis;  // as shown, "  .  .    " when empty
    bool stationaer = false;
    QString bemerkung;  // lines ended by "\n" or "\r\n"
    int kennung = 0;
    Behandlungspuffer zeilen;
};

// A stay record from an all-zero record: the texts cut to their fields, kind 1, no visit data.
TBuch_satz aufenthalt_satz_bauen(const Aufenthaltseingabe& e);

// What the stay entry hands to the lab-value and medication entries it opens: the clinic as
// the specialty, the treating doctor as the doctor, the stay's patient and diagnosis, the
// date and the id the stay will get.
struct Aufenthaltsuebergabe {
    QString fachrichtung, arzt, patient, diagnose, datum;
    int kennung = 0;
};
enum class Uebergabeziel { Laborwerte, Medikamente };
// The lab-value entry takes "Aufenthalt vom" as its date, the medication entry "Datum".
Aufenthaltsuebergabe aufenthalt_uebergabe(const Aufenthaltseingabe& e, Uebergabeziel ziel);
