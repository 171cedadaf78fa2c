/*
 * Checks the entry of a visit from the menu command down to the bytes stored in the book. eingeben
 * opens the modal window and runs a test's steps in it; the steps fill fields and press Button1 to
 * save, and after the window has gone the test reads the book again. Messages are collected in
 * meldungen instead of being shown, so their number and wording can be compared. The window is one
 * shared instance, so values left by one test could reach the next, and the fixture clears those a
 * save may leave. Ids are also checked against the medication and laboratory files, since a free
 * id must be free there too.
 */
#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "mainwindow/befehle_besuche.h"
#include "tests/visits/besuchsbuch.h"
#include "tests/support/fenster_hilfen.h"
#include "platform/datum.h"
#include "storage/einstellungen.h"
#include "visits/kennung.h"
#include "platform/gui/tdatumedit.h"
#include "visits/tdateneingabe.h"
#include "platform/gui/twaehrungedit.h"
#include "appearance/farben.h"
#include "appearance/stilmanager.h"
#include "platform/gui/tfenster.h"
#include "tests/support/fenster_hilfen.h"
#include <QImage>

namespace {

// Compared character for character, so the padding blanks and line breaks are part of the expected
// text.
const QString kPflicht = QStringLiteral(
    "           Zum abspeichern der Daten müssen wenigstens die Felder          \n"
    ">Behandelnder Arzt< und >Datum der Behandlung< einen Wert aufweisen.      ");
const QString kDatumFalsch = QStringLiteral(" Sie haben ein falsches Datum eingegeben. \n");

class Dateneingabe : public BesuchsBuchTest {
protected:
    void SetUp() override {
        BesuchsBuchTest::SetUp();
        // The window lives for the whole run; start every test with what a user left behind cleared.
        TDateneingabe* f = TDateneingabe::instanz();
        // A ticked box would keep all fields after a save, and the amounts stay even without it.
        f->CheckBox1->setChecked(false);
        f->Memo1->clear();
        f->CurrencyEdit1->setText(QString());
        f->CurrencyEdit2->setText(QString());
    }

    // Opens the entry as the menu command does and runs `schritte` in it.
    void eingeben(const std::function<void(TDateneingabe*)>& schritte) {
        // The test's checks run inside the callback, so a window that never opens would go
        // unnoticed without this flag. The assertion at the end leaves just this helper, not the
        // calling test.
        bool gezeigt = false;
        modal_bedienen([&](QDialog* d) {
            // Other dialogs that open meanwhile fail this cast and are not handed to the steps.
            if (auto* f = qobject_cast<TDateneingabe*>(d)) {
                gezeigt = true;
                schritte(f);
            }
        });
        Dateneingeben1Click();
        ASSERT_TRUE(gezeigt);
    }
};

TEST_F(Dateneingabe, FirstVisitInANewBookGetsId1ThenId2) {
    eingeben([&](TDateneingabe* f) {
        EXPECT_EQ(f->CurrencyEdit3->text(), "1");
        EXPECT_TRUE(f->CurrencyEdit3->isReadOnly());
        EXPECT_EQ(f->windowTitle(), "Behandlungsdaten erfassen für Erika Muster");
        // The date starts as today, but after a save it is empty and must be entered anew for the
        // next visit.
        EXPECT_EQ(f->DateEdit1->text(), datum_text_aus(QDate::currentDate()));
        EXPECT_EQ(f->Label[13]->text(), "€");
        tippen(f->Edit[1], "Hausarzt");
        tippen(f->Edit[2], "Dr. Berg");
        tippen(f->Edit[3], "Husten");
        f->DateEdit1->setText("12.03.2024");
        f->Button1->click();
        EXPECT_EQ(f->windowTitle(), "Datensatz erfolgreich gespeichert");
        // The next id is worked out right after the save, so the window always shows the number
        // the coming record will get. At the end it shows 3 with two records stored.
        EXPECT_EQ(f->CurrencyEdit3->text(), "2");
        EXPECT_EQ(f->Edit[2]->text(), "");
        EXPECT_EQ(f->DateEdit1->text(), kLeeresDatum);

        tippen(f->Edit[2], "Dr. Kern");
        f->DateEdit1->setText("13.03.2024");
        f->Button1->click();
        EXPECT_EQ(f->CurrencyEdit3->text(), "3");
    });
    const auto b = buch();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].kennung, 1);
    EXPECT_EQ(b[1].kennung, 2);
    EXPECT_EQ(b[0].arzt.get(), "Dr. Berg");
    EXPECT_EQ(b[0].fachrichtung.get(), "Hausarzt");
    EXPECT_EQ(b[0].diagnose.get(), "Husten");
    EXPECT_EQ(b[0].datum.get(), "12.03.2024");
    EXPECT_EQ(b[0].satz_art, 0);
    EXPECT_EQ(b[1].arzt.get(), "Dr. Kern");
    EXPECT_EQ(meldungen.gezeigt.size(), 0u);
    // The opening writes back the home-pharmacy link.
    EXPECT_TRUE(existiert(QStringLiteral("Hausapo_pfad.phl")));

    // Built from an all-zero record: apart from the fields typed, every byte is zero.
    TBuch_satz erwartet = besuch("12.03.2024", "Dr. Berg", "Hausarzt", 1);
    erwartet.diagnose.set("Husten");
    // Comparing raw bytes also catches remains behind the end of a string, which a comparison of
    // the texts would miss.
    EXPECT_EQ(roh(b[0]), roh(erwartet));
}

