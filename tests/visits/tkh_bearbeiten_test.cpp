/*
 * Opens the record editor on a book written by the test, works its fields while the modal dialog
 * is up, and reads the book, medication and lab files back afterwards. Records are addressed by
 * their place in the book, counted from 1, and the same dialog has one face for visits and one for
 * stays. Commands for the main window are collected in befehle instead of being run, which shows
 * whether the table would be opened again. A refused or outdated save must leave the book byte for
 * byte as it was.
 */
#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "tests/visits/besuchsbuch.h"
#include "tests/support/fenster_hilfen.h"
#include "platform/datum.h"
#include "storage/einstellungen.h"
#include "visits/besuch.h"
#include "visits/satz_aendern.h"
#include "storage/stamm.h"
#include "appearance/tcolorbutton.h"
#include "platform/gui/tdatumedit.h"
#include "visits/tkh_bearbeiten.h"
#include "platform/gui/twaehrungedit.h"

namespace {

const QString kDatumFalsch = QStringLiteral(" Sie haben ein falsches Datum eingegeben. \n");
const QString kPflichtBesuch = QStringLiteral(
    "           Zum abspeichern der Daten müssen wenigstens die Felder          \n"
    ">Behandelnder Arzt< und >Datum der Behandlung< einen Wert aufweisen.      ");
const QString kLoeschFrage = QStringLiteral("Wollen Sie diesen Datensatz wirklich löschen ??");

class Editor : public BesuchsBuchTest {
protected:
    // The base set-up comes first, then the master data and the two menu files are prepared,
    // before a test opens the editor.
    void SetUp() override {
        BesuchsBuchTest::SetUp();
        stamm_lesen();
        EXPECT_TRUE(daten_menue_anlegen());
        EXPECT_TRUE(kor_menue_anlegen());
        BesucheHaken h;
        // The hook notes the command name and returns true without opening a window. It captures
        // the fixture, so it is valid only as long as the fixture lives.
        h.befehl = [this](const QString& name) {
            befehle << name;
            return true;
        };
        besuche_haken_setzen(std::move(h));
    }
    void TearDown() override {
        // Frees the editor before the base class clears up.
        Tkh_bearbeiten::freigeben();
        BesuchsBuchTest::TearDown();
    }

    // Opens the editor on record nr as a table does and runs `schritte` while it is shown.
    void bearbeiten(int nr, bool aufenthalt, const std::function<void(Tkh_bearbeiten*)>& schritte) {
        bool gezeigt = false;
        modal_bedienen([&](QDialog* d) {
            if (auto* f = qobject_cast<Tkh_bearbeiten*>(d)) {
                gezeigt = true;
                schritte(f);
            }
        });
        kh_bearbeiten_oeffnen(nr, aufenthalt);
        ASSERT_TRUE(gezeigt);
    }
    // Sends Alt+F9 straight to the window. sendEvent delivers at once, so the id field is open for
    // input on return. The key also raises a message, which callers find ahead of their own.
    static void kennung_freischalten(Tkh_bearbeiten* f) {
        QKeyEvent k(QEvent::KeyPress, Qt::Key_F9, Qt::AltModifier);
        QApplication::sendEvent(f, &k);
    }
    // Gives the clinic for a stay and the doctor for a visit, so the order of a mixed book can be
    // compared as one list.
    static QStringList aerzte(const std::vector<TBuch_satz>& b) {
        QStringList r;
        for (const TBuch_satz& s : b) r << (s.satz_art == TBuch_satz::kAufenthalt ? s.klinik.get() : s.arzt.get());
        return r;
    }

