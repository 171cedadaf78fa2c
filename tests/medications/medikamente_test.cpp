// Medication entry and change through their windows and openers, and the change routine of
// the medication file.

#include <QTimer>

#include "mainwindow/befehle.h"
#include "tests/medications/medikamente_testhilfe.h"
#include "platform/datum.h"
#include "visits/tdateneingabe.h"
#include "visits/tkh_bearbeiten.h"
#include "appearance/tcolorbutton.h"
#include "medications/medikamente_texte.h"
#include "storage/globale_saetze.h"
#include "storage/medlab.h"
#include "storage/satz_datei.h"
#include "tests/support/fenster_hilfen.h"

namespace {

// Drives the medication windows the way a user does, by typing and clicking, and then reads the
// medication file back to see what was stored. Tests on this class cover the entry window and the
// ways into it; Aendern derives from it and adds the change window, and a separate group checks
// price, id and remark without any window. Dialogs are served by a callback that must be installed
// before the opener is called. The windows, the master data and the record to be saved are shared
// globals, so each test sets those it depends on.
class Medikamente : public MedikamenteTest {
protected:
    // Gives one "date/first medication" text per record in file order, for example "01.03.2024/B",
    // so one list comparison checks content and sorting together.
    static QStringList daten(const std::vector<TMedi_satz>& m) {
        QStringList r;
        for (const TMedi_satz& s : m) r << s.datum.get() + u'/' + s.medikament[0].get();
        return r;
    }
    // blaetter[3] goes one slot forward, so ten calls from slot 1 end on slot 11. Of the others,
    // [1] goes to the first slot, [2] one back and [4] to the last.
    static void seiten(Tmedika_erf* f, int wie_oft) {
        for (int i = 0; i < wie_oft; ++i) f->blaetter[3]->click();
    }
};

TEST_F(Medikamente, FromTheVisitEntryTheFirstRecordLinksToVisit3AndKeepsItsSlots) {
    // The stored visits have the ids 1 and 2, so the new visit gets 3, and the medication record
    // has to carry the same number.
    buch_schreiben({besuch("01.03.2024", "Dr. A", "", 1), besuch("02.03.2024", "Dr. B", "", 2)});
    // A failed ASSERT inside the callback leaves only the callback. This flag, checked after the
    // opener returns, shows that the expected dialog came up at all.
    bool gezeigt = false;
    modal_bedienen([&](QDialog* d) {
        auto* e = qobject_cast<TDateneingabe*>(d);
        if (!e) return;
        gezeigt = true;
        tippen(e->Edit[1], "Hausarzt");
        tippen(e->Edit[2], "Dr. Berg");
        tippen(e->Edit[3], "Husten");
        e->DateEdit1->setText("12.03.2024");
        ASSERT_TRUE(e->Button5->isEnabled());
        e->Button5->click();

        Tmedika_erf* f = Tmedika_erf::instanz();
        ASSERT_TRUE(f->isVisible());
        EXPECT_EQ(f->Edit[1]->text(), "Hausarzt");
        EXPECT_EQ(f->Edit[2]->text(), "Dr. Berg");
        EXPECT_EQ(f->Edit[4]->text(), "Husten");
        EXPECT_EQ(f->DateEdit1->text(), "12.03.2024");
        EXPECT_EQ(f->Label15->text(), "3");
        EXPECT_EQ(f->windowTitle(), "Medikamente erfassen für Erika Muster");
        // Opened from the visit, its close box does nothing.
        f->close();
        EXPECT_TRUE(f->isVisible());

        tippen(f->Edit[5], "Ibuprofen");
        tippen(f->Edit[14], "oral");
        seiten(f, 10);
        EXPECT_EQ(f->Label13->text(), "11");
        EXPECT_EQ(f->Edit[5]->text(), "");
        tippen(f->Edit[5], "Salbe");
        seiten(f, 1);
        tippen(f->Edit[5], "Tropfen");
        // "Tropfen" was just typed in slot 12. Paging away has to keep it, although no save has
        // happened yet.
        f->blaetter[2]->click();
        EXPECT_EQ(f->Label13->text(), "11");
        EXPECT_EQ(f->Edit[5]->text(), "Salbe");
        f->blaetter[1]->click();
        EXPECT_EQ(f->Edit[14]->text(), "oral");  // the kind of use stays with its slot
        f->Button1->click();
        EXPECT_TRUE(f->isVisible());  // "Formular beim speichern schliessen." is not ticked
        EXPECT_EQ(f->Label13->text(), "1");
        EXPECT_EQ(f->Edit[1]->text(), "");
        EXPECT_EQ(f->Edit[5]->text(), "");
        f->Button3->click();
        EXPECT_FALSE(f->isVisible());
        e->Button2->click();
    });
    // The callback runs inside this call, so the file is read only after it has returned.
    Dateneingeben1Click();
    ASSERT_TRUE(gezeigt);

    const auto m = medikamente();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].kennung, 3);
    EXPECT_EQ(m[0].fachrichtung.get(), "Hausarzt");
    EXPECT_EQ(m[0].datum.get(), "12.03.2024");
    EXPECT_EQ(m[0].patient.get(), vorgabe_patient);
    EXPECT_EQ(m[0].medikament[0].get(), "Ibuprofen");
    EXPECT_EQ(m[0].anwendungsart[0].get(), "oral");
    EXPECT_EQ(m[0].beschwerden[0].get(), "Husten");
    // Slots are stored where they were typed and not moved together: shown slot n is index n - 1,
    // so 2 to 10 stay empty while 11 and 12 hold "Salbe" and "Tropfen".
    for (int i = 1; i < 10; ++i) EXPECT_EQ(m[0].medikament[i].len(), 0u) << i;
    EXPECT_EQ(m[0].medikament[10].get(), "Salbe");
    EXPECT_EQ(m[0].medikament[11].get(), "Tropfen");
}

