#pragma once
// Which health-book records the visit search and the specialty fill list.

#include <QString>

#include "storage/satz/buch_satz.h"

// A search request as the search dialog hands it over.
struct Suchanfrage {
    int art = 0;          // 1..8 text fields, 9 date, 10 record id
    QString begriff;      // term, date "dd.mm.yyyy" for 9, id for 10
    int vergleich = 0;    // date: 1 on or after, 2 on or before, 3 the same day
    bool exakt = false;   // text: whole field instead of a part of it
};

// The form in which texts are compared: every character upper-cased on its own (so "ß"
// stays "ß" and the length never changes), then leading and trailing blanks and control
// characters removed.
QString vergleichs_form(const QString& text);

// Text of the field that search mode `art` (1..8) compares.
QString such_feld(const TBuch_satz& satz, int art);

// True when the record is a hit of the request. Records of every kind are examined.
bool besuch_gefunden(const TBuch_satz& satz, const Suchanfrage& anfrage);

// True when the record's specialty, trimmed, equals `fachrichtung`, trimmed (exact case).
bool fachrichtung_gleich(const TBuch_satz& satz, const QString& fachrichtung);

// Removes characters up to and including the blank at both ends.
QString blank_trimmen(const QString& text);