TEST_F(Dateneingabe, RefusesAWrongDateAndAMissingDoctor) {
    struct Fall {
        const char* datum;
        const char* arzt;
        QString meldung;
        const char* titel;  // "Daten eingeben" belongs to the required-field failure only
    };
    const char* vorher = "Datensatz erfolgreich gespeichert";
    const Fall faelle[] = {
        {"", "Dr. Berg", kDatumFalsch, vorher},
        {"31.02.2024", "Dr. Berg", kDatumFalsch, vorher},
        {"12.3.", "Dr. Berg", kDatumFalsch, vorher},
        {"12.03.2024", "", kPflicht, "Daten eingeben"},
    };
    for (const Fall& fall : faelle) {
        // Messages add up over the cases, and the check below expects exactly one.
        meldungen.gezeigt.clear();
        eingeben([&](TDateneingabe* f) {
            f->Edit[2]->setText(QString::fromUtf8(fall.arzt));
            f->DateEdit1->setText(QString::fromUtf8(fall.datum));
            // The title of an earlier save serves as a marker here. A wrong date leaves it alone,
            // while the missing doctor replaces it.
            f->setWindowTitle(QString::fromUtf8(vorher));
            f->Button1->click();
            EXPECT_EQ(f->windowTitle(), QString::fromUtf8(fall.titel)) << fall.datum;
            // Nothing is stored and the entries stay.
            EXPECT_EQ(f->Edit[2]->text(), QString::fromUtf8(fall.arzt));
            // A refused save uses up no id.
            EXPECT_EQ(f->CurrencyEdit3->text(), "1");
            EXPECT_EQ(f->gezeigte_liste(), 1);
        });
        EXPECT_EQ(meldungen.texte(), QStringList{fall.meldung}) << fall.datum;
        EXPECT_EQ(meldungen.gezeigt[0].art, MeldungArt::Information);
        EXPECT_TRUE(buch().empty()) << fall.datum;
    }
}

