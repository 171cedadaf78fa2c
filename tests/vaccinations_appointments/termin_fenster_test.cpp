// The appointment and vaccination windows, the book choice and the appointment overview.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "appearance/farben.h"
#include "vaccinations_appointments/termin_bericht.h"
#include "vaccinations_appointments/termin_texte.h"
#include "vaccinations_appointments/timpf_anz.h"
#include "vaccinations_appointments/timpfb.h"
#include "vaccinations_appointments/timpfb_aend.h"
#include "vaccinations_appointments/tt_ausw.h"
#include "vaccinations_appointments/tterm_anz.h"
#include "vaccinations_appointments/tterm_bearb.h"
#include "vaccinations_appointments/ttermi.h"
#include "platform/gui/dialoge.h"
#include "platform/gui/meldung_box.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tspinedit.h"
#include "platform/gui/tzeitedit.h"
#include "platform/short_string.h"
#include "reports/druckausgabe.h"
#include "reports/seitenliste.h"
#include "storage/auswahl_namen.h"
#include "storage/auswahllisten.h"
#include "storage/einstellungen.h"
#include "storage/labor.h"
#include "tests/support/csv_lesen.h"
#include "watcher/termine.h"
#include "tests/vaccinations_appointments/termin_hilfen.h"
#include "tests/support/fenster_hilfen.h"
#include "tests/support/pdf_text.h"
#include "tests/support/fenster_hilfen.h"
#include "tests/support/pdf_rand.h"

namespace {

// Fixture of the window tests. The four appointment windows are shared instances reached through
// instanz(), so TearDown releases them and no field content passes to the next test. File dialogs
// are answered from dialoge instead of by a user.
class TerminFensterTest : public TerminTest {
protected:
    void SetUp() override {
        TerminTest::SetUp();
        farben_grundwerte(farb_satz);
        // The first name is the active book: appointments saved here get the book "Anna" and the
        // vaccinations go to Anna.ipf. Both names are expected further down.
        stamm_satz.vorname.set(QStringLiteral("Anna"));
        dialog_alt = dialog_skript_setzen(&dialoge);
    }
    void TearDown() override {
        // dialoge is a member of the fixture, so the former script has to be back in place before
        // the fixture dies.
        dialog_skript_setzen(dialog_alt);
        TTermi::freigeben();
        Tterm_bearb::freigeben();
        TTerm_anz::freigeben();
        Tt_ausw::freigeben();
        TerminTest::TearDown();
    }
    // Reads an export as Windows-1252 and splits it at CR LF. It suits only exports without line
    // breaks inside a cell; the test with such texts uses csv_datei_lesen. A missing file gives an
    // empty list, which the callers catch by checking the number of lines.
    QStringList export_zeilen(const QString& name) {
        QFile f(pfad(name));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return cp1252::decode(f.readAll().constData(), static_cast<std::size_t>(f.size()))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    // Saves a picture of the window into the folder SALVORANTES_BILDER names. Without the variable
    // it returns at once and does not show the window, so a test must not count on w being visible
    // after the call.
    static void bild(QWidget* w, const QString& name) {
        const QString ordner = qEnvironmentVariable("SALVORANTES_BILDER");
        if (ordner.isEmpty()) return;
        w->show();
        QCoreApplication::processEvents();
        w->grab().save(ordner + u'/' + name + QStringLiteral(".png"));
    }
    DialogSkript dialoge;
    DialogSkript* dialog_alt = nullptr;
};

}  // namespace

TEST_F(TerminFensterTest, EntrySavesInARowCountsAndKeepsThePatient) {
    auswahl::setzen(auswahl::kTermiAerzte, {QStringLiteral("Zahn, Eva"), QStringLiteral("Berg, Udo")});
    // The counter starts at 2 and rises with each of the three saves, which gives the "5" expected
    // after the loop.
    termin_zahl = 2;
    TTermi* t = TTermi::instanz();
    t->vorbereiten(true);
    EXPECT_EQ(t->Label20->text(), "2");
    EXPECT_EQ(t->Edit[1]->text(), "Anna");
    ASSERT_EQ(t->ComboBox1->count(), 2);
    // The list was stored with Zahn before Berg, so finding Berg first shows that the window sorts
    // it.
    EXPECT_EQ(t->ComboBox1->itemText(0), "Berg, Udo");
    // The close box is refused before a save.
    schliessen_ok = 0;
    t->show();
    EXPECT_FALSE(t->close());
    // Entered out of order on purpose: the later day first, then the earlier one, then the mask
    // without digits. In the file they must stand as 01.03., 05.03., undated, so the second entry
    // is found at s[0] and the third at s[2].
    const char* daten[] = {"05.03.2030", "01.03.2030", "  .  .    "};
    for (const char* d : daten) {
        t->ComboBox1->setCurrentText(QStringLiteral("Berg, Udo"));
        t->Edit[3]->setText(QStringLiteral("Zähne"));
        t->DateEdit1->setText(QString::fromLatin1(d));
        t->MaskEdit2->setText(QStringLiteral("08:15"));
        t->RxSpinEdit1->setValue(3);
        t->Button1Click();
        // A save empties the note, the date and the lead time for the next appointment, while the
        // patient stays. The loop therefore fills these fields again on every turn.
        EXPECT_TRUE(t->Edit[3]->text().isEmpty());
        EXPECT_TRUE(t->DateEdit1->leer());
        EXPECT_EQ(t->RxSpinEdit1->value(), 0);
        EXPECT_EQ(t->Edit[1]->text(), "Anna");
    }
    EXPECT_EQ(t->Label20->text(), "5");
    const std::vector<TTermin_satz> s = termine_lesen();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].datum.get(), "01.03.2030");
    EXPECT_EQ(s[0].arzt.get(), "Berg, Udo");
    EXPECT_EQ(s[0].hinweis.get(), "Zähne");
    EXPECT_EQ(s[0].uhrzeit.get(), "08:15");
    EXPECT_EQ(s[0].vorlauf, 3);
    EXPECT_EQ(s[0].buch.get(), "Anna");
    EXPECT_EQ(s[2].datum.get(), kLeeresDatum);
    // A click into the date field puts today's date in, replacing what was typed.
    t->DateEdit1->setText(QStringLiteral("01.01.2020"));
    t->DateEdit1Click();
    EXPECT_EQ(t->DateEdit1->text(), datum_text_aus(QDate::currentDate()));
    EXPECT_TRUE(t->close());  // after a save the close box closes
}

