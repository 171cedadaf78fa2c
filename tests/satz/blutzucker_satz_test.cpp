/*
 * Runs the blood sugar record through a file with shared helpers: one table gives each field's
 * offset, value and expected bytes, and a second check covers the bytes behind the last field.
 */
#include <gtest/gtest.h>

#include <QByteArray>

#include "storage/satz/blutzucker_satz.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::SetzFeld;
using satz_test::Stelle;
using satz_test::felder_rundreise;
using satz_test::stellen_pruefen;
using satz_test::text;

TEST(BlutzuckerSatz, RoundTripKeepsEveryFieldAtItsOffset) {
    using T = TBlutzucker_satz;
    // The first four texts lie 36 bytes apart, date and time 11. Each expected literal opens with
    // its length, for example 0x05 for "6,125".
    const std::vector<SetzFeld<T>> felder = {
        text<T>("wert", 0, SATZ_FELD(wert), "6,125", QByteArray("\x05" "6,125")),
        text<T>("tendenz", 36, SATZ_FELD(tendenz), "Der Wert hat sich erhöht.",
                QByteArray("\x19" "Der Wert hat sich erh\xf6" "ht.")),
        text<T>("einheit", 72, SATZ_FELD(einheit), "mmol/L", QByteArray("\x06" "mmol/L")),
        text<T>("tageszeit", 108, SATZ_FELD(tageszeit), "nach dem Frühstück",
                QByteArray("\x12" "nach dem Fr\xfchst\xfc" "ck")),
        text<T>("datum", 144, SATZ_FELD(datum), "01.01.2025", QByteArray("\x0a" "01.01.2025")),
        text<T>("uhrzeit", 155, SATZ_FELD(uhrzeit), "08:05", QByteArray("\x05" "08:05")),
        text<T>("bemerkung", 166, SATZ_FELD(bemerkung), "Süßes gegessen", QByteArray("\x0e" "S\xfc\xdf" "es gegessen")),
    };
    const QByteArray datei = felder_rundreise(felder, QStringLiteral("Buch.blz"), 296);
    // Ends the test when no bytes came back, so the tail is not checked against nothing.
    ASSERT_FALSE(datei.isEmpty());
    // 267 + 29 = 296, the full file size.
    const Stelle rest[] = {{"tail", 267, QByteArray(29, '\0')}};
    stellen_pruefen(datei, rest);
}
