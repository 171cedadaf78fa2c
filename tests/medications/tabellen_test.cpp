// The medication table, the slot list of one medication and the archive: their rows, the
// sort, the slot detail, the exact name match, the period fill, the export, and the archive's
// append, change (the record moves last) and delete as the windows do them.

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "labs/tlabor.h"
#include "mainwindow/befehle.h"
#include "mainwindow/befehle_medikamente.h"
#include "platform/befehl_namen.h"
#include "mainwindow/befehle_labor.h"
#include "medications/medi_listen.h"
#include "medications/medikamente_texte.h"
#include "medications/tmedi_anz.h"
#include "medications/tmedika_arch_aend.h"
#include "medications/tmedika_arch_erf.h"
#include "medications/tmedika_archiv_anz.h"
#include "medications/tmedikamente.h"
#include "tests/support/csv_lesen.h"
#include "tests/medications/medikamente_testhilfe.h"
#include "tests/support/fenster_hilfen.h"
#include "platform/gui/dialoge.h"
#include "print_settings/zeitraum_dialog.h"
#include "storage/labor.h"
#include "storage/medlab.h"

namespace {

class TabellenTest : public MedikamenteTest {
protected:
    void SetUp() override {
        MedikamenteTest::SetUp();
        befehle_labor_einrichten();  // the picker's period dialog
        dialog_alt = dialog_skript_setzen(&dialoge);
    }
    void TearDown() override {
        modal_treiber_setzen({});
        for (QWidget* w : std::initializer_list<QWidget*>{Tmedi_anz::instanz(), TMedikamente::instanz(),
                                                          TMedika_archiv_anz::instanz(), TLabor::instanz()})
            w->hide();
        Tmedika_arch_erf::instanz()->schliessen_erlauben(true);
        Tmedika_arch_erf::instanz()->hide();
        dialog_skript_setzen(dialog_alt);
        MedikamenteTest::TearDown();
    }

    static TArchiv_satz archiv(const QString& datum, const QString& medikament, double preis = 0.0,
                               const QString& patient = QStringLiteral("Erika")) {
        TArchiv_satz s;
        std::memset(&s, 0, sizeof s);
        s.datum.set(datum);
        s.medikament.set(medikament);
        s.patient.set(patient);
        s.preis = preis;
        s.haltbar_bis.set(kLeeresDatum);
        return s;
    }
    void archiv_schreiben(const std::vector<TArchiv_satz>& saetze) {
        QByteArray b;
        for (const TArchiv_satz& s : saetze) b += roh(s);
        datei_schreiben(QStringLiteral("Test.arc"), b);
    }
    std::vector<TArchiv_satz> archivsaetze() const { return TypDatei<TArchiv_satz>(pfad("Test.arc")).alle(); }

    static QStringList spalte(const TFilterGrid* g, int c) {
        QStringList r;
        for (int z = 1; z < g->zeilen_anzahl(); ++z) r << g->zelle(c, z).trimmed();
        return r;
    }