TEST_F(Medikamente, FromAStayTheClinicDoctorPatientDiagnosisDateAndIdAreHandedOver) {
    Medikamentenaufruf a;  // what the stay entry hands over
    a.fachrichtung = "Klinik Nord";
    a.arzt = "Dr. Stein";
    a.patient = "Max";
    a.mit_patient = true;
    a.diagnose = "";
    a.datum = "03.05.2024";
    // The id travels as text and appears unchanged in Label15, the link number of the record to be
    // stored.
    a.kennung = "9";
    a.nur_leere = true;
    ASSERT_TRUE(haupt_medikamente(a));
    Tmedika_erf* f = Tmedika_erf::instanz();
    EXPECT_EQ(f->Edit[1]->text(), "Klinik Nord");
    EXPECT_EQ(f->Edit[2]->text(), "Dr. Stein");
    EXPECT_EQ(f->Edit[3]->text(), "Max");
    EXPECT_EQ(f->DateEdit1->text(), "03.05.2024");
    EXPECT_EQ(f->Label15->text(), "9");
    // An entry opened on behalf of an editor must not be closed by its close box, since the editor
    // counts on hearing of its end.
    EXPECT_FALSE(f->schliessen_erlaubt());
    EXPECT_EQ(aufruf_aus_editor, 1);
    // An empty date of the stay leaves the date the opening gave.
    f->schliessen_erlauben(true);
    // The same window object is opened a second time below, so it is put away first.
    f->hide();
    a.datum = kLeeresDatum;
    ASSERT_TRUE(haupt_medikamente(a));
    EXPECT_EQ(f->DateEdit1->text(), datum_text_aus(QDate::currentDate()));
}

TEST_F(Medikamente, PagingStopsAtBothEndsAndTheSecondRecordStartsEmpty) {
    Tmedika_erf* f = erfassen();
    // An entry that does not come from a visit or stay has no link, which is stored as 0.
    EXPECT_EQ(f->Label15->text(), "0");
    f->blaetter[2]->click();
    EXPECT_EQ(f->Label13->text(), "1");
    f->blaetter[4]->click();
    // A record has 50 slots, index 0 to 49. Paging does not wrap round: back from 1 stays on 1 and
    // forward from 50 stays on 50.
    EXPECT_EQ(f->Label13->text(), "50");
    f->blaetter[3]->click();
    EXPECT_EQ(f->Label13->text(), "50");
    tippen(f->Edit[5], "Letztes");
    f->CurrencyEdit1->setText("12,50");
    f->Memo1->setPlainText("Zeile 1\nZeile 2");
    f->Button1->click();
    // Price and remark stay for the next record; the slots start empty at slot 1.
    EXPECT_EQ(f->CurrencyEdit1->text(), "12,50");
    tippen(f->Edit[5], "Erstes");
    f->Button1->click();
    const auto m = medikamente();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].medikament[49].get(), "Letztes");
    EXPECT_DOUBLE_EQ(m[0].preis, 12.5);
    // The field works with plain line feeds, while the file holds each line break as carriage
    // return and line feed.
    EXPECT_EQ(QByteArray(m[0].bemerkung), QByteArray("Zeile 1\r\nZeile 2"));
    EXPECT_EQ(m[1].medikament[0].get(), "Erstes");
    // The first record used slot 50. An empty slot 50 here shows that the save cleared the slots
    // that were not on view as well.
    EXPECT_EQ(m[1].medikament[49].len(), 0u);
    EXPECT_EQ(m[0].kennung, 0);
}

