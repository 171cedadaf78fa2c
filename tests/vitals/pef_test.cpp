// Peak flow: zones, the symptom rows' exchange, the record of the entry, the list's colours,
// the period search, entry and editor.

#include <QPlainTextEdit>
#include <QPushButton>
#include <cstring>

#include "platform/gui/tdatumedit.h"
#include "platform/gui/tdiagramm.h"
#include "platform/gui/tspinedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/gui/tzeitedit.h"
#include "storage/zeitraum.h"
#include "tests/vitals/vitals_hilfen.h"
#include "tests/support/csv_lesen.h"
#include "vitals/pef.h"
#include "vitals/peakflow_liste.h"
#include "vitals/peakflow_aendern.h"
#include "vitals/tpef.h"

namespace {
// The record starts zeroed, so the symptom levels are 0 and the texts empty unless a test sets
// them. Before and after medication have separate references because each value is rated against
// its own.
TPef_satz pef(const QString& datum, const QString& zeit, int vor, int nach, int ref_vor, int ref_nach) {
    TPef_satz s{};
    s.datum.set(datum);
    s.uhrzeit.set(zeit);
    s.pef_vor = vor;
    s.pef_nach = nach;
    s.referenz_vor = ref_vor;
    s.referenz_nach = ref_nach;
    return s;
}

// Turns the colour rating on and gives the levels 0 to 4 five different colours, so that a colour
// found in a field or cell points to exactly one level.
void pef_farben(TStamm_satz& s) {
    s.farbschalter_pef = 1;
    const std::int32_t stufen[5] = {0x00FF00, 0x00FFFF, 0x0080FF, 0x0000FF, 0x800080};
    for (int i = 0; i < 5; ++i) s.pef_symptom_farbe[i] = stufen[i];
}
}  // namespace

TEST(Pef, WholeNumbersIgnoreGroupPointsAndNeverThrow) {
    // Without a value the text is no whole number: empty, letters, a fraction, a sign alone, or
    // too large for int like 99999999999. Blanks around the number are accepted.
    const struct {
        const char* text;
        std::optional<int> wert;
    } faelle[] = {{"1.000", 1000}, {" 12 ", 12}, {"1.234.567", 1234567}, {"-5", -5}, {"0", 0},
                  {"", std::nullopt}, {"abc", std::nullopt}, {"12,5", std::nullopt}, {"-", std::nullopt},
                  {"99999999999", std::nullopt}};
    for (const auto& f : faelle) EXPECT_EQ(pef_ganzzahl(QString::fromUtf8(f.text)), f.wert) << f.text;
}

// pef_grenzen() turns the reference into limits at 80 and 50 percent: 500 gives 400 and 250, 1250
// gives 1000 and 625. The three ratings part at the upper limit. While typing, a value must lie
// above it to be normal; on loading and in the table, reaching it is enough. With reference 0 both
// limits are 0, so a 0 is reduced while typing and normal otherwise.
TEST(Pef, ZonesOfTypingLoadingAndTheTable) {
    const struct {
        int referenz;
        const char* wert;
        PefZone tippen, laden, tabelle;
    } faelle[] = {
        {500, "401", PefZone::Normal, PefZone::Normal, PefZone::Normal},
        {500, "400", PefZone::Reduziert, PefZone::Normal, PefZone::Normal},  // exactly 80 %
        {500, "399", PefZone::Reduziert, PefZone::Reduziert, PefZone::Reduziert},
        {500, "250", PefZone::Reduziert, PefZone::Reduziert, PefZone::Reduziert},  // exactly 50 %
        {500, "249", PefZone::Niedrig, PefZone::Niedrig, PefZone::Niedrig},
        {0, "0", PefZone::Reduziert, PefZone::Normal, PefZone::Normal},
        {0, "1", PefZone::Normal, PefZone::Normal, PefZone::Normal},
        {1250, "1.000", PefZone::Reduziert, PefZone::Normal, PefZone::Normal},  // grouped text, 80 %
        {1250, "1.001", PefZone::Normal, PefZone::Normal, PefZone::Normal},
    };
    for (const auto& f : faelle) {
        const PefGrenzen g = pef_grenzen(f.referenz);
        // Read without a check for a missing value, so each text in the table must be a whole
        // number.
        const double v = *pef_ganzzahl(QString::fromUtf8(f.wert));
        EXPECT_EQ(pef_zone_tippen(v, g), f.tippen) << f.referenz << " " << f.wert;
        EXPECT_EQ(pef_zone_laden(v, g), f.laden) << f.referenz << " " << f.wert;
        EXPECT_EQ(pef_zone_tabelle(v, g), f.tabelle) << f.referenz << " " << f.wert;
    }
}