    DialogSkript dialoge;
    DialogSkript* dialog_alt = nullptr;
};

TEST_F(TabellenTest, MedicationTableSortsByDateAndShowsTheSlotsOfThePickedRecord) {
    TMedi_satz a = medi("01.01.2023", 1, "Aspirin");
    TMedi_satz b = medi("15.06.2024", 2, "Ibuprofen 400");
    b.medikament[1].set(QStringLiteral("Pantoprazol"));
    b.medikament[49].set(QStringLiteral("Letztes"));
    b.haltbar_bis[49].set(QStringLiteral("31.12.2026"));
    b.beschwerden[0].set(QStringLiteral("Kopfweh"));
    b.patient.set(QStringLiteral("Erika"));
    const char bem[] = "Erste Zeile\r\nZweite Zeile";
    std::memcpy(b.bemerkung, bem, sizeof bem);
    TMedi_satz c = medi("03.03.2024", 3, "Cetirizin");
    c.preis = 1234.5;
    medi_schreiben({a, b, c});

    ASSERT_TRUE(befehl_ausfuehren(befehl_name::kMedikamenteBearbeiten));
    Tmedi_anz* t = Tmedi_anz::instanz();
    ASSERT_TRUE(t->isVisible());
    EXPECT_EQ(t->windowTitle(), "Medikamente bearbeiten/ansehen");
    const TFilterGrid* g = t->FilterGrid1;
    EXPECT_EQ(spalte(g, 0), QStringList({"2", "3", "1"}));
    EXPECT_EQ(spalte(g, 5), QStringList({"15.06.2024", "03.03.2024", "01.01.2023"}));
    // A price of 0 is shown as an amount all the same.
    EXPECT_EQ(spalte(g, 4), QStringList({"0,00 €", "1.234,50 €", "0,00 €"}));
    EXPECT_EQ(spalte(g, 6), QStringList({"2", "3", "1"}));

    // The top row is the current record: its slots 1, 2 and 50 fill those columns only.
    EXPECT_EQ(medi_satz_nr, 2);
    const TFilterGrid* d = t->FilterGrid2;
    EXPECT_EQ(d->zelle(1, 0), "Medikament 1");
    EXPECT_EQ(d->zelle(50, 0), "Medikament 50");
    EXPECT_EQ(d->zelle(0, 2), "Medikament");
    EXPECT_EQ(d->zelle(0, 12), "Haltbar bis");
    EXPECT_EQ(d->zelle(1, 1), "Kopfweh");
    EXPECT_EQ(d->zelle(1, 2), "Ibuprofen 400");
    EXPECT_EQ(d->zelle(2, 2), "Pantoprazol");
    for (int i = 3; i < 50; ++i) EXPECT_TRUE(d->zelle(i, 2).isEmpty()) << i;
    EXPECT_EQ(d->zelle(50, 2), "Letztes");
    EXPECT_EQ(d->zelle(50, 12), "31.12.2026");
    EXPECT_EQ(t->Memo1->toPlainText(), "Erste Zeile\nZweite Zeile");
    EXPECT_TRUE(t->Button1->isEnabled());

    // Another row shows its record.
    t->FilterGrid1->zeile_waehlen(3);
    t->FilterGrid1Click();
    EXPECT_EQ(medi_satz_nr, 1);
    EXPECT_EQ(d->zelle(1, 2), "Aspirin");
    EXPECT_TRUE(d->zelle(2, 2).isEmpty());

    // The export: n + 1 lines of seven fields, each followed by "#"; ".CSV" gets ".csv".
    dialoge.dateien.push_back(pfad("liste.CSV"));
    t->Button4Click();
    QFile f(pfad("liste.CSV.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> zeilen = f.readAll().split('\n');
    ASSERT_GE(zeilen.size(), 4);
    EXPECT_EQ(zeilen[0], "Nr.#Patient#Fachrichtung#Arzt#Preis#Datum#Kennnummer#\r");
    EXPECT_EQ(zeilen[1], "2#Erika###0,00 \x80#15.06.2024#2#\r");
    EXPECT_EQ(meldungen.letzter(), " Die Daten wurden exportiert.  ");

    // "Bearbeiten >>" opens the change window on the record and closes the table.
    t->Button1Click();
    EXPECT_FALSE(t->isVisible());
    Tmedika_aend* e = Tmedika_aend::instanz();
    ASSERT_TRUE(e->isVisible());
    EXPECT_EQ(e->Edit[5]->text(), "Aspirin");
    // "Löschen" there removes the record and shows the table anew with the others.
    meldungen.antworten.push_back(Antwort::Ja);
    e->Button14Click();
    EXPECT_EQ(medikamente().size(), 2u);
    ASSERT_TRUE(t->isVisible());
    EXPECT_EQ(spalte(g, 0), QStringList({"1", "2"}));
    EXPECT_EQ(spalte(g, 5), QStringList({"15.06.2024", "03.03.2024"}));
}

// The texts of a medication record hold "#", a quote and a line break: the export keeps each
// in its cell.
TEST_F(TabellenTest, MedicationExportKeepsTextsWithHashQuoteAndLineBreakInTheirCells) {
    TMedi_satz a = medi("01.01.2023", 1, "Aspirin");
    csv_schwer_setzen(a.patient, a.fachrichtung, a.arzt);
    medi_schreiben({a});
    ASSERT_TRUE(befehl_ausfuehren(befehl_name::kMedikamenteBearbeiten));
    Tmedi_anz* t = Tmedi_anz::instanz();
    dialoge.dateien.push_back(pfad("liste"));
    t->Button4Click();
    const QList<QStringList> saetze = csv_datei_lesen(pfad("liste.csv"));
    ASSERT_EQ(saetze.size(), 2);
    ASSERT_EQ(saetze[0].size(), 7);
    EXPECT_EQ(saetze[1].mid(0, 4), (QStringList{"1", a.patient.get(), a.fachrichtung.get(), a.arzt.get()}));
    EXPECT_EQ(saetze[1].mid(5), (QStringList{"01.01.2023", "1"}));
}

TEST_F(TabellenTest, EmptyMedicationFileGivesTheMessageAndNoTable) {
    ASSERT_TRUE(befehl_ausfuehren(befehl_name::kMedikamenteBearbeiten));
    EXPECT_FALSE(Tmedi_anz::instanz()->isVisible());
    EXPECT_EQ(meldungen.letzter(),
              "   Noch keine Medikamentendaten vorhanden. \n  Bitte geben Sie Ihre Medikamentendaten ein. ");
    ASSERT_TRUE(befehl_ausfuehren(befehl_name::kMedikamentenArchivanzeigen));
    EXPECT_FALSE(TMedika_archiv_anz::instanz()->isVisible());
    EXPECT_EQ(meldungen.letzter(), QStringLiteral("   Noch keine Archivdaten vorhanden. \n") + QString(38, u' '));
    ASSERT_TRUE(befehl_ausfuehren(befehl_name::kMedikamenteVergleichen));
    EXPECT_FALSE(TLabor::instanz()->isVisible());
    EXPECT_EQ(meldungen.letzter(), " Noch keine Medikamente vorhanden. \n   ");
    ASSERT_TRUE(befehl_ausfuehren(befehl_name::kMedikamentegesamtdrucken));
    EXPECT_EQ(meldungen.letzter(), "Keine Daten vorhanden.");
}

TEST_F(TabellenTest, SlotListMatchesTheNameExactlyAndThePeriodFillPassesOverBadDates) {
    TMedi_satz a = medi("12.03.2024", 1, "Ibuprofen");
    a.medikament[1].set(QStringLiteral("ibuprofen"));   // other case
    a.medikament[6].set(QStringLiteral("Ibuprofen"));   // second slot of the same record
    a.medikament[7].set(QStringLiteral("Ibuprofen "));  // trailing blank
    a.preis = 7.5;
    TMedi_satz kaputt = medi("3x.0y.20zz", 2, "Ibuprofen");
    TMedi_satz leer = medi(kLeeresDatum, 3, "Ibuprofen");
    TMedi_satz b = medi("01.03.2023", 4, "Ibuprofen");
    b.preis = 12.0;
    TMedi_satz c = medi("12.04.2024", 5, "Ibuprofen");
    medi_schreiben({a, kaputt, leer, b, c});

    // All records: the two slots of record 1 and every other record, newest first.
    const std::vector<PlatzZeile> alle = medikament_zeilen(QStringLiteral("Ibuprofen"), false);
    ASSERT_EQ(alle.size(), 6u);
    EXPECT_EQ(alle[0].nr, 1);
    EXPECT_EQ(alle[0].platz, 1);
    EXPECT_EQ(alle[1].platz, 7);
    EXPECT_EQ(alle[0].zellen[0], "1 ");
    EXPECT_EQ(alle[0].zellen[4], QString("Ibuprofen").leftJustified(20));
    EXPECT_EQ(alle[0].zellen[18], "     1");

    // Period fills: the invalid and the empty date are passed over, the reading goes on.
    struct Fall {
        int modus;
        const char* monat;
        int jahr;
        const char* von;
        const char* bis;
        std::vector<int> nummern;
    };
    const Fall faelle[] = {
        {4, "", 0, "12.03.2024", "12.03.2024", {1, 1}},
        {4, "", 0, "01.01.2023", "31.12.2024", {1, 1, 4, 5}},
        {1, "03", 0, "", "", {1, 1, 4}},
        {3, "", 2024, "", "", {1, 1, 5}},
        {2, "04", 2024, "", "", {5}},
        {5, "", 0, "01.03.2023", "", {4}},
        {9, "", 0, "", "", {}},
    };
    for (const Fall& f : faelle) {
        such_modus = f.modus;
        such_monat = QString::fromLatin1(f.monat);
        such_jahr = f.jahr;
        such_von = *f.von ? *datum_tagnummer(QString::fromLatin1(f.von)) : 0.0;
        such_bis = *f.bis ? *datum_tagnummer(QString::fromLatin1(f.bis)) : 0.0;
        std::vector<int> n;
        for (const PlatzZeile& z : medikament_zeilen(QStringLiteral("Ibuprofen"), true)) n.push_back(z.nr);
        EXPECT_EQ(n, f.nummern) << f.modus << " " << f.von;
    }

    // The window of the period search: rows newest first; sorting by price orders by amount.
    such_modus = 4;
    such_von = *datum_tagnummer(QStringLiteral("01.01.2023"));
    such_bis = *datum_tagnummer(QStringLiteral("31.12.2024"));
    gewaehlte_bezeichnung = QStringLiteral("Ibuprofen");
    TMedikamente* w = TMedikamente::instanz();
    EXPECT_EQ(w->daten_suchen(), 4);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(spalte(w->FilterGrid1, 16), QStringList({"12.04.2024", "12.03.2024", "12.03.2024", "01.03.2023"}));
    w->FilterGrid1->sortier_spalten_setzen(QStringList{QStringLiteral("Preis")});
    w->FilterGrid1->sortier_richtung_setzen(Sortierrichtung::Aufsteigend);
    w->FilterGrid1->sortieren();
    EXPECT_EQ(spalte(w->FilterGrid1, 15), QStringList({"0,00 €", "7,50 €", "7,50 €", "12,00 €"}));
    w->hide();

    // A period without the medication: the message and no window; the count is 0.
    such_modus = 3;
    such_jahr = 2020;
    EXPECT_EQ(w->daten_suchen(), 0);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(meldungen.letzter(), "     Im gewählten Zeitraum sind        \n     keine Medikamente vorhanden. ");
}

TEST_F(TabellenTest, PickerLeadsToTheSlotListAndThroughThePeriodDialogToTheSearch) {
    medi_schreiben({medi("12.03.2024", 1, "Ibuprofen"), medi("05.01.2023", 2, "Pantoprazol")});
    ASSERT_TRUE(befehl_ausfuehren(befehl_name::kMedikamenteVergleichen));
    TLabor* p = TLabor::instanz();
    ASSERT_TRUE(p->isVisible());
    EXPECT_EQ(p->windowTitle(), "Medikament auswählen");
    ASSERT_EQ(p->ListBox1->count(), 2);
    EXPECT_EQ(p->ListBox1->item(0)->text(), "Ibuprofen");
    p->ListBox1->setCurrentRow(0);
    p->Button1Click();
    TMedikamente* w = TMedikamente::instanz();
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Medikamente ansehen");
    EXPECT_EQ(w->FilterGrid1->zelle(0, 1), "1 ");
    w->hide();

    // The period search: the dialog starts with the file's dates; "Jahr" 2023 finds nothing
    // of Ibuprofen, so the message comes and no list.
    ASSERT_TRUE(befehl_ausfuehren(befehl_name::kMedikamenteZeitraum));
    ASSERT_TRUE(p->isVisible());
    p->ListBox1->setCurrentRow(0);
    int gezeigt = 0;
    modal_treiber_setzen([&](QDialog* d) {
        auto* z = qobject_cast<TForm8*>(d);
        if (!z) return 0;
        ++gezeigt;
        EXPECT_EQ(z->windowTitle(), "Medikamente suchen");
        EXPECT_EQ(z->DateEdit1->text(), "05.01.2023");
        EXPECT_EQ(z->DateEdit2->text(), "12.03.2024");
        z->CheckBox3->setChecked(true);
        z->jahr_setzen(QStringLiteral("2023"));
        z->Button1Click();
        return 1;
    });
    p->Button1Click();
    EXPECT_EQ(gezeigt, 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(meldungen.letzter(), "     Im gewählten Zeitraum sind        \n     keine Medikamente vorhanden. ");
}

TEST_F(TabellenTest, ArchiveEntryAppendsTheEditorMovesTheChangedRecordLastAndDeletes) {
    // The entry from the menu: an empty save appends a record of empty texts and zero bytes.
    int modal = 0;
    modal_treiber_setzen([&](QDialog* d) {
        auto* f = qobject_cast<Tmedika_arch_erf*>(d);
        if (!f) return 0;
        ++modal;
        EXPECT_EQ(f->windowTitle(), "Medikamente erfassen für Erika Muster");
        EXPECT_FALSE(f->GroupBox4->isVisible());
        f->DateEdit1->leeren();
        f->Button1Click();
        f->Edit[1]->setText("Allgemeinmedizin");
        f->Edit[5]->setText("Ibuprofen 400");
        f->Edit[11]->setText(QString(70, u'x'));
        f->Edit[12]->setText(QString(30, u'9'));
        f->DateEdit1->setText("05.03.2023");
        f->CurrencyEdit1->setText("-2,50");
        f->Memo1->setPlainText("Zeile 1\nZeile 2");
        f->CheckBox1->setChecked(true);
        f->Button1Click();
        return 1;
    });
    ASSERT_TRUE(befehl_ausfuehren(befehl_name::kMedikamenteArchiverfassen));
    modal_treiber_setzen({});
    EXPECT_EQ(modal, 1);
    std::vector<TArchiv_satz> s = archivsaetze();
    ASSERT_EQ(s.size(), 2u);
    TArchiv_satz leer;
    std::memset(&leer, 0, sizeof leer);
    leer.patient.set(vorgabe_patient);
    leer.datum.set(kLeeresDatum);
    leer.haltbar_bis.set(kLeeresDatum);
    EXPECT_EQ(roh(s[0]), roh(leer));
    EXPECT_EQ(s[1].fachrichtung.get(), "Allgemeinmedizin");
    EXPECT_EQ(s[1].inhalt.get(), QString(60, u'x'));
    EXPECT_EQ(s[1].pzn_nummer.get(), QString(20, u'9'));
    EXPECT_EQ(s[1].preis, -2.5);
    EXPECT_STREQ(s[1].bemerkung, "Zeile 1\r\nZeile 2");
    // Checked box: the window closed after the save.
    EXPECT_FALSE(Tmedika_arch_erf::instanz()->isVisible());

    // Five records; the table lists them newest purchase first.
    archiv_schreiben({archiv("01.01.2022", "Eins"), archiv("05.03.2023", "Zwei", -1.5, "Max"),
                      archiv("12.11.2022", "Drei"), archiv("02.02.2021", "Vier"), archiv("03.03.2020", "Fuenf")});
    ASSERT_TRUE(befehl_ausfuehren(befehl_name::kMedikamentenArchivanzeigen));
    TMedika_archiv_anz* t = TMedika_archiv_anz::instanz();
    ASSERT_TRUE(t->isVisible());
    EXPECT_EQ(spalte(t->FilterGrid1, 0), QStringList({"2", "3", "1", "4", "5"}));
    EXPECT_EQ(spalte(t->FilterGrid1, 15).first(), "-1,50 €");

    // Record 2 (the top row) in the editor: its own patient and its negative price are shown;
    // a change writes the others in order and the changed record last.
    EXPECT_EQ(medi_satz_nr, 2);
    modal_treiber_setzen([&](QDialog* d) {
        auto* e = qobject_cast<Tmedika_arch_aend*>(d);
        if (!e) return 0;
        EXPECT_EQ(e->Edit[3]->text(), "Max");
        EXPECT_EQ(e->CurrencyEdit1->text(), "-1,50");
        EXPECT_EQ(e->Edit[5]->text(), "Zwei");
        e->Edit[5]->setText("Zwei geändert");
        e->Button1Click();
        return 1;
    });
    t->Button1Click();
    modal_treiber_setzen({});
    s = archivsaetze();
    ASSERT_EQ(s.size(), 5u);
    QStringList namen;
    for (const TArchiv_satz& a : s) namen << a.medikament.get();
    EXPECT_EQ(namen, QStringList({"Eins", "Drei", "Vier", "Fuenf", "Zwei geändert"}));
    EXPECT_EQ(s[4].preis, -1.5);
    EXPECT_EQ(s[4].patient.get(), "Max");
    // Unused bytes of the changed record are zero.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(s[4].fueller_293), sizeof s[4].fueller_293),
              QByteArray(sizeof s[4].fueller_293, '\0'));

    // Delete: No changes nothing and keeps the editor; Yes removes and reopens the table.
    medi_satz_nr = 1;
    Tmedika_arch_aend* e = Tmedika_arch_aend::instanz();
    e->vorbereiten();
    ASSERT_TRUE(e->ausgeben());
    meldungen.antworten.push_back(Antwort::Nein);
    e->Button2Click();
    EXPECT_EQ(archivsaetze().size(), 5u);
    EXPECT_EQ(meldungen.gezeigt.back().text,
              QStringLiteral("Möchten Sie diesen Datensatz wirklich löschen ??    \n") + QString(52, u' ') + u'\n');
    EXPECT_EQ(meldungen.gezeigt.back().vorgabe, Vorgabe::Nein);
    meldungen.antworten.push_back(Antwort::Ja);
    e->Button2Click();
    namen.clear();
    for (const TArchiv_satz& a : archivsaetze()) namen << a.medikament.get();
    EXPECT_EQ(namen, QStringList({"Drei", "Vier", "Fuenf", "Zwei geändert"}));
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->FilterGrid1->zeilen_anzahl(), 5);
}

// The purchase date and "Haltbar bis" typed short, key by key, each left with Tab and saved by a
// click: the record holds the full dates.
TEST_F(TabellenTest, ArchiveDatesTypedShortAreStoredInFull) {
    modal_treiber_setzen([&](QDialog* d) {
        auto* f = qobject_cast<Tmedika_arch_erf*>(d);
        if (!f) return 0;
        feld_tippen(f->Edit[5], QStringLiteral("Ibuprofen 400"));
        feld_tippen(f->DateEdit1, QStringLiteral("1.1.26"));
        feld_tippen(f->DateEdit2, QStringLiteral("28.12.26"));
        EXPECT_EQ(f->DateEdit1->displayText(), "01.01.2026");
        EXPECT_EQ(f->DateEdit2->displayText(), "28.12.2026");
        f->CheckBox1->setChecked(true);
        QTest::mouseClick(f->Button1, Qt::LeftButton);
        return 1;
    });
    ASSERT_TRUE(befehl_ausfuehren(befehl_name::kMedikamenteArchiverfassen));
    modal_treiber_setzen({});
    const std::vector<TArchiv_satz> s = archivsaetze();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].datum.get(), "01.01.2026");
    EXPECT_EQ(s[0].haltbar_bis.get(), "28.12.2026");
}