TEST(Medikamentkopf, PriceIdAndRemarkRules) {
    struct Fall {
        QString preis, kennung;
        bool gut;
        double wert;
    };
    // The point groups thousands and the comma starts the cents, so "1.234,50" is 1234.5. An empty
    // price counts as 0, but an empty id is refused. The largest amount either way is
    // 9.999.999,99, and "1,005" fails because it has a third decimal place.
    const Fall faelle[] = {
        {"", "0", true, 0.0},        {"1.234,50", "3", true, 1234.5}, {" 12 ", " 7 ", true, 12.0},
        {"12,3,4", "0", false, 0.0}, {"abc", "0", false, 0.0},        {"5", "", false, 0.0},
        {"5", "3x", false, 0.0},     {"5", "-1", false, 0.0},
        // What a price field stores and every list shows to the cent.
        {"9.999.999,99", "0", true, 9999999.99}, {"-9.999.999,99", "0", true, -9999999.99},
        {"10.000.000", "0", false, 0.0},         {"123456789012345678901234,56", "0", false, 0.0},
        {"1,005", "0", false, 0.0},
    };
    for (const Fall& f : faelle) {
        Medikamentkopf k;
        k.preis_text = f.preis;
        k.kennung_text = f.kennung;
        // kopf_pruefen returns an empty optional when the input is good and a value when it is
        // refused, hence the negation.
        EXPECT_EQ(!kopf_pruefen(k).has_value(), f.gut) << f.preis.toStdString() << " / " << f.kennung.toStdString();
        if (!f.gut) continue;
        TMedi_satz s;
        // Filled with a byte other than zero, so a price that kopf_schreiben failed to write would
        // not pass for 0.
        std::memset(&s, 0x55, sizeof s);
        kopf_schreiben(s, k);
        EXPECT_DOUBLE_EQ(s.preis, f.wert);
    }
    // A remark is cut to 5000 characters and always ends with a zero byte.
    struct Bemerkung {
        QString text;
        QByteArray gespeichert;
    };
    const Bemerkung bemerkungen[] = {
        {QString(5000, u'a'), QByteArray(5000, 'a')},
        {QString(5001, u'b'), QByteArray(5000, 'b')},
        {"x\ny", "x\r\ny"},
        {"", ""},
    };
    for (const Bemerkung& b : bemerkungen) {
        Medikamentkopf k;
        // The id has to be a number here too, as an empty text is not a valid id; the price may
        // stay empty.
        k.kennung_text = "0";
        k.bemerkung = b.text;
        TMedi_satz s;
        std::memset(&s, 0x55, sizeof s);
        kopf_schreiben(s, k);
        // The length search is bounded by the array, so a missing zero byte would show as a wrong
        // length and not as a read beyond the record.
        EXPECT_EQ(QByteArray(s.bemerkung, static_cast<int>(qstrnlen(s.bemerkung, sizeof s.bemerkung))), b.gespeichert);
        EXPECT_EQ(s.bemerkung[5000], 0);
        // Reading reverses the line break conversion: "x\ny" is stored as the four bytes of
        // "x\r\ny" and comes back with three characters.
        EXPECT_EQ(bemerkung_lesen(s), QString::fromLatin1(b.gespeichert).replace("\r\n", "\n"));
    }
}

TEST_F(Medikamente, TickedCheckBoxClosesTheEntryAfterTheSave) {
    Tmedika_erf* f = erfassen();
    tippen(f->Edit[5], "Ibuprofen");
    // Without this tick the window stays open after a save and offers an empty record, as the
    // visit entry test shows.
    f->CheckBox1->setChecked(true);
    f->Button1->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(medikamente().size(), 1u);
}

TEST_F(Medikamente, RefusedPriceStoresNothingAndKeepsTheInput) {
    Tmedika_erf* f = erfassen();
    tippen(f->Edit[5], "Ibuprofen");
    // Two commas make no amount. The check comes before anything is written, so the file, which
    // did not exist, is not even created.
    f->CurrencyEdit1->setText("1,2,3");
    f->Button1->click();
    EXPECT_EQ(meldungen.letzter(), QStringLiteral(" Im Feld >Preis< steht kein gültiger Betrag. \n"));
    EXPECT_FALSE(existiert(QStringLiteral("Test.med")));
    EXPECT_EQ(f->Edit[5]->text(), "Ibuprofen");
    EXPECT_TRUE(f->isVisible());
}

TEST_F(Medikamente, TypingLimitOfFortyCharacters) {
    Tmedika_erf* f = erfassen();
    // The 41st character is dropped and reported, while the 40 before it stay in the field.
    tippen(f->Edit[5], QString(41, u'x'));
    EXPECT_EQ(f->Edit[5]->text().size(), 40);
    EXPECT_EQ(meldungen.letzter(), QStringLiteral("\n  Es sind nur 40 Zeichen möglich.  \n"));
    tippen(f->Edit[11], QString(45, u'y'));  // Inhalt has no limit of its own
    EXPECT_EQ(f->Edit[11]->text().size(), 45);
}

// Adds the change window to the helpers above. Records are addressed by their position in the
// file, counted from 1, and not by the id that links them to a visit.
class Aendern : public Medikamente {
protected:
    // Opens the change window as the record editor does for record `nr` of ".med".
    Tmedika_aend* aendern(int nr) {
        Medikamentenaufruf a;
        a.satz_nr = nr;
        // These are EXPECT checks because ASSERT returns without a value and cannot be used in a
        // function that returns a pointer.
        EXPECT_TRUE(haupt_medikamente(a));
        Tmedika_aend* f = Tmedika_aend::instanz();
        EXPECT_TRUE(f->isVisible());
        return f;
    }
};

