/*
 * Exercises the plan file and the functions around it: storing, changing and deleting records,
 * filling the selection lists, building a record from typed input and finding the weekdays of a
 * period. Records lie in the file in order of their begin date, and a plan is addressed by its
 * one-based position. Changing or deleting also needs the record as it was loaded, because
 * positions shift whenever another plan is stored or moved. The insert position, the plan count
 * and the selection lists are shared state, so several tests preset them to see what a call
 * overwrites or leaves alone.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "tests/plans/plan_hilfen.h"
#include "platform/befehl_namen.h"
#include "storage/auswahl_namen.h"
#include "plans/plan_texte.h"

namespace {

using PlanDateiTest = PlanTest;

TEST_F(PlanDateiTest, StoresInBeginDateOrderWithEqualDatesAfterAndCreatesAMissingFile) {
    ASSERT_FALSE(existiert("Buch.Apl"));
    // The stale value must not influence the first store, which has to report position 1.
    einfuege_position = 7;  // left by a store into another file
    PlanErgebnis r = aplan_sortieren(plan("05.03.2024", "06.03.2024", "B"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.position, 1);
    // (begin date, name, expected position)
    const struct {
        const char* beginn;
        const char* name;
        int position;
    } faelle[] = {
        {"01.03.2024", "A", 1},   // earlier than all: first
        {"05.03.2024", "B2", 3},  // equal to B: after it
        {"01.03.2024", "A2", 2},  // equal to A: after A, before B
        {"31.12.2024", "Z", 5},   // later than all: appended
        {"05.03.2024", "B3", 5},  // after B and B2, before Z
    };
    // The cases build on each other, so their order matters. After A, A2, B and B2 are in place, Z
    // goes to 5; B3 then also gets 5 and pushes Z to 6.
    for (const auto& f : faelle) {
        r = aplan_sortieren(
            plan(QString::fromLatin1(f.beginn), QStringLiteral("31.12.2024"), QString::fromLatin1(f.name)));
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.position, f.position) << f.name;
    }
    EXPECT_EQ(medikamente(), (QStringList{"A", "A2", "B", "B2", "B3", "Z"}));
    // The file is nothing but records of 1840 bytes each, without a header or trailer.
    EXPECT_EQ(datei_lesen("Buch.Apl").size(), 6 * 1840);
}

TEST_F(PlanDateiTest, AnUnreadableStoredDateTakesTheNewPlanRightAfterIt) {
    // Written as given, not sorted: C is older than A but stands last.
    schreiben({plan("01.01.2024", "", "A"), plan("xx.01.2024", "", "kaputt"), plan("01.01.2023", "", "C")});
    // The search stops at the first later date, here A. Dates are compared as dates: as text,
    // "01.06.2022" would sort behind "01.01.2024".
    ASSERT_TRUE(aplan_sortieren(plan("01.06.2022", "", "neu")).ok);
    EXPECT_EQ(medikamente(), (QStringList{"neu", "A", "kaputt", "C"}));
    // This plan is later than every readable date and would otherwise be appended after C. The
    // unreadable date ends the search, so C is not looked at.
    ASSERT_TRUE(aplan_sortieren(plan("01.06.2025", "", "spaet")).ok);
    EXPECT_EQ(medikamente(), (QStringList{"neu", "A", "kaputt", "spaet", "C"}));
}

TEST_F(PlanDateiTest, ReaderAddsDistinctValuesAndLeavesEverythingAloneWithoutAFile) {
    auswahl::hinzufuegen(auswahl::liste(auswahl::kAnwendung, 1), QStringLiteral("Aus der Medikamentendatei"));
    // An arbitrary count that must survive, since a missing file is not the same as an empty one.
    aplan_anzahl = 9;
    aplan_einlesen();  // no file
    EXPECT_EQ(aplan_anzahl, 9);
    EXPECT_EQ(auswahl::eintraege(auswahl::liste(auswahl::kAnwendung, 1)), QStringList{"Aus der Medikamentendatei"});
    EXPECT_TRUE(auswahl::eintraege(auswahl::liste(auswahl::kAnwendungAendern, 1)).isEmpty());

    // The third name differs in case alone and adds no entry: the comparison ignores case and the
    // first spelling stays.
    TAplan_satz a = plan("01.01.2024", "", "Ibuprofen"), b = plan("02.01.2024", "", "Ibuprofen"),
                c = plan("03.01.2024", "", "ibuprofen");
    a.dosierung.set(QStringLiteral("400 mg"));
    c.anwendungsart.set(QStringLiteral("Tablette"));
    schreiben({a, b, c});
    aplan_einlesen();
    EXPECT_EQ(aplan_anzahl, 3);
    EXPECT_EQ(auswahl::eintraege(auswahl::liste(auswahl::kAnwendung, 1)),
              (QStringList{"Aus der Medikamentendatei", "Ibuprofen"}));
    // List 2 takes the kind of application and list 3 the dosage. Plans that leave these fields
    // empty add no blank entry.
    EXPECT_EQ(auswahl::eintraege(auswahl::liste(auswahl::kAnwendung, 2)), QStringList{"Tablette"});
    EXPECT_EQ(auswahl::eintraege(auswahl::liste(auswahl::kAnwendung, 3)), QStringList{"400 mg"});
    // The lists for changing end up equal to the others, including the entry that was put into the
    // first list by hand and did not come from the plan file.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(auswahl::eintraege(auswahl::liste(auswahl::kAnwendungAendern, i + 1)),
                  auswahl::eintraege(auswahl::liste(auswahl::kAnwendung, i + 1)));
}

// Day index 0 is Monday and 6 is Sunday. A value reaches the record if both its weekday and its
// time of day are ticked; anything else typed is dropped.
TEST_F(PlanDateiTest, BuildsFromZeroWithBlocksOnlyForTickedDaysAndCutTexts) {
    Planeingabe e;
    e.patient = QStringLiteral("  Anna  ");
    e.medikament = QString(90, u'm');
    e.beginnen_am = QStringLiteral("01.01.2024");
    e.beenden_am = QStringLiteral("07.01.2024");
    e.zeit_beginn = QStringLiteral("08:00");
    e.zeit_ende = QStringLiteral("  :  ");
    // Tuesday: Abends "2 " ticked; Morgens typed but not ticked. Thursday: "Alle" every 06:00.
    // Sunday: values typed, but the weekday is not ticked.
    e.tage[1].tag = true;
    e.tage[1].zeit = {false, false, true, false};
    e.tage[1].menge = {QStringLiteral("9"), {}, QStringLiteral("2 "), {}};
    e.tage[3].tag = true;
    e.tage[3].alle = true;
    e.tage[3].stunden = QStringLiteral("06:00");
    e.tage[3].menge_alle = QStringLiteral("1/2");
    e.tage[6].zeit = {true, true, true, true};
    e.tage[6].menge = {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")};
    const TAplan_satz s = aplan_bauen(e);
    EXPECT_EQ(s.patient.get(), "Anna");
    // The 90 typed characters are cut to the 80 the field holds.
    EXPECT_EQ(s.medikament.get(), QString(80, u'm'));
    EXPECT_EQ(s.zeit_beginn.get(), "08:00");
    // An unfilled time mask is stored as it stands, blanks and colon included, whereas the
    // patient's name is trimmed.
    EXPECT_EQ(s.zeit_ende.get(), "  :  ");
    const int tage[7] = {0, 1, 0, 1, 0, 0, 0};
    for (int d = 0; d < 7; ++d) EXPECT_EQ(s.wochentag[d], tage[d]) << d;
    // Set for the whole plan because one day, Thursday, uses "Alle".
    EXPECT_EQ(s.alle_vorhanden, 1);
    EXPECT_EQ(s.tage[1].abends, 1);
    EXPECT_EQ(s.tage[1].menge_abends.get(), "2 ");  // as typed
    EXPECT_EQ(s.tage[1].morgens, 0);
    EXPECT_EQ(s.tage[1].menge_morgens.len(), 0u);
    EXPECT_EQ(s.tage[3].alle, 1);
    EXPECT_EQ(s.tage[3].alle_stunden.get(), "06:00");
    // Comparing the raw 148 bytes of a day block also finds leftovers that the text getters would
    // not show. Sunday is among these days although its amounts were typed.
    const QByteArray null(148, '\0');
    for (int d : {0, 2, 4, 5, 6}) EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&s.tage[d]), 148), null) << d;
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(s.fueller_1436), 404), QByteArray(404, '\0'));
}

TEST_F(PlanDateiTest, WeekdaysOfAPeriodFollowTheCalendarWhateverTheLocale) {
    const QLocale alt;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // (from, to, Monday … Sunday)
    const struct {
        const char* von;
        const char* bis;
        std::array<bool, 7> tage;
    } faelle[] = {
        {"01.01.2024", "03.01.2024", {true, true, true, false, false, false, false}},    // Mon–Wed
        {"05.01.2024", "08.01.2024", {true, false, false, false, true, true, true}},     // Fri–Mon across a week
        {"30.01.2024", "02.02.2024", {false, true, true, true, true, false, false}},     // Tue–Fri across a month
        {"28.02.2024", "01.03.2024", {false, false, true, true, true, false, false}},    // leap day
        {"26.01.2024", "03.02.2024", {true, true, true, true, true, true, true}},        // more than a week
        {"10.01.2024", "08.01.2024", {false, false, true, false, false, false, false}},  // end before begin
    };
    // The explicit format reads the dates independently of the default locale. For 05.01. to
    // 08.01.2024 the days run Friday, Saturday, Sunday, Monday, so indexes 4, 5, 6 and 0 are set.
    // With the end before the beginning, just the begin day counts: 10.01.2024 gives Wednesday,
    // index 2.
    for (const auto& f : faelle)
        EXPECT_EQ(wochentage_im_zeitraum(QDate::fromString(QString::fromLatin1(f.von), QStringLiteral("dd.MM.yyyy")),
                                         QDate::fromString(QString::fromLatin1(f.bis), QStringLiteral("dd.MM.yyyy"))),
                  f.tage)
            << f.von << " " << f.bis;
    QLocale::setDefault(alt);
}

TEST_F(PlanDateiTest, ChangeAndDeleteOnlyTheLoadedPlanAtItsPlace) {
    std::vector<TAplan_satz> fuenf;
    for (int i = 1; i <= 5; ++i)
        fuenf.push_back(plan(QStringLiteral("0%1.01.2024").arg(i), "", QStringLiteral("P%1").arg(i)));
    schreiben(fuenf);
    // A copy of the record as loaded; it later serves as proof that the position still holds the
    // same plan.
    const TAplan_satz zwei = *aplan_lesen(2);
    TAplan_satz neu = zwei;
    neu.beginnen_am.set(QStringLiteral("01.02.2024"));
    // A new begin date moves the record: with 01.02. it is later than P3 to P5 and goes from
    // position 2 to 5, while those three move up by one.
    PlanErgebnis r = aplan_aendern(2, zwei, neu);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.position, 5);
    EXPECT_EQ(medikamente(), (QStringList{"P1", "P3", "P4", "P5", "P2"}));

    // Position 2 holds another plan now, position 0 and 6 none: nothing is touched.
    const QByteArray vorher = datei_lesen("Buch.Apl");
    for (int n : {2, 0, 6}) {
        r = aplan_aendern(n, zwei, neu);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.fehler, plan_text::kPlanVerschoben);
        EXPECT_FALSE(aplan_loeschen(n, zwei).ok);
    }
    EXPECT_EQ(datei_lesen("Buch.Apl"), vorher);

    // Deleting needs the changed record, since that is what position 5 holds now.
    ASSERT_TRUE(aplan_loeschen(5, neu).ok);
    EXPECT_EQ(medikamente(), (QStringList{"P1", "P3", "P4", "P5"}));
    // The only plan of a file, changed, is again the only record.
    schreiben({plan("01.01.2024", "", "allein")});
    const TAplan_satz allein = *aplan_lesen(1);
    TAplan_satz geaendert = allein;
    geaendert.medikament.set(QStringLiteral("anders"));
    ASSERT_TRUE(aplan_aendern(1, allein, geaendert).ok);
    EXPECT_EQ(medikamente(), QStringList{"anders"});
}

}  // namespace