TEST_F(TabellenTest, ArchiveButtonOfTheMedicationEntryHandsOverTheShownMedication) {
    Tmedika_erf* f = erfassen();
    f->Edit[1]->setText("Innere");
    f->Edit[5]->setText("Ramipril 5");
    f->Edit[14]->setText("Tablette");
    f->CurrencyEdit1->setValue(12.5);
    f->Memo1->setPlainText("Vom Arzt");
    f->archiv->click();
    Tmedika_arch_erf* a = Tmedika_arch_erf::instanz();
    ASSERT_TRUE(a->isVisible());
    // Prepared as from the menu; the fields are the medication window's.
    EXPECT_EQ(a->windowTitle(), "Medikamente erfassen für Erika Muster");
    EXPECT_EQ(a->gezeigte_liste(), 1);
    EXPECT_EQ(a->Edit[1]->text(), "Innere");
    EXPECT_EQ(a->Edit[5]->text(), "Ramipril 5");
    EXPECT_EQ(a->Edit[14]->text(), "Tablette");
    EXPECT_EQ(a->CurrencyEdit1->value(), 12.5);
    EXPECT_EQ(a->Memo1->toPlainText(), "Vom Arzt");
    a->CheckBox1->setChecked(false);
    a->Button1Click();
    const std::vector<TArchiv_satz> s = archivsaetze();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].anwendungsart.get(), "Tablette");
    EXPECT_EQ(s[0].preis, 12.5);
    // The box unchecked: the window stays open for the next one, the medication window too.
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(f->isVisible());
}