TEST_F(Aendern, ChangedDateMovesTheRecordBehindTheRecordsOfItsDate) {
    medi_schreiben({medi("01.02.2024", 1, "A"), medi("01.03.2024", 2, "B"), medi("01.04.2024", 3, "C")});
    Tmedika_aend* f = aendern(1);
    EXPECT_EQ(f->Label20->text(), "1");
    EXPECT_EQ(f->Label21->text(), "3");
    // The window stands on record 1 of 3, so the way back is locked and the way forward is open.
    EXPECT_FALSE(f->navigation[1]->isEnabled());
    EXPECT_TRUE(f->navigation[3]->isEnabled());
    EXPECT_EQ(f->Edit[5]->text(), "A");
    f->DateEdit1->setText("01.03.2024");
    f->Button1->click();
    EXPECT_FALSE(f->isVisible());
    // A moves from 01.02. to 01.03. and meets B with the same date. Among equal dates the record
    // stored last goes to the end, so the order is B, A, C.
    EXPECT_EQ(daten(medikamente()), (QStringList{"01.03.2024/B", "01.03.2024/A", "01.04.2024/C"}));
}

TEST_F(Aendern, ChangeEqualsRemovingAndStoringAgainInBothDirections) {
    struct Fall {
        int sortierung;
        QString datum;
        QStringList folge;
    };
    // Sorting 1 is ascending, 2 descending and 0 none. In the descending case A gets the date of
    // B, goes behind it, and so ends at the place it came from.
    const Fall faelle[] = {
        {1, "01.03.2024", {"01.03.2024/B", "01.03.2024/A", "01.04.2024/C"}},
        {1, "01.05.2024", {"01.03.2024/B", "01.04.2024/C", "01.05.2024/A"}},
        {2, "01.03.2024", {"01.04.2024/C", "01.03.2024/B", "01.03.2024/A"}},
        {0, "01.01.2020", {"01.03.2024/B", "01.04.2024/C", "01.01.2020/A"}},  // no order: at the end
    };
    for (const Fall& f : faelle) {
        // The change routine takes the sort order from this global, so it has to be set before the
        // call.
        stamm_satz.sortierung = f.sortierung;
        const std::vector<TMedi_satz> alt =
            f.sortierung == 2
                ? std::vector{medi("01.04.2024", 3, "C"), medi("01.03.2024", 2, "B"), medi("01.02.2024", 1, "A")}
                : std::vector{medi("01.02.2024", 1, "A"), medi("01.03.2024", 2, "B"), medi("01.04.2024", 3, "C")};
        medi_schreiben(alt);
        // The record to change is A in every case: first in the ascending file, last in the
        // descending one.
        const int nr = f.sortierung == 2 ? 3 : 1;
        TMedi_satz neu = alt[static_cast<std::size_t>(nr - 1)];
        neu.datum.set(f.datum);
        // The record as it was read goes along with the new one. The routine compares it with what
        // the file holds at that position before it writes.
        const TMedi_satz gelesen = alt[static_cast<std::size_t>(nr - 1)];
        EXPECT_EQ(med_satz_aendern(nr, gelesen, neu), MedAenderung::Erledigt);
        EXPECT_EQ(daten(medikamente()), f.folge) << f.sortierung << " " << f.datum.toStdString();
        // Another record than the one read, or a position outside the file, changes nothing.
        const QByteArray vorher = datei_lesen(QStringLiteral("Test.med"));
        // After the change, position 1 holds B or, in the descending case, C, but not the A that
        // was read, so the call is turned down.
        EXPECT_EQ(med_satz_aendern(1, gelesen, neu), MedAenderung::NichtVorhanden);
        // With three records the valid positions are 1 to 3, so 4 and 0 lie just outside at either
        // end.
        EXPECT_EQ(med_satz_entfernen(4, gelesen), MedAenderung::NichtVorhanden);
        EXPECT_EQ(med_satz_entfernen(0, gelesen), MedAenderung::NichtVorhanden);
        EXPECT_EQ(datei_lesen(QStringLiteral("Test.med")), vorher);
    }
}

TEST_F(Aendern, RefusedSaveKeepsTheWindowTheInputAndTheFile) {
    medi_schreiben({medi("01.02.2024", 4, "A")});
    const QByteArray vorher = datei_lesen(QStringLiteral("Test.med"));
    Tmedika_aend* f = aendern(1);
    f->Edit[5]->setText("Neu");
    struct Fall {
        QString preis, kennung, meldung;
    };
    // Each case has one wrong field only: the first keeps the valid id 4, the others leave the
    // price empty, which counts as 0. The message therefore names the field at fault.
    const Fall faelle[] = {
        {"1,2,3", "4", " Im Feld >Preis< steht kein gültiger Betrag. \n"},
        {"", "x", " Die Datensatz Kennung muss 0 oder eine positive ganze Zahl sein. \n"},
        {"", "-2", " Die Datensatz Kennung muss 0 oder eine positive ganze Zahl sein. \n"},
    };
    // All cases run on the same open window, which works only because a refused save neither
    // closes it nor resets its fields.
    for (const Fall& fall : faelle) {
        f->CurrencyEdit1->setText(fall.preis);
        f->Edit14->setText(fall.kennung);
        f->Button1->click();
        EXPECT_EQ(meldungen.letzter(), fall.meldung);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->Edit[5]->text(), "Neu");
        EXPECT_EQ(datei_lesen(QStringLiteral("Test.med")), vorher);
    }
}