TEST_F(Dateneingabe, TypingLimitsRefuseTheCharacterAfterTheLimit) {
    eingeben([&](TDateneingabe* f) {
        for (int n = 1; n <= TDateneingabe::kTextfelder; ++n) {
            meldungen.gezeigt.clear();
            // Field 4 takes 40 typed characters, the other text fields 30.
            const int grenze = n == 4 ? 40 : 30;
            // Typed, not set: the limit acts on key presses, and setText goes around it.
            tippen(f->Edit[n], QString(grenze, u'a'));
            EXPECT_EQ(f->Edit[n]->text().size(), grenze) << n;
            EXPECT_TRUE(meldungen.gezeigt.empty()) << n;
            tippen(f->Edit[n], "b");
            EXPECT_EQ(f->Edit[n]->text(), QString(grenze, u'a')) << n;
            // One refused character gives exactly one message, which names the limit of that
            // field.
            EXPECT_EQ(meldungen.texte(), QStringList{QStringLiteral("\n  Es sind nur %1 Zeichen möglich.  \n").arg(grenze)})
                << n;
            // Backspace always passes.
            taste(f->Edit[n], Qt::Key_Backspace);
            EXPECT_EQ(f->Edit[n]->text().size(), grenze - 1) << n;
            // A full field is overwritten through its selection.
            tippen(f->Edit[n], "a");
            f->Edit[n]->selectAll();
            tippen(f->Edit[n], "X");
            EXPECT_EQ(f->Edit[n]->text(), "X") << n;
            // Leaves the field one short of its limit, which is why the stored record later shows
            // 29 characters for field 1 and 39 for field 4.
            f->Edit[n]->setText(QString(grenze - 1, u'a'));
        }
        // Longer text from elsewhere (pasted) is stored up to the field's 80 characters.
        f->Edit[2]->setText(QString(100, u'x'));
        f->DateEdit1->setText("01.04.2024");
        f->Button1->click();
    });
    const auto b = buch();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].arzt.get(), QString(80, u'x'));
    EXPECT_EQ(b[0].fachrichtung.get(), QString(29, u'a'));
    EXPECT_EQ(b[0].was_gemacht.get(), QString(39, u'a'));
}

TEST_F(Dateneingabe, KeepBoxKeepsEveryFieldAndOnlyTheIdChanges) {
    eingeben([&](TDateneingabe* f) {
        f->CheckBox1->setChecked(true);
        f->Edit[1]->setText("Zahnarzt");
        f->Edit[2]->setText("Dr. Zahn");
        f->DateEdit1->setText("02.05.2024");
        f->Memo1->setPlainText("Füllung");
        f->Button1->click();
        // The second click saves the same entries again without anything being typed, which works
        // because no field was emptied.
        f->Button1->click();
        EXPECT_EQ(f->Edit[2]->text(), "Dr. Zahn");
        EXPECT_EQ(f->DateEdit1->text(), "02.05.2024");
        EXPECT_EQ(f->Memo1->toPlainText(), "Füllung");
        EXPECT_EQ(f->CurrencyEdit3->text(), "3");
    });
    const auto b = buch();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].kennung, 1);
    EXPECT_EQ(b[1].kennung, 2);
    TBuch_satz zweiter = b[1];
    // With the ids made equal, the byte comparison shows that the two records differ in nothing
    // else.
    zweiter.kennung = 1;
    EXPECT_EQ(roh(zweiter), roh(b[0]));
}

TEST_F(Dateneingabe, InsertsInDateOrderOfTheSortSetting) {
    struct Fall {
        int sortierung;
        std::vector<const char*> vorher;
        int erwartete_position;  // 0-based position of the new record
    };
    // With setting 1 (rising) and 2 (falling) the new 05.02. goes behind the two records of the
    // same date, to position 3. With 0 it is added at the end, whatever its date. In the last case
    // it stands before the first later date, 09.02., and the blank date in between does not stop
    // the search.
    const Fall faelle[] = {
        {1, {"01.02.2024", "05.02.2024", "05.02.2024", "09.02.2024"}, 3},
        {2, {"09.02.2024", "05.02.2024", "05.02.2024", "01.02.2024"}, 3},
        {0, {"09.02.2024", "01.02.2024"}, 2},
        {1, {"01.02.2024", "  .  .    ", "09.02.2024"}, 2},
    };
    for (const Fall& fall : faelle) {
        // The sort setting and the book are written before the window opens, and each case
        // replaces those of the case before.
        stamm_schreiben(fall.sortierung);
        std::vector<TBuch_satz> alt;
        int id = 0;
        // The old records get the ids 1 to n without a gap, so the next free one is n + 1.
        for (const char* d : fall.vorher) alt.push_back(besuch(QString::fromLatin1(d), QStringLiteral("Alt"), {}, ++id));
        buch_schreiben(alt);
        eingeben([&](TDateneingabe* f) {
            EXPECT_EQ(f->CurrencyEdit3->value(), id + 1);
            f->Edit[2]->setText("Neu");
            f->DateEdit1->setText("05.02.2024");
            f->Button1->click();
        });
        const auto b = buch();
        ASSERT_EQ(b.size(), fall.vorher.size() + 1) << fall.sortierung;
        for (size_t i = 0; i < b.size(); ++i)
            EXPECT_EQ(b[i].arzt.get(), static_cast<int>(i) == fall.erwartete_position ? "Neu" : "Alt")
                << "sort " << fall.sortierung << " row " << i;
    }
}