TEST(Archivfelder, PriceAndDatesAreCheckedBeforeTheStore) {
    struct Fall {
        QString preis, datum, haltbar;
        std::optional<QString> meldung;
    };
    const Fall faelle[] = {
        {"12,50", "05.03.2023", "31.12.2026", std::nullopt},
        {"", kLeeresDatum, kLeeresDatum, std::nullopt},  // empty dates are allowed
        {"", "", "", std::nullopt},
        {"", "31.02.2024", kLeeresDatum, kMediFalschesDatum},
        {"", "05.03.2023", "31.02.2026", kMediFalschesDatum},
        {"", "05.03.    ", kLeeresDatum, kMediFalschesDatum},
        {"10.000.000", "05.03.2023", kLeeresDatum, kMediPreisFalsch},
        {"123456789012345678901234,56", "05.03.2023", kLeeresDatum, kMediPreisFalsch},
    };
    for (const Fall& f : faelle) {
        Archivfelder a;
        a.preis_text = f.preis;
        a.datum = f.datum;
        a.haltbar_bis = f.haltbar;
        EXPECT_EQ(archiv_pruefen(a), f.meldung)
            << f.preis.toStdString() << " " << f.datum.toStdString() << " " << f.haltbar.toStdString();
    }
}

TEST_F(TabellenTest, EveryRemarkTakesFiveThousandCharactersCountingStoredLineBreaks) {
    // Ten lines of 498 letters: 4,998 bytes with CR LF line ends; of "ENDE" only "EN" fits.
    QString zeilen;
    for (int i = 0; i < 10; ++i) zeilen += QString(498, QChar(u'a' + i)) + (i < 9 ? QStringLiteral("\n") : QString());
    const QStringList voll(2, QStringLiteral("\n  Es sind nur 5000 Zeichen möglich.  \n"));
    auto fuellen = [&](QPlainTextEdit* memo) {
        memo->setPlainText(zeilen);
        memo->moveCursor(QTextCursor::End);
        tippen(memo, QStringLiteral("ENDE"));
    };
    struct Fall {
        const char* fenster;
        QPlainTextEdit* memo;
        std::function<void()> bemerkung;  // the remark button, which starts a new line
    };
    const Fall faelle[] = {
        {"Medikamente erfassen", Tmedika_erf::instanz()->Memo1, [] { Tmedika_erf::instanz()->bemerkung_zeigen(); }},
        {"Medikamente ändern", Tmedika_aend::instanz()->Memo1, [] { Tmedika_aend::instanz()->bemerkung_zeigen(); }},
        {"Archiv erfassen", Tmedika_arch_erf::instanz()->Memo1,
         [] { Tmedika_arch_erf::instanz()->bemerkung_zeigen(); }},
        {"Archiv ändern", Tmedika_arch_aend::instanz()->Memo1,
         [] { Tmedika_arch_aend::instanz()->bemerkung_zeigen(); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fenster);
        meldungen.gezeigt.clear();
        fuellen(f.memo);
        EXPECT_TRUE(f.memo->toPlainText().endsWith(QStringLiteral("jjEN")));
        EXPECT_EQ(meldungen.texte(), voll);
        f.bemerkung();
        EXPECT_TRUE(f.memo->toPlainText().endsWith(QStringLiteral("jjEN")));  // no line break fits
    }

    // Stored as typed: 5,000 bytes ending in "EN".
    Tmedika_erf* f = erfassen();
    tippen(f->Edit[5], QStringLiteral("Ibuprofen"));
    fuellen(f->Memo1);
    f->Button1->click();
    const std::vector<TMedi_satz> s = medikamente();
    ASSERT_EQ(s.size(), 1u);
    const QByteArray bemerkung(s[0].bemerkung);
    EXPECT_EQ(bemerkung.size(), 5000);
    EXPECT_TRUE(bemerkung.endsWith("jjjEN"));
}

}  // namespace