    // Names of the commands the editor sent, in order.
    QStringList befehle;
};

TEST_F(Editor, ChangedDateMovesTheVisitBehindTheRecordsOfItsDate) {
    struct Fall {
        QString datum;
        QStringList folge;
    };
    // Dr. A starts in front with 01.01.2024. Moved to 15.02.2024 it lands behind Dr. B of 01.02.
    // and before Dr. C of 01.03.; the other two dates test a tie and the end of the book.
    const Fall faelle[] = {
        {"15.02.2024", {"Dr. B", "Dr. A", "Dr. C", "Dr. D"}},
        {"01.03.2024", {"Dr. B", "Dr. C", "Dr. A", "Dr. D"}},  // behind the record of the same date
        {"01.01.2025", {"Dr. B", "Dr. C", "Dr. D", "Dr. A"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.datum.toStdString());
        // Written anew for each case, because the save before has moved the record.
        buch_schreiben({besuch("01.01.2024", "Dr. A", "Hausarzt", 1), besuch("01.02.2024", "Dr. B", {}, 2),
                        besuch("01.03.2024", "Dr. C", {}, 3), besuch("01.04.2024", "Dr. D", {}, 4)});
        bearbeiten(1, false, [&](Tkh_bearbeiten* f) {
            EXPECT_EQ(f->windowTitle(), "Daten für Arztbesuch ändern");
            EXPECT_FALSE(f->GroupBox5->isHidden());
            EXPECT_TRUE(f->GroupBox1->isHidden());
            EXPECT_EQ(f->Edit[18]->text(), "Dr. A");
            EXPECT_EQ(f->Edit[26]->text(), "1");
            // The two labels read as record 1 of 4.
            EXPECT_EQ(f->Label[24]->text(), "1");
            EXPECT_EQ(f->Label[25]->text(), "4");
            f->DateEdit[4]->setText(fall.datum);
            f->Button[1]->click();
            EXPECT_FALSE(f->isVisible());
        });
        const auto b = buch();
        ASSERT_EQ(b.size(), 4u);
        EXPECT_EQ(aerzte(b), fall.folge);
        // The record is looked up at its expected place, to show that the fields left alone moved
        // along with the date.
        const TBuch_satz& a = b[static_cast<std::size_t>(fall.folge.indexOf("Dr. A"))];
        EXPECT_EQ(a.datum.get(), fall.datum);
        EXPECT_EQ(a.fachrichtung.get(), "Hausarzt");
        EXPECT_EQ(a.kennung, 1);
        EXPECT_EQ(meldungen.texte(), QStringList());
    }
}

TEST_F(Editor, RefusedSaveChangesNothingAndKeepsTheEdits) {
    struct Fall {
        const char* name;
        std::function<void(Tkh_bearbeiten*)> eingabe;
        QString meldung;
    };
    // Each case spoils one entry of an otherwise valid visit. 31.02.2024 has the form of a date
    // but is not in the calendar, 10000000 is a number but too large for the field, and id 2
    // belongs to Dr. B.
    const Fall faelle[] = {
        {"empty date", [](Tkh_bearbeiten* f) { f->DateEdit[4]->leeren(); }, kDatumFalsch},
        {"no date", [](Tkh_bearbeiten* f) { f->DateEdit[4]->setText("31.02.2024"); }, kDatumFalsch},
        {"no doctor", [](Tkh_bearbeiten* f) { f->Edit[18]->clear(); }, kPflichtBesuch},
        {"bad amount", [](Tkh_bearbeiten* f) { f->CurrencyEdit2->setText("1.2,3"); },
         " Im Feld >Kosten für Medikamente< steht kein gültiger Betrag. \n"},
        {"amount beyond a money field", [](Tkh_bearbeiten* f) { f->CurrencyEdit2->setText("10000000"); },
         " Im Feld >Kosten für Medikamente< steht kein gültiger Betrag. \n"},
        {"id no number",
         [](Tkh_bearbeiten* f) {
             kennung_freischalten(f);
             f->Edit[26]->setText("zwei");
         },
         " Die Datensatz Kennung muss eine positive ganze Zahl sein. \n"},
        {"id of another record",
         [](Tkh_bearbeiten* f) {
             kennung_freischalten(f);
             f->Edit[26]->setText("2");
         },
         " Die Datensatz Kennung 2 ist bereits vergeben. \n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        meldungen.gezeigt.clear();
        buch_schreiben({besuch("01.01.2024", "Dr. A", {}, 1), besuch("01.02.2024", "Dr. B", {}, 2)});
        const QByteArray vorher = datei_lesen("Test.Sal");
        bearbeiten(1, false, [&](Tkh_bearbeiten* f) {
            // An edit made before the spoiled entry; it must still be there after the refusal, so
            // the user loses nothing.
            tippen(f->Edit[20], "Blutbild");
            fall.eingabe(f);
            f->Button[1]->click();
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(f->Edit[20]->text(), "Blutbild");
        });
        EXPECT_EQ(datei_lesen("Test.Sal"), vorher);
        // Only the last message is compared, because the two id cases first raise the one for
        // unlocking the field.
        EXPECT_EQ(meldungen.letzter(), fall.meldung);
    }
}

TEST_F(Editor, AFullRemarkKeepsItsEndThroughTheRemarkButtonAndASave) {
    // 50 lines of 98 letters and "yz": 5,000 bytes stored with CR LF line ends, a full remark.
    QString zeilen;
    // 49 lines of 98 letters and two line end characters make 4,900; the last 98 letters and "yz"
    // bring it to 5,000. The letter changes from line to line, so shifted text would show.
    for (int i = 0; i < 50; ++i)
        zeilen += QString(98, QChar(u'a' + i % 26)) + (i < 49 ? QStringLiteral("\r\n") : QString());
    zeilen += QStringLiteral("yz");
    ASSERT_EQ(zeilen.size(), 5000);
    TBuch_satz b = besuch("01.01.2024", "Dr. A", {}, 1);
    bemerkung_setzen(b.bemerkung, zeilen);
    buch_schreiben({b});
    bearbeiten(1, false, [&](Tkh_bearbeiten* f) {
        // A line break takes two bytes in the stored form. If one were let in, the end of the
        // remark, "yz", would be pushed out on saving.
        f->Button[2]->click();  // "Bemerkung": no line break fits any more
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(f->Memo1, &k);  // nor typed
        f->Button[1]->click();
    });
    // The button and the key together leave a single message.
    EXPECT_EQ(meldungen.texte(), QStringList{QStringLiteral("\n  Es sind nur 5000 Zeichen möglich.  \n")});
    const auto gespeichert = buch();
    ASSERT_EQ(gespeichert.size(), 1u);
    // Built with an explicit length, so the comparison covers the full 5,000 bytes and does not
    // stop at a zero byte.
    EXPECT_EQ(QByteArray(gespeichert[0].bemerkung, 5000), QByteArray(b.bemerkung, 5000));
}

TEST_F(Editor, GermanAmountsAreStored) {
    buch_schreiben({besuch("01.01.2024", "Dr. A", {}, 1)});
    bearbeiten(1, false, [&](Tkh_bearbeiten* f) {
        // The dot groups thousands and the comma starts the decimals, so this is 1234.5. Blanks
        // around the second amount are ignored.
        f->CurrencyEdit1->setText("1.234,50");
        f->CurrencyEdit2->setText(" 12,5 ");
        // The id is locked until Alt+F9, because medication and lab records point to their visit
        // by this number.
        EXPECT_TRUE(f->Edit[26]->isReadOnly());
        kennung_freischalten(f);
        EXPECT_FALSE(f->Edit[26]->isReadOnly());
        f->Edit[26]->setText("8");
        f->Button[1]->click();
    });
    EXPECT_EQ(meldungen.texte(),
              QStringList{"     Die Datensatz Kennung wurde bis zum     \n nächsten Aufrufen von \"Datensatz bearbeiten\""
                          " \n                     freigeschaltet.       "});
    const auto b = buch();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_DOUBLE_EQ(b[0].kosten_arzt, 1234.5);
    EXPECT_DOUBLE_EQ(b[0].kosten_medikamente, 12.5);
    EXPECT_EQ(b[0].kennung, 8);

    struct Fall {
        QString text;
        std::optional<double> wert;
    };
    // An empty or blank text counts as 0. A second comma, a comma without decimals or letters give
    // no value at all, which differs from 0 and lets the save refuse them.
    const Fall faelle[] = {{"1.234,50", 1234.5}, {"1 234,50", 1234.5}, {"", 0.0},    {"  ", 0.0},
                           {"12", 12.0},         {"-3,25", -3.25},    {"1,2,3", {}}, {"12,", {}}, {"abc", {}}};
    for (const Fall& fall : faelle) EXPECT_EQ(betrag_aus_text(fall.text), fall.wert) << fall.text.toStdString();
}

TEST_F(Editor, DeleteTakesTheFirstLinkedMedicationAndLabRecordAndReopensTheTable) {
    buch_schreiben({besuch("01.01.2024", "Dr. A", {}, 4), besuch("01.02.2024", "Dr. B", {}, 5)});
    // The medication file holds the ids 7, 5, 5. Deleting visit 5 takes the record in second place
    // and leaves 7 and the last 5.
    medi_verknuepfen(7);
    medi_verknuepfen(5);
    medi_verknuepfen(5);
    labor_verknuepfen(5);
    meldungen.antworten = {Antwort::Ja};
    bearbeiten(2, false, [&](Tkh_bearbeiten* f) {
        // Green marks a button whose kind of record is linked to the visit; without a link it is
        // grey.
        EXPECT_EQ(f->ColorButton[2]->color(), QColor(0, 255, 0));
        EXPECT_EQ(f->ColorButton[3]->color(), QColor(0, 255, 0));
        EXPECT_EQ(medi_vorhanden, 2);
        // Reads 2 although only one lab record is linked, so the value is not a count.
        EXPECT_EQ(labor_vorhanden, 2);
        f->Button[3]->click();
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_EQ(meldungen.texte(), QStringList{kLoeschFrage});
    // The default answer is "Nein", so a stray Enter deletes nothing; the test has to give "Ja"
    // itself.
    EXPECT_EQ(meldungen.gezeigt[0].vorgabe, Vorgabe::Nein);
    EXPECT_EQ(aerzte(buch()), QStringList{"Dr. A"});
    const auto med = TypDatei<TMedi_satz>(pfad("Test.med")).alle();
    ASSERT_EQ(med.size(), 2u);
    EXPECT_EQ(med[0].kennung, 7);
    EXPECT_EQ(med[1].kennung, 5);
    EXPECT_EQ(medi_satz_nr, 2);
    // The only lab record was the linked one, so the file is left empty.
    EXPECT_EQ(datei_lesen("Test.lab").size(), 0);
    EXPECT_EQ(befehle, QStringList{"Datendateibearbeiten1Click"});
}

TEST_F(Editor, DeleteWithoutLinkedRecordsRemovesOnlyTheRecord) {
    // Records without a link carry 0; deleting a visit with id 0 leaves them alone.
    buch_schreiben({besuch("01.01.2024", "Dr. A", {}, 0), besuch("01.02.2024", "Dr. B", {}, 3)});
    medi_verknuepfen(0);
    labor_verknuepfen(0);
    // Kept as raw bytes, so that even a rewrite with other contents would be noticed.
    const QByteArray med = datei_lesen("Test.med"), lab = datei_lesen("Test.lab");

    meldungen.enter = true;  // Enter takes the default button, "Nein"
    // Two clicks on delete: the first is answered "Nein" and leaves the dialog open with its
    // record, the second is answered "Ja" and removes it.
    bearbeiten(1, false, [&](Tkh_bearbeiten* f) {
        EXPECT_EQ(f->ColorButton[2]->color(), QColor(240, 240, 240));
        f->Button[3]->click();
        meldungen.enter = false;
        EXPECT_TRUE(f->isVisible());
        meldungen.antworten = {Antwort::Ja};
        f->Button[3]->click();
    });
    EXPECT_EQ(aerzte(buch()), QStringList{"Dr. B"});
    EXPECT_EQ(datei_lesen("Test.med"), med);
    EXPECT_EQ(datei_lesen("Test.lab"), lab);
    // Here the delete sends no command, unlike the one that also removes linked records.
    EXPECT_TRUE(befehle.isEmpty());
}

TEST_F(Editor, StaleRecordIsNeitherChangedNorDeletedAndTheTableIsReloaded) {
    struct Fall {
        const char* name;
        std::vector<TBuch_satz> inzwischen;  // the file after another window changed it
        bool loeschen;
    };
    // The editor shows place 2. In this list that place no longer exists; in the next one it holds
    // Dr. X with id 9.
    const std::vector<TBuch_satz> kurz = {besuch("01.01.2024", "Dr. A", {}, 1)};
    const std::vector<TBuch_satz> andere = {besuch("01.01.2024", "Dr. A", {}, 1), besuch("05.01.2024", "Dr. X", {}, 9),
                                            besuch("01.02.2024", "Dr. B", {}, 2)};
    // A record stored meanwhile before the shown one; the one now at its place has the same id.
    const std::vector<TBuch_satz> gleiche_kennung = {besuch("01.01.2024", "Dr. A", {}, 1),
                                                     besuch("05.01.2024", "Dr. X", {}, 2),
                                                     besuch("01.02.2024", "Dr. B", {}, 2)};
    const Fall faelle[] = {
        {"save, position outside", kurz, false},
        {"save, another id there", andere, false},
        {"save, another record with the same id there", gleiche_kennung, false},
        {"delete, position outside", kurz, true},
        {"delete, another id there", andere, true},
        {"delete, another record with the same id there", gleiche_kennung, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        meldungen.gezeigt.clear();
        befehle.clear();
        buch_schreiben({besuch("01.01.2024", "Dr. A", {}, 1), besuch("01.02.2024", "Dr. B", {}, 2)});
        // Id 9 is the one Dr. X has in the second list. A delete that went by place would take
        // this lab record too, so it must still be there at the end.
        labor_verknuepfen(9);
        // Answers the question in the delete cases. Assigning the list, not adding to it, drops an
        // answer that a save case left unused.
        meldungen.antworten = {Antwort::Ja};
        QByteArray inzwischen;
        bearbeiten(2, false, [&](Tkh_bearbeiten* f) {
            EXPECT_EQ(f->Edit[18]->text(), "Dr. B");
            // Changes the book while the editor is open, as another window would, and keeps those
            // bytes as the state that must survive.
            buch_schreiben(fall.inzwischen);
            inzwischen = datei_lesen("Test.Sal");
            f->DateEdit[4]->setText("01.03.2024");
            f->Button[fall.loeschen ? 3 : 1]->click();
            EXPECT_FALSE(f->isVisible());
        });
        EXPECT_EQ(datei_lesen("Test.Sal"), inzwischen);
        EXPECT_EQ(datei_lesen("Test.lab").size(), static_cast<qsizetype>(sizeof(TLabor_satz)));
        // The user is told that the file has changed, the editor closes, and the command below
        // loads the table again.
        EXPECT_EQ(meldungen.letzter(), kDateiGeaendert);
        EXPECT_EQ(befehle, QStringList{"Datendateibearbeiten1Click"});
        // Emptied because labor_verknuepfen adds to the file; the next case must start with one
        // record again.
        datei_schreiben("Test.lab", {});
    }
}

TEST_F(Editor, StaySavesAllTreatmentRowsAndNoVisitFields) {
    // The stay has texts in the first and the last of its 50 treatment rows, so a save that kept
    // only the visible row would lose one.
    TBuch_satz s = aufenthalt("10.05.2024", "Klinik Nord", 6);
    s.behandlung[0].set("Massage");
    s.behandlung[49].set("Abschluss");
    s.stationaer = 1;
    s.aufenthalt_vom.set("08.05.2024");
    buch_schreiben({besuch("01.01.2024", "Dr. A", {}, 1), s});
    bearbeiten(1, false, [&](Tkh_bearbeiten* f) {
        // The editor was opened on a visit. Stepping to a stay has to change the face as well as
        // the contents.
        f->Button[16]->click();  // ">>": the stay, shown in the stay face
        EXPECT_EQ(f->windowTitle(), "Krankenhaus/Reha ändern.");
        EXPECT_FALSE(f->GroupBox1->isHidden());
        EXPECT_TRUE(f->GroupBox5->isHidden());
        EXPECT_EQ(f->Edit[1]->text(), "Klinik Nord");
        EXPECT_EQ(f->Edit[25]->text(), "6");
        EXPECT_TRUE(f->CheckBox2->isChecked());
        EXPECT_EQ(f->Edit[10]->text(), "Massage");
        // On the last of two records Button[15] is off, while Button[14] still works.
        EXPECT_FALSE(f->Button[15]->isEnabled());
        EXPECT_TRUE(f->Button[14]->isEnabled());
        // Edit[10] is one field for the 50 treatment rows. Changing the row must keep what was
        // typed in the row being left.
        f->Button[11]->click();  // treatment row 2
        EXPECT_EQ(f->Label[22]->text(), "2");
        // The cut falls behind the blank after "Geraeten", and that blank is stored too, as the
        // check of behandlung[1] shows.
        tippen(f->Edit[10], "Krankengymnastik mit Geraeten und mehr");  // 38 characters, cut to 30
        EXPECT_EQ(f->Edit[10]->text(), "Krankengymnastik mit Geraeten ");
        tippen(f->Edit[6], QString(31, u'a'));
        EXPECT_EQ(meldungen.letzter(), "\n  Es sind nur 30 Zeichen möglich.  \n");
        EXPECT_EQ(f->Edit[6]->text(), QString(30, u'a'));
        f->Button[12]->click();  // row 50
        EXPECT_EQ(f->Edit[10]->text(), "Abschluss");
        // Earlier than the visit of 01.01.2024, so the saved stay moves to the front and is found
        // at b[0].
        f->DateEdit[3]->setText("01.01.2023");
        f->Button[1]->click();
    });
    const auto b = buch();
    ASSERT_EQ(b.size(), 2u);
    const TBuch_satz& k = b[0];
    EXPECT_EQ(k.satz_art, TBuch_satz::kAufenthalt);
    EXPECT_EQ(k.klinik.get(), "Klinik Nord");
    EXPECT_EQ(k.datum.get(), "01.01.2023");
    // The start of the stay is a field of its own and does not follow the changed date.
    EXPECT_EQ(k.aufenthalt_vom.get(), "08.05.2024");
    EXPECT_EQ(k.stationsarzt.get(), QString(30, u'a'));
    EXPECT_EQ(k.behandlung[0].get(), "Massage");
    EXPECT_EQ(k.behandlung[1].get(), "Krankengymnastik mit Geraeten ");
    EXPECT_EQ(k.behandlung[49].get(), "Abschluss");
    EXPECT_EQ(k.stationaer, 1);
    EXPECT_EQ(k.kennung, 6);
    // The visit fields must be empty although the dialog showed Dr. A before: nothing may be
    // carried over from the hidden face.
    EXPECT_EQ(k.arzt.len(), 0u);
    EXPECT_EQ(k.kosten_arzt, 0.0);
    EXPECT_EQ(aerzte(b), (QStringList{"Klinik Nord", "Dr. A"}));
}

TEST_F(Editor, AStayWithAnImpossibleStartOrEndIsRefused) {
    struct Fall {
        int feld;  // 1 "vom", 2 "bis"
        const char* datum;
    };
    // Two dates have the right form but name a day their month lacks; the third has no year. The
    // number is used directly as the index into DateEdit.
    for (const Fall fall : {Fall{1, "31.02.2024"}, Fall{2, "31.04.2024"}, Fall{2, "12.05.    "}}) {
        SCOPED_TRACE(fall.datum);
        meldungen.gezeigt.clear();
        buch_schreiben({aufenthalt("10.05.2024", "Klinik Nord", 1)});
        // Taken before the editor opens, so the comparison also covers anything written while it
        // is up.
        const QByteArray vorher = datei_lesen("Test.Sal");
        bearbeiten(1, true, [&](Tkh_bearbeiten* f) {
            f->DateEdit[fall.feld]->setText(QString::fromLatin1(fall.datum));
            f->Button[1]->click();
            EXPECT_TRUE(f->isVisible());
        });
        EXPECT_EQ(meldungen.texte(), QStringList{kDatumFalsch});
        EXPECT_EQ(datei_lesen("Test.Sal"), vorher);
    }
}

TEST_F(Editor, OneRecordDisablesTheNavigationAndAnEmptyStayStartGetsToday) {
    buch_schreiben({aufenthalt("10.05.2024", "Klinik Nord", 1)});
    bearbeiten(1, true, [&](Tkh_bearbeiten* f) {
        // With a single record there is nowhere to go, so Button[13] to Button[16] are off.
        for (int k = 13; k <= 16; ++k) EXPECT_FALSE(f->Button[k]->isEnabled()) << k;
        // The record is written without a start of the stay, and the dialog offers the current day
        // for it.
        EXPECT_EQ(f->DateEdit[1]->text(), datum_text_aus(QDate::currentDate()));
        // No medication is linked to this stay, so its button has the grey of a missing link.
        EXPECT_EQ(f->ColorButton[10]->color(), QColor(240, 240, 240));
        // Only the medication buttons lead to windows the program has.
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(f->ColorButton[k]->isEnabled(), k == 2 || k == 10) << k;
        // Closes the editor; the stay must still be in the book.
        f->Button[4]->click();
    });
    EXPECT_EQ(aerzte(buch()), QStringList{"Klinik Nord"});
}

}  // namespace

// Checks that Down and Up move the focus by a fixed chain, which differs between the visit face
// and the stay face.
TEST_F(Editor, DownAndUpFollowTheKeyTableOfBothFaces) {
    buch_schreiben({besuch("01.01.2024", "Dr. A", "Hausarzt", 1), aufenthalt("10.05.2024", "Klinik Nord", 2)});
    bearbeiten(1, false, [&](Tkh_bearbeiten* f) {
        const auto& E = f->Edit;
        // Each entry names the field with the focus, the key and the field that must have it next.
        // The visit chain runs from Edit[17] to Edit[24], then the date, then the two amounts. At
        // its ends the focus stays put: Up on Edit[17], Down on CurrencyEdit2.
        tasten_pruefen({{E[17], Qt::Key_Up, E[17]},
                        {E[17], Qt::Key_Down, E[18]},
                        {E[24], Qt::Key_Down, f->DateEdit[4]},
                        {f->DateEdit[4], Qt::Key_Up, E[24]},
                        {f->DateEdit[4], Qt::Key_Down, f->CurrencyEdit1},
                        {f->CurrencyEdit2, Qt::Key_Up, f->CurrencyEdit1},
                        {f->CurrencyEdit2, Qt::Key_Down, f->CurrencyEdit2}});
    });
    // The stay chain runs from Edit[1] to Edit[16] and then through DateEdit[1], [2] and [3], so
    // Down on Edit[16] leads to the start of the stay and Up leads back.
    bearbeiten(2, true, [&](Tkh_bearbeiten* f) {
        const auto& E = f->Edit;
        // The treatment fields follow straight on Edit9, past the date of admission.
        tasten_pruefen({{E[1], Qt::Key_Up, E[1]},
                        {E[8], Qt::Key_Down, E[9]},
                        {E[9], Qt::Key_Down, E[10]},
                        {E[10], Qt::Key_Up, E[9]},
                        {E[15], Qt::Key_Down, E[16]},
                        {E[16], Qt::Key_Down, f->DateEdit[1]},
                        {f->DateEdit[1], Qt::Key_Up, E[16]},
                        {f->DateEdit[2], Qt::Key_Up, f->DateEdit[1]},
                        {f->DateEdit[2], Qt::Key_Down, f->DateEdit[3]}});
    });
}