TEST_F(Dateneingabe, PickListsComeFromTheBookAndFillTheFields) {
    // The first spelling met is the one kept: "dr. weiß" adds nothing to "Dr. Weiß".
    TBuch_satz a = besuch("01.01.2024", "Dr. Weiß", "Innere Medizin", 1);
    a.ueberwiesen_zu.set("Kardiologe");
    TBuch_satz b = besuch("02.01.2024", "dr. weiß", "augenheilkunde", 2);
    TBuch_satz c = besuch("03.01.2024", "Dr. Adler", " ", 3);
    TBuch_satz kh = aufenthalt("04.01.2024", "Klinik Nord", 4);
    // The doctors of a hospital stay enter the list of doctors too, but the name of the hospital
    // does not.
    kh.chefarzt.set("Prof. Chef");
    kh.stationsarzt.set("Dr. Station");
    buch_schreiben({a, b, c, kh});
    eingeben([&](TDateneingabe* f) {
        // Sorted, each value once (letter case ignored), blank values left out.
        EXPECT_EQ(eintraege(f->ListBox[1]), (QStringList{"augenheilkunde", "Innere Medizin"}));
        EXPECT_EQ(eintraege(f->ListBox[2]), (QStringList{"Dr. Adler", "Dr. Station", "Dr. Weiß", "Prof. Chef"}));
        EXPECT_EQ(eintraege(f->ListBox[5]), QStringList{"Kardiologe"});
        EXPECT_EQ(f->gezeigte_liste(), 1);
        EXPECT_EQ(f->GroupBox2->title(), "Ärztliche Fachrichtung");

        // A click on an entry fills the field and moves on to the next field and its list.
        eintrag_klicken(f->ListBox[1], 1);
        EXPECT_EQ(f->Edit[1]->text(), "Innere Medizin");
        EXPECT_EQ(f->gezeigte_liste(), 2);
        EXPECT_EQ(f->GroupBox2->title(), "Behandelnder Arzt");
        eintrag_klicken(f->ListBox[2], 0);
        EXPECT_EQ(f->Edit[2]->text(), "Dr. Adler");
        EXPECT_EQ(f->gezeigte_liste(), 3);

        // A click into a field shows the list with the same number, out of the usual order as
        // well.
        klicken(f->Edit[5]);
        EXPECT_EQ(f->gezeigte_liste(), 5);
        EXPECT_EQ(f->GroupBox2->title(), "Überwiesen zum Facharzt");
        EXPECT_TRUE(f->ListBox[5]->isVisible());
        EXPECT_FALSE(f->ListBox[1]->isVisible());
        // The last list stays shown.
        klicken(f->Edit[8]);
        // No record here supplies a value for this list, so the entry is added by hand.
        f->ListBox[8]->addItem("Notiz");
        eintrag_klicken(f->ListBox[8], 0);
        EXPECT_EQ(f->Edit[8]->text(), "Notiz");
        EXPECT_EQ(f->gezeigte_liste(), 8);

        // After a save the lists hold the new values.
        f->Edit[2]->setText("Dr. Neu");
        f->DateEdit1->setText("05.01.2024");
        f->Button1->click();
        // The lists are read again from the book after a save, so a new doctor can be picked at
        // once.
        EXPECT_TRUE(eintraege(f->ListBox[2]).contains("Dr. Neu"));
        EXPECT_EQ(f->gezeigte_liste(), 1);
    });
}

