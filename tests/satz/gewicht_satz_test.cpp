/*
 * Checks the weight diary record with a table of text fields that felder_rundreise writes, reads
 * back and compares at their offsets, followed by a look at the unused end of the record.
 */
#include <gtest/gtest.h>

#include <QByteArray>

#include "storage/satz/gewicht_satz.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::SetzFeld;
using satz_test::Stelle;
using satz_test::felder_rundreise;
using satz_test::stellen_pruefen;
using satz_test::text;

TEST(GewichtSatz, RoundTripKeepsEveryFieldAtItsOffset) {
    using T = TGewicht_satz;
    // The 35 characters of tendenz fill its slot completely: 0x23 plus 35 bytes end at 72. Empty
    // texts must leave all 36 bytes zero, and the time is compared over its whole 11-byte slot,
    // including the five zeros after "07:45".
    const std::vector<SetzFeld<T>> felder = {
        text<T>("gewicht", 0, SATZ_FELD(gewicht), "80,5", QByteArray("\x04" "80,5")),
        text<T>("tendenz, full 35", 36, SATZ_FELD(tendenz), "Sie haben zum Anfangsgwicht abgenom",
                QByteArray("\x23" "Sie haben zum Anfangsgwicht abgenom")),
        text<T>("unused 72", 72, SATZ_FELD(unbenutzt_72), QString(), QByteArray(36, '\0')),
        text<T>("unused 108", 108, SATZ_FELD(unbenutzt_108), QString(), QByteArray(36, '\0')),
        text<T>("datum", 144, SATZ_FELD(datum), "29.02.2024", QByteArray("\x0a" "29.02.2024")),
        text<T>("uhrzeit", 155, SATZ_FELD(uhrzeit), "07:45", QByteArray("\x05" "07:45\0\0\0\0\0", 11)),
        text<T>("bemerkung", 166, SATZ_FELD(bemerkung), "Müde, Waage im Flur groß",
                QByteArray("\x18" "M\xfc" "de, Waage im Flur gro\xdf")),
    };
    const QByteArray datei = felder_rundreise(felder, QStringLiteral("Buch.gew"), 296);
    ASSERT_FALSE(datei.isEmpty());
    // The remark slot ends at 267, and the remaining 29 bytes up to 296 must stay zero.
    const Stelle rest[] = {{"tail", 267, QByteArray(29, '\0')}};
    stellen_pruefen(datei, rest);
}