// A change on one side of a row is copied to the other and may come back altered, so each case
// makes one change and then checks both texts and both colours. Typing "12" into the overlay of
// row 1 leaves "4" on both sides and colours the overlay alone. No value for a colour means that
// side was not painted.
TEST(Pef, SymptomRowsExchangeTheirTextsByRulesAbC) {
    enum Seite { Spin, Overlay, TasteLos };
    const struct {
        int zeile;
        // eintrag is true for the entry window and false for the editor; schalter is the colour
        // switch.
        bool eintrag, schalter;
        const char* start;  // spin box and overlay before
        Seite seite;
        const char* text;
        const char *spin, *overlay;
        std::optional<int> spin_farbe, overlay_farbe;
    } faelle[] = {
        // Typing 12 into an overlay: capped at 4 on both sides, level colour 4.
        {1, true, true, "2", Overlay, "12", "4", "4", std::nullopt, 4},
        // A letter ends rule B: the spin box keeps its value.
        {1, true, true, "2", Overlay, "x", "2", "x", std::nullopt, std::nullopt},
        // Row 5's spin box allows 10, the overlay caps it: up at 4 gives 5, turned back into 4.
        {5, true, true, "4", Spin, "5", "4", "4", std::nullopt, 4},
        {5, false, true, "4", Spin, "10", "4", "4", std::nullopt, 4},
        // A spin box reaching "0" with the switch off: the entry paints level 0 (row 1 on the
        // overlay, rows 2 to 5 on the spin box), the editor nothing.
        {1, true, false, "2", Spin, "0", "0", "0", std::nullopt, 0},
        {3, true, false, "2", Spin, "0", "0", "0", 0, std::nullopt},
        {3, false, false, "2", Spin, "0", "0", "0", std::nullopt, std::nullopt},
        {2, true, false, "1", Spin, "3", "3", "3", std::nullopt, std::nullopt},
        // A negative overlay: no colour, the spin box stays within its range.
        {2, true, true, "2", Overlay, "-3", "0", "0", 0, 0},
        // Rule C: an emptied spin box of the entry becomes "0" and is painted by its number.
        {2, true, true, "", TasteLos, "", "0", "0", 0, 0},
        {2, false, true, "", TasteLos, "", "", "", std::nullopt, std::nullopt},
    };
    for (const auto& f : faelle) {
        // A fresh row for each case, so no colour is left over from the one before.
        StufenZeile z;
        z.zeile = f.zeile;
        z.maximum = f.zeile == 5 ? 10 : 4;
        // The texts are put in directly, past spin_setzen() and overlay_setzen(), so that no
        // exchange has run before the one under test.
        z.spin = z.overlay = QString::fromUtf8(f.start);
        const StufenRegeln r{f.eintrag, f.schalter};
        if (f.seite == Spin) spin_setzen(z, QString::fromUtf8(f.text), r);
        else if (f.seite == Overlay) overlay_setzen(z, QString::fromUtf8(f.text), r);
        else stufe_taste_los(z, r);
        const std::string fall = std::to_string(f.zeile) + " " + f.text;
        EXPECT_EQ(z.spin, QString::fromUtf8(f.spin)) << fall;
        EXPECT_EQ(z.overlay, QString::fromUtf8(f.overlay)) << fall;
        EXPECT_EQ(z.spin_farbe, f.spin_farbe) << fall;
        EXPECT_EQ(z.overlay_farbe, f.overlay_farbe) << fall;
    }
    EXPECT_EQ(stufe_aus_text(QStringLiteral("10")), std::nullopt);  // sorts before "4"
    // Level texts are compared as text, not as numbers: "7" sorts after "4" and is cut to 4,
    // whereas "10" gives no level at all.
    EXPECT_EQ(stufe_aus_text(QStringLiteral("7")), 4);
}

