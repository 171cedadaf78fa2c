/*
 * Drives the hospital and rehab stay entry through its menu commands and checks what reaches the
 * visit book, the message list and the label settings. Apart from the two label tests, the work
 * goes through eingeben: it registers a handler, runs the command, and the handler types, clicks
 * and checks inside the open window. Once the window is closed, a test that saved reads the
 * records back with buch(). Treatment input passes from the fields through a row buffer into the
 * record. The handler must be registered before the command runs, and meldungen collects messages
 * until a test clears it.
 */
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "tests/support/fenster_hilfen.h"
#include "tests/visits/aufenthalt_testhilfe.h"
#include "platform/datum.h"
#include "platform/gui/tdatumedit.h"
#include "visits/tkor_daten.h"

namespace {

// One text serves the treatment date and the begin and end of the stay, so the message does not
// tell which of the three was wrong.
const QString kDatumFalsch = QStringLiteral(" Sie haben ein falsches Datum eingegeben. \n");
// The text also names the treatment date, yet an empty date is answered with kDatumFalsch; this
// one appears when the date is valid and the clinic is empty. Both texts are compared in full, so
// padding spaces and line breaks count.
const QString kPflicht = QStringLiteral(
    "           Zum abspeichern der Daten müssen wenigstens die Felder          \n"
    ">Name Klinik/Reha< und >Datum der Behandlung< einen Wert aufweisen.      ");

class Aufenthaltseingabe_ : public AufenthaltTest {
protected:
    // Opens the stay entry as the menu command does and runs `schritte` in it.
    void eingeben(const std::function<void(Tkh_eingabe*)>& schritte) {
        // Without this flag a test whose window never opened would pass, because none of the
        // checks in its steps would have run.
        bool gezeigt = false;
        modal_bedienen([&](QDialog* d) {
            if (auto* f = qobject_cast<Tkh_eingabe*>(d)) {
                gezeigt = true;
                schritte(f);
            }
        });
        KrankenhausRehaerfassen1Click();
        ASSERT_TRUE(gezeigt);
    }
};

TEST_F(Aufenthaltseingabe_, StayIsStoredWithItsRowsAndRemarkUnderTheNextFreeId) {
    // The ids leave a gap at 3, which tells "next free id" apart from "highest id plus one": the
    // entry must offer 3 here and not 5.
    buch_schreiben({besuch("01.01.2024", "Dr. Berg", {}, 1), besuch("02.01.2024", "Dr. Kern", {}, 2),
                    besuch("09.02.2024", "Dr. Hahn", {}, 4)});
    eingeben([&](Tkh_eingabe* f) {
        // A new stay: the owner as patient, row 1, all three dates empty, id 3 (1, 2, 4 in use).
        EXPECT_EQ(f->windowTitle(), "Behandlungsdaten erfassen für Erika Muster");
        EXPECT_EQ(f->Edit[17]->text(), "3");
        EXPECT_TRUE(f->Edit[17]->isReadOnly());
        EXPECT_EQ(f->Edit[2]->text(), "Erika");
        EXPECT_EQ(f->Label[22]->text(), "1");
        for (TDatumEdit* d : {f->DateEdit1, f->DateEdit2, f->DateEdit3}) EXPECT_EQ(d->text(), kLeeresDatum);
        EXPECT_EQ(f->Label[1]->text(), "Name Klinik/Reha");
        EXPECT_EQ(f->Label[7]->text(), "Behandelder Arzt");
        EXPECT_EQ(f->Label[10]->text(), "Behandlung");
        EXPECT_EQ(f->Label[16]->text(), "Weitergehende Behandlung");
        EXPECT_EQ(f->GroupBox2->title(), "Klinik/Reha Einrichtung");
        // Lab values, medications, addresses and scanning have no window yet.
        for (int i : {3, 6, 13}) EXPECT_FALSE(f->Button[i]->isEnabled()) << i;
        EXPECT_TRUE(f->Button[7]->isEnabled());  // "Medikamente"

        tippen(f->Edit[1], "Reha Klinik Nord");
        tippen(f->Edit[4], "Knie");
        tippen(f->Edit[7], "Dr. Hahn");
        tippen(f->Edit[16], "ambulant");
        // DateEdit3 is the treatment date, which places the record in the book; DateEdit1 and
        // DateEdit2 are the begin and end of the stay. DateEdit2 stays empty here to show that a
        // stay without an end can be saved.
        f->DateEdit3->setText("05.02.2024");
        f->DateEdit1->setText("05.02.2024");
        f->CheckBox2->setChecked(true);
        tippen(f->Edit[10], "Massage");
        tippen(f->Edit[15], "gut");
        // Moving to another row keeps the one being left: "Massage" and "gut" go into row 1, and
        // row 2 comes up empty.
        f->Button[11]->click();  // ">"
        EXPECT_EQ(f->Label[22]->text(), "2");
        EXPECT_EQ(f->Edit[10]->text(), "");
        // 40 characters are accepted; the row keeps the first 30.
        tippen(f->Edit[10], QString(40, u'L'));
        // Leaving row 2 this way keeps its text as well, which the stored record proves further
        // down.
        f->Button[9]->click();  // "<<"
        EXPECT_EQ(f->Label[22]->text(), "1");
        EXPECT_EQ(f->Edit[10]->text(), "Massage");
        f->Button[12]->click();  // ">>"
        EXPECT_EQ(f->Label[22]->text(), "50");
        f->Button[11]->click();  // ">" on row 50 stays there
        EXPECT_EQ(f->Label[22]->text(), "50");
        f->Button[9]->click();
        // The remark view takes the place of the input fields, so GroupBox1 has to be hidden while
        // it is open and "Zurück" has to end the mode.
        f->Button[2]->click();  // "Bemerkung"
        EXPECT_TRUE(f->bemerkung_modus());
        EXPECT_TRUE(f->GroupBox1->isHidden());
        f->Memo1->setPlainText("Zeile 1\nZeile 2");
        f->Button[8]->click();  // "Zurück"
        EXPECT_FALSE(f->bemerkung_modus());

        // The lab-value and medication entries take the stay's own fields.
        const Aufenthaltsuebergabe m = f->uebergabe(Uebergabeziel::Medikamente);
        EXPECT_EQ(m.fachrichtung, "Reha Klinik Nord");
        EXPECT_EQ(m.arzt, "Dr. Hahn");
        EXPECT_EQ(m.patient, "Erika");
        EXPECT_EQ(m.diagnose, "Knie");
        EXPECT_EQ(m.datum, "05.02.2024");
        EXPECT_EQ(m.kennung, 3);
        // Until here both dates were 05.02.2024. Changing DateEdit1 alone shows that the
        // handed-over date is the begin of the stay and not the treatment date, which remains
        // 05.02.2024.
        f->DateEdit1->setText("06.02.2024");
        EXPECT_EQ(f->uebergabe(Uebergabeziel::Laborwerte).datum, "06.02.2024");

        f->Button[1]->click();
        EXPECT_EQ(f->windowTitle(), "Datensatz erfolgreich gespeichert");
        // With 1, 2 and 4 from the start and 3 just stored, the next free id is 5.
        EXPECT_EQ(f->Edit[17]->text(), "5");
        // Emptied for the next stay, the patient too; "Weitergehende Behandlung" and
        // "Stationär ?" stay.
        EXPECT_EQ(f->Edit[1]->text(), "");
        EXPECT_EQ(f->Edit[2]->text(), "");
        EXPECT_EQ(f->Edit[10]->text(), "");
        EXPECT_EQ(f->DateEdit3->text(), kLeeresDatum);
        EXPECT_EQ(f->Memo1->toPlainText(), "");
        EXPECT_EQ(f->Edit[16]->text(), "ambulant");
        EXPECT_TRUE(f->CheckBox2->isChecked());
        // The visible field shows just the current row, so the buffer is checked too: row 2 held
        // the L text and must not leak into the next stay. The buffer counts rows from 1, while
        // the arrays in the record count from 0.
        EXPECT_EQ(f->puffer.zeile(2), Behandlung{});
        // The new clinic is offered at once.
        EXPECT_EQ(eintraege(f->ListBox[1]), QStringList{"Reha Klinik Nord"});
        EXPECT_EQ(f->gezeigte_liste(), 1);
    });
    EXPECT_TRUE(meldungen.gezeigt.empty()) << meldungen.letzter().toStdString();
    // Read after the window has closed, so this checks what was stored and not what the fields
    // held.
    const auto b = buch();
    ASSERT_EQ(b.size(), 4u);
    // Date order: after the visit of 02.01., before the one of 09.02.
    EXPECT_EQ(b[2].satz_art, TBuch_satz::kAufenthalt);
    // Id 4 in last place shows that the later visit moved back one position and kept its id; ids
    // do not follow date order.
    EXPECT_EQ(b[3].kennung, 4);

    // The expected record is built field by field from what was typed, and the later comparison
    // takes it as a whole.
    TBuch_satz erwartet = aufenthalt("05.02.2024", "Reha Klinik Nord", 3);
    erwartet.patient.set("Erika");
    erwartet.diagnose.set("Knie");
    erwartet.kh_arzt.set("Dr. Hahn");
    erwartet.weiterbehandlung.set("ambulant");
    erwartet.aufenthalt_vom.set("06.02.2024");
    // A date left empty is stored as the empty date mask, not as an empty string.
    erwartet.aufenthalt_bis.set(kLeeresDatum);
    erwartet.stationaer = 1;
    erwartet.behandlung[0].set("Massage");
    erwartet.behandlung_bemerkung[0].set("gut");
    // The field accepted 40 characters, but a treatment has room for 30, so the last 10 are
    // dropped.
    erwartet.behandlung[1].set(QString(30, u'L'));
    // The memo separates lines with a bare line feed and the record with carriage return and line
    // feed, which makes 7 + 2 + 7 = 16 bytes here.
    const QByteArray bem("Zeile 1\r\nZeile 2");
    std::memcpy(erwartet.bemerkung, bem.constData(), static_cast<std::size_t>(bem.size()));
    EXPECT_EQ(roh(b[2]), roh(erwartet));
}

// The treatment date and the stay's begin and end typed short, key by key, each left with Tab,
// saved by a click: the record holds the full dates the fields show.
TEST_F(Aufenthaltseingabe_, DatesTypedShortAreStoredInFull) {
    eingeben([&](Tkh_eingabe* f) {
        feld_tippen(f->Edit[1], QStringLiteral("Klinik"));
        feld_tippen(f->DateEdit3, QStringLiteral("5.1.27"));
        feld_tippen(f->DateEdit1, QStringLiteral("1.1.26"));
        feld_tippen(f->DateEdit2, QStringLiteral("28.12.26"));
        // Leaving the field has already completed the date: day and month are padded to two digits
        // and the year 26 becomes 2026.
        EXPECT_EQ(f->DateEdit1->displayText(), "01.01.2026");
        QTest::mouseClick(f->Button[1], Qt::LeftButton);
    });
    EXPECT_TRUE(meldungen.gezeigt.empty()) << meldungen.letzter().toStdString();
    const auto b = buch();
    ASSERT_EQ(b.size(), 1u);
    // The treatment date of 05.01.2027 lies after the end of the stay on 28.12.2026 and is still
    // accepted; the dates are checked one by one, not against each other.
    EXPECT_EQ(b[0].datum.get(), "05.01.2027");
    EXPECT_EQ(b[0].aufenthalt_vom.get(), "01.01.2026");
    EXPECT_EQ(b[0].aufenthalt_bis.get(), "28.12.2026");
}

TEST_F(Aufenthaltseingabe_, RefusesAWrongDateAndAMissingClinic) {
    struct Fall {
        const char* datum;
        const char* klinik;
        QString meldung;
        // These defaults let the first three cases leave out the stay's dates.
        const char* vom = "";  // the stay's own dates, which may stay empty
        const char* bis = "";
    };
    // The first two cases show that the treatment date is required and must exist in the calendar,
    // the third that a clinic is required. The last three have a good date and clinic but a bad
    // begin or end; "12.02.    " lacks its year and counts as wrong, not as empty.
    const Fall faelle[] = {
        {"", "Klinik", kDatumFalsch},
        {"31.02.2024", "Klinik", kDatumFalsch},
        {"05.02.2024", "", kPflicht},
        {"05.02.2024", "Klinik", kDatumFalsch, "31.02.2024", ""},
        {"05.02.2024", "Klinik", kDatumFalsch, "01.02.2024", "30.02.2024"},
        {"05.02.2024", "Klinik", kDatumFalsch, "", "12.02.    "},
    };
    for (const Fall& fall : faelle) {
        // Messages pile up across the loop, and the comparison below expects exactly one per case.
        meldungen.gezeigt.clear();
        eingeben([&](Tkh_eingabe* f) {
            f->Edit[1]->setText(QString::fromUtf8(fall.klinik));
            f->DateEdit3->setText(QString::fromUtf8(fall.datum));
            f->DateEdit1->setText(QString::fromUtf8(fall.vom));
            f->DateEdit2->setText(QString::fromUtf8(fall.bis));
            f->Button[1]->click();
            if (fall.meldung == kPflicht) {
                EXPECT_EQ(f->windowTitle(), "Daten eingeben");
            }
            // A refused save leaves the input in place for correction and uses up no id, so every
            // case sees id 1.
            EXPECT_EQ(f->Edit[1]->text(), QString::fromUtf8(fall.klinik));
            EXPECT_EQ(f->Edit[17]->text(), "1");
        });
        EXPECT_EQ(meldungen.texte(), QStringList{fall.meldung}) << fall.datum;
        EXPECT_TRUE(buch().empty()) << fall.datum;
    }
}

TEST_F(Aufenthaltseingabe_, KeepBoxKeepsFieldsRowsAndRemarkForAnIdenticalSecondStay) {
    eingeben([&](Tkh_eingabe* f) {
        f->CheckBox1->setChecked(true);
        f->Edit[1]->setText("Klinik Süd");
        f->DateEdit3->setText("01.03.2024");
        f->Edit[10]->setText("Fango");
        // Puts "Fango" into row 1. "Bad" is then typed into row 2 and no row button follows, so
        // saving itself has to pick up the visible row.
        f->Button[11]->click();
        f->Edit[10]->setText("Bad");
        f->Memo1->setPlainText("Notiz");
        f->Button[1]->click();
        EXPECT_EQ(f->Edit[17]->text(), "2");
        EXPECT_EQ(f->Edit[1]->text(), "Klinik Süd");
        EXPECT_EQ(f->Label[22]->text(), "2");  // the row number is not reset
        EXPECT_EQ(f->Edit[10]->text(), "Bad");
        // Saves again with nothing touched, so whatever the keep box failed to keep would show as
        // a difference between the two records.
        f->Button[1]->click();
    });
    const auto b = buch();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].behandlung[0].get(), "Fango");
    EXPECT_EQ(b[0].behandlung[1].get(), "Bad");
    TBuch_satz zweiter = b[1];
    EXPECT_EQ(zweiter.kennung, 2);
    // The id is the one permitted difference; once it is levelled, the two records must match
    // completely.
    zweiter.kennung = 1;
    EXPECT_EQ(roh(zweiter), roh(b[0]));
}

