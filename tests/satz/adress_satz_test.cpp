/*
 * Pins the byte layout of the address record by writing one filled record to a file and reading it
 * back. Each table row then serves two checks: the raw file bytes at a fixed offset, and the text
 * the field's getter returns once the bytes sit in a fresh record. The byte check finds a field
 * that has moved, which the getter alone would miss because setter and getter move together. The
 * steps depend on each other: fill, write, read, check the size, copy, compare.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QVariant>
#include <cstring>
#include <type_traits>

#include "storage/satz/adress_satz.h"
#include "tests/support/programmordner.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::LeseFeld;
using satz_test::ss;

using AdressSatzTest = ProgrammOrdnerTest;

TEST_F(AdressSatzTest, FieldsSitAtTheirOffsetsAndSurviveTheFile) {
    // The record is rebuilt from the file with memcpy, which is defined only for trivially
    // copyable types.
    static_assert(std::is_trivially_copyable_v<TAdress_satz>);
    TAdress_satz s{};
    s.vorname.set(QStringLiteral("Björn"));
    s.name.set(QStringLiteral("Weißmüller"));
    s.strasse.set(QStringLiteral("Hauptstraße 12a"));
    s.plz_ort.set(QStringLiteral("80331 München"));
    s.fachrichtung.set(QStringLiteral("Hals-Nasen-Ohren"));
    s.email.set(QStringLiteral("praxis@weissmueller.de"));
    s.internet.set(QStringLiteral("www.weißmüller.de"));
    s.telefon.set(QStringLiteral("089/123456-0"));
    s.fax.set(QStringLiteral("089/123456-9"));
    s.anrede.set(QStringLiteral("Herr Dr."));
    s.mobil.set(QStringLiteral("0171 9876543"));
    // Latin-1 has no en dash; the table expects the single byte 0x96, its code in Windows-1252.
    s.bemerkung.set(QStringLiteral("Termine nur vormittags – Aufzug defekt"));

    datei_schreiben(QStringLiteral("Adressen.adr"), roh(s));
    const QByteArray datei = datei_lesen(QStringLiteral("Adressen.adr"));
    // Fatal on purpose: the memcpy below reads a whole record and would run past the end of a
    // shorter file.
    ASSERT_EQ(datei.size(), 960);
    TAdress_satz zurueck{};
    std::memcpy(&zurueck, datei.constData(), sizeof zurueck);

    // The offsets give the slot widths: 61 bytes for vorname to fachrichtung, 81 for email and
    // internet, 31 for telefon to mobil, so fax starts at 467 + 31 = 498. The strasse literal is
    // split after \xdf because a hex escape swallows the hex digits that follow, here the e.
    const LeseFeld<TAdress_satz> felder[] = {
        {"vorname", 0, ss(5, "Bj\xf6rn"), [](auto& r) { return QVariant(r.vorname.get()); },
         QStringLiteral("Björn")},
        {"name", 61, ss(10, "Wei\xdfm\xfcller"), [](auto& r) { return QVariant(r.name.get()); },
         QStringLiteral("Weißmüller")},
        {"strasse", 122, ss(15, "Hauptstra\xdf" "e 12a"), [](auto& r) { return QVariant(r.strasse.get()); },
         QStringLiteral("Hauptstraße 12a")},
        {"plz_ort", 183, ss(13, "80331 M\xfcnchen"), [](auto& r) { return QVariant(r.plz_ort.get()); },
         QStringLiteral("80331 München")},
        {"fachrichtung", 244, ss(16, "Hals-Nasen-Ohren"),
         [](auto& r) { return QVariant(r.fachrichtung.get()); }, QStringLiteral("Hals-Nasen-Ohren")},
        {"email", 305, ss(22, "praxis@weissmueller.de"), [](auto& r) { return QVariant(r.email.get()); },
         QStringLiteral("praxis@weissmueller.de")},
        {"internet", 386, ss(17, "www.wei\xdfm\xfcller.de"), [](auto& r) { return QVariant(r.internet.get()); },
         QStringLiteral("www.weißmüller.de")},
        {"telefon", 467, ss(12, "089/123456-0"), [](auto& r) { return QVariant(r.telefon.get()); },
         QStringLiteral("089/123456-0")},
        {"fax", 498, ss(12, "089/123456-9"), [](auto& r) { return QVariant(r.fax.get()); },
         QStringLiteral("089/123456-9")},
        {"anrede", 529, ss(8, "Herr Dr."), [](auto& r) { return QVariant(r.anrede.get()); },
         QStringLiteral("Herr Dr.")},
        {"mobil", 560, ss(12, "0171 9876543"), [](auto& r) { return QVariant(r.mobil.get()); },
         QStringLiteral("0171 9876543")},
        {"bemerkung", 591, ss(38, "Termine nur vormittags \x96 Aufzug defekt"),
         [](auto& r) { return QVariant(r.bemerkung.get()); },
         QStringLiteral("Termine nur vormittags – Aufzug defekt")},
    };
    for (const auto& f : felder) {
        SCOPED_TRACE(f.name);
        // mid stops at the end of the data, so an offset beyond it shows up as a mismatch. Only
        // the expected bytes are compared, not the rest of the slot.
        EXPECT_EQ(datei.mid(f.offset, f.roh.size()), f.roh);
        EXPECT_EQ(f.wert(zurueck), f.erwartet);
    }
}
