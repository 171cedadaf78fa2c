/*
 * Drives the editor for the visit entry labels through the command the menu calls, then reads back
 * the files it leaves as raw records. SetUp creates a label file with the default texts, and a
 * test may then add a table or print layout. The steps run inside a handler given to
 * modal_bedienen before the command, because the command blocks while the dialog is up; the file
 * checks follow once it has closed. A changed label has to reach the label file, the record in
 * memory, the table headings and the print layout.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "mainwindow/befehle_besuche.h"
#include "visits/beschriftung.h"
#include "tests/visits/besuchsbuch.h"
#include "storage/einstellungen.h"
#include "storage/satz/menue_satz.h"
#include "visits/spalten_layout.h"
#include "visits/tdateneingabe.h"
#include "visits/te_daten.h"

namespace {

// Compared as a whole with the text of the message shown, so the leading blanks and line breaks
// count.
const QString kGrundFrage = QStringLiteral(
    " Durch die Grundeinstellung werden eventuell von Ihnen\n"
    "   erstellte Eingabedeldbeschreibungstexte gelöscht.\n\n"
    "     Möchten Sie die Grundeinstellung vornehmen?\n");

// The order is the row order of the editor. Row r is entry r - 1 here and beschriftung[r] in the
// stored record: row 3, "Beschwerden/Anlass", is kErsterSatz[2] and beschriftung[3].
const QStringList kErsterSatz{"Ärztliche Fachrichtung", "Behandelnder Arzt", "Beschwerden/Anlass", "Was wurde gemacht ?",
                              "Überwiesen zum Facharzt", "Diagnoseschlüssel", "Sonstiges 1", "Sonstiges 2", "Datum",
                              "Kosten für den Arztbesuch", "Kosten für Medikamente", "Kennung"};

class Beschriftungseditor : public BesuchsBuchTest {
protected:
    void SetUp() override {
        BesuchsBuchTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its label file.
        ASSERT_TRUE(daten_menue_anlegen());
    }

    TDaten_menue_satz label_datei() const {
        TDaten_menue_satz s{};
        const QByteArray b = datei_lesen(kDatenMenueDatei);
        // EXPECT rather than ASSERT, because an ASSERT can only be used in a function returning
        // void.
        EXPECT_EQ(b.size(), 861);
        // The smaller of the two sizes bounds the copy: a short file leaves the rest of the record
        // zero, a long one is cut at the record's end.
        std::memcpy(&s, b.constData(), std::min<size_t>(sizeof s, static_cast<size_t>(b.size())));
        return s;
    }
    TSpalten_satz layout_datei_lesen(const QString& name) const {
        TSpalten_satz s{};
        const QByteArray b = datei_lesen(name);
        std::memcpy(&s, b.constData(), std::min<size_t>(sizeof s, static_cast<size_t>(b.size())));
        return s;
    }
    // Headings fill the columns from index 0 and the rest stay zero, which reads back as empty
    // text. The list must not be longer than the heading array. The sort direction is set to 2 so
    // that a test can see whether a rename leaves it alone.
    void layout_schreiben(const QStringList& koepfe) {
        TSpalten_satz s{};
        for (int c = 0; c < koepfe.size(); ++c) s.ueberschrift[c].set(koepfe[c]);
        s.sortier_richtung = 2;
        datei_schreiben(kLayoutBearbeiten, roh(s));
    }

    // Opens the editor as the menu command does and runs `schritte` in it.
    void bearbeiten(const std::function<void(TE_daten*)>& schritte) {
        bool gezeigt = false;
        // Dialogs of another type pass through unhandled; gezeigt then stays false and the check
        // after the command fails.
        modal_bedienen([&](QDialog* d) {
            if (auto* e = qobject_cast<TE_daten*>(d)) {
                gezeigt = true;
                schritte(e);
            }
        });
        EingabefeldbeschriftungenfrdieDateneingabendern1Click();
        // This ASSERT leaves only the helper. The calling test goes on with its own checks.
        ASSERT_TRUE(gezeigt);
    }
};

TEST_F(Beschriftungseditor, MissingLabelFileIsCreatedAndTheEditorNotShown) {
    // Undoes what SetUp created, so that the command meets a missing file.
    QFile::remove(pfad(kDatenMenueDatei));
    bool gezeigt = false;
    modal_bedienen([&](QDialog*) { gezeigt = true; });
    EingabefeldbeschriftungenfrdieDateneingabendern1Click();
    EXPECT_FALSE(gezeigt);
    EXPECT_EQ(meldungen.texte(),
              QStringList{"\n         Datei wird neu angelegt  \n Bitte wiederholen Sie den Aufruf.\n"});
    EXPECT_EQ(beschriftungen(label_datei(), 2, 13), kErsterSatz);
}

TEST_F(Beschriftungseditor, ShowsTheCurrentLabelsInBothColumns) {
    bearbeiten([&](TE_daten* e) {
        EXPECT_EQ(e->windowTitle(), "Eingabefeldbeschriftung \"Dateneingabe\" ändern");
        EXPECT_EQ(e->GroupBox2()->title(), "Eingabefeldbeschriftung \"Dateneingabe\" ändern");
        EXPECT_EQ(e->GroupBox2()->objectName(), "GroupBox2");
        // Stops before the loop if the row count differs, since the loop indexes Label and Edit up
        // to 12.
        ASSERT_EQ(e->zeilen(), 12);
        for (int r = 1; r <= 12; ++r) {
            EXPECT_EQ(e->Label[r]->text(), kErsterSatz[r - 1]);
            EXPECT_EQ(e->Edit[r]->text(), kErsterSatz[r - 1]);
        }
        // Opening the editor also puts the current labels into alte_beschriftung; the first twelve
        // entries match the rows.
        EXPECT_EQ(alte_beschriftung.mid(0, 12), kErsterSatz);
        EXPECT_EQ(e->hilfe_kontext(), 2770);
    });
}

TEST_F(Beschriftungseditor, RowsTakeAtMost28Characters) {
    bearbeiten([&](TE_daten* e) {
        // Starts from an empty row: 28 characters fit without a message, the 29th is refused with
        // one, and Backspace still works in the full field.
        e->Edit[5]->clear();
        tippen(e->Edit[5], QString(28, u'k'));
        EXPECT_TRUE(meldungen.gezeigt.empty());
        tippen(e->Edit[5], "z");
        EXPECT_EQ(e->Edit[5]->text(), QString(28, u'k'));
        EXPECT_EQ(meldungen.texte(), QStringList{"\n  Es sind nur 28 Zeichen möglich.  \n"});
        taste(e->Edit[5], Qt::Key_Backspace);
        EXPECT_EQ(e->Edit[5]->text(), QString(27, u'k'));
    });
}

TEST_F(Beschriftungseditor, SaveWritesTheLabelsAndRenamesTheColumnsThatShowedThem) {
    // A layout of the user's own: column 1 the date, column 2 the complaint.
    layout_schreiben({"Datum", "Beschwerden/Anlass", "Behandelnder Arzt"});
    TDruck_layout_satz druck{};
    // A value that does not come from the labels. It must survive the save, which may replace only
    // the texts of an existing print layout.
    druck.druck_pos[0] = 77;
    datei_schreiben(kAllgemeinDruckDatei, roh(druck));

    int erneuert = 0;
    BesucheHaken h;
    h.erneuern = [&] { ++erneuert; };
    besuche_haken_setzen(h);
    bearbeiten([&](TE_daten* e) {
        e->Edit[3]->setText("Anlass");
        e->Edit[9]->setText("Tag");
        e->Button1->click();
        EXPECT_FALSE(e->isVisible());
    });
    EXPECT_EQ(erneuert, 1);

    QStringList neu = kErsterSatz;
    neu[2] = "Anlass";
    neu[8] = "Tag";
    const TDaten_menue_satz labels = label_datei();
    EXPECT_EQ(beschriftungen(labels, 2, 13), neu);
    // Entries 14 to 17 lie at indices 13 to 16, behind the twelve rows, and must stay empty after
    // a save.
    for (int k = 14; k <= 17; ++k) EXPECT_EQ(labels.beschriftung[k - 1].len(), 0u) << k;
    // The record in memory must follow the file, or open windows would go on using the old texts.
    EXPECT_EQ(beschriftungen(daten_menue_satz, 2, 13), neu);

    const TSpalten_satz layout = layout_datei_lesen(kLayoutBearbeiten);
    // Headings are found by their old text, not by their place: "Datum" is row 9 of the editor but
    // column 0 here, and becomes "Tag".
    EXPECT_EQ(layout.ueberschrift[0].get(), "Tag");
    EXPECT_EQ(layout.ueberschrift[1].get(), "Anlass");
    EXPECT_EQ(layout.ueberschrift[2].get(), "Behandelnder Arzt");
    EXPECT_EQ(layout.ueberschrift[3].get(), "");
    EXPECT_EQ(layout.sortier_richtung, 2);

    TDruck_layout_satz d{};
    const QByteArray b = datei_lesen(kAllgemeinDruckDatei);
    // The size must be exact before the copy below, which takes a full record from the buffer.
    ASSERT_EQ(b.size(), static_cast<qsizetype>(sizeof d));
    std::memcpy(&d, b.constData(), sizeof d);
    for (int j = 0; j < 12; ++j) EXPECT_EQ(d.bezeichnung[j].get(), neu[j]) << j;
    EXPECT_EQ(d.druck_pos[0], 77);
}

TEST_F(Beschriftungseditor, SaveWithoutChangesLeavesTheTableHeaders) {
    layout_schreiben({"Kennung", "Datum"});
    bearbeiten([&](TE_daten* e) { e->Button1->click(); });
    const TSpalten_satz layout = layout_datei_lesen(kLayoutBearbeiten);
    EXPECT_EQ(layout.ueberschrift[0].get(), "Kennung");
    EXPECT_EQ(layout.ueberschrift[1].get(), "Datum");
    // No print layout yet: it is created with the default positions and takes the labels.
    TDruck_layout_satz d{};
    const QByteArray b = datei_lesen(kAllgemeinDruckDatei);
    ASSERT_EQ(b.size(), static_cast<qsizetype>(sizeof d));
    std::memcpy(&d, b.constData(), sizeof d);
    EXPECT_EQ(d.druck_pos[1], 110);
    for (int j = 0; j < 12; ++j) EXPECT_EQ(d.bezeichnung[j].get(), kErsterSatz[j]) << j;
}

TEST_F(Beschriftungseditor, GrundeinstellungWritesTheEditorSetAfterYes) {
    layout_schreiben({"Beschwerden/Anlass", "Datum"});
    // "Nein" has to come first: a "Ja" rewrites the label file, and the "Nein" pass expects the
    // old labels in it.
    for (Antwort antwort : {Antwort::Nein, Antwort::Ja}) {
        meldungen.gezeigt.clear();
        // "Nein" is the default button: Enter answers it.
        meldungen.antworten.clear();
        if (antwort == Antwort::Ja) meldungen.antworten = {antwort};
        bearbeiten([&](TE_daten* e) {
            e->Edit[1]->setText("Fach");
            // Enter is switched on just around the click, so that it answers this one question.
            meldungen.enter = antwort == Antwort::Nein;
            e->Button3->click();
            meldungen.enter = false;
            if (antwort == Antwort::Ja) {
                EXPECT_EQ(e->Edit[1]->text(), "Ärztliche Fachrichtung");
                EXPECT_EQ(e->Label[3]->text(), "Diagnose");
                EXPECT_EQ(e->Edit[9]->text(), "Datum der behandlung");
            } else {
                EXPECT_EQ(e->Edit[1]->text(), "Fach");
                EXPECT_EQ(e->Label[3]->text(), "Beschwerden/Anlass");
            }
            EXPECT_TRUE(e->isVisible());
            // Leaves without Button1, the save button, so the file check below covers what Button3
            // wrote.
            e->Button2->click();
        });
        EXPECT_EQ(meldungen.texte(), QStringList{kGrundFrage});
        EXPECT_EQ(meldungen.gezeigt[0].art, MeldungArt::Information);
        const TDaten_menue_satz labels = label_datei();
        EXPECT_EQ(labels.beschriftung[3].get(), antwort == Antwort::Ja ? "Diagnose" : "Beschwerden/Anlass");
        EXPECT_EQ(labels.beschriftung[9].get(), antwort == Antwort::Ja ? "Datum der behandlung" : "Datum");
    }
    // The table layout keeps its headers.
    EXPECT_EQ(layout_datei_lesen(kLayoutBearbeiten).ueberschrift[0].get(), "Beschwerden/Anlass");
}

TEST_F(Beschriftungseditor, TheVisitEntryShowsTheNewLabels) {
    // The handler serves two nested dialogs. The click on Button9 opens the label editor, which
    // runs this same handler again in its second branch and saves; only then does the click
    // return, and the entry window must already show the new labels.
    modal_bedienen([&](QDialog* d) {
        if (auto* f = qobject_cast<TDateneingabe*>(d)) {
            EXPECT_EQ(f->Label[3]->text(), "Beschwerden/Anlass");
            // "Konfigurieren" runs the label command through the main window.
            f->Button9->click();
            EXPECT_EQ(f->Label[3]->text(), "Anlass");
            EXPECT_EQ(f->Label[12]->text(), "Nummer");
        } else if (auto* e = qobject_cast<TE_daten*>(d)) {
            e->Edit[3]->setText("Anlass");
            e->Edit[12]->setText("Nummer");
            e->Button1->click();
        }
    });
    BesucheHaken h;
    // Takes the place of the main window: it checks the command name and calls the function. It
    // has to be set before the entry window opens, because that call blocks.
    h.befehl = [](const QString& name) {
        EXPECT_EQ(name, "EingabefeldbeschriftungenfrdieDateneingabendern1Click");
        EingabefeldbeschriftungenfrdieDateneingabendern1Click();
        return true;
    };
    besuche_haken_setzen(h);
    Dateneingeben1Click();
}

}  // namespace
