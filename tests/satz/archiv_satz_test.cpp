/*
 * Checks the archive record, which joins a visit-like head, a price and a long remark with a run
 * of medicine texts. Its layout is tied down twice: at compile time some offsets must equal those
 * of the medication record, and at run time a filled record is written, read back and compared
 * with fixed offsets. The first check keeps the two record types in step, the second keeps both
 * from drifting away from the file format together.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QVariant>
#include <cstring>
#include <type_traits>

#include "storage/satz/archiv_satz.h"
#include "storage/satz/medi_satz.h"
#include "tests/support/programmordner.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::LeseFeld;
using satz_test::ss;

using ArchivSatzTest = ProgrammOrdnerTest;

TEST_F(ArchivSatzTest, FieldsSitAtTheirOffsetsAndSurviveTheFile) {
    static_assert(std::is_trivially_copyable_v<TArchiv_satz>);
    // offsetof is guaranteed only for standard-layout types, so this assert carries the four
    // below.
    static_assert(std::is_standard_layout_v<TArchiv_satz>);
    // The header shares its offsets with the medication record.
    static_assert(offsetof(TArchiv_satz, datum) == offsetof(TMedi_satz, datum));
    // A change to one record that moves the price, the remark or the complaint text without the
    // same change in the other stops the build here.
    static_assert(offsetof(TArchiv_satz, preis) == offsetof(TMedi_satz, preis));
    static_assert(offsetof(TArchiv_satz, bemerkung) == offsetof(TMedi_satz, bemerkung));
    static_assert(offsetof(TArchiv_satz, beschwerden) == offsetof(TMedi_satz, beschwerden));

    // The remark is never set, so its 5001 zero bytes in the table come from this initialisation.
    TArchiv_satz s{};
    s.fachrichtung.set(QStringLiteral("Allgemeinmedizin"));
    s.arzt.set(QStringLiteral("Dr. Bäcker"));
    s.patient.set(QStringLiteral("Hans Groß"));
    // A blank date mask is kept as ten characters, blanks and dots included, and is not the same
    // as an empty field.
    s.datum.set(QStringLiteral("  .  .    "));
    // A quarter has an exact binary form, so the table can name its eight bytes: bfd0 followed by
    // zeros, stored low byte first as 000000000000d0bf.
    s.preis = -0.25;
    s.beschwerden.set(QStringLiteral("Kopfschmerz"));
    s.medikament.set(QStringLiteral("Schmerztabletten"));
    s.inhalt.set(QString(60, u'ö'));
    // A text field, not a flag: the file holds the word itself.
    s.verschreibungspflichtig.set(QStringLiteral("ja"));
    s.wirkstoff.set(QStringLiteral("Paracetamol"));
    s.anwendungsart.set(QStringLiteral("Tablette"));
    s.anwenden_am.set(QStringLiteral("bei Bedarf"));
    s.dosierung.set(QStringLiteral("max. 4 × täglich"));
    s.wirksamkeit.set(QStringLiteral("mäßig"));
    s.nebenwirkungen.set(QStringLiteral("keine"));
    s.haltbar_bis.set(QStringLiteral("01.08.2027"));
    // Twenty digits fill the field and end at 6582; a single padding byte then rounds the record
    // up to 6584, a multiple of the 8 bytes the double needs.
    s.pzn_nummer.set(QStringLiteral("12345678901234567890"));

    datei_schreiben(QStringLiteral("Buch.arc"), roh(s));
    const QByteArray datei = datei_lesen(QStringLiteral("Buch.arc"));
    // Guards the memcpy below against a buffer shorter than the record.
    ASSERT_EQ(datei.size(), 6584);
    TArchiv_satz zurueck{};
    std::memcpy(&zurueck, datei.constData(), sizeof zurueck);

    // From beschwerden at 5769 the texts follow at a stride of 61, so inhalt is at 5769 + 2 * 61 =
    // 5891. The remark is a plain character array; its reader builds the QByteArray up to the
    // first zero byte, so the zeroed array reads back as empty.
    const LeseFeld<TArchiv_satz> felder[] = {
        {"fachrichtung", 0, ss(16, "Allgemeinmedizin"), SATZ_TEXT(fachrichtung), QStringLiteral("Allgemeinmedizin")},
        {"arzt", 81, ss(10, "Dr. B\xe4" "cker"), SATZ_TEXT(arzt), QStringLiteral("Dr. Bäcker")},
        {"patient", 162, ss(9, "Hans Gro\xdf"), SATZ_TEXT(patient), QStringLiteral("Hans Groß")},
        {"unused 243, no visit link", 243, QByteArray(29, '\0'), nullptr, {}},
        {"datum, empty mask", 272, ss(10, "  .  .    "), SATZ_TEXT(datum), QStringLiteral("  .  .    ")},
        {"preis", 728, QByteArray::fromHex("000000000000d0bf"), [](auto& r) { return QVariant(r.preis); },
         QVariant(-0.25)},
        {"bemerkung, empty", 768, QByteArray(5001, '\0'),
         [](auto& r) { return QVariant(QByteArray(r.bemerkung)); }, QVariant(QByteArray())},
        {"beschwerden", 5769, ss(11, "Kopfschmerz"), SATZ_TEXT(beschwerden), QStringLiteral("Kopfschmerz")},
        {"medikament", 5830, ss(16, "Schmerztabletten"), SATZ_TEXT(medikament), QStringLiteral("Schmerztabletten")},
        {"inhalt, full", 5891, QByteArray("\x3c") + QByteArray(60, '\xf6'), SATZ_TEXT(inhalt), QString(60, u'ö')},
        {"verschreibungspflichtig", 5952, ss(2, "ja"), SATZ_TEXT(verschreibungspflichtig), QStringLiteral("ja")},
        {"wirkstoff", 6013, ss(11, "Paracetamol"), SATZ_TEXT(wirkstoff), QStringLiteral("Paracetamol")},
        {"anwendungsart", 6074, ss(8, "Tablette"), SATZ_TEXT(anwendungsart), QStringLiteral("Tablette")},
        {"anwenden_am", 6135, ss(10, "bei Bedarf"), SATZ_TEXT(anwenden_am), QStringLiteral("bei Bedarf")},
        {"dosierung", 6196, ss(16, "max. 4 \xd7 t\xe4glich"), SATZ_TEXT(dosierung), QStringLiteral("max. 4 × täglich")},
        {"wirksamkeit", 6257, ss(5, "m\xe4\xdfig"), SATZ_TEXT(wirksamkeit), QStringLiteral("mäßig")},
        {"nebenwirkungen", 6318, ss(5, "keine"), SATZ_TEXT(nebenwirkungen), QStringLiteral("keine")},
        {"haltbar_bis", 6379, ss(10, "01.08.2027"), SATZ_TEXT(haltbar_bis), QStringLiteral("01.08.2027")},
        {"unused 6440", 6440, QByteArray(122, '\0'), nullptr, {}},
        {"pzn_nummer, full", 6562, ss(20, "12345678901234567890"), SATZ_TEXT(pzn_nummer),
         QStringLiteral("12345678901234567890")},
        {"padding", 6583, QByteArray(1, '\0'), nullptr, {}},
    };
    for (const auto& f : felder) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(datei.mid(f.offset, f.roh.size()).toHex(), f.roh.toHex());
        // Unused ranges and padding have no reader and end with the byte check.
        if (f.wert) {
            EXPECT_EQ(f.wert(zurueck), f.erwartet);
        }
    }
}