// Today's date typed short and a short time, key by key: the window shows and stores the full
// forms, and the watcher, reading the file its own way, announces the appointment.
TEST_F(TerminFensterTest, ATypedShortDateIsStoredInFullAndAnnouncedByTheWatcher) {
    // Taken once, so that the typed date, the stored one and the day given to the watcher belong
    // together.
    const QDate heute = QDate::currentDate();
    // Day and month go without a leading zero and the year with two digits, padded: 5 March 2030
    // becomes "5.3.30", and a year ending in 07 would give "07".
    const QString kurz =
        QStringLiteral("%1.%2.%3").arg(heute.day()).arg(heute.month()).arg(heute.year() % 100, 2, 10, QChar(u'0'));
    TTermi* t = TTermi::instanz();
    t->vorbereiten(true);
    feld_tippen(t->ComboBox1, QStringLiteral("Berg, Udo"));
    feld_tippen(t->Edit[3], QStringLiteral("Zähne"));
    feld_tippen(t->DateEdit1, kurz);
    // Checked before the save, because the full form has to appear in the field itself and not
    // just in the file.
    EXPECT_EQ(t->DateEdit1->displayText(), datum_text_aus(heute));
    feld_tippen(t->MaskEdit2, QStringLiteral("9:5"));
    EXPECT_EQ(t->MaskEdit2->displayText(), "09:05");
    bild(t, QStringLiteral("termin_kurz_getippt"));
    QTest::mouseClick(t->Button1, Qt::LeftButton);
    const std::vector<TTermin_satz> s = termine_lesen();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].datum.get(), datum_text_aus(heute));
    EXPECT_EQ(s[0].uhrzeit.get(), "09:05");
    // The watcher reads the same Termin.trm with its own reader. This line fails if the file
    // layout written by the window and the one the watcher expects drift apart.
    const QList<waechter::Termin> gemeldet =
        waechter::faellige_termine(waechter::termine_lesen(pfad(QStringLiteral("Termin.trm"))), heute);
    ASSERT_EQ(gemeldet.size(), 1);
    EXPECT_EQ(gemeldet[0].hinweis, "Zähne");
    EXPECT_EQ(waechter::datum_zeile(gemeldet[0]), datum_text_aus(heute) + "     >>    09:05");
    // A date that is none keeps the message and stores nothing.
    feld_tippen(t->Edit[3], QStringLiteral("Augen"));
    // February has no 31st, so completing the short form must not turn this into a neighbouring
    // day. The appointment stored above has to remain the only one.
    feld_tippen(t->DateEdit1, QStringLiteral("31.2.26"));
    QTest::mouseClick(t->Button1, Qt::LeftButton);
    EXPECT_EQ(meldungen.letzter(), termin_text::kFalschesDatum);
    EXPECT_EQ(termine_lesen().size(), 1u);
    schliessen_ok = 1;
}

TEST_F(TerminFensterTest, ListShowsTheActiveBookAndUnnamedOnesLatestFirstAndColoursDueDates) {
    // Five records, three of which belong in the list. "fremd" is in Bert's book, and "spaet" is
    // in "anna", which is not "Anna" because case counts. "morgen" has no book and is shown all
    // the same. A negative argument of vor_tagen is a day in the future.
    termine_schreiben({termin(vor_tagen(0), "heute"), termin(vor_tagen(-5), "fremd", QStringLiteral("Bert")),
                       termin(vor_tagen(-1), "morgen", QString()), termin(kLeeresDatum, "ohne"),
                       termin(vor_tagen(-30), "spaet", QStringLiteral("anna"))});
    TTerm_anz* l = TTerm_anz::instanz();
    ASSERT_TRUE(l->daten_ansehen());
    bild(l, QStringLiteral("terminliste"));
    // Column 0 holds the record's number, columns 1 to 7 the fields in the order of the export
    // header: date, time, patient, doctor, note, lead time, mark. Row 0 is the heading, so the
    // data starts at row 1.
    TFilterGrid* g = l->FilterGrid1;
    ASSERT_EQ(l->zeilen(), 3);
    QStringList nr, arzt;
    for (int z = 1; z <= 3; ++z) {
        nr << g->zelle(0, z).trimmed();
        arzt << g->zelle(4, z).trimmed();
    }
    // Latest first, "Datum" by calendar; the undated one sorts as far in the past.
    EXPECT_EQ(arzt, (QStringList{"morgen", "heute", "ohne"}));
    // These are places in the file, counted from 1, not rows of the list: "morgen" was written
    // third, "heute" first and "ohne" fourth. Editing relies on this number to find the record.
    EXPECT_EQ(nr, (QStringList{"3", "1", "4"}));
    EXPECT_EQ(g->zelle(6, 1).trimmed(), "0 Tage");
    EXPECT_EQ(g->zelle(7, 1).trimmed(), "x");
    EXPECT_EQ(g->zelle(1, 3), ".  .");  // the empty date, trimmed
    // Due: today and the undated one (odd row 3) bold on the expired colour; tomorrow not.
    const QColor abgelaufen = farbe(farb_satz.termin_abgelaufen_farbe);
    const ZellZustand frei{};
    EXPECT_FALSE(g->zell_malen(1, 1, frei).font.bold());
    EXPECT_TRUE(g->zell_malen(1, 2, frei).font.bold());
    EXPECT_TRUE(g->zell_malen(1, 3, frei).font.bold());
    EXPECT_EQ(g->zell_malen(1, 3, frei).pinsel.color(), abgelaufen);
    EXPECT_TRUE(l->Button1->isEnabled());

    // Export: seven fields from "Datum" to "Markiert", each followed by "#".
    dialoge.dateien.push_back(pfad("termine"));
    // The dialog answered with "termine" and the file is read as "termine.csv", so the export adds
    // the ending itself.
    l->Button3Click();
    const QStringList zeilen = export_zeilen("termine.csv");
    // The heading and the three rows shown; the two appointments of other books are not exported.
    ASSERT_EQ(zeilen.size(), 4);
    EXPECT_EQ(zeilen[0], "Datum#Zeit#Patient#Arzt#Hinweis#Vorlauf#Markiert#");
    EXPECT_EQ(zeilen[1], vor_tagen(-1) + "#10:30#Anna#morgen#Kontrolle#0 Tage#x#");
    EXPECT_EQ(meldungen.letzter(), " Die Daten wurden exportiert.  ");

    // Double click only picks; "Bearbeiten" opens the picked appointment.
    g->zeile_waehlen(2);
    l->FilterGrid1Click();
    // Row 2 is "heute", which is record 1 of the file. The pick has to yield the record's number
    // and not the row.
    EXPECT_EQ(datensatz_nr, 1);
    l->Button1Click();
    Tterm_bearb* e = Tterm_bearb::instanz();
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->ComboBox2->currentText(), "heute");
    e->close();
}