TEST_F(Aendern, AnImpossibleDateInAnyDateFieldIsRefusedAndNothingStored) {
    medi_schreiben({medi("01.02.2024", 4, "A")});
    const QByteArray vorher = datei_lesen(QStringLiteral("Test.med"));
    struct Fall {
        const char* name;
        std::function<void(TMediFormular*)> setzen;
        QString platz;  // the slot shown with the message
    };
    const Fall faelle[] = {
        {"Datum", [](TMediFormular* f) { f->DateEdit1->setText("31.02.2024"); }, "1"},
        {"partly typed Datum", [](TMediFormular* f) { f->DateEdit1->setText("12.03."); }, "1"},
        {"Haltbar bis", [](TMediFormular* f) { f->DateEdit2->setText("31.02.2026"); }, "1"},
        {"Haltbar bis of a slot not shown",
         [](TMediFormular* f) {
             // Two steps forward lead to slot 3, which gets a date that does not exist, as 2025 is
             // no leap year. Then slot 1 is shown again, so the save has to find the error in a
             // hidden slot and turn to it.
             f->blaetter[3]->click();
             f->blaetter[3]->click();
             f->DateEdit2->setText("29.02.2025");
             f->blaetter[1]->click();
         },
         "3"},
    };
    // Both windows share the base class TMediFormular, so the same cases run on entry and change.
    // The return type is written out because the two openers return different pointer types.
    const std::function<TMediFormular*()> fenster[] = {[this]() -> TMediFormular* { return erfassen(); },
                                                       [this]() -> TMediFormular* { return aendern(1); }};
    for (const auto& oeffnen : fenster)
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.name);
            TMediFormular* f = oeffnen();
            SCOPED_TRACE(f->objectName().toStdString());
            f->Edit[5]->setText("Neu");
            fall.setzen(f);
            // Emptied so that the list compared below holds the messages of this one save; exactly
            // one is expected.
            meldungen.gezeigt.clear();
            (qobject_cast<Tmedika_erf*>(f) ? qobject_cast<Tmedika_erf*>(f)->Button1
                                           : qobject_cast<Tmedika_aend*>(f)->Button1)
                ->click();
            EXPECT_EQ(meldungen.texte(), QStringList{kMediFalschesDatum});
            EXPECT_TRUE(f->isVisible());
            // The window must show the slot with the wrong date: slot 1 for the first three cases,
            // slot 3 for the last.
            EXPECT_EQ(f->Label13->text(), fall.platz);
            EXPECT_EQ(datei_lesen(QStringLiteral("Test.med")), vorher);
            // The refused field is shown: emptied, the next case starts clean.
            f->DateEdit1->leeren();
            f->DateEdit2->leeren();
            f->hide();
        }
    // The loop compares with the constant itself, so the wording is checked once here against the
    // literal text.
    EXPECT_EQ(kMediFalschesDatum, QStringLiteral(" Sie haben ein falsches Datum eingegeben. \n"));
}

// "Haltbar bis" typed short, key by key, and left with Tab, in the entry and in the change
// window: the record holds the full date the field shows.
TEST_F(Aendern, ExpiryDateTypedShortIsStoredInFull) {
    const std::function<TMediFormular*()> fenster[] = {[this]() -> TMediFormular* { return erfassen(); },
                                                       [this]() -> TMediFormular* { return aendern(1); }};
    // Days and months are filled up to two digits and the year to four: "1.1.26" becomes
    // "01.01.2026".
    const struct {
        const char* getippt;
        const char* gespeichert;
    } faelle[] = {{"1.1.26", "01.01.2026"}, {"28.12.26", "28.12.2026"}};
    for (const auto& oeffnen : fenster)
        for (const auto& fall : faelle) {
            // Written anew for each case, so a record "Neu" left by the case before cannot be
            // counted again.
            medi_schreiben({medi("01.02.2024", 4, "A")});
            TMediFormular* f = oeffnen();
            SCOPED_TRACE(f->objectName().toStdString() + ' ' + fall.getippt);
            feld_tippen(f->Edit[5], QStringLiteral("Neu"));
            feld_tippen(f->DateEdit2, QString::fromLatin1(fall.getippt));
            EXPECT_EQ(f->DateEdit2->displayText(), QLatin1String(fall.gespeichert));
            QTest::mouseClick(qobject_cast<Tmedika_erf*>(f) ? qobject_cast<Tmedika_erf*>(f)->Button1
                                                            : qobject_cast<Tmedika_aend*>(f)->Button1,
                              Qt::LeftButton);
            QStringList haltbar;
            // The entry adds a second record beside "A", while the change window renames the only
            // one. Looking for "Neu" finds exactly one record either way.
            for (const TMedi_satz& m : medikamente())
                if (m.medikament[0].get() == QLatin1String("Neu")) haltbar << m.haltbar_bis[0].get();
            EXPECT_EQ(haltbar, QStringList{QLatin1String(fall.gespeichert)});
            f->hide();
        }
}