TEST_F(Aufenthaltseingabe_, TypingLimitsRefuseTheCharacterAfterTheLimit) {
    eingeben([&](Tkh_eingabe* f) {
        for (int n : {1, 3, 10, 13, 15}) {
            meldungen.gezeigt.clear();
            // The limit comes from the entry itself, so the test checks that typing obeys it, not
            // which number it is.
            const int grenze = Tkh_eingabe::zeichen_grenze(n);
            f->Edit[n]->clear();
            tippen(f->Edit[n], QString(grenze, u'a'));
            EXPECT_TRUE(meldungen.gezeigt.empty()) << n;
            tippen(f->Edit[n], "b");
            EXPECT_EQ(f->Edit[n]->text(), QString(grenze, u'a')) << n;
            EXPECT_EQ(meldungen.texte(),
                      QStringList{QStringLiteral("\n  Es sind nur %1 Zeichen möglich.  \n").arg(grenze)})
                << n;
            // A full field must still accept Backspace; only further characters are refused.
            taste(f->Edit[n], Qt::Key_Backspace);
            EXPECT_EQ(f->Edit[n]->text().size(), grenze - 1) << n;
        }
    });
}

TEST_F(Aufenthaltseingabe_, ListEntryGoesIntoItsFieldAndTheNextFieldsListIsShown) {
    TBuch_satz mit_zeile = stay("02.01.2024", "Klinik Ost", 2);
    mit_zeile.kh_arzt.set("Dr. Hahn");
    mit_zeile.behandlung[0].set("Massage");
    buch_schreiben({stay("01.01.2024", "Klinik Nord", 1, "Erika"), mit_zeile});
    buch_geaendert = 1;
    eingeben([&](Tkh_eingabe* f) {
        ASSERT_EQ(eintraege(f->ListBox[1]), (QStringList{"Klinik Nord", "Klinik Ost"}));
        // List positions count from 0, so this picks the second clinic. One click both fills the
        // field and moves on to list 2.
        eintrag_klicken(f->ListBox[1], 1);
        EXPECT_EQ(f->Edit[1]->text(), "Klinik Ost");
        EXPECT_EQ(f->gezeigte_liste(), 2);
        EXPECT_EQ(f->GroupBox2->title(), "Patient");
        // The doctor list feeds the treating doctor; its click shows the treatment list.
        f->liste_zeigen(7);
        // The first stay names no doctor, so the single entry here comes from the second one.
        eintrag_klicken(f->ListBox[7], 0);
        EXPECT_EQ(f->Edit[7]->text(), "Dr. Hahn");
        EXPECT_EQ(f->gezeigte_liste(), 8);
        EXPECT_EQ(f->GroupBox2->title(), "Behandelnder Arzt");
        // List numbers and field numbers drift apart: list 8 fills Edit[10], and list 13 belongs
        // to Edit[15].
        eintrag_klicken(f->ListBox[8], 0);
        EXPECT_EQ(f->Edit[10]->text(), "Massage");
        // The click also reaches the buffer at once, with no row button needed.
        EXPECT_EQ(f->puffer.zeile(1).behandlung, "Massage");
    });
}