TEST_F(TerminFensterTest, ListWithoutARowForTheBookAndWithoutAppointments) {
    termine_schreiben({termin("01.01.2030", "fremd", QStringLiteral("Bert"))});
    TTerm_anz* l = TTerm_anz::instanz();
    // Still true although no row follows: the file does hold an appointment, and just an empty
    // file is refused, as the second half of the test shows.
    ASSERT_TRUE(l->daten_ansehen());
    EXPECT_EQ(l->zeilen(), 0);
    EXPECT_FALSE(l->Button1->isEnabled());  // never another book's appointment
    datensatz_nr = 0;
    // Called directly, past the disabled button, to show that the handler itself opens nothing
    // when no record is picked.
    l->Button1Click();
    EXPECT_FALSE(Tterm_bearb::instanz()->isVisible());
    l->close();

    termine_schreiben({});
    EXPECT_FALSE(l->daten_ansehen());
    EXPECT_EQ(meldungen.letzter(), termin_text::kKeineTermine);
    EXPECT_FALSE(l->isVisible());
}

TEST_F(TerminFensterTest, EditorSavesIntoOrderAndRefusesAStaleRecord) {
    // A stands first and has no book, so the save below can show both the move within the file and
    // the name filled in.
    termine_schreiben({termin("01.01.2030", "A", QString()), termin("03.01.2030", "B"), termin("05.01.2030", "C")});
    datensatz_nr = 1;
    Tterm_bearb* e = Tterm_bearb::instanz();
    e->ausgeben();
    EXPECT_EQ(e->DateEdit2->text(), "01.01.2030");
    EXPECT_EQ(e->MaskEdit4->text(), "10:30");
    // 4 January lies between B on the 3rd and C on the 5th, so A has to move from place 1 to place
    // 2.
    e->DateEdit2->setText(QStringLiteral("04.01.2030"));
    e->Button1Click();
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(aerzte(), (QStringList{"B", "A", "C"}));
    EXPECT_EQ(termine_lesen()[1].buch.get(), "Anna");  // takes the active book's name

    // Shown, then changed elsewhere: the save changes nothing, says so and shows the file anew.
    datensatz_nr = 2;
    e->ausgeben();
    // Replaces the file behind the open editor. It shows A as record 2, but record 2 is now Y, and
    // saving by number alone would overwrite Y with A's data.
    termine_schreiben({termin("01.01.2030", "X"), termin("03.01.2030", "Y")});
    // Read after the replacement, so the comparison below covers just what the editor's save does.
    const QByteArray stand = datei_lesen("Termin.trm");
    e->Edit[6]->setText(QStringLiteral("neu"));
    e->Button1Click();
    EXPECT_EQ(meldungen.letzter(), kDateiGeaendert);
    EXPECT_TRUE(e->isVisible());
    // A is gone from the file, so the editor falls back to what now stands at its number, 2.
    EXPECT_EQ(e->ComboBox2->currentText(), "Y");
    EXPECT_EQ(datei_lesen("Termin.trm"), stand);

    // Delete: No keeps it, Yes removes it.
    datensatz_nr = 2;
    e->ausgeben();
    meldungen.antworten = {Antwort::Nein};
    // The scripted answer must be set before the click, since the question is asked and answered
    // inside this call.
    e->Button4Click();
    EXPECT_EQ(aerzte(), (QStringList{"X", "Y"}));
    meldungen.antworten = {Antwort::Ja};
    e->Button4Click();
    EXPECT_EQ(aerzte(), QStringList{"X"});
    EXPECT_FALSE(e->isVisible());
}