// Records entered from the menu all carry link 0. One stored with an earlier date while the
// change window is open moves the shown record one place on: "Speichern" and "Löschen" then
// write nothing (they took the record now at the old place before), say so and show the file
// anew on the shown record's new place. Enter on the delete question deletes nothing.
TEST_F(Aendern, ChangeAndDeleteWriteNothingWhenTheShownRecordMovedMeanwhile) {
    stamm_satz.sortierung = 1;
    medi_schreiben({medi("01.02.2024", 0, "A"), medi("01.03.2024", 0, "B")});
    Tmedika_aend* f = aendern(2);
    ASSERT_EQ(f->Edit[5]->text(), "B");
    const auto frueher = [](const QString& name) {
        // med_speichern takes the record from this global, so it is filled just before the call.
        // The early date puts the record ahead of A and B.
        medi_speicher_satz = medi("01.01.2024", 0, name);
        ASSERT_TRUE(med_speichern());
    };
    // The file is now neu 1, A, B. The window still shows B as record 2, where A stands, and both
    // have link 0, so the id alone could not tell them apart.
    frueher(QStringLiteral("neu 1"));
    QByteArray stand = datei_lesen(QStringLiteral("Test.med"));
    f->Edit[5]->setText("B geändert");
    f->Button1->click();
    EXPECT_EQ(datei_lesen(QStringLiteral("Test.med")), stand);
    EXPECT_EQ(meldungen.letzter(), kDateiGeaendert);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Label20->text(), "3");
    EXPECT_EQ(f->Label21->text(), "3");
    // The typed "B geändert" is dropped, because the window was filled again from the file, with B
    // as record 3 of 3.
    EXPECT_EQ(f->Edit[5]->text(), "B");
    // Makes the message helper answer like the Enter key, which takes the default button, here No.
    meldungen.enter = true;
    f->Button14->click();
    EXPECT_EQ(meldungen.gezeigt.back().vorgabe, Vorgabe::Nein);
    EXPECT_EQ(datei_lesen(QStringLiteral("Test.med")), stand);
    meldungen.enter = false;

    // Gives neu 1, neu 2, A, B. Position 3, known to the window, now holds A, so even a Yes must
    // not delete it.
    frueher(QStringLiteral("neu 2"));
    stand = datei_lesen(QStringLiteral("Test.med"));
    meldungen.antworten = {Antwort::Ja};
    f->Button14->click();
    EXPECT_EQ(datei_lesen(QStringLiteral("Test.med")), stand);
    EXPECT_EQ(meldungen.letzter(), kDateiGeaendert);
    EXPECT_EQ(f->Label20->text(), "4");
    // The refused attempt moved the window to B's present position, 4. The second Yes therefore
    // meets the right record and removes it.
    meldungen.antworten = {Antwort::Ja};
    f->Button14->click();
    EXPECT_EQ(daten(medikamente()), (QStringList{"01.01.2024/neu 1", "01.01.2024/neu 2", "01.02.2024/A"}));
}

TEST_F(Aendern, DeletingTheLastMedicationUnlinksSavesAndAsksToDelete) {
    TMedi_satz m = medi("01.02.2024", 7, "A");
    m.medikament[2].set("C");
    m.patient.set("Erika");
    m.preis = 3.5;
    medi_schreiben({m});
    Tmedika_aend* f = aendern(1);
    EXPECT_EQ(f->Edit[3]->text(), "Erika");  // its own patient
    f->blaetter[3]->click();
    f->blaetter[3]->click();
    EXPECT_EQ(f->Edit[5]->text(), "C");
    // Slot 1 still holds "A", so the record keeps a medication and the window stays open without
    // asking for deletion.
    f->SpeedButton1->click();  // slot 3 emptied, slot 1 keeps its place
    ASSERT_EQ(medikamente().size(), 1u);
    EXPECT_TRUE(f->isVisible());
    f->blaetter[1]->click();
    f->SpeedButton1->click();
    EXPECT_EQ(meldungen.letzter(), kMediKeinMedikamentNachLoeschen);
    EXPECT_FALSE(f->isVisible());
    const auto n = medikamente();
    ASSERT_EQ(n.size(), 1u);
    // No answer was queued, so the question whether to delete is answered No. The record stays
    // with patient and price but has lost its link 7, so the visit no longer counts it.
    EXPECT_EQ(n[0].kennung, 0);
    EXPECT_EQ(n[0].patient.get(), "Erika");
    EXPECT_DOUBLE_EQ(n[0].preis, 3.5);
    EXPECT_FALSE(medikament_vorhanden(n[0]));
}

TEST_F(Aendern, DeleteAsksAndRemovesOnlyThatRecord) {
    medi_schreiben({medi("01.02.2024", 1, "A"), medi("01.03.2024", 2, "B")});
    Tmedika_aend* f = aendern(1);
    f->Button14->click();  // No
    EXPECT_EQ(meldungen.letzter(), "Wollen Sie diesen Datensatz wirklich löschen ??");
    EXPECT_EQ(meldungen.gezeigt.back().vorgabe, Vorgabe::Nein);
    EXPECT_EQ(medikamente().size(), 2u);
    // Answers are taken from this queue. The click before found it empty and counted as No, this
    // one gets Yes.
    meldungen.antworten.push_back(Antwort::Ja);
    f->Button14->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(daten(medikamente()), QStringList{"01.03.2024/B"});
}