// The stay labels: "Konfigurieren" opens the stay label editor; what it saves captions the
// entry, the search and the table.
TEST_F(Aufenthaltseingabe_, ConfigureChangesTheStayLabels) {
    buch_schreiben({stay("01.01.2024", "Klinik Nord", 1)});
    bool editor_gezeigt = false;
    // This handler is entered twice, nested. It first gets the stay entry, whose "Konfigurieren"
    // click opens the label editor and calls it again; when that click returns, the editor is
    // closed and the entry's captions can be checked.
    modal_bedienen([&](QDialog* d) {
        if (auto* e = qobject_cast<TKoR_daten*>(d)) {
            editor_gezeigt = true;
            ASSERT_EQ(e->zeilen(), 16);
            EXPECT_EQ(e->Edit[1]->text(), "Name Klinik/Reha");
            // The editor numbers its rows differently from the entry: "Behandlung" is row 11 here
            // but Label[10] there.
            EXPECT_EQ(e->Edit[11]->text(), "Behandlung");
            e->Edit[1]->setText("Einrichtung");
            e->Edit[11]->setText("Anwendung");
            e->Button1->click();
        } else if (auto* f = qobject_cast<Tkh_eingabe*>(d)) {
            f->Button[14]->click();
            EXPECT_EQ(f->Label[1]->text(), "Einrichtung");
            EXPECT_EQ(f->Label[10]->text(), "Anwendung");
        }
    });
    KrankenhausRehaerfassen1Click();
    EXPECT_TRUE(editor_gezeigt);
    // Saving has to update both the labels in memory, which the windows read, and the label file
    // checked next.
    EXPECT_EQ(kor_menue_satz.beschriftung[1].get(), "Einrichtung");
    TKoR_menue_satz datei;
    std::memcpy(&datei, datei_lesen(kKoRMenueDatei).constData(), sizeof datei);
    EXPECT_EQ(datei.beschriftung[11].get(), "Anwendung");

    DatenvonKrankenhausRehasuchen1Click();
    Tsu_krh* s = su_krh();
    EXPECT_EQ(s->RadioButton[1]->text(), "Einrichtung");
    EXPECT_EQ(s->RadioButton[8]->text(), "Anwendung");
    // The prompt is built from the label, so the new word must appear inside the sentence too.
    EXPECT_EQ(s->Label1->text(), "Bitte eine Einrichtung eingeben.");
    s->hide();

    KrankenhausRehaansehenbearbeiten1Click();
    EXPECT_EQ(k_r_bearbeiten()->FilterGrid1->titel(2), "Einrichtung");
    EXPECT_EQ(k_r_bearbeiten()->FilterGrid4->titel(1), "Anwendung 1");
}