TEST_F(TerminFensterTest, AnImpossibleDateIsRefusedByTheEntryAndTheEditor) {
    termine_schreiben({termin("01.01.2030", "A")});
    const QByteArray vorher = datei_lesen("Termin.trm");
    TTermi* t = TTermi::instanz();
    t->vorbereiten(true);
    datensatz_nr = 1;
    Tterm_bearb* e = Tterm_bearb::instanz();
    e->ausgeben();
    // Three ways to be wrong: a day February never has, 29 February in 2031, which is no leap
    // year, and a date without its year.
    for (const char* falsch : {"31.02.2030", "29.02.2031", "12.03.    "}) {
        SCOPED_TRACE(falsch);
        // Emptied on every turn, so that texte() below holds exactly two messages, one from the
        // entry and one from the editor.
        meldungen.gezeigt.clear();
        t->Edit[3]->setText(QStringLiteral("Zähne"));
        t->DateEdit1->setText(QString::fromLatin1(falsch));
        t->Button1Click();
        e->DateEdit2->setText(QString::fromLatin1(falsch));
        e->Button1Click();
        EXPECT_EQ(meldungen.texte(), QStringList(2, termin_text::kFalschesDatum));
        // A refused entry keeps what was typed, so the user can correct the date without starting
        // over.
        EXPECT_EQ(t->Edit[3]->text(), "Zähne");
        EXPECT_TRUE(e->isVisible());
        EXPECT_EQ(datei_lesen("Termin.trm"), vorher);
    }
    // Both areas define their own constant for this message; the texts have to stay equal.
    EXPECT_EQ(termin_text::kFalschesDatum, impf_text::kFalschesDatum);
    e->hide();
    // hide() goes past the close box, which can refuse as long as nothing was saved.
    t->hide();
}

TEST_F(TerminFensterTest, BookChoiceListsTheBooksOfTheFileAndPrintsAllWithoutAPick) {
    // The book "A" occurs twice and one appointment has none. The choice must list A once and give
    // the empty book no entry, so four records lead to "Alle", "A" and "B".
    termine_schreiben({termin("01.01.2030", "1", QStringLiteral("A")), termin("02.01.2030", "2", QString()),
                       termin("03.01.2030", "3", QStringLiteral("B")), termin("04.01.2030", "4", QStringLiteral("A"))});
    Tt_ausw* w = Tt_ausw::instanz();
    // A choice left over from an earlier call. fuellen has to drop it, or the next print would be
    // limited to a book nobody picked.
    termin_buch = QStringLiteral("B");
    w->fuellen();
    EXPECT_TRUE(termin_buch.isEmpty());
    QStringList eintraege;
    for (int i = 0; i < w->ListBox1->count(); ++i) eintraege << w->ListBox1->item(i)->text();
    EXPECT_EQ(eintraege, (QStringList{"Alle", "A", "B"}));
    // Row 0 is "Alle" and row 1 is "A", so row 2 picks "B".
    w->ListBox1->setCurrentRow(2);
    EXPECT_EQ(termin_buch, "B");
    // Filling again takes back the pick of "B", so the button below acts without one and has to
    // fall back to "Alle".
    w->fuellen();
    EXPECT_TRUE(termin_buch.isEmpty());
    w->Button1Click();
    EXPECT_EQ(termin_buch, "Alle");
    // The test holds no pointer to the preview, so it looks for it among the top-level windows by
    // its title.
    for (QWidget* f : QApplication::topLevelWidgets())
        if (f->windowTitle() == kTermineTitel) {
            EXPECT_TRUE(f->isVisible());
            bild(f, QStringLiteral("termine_vorschau"));
            f->close();
        }

    // An empty file: the message and no print window.
    termine_schreiben({});
    // The list is filled again after the file was emptied, so the button works on the new state.
    w->fuellen();
    w->Button1Click();
    EXPECT_EQ(meldungen.letzter(), termin_text::kKeineTermineDruck);
}

// A long note, doctor and patient end before the next column, cut with "…".
TEST_F(TerminFensterTest, OverviewReportCutsLongTextsBeforeTheNextColumn) {
    ASSERT_TRUE(drucker_lesen());
    // The three texts are long enough to run into the next column if they were drawn uncut.
    TTermin_satz t = termin(QStringLiteral("20.02.2027"), QStringLiteral("Dr. med. Pfeffer-Schäfer-Zimmermann, Hautarzt"));
    t.patient.set(QStringLiteral("Anna-Katharina Mustermann-Schulze"));
    t.hinweis.set(QStringLiteral("Pflaster mitbringen und nüchtern erscheinen"));
    termine_schreiben({t});
    Seitenliste seiten;
    // The return value is the number of appointments drawn, here the single one written.
    ASSERT_EQ(termine_bericht_zeichnen(seiten, termin_text::kAlle), 1);
    const QString datei = pfad(QStringLiteral("termine_lang.pdf"));
    QString fehler;
    ASSERT_TRUE(pdf_schreiben(datei, seiten, &fehler, kTermineTitel)) << fehler.toStdString();
    // The texts are taken from the record rather than from the literals above, because a record
    // field holds a limited length and may have shortened them already. What the report shows must
    // be the stored text, whole or cut with "…".
    pdf_rand_pruefen(datei, seiten, {t.patient.get(), t.arzt.get(), t.hinweis.get()});
    EXPECT_TRUE(pdf_text(datei).contains(QStringLiteral("20.02.2027")));
}

