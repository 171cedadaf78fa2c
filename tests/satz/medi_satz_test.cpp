/*
 * Checks the byte layout of TMedi_satz and that a record survives being written to a file and read
 * back. One record is filled, written through the fixture and read again as raw bytes, which are
 * then copied into a second record. A table ties each listed field to its offset, its expected
 * bytes and its expected value, and one loop tests both views. Both are needed, because a wrongly
 * laid out record could still return its own values unchanged.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QVariant>
#include <cstring>
#include <type_traits>

#include "storage/satz/medi_satz.h"
#include "tests/support/programmordner.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::LeseFeld;
using satz_test::ss;

using MediSatzTest = ProgrammOrdnerTest;

TEST_F(MediSatzTest, FieldsSitAtTheirOffsetsAndSurviveTheFile) {
    // The record is moved to and from raw bytes with memcpy, which is defined only for trivially
    // copyable types.
    static_assert(std::is_trivially_copyable_v<TMedi_satz>);
    static_assert(std::is_standard_layout_v<TMedi_satz>);
    // The literal is split after \xfc because the following c is a hex digit and would be read as
    // part of the escape. The text is already in single-byte characters, since this field takes
    // raw bytes and no QString.
    const char bemerkung[] = "Nach dem Essen einnehmen.\r\nBei Schwindel absetzen \x96 R\xfc" "cksprache.";

    TMedi_satz s{};
    s.fachrichtung.set(QStringLiteral("Hals-Nasen-Ohren"));
    s.arzt.set(QStringLiteral("Dr. Köhler"));
    s.patient.set(QStringLiteral("Grete Strauß"));
    // A negative value shows both sign and byte order: -4711 is 0xFFFFED99, stored low byte first
    // as 99 ed ff ff.
    s.kennung = -4711;
    s.datum.set(QStringLiteral("31.12.2023"));
    s.preis = 49.99;
    // sizeof counts the terminating zero, so it is copied too. The read side relies on it:
    // QByteArray(r.bemerkung) stops at the first zero byte.
    std::memcpy(s.bemerkung, bemerkung, sizeof bemerkung);
    // slot 1
    s.beschwerden[0].set(QStringLiteral("Schnupfen"));
    s.medikament[0].set(QStringLiteral("Nasenspray für Kinder"));
    s.anwenden_am[0].set(QStringLiteral("täglich"));
    s.dosierung[0].set(QStringLiteral("3 × 1 Hub"));
    s.wirksamkeit[0].set(QStringLiteral("schnell"));
    s.nebenwirkungen[0].set(QStringLiteral("Brennen"));
    s.pzn_nummer[0].set(QStringLiteral("01234567"));
    s.inhalt[0].set(QStringLiteral("10 ml"));
    // A date mask without digits is ten characters of ordinary text and must come back with its
    // blanks, not as an empty string.
    s.haltbar_bis[0].set(QStringLiteral("  .  .    "));
    s.verschreibungspflichtig[0].set(QStringLiteral("nein"));
    s.wirkstoff[0].set(QStringLiteral("Xylometazolin"));
    s.anwendungsart[0].set(QStringLiteral("Nase"));
    // slot 50, slot 2 left empty
    s.medikament[49].set(QString(60, u'Ä'));
    // Twenty characters fill the slot. With the length byte that makes 21 bytes, so slot 50 covers
    // 25098 to 25118 and ends just before inhalt at 25119.
    s.pzn_nummer[49].set(QStringLiteral("PZN-9876543210987654"));
    s.haltbar_bis[49].set(QStringLiteral("30.06.2026"));
    s.wirkstoff[49].set(QStringLiteral("Ibuprofen"));
    s.anwendungsart[49].set(QStringLiteral("oral"));

    datei_schreiben(QStringLiteral("Buch.med"), roh(s));
    const QByteArray datei = datei_lesen(QStringLiteral("Buch.med"));
    // A short file stops the test here, before the memcpy below could read past the end of the
    // buffer.
    ASSERT_EQ(datei.size(), 46472);
    TMedi_satz zurueck{};
    std::memcpy(&zurueck, datei.constData(), sizeof zurueck);

    // Offsets of later slots are start + width * index: medikament 50 lies at 8819 + 61 * 49 =
    // 11808 and ends at 11869, where anwenden_am begins. The last row runs from 40369 over 6103
    // zero bytes to the end of the file at 46472.
    const LeseFeld<TMedi_satz> felder[] = {
        // header
        {"fachrichtung", 0, ss(16, "Hals-Nasen-Ohren"), SATZ_TEXT(fachrichtung), QStringLiteral("Hals-Nasen-Ohren")},
        {"arzt", 81, ss(10, "Dr. K\xf6hler"), SATZ_TEXT(arzt), QStringLiteral("Dr. Köhler")},
        {"patient", 162, ss(12, "Grete Strau\xdf"), SATZ_TEXT(patient), QStringLiteral("Grete Strauß")},
        {"kennung", 244, QByteArray::fromHex("99edffff"), [](auto& r) { return QVariant(r.kennung); },
         QVariant(-4711)},
        {"datum", 272, ss(10, "31.12.2023"), SATZ_TEXT(datum), QStringLiteral("31.12.2023")},
        {"preis", 728, QByteArray::fromHex("1f85eb51b8fe4840"), [](auto& r) { return QVariant(r.preis); },
         QVariant(49.99)},
        {"bemerkung", 768, QByteArray(bemerkung, sizeof bemerkung),
         [](auto& r) { return QVariant(QByteArray(r.bemerkung)); }, QVariant(QByteArray(bemerkung))},
        // slot 1
        {"beschwerden 1", 5769, ss(9, "Schnupfen"), SATZ_TEXT(beschwerden[0]), QStringLiteral("Schnupfen")},
        {"medikament 1", 8819, ss(21, "Nasenspray f\xfcr Kinder"), SATZ_TEXT(medikament[0]),
         QStringLiteral("Nasenspray für Kinder")},
        {"anwenden_am 1", 11869, ss(7, "t\xe4glich"), SATZ_TEXT(anwenden_am[0]), QStringLiteral("täglich")},
        {"dosierung 1", 14919, ss(9, "3 \xd7 1 Hub"), SATZ_TEXT(dosierung[0]), QStringLiteral("3 × 1 Hub")},
        {"wirksamkeit 1", 17969, ss(7, "schnell"), SATZ_TEXT(wirksamkeit[0]), QStringLiteral("schnell")},
        {"nebenwirkungen 1", 21019, ss(7, "Brennen"), SATZ_TEXT(nebenwirkungen[0]), QStringLiteral("Brennen")},
        {"pzn_nummer 1", 24069, ss(8, "01234567"), SATZ_TEXT(pzn_nummer[0]), QStringLiteral("01234567")},
        {"inhalt 1", 25119, ss(5, "10 ml"), SATZ_TEXT(inhalt[0]), QStringLiteral("10 ml")},
        {"haltbar_bis 1", 28169, ss(10, "  .  .    "), SATZ_TEXT(haltbar_bis[0]), QStringLiteral("  .  .    ")},
        {"verschreibungspflichtig 1", 31219, ss(4, "nein"), SATZ_TEXT(verschreibungspflichtig[0]),
         QStringLiteral("nein")},
        {"wirkstoff 1", 34269, ss(13, "Xylometazolin"), SATZ_TEXT(wirkstoff[0]), QStringLiteral("Xylometazolin")},
        {"anwendungsart 1", 37319, ss(4, "Nase"), SATZ_TEXT(anwendungsart[0]), QStringLiteral("Nase")},
        // slot 2 empty, slot 50 filled
        {"medikament 2, empty", 8819 + 61, QByteArray(61, '\0'), SATZ_TEXT(medikament[1]), QString()},
        {"medikament 50, full", 8819 + 61 * 49, QByteArray("\x3c") + QByteArray(60, '\xc4'),
         SATZ_TEXT(medikament[49]), QString(60, u'Ä')},
        {"pzn_nummer 50, full", 24069 + 21 * 49, ss(20, "PZN-9876543210987654"), SATZ_TEXT(pzn_nummer[49]),
         QStringLiteral("PZN-9876543210987654")},
        {"haltbar_bis 50", 28169 + 61 * 49, ss(10, "30.06.2026"), SATZ_TEXT(haltbar_bis[49]),
         QStringLiteral("30.06.2026")},
        {"wirkstoff 50", 34269 + 61 * 49, ss(9, "Ibuprofen"), SATZ_TEXT(wirkstoff[49]), QStringLiteral("Ibuprofen")},
        {"anwendungsart 50", 37319 + 61 * 49, ss(4, "oral"), SATZ_TEXT(anwendungsart[49]), QStringLiteral("oral")},
        // reserved arrays and padding
        {"reserve and padding", 40369, QByteArray(2 * 3050 + 3, '\0'), nullptr, {}},
    };
    for (const auto& f : felder) {
        SCOPED_TRACE(f.name);
        // Comparing in hex keeps a mismatch readable, since many of the bytes are zeros or
        // non-ASCII characters.
        EXPECT_EQ(datei.mid(f.offset, f.roh.size()).toHex(), f.roh.toHex());
        // The row for the reserved bytes has no getter, so only its raw bytes are compared.
        if (f.wert) {
            EXPECT_EQ(f.wert(zurueck), f.erwartet);
        }
    }
}