TEST_F(Aufenthaltseingabe_, LabelCommandWithoutLabelFileCreatesItAndOpensNothing) {
    // The removal must succeed, since the command takes its other path only when the file is
    // absent.
    ASSERT_TRUE(QFile::remove(pfad(kKoRMenueDatei)));
    bool gezeigt = false;
    modal_bedienen([&](QDialog*) { gezeigt = true; });
    EingabefeldbeschriftungenfrdieKrankenhauRehaeingabendern1Click();
    EXPECT_FALSE(gezeigt);
    EXPECT_EQ(meldungen.texte(),
              QStringList{QStringLiteral("\n         Datei wird neu angelegt  \n Bitte wiederholen Sie den Aufruf.\n")});
    EXPECT_TRUE(existiert(kKoRMenueDatei));
}

}  // namespace

// Opening for a new stay empties the fields but keeps the remark's text from the last use.
TEST_F(Aufenthaltseingabe_, ANewStayKeepsTheRemarkLeftInTheEntry) {
    // Nothing is saved in this first opening, so the remark seen in the second can only come from
    // the window itself.
    eingeben([&](Tkh_eingabe* f) {
        f->Edit[1]->setText("Klinik Süd");
        f->Memo1->setPlainText("Noch offen");
    });
    eingeben([&](Tkh_eingabe* f) {
        EXPECT_EQ(f->Edit[1]->text(), "");
        EXPECT_EQ(f->Memo1->toPlainText(), "Noch offen");
    });
}