// A change of an earlier archive record from another window puts it last and moves the shown
// one up a place: "Speichern" and "Löschen" then write nothing, say so and show the record at
// its new place. Enter on the delete question deletes nothing.
TEST_F(TabellenTest, ArchiveEditorWritesNothingWhenItsRecordMovedMeanwhile) {
    archiv_schreiben({archiv("01.01.2022", "Eins"), archiv("05.03.2023", "Zwei"), archiv("06.03.2023", "Drei")});
    medi_satz_nr = 2;
    Tmedika_arch_aend* e = Tmedika_arch_aend::instanz();
    e->vorbereiten();
    ASSERT_TRUE(e->ausgeben());
    ASSERT_EQ(e->felder().medikament, "Zwei");
    const auto anderswo = [this](const QString& name) {
        const TArchiv_satz erster = archivsaetze().front();
        TArchiv_satz neu = erster;
        neu.medikament.set(name);
        ASSERT_EQ(arc_satz_aendern(1, erster, neu), ArcAenderung::Erledigt);
    };
    anderswo(QStringLiteral("Eins geändert"));
    QByteArray stand = datei_lesen(QStringLiteral("Test.arc"));
    Archivfelder f = e->felder();
    f.medikament = QStringLiteral("Zwei geändert");
    e->felder_setzen(f);
    e->Button1Click();
    EXPECT_EQ(datei_lesen(QStringLiteral("Test.arc")), stand);
    EXPECT_EQ(meldungen.letzter(), kDateiGeaendert);
    EXPECT_EQ(medi_satz_nr, 1);
    EXPECT_EQ(e->felder().medikament, "Zwei");
    meldungen.enter = true;
    e->Button2Click();
    EXPECT_EQ(meldungen.gezeigt.back().vorgabe, Vorgabe::Nein);
    EXPECT_EQ(datei_lesen(QStringLiteral("Test.arc")), stand);
    meldungen.enter = false;

    // Zwei is first now; the change of the first record elsewhere is its own change.
    archiv_schreiben({archiv("01.01.2021", "Null"), archivsaetze()[0], archivsaetze()[1], archivsaetze()[2]});
    stand = datei_lesen(QStringLiteral("Test.arc"));
    meldungen.antworten = {Antwort::Ja};
    e->Button2Click();
    EXPECT_EQ(datei_lesen(QStringLiteral("Test.arc")), stand);
    EXPECT_EQ(meldungen.letzter(), kDateiGeaendert);
    EXPECT_EQ(medi_satz_nr, 2);
    meldungen.antworten = {Antwort::Ja};
    e->Button2Click();
    QStringList namen;
    for (const TArchiv_satz& a : archivsaetze()) namen << a.medikament.get();
    EXPECT_EQ(namen, (QStringList{"Null", "Drei", "Eins geändert"}));
}