TEST_F(TerminFensterTest, OverviewReportRowsPagesAndPdfText) {
    // Without the tool pdf_text returns an empty string and the checks below would fail with no
    // hint at the cause, so its absence is reported first.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "pdftotext missing";
    ASSERT_TRUE(drucker_lesen());
    std::vector<TTermin_satz> t;
    // 54 appointments for "Anna" fill one page exactly. The one for "anna" added next counts as
    // another book, so "Anna" gives 54 rows and "Alle" gives 55, the last of which needs a second
    // page.
    for (int i = 0; i < 54; ++i) t.push_back(termin(QStringLiteral("01.02.2030"), QStringLiteral("Dr. Berg"), QStringLiteral("Anna"), 3));
    t.push_back(termin(QStringLiteral("02.02.2030"), QStringLiteral("Dr. Fremd"), QStringLiteral("anna")));
    termine_schreiben(t);
    Seitenliste seiten;
    // 54 rows on a page of 54 lines: one page, no page with its header alone.
    EXPECT_EQ(termine_bericht_zeichnen(seiten, QStringLiteral("Anna")), 54);
    EXPECT_EQ(seiten.anzahl(), 1);
    EXPECT_EQ(termine_bericht_zeichnen(seiten, termin_text::kAlle), 55);
    EXPECT_EQ(seiten.anzahl(), 2);
    EXPECT_EQ(termine_bericht_zeichnen(seiten, QString()), 0);  // only appointments without a book
    // Down from two pages to one: drawing starts the list afresh instead of adding to it, and a
    // report without rows still has a page.
    EXPECT_EQ(seiten.anzahl(), 1);

    // Drawn again because the call before left the list with the empty report.
    termine_bericht_zeichnen(seiten, termin_text::kAlle);
    const QString datei = pfad(QStringLiteral("termine.pdf"));
    QString fehler;
    ASSERT_TRUE(pdf_schreiben(datei, seiten, &fehler, kTermineTitel)) << fehler.toStdString();
    pdf_rand_pruefen(datei, seiten);
    const QString text = pdf_text(datei);
    // The heading, both page numbers, column titles and values of the first and the last
    // appointment, so a lost second page or column is noticed.
    for (const char* erwartet : {"Termine Gesamtübersicht", "Seite 1", "Seite 2", "Erstellt am:", "Patient", "Vorlauf",
                                 "Dr. Berg", "01.02.2030", "10:30", "3 Tage", "Dr. Fremd"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet))) << erwartet << "\n" << text.left(800).toStdString();
    EXPECT_TRUE(text.contains(datum_text_aus(QDate::currentDate())));
    // The lead time right-aligned in six places.
    bool gefunden = false;
    // Five blanks and the digit make up the six places. The drawn text is searched rather than the
    // PDF's, because the leading blanks are part of the element.
    for (const SeitenElement* e : seiten.seite(0).texte()) gefunden = gefunden || e->text == "     3 Tage";
    EXPECT_TRUE(gefunden);
}

TEST_F(TerminFensterTest, VaccinationEntryRefusesABadDateAndAppends) {
    stamm_satz.sonstiges_1.set(QStringLiteral("Reise"));
    stamm_satz.sonstiges_2.set(QStringLiteral("Sonstiges 2"));
    Timpfb w;
    w.beschriftungen_setzen();
    // The label comes from the master record's free field set above, not from a fixed text in the
    // window.
    EXPECT_EQ(w.Label7->text(), "Reise");
    EXPECT_EQ(w.ComboBox1->count(), 27);
    EXPECT_EQ(w.ComboBox1->itemText(5), "FSME gegen HPV");
    bild(&w, QStringLiteral("impfung_erfassen"));
    // The date is required; the repeat date may be empty but no impossible date.
    const struct {
        const char *datum, *wiederholung;
    } falsche[] = {{"  .  .    ", ""}, {"31.02.2024", ""}, {"01.02.2024", "31.02.2026"}, {"01.02.2024", "12.03.    "}};
    // The first two rows have a bad vaccination date, the last two a good one with a bad repeat
    // date, so both fields are tested on their own. An empty repeat text occurs in the first two
    // rows only, where the other date already fails.
    for (const auto& f : falsche) {
        SCOPED_TRACE(f.wiederholung);
        w.DateEdit1->setText(QString::fromLatin1(f.datum));
        w.DateEdit2->setText(QString::fromLatin1(f.wiederholung));
        w.Edit[1]->setText(QStringLiteral("Stoff"));
        w.Button1Click();
        EXPECT_EQ(meldungen.letzter(), impf_text::kFalschesDatum);
        // Nothing has been saved yet, so even the file must not exist: a refused entry may not
        // create an empty one.
        EXPECT_FALSE(existiert("Anna.ipf"));
        EXPECT_EQ(w.Edit[1]->text(), "Stoff");
    }
    // Left empty this time, which is allowed. The record then holds kLeeresDatum instead of an
    // empty text.
    w.DateEdit2->leeren();
    w.DateEdit1->setText(QStringLiteral("10.05.2023"));
    w.ComboBox1->setCurrentText(QStringLiteral("Masern"));
    // Ten characters more than the field of the record holds. The save has to cut the text to 60
    // and not refuse it or spoil the field after it.
    w.Edit[4]->setText(QString(70, u'x'));
    w.Memo1->setPlainText(QStringLiteral("gut vertragen"));
    w.Button1Click();
    ASSERT_EQ(impfungen_lesen().size(), 1u);
    const TImpf_satz s = impfungen_lesen()[0];
    EXPECT_EQ(s.impfung_gegen.get(), "Masern");
    EXPECT_EQ(s.impfort_arzt.get(), QString(60, u'x'));
    EXPECT_EQ(s.impfwiederholung.get(), kLeeresDatum);
    EXPECT_EQ(s.bemerkung.get(), "gut vertragen");
    EXPECT_TRUE(w.DateEdit1->leer());
    EXPECT_TRUE(w.Memo1->toPlainText().isEmpty());

    // The check box, checked and unchecked, hands the repeat appointment to the entry.
    w.Edit[4]->setText(QStringLiteral("Dr. Berg"));
    w.ComboBox1->setCurrentText(QStringLiteral("Tollwut"));
    w.DateEdit2->setText(QStringLiteral("10.05.2024"));
    w.MaskEdit1->setText(QStringLiteral("09:00"));
    // Checked comes first because a new box is unchecked, and Qt sends its change signals just
    // when the state changes. Starting with false would do nothing.
    for (bool an : {true, false}) {
        // Empties the appointment entry before each turn, so that the second turn cannot pass on
        // values left by the first.
        TTermi::instanz()->uebernehmen({}, {}, {}, {});
        w.CheckBox1->setChecked(an);
        TTermi* t = TTermi::instanz();
        // The doctor comes from Edit[4], the note from the disease vaccinated against, the date
        // from the repeat date and not the vaccination date, and the time from MaskEdit1.
        EXPECT_EQ(t->ComboBox1->currentText(), "Dr. Berg");
        EXPECT_EQ(t->Edit[3]->text(), "Tollwut");
        EXPECT_EQ(t->DateEdit1->text(), "10.05.2024");
        EXPECT_EQ(t->MaskEdit2->text(), "09:00");
    }
}