TEST_F(Aufenthaltseingabe_, DownAndUpFollowTheStaysKeyTable) {
    eingeben([&](Tkh_eingabe* f) {
        const auto& E = f->Edit;
        // Each triple is start field, key and the field that must then have the focus. The way up
        // is not the reverse of the way down: Edit[9] goes down to DateEdit3 and on to Edit[10],
        // but Up from Edit[10] skips the date and returns to Edit[9]. DateEdit1 likewise skips
        // Edit[16] on the way up.
        tasten_pruefen({{E[1], Qt::Key_Up, E[1]},
                        {E[1], Qt::Key_Down, E[2]},
                        {E[7], Qt::Key_Up, E[6]},
                        {E[9], Qt::Key_Down, f->DateEdit3},
                        {f->DateEdit3, Qt::Key_Down, E[10]},
                        {f->DateEdit3, Qt::Key_Up, E[9]},
                        {E[10], Qt::Key_Up, E[9]},
                        {E[15], Qt::Key_Down, E[16]},
                        {E[16], Qt::Key_Down, f->DateEdit1},
                        {E[16], Qt::Key_Up, E[15]},
                        {f->DateEdit1, Qt::Key_Up, E[15]},
                        {f->DateEdit1, Qt::Key_Down, f->DateEdit2},
                        {f->DateEdit2, Qt::Key_Up, f->DateEdit1},
                        {f->DateEdit2, Qt::Key_Down, f->CheckBox1}});
        // Reaching a field by the keys shows its list.
        EXPECT_EQ(f->gezeigte_liste(), 13);  // the list of Edit15
    });
}