TEST(Pef, RecordIsBuiltFromZerosAndEmptyFieldsStoreZero) {
    PefFelder f;
    f.datum = QStringLiteral("03.02.2024");
    // Not a valid time; building the record does not check it.
    f.uhrzeit = QStringLiteral("25:70");
    f.pef_vor = QStringLiteral("1.000");
    f.pef_nach = QString();
    // A text that is no number ends up as 0, just like the empty field above.
    f.referenz_vor = QStringLiteral("abc");
    f.referenz_nach = QStringLiteral("450");
    // The order of stufen is not that of the record: index 3 goes to offset 24 and index 4 to
    // offset 20. Copying the levels straight through would swap these two symptoms.
    f.stufen[3] = QStringLiteral("2");  // Anstrengung
    f.stufen[4] = QStringLiteral("4");  // Zus. Sprühstöße
    // Longer than the field; the remark is cut to 255 characters.
    f.bemerkung = QString(300, u'b');
    const TPef_satz s = pef_satz_bauen(f);
    EXPECT_EQ(s.pef_vor, 1000);
    EXPECT_EQ(s.pef_nach, 0);
    EXPECT_EQ(s.referenz_vor, 0);
    EXPECT_EQ(s.referenz_nach, 450);
    EXPECT_EQ(s.anstrengung, 2);     // offset 24
    EXPECT_EQ(s.spruehstoesse, 4);   // offset 20
    EXPECT_EQ(s.auswurf, 0);
    EXPECT_EQ(s.uhrzeit.get(), QStringLiteral("25:70"));  // stored as typed
    EXPECT_EQ(s.bemerkung.get().size(), 255);
    const QByteArray b = roh(s);
    // The stretches checked here and below must be zero, so that nothing left in memory reaches
    // the file. The last one runs from 395 to the end, which also fixes the record length: 395 +
    // 525 = 920 bytes.
    EXPECT_EQ(b.mid(32, 4), QByteArray(4, '\0'));
    EXPECT_EQ(b.mid(40, 36), QByteArray(36, '\0'));
    EXPECT_EQ(b.mid(395), QByteArray(525, '\0'));
}