TEST_F(Dateneingabe, FreeIdSkipsIdsOfRecordsAndOfLinkedMedicationsAndLabValues) {
    // The ids 1, 2 and 4 leave 3 as the lowest gap. Once 3 is used, 4 is still taken by the stay,
    // so 5 follows. Ids are not simply the highest plus one.
    buch_schreiben({besuch("01.01.2024", "A", {}, 1), besuch("02.01.2024", "B", {}, 2),
                    aufenthalt("03.01.2024", "Klinik", 4)});
    eingeben([&](TDateneingabe* f) {
        EXPECT_EQ(f->CurrencyEdit3->text(), "3");
        f->Edit[2]->setText("C");
        f->DateEdit1->setText("04.01.2024");
        f->Button1->click();
        EXPECT_EQ(f->CurrencyEdit3->text(), "5");
    });
    EXPECT_EQ(buch().back().kennung, 3);

    // A deleted visit's id stays taken while its medications or lab values are kept.
    buch_schreiben({besuch("01.01.2024", "A", {}, 1)});
    // The book itself holds just id 1. The medication takes 2 and the laboratory value 3, so 4 is
    // the first free id; handing out 2 would attach the old medication to a new visit.
    medi_verknuepfen(2);
    labor_verknuepfen(3);
    EXPECT_EQ(naechste_kennung_ermitteln(), 4);
    eingeben([&](TDateneingabe* f) { EXPECT_EQ(f->CurrencyEdit3->text(), "4"); });
}

TEST_F(Dateneingabe, UnreadableLinkedFileStopsTheSave) {
    buch_schreiben({besuch("01.01.2024", "A", {}, 1)});
    // A folder where the medication file belongs cannot be read as a file.
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("Test.med")));
    const QString fehler = kennung_fehler_text(QStringLiteral("Test.med"));
    eingeben([&](TDateneingabe* f) {
        // The search for an id fails once already while the window opens, and again at the save,
        // hence the same message twice at the end.
        EXPECT_EQ(meldungen.texte(), QStringList{fehler});
        f->Edit[2]->setText("B");
        f->DateEdit1->setText("02.01.2024");
        f->Button1->click();
        // Without the medication file no id can be known to be free. The save is refused, and the
        // entries stay for another try.
        EXPECT_NE(f->windowTitle(), "Datensatz erfolgreich gespeichert");
        EXPECT_EQ(f->Edit[2]->text(), "B");
    });
    EXPECT_EQ(meldungen.texte(), (QStringList{fehler, fehler}));
    EXPECT_EQ(buch().size(), 1u);
}

TEST_F(Dateneingabe, RemarkAndCostsAsStored) {
    eingeben([&](TDateneingabe* f) {
        f->Edit[2]->setText("Dr. Geld");
        f->DateEdit1->setText("01.06.2024");
        // The point groups thousands and the comma marks the decimals, so this is 1234.5.
        f->CurrencyEdit1->setText("1.234,50");
        f->CurrencyEdit2->setText("7,5");
        f->Memo1->setPlainText("Zeile eins\nZeile zwei");
        f->Button1->click();
        // The amounts stay after a save; emptied, the next visit costs nothing.
        EXPECT_EQ(f->CurrencyEdit1->value(), 1234.5);
        EXPECT_EQ(f->Memo1->toPlainText(), "");
        f->CurrencyEdit1->setText("");
        f->CurrencyEdit2->setText("");
        f->Edit[2]->setText("Dr. Frei");
        f->DateEdit1->setText("02.06.2024");
        // Longer than the field, which has 5001 bytes: 5000 characters are kept and the last byte
        // stays zero as the end mark.
        f->Memo1->setPlainText(QString(6000, u'm'));
        f->Button1->click();
    });
    EXPECT_TRUE(meldungen.gezeigt.empty());
    const auto b = buch();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].kosten_arzt, 1234.5);
    EXPECT_EQ(b[0].kosten_medikamente, 7.5);
    // Taken over the full size of the array, so the zeros behind the text are compared too. The
    // line break is stored as carriage return and line feed, although the editor holds a line feed
    // alone.
    const QByteArray bem0(b[0].bemerkung, sizeof b[0].bemerkung);
    EXPECT_EQ(bem0, QByteArray("Zeile eins\r\nZeile zwei").leftJustified(5001, '\0'));
    EXPECT_EQ(b[1].kosten_arzt, 0.0);
    EXPECT_EQ(b[1].kosten_medikamente, 0.0);
    const QByteArray bem1(b[1].bemerkung, sizeof b[1].bemerkung);
    EXPECT_EQ(bem1, QByteArray(5000, 'm') + QByteArray(1, '\0'));
}

