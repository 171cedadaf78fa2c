/*
 * Turns plain field values into stored co-payment records and joins their raw bytes into the
 * contents of a data file.
 */
#pragma once
// Co-payment records for the tests and a writer of the book's ".zuz".

#include <QByteArray>
#include <QString>
#include <vector>

#include "tests/support/programmordner.h"
#include "storage/satz/zuza_satz.h"

struct Zahlung {
    QString datum;
    QString arzt = {};
    QString patient = {};
    double betrag = 0;
    QString fach = {};
    QString anlass = {};
    QString kosten_fuer = {};
};

inline TZuza_satz zahlung(const Zahlung& z) {
    TZuza_satz s{};
    s.datum.set(z.datum);
    s.arzt_apotheke.set(z.arzt);
    s.patient.set(z.patient);
    s.betrag = z.betrag;
    s.fachrichtung.set(z.fach);
    s.anlass.set(z.anlass);
    s.kosten_fuer.set(z.kosten_fuer);
    return s;
}

// The records follow one another in the order given, with no header or separator; an empty list
// gives an empty file.
inline QByteArray zahlungen(const std::vector<Zahlung>& z) {
    QByteArray b;
    for (const Zahlung& e : z) b += roh(zahlung(e));
    return b;
}