TEST_F(VitalsTest, PefListRatesEachRowAgainstItsOwnReferences) {
    pef_farben(stamm_satz);
    stamm_satz.diagramm_pef = 1;
    // Both records hold 200 before medication; the first against 400 (reduced), the second against 200.
    schreiben<TPef_satz>(QStringLiteral("Buch.pef"), {pef("01.01.2024", "08:00", 200, 320, 400, 400),
                                                      pef("02.01.2024", "08:00", 200, 199, 200, 400)});
    Tform33 w;
    w.CheckBox_lesen();
    ASSERT_TRUE(w.daten_ansehen());
    TFilterGrid* g = w.FilterGrid1;
    // The heading row counts too, so two readings make three rows.
    ASSERT_EQ(g->zeilen_anzahl(), 3);
    EXPECT_EQ(g->zelle(0, 1), QStringLiteral("2 "));  // newest first
    EXPECT_EQ(g->zelle(4, 1), QStringLiteral("  200"));
    const ZellZustand frei;
    // Asks the grid how it would paint the cell, anew on each call. That is why the check after
    // the switch is turned off sees the new setting without building the window again.
    const auto farbe = [&](int s, int z) { return g->zell_malen(s, z, frei).pinsel.color(); };
    const QColor normal = windows_farbe(stamm_satz.bewertung_farbe[0]), reduziert = windows_farbe(stamm_satz.bewertung_farbe[1]),
                 niedrig = windows_farbe(stamm_satz.bewertung_farbe[2]);
    EXPECT_EQ(farbe(4, 1), normal);      // 200 of 200
    // 199 is under half of 400. Rated against the other reference of its record, 200, it would be
    // normal.
    EXPECT_EQ(farbe(5, 1), niedrig);     // 199 of 400
    EXPECT_EQ(farbe(4, 2), reduziert);   // 200 of 400: exactly half is reduced in the table
    EXPECT_EQ(farbe(5, 2), normal);      // 320 of 400
    EXPECT_EQ(farbe(6, 1), windows_farbe(stamm_satz.pef_symptom_farbe[0]));  // level 0
    // The chart rates each value against its own record too; exactly half is low there.
    const Diagramm& d = w.diagramm();
    ASSERT_EQ(d.reihen.size(), 1u);
    // Two points per reading, before and after medication, in file order: point 0 is 200 of 400
    // and point 2 is 200 of 200. The table runs the other way, newest first.
    ASSERT_EQ(d.reihen[0].punkte.size(), 4u);
    EXPECT_EQ(d.reihen[0].punkte[0].beschriftung, QStringLiteral("vM 01.01.2024"));
    EXPECT_EQ(d.reihen[0].punkte[0].farbe, static_cast<std::uint32_t>(stamm_satz.bewertung_farbe[2]));
    EXPECT_EQ(d.reihen[0].punkte[2].farbe, static_cast<std::uint32_t>(stamm_satz.bewertung_farbe[0]));

    // With the rating off the table shows no rating colours.
    stamm_satz.farbschalter_pef = 0;
    EXPECT_NE(farbe(5, 1), niedrig);

    // The name chosen in the dialog has no ending; the export is then read back as daten.csv.
    dialoge.dateien = {ordner.filePath("daten")};
    w.Button4Click();
    EXPECT_EQ(meldungen.letzter(), kExportiert);
    const QList<QByteArray> zeilen = datei_lesen(QStringLiteral("daten.csv")).split('\n');
    ASSERT_EQ(zeilen.size(), 4);  // title line, two rows, the end
    // One byte per letter, with FC for the u umlaut. Each line closes with a separator, and the
    // carriage return stays because the split is at the line feed.
    EXPECT_EQ(zeilen[0], QByteArray("Datum#Tageszeit#Zeit#Wert v. Mediz.#Wert n. Mediz.#Auswurf#Husten#Atemnot#"
                                    "Anstrengung#Zus. Spr\xFCst.#Bemerkung#\r"));
    // Rows go out in the order of the table, newest first. The time of day is not set in this
    // record, which leaves two separators side by side.
    EXPECT_TRUE(zeilen[1].startsWith("02.01.2024##08:00#200#199#0#"));
}

// The texts of a reading that hold "#", a quote and a line break stay in their cells.
TEST_F(VitalsTest, PefExportKeepsTextsWithHashQuoteAndLineBreakInTheirCells) {
    TPef_satz s = pef("02.01.2024", "08:00", 200, 199, 200, 400);
    s.tageszeit.set(csv_schwer(QStringLiteral("Früh")));
    s.bemerkung.set(csv_schwer(QStringLiteral("Notiz")));
    schreiben<TPef_satz>(QStringLiteral("Buch.pef"), {s});
    Tform33 w;
    ASSERT_TRUE(w.daten_ansehen());
    dialoge.dateien = {ordner.filePath("daten")};
    w.Button4Click();
    // Read by a real CSV reader: splitting at line feeds, as in the test before, would tear the
    // remark apart.
    const QList<QStringList> saetze = csv_datei_lesen(ordner.filePath(QStringLiteral("daten.csv")));
    // The title line and one reading, although the texts contain a line break.
    ASSERT_EQ(saetze.size(), 2);
    ASSERT_EQ(saetze[0].size(), 11);
    EXPECT_EQ(saetze[1][0], QStringLiteral("02.01.2024"));
    // Compared with what the record holds rather than with the text put in, so shortening by the
    // field itself would not count as an export error.
    EXPECT_EQ(saetze[1][1], s.tageszeit.get());
    EXPECT_EQ(saetze[1][10], s.bemerkung.get());
}