// The texts of an appointment and of a vaccination hold "#", a quote and a line break: both
// exports keep each in its cell.
TEST_F(TerminFensterTest, ExportsKeepTextsWithHashQuoteAndLineBreakInTheirCells) {
    TTermin_satz t = termin(vor_tagen(-1), csv_schwer("Dr. B"));
    csv_schwer_setzen(t.patient, t.hinweis);
    termine_schreiben({t});
    TTerm_anz* l = TTerm_anz::instanz();
    ASSERT_TRUE(l->daten_ansehen());
    dialoge.dateien.push_back(pfad("termine"));
    l->Button3Click();
    // Needs a reader that understands quoted cells. Splitting at line ends would tear the record
    // apart at the line break inside a text.
    QList<QStringList> saetze = csv_datei_lesen(pfad("termine.csv"));
    // The heading and one appointment. A line break taken as the end of a record would give more
    // than two, and a "#" taken as a separator would shift the cells compared below.
    ASSERT_EQ(saetze.size(), 2);
    ASSERT_EQ(saetze[0].size(), 7);
    EXPECT_EQ(saetze[1].mid(0, 5),
              (QStringList{vor_tagen(-1), "10:30", t.patient.get(), t.arzt.get(), t.hinweis.get()}));

    TImpf_satz i = impfung("10.05.2023", csv_schwer("Masern"), csv_schwer("erste"));
    csv_schwer_setzen(i.impfstoffname, i.chargennummer, i.impfort_arzt, i.sonstiges_1, i.sonstiges_2);
    impfungen_schreiben({i});
    TImpf_anz v;
    ASSERT_TRUE(v.daten_ansehen());
    dialoge.dateien.push_back(pfad("impf"));
    v.Button4Click();
    saetze = csv_datei_lesen(pfad("impf.csv"));
    ASSERT_EQ(saetze.size(), 2);
    ASSERT_EQ(saetze[0].size(), 9);
    // The first three cells are checked by place, the remaining texts below just for standing
    // whole in some cell of the row.
    EXPECT_EQ(saetze[1].mid(0, 3), (QStringList{"10.05.2023", i.impfstoffname.get(), i.chargennummer.get()}));
    for (const QString& text : {i.impfort_arzt.get(), i.impfung_gegen.get(), i.sonstiges_1.get(), i.sonstiges_2.get()})
        EXPECT_TRUE(saetze[1].contains(text)) << text.toStdString();
}