TEST_F(Aendern, EditsSurviveTheEntryReadingTheFileAndAnEmptiedPriceIsZero) {
    TMedi_satz a = medi("01.02.2024", 1, "A");
    a.preis = 9.5;
    medi_schreiben({a, medi("01.03.2024", 2, "B")});
    Tmedika_aend* f = aendern(1);
    f->Edit[5]->setText("Neu");
    f->CurrencyEdit1->setText(QString());
    // Reads the file again into the shared data while the window is open. The edits and the record
    // being changed must not depend on that data.
    med_lesen();  // what a save in the medication entry does meanwhile
    f->Button1->click();
    const auto m = medikamente();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].medikament[0].get(), "Neu");
    EXPECT_EQ(m[0].datum.get(), "01.02.2024");
    EXPECT_EQ(m[0].kennung, 1);
    // An emptied field means 0, so the old 9.5 is overwritten and not kept.
    EXPECT_DOUBLE_EQ(m[0].preis, 0.0);
    EXPECT_EQ(m[1].medikament[0].get(), "B");
}

TEST_F(Aendern, AltF9UnlocksTheIdUntilTheNextRecord) {
    medi_schreiben({medi("01.02.2024", 1, "A"), medi("01.03.2024", 2, "B")});
    Tmedika_aend* f = aendern(1);
    EXPECT_TRUE(f->Edit14->isReadOnly());
    // The key event is sent straight to the window, so the test does not depend on which field has
    // the focus.
    QKeyEvent k(QEvent::KeyPress, Qt::Key_F9, Qt::AltModifier);
    QApplication::sendEvent(f, &k);
    EXPECT_FALSE(f->Edit14->isReadOnly());
    // Unlocking holds for the record on view only; moving on locks the id field again.
    f->navigation[3]->click();
    EXPECT_TRUE(f->Edit14->isReadOnly());
    EXPECT_EQ(f->Edit14->text(), "2");
}

TEST_F(Medikamente, RecordEditorButtonTurnsGreenWhenTheVisitGetsMedications) {
    buch_schreiben({besuch("01.03.2024", "Dr. A", "Hausarzt", 5)});
    bool gezeigt = false;
    modal_bedienen([&](QDialog* d) {
        auto* e = qobject_cast<Tkh_bearbeiten*>(d);
        if (!e) return;
        gezeigt = true;
        TColorButton* knopf = e->ColorButton[2];
        // No medication is linked to visit 5 yet. Green stands for at least one linked record, so
        // the button must not have that colour at the start.
        EXPECT_NE(knopf->color(), QColor(0, 255, 0));
        ASSERT_TRUE(knopf->isEnabled());
        knopf->click();
        Tmedika_erf* f = Tmedika_erf::instanz();
        ASSERT_TRUE(f->isVisible());
        EXPECT_EQ(f->Label15->text(), "5");
        EXPECT_EQ(f->Edit[2]->text(), "Dr. A");
        EXPECT_EQ(f->gezeigte_liste(), 4);
        EXPECT_FALSE(e->Panel2->isEnabled());  // the editor waits for the medications
        tippen(f->Edit[5], "Ibuprofen");
        // The save reports back to the editor at once: the button changes colour and the panel is
        // usable again, although the entry window is still open.
        f->Button1->click();
        EXPECT_EQ(knopf->color(), QColor(0, 255, 0));
        EXPECT_TRUE(e->Panel2->isEnabled());
        f->Button3->click();

        // Now linked: the button opens the change window on that record.
        knopf->click();
        Tmedika_aend* a = Tmedika_aend::instanz();
        EXPECT_TRUE(a->isVisible());
        EXPECT_EQ(a->Edit[5]->text(), "Ibuprofen");
        EXPECT_EQ(a->Edit14->text(), "5");
        a->Button3->click();
        EXPECT_TRUE(e->Panel2->isEnabled());

        // Closed while the entry holds it back, the editor opens usable the next time.
        knopf->click();
        EXPECT_FALSE(e->Panel2->isEnabled());
        // Leaves the editor while the change window is still open and its panel is locked. The
        // editor is opened again below, so the lock must not stay behind.
        e->reject();
    });
    kh_bearbeiten_oeffnen(1, false);
    ASSERT_TRUE(gezeigt);
    bool wieder = false;
    modal_bedienen([&](QDialog* d) {
        if (auto* e = qobject_cast<Tkh_bearbeiten*>(d)) {
            wieder = true;
            EXPECT_TRUE(e->Panel2->isEnabled());
            EXPECT_TRUE(e->GroupBox5->isEnabled());
            e->reject();
        }
    });
    kh_bearbeiten_oeffnen(1, false);
    ASSERT_TRUE(wieder);
    // The change window was still open from the first round. Closing it writes nothing, so the
    // file keeps its single record with link 5.
    Tmedika_aend::instanz()->Button3->click();
    ASSERT_EQ(medikamente().size(), 1u);
    EXPECT_EQ(medikamente()[0].kennung, 5);
}

