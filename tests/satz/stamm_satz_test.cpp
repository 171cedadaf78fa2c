/*
 * Checks the layout of TStamm_satz, a 1440-byte record that mixes length-prefixed texts, 4-byte
 * integers and 8-byte doubles. A single table describes the fields with offset, accessor and test
 * value, and the shared helper sets them, sends the record through a file and returns the bytes.
 * The test then looks at one double and at the bytes between the fields directly. Since the
 * offsets are written as plain numbers, inserting or resizing a member breaks the rows behind it.
 */
#include <gtest/gtest.h>


#include "storage/satz/stamm_satz.h"
#include "tests/support/satz_testhilfe.h"

using satz_test::SetzFeld;
using satz_test::felder_rundreise;
using satz_test::kommazahl;
using satz_test::rundreise;
using satz_test::text;
using satz_test::zahl;

// Turns a member name, with an index if needed, into an accessor: F(bmi_farbe[4]) becomes a lambda
// returning a reference to s.bmi_farbe[4]. The reference is what allows a value to be stored
// through the accessor as well as read.
#define F(x) [](auto& s) -> auto& { return s.x; }

// The type alias below shortens the table, where the record type has to be named in each row.
TEST(StammSatz, RoundTripKeepsEveryFieldAtItsOffset) {
    using T = TStamm_satz;
    // Text rows spell out the expected bytes, because the stored form differs from the source
    // text: a length byte comes first and each character takes one byte, so the euro sign becomes
    // 0x80 as in Windows-1252. Number rows need only the value. For arrays mostly the first and
    // last elements are listed, which fixes both start and extent: schmerzstaerke_farbe runs from
    // 1304 to 1340, ten integers, and sicherung_status follows at 1344. When a field is added, its
    // row belongs at its offset, and the rows behind it must still match.
    const std::vector<SetzFeld<T>> felder = {
        text<T>("name", 0, F(name), "Müller", QByteArray("\x06M\xfcller")),
        text<T>("vorname", 31, F(vorname), "Jürgen", QByteArray("\x06J\xfcrgen")),
        text<T>("strasse", 62, F(strasse), "Hauptstraße 5", QByteArray("\x0dHauptstra\xdf" "e 5")),
        text<T>("plz_ort", 93, F(plz_ort), "12345 Köln", QByteArray("\x0a" "12345 K\xf6ln")),
        text<T>("telefon", 124, F(telefon), "0221 1", QByteArray("\x06" "0221 1")),
        text<T>("fax", 155, F(fax), "0221 2", QByteArray("\x06" "0221 2")),
        text<T>("reserve_text_186[0]", 186, F(reserve_text_186[0]), "a", QByteArray("\x01" "a")),
        text<T>("reserve_text_186[1]", 217, F(reserve_text_186[1]), "b", QByteArray("\x01" "b")),
        text<T>("krankenkasse", 248, F(krankenkasse), "AOK", QByteArray("\x03" "AOK")),
        text<T>("versicherungsnummer", 279, F(versicherungsnummer), "V1", QByteArray("\x02V1")),
        text<T>("krankenkassennummer", 300, F(krankenkassennummer), "K2", QByteArray("\x02K2")),
        text<T>("kartennummer", 321, F(kartennummer), "C3", QByteArray("\x02" "C3")),
        text<T>("sicherungs_ordner", 342, F(sicherungs_ordner), "C:\\Salvorantes_Master_Backup",
                QByteArray("\x1c" "C:\\Salvorantes_Master_Backup")),
        text<T>("waehrungsbezeichnung", 443, F(waehrungsbezeichnung), "€", QByteArray("\x01\x80")),
        zahl<T>("auto_sicherung", 448, F(auto_sicherung), 1),
        zahl<T>("haupttabelle", 452, F(haupttabelle), 2),
        zahl<T>("reserve_456", 456, F(reserve_456), -456),
        zahl<T>("termine_behalten_tage", 460, F(termine_behalten_tage), 14),
        zahl<T>("datenbildschirm", 464, F(datenbildschirm), 1),
        zahl<T>("zuzahlung_uebernahme", 468, F(zuzahlung_uebernahme), 2),
        zahl<T>("spaltenhoehe", 472, F(spaltenhoehe), 22),
        zahl<T>("reserve_476", 476, F(reserve_476), 476),
        zahl<T>("termin_farben", 480, F(termin_farben), 1),
        zahl<T>("priscus_pruefung", 484, F(priscus_pruefung), 1),
        zahl<T>("diagramm_stil", 488, F(diagramm_stil), 1),
        kommazahl<T>("freibetrag_ehepartner", 496, F(freibetrag_ehepartner), 6111.75),
        kommazahl<T>("freibetrag_kinder", 504, F(freibetrag_kinder), -8388.5),
        kommazahl<T>("bruttoverdienst", 512, F(bruttoverdienst), 41234.56),
        kommazahl<T>("koerpergroesse", 520, F(koerpergroesse), 1.5),
        kommazahl<T>("beitragssatz", 528, F(beitragssatz), 14.6),
        zahl<T>("reserve_536[5]", 556, F(reserve_536[5]), 556),
        zahl<T>("anzahl_kinder", 560, F(anzahl_kinder), 3),
        zahl<T>("max_zuzahlung_prozent", 564, F(max_zuzahlung_prozent), 2),
        text<T>("reserve_text_568[0]", 568, F(reserve_text_568[0]), "c", QByteArray("\x01" "c")),
        text<T>("reserve_text_568[1]", 599, F(reserve_text_568[1]), "d", QByteArray("\x01" "d")),
        text<T>("kasse_strasse", 630, F(kasse_strasse), "Kassenweg 1", QByteArray("\x0bKassenweg 1")),
        text<T>("kasse_plz_ort", 661, F(kasse_plz_ort), "Düren", QByteArray("\x05" "D\xfcren")),
        text<T>("kasse_telefon", 692, F(kasse_telefon), "T", QByteArray("\x01T")),
        text<T>("kasse_fax", 723, F(kasse_fax), "F", QByteArray("\x01" "F")),
        text<T>("reserve_text_754", 754, F(reserve_text_754), "e", QByteArray("\x01" "e")),
        text<T>("kasse_webseite", 785, F(kasse_webseite), "www.aok.de", QByteArray("\x0awww.aok.de")),
        text<T>("kasse_email", 816, F(kasse_email), "a@b.de", QByteArray("\x06" "a@b.de")),
        text<T>("ansprechpartner", 847, F(ansprechpartner), "Frau Weiß", QByteArray("\x09" "Frau Wei\xdf")),
        text<T>("zuzahlung_buch", 878, F(zuzahlung_buch), "Anna", QByteArray("\x04" "Anna")),
        text<T>("blutzucker_einheit", 909, F(blutzucker_einheit), "mmol/L", QByteArray("\x06mmol/L")),
        text<T>("geburtsdatum", 940, F(geburtsdatum), "01.02.1950", QByteArray("\x0a" "01.02.1950")),
        text<T>("sonstiges_1", 971, F(sonstiges_1), "Sonstiges 1", QByteArray("\x0bSonstiges 1")),
        text<T>("sonstiges_2", 1002, F(sonstiges_2), "Sonstiges 2", QByteArray("\x0bSonstiges 2")),
        text<T>("passwort_festwert[0]", 1033, F(passwort_festwert[0]), "x", QByteArray("\x01x")),
        text<T>("passwort_festwert[1]", 1084, F(passwort_festwert[1]), "y", QByteArray("\x01y")),
        text<T>("reserve_text_1135", 1135, F(reserve_text_1135), "0123456789", QByteArray("\x0a" "0123456789")),
        zahl<T>("diagramm_blutdruck", 1148, F(diagramm_blutdruck), 1),
        zahl<T>("diagramm_blutzucker", 1152, F(diagramm_blutzucker), 2),
        zahl<T>("diagramm_gewicht_temperatur", 1156, F(diagramm_gewicht_temperatur), 3),
        zahl<T>("diagramm_labor", 1160, F(diagramm_labor), 4),
        zahl<T>("blutdruck_oben[0]", 1164, F(blutdruck_oben[0]), 120),
        zahl<T>("blutdruck_oben[2]", 1172, F(blutdruck_oben[2]), 141),
        zahl<T>("blutdruck_unten[0]", 1176, F(blutdruck_unten[0]), 70),
        zahl<T>("blutdruck_unten[2]", 1184, F(blutdruck_unten[2]), 81),
        zahl<T>("blutzucker_grenze[1]", 1192, F(blutzucker_grenze[1]), 100),
        zahl<T>("gewicht_grenze[2]", 1208, F(gewicht_grenze[2]), 95),
        zahl<T>("farbschalter_blutdruck", 1212, F(farbschalter_blutdruck), 1),
        zahl<T>("farbschalter_blutzucker", 1216, F(farbschalter_blutzucker), 2),
        zahl<T>("farbschalter_gewicht", 1220, F(farbschalter_gewicht), 3),
        zahl<T>("farbschalter_schmerztagebuch", 1224, F(farbschalter_schmerztagebuch), 4),
        zahl<T>("farbschalter_pef", 1228, F(farbschalter_pef), 5),
        zahl<T>("farbschalter_temperatur", 1232, F(farbschalter_temperatur), 6),
        zahl<T>("pef_symptom_farbe[0]", 1236, F(pef_symptom_farbe[0]), 0x00FF00),
        zahl<T>("pef_symptom_farbe[4]", 1252, F(pef_symptom_farbe[4]), 0x0000FF),
        zahl<T>("bewertung_farbe[0]", 1256, F(bewertung_farbe[0]), 0x00FF00),
        zahl<T>("bewertung_farbe[2]", 1264, F(bewertung_farbe[2]), 0x00FFFF),
        zahl<T>("bmi_farbe[0]", 1268, F(bmi_farbe[0]), 0x80FF80),
        zahl<T>("bmi_farbe[4]", 1284, F(bmi_farbe[4]), 0x0000FF),
        zahl<T>("diagramm_pef", 1288, F(diagramm_pef), 1),
        zahl<T>("befinden_farbe[0]", 1292, F(befinden_farbe[0]), 0x008000),
        zahl<T>("befinden_farbe[2]", 1300, F(befinden_farbe[2]), 0x80FF80),
        zahl<T>("schmerzstaerke_farbe[0]", 1304, F(schmerzstaerke_farbe[0]), 0x80FF00),
        zahl<T>("schmerzstaerke_farbe[9]", 1340, F(schmerzstaerke_farbe[9]), 0xA00000),
        zahl<T>("sicherung_status", 1344, F(sicherung_status), 1),
        zahl<T>("sortierung", 1348, F(sortierung), 2),
        zahl<T>("temperatur_farben", 1352, F(temperatur_farben), 1),
        zahl<T>("zuzahlung_kriterien", 1356, F(zuzahlung_kriterien), 1),
        zahl<T>("knopf_breite", 1360, F(knopf_breite), 70),
        zahl<T>("temperatur_grenze[0]", 1364, F(temperatur_grenze[0]), 37),
        zahl<T>("temperatur_grenze[2]", 1372, F(temperatur_grenze[2]), -39),
        zahl<T>("diagramm_typ", 1380, F(diagramm_typ), 2),
        text<T>("passwort", 1384, F(passwort), "QWxh=", QByteArray("\x05QWxh=")),
    };

    // 1440 is the file size the record must have. It is a multiple of eight, as the alignment of
    // the doubles demands on platforms that align them to eight bytes.
    const QByteArray datei = felder_rundreise(felder, QStringLiteral("Anna.sti"), 1440);
    // An empty result ends the test here, because at() below must not be called with an index
    // outside the array.
    ASSERT_FALSE(datei.isEmpty());
    // a double written by hand: 1.5 is 0x3FF8000000000000
    EXPECT_EQ(datei.mid(520, 8), QByteArray("\0\0\0\0\0\0\xf8\x3f", 8));
    // bytes that carry no field stay zero
    for (int off : {447, 492, 495, 1146, 1147, 1376, 1379, 1435, 1439}) EXPECT_EQ(datei.at(off), '\0') << off;
}