TEST_F(Dateneingabe, CostsBeyondAMoneyFieldOrNoAmountAreRefused) {
    struct Fall {
        const char *arzt, *medikamente;
        QString meldung;
    };
    const QString arzt_falsch = QStringLiteral(" Im Feld >%1< steht kein gültiger Betrag. \n");
    // Ten million is refused with either sign, with or without grouping points. "0,005" fails for
    // its third decimal place, not for its size.
    const Fall faelle[] = {
        {"123456789012345678901234,56", "", QStringLiteral("Label10")},
        {"10000000", "", QStringLiteral("Label10")},
        {"", "-10.000.000", QStringLiteral("Label11")},
        {"12.34.5", "", QStringLiteral("Label10")},  // no amount: the field's old value is not stored either
        {"12,345", "", QStringLiteral("Label10")},   // more than cents: not rounded when leaving the field
        {"", "0,005", QStringLiteral("Label11")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.arzt);
        meldungen.gezeigt.clear();
        QString erwartet;
        eingeben([&](TDateneingabe* f) {
            // `meldung` holds the object name of a label. Its caption is looked up in the open
            // window, because the message quotes the caption the user sees.
            erwartet = arzt_falsch.arg(f->findChild<QLabel*>(fall.meldung)->text());
            // Typed key by key and left with Tab, as a user does.
            feld_tippen(f->Edit[2], "Dr. Geld");
            // The short form is completed to 01.06.2024 when the field is left. The date is
            // therefore valid, and the one message must come from the amount.
            feld_tippen(f->DateEdit1, "1.6.24");
            feld_tippen(f->CurrencyEdit1, QString::fromLatin1(fall.arzt));
            feld_tippen(f->CurrencyEdit2, QString::fromLatin1(fall.medikamente));
            QTest::mouseClick(f->Button1, Qt::LeftButton);
            EXPECT_EQ(f->Edit[2]->text(), "Dr. Geld");
            EXPECT_EQ(f->DateEdit1->displayText(), "01.06.2024");
        });
        EXPECT_EQ(meldungen.texte(), QStringList{erwartet});
        // One bad amount keeps the whole visit out of the book, not just the amount.
        EXPECT_TRUE(buch().empty());
    }
}

TEST_F(Dateneingabe, ClickIntoTheRemarkInsertsALineBreak) {
    eingeben([&](TDateneingabe* f) {
        f->Memo1->setPlainText("ab");
        QTextCursor c = f->Memo1->textCursor();
        c.setPosition(1);
        f->Memo1->setTextCursor(c);
        // The click goes to the viewport, since that is where a scrolling text widget receives the
        // mouse. It lands on the cursor between "a" and "b", so the break comes from the click and
        // not from a key.
        klicken(f->Memo1->viewport(), f->Memo1->cursorRect(c).center());
        EXPECT_EQ(f->Memo1->toPlainText().count(u'\n'), 1);
    });
}

TEST_F(Dateneingabe, MissingBookOpensNothing) {
    QFile::remove(pfad(QStringLiteral("Test.Sal")));
    bool gezeigt = false;
    // Replaces the usual steps, so that even a dialog of another kind would be noticed.
    modal_bedienen([&](QDialog*) { gezeigt = true; });
    Dateneingeben1Click();
    EXPECT_FALSE(gezeigt);
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_TRUE(meldungen.letzter().contains("Es ist kein aktives Salvorantesbuch vorhanden."));
    // The early exit must leave the window count as it was, or the program would go on believing
    // that a window is open.
    EXPECT_EQ(fenster_offen, 0);
}