TEST_F(TerminFensterTest, VaccinationListAndEditor) {
    // Written in this order, the records get the numbers 1 to 4. The list sorts them by date,
    // today, 2023, 2021 and then the undated one, which gives 3, 1, 2, 4.
    impfungen_schreiben({impfung("10.05.2023", "Masern", "erste"), impfung("01.02.2021", "Tetanus"),
                         impfung(vor_tagen(0), "Röteln", "dritte"), impfung(kLeeresDatum, "ohne")});
    TImpf_anz l;
    ASSERT_TRUE(l.daten_ansehen());
    bild(&l, QStringLiteral("impfliste"));
    TFilterGrid* g = l.FilterGrid1;
    QStringList nr;
    for (int z = 1; z <= 4; ++z) nr << g->zelle(0, z).trimmed();
    EXPECT_EQ(nr, (QStringList{"3", "1", "2", "4"}));
    EXPECT_EQ(datensatz_nr, 0);  // no row taken until a click
    const ZellZustand frei{};
    EXPECT_TRUE(g->zell_malen(1, 1, frei).font.bold());  // today
    EXPECT_EQ(g->zell_malen(1, 1, frei).pinsel.color(), farbe(farb_satz.termin_abgelaufen_farbe));
    // This differs from the appointment list, where an undated entry is coloured as due.
    EXPECT_FALSE(g->zell_malen(1, 4, frei).font.bold());  // no date: not coloured
    g->zeile_waehlen(2);
    l.FilterGrid1Click();
    EXPECT_EQ(datensatz_nr, 1);
    // The remark is shown in the memo beside the grid once a row is picked; row 2 is record 1 with
    // the remark "erste".
    EXPECT_EQ(l.Memo1->toPlainText(), "erste");

    dialoge.dateien.push_back(pfad("impf"));
    l.Button4Click();
    const QStringList zeilen = export_zeilen("impf.csv");
    ASSERT_EQ(zeilen.size(), 5);
    // Nine fields, each followed by "#", the last one included. The texts used here hold no "#" of
    // their own, so counting is enough.
    for (const QString& z : zeilen) EXPECT_EQ(z.count(u'#'), 9) << z.toStdString();
    EXPECT_TRUE(zeilen[0].startsWith("Datum#Impfstoff#Chargen Nr.#"));
    l.Button1Click();
    // The list window does not open the editor itself: it notes that editing was asked for, and
    // the test goes on with an editor of its own.
    EXPECT_TRUE(l.bearbeiten());

    // The editor: a bad date is refused, a change moves the record to the end.
    Timpfb_aend e;
    // The editor takes its record from datensatz_nr, which the click in the list left at 1.
    ASSERT_TRUE(e.ausgeben());
    EXPECT_EQ(e.ComboBox1->currentText(), "Masern");
    // An empty date is refused here too, although it is a valid value in the file, as the record
    // "ohne" shows.
    e.DateEdit1->setText(kLeeresDatum);
    e.Button1Click();
    EXPECT_EQ(meldungen.letzter(), impf_text::kFalschesDatum);
    EXPECT_EQ(impf_gegen(), (QStringList{"Masern", "Tetanus", "Röteln", "ohne"}));
    e.DateEdit1->setText(QStringLiteral("11.05.2023"));
    e.Button1Click();
    EXPECT_EQ(e.ende(), ImpfEnde::Gespeichert);
    // Vaccinations are kept in order of entry and not by date. The changed record is taken out of
    // place 1 and put at the end, so the numbers of the others drop by one.
    EXPECT_EQ(impf_gegen(), (QStringList{"Tetanus", "Röteln", "ohne", "Masern"}));
    EXPECT_EQ(impfungen_lesen()[3].datum.get(), "11.05.2023");

    // Deleting every record leaves the file empty and the list reports it.
    impfungen_schreiben({impfung("10.05.2023", "Masern")});
    // 0 means that no row was picked; the editor then still shows the first record.
    datensatz_nr = 0;
    Timpfb_aend e2;
    ASSERT_TRUE(e2.ausgeben());
    meldungen.antworten = {Antwort::Ja};
    e2.Button4Click();
    EXPECT_EQ(e2.ende(), ImpfEnde::Geloescht);
    TImpf_anz leer;
    EXPECT_FALSE(leer.daten_ansehen());
    EXPECT_EQ(meldungen.letzter(), impf_text::kKeineImpfdaten);
}

// A record stored (or moved) by another window before the one an editor shows moves it one
// place: "Speichern" and "Löschen" then write nothing, the editor says so and shows the file
// anew on its record's new place. Enter on the delete question deletes nothing.
TEST_F(TerminFensterTest, EditorsWriteNothingWhenTheirRecordMovedMeanwhile) {
    termine_schreiben({termin("01.01.2030", "A"), termin("03.01.2030", "B")});
    datensatz_nr = 2;
    Tterm_bearb* e = Tterm_bearb::instanz();
    e->ausgeben();
    ASSERT_EQ(e->ComboBox2->currentText(), "B");
    // Stores an appointment dated before both others. The file is kept by date, so it goes in
    // ahead of B and raises B's number by one on each call: from 2 to 3, then to 4.
    const auto frueher = [](const QString& arzt) {
        termin_satz = termin(QStringLiteral("01.12.2029"), arzt);
        ASSERT_TRUE(termin_speichern());
    };
    frueher(QStringLiteral("neu 1"));
    // Taken after the foreign save, so that an equal file later means the editor wrote nothing.
    QByteArray stand = datei_lesen("Termin.trm");
    e->Edit[6]->setText(QStringLiteral("geändert"));
    e->Button1Click();
    EXPECT_EQ(datei_lesen("Termin.trm"), stand);
    EXPECT_EQ(meldungen.letzter(), kDateiGeaendert);
    EXPECT_EQ(e->ComboBox2->currentText(), "B");
    // The typed "geändert" is gone and the stored note is back. The editor followed B to its new
    // place but does not carry the unsaved change over.
    EXPECT_EQ(e->Edit[6]->text(), "Kontrolle");
    // Makes the scripted layer answer as the Enter key would, with the default button of the
    // question.
    meldungen.enter = true;
    e->Button4Click();
    EXPECT_EQ(meldungen.gezeigt.back().vorgabe, Vorgabe::Nein);
    EXPECT_EQ(datei_lesen("Termin.trm"), stand);
    meldungen.enter = false;
    frueher(QStringLiteral("neu 2"));
    stand = datei_lesen("Termin.trm");
    // Even a confirmed delete has to stop here, because B has moved again since it was shown.
    meldungen.antworten = {Antwort::Ja};
    e->Button4Click();
    EXPECT_EQ(datei_lesen("Termin.trm"), stand);
    EXPECT_EQ(meldungen.letzter(), kDateiGeaendert);
    meldungen.antworten = {Antwort::Ja};
    // The refused attempt showed B anew at its current place, so the same click now finds the
    // record unchanged and removes it. The two added on the same day stay in the order they were
    // stored.
    e->Button4Click();
    EXPECT_EQ(aerzte(), (QStringList{"neu 1", "neu 2", "A"}));

    // Vaccinations keep entry order; a change elsewhere moves an earlier record behind the shown one.
    impfungen_schreiben({impfung("10.05.2023", "Masern"), impfung("01.02.2021", "Tetanus")});
    datensatz_nr = 2;
    Timpfb_aend v;
    ASSERT_TRUE(v.ausgeben());
    ASSERT_EQ(v.ComboBox1->currentText(), "Tetanus");
    TImpf_satz masern = impfungen_lesen()[0];
    // Changes Masern's remark as another window would. impf_aendern gets the old content along
    // with the new one and has to find it at place 1; the changed record then goes to the end, and
    // Tetanus moves from 2 to 1.
    const auto anderswo = [&](const QString& bemerkung) {
        const TImpf_satz alt = masern;
        masern.bemerkung.set(bemerkung);
        ASSERT_EQ(impf_aendern(1, alt, masern), SatzAenderung::Erledigt);
    };
    anderswo(QStringLiteral("eins"));
    stand = datei_lesen("Anna.ipf");
    v.Button1Click();
    EXPECT_EQ(datei_lesen("Anna.ipf"), stand);
    EXPECT_EQ(meldungen.letzter(), kDateiGeaendert);
    // The editor corrects the global number as well, so that the next action starts from the
    // record's new place.
    EXPECT_EQ(datensatz_nr, 1);
    EXPECT_EQ(v.ComboBox1->currentText(), "Tetanus");
    meldungen.enter = true;
    v.Button4Click();
    EXPECT_EQ(meldungen.gezeigt.back().vorgabe, Vorgabe::Nein);
    EXPECT_EQ(datei_lesen("Anna.ipf"), stand);
    meldungen.enter = false;
    // Moved again (the shown record is first now, the change puts Masern behind it anew).
    masern = impfungen_lesen()[1];
    // Writes the two back in the opposite order, which takes Tetanus from 1 to 2 while the editor
    // still holds 1. The inner read is done before the file is rewritten.
    impfungen_schreiben({masern, impfungen_lesen()[0]});
    stand = datei_lesen("Anna.ipf");
    meldungen.antworten = {Antwort::Ja};
    v.Button4Click();
    EXPECT_EQ(datei_lesen("Anna.ipf"), stand);
    EXPECT_EQ(meldungen.letzter(), kDateiGeaendert);
    EXPECT_EQ(datensatz_nr, 2);
    meldungen.antworten = {Antwort::Ja};
    // The number is right again after the refusal, so this second confirmation deletes Tetanus and
    // leaves Masern.
    v.Button4Click();
    EXPECT_EQ(impf_gegen(), QStringList{"Masern"});
}