TEST_F(VitalsTest, PefPeriodSearchSkipsOnlyARecordWithABadYear) {
    // Records 1 and 3 are in the year searched for. The unreadable year of record 2 must not end
    // the search before record 3, and record 4 is from another year.
    schreiben<TPef_satz>(QStringLiteral("Buch.pef"),
                         {pef("01.02.2024", "", 300, 310, 400, 400), pef("05.02.20ab", "", 1, 1, 1, 1),
                          pef("03.02.2024", "", 320, 330, 400, 400), pef("04.02.2023", "", 5, 5, 5, 5)});
    // The search takes its period from these globals, so they are set before the window is asked.
    such_modus = kZeitraumJahr;
    such_jahr = 2024;
    stamm_satz.diagramm_typ = 2;
    Tform33 w;
    ASSERT_TRUE(w.Pef_werte_suchen());
    TFilterGrid* g = w.FilterGrid1;
    ASSERT_EQ(g->zeilen_anzahl(), 3);
    EXPECT_EQ(g->zelle(0, 1), QStringLiteral("3 "));  // file positions, the gap kept
    EXPECT_EQ(g->zelle(0, 2), QStringLiteral("1 "));
    // Counts the records in the file, not the two hits.
    EXPECT_EQ(datensatz_anzahl, 4);
    // pef() sets no remark, yet the cell has 255 characters: its length does not depend on the
    // text.
    EXPECT_EQ(g->zelle(11, 1).size(), 255);
    // The search chart draws both values as bars, also with the line kind.
    ASSERT_EQ(w.diagramm().reihen.size(), 1u);
    EXPECT_EQ(w.diagramm().reihen[0].punkte.size(), 4u);
    EXPECT_EQ(w.diagramm().reihen[0].art, DiagrammArt::Balken);

    such_modus = 5;
    // The range from 0 to 0 fits none of the stored dates, so the search must return false and
    // give a message.
    such_von = such_bis = 0;
    Tform33 leer;
    EXPECT_FALSE(leer.Pef_werte_suchen());
    EXPECT_EQ(meldungen.letzter(), QStringLiteral("     Im gewählten Zeitraum sind        \n     keine PEF-Werte vorhanden. "));
}

