/*
 * Exercises plan 2, whose twenty rows are split into two pages of ten and carry either ticked
 * times with amounts or one "alle" entry with hours. aplan_m_bauen turns a Plan2Eingabe into the
 * record stored in Buch.Apm, where plans are sorted by their beginning. Changing or deleting takes
 * a position together with the plan last read there, and is refused once another plan stands at
 * that position. The entry and the change window have a common base and address rows from 1
 * through zeilen, while record arrays count from 0. Reports are drawn into a Seitenliste and then
 * written as PDF.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <algorithm>
#include <functional>

#include "tests/support/pdf_text.h"
#include "appearance/farben.h"
#include "appearance/stilmanager.h"
#include "mainwindow/befehle.h"
#include "mainwindow/befehle_plans.h"
#include "tests/plans/plan_fenster_hilfen.h"
#include "tests/support/fenster_hilfen.h"
#include "tests/support/pdf_rand.h"
#include "platform/befehl_namen.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tfenster.h"
#include "platform/gui/tzeitedit.h"
#include "plans/plan_bericht.h"
#include "plans/plan_haken.h"
#include "plans/plan_texte.h"
#include "plans/tanw_anz.h"
#include "plans/tanwendung_m.h"
#include "plans/tanwendung_m_aendern.h"
#include "reports/druckausgabe.h"
#include "reports/seitenliste.h"
#include "reports/seitenrahmen.h"
#include "reports/druckfenster.h"
#include "storage/auswahl_namen.h"
#include "storage/einstellungen.h"

// Rectangles and points readable in failure messages.
static void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
// GoogleTest finds PrintTo through the namespace of the printed type. Qt's classes live in the
// global namespace, so both functions stand outside the unnamed one below.
static void PrintTo(const QPoint& p, std::ostream* os) { *os << p.x() << ',' << p.y(); }

namespace {

// A plan-2 record with the given names in rows 1 … (an empty name leaves its row empty).
TAplan_m_satz plan2(const QString& beginn, const QStringList& namen, const QString& patient = QStringLiteral("Anna")) {
    Plan2Eingabe e;
    e.patient = patient;
    e.beginnen_am = beginn;
    e.beenden_am = QStringLiteral("31.12.2026");
    // Name r goes to row r + 1, so at most twenty names fit. The beginning is passed on as text,
    // which lets tests build plans with a date that does not exist.
    for (int r = 0; r < namen.size(); ++r) e.zeilen[static_cast<std::size_t>(r)].medikament = namen[r];
    return aplan_m_bauen(e);
}

// Tells whether n bytes from p are zero. Looking at raw memory also finds leftovers behind a zero
// length byte, which reading the text with get() would hide. For n = 0 the result is true.
bool null_ab(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i)
        if (b[i] != 0) return false;
    return true;
}

// Gives the tests direct access to the plan file, past the windows, and short ways to open both
// windows.
class Plan2Test : public PlanFensterBasis {
protected:
    // Writes the plans in the given order, neither sorted nor checked, so a test can set positions
    // freely and store an invalid date.
    void schreiben2(const std::vector<TAplan_m_satz>& saetze) {
        SatzDatei d(pfad("Buch.Apm"), sizeof(TAplan_m_satz));
        ASSERT_TRUE(d.leer_anlegen());
        for (const TAplan_m_satz& s : saetze) ASSERT_TRUE(d.anhaengen(&s));
    }
    // Reads the file anew on each call and returns copies, so a result taken before a store does
    // not show that store.
    std::vector<TAplan_m_satz> alle2() const { return TypDatei<TAplan_m_satz>(pfad("Buch.Apm")).alle(); }
    // Row 1 of each plan in file order, enough to recognise the plans and their order. A plan
    // whose first row is unnamed contributes an empty string.
    QStringList ersten() const {
        QStringList r;
        for (const auto& s : alle2()) r << s.medikament[0].get();
        return r;
    }
    TAnwendung_m* erfassen_oeffnen() {
        EXPECT_TRUE(befehl_ausfuehren(befehl_name::kAnwendungsplan2erfassen));
        return TAnwendung_m::instanz();
    }
    // Goes through the list window as a user would; zeile counts from 1 and is the plan's position
    // in the file.
    TAnwendung_m_aendern* aendern_oeffnen(int zeile) {
        return aendern_ueber_liste<TAnw_anz_m, TAnwendung_m_aendern>(befehl_name::kAnwendungsplan2anzeigen, zeile);
    }
};

TEST_F(Plan2Test, RowsKeepTheirPlaceAndOnlyNamedRowsCarryASchedule) {
    Plan2Eingabe e;
    e.patient = QStringLiteral("  Anna  ");
    e.beginnen_am = QStringLiteral("01.03.2026");
    e.beenden_am = QStringLiteral("31.03.2026");
    // Longer than the field on purpose: 45 characters are cut to 40, and the amount of 25 below to
    // 20.
    e.zeilen[1].medikament = QString(45, u'M');
    e.zeilen[1].plan.zeit = {true, false, true, false};
    // Times 2 and 4 are not ticked, so their amounts "x" and "y" are dropped and just "1…" and "2"
    // count.
    e.zeilen[1].plan.menge = {QString(25, u'1'), QStringLiteral("x"), QStringLiteral("2"), QStringLiteral("y")};
    e.zeilen[4].medikament = QStringLiteral("Ibu");
    e.zeilen[4].plan.alle = true;
    e.zeilen[4].plan.stunden = QStringLiteral("08:00");
    e.zeilen[4].plan.menge_alle = QStringLiteral("1");
    e.zeilen[2].plan.zeit = {true, true, true, true};  // ticks without a name are not stored
    e.zeilen[2].plan.menge = {QStringLiteral("9"), {}, {}, {}};
    const TAplan_m_satz s = aplan_m_bauen(e);
    EXPECT_EQ(s.patient.get(), "Anna");
    EXPECT_EQ(s.anzahl_medikamente, 2);
    // Set because row 5 uses "alle"; a single such row is enough, and the second record below
    // shows 0 without one.
    EXPECT_EQ(s.alle_vorhanden, 1);
    EXPECT_EQ(s.medikament[1].get(), QString(40, u'M'));
    EXPECT_EQ(s.zeilen[1].morgens, 1);
    EXPECT_EQ(s.zeilen[1].mittags, 0);
    EXPECT_EQ(s.zeilen[1].menge_morgens.get(), QString(20, u'1'));
    EXPECT_TRUE(s.zeilen[1].menge_mittags.get().isEmpty());
    EXPECT_EQ(s.zeilen[4].alle, 1);
    EXPECT_EQ(s.zeilen[4].alle_stunden.get(), "08:00");
    EXPECT_EQ(s.zeilen[4].morgens, 0);
    // Row 3 had ticks and an amount but no name, and it must be as blank as the rows that were not
    // touched.
    for (int r : {0, 2, 3, 5, 19}) {
        EXPECT_TRUE(null_ab(&s.medikament[r], sizeof s.medikament[r])) << r;
        EXPECT_TRUE(null_ab(&s.zeilen[r], sizeof s.zeilen[r])) << r;
    }

    Plan2Eingabe nur20;
    nur20.zeilen[19].medikament = QStringLiteral("Letztes");
    const TAplan_m_satz t = aplan_m_bauen(nur20);
    EXPECT_EQ(t.anzahl_medikamente, 1);
    EXPECT_EQ(t.alle_vorhanden, 0);
    const auto* b = reinterpret_cast<const char*>(&t);
    // A name takes 41 bytes, one for the length and 40 for the text. The names begin at 320, so
    // row 20 starts at 320 + 19 * 41 = 1099, with length 7 in front of "Letztes".
    EXPECT_EQ(QByteArray(b + 1099, 8), QByteArray("\x07Letztes", 8));
    // These 779 bytes are the names of rows 1 to 19, which must stay zero; the name of row 20 ends
    // at 1099 + 41 = 1140, where the next check goes on.
    EXPECT_TRUE(null_ab(b + 320, 1099 - 320));
    EXPECT_TRUE(null_ab(b + 1140, 3952 - 1140));
}

TEST_F(Plan2Test, ChangeAndDeleteTheLastPlanAndRefuseAPlanMovedByAnotherStore) {
    schreiben2({plan2("01.01.2026", {"A"}), plan2("01.02.2026", {"B"}), plan2("01.03.2026", {"C"})});
    // The plan as read is handed back with the change, so the store can tell whether position 3
    // still holds it.
    const TAplan_m_satz c = *aplan_m_lesen(3);
    PlanErgebnis r = aplan_m_aendern(3, c, plan2("15.01.2026", {"C2"}));
    ASSERT_TRUE(r.ok);
    // 15 January falls between A on 1 January and B on 1 February, so the plan moves from position
    // 3 to 2.
    EXPECT_EQ(r.position, 2);
    EXPECT_EQ(ersten(), (QStringList{"A", "C2", "B"}));
    // Another store moves plan 3 ("B") to 4: its change and delete are refused, nothing changes.
    const TAplan_m_satz b = *aplan_m_lesen(3);
    // The plan of 2025 sorts to the front and shifts the others by one; position 3 now holds "C2",
    // which does not match the copy of B.
    ASSERT_TRUE(aplan_m_sortieren(plan2("01.01.2025", {"früh"})).ok);
    const QByteArray vorher = datei_lesen("Buch.Apm");
    r = aplan_m_aendern(3, b, plan2("01.02.2026", {"B2"}));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.fehler, plan_text::kPlanVerschoben);
    EXPECT_FALSE(aplan_m_loeschen(3, b).ok);
    EXPECT_FALSE(aplan_m_loeschen(9, b).ok);  // above the count
    EXPECT_EQ(datei_lesen("Buch.Apm"), vorher);
    // The last plan deleted; position 0 stores the plan as a new one.
    ASSERT_TRUE(aplan_m_loeschen(4, b).ok);
    EXPECT_EQ(ersten(), (QStringList{"früh", "A", "C2"}));
    ASSERT_TRUE(aplan_m_aendern(0, TAplan_m_satz{}, plan2("01.06.2026", {"neu"})).ok);
    EXPECT_EQ(ersten(), (QStringList{"früh", "A", "C2", "neu"}));
    // Four records of 4728 bytes: refused calls and moves leave nothing behind in the file.
    EXPECT_EQ(datei_lesen("Buch.Apm").size(), 4 * 4728);
}

TEST_F(Plan2Test, EntryChecksInOrderStoresAndKeepsNamesForTheNextPlan) {
    TAnwendung_m* e = erfassen_oeffnen();
    EXPECT_EQ(e->windowTitle(), "Anwendungsdaten erfassen für Anna Muster");
    EXPECT_EQ(e->Edit111->text(), "Anna");
    e->Button1Click();  // end date and medication missing
    // There is no message about the beginning, so the window opens with a valid date there. The
    // messages come in the order of the checks.
    EXPECT_EQ(meldungen.texte(), (QStringList{plan_text::kEndeFalsch, plan_text::kMedikamentFehlt}));
    EXPECT_FALSE(QFile::exists(pfad("Buch.Apm")));
    meldungen.gezeigt.clear();

    e->DateEdit1->setText(QStringLiteral("01.03.2026"));
    e->DateEdit2->setText(QStringLiteral("31.03.2026"));
    e->zeilen->name(2)->setText(QStringLiteral("Metoprolol"));
    e->zeilen->zeit_box(2, 1)->setChecked(true);
    // Ticked times and "alle" exclude each other within a row: ticking one side disables the
    // other, as row 5 shows the other way round.
    EXPECT_FALSE(e->zeilen->alle_box(2)->isEnabled());
    e->zeilen->menge(2, 1)->setText(QStringLiteral("1"));
    e->zeilen->name(5)->setText(QStringLiteral("Ibuprofen"));
    e->zeilen->alle_box(5)->setChecked(true);
    EXPECT_FALSE(e->zeilen->zeit_box(5, 1)->isEnabled());
    e->zeilen->stunden(5)->setText(QStringLiteral("08:00"));
    e->zeilen->alle_menge(5)->setText(QStringLiteral("1"));
    e->Button1Click();
    EXPECT_TRUE(meldungen.texte().isEmpty());
    ASSERT_EQ(alle2().size(), 1u);
    // Taken as a copy, because alle2() returns a temporary vector.
    const TAplan_m_satz s = alle2()[0];
    EXPECT_EQ(s.anzahl_medikamente, 2);
    EXPECT_EQ(s.medikament[1].get(), "Metoprolol");
    EXPECT_EQ(s.zeilen[1].menge_morgens.get(), "1");
    EXPECT_EQ(s.zeilen[4].alle_stunden.get(), "08:00");
    EXPECT_EQ(s.alle_vorhanden, 1);
    // Unlike the medication plan's entry window, this one stays open after storing. Ticks and
    // dates are cleared for the next plan while the names remain.
    EXPECT_EQ(e->windowTitle(), plan_text::kGespeichert);
    EXPECT_TRUE(e->isVisible());
    EXPECT_FALSE(e->zeilen->zeit_box(2, 1)->isChecked());
    EXPECT_FALSE(e->zeilen->alle_box(5)->isChecked());
    EXPECT_TRUE(e->DateEdit1->leer());
    EXPECT_EQ(e->zeilen->name(5)->text(), "Ibuprofen");
}

TEST_F(Plan2Test, PicksFillTheFirstEmptyRowAndRowElevenTurnsThePage) {
    auswahl::hinzufuegen(auswahl::liste(auswahl::kAnwendungM, 2), QStringLiteral("Ibu"));
    auswahl::hinzufuegen(auswahl::liste(auswahl::kAnwendungMAendern, 2), QStringLiteral("Ibu"));
    TAnwendung_m* e = erfassen_oeffnen();
    // Starts from twenty empty names, so the first free row is known whatever the window held
    // before.
    for (int r = 1; r <= 20; ++r) e->zeilen->name(r)->clear();
    ASSERT_EQ(e->ListBox2->count(), 1);
    for (int r = 1; r <= 10; ++r) e->zeilen->name(r)->setText(QStringLiteral("x"));
    // The one gap on page 1. The pick has to go there although row 11 and the rows after it are
    // empty too.
    e->zeilen->name(3)->clear();
    e->ListBox2Click(e->ListBox2->item(0));
    EXPECT_EQ(e->zeilen->name(3)->text(), "Ibu");
    EXPECT_EQ(e->zeilen->seite(), 1);
    EXPECT_EQ(e->GroupBox2->title(), "Medikanent");
    // With rows 1 to 10 named, row 11 is the first free one; it lies on page 2, so the window has
    // to turn to it.
    e->ListBox2Click(e->ListBox2->item(0));
    EXPECT_EQ(e->zeilen->name(11)->text(), "Ibu");
    EXPECT_EQ(e->zeilen->seite(), 2);
    for (int r = 12; r <= 20; ++r) e->zeilen->name(r)->setText(QStringLiteral("y"));
    e->ListBox2Click(e->ListBox2->item(0));  // all twenty named: nothing written
    EXPECT_EQ(e->zeilen->name(20)->text(), "y");

    // The change window's own list and captions.
    schreiben2({plan2("01.01.2026", {"A"})});
    TAnwendung_m_aendern* a = aendern_oeffnen(1);
    // Both windows build their rows the same way but name the fields differently, so code that
    // looks up a field by object name has to know its window.
    EXPECT_EQ(a->zeilen->name(8)->objectName(), "Edit1111");
    EXPECT_EQ(e->zeilen->name(8)->objectName(), "Edit110");
    a->Edit111Click();
    EXPECT_EQ(a->GroupBox2->title(), "Patient");
    // Switches the list from patients back to medications, which the pick below needs to land in a
    // row.
    a->EditMedikamentClick();
    EXPECT_EQ(a->GroupBox2->title(), "Medikanent");
    a->ListBox2Click(a->ListBox2->item(0));
    // The plan names row 1 alone, so row 2 is the first free one.
    EXPECT_EQ(a->zeilen->name(2)->text(), "Ibu");
    EXPECT_EQ(e->zeilen->name(3)->text(), "Ibu");  // the entry is untouched
}

TEST_F(Plan2Test, ChangeWindowShowsChangesDeletesAndPrintsItsPlan) {
    TAplan_m_satz kaputt = plan2("31.02.2026", {"", "Rest"});
    // The evening is time 3 in the window, as zeit_box(2, 3) and menge(2, 3) show below.
    kaputt.zeilen[1].abends = 1;
    kaputt.zeilen[1].menge_abends.set(QStringLiteral("2"));
    schreiben2({plan2("01.01.2026", {"A"}), kaputt});
    TAnwendung_m_aendern* a = aendern_oeffnen(2);
    EXPECT_EQ(a->Label5->text(), "2");
    EXPECT_EQ(a->Label16->text(), "2");
    // Plan 2 is the last one, so the button leading on to the next plan is off.
    EXPECT_FALSE(a->Button8->isEnabled());
    EXPECT_TRUE(a->Button7->isEnabled());
    // The rows of a plan with an invalid date are shown all the same.
    EXPECT_EQ(a->zeilen->name(2)->text(), "Rest");
    EXPECT_TRUE(a->zeilen->zeit_box(2, 3)->isChecked());
    EXPECT_EQ(a->zeilen->menge(2, 3)->text(), "2");
    a->Button1Click();  // the invalid date is refused, the window stays
    EXPECT_EQ(meldungen.texte(), QStringList{plan_text::kBeginnFalsch});
    EXPECT_TRUE(a->isVisible());
    meldungen.gezeigt.clear();
    // The new beginning lies before plan A, so the changed plan becomes the first record and A the
    // second.
    a->DateEdit1->setText(QStringLiteral("01.02.2025"));
    a->Button1Click();
    EXPECT_TRUE(meldungen.texte().isEmpty());
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(a->windowTitle(), plan_text::kGespeichert);
    ASSERT_EQ(alle2().size(), 2u);
    EXPECT_EQ(alle2()[0].medikament[1].get(), "Rest");
    EXPECT_EQ(alle2()[0].zeilen[1].menge_abends.get(), "2");

    a = aendern_oeffnen(2);
    a->Button2Click();
    TForm14* druck = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TForm14*>(w)) druck = f;
    ASSERT_NE(druck, nullptr);
    QStringList texte;
    // Reads the texts from the page list of the print window itself, without going through a PDF.
    for (const SeitenElement* t : druck->seiten().seite(0).texte()) texte << t->text;
    EXPECT_TRUE(texte.contains("A"));
    EXPECT_EQ(druck->Label2->text(), plan_text::kPlan2Drucken);
    EXPECT_EQ(druck->eigene_drucker_art(), kDruckAnwendungsplan);  // its "Druckeinstellung"
    druck->Button3Click();

    a = aendern_oeffnen(2);
    meldungen.antworten.push_back(Antwort::Ja);
    a->Button5Click();
    // A was deleted and the plan with "Rest" in row 2 is left. Its first row is unnamed, so the
    // result is one empty string and not an empty list.
    EXPECT_EQ(ersten(), QStringList{""});
    EXPECT_FALSE(a->isVisible());
}

// Both windows open at their own client area (wider only where the rows need it) and place,
// and keep both while the pages change and plans are paged: the two pages share one place.
TEST_F(Plan2Test, WindowsKeepTheirSizeAndPlaceWhileThePagesChange) {
    // Plans with ticked times on both pages.
    auto zweiseitig = [](const QString& beginn) {
        Plan2Eingabe e;
        e.patient = QStringLiteral("Anna");
        e.beginnen_am = beginn;
        e.beenden_am = QStringLiteral("31.12.2026");
        // Indexes 0, 11 and 19 are rows 1, 12 and 20, one on page 1 and two on page 2.
        for (std::size_t r : {0u, 11u, 19u}) {
            e.zeilen[r].medikament = QStringLiteral("Ibu");
            e.zeilen[r].plan.zeit = {true, false, true, false};
            e.zeilen[r].plan.menge = {QStringLiteral("1"), {}, QStringLiteral("2"), {}};
        }
        return aplan_m_bauen(e);
    };
    schreiben2({zweiseitig(QStringLiteral("01.01.2026")), zweiseitig(QStringLiteral("01.02.2026"))});
    const QScreen* schirm = QGuiApplication::primaryScreen();
    const QRect bild = schirm->geometry();
    const QRect arbeit = schirm->availableGeometry();
    // Expected corner of a window: placed on the full screen with the given offset, moved by the
    // screen's origin, then fitted into the area left free by panels. It uses TFenster's own
    // helpers, so it checks which values the window passes to them rather than their arithmetic.
    auto lage = [&](const QSize& rahmen, int unter_mitte) {
        return TFenster::auf_arbeitsflaeche(
            bild.topLeft() + TFenster::zentrier_position(bild.size(), rahmen, 0, 0, unter_mitte), rahmen, arbeit);
    };

    struct Fall {
        const char* name;
        std::function<TAnwendungMFormular*()> oeffnen;
        QSize flaeche;
        int unter_mitte;
    };
    // The order matters: the second case leaves the change window open on plan 1 and page 1, where
    // the paging part below carries on.
    const Fall faelle[] = {
        {"Anwendungsplan2 erfassen", [this] { return erfassen_oeffnen(); }, {809, 551}, 50},
        {"Anwendungsplan2 anzeigen", [this] { return aendern_oeffnen(1); }, {806, 568}, 30},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TAnwendungMFormular* w = f.oeffnen();
        // Lets pending show and layout events run, so the frame measured next is the final one.
        QApplication::processEvents();
        const QRect rahmen = w->frameGeometry();
        EXPECT_EQ(w->height(), f.flaeche.height());
        // The rows may need more width than the window's own size, depending on font and style,
        // and then the minimum wins.
        EXPECT_EQ(w->width(), std::max(f.flaeche.width(), w->minimumSizeHint().width()));
        EXPECT_EQ(rahmen.topLeft(), lage(rahmen.size(), f.unter_mitte));
        EXPECT_LE(rahmen.bottom(), arbeit.bottom());

        // As the user does it: page 2, a time ticked in row 12 and its amount typed, page 1.
        w->ColorButton2->click();
        w->zeilen->name(12)->setText(QStringLiteral("Test"));
        w->zeilen->zeit_box(12, 2)->click();
        // Ticking a time moves the cursor to its amount, so the user can type at once. The test
        // stops here if it does not.
        ASSERT_EQ(QApplication::focusWidget(), w->zeilen->menge(12, 2));
        tippen(w->zeilen->menge(12, 2), QStringLiteral("1"));
        // Taken while page 2 is shown, to be compared with the box of page 1 after turning back.
        const QRect seite2 = w->zeilen->GroupBox4->geometry();
        w->ColorButton1->click();
        QApplication::processEvents();
        EXPECT_EQ(w->frameGeometry(), rahmen);
        EXPECT_EQ(w->zeilen->GroupBox1->geometry(), seite2);
        EXPECT_TRUE(w->zeilen->GroupBox1->isVisible());
        EXPECT_FALSE(w->zeilen->GroupBox4->isVisible());
    }

    // Paging fills both pages of each plan in turn; the window stays where it is.
    TAnwendung_m_aendern* a = TAnwendung_m_aendern::instanz();
    // The window is still the one from the second case, with unsaved input in row 12; paging must
    // neither move nor resize it.
    const QRect rahmen = a->frameGeometry();
    a->Button8->click();
    EXPECT_EQ(a->Label5->text(), "2");
    a->Button6->click();
    QApplication::processEvents();
    EXPECT_EQ(a->frameGeometry(), rahmen);
    EXPECT_EQ(a->zeilen->seite(), 1);
    // Row 12 lies on the hidden page 2, and its tick at time 3 comes from the stored plan.
    EXPECT_TRUE(a->zeilen->zeit_box(12, 3)->isChecked());
}

TEST_F(Plan2Test, ReportPrintsNamedRowsInTheirSlotsOnOnePage) {
    ASSERT_TRUE(drucker_lesen());
    TDrucker_eintrag& e = drucker_satz.eintraege[drucker_eintrag_nr(kDruckAnwendungsplan)];
    e.zeilenabstand = 0;
    e.linker_rand = 0;
    e.anzahl_zeilen = 1;  // would have begun a page of only the header
    drucker_satz.plan_linie = 0;
    // Rows 3 and 4 stay unnamed to show what the report does with a gap. The invalid beginning is
    // printed as it is.
    TAplan_m_satz s = plan2("31.02.2026", {"Eins", "Zwei", "", "", "Fuenf"});
    s.zeilen[0].menge_morgens.set(QStringLiteral("1/2"));
    schreiben2({s});
    Seitenliste l;
    EXPECT_EQ(anwendungsplan_m_zeichnen(l, 1), 3);
    ASSERT_EQ(l.anzahl(), 1);
    std::map<QString, int> y;
    for (const SeitenElement* t : l.seite(0).texte()) y[t->text] = t->y;
    EXPECT_EQ(y["Zwei"] - y["Eins"], 22);
    // Row 5 stands four slots below row 1, 4 * 22 = 88: unlike the medication plan's report, this
    // one leaves unnamed rows as gaps.
    EXPECT_EQ(y["Fuenf"] - y["Eins"], 88);
    EXPECT_EQ(y["Eins"], kSeitenRand + 3 + 4 * text_hoehe + 22);
    // The amount is drawn with three blanks behind it, and the map is keyed by the exact text.
    EXPECT_TRUE(y.count("1/2   "));

    // Beyond the file: the header of an empty plan and no rows.
    EXPECT_EQ(anwendungsplan_m_zeichnen(l, 2), 0);
    // Still one page after a second drawing into the same list, so a drawing replaces the pages
    // before it.
    ASSERT_EQ(l.anzahl(), 1);

    EXPECT_EQ(anwendungsplan_m_zeichnen(l, 1), 3);
    // A missing tool fails the test instead of skipping it, so the PDF check cannot drop out
    // unnoticed.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "pdftotext missing";
    const QString datei = pfad(QStringLiteral("plan2.pdf"));
    QString fehler;
    ASSERT_TRUE(pdf_schreiben(datei, l, &fehler, QStringLiteral("Drucken"))) << fehler.toStdString();
    pdf_rand_pruefen(datei, l);
    const QString text = pdf_text(datei);
    for (const char* erwartet :
         {"Anwendungsplan für", "Patient", "Anna", "Medikament", "Eins", "Fuenf", "Stunden", "31.02.2026", "Seite"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet))) << erwartet << "\n" << text.toStdString();
}

// Makes pictures of both windows and the preview, and is skipped unless the environment variable
// is set.
TEST_F(Plan2Test, WindowsLookFinished) {
    if (qEnvironmentVariable("SALVORANTES_BILDER").isEmpty()) GTEST_SKIP() << "no picture folder";
    for (const char* m : {"Metoprolol 47,5", "Ibuprofen 400", "Ramipril 5", "Simvastatin 20"}) {
        auswahl::hinzufuegen(auswahl::liste(auswahl::kAnwendungM, 2), QString::fromUtf8(m));
        auswahl::hinzufuegen(auswahl::liste(auswahl::kAnwendungMAendern, 2), QString::fromUtf8(m));
    }
    TAnwendung_m* e = erfassen_oeffnen();
    e->DateEdit2->setText(QStringLiteral("31.03.2027"));
    // No row is named here; the picks go to the first free rows one after another.
    for (int i = 0; i < 3; ++i) e->ListBox2Click(e->ListBox2->item(i));
    e->zeilen->zeit_box(1, 1)->setChecked(true);
    e->zeilen->menge(1, 1)->setText(QStringLiteral("1"));
    e->zeilen->zeit_box(1, 3)->setChecked(true);
    e->zeilen->menge(1, 3)->setText(QStringLiteral("1/2"));
    // Row 2 shows the "alle" form next to rows with ticked times, so the picture contains both
    // kinds of schedule.
    e->zeilen->alle_box(2)->setChecked(true);
    e->zeilen->stunden(2)->setText(QStringLiteral("08:00"));
    e->zeilen->alle_menge(2)->setText(QStringLiteral("1"));
    e->zeilen->zeit_box(3, 1)->setChecked(true);
    e->zeilen->menge(3, 1)->setText(QStringLiteral("1"));
    e->resize(1000, 700);
    bild(e, QStringLiteral("plan2_erfassen"));
    // Stores the plan that the change window opens next.
    e->Button1Click();

    TAnwendung_m_aendern* a = aendern_oeffnen(1);
    a->resize(1000, 720);
    bild(a, QStringLiteral("plan2_aendern"));
    a->Button2Click();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TForm14*>(w)) {
            f->resize(900, 1000);
            bild(f, QStringLiteral("plan2_vorschau"));
        }
}

}  // namespace