// Enter on the program's own message box answers the delete question with its default button,
// "Nein": the appointment stays.
TEST_F(TerminFensterTest, EnterOnTheDeleteQuestionsBoxKeepsTheAppointment) {
    termine_schreiben({termin("01.01.2030", "A")});
    datensatz_nr = 1;
    Tterm_bearb* e = Tterm_bearb::instanz();
    e->ausgeben();
    const QByteArray stand = datei_lesen("Termin.trm");
    // Real message boxes take the place of the scripted ones, since the point here is which button
    // the Enter key reaches.
    BoxMeldungen boxen;
    MeldungsSchicht* alt = meldungsschicht_setzen(&boxen);
    QString gefragt;
    // Has to be queued before the click: Button4Click does not return until the box is answered,
    // and the timer fires while the box waits for input.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        if (auto* t = box->findChild<QLabel*>(QStringLiteral("MeldungsText"))) gefragt = t->text();
        // The key goes to the widget with the focus, as a real key press would. Where no widget
        // has the focus, the box itself gets it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Return);
    });
    e->Button4Click();
    // boxen is a local object, so the former layer returns before it goes out of scope.
    meldungsschicht_setzen(alt);
    EXPECT_EQ(gefragt, termin_text::kWirklichLoeschen);
    EXPECT_EQ(datei_lesen("Termin.trm"), stand);
    EXPECT_TRUE(e->isVisible());
}

TEST_F(TerminFensterTest, VaccinationAndAppointmentEntriesFollowTheirArrowKeys) {
    Timpfb w;
    // Each entry names the field with the focus, the key and the field expected to have it
    // afterwards. Up in the first field stays there instead of jumping to the end.
    tasten_pruefen({{w.DateEdit1, Qt::Key_Up, w.DateEdit1},
                    {w.DateEdit1, Qt::Key_Down, w.Edit[1]},
                    {w.Edit[2], Qt::Key_Up, w.Edit[1]},
                    {w.Edit[6], Qt::Key_Down, w.Memo1},
                    {w.Memo1, Qt::Key_Up, w.Edit[6]}});  // also from the remark's first line
    TTermi* t = TTermi::instanz();
    tasten_pruefen({{t->Edit[1], Qt::Key_Up, t->Edit[1]},
                    {t->Edit[3], Qt::Key_Down, t->DateEdit1}});
}

// The vaccination's dates and time typed short, key by key, each left with Tab, saved by a
// click: the record holds them in full.
TEST_F(TerminFensterTest, VaccinationEntryStoresDatesAndTimeTypedShortInFull) {
    Timpfb w;
    w.beschriftungen_setzen();
    // Typed rather than set with setText, so the fields complete the text the way they do for a
    // user: "5.1.27" has to reach the record as "05.01.2027" and "9:5" as "09:05".
    feld_tippen(w.DateEdit1, QStringLiteral("5.1.27"));
    feld_tippen(w.DateEdit2, QStringLiteral("1.1.26"));
    feld_tippen(w.MaskEdit1, QStringLiteral("9:5"));
    feld_tippen(w.Edit[1], QStringLiteral("Stoff"));
    EXPECT_EQ(w.DateEdit2->displayText(), "01.01.2026");
    // A mouse click takes the user's way to the handler, including the change of focus, which a
    // direct call of Button1Click would leave out.
    QTest::mouseClick(w.Button1, Qt::LeftButton);
    ASSERT_EQ(impfungen_lesen().size(), 1u);
    const TImpf_satz s = impfungen_lesen()[0];
    EXPECT_EQ(s.datum.get(), "05.01.2027");
    EXPECT_EQ(s.impfwiederholung.get(), "01.01.2026");
    EXPECT_EQ(s.uhrzeit.get(), "09:05");
    EXPECT_EQ(s.impfstoffname.get(), "Stoff");
}