TEST_F(VitalsTest, PefEntryTakesTheLastReferencesAndKeepsThemForTheNextReading) {
    pef_farben(stamm_satz);
    schreiben<TPef_satz>(QStringLiteral("Buch.pef"), {pef("01.01.2024", "08:00", 1, 1, 500, 510),
                                                      pef("01.01.2023", "08:00", 1, 1, 450, 460)});
    TPef e;
    e.vorbereiten(true);
    EXPECT_EQ(pef_ganzzahl(e.CurrencyEdit3->text()), 450);  // the last in file order, not the newest date
    EXPECT_EQ(pef_ganzzahl(e.CurrencyEdit4->text()), 460);
    // Nothing has been entered yet and the field already has the low colour: 0 is under half of
    // the reference 450, which is 225.
    EXPECT_EQ(e.farbe_von(e.CurrencyEdit1), windows_farbe(stamm_satz.bewertung_farbe[2]));
    EXPECT_EQ(e.farbe_von(e.Edit(3)), windows_farbe(stamm_satz.pef_symptom_farbe[0]));

    e.DateEdit1->setText(QStringLiteral("02.01.2024"));
    // The reference goes in before the value, so that 1.000 is measured against 1250, where the
    // limit is 1000, and not against the loaded 450.
    e.CurrencyEdit3->setText(QStringLiteral("1.250"));
    e.CurrencyEdit1->setText(QStringLiteral("1.000"));  // exactly 80 % while typing: reduced
    EXPECT_EQ(e.farbe_von(e.CurrencyEdit1), windows_farbe(stamm_satz.bewertung_farbe[1]));
    e.CurrencyEdit2->setText(QStringLiteral("420"));
    // Edit(5) feeds spruehstoesse and Edit(2) feeds husten, as the stored record shows.
    e.Edit(5)->setText(QStringLiteral("7"));  // capped at 4
    e.Edit(2)->setText(QStringLiteral("3"));
    e.Memo1->setPlainText(QStringLiteral("nach dem Sport"));
    e.Button1Click();
    auto saetze = alle<TPef_satz>(QStringLiteral("Buch.pef"));
    ASSERT_EQ(saetze.size(), 3u);
    const TPef_satz& s = saetze[2];  // after the records of earlier dates
    EXPECT_EQ(s.pef_vor, 1000);
    EXPECT_EQ(s.pef_nach, 420);
    EXPECT_EQ(s.referenz_vor, 1250);
    EXPECT_EQ(s.spruehstoesse, 4);
    EXPECT_EQ(s.husten, 3);
    // No time was entered; the empty mask is stored as it stands.
    EXPECT_EQ(s.uhrzeit.get(), QStringLiteral("  :  "));
    // The test does not touch the time of day, so this is the window's preset.
    EXPECT_EQ(s.tageszeit.get(), QStringLiteral("Morgens"));
    EXPECT_EQ(s.bemerkung.get(), QStringLiteral("nach dem Sport"));
    // Ready for the next reading: values emptied, date and references kept.
    EXPECT_EQ(e.CurrencyEdit1->text(), QStringLiteral("0"));
    EXPECT_EQ(e.Edit(5)->text(), QStringLiteral("0"));
    EXPECT_TRUE(e.Memo1->toPlainText().isEmpty());
    EXPECT_EQ(e.DateEdit1->text(), QStringLiteral("02.01.2024"));
    // The reference just typed is kept, not the 450 loaded at the start.
    EXPECT_EQ(pef_ganzzahl(e.CurrencyEdit3->text()), 1250);

    // A wrong date stores nothing.
    e.DateEdit1->setText(QStringLiteral("31.02.2024"));
    e.Button1Click();
    EXPECT_EQ(meldungen.letzter(), QStringLiteral(" Sie haben ein falsches Datum eingegeben. \n"));
    EXPECT_EQ(alle<TPef_satz>(QStringLiteral("Buch.pef")).size(), 3u);
}

TEST_F(VitalsTest, PefEditorLoadsRatedMovesAChangedRecordAndDeletesOnYesOnly) {
    pef_farben(stamm_satz);
    schreiben<TPef_satz>(QStringLiteral("Buch.pef"), {pef("01.01.2024", "08:00", 400, 300, 500, 500),
                                                      pef("02.01.2024", "08:00", 200, 300, 500, 500),
                                                      pef("03.01.2024", "08:00", 450, 300, 500, 500)});
    // The editor learns from these two globals which record to show and how many there are; they
    // must be set before ausgeben().
    datensatz_anzahl = 3;
    datensatz_nr = 1;
    {
        TForm333 e;
        e.ausgeben();
        // At record 1 of 3 one direction is closed and the other open.
        EXPECT_FALSE(e.Button6->isEnabled());
        EXPECT_TRUE(e.Button9->isEnabled());
        // Exactly 80 % loads normal, turns reduced on the next change in the field.
        EXPECT_EQ(e.farbe_von(e.CurrencyEdit1), windows_farbe(stamm_satz.bewertung_farbe[0]));
        // The way over 401 is needed: setting 400 again at once would not change the text, and the
        // field would not be rated anew.
        e.CurrencyEdit1->setText(QStringLiteral("401"));
        EXPECT_EQ(e.farbe_von(e.CurrencyEdit1), windows_farbe(stamm_satz.bewertung_farbe[0]));
        e.CurrencyEdit1->setText(QStringLiteral("400"));
        EXPECT_EQ(e.farbe_von(e.CurrencyEdit1), windows_farbe(stamm_satz.bewertung_farbe[1]));
        e.Button8Click();
        EXPECT_EQ(datensatz_nr, 2);
        // The new date lies after that of record 3, so saving has to move record 2 to the end of
        // the file.
        e.DateEdit1->setText(QStringLiteral("05.01.2024"));
        e.Button1Click();
    }
    auto saetze = alle<TPef_satz>(QStringLiteral("Buch.pef"));
    ASSERT_EQ(saetze.size(), 3u);
    EXPECT_EQ(saetze[2].datum.get(), QStringLiteral("05.01.2024"));
    // 200 identifies the moved reading; the other two hold 400 and 450.
    EXPECT_EQ(saetze[2].pef_vor, 200);

    // The file now runs 01.01., 03.01., 05.01., and a new editor opens on the first of them.
    datensatz_nr = 1;
    TForm333 e;
    e.ausgeben();
    // With No the file must still hold three readings; the same button then deletes on Yes.
    meldungen.antworten = {Antwort::Nein};
    e.Button4Click();
    EXPECT_EQ(alle<TPef_satz>(QStringLiteral("Buch.pef")).size(), 3u);
    meldungen.antworten = {Antwort::Ja};
    e.Button4Click();
    saetze = alle<TPef_satz>(QStringLiteral("Buch.pef"));
    ASSERT_EQ(saetze.size(), 2u);
    EXPECT_EQ(saetze[0].datum.get(), QStringLiteral("03.01.2024"));
}