TEST_F(Dateneingabe, BeendenClosesAndRestoresTheMainWindow) {
    int erneuert = 0;
    BesucheHaken h;
    // The hook stands in for the main window and has to be in place before the entry opens. How
    // often it is called is left open, as long as it happens at least once.
    h.erneuern = [&] { ++erneuert; };
    besuche_haken_setzen(h);
    eingeben([&](TDateneingabe* f) {
        EXPECT_EQ(fenster_offen, 1);
        f->Button2->click();
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_GE(erneuert, 1);
    EXPECT_EQ(aufruf_aus_editor, 0);
}

TEST_F(Dateneingabe, ButtonsOfWindowsNotYetInTheProgramAreOff) {
    eingeben([&](TDateneingabe* f) {
        for (QPushButton* b : {f->Button4, f->Button6, f->Button7, f->Button8})
            EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
        // Two enabled buttons are checked as well, so a window that is disabled as a whole would
        // not pass.
        EXPECT_TRUE(f->Button5->isEnabled());  // "Medikamente"
        EXPECT_TRUE(f->Button9->isEnabled());
        EXPECT_EQ(f->Button4->text(), "Laborwerte");
        EXPECT_EQ(f->Button8->text(), "Termin");
        EXPECT_EQ(f->CheckBox1->text(), "Eingabefelder nach dem Speichern nicht löschen");
    });
}

}  // namespace

namespace {

// The window as the user sees it, in the program's default colours; written to the folder
// named by SALVORANTES_BILDER when that is set.
TEST_F(Dateneingabe, DrawsWithTheColoursOfTheColourRecord) {
    // The colours are read before the style manager is set up, and both come before the window
    // opens, so the picture shows the colours of the record.
    farben_lesen();
    stilmanager_einrichten();
    buch_schreiben({besuch("01.01.2024", "Dr. Weiß", "Innere Medizin", 1), besuch("02.01.2024", "Dr. Adler", "Augenarzt", 2)});
    QImage bild;
    eingeben([&](TDateneingabe* f) {
        tippen(f->Edit[1], "Innere Medizin");
        tippen(f->Edit[2], "Dr. Weiß");
        tippen(f->Edit[3], "Rückenschmerzen");
        f->CurrencyEdit1->setText("10,00");
        f->Memo1->setPlainText("Überweisung zum Orthopäden mitgenommen.");
        f->liste_zeigen(2);
        // Pending layout and paint events are handled first, otherwise the picture could show the
        // state before the list was changed.
        QApplication::processEvents();
        bild = f->grab().toImage();
    });
    // Takes the window colouring away again for the tests that follow. It stands before the
    // assertion, which would leave the test early.
    fenster_faerber_setzen({});
    ASSERT_FALSE(bild.isNull());
    EXPECT_GE(bild.width(), 700);
    // The bottom bar carries the button-bar colour of the record.
    EXPECT_EQ(bild.pixelColor(3, bild.height() - 3), farbe(farb_satz.knopfleiste_farbe));
    // Without the variable the picture is just checked and nothing is written.
    if (const QByteArray ordner = qgetenv("SALVORANTES_BILDER"); !ordner.isEmpty())
        bild.save(QString::fromLocal8Bit(ordner) + QStringLiteral("/tdateneingabe.png"));
}

}  // namespace

TEST_F(Dateneingabe, UpInTheFirstFieldMovesNowhere) {
    eingeben([&](TDateneingabe* f) {
        f->show();
        // QApplication reports a focus widget only for an active window, so without this the
        // checks below would see none.
        QApplication::setActiveWindow(f);
        f->Edit[1]->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), f->Edit[1]);
        taste(f->Edit[1], Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), f->Edit[1]);
        // Shows that the arrow keys do work here, so staying put on Up is a rule of the first
        // field and not a dead key.
        taste(f->Edit[1], Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), f->Edit[2]);
    });
}

TEST_F(Dateneingabe, DownInTheIdMovesNowhereAndTheAmountsMoveBothWays) {
    eingeben([&](TDateneingabe* f) {
        // Each entry gives the starting field, the key and the field expected next. The chain runs
        // from the date over the two amounts to the id, which is its end.
        tasten_pruefen({{f->CurrencyEdit1, Qt::Key_Up, f->DateEdit1},
                        {f->CurrencyEdit2, Qt::Key_Down, f->CurrencyEdit3},
                        {f->CurrencyEdit3, Qt::Key_Up, f->CurrencyEdit2},
                        {f->CurrencyEdit3, Qt::Key_Down, f->CurrencyEdit3}});
    });
}
