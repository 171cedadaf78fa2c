#pragma once
// A doctor visit as the entry window collects it, and the health-book record built from it.

#include <QString>
#include <QStringList>

#include "storage/satz/buch_satz.h"

// Each field of a visit carries the name of its record member (TBuch_satz::was_gemacht …) in
// every place it passes through: the record layout and its old forms (storage/), this input
// and the record built from it, the fields read from the entry and the editor (fensterteile),
// the entry's labels (tdateneingabe), the editor's display (tkh_bearbeiten), the table
// column, the search, the pick lists and the report. Searching for a member name lists the
// files a new field goes into.
struct Besuchseingabe {
    QString fachrichtung, arzt, diagnose, was_gemacht, ueberwiesen_zu, diagnoseschluessel, sonstiges_1,
        sonstiges_2;
    QString datum;  // "dd.mm.yyyy"
    double kosten_arzt = 0.0, kosten_medikamente = 0.0;
    QString bemerkung;  // lines ended by "\n" or "\r\n"
    int kennung = 0;
};

// A visit record from an all-zero record: the texts cut to their fields, kind 0, no stay data.
TBuch_satz besuch_satz_bauen(const Besuchseingabe& e);

// Remark field: lines ended by CR LF, Windows-1252, at most 5000 bytes, then zero bytes.
void bemerkung_setzen(char (&ziel)[5001], const QString& text);

// Sorted as the pick lists sort: German order, letter case ignored; entries that compare
// equal keep their order.
QStringList listen_sortiert(QStringList eintraege);