TEST_F(Medikamente, OverAModalEditorTheEntryIsOneOfItsWindowsUntilItCloses) {
    buch_schreiben({besuch("01.03.2024", "Dr. A", "Hausarzt", 5)});
    // A marker that is neither null nor a real window and is never dereferenced. It shows whether
    // the timer callback below has really stored the parent.
    QWidget* eltern = reinterpret_cast<QWidget*>(1);
    bool war_modal = false;
    // The editor runs in its own event loop, as in the program.
    modal_treiber_setzen([&](QDialog* d) {
        auto* e = qobject_cast<Tkh_bearbeiten*>(d);
        if (!e) return 0;
        // Queued before exec() blocks, it runs as soon as the dialog's own event loop turns.
        // Called directly, it would find no modal editor yet.
        QTimer::singleShot(0, e, [&, e] {
            war_modal = QApplication::activeModalWidget() == e;
            e->ColorButton[2]->click();
            Tmedika_erf* f = Tmedika_erf::instanz();
            // Has to be read before Button3 closes the entry, because closing takes the parent
            // away again.
            eltern = f->parentWidget();
            f->Button3->click();
            // Ends the editor, without which exec() and so the whole test would not return.
            e->Button[4]->click();
        });
        return d->exec();
    });
    kh_bearbeiten_oeffnen(1, false);
    EXPECT_TRUE(war_modal);
    EXPECT_EQ(eltern, Tkh_bearbeiten::instanz());
    EXPECT_EQ(Tmedika_erf::instanz()->parentWidget(), nullptr);
}

TEST_F(Medikamente, StayFaceOpensTheFirstLinkedRecordAndTheEditorStaysUsable) {
    buch_schreiben({aufenthalt("01.03.2024", "Klinik Nord", 8)});
    // "Fremd" has id 2 but stands at position 1, and the first record with the stay's id 8 stands
    // at position 2. Mixing up id and position would therefore open the wrong record.
    medi_schreiben({medi("01.01.2024", 2, "Fremd"), medi("02.03.2024", 8, "Erstes"), medi("03.03.2024", 8, "Zweites")});
    bool gezeigt = false;
    modal_bedienen([&](QDialog* d) {
        auto* e = qobject_cast<Tkh_bearbeiten*>(d);
        if (!e) return;
        gezeigt = true;
        EXPECT_EQ(e->ColorButton[10]->color(), QColor(0, 255, 0));
        e->ColorButton[10]->click();
        Tmedika_aend* a = Tmedika_aend::instanz();
        ASSERT_TRUE(a->isVisible());
        EXPECT_EQ(a->Edit[5]->text(), "Erstes");
        EXPECT_EQ(a->Label20->text(), "2");
        // Unlike the visit face, the stay face does not lock the editor while the medication
        // window is open.
        EXPECT_TRUE(e->Panel2->isEnabled());
        // Deleting it returns to the editor, whose button still shows the second linked record.
        meldungen.antworten.push_back(Antwort::Ja);
        a->Button14->click();
        EXPECT_FALSE(a->isVisible());
        // "Zweites" still has id 8, so the stay keeps a linked record and the button stays green.
        EXPECT_EQ(e->ColorButton[10]->color(), QColor(0, 255, 0));
        e->reject();
    });
    kh_bearbeiten_oeffnen(1, true);
    ASSERT_TRUE(gezeigt);
    EXPECT_EQ(daten(medikamente()), (QStringList{"01.01.2024/Fremd", "03.03.2024/Zweites"}));
}

TEST_F(Medikamente, SortCommandAsksAndKeepsUndatedRecords) {
    stamm_schreiben(1);
    // The sort order is set in the master data in memory as well; 1 is ascending.
    stamm_satz.sortierung = 1;
    medi_schreiben({medi("01.04.2024", 1, "C"), medi(kLeeresDatum, 2, "U"), medi("01.02.2024", 3, "A")});
    // Queued before the command runs, because an unanswered question counts as No and nothing
    // would be sorted.
    meldungen.antworten.push_back(Antwort::Ja);
    for (const char* b : {"Medikamente erfassen", "Priscus-Liste", "Aktive Medikamente sortieren"})
        EXPECT_TRUE(befehl_vorhanden(QString::fromUtf8(b))) << b;
    // The command exists by name but its menu entry is hidden, so the test calls the handler
    // directly.
    EXPECT_TRUE(menue_punkt(QStringLiteral("Aktive Medikamente sortieren"))->versteckt);
    Medikamentesortieren1Click();
    EXPECT_EQ(meldungen.gezeigt.front().text,
              QStringLiteral(" Möchten Sie die aktive Medikamentendatei \n     \"Test.med\" nach Datum sortieren? \n"
                             "Machen Sie bitte zuvor eine Datensicherung.\n"));
    QStringList folge;
    for (const TMedi_satz& s : medikamente()) folge << s.medikament[0].get();
    // The record without a date has no place in the order. It is kept and goes behind the dated
    // ones.
    EXPECT_EQ(folge, (QStringList{"A", "C", "U"}));
}

}  // namespace