// As the series editors: a reading stored before the shown one meanwhile, and "Speichern" and
// "Löschen" write nothing, say so and show the reading at its new place.
TEST_F(VitalsTest, PefEditorWritesNothingWhenItsReadingMovedMeanwhile) {
    pef_farben(stamm_satz);
    const QString datei = QStringLiteral("Buch.pef");
    schreiben<TPef_satz>(
        datei, {pef("01.01.2024", "08:00", 400, 300, 500, 500), pef("02.01.2024", "08:00", 200, 300, 500, 500)});
    datensatz_anzahl = 2;
    datensatz_nr = 2;
    TForm333 e;
    e.ausgeben();
    // Plays another writer: it puts an older reading at the front behind the editor's back. Each
    // reading moves down by one while the editor still holds the old number.
    const auto frueher = [&] {
        auto s = alle<TPef_satz>(datei);
        s.insert(s.begin(), pef("01.12.2023", "08:00", 300, 300, 500, 500));
        schreiben<TPef_satz>(datei, s);
    };
    frueher();
    // Taken after the insertion, so an equal file afterwards means that the editor itself wrote
    // nothing.
    QByteArray stand = datei_lesen(datei);
    e.DateEdit1->setText(QStringLiteral("05.01.2024"));
    e.Button1Click();
    EXPECT_EQ(datei_lesen(datei), stand);
    EXPECT_EQ(meldungen.letzter(), kDateiGeaendert);
    // The reading is found again by its content, now at 3 instead of 2.
    EXPECT_EQ(datensatz_nr, 3);
    // The date typed before saving is gone; the field shows the stored one again.
    EXPECT_EQ(e.DateEdit1->text(), QStringLiteral("02.01.2024"));
    // The question is now answered with the Enter key, which takes the preset button. That is No,
    // so a hasty Enter deletes nothing.
    meldungen.enter = true;
    e.Button4Click();
    EXPECT_EQ(meldungen.gezeigt.back().vorgabe, Vorgabe::Nein);
    EXPECT_EQ(datei_lesen(datei), stand);
    meldungen.enter = false;

    frueher();
    stand = datei_lesen(datei);
    // Even a Yes must not delete here: position 3 now holds the reading of 01.01.2024, not the one
    // shown.
    meldungen.antworten = {Antwort::Ja};
    e.Button4Click();
    EXPECT_EQ(datei_lesen(datei), stand);
    EXPECT_EQ(meldungen.letzter(), kDateiGeaendert);
    EXPECT_EQ(datensatz_nr, 4);
    // The editor has caught up with position 4, so the second attempt succeeds. Three of the four
    // readings remain, and 01.01.2024 at the end shows that the one of 02.01.2024 was removed.
    meldungen.antworten = {Antwort::Ja};
    e.Button4Click();
    EXPECT_EQ(alle<TPef_satz>(datei).size(), 3u);
    EXPECT_EQ(alle<TPef_satz>(datei).back().datum.get(), QStringLiteral("01.01.2024"));
}
