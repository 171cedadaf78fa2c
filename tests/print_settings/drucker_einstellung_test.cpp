/*
 * Operates the printer settings dialog and checks which entry of the printer file it shows and
 * changes. Opening derives the job from drucker_art and puts it into druck_code; a job button
 * first stores the shown values into the entry being left and then shows the next one. The save
 * button stores and closes, while the close box stores nothing. Results are read back from disk,
 * so a change that stayed in memory is noticed. The constructor flag decides whether closing
 * brings the main window back.
 */
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "tests/print_settings/druck_testhilfe.h"
#include "platform/gui/tspinedit.h"
#include "print_settings/drucker_einstellung.h"
#include "tests/support/satz_testhilfe.h"
#include "storage/einstellungen.h"

namespace {

class Druckereinstellung : public DruckFensterTest {
protected:
    // Reads the raw file instead of the global record. The size check does not stop the test, so
    // the copy is limited to the smaller size and a short file leaves zeros in the rest.
    TDrucker_satz datei() const {
        TDrucker_satz s{};
        const QByteArray b = datei_lesen(kDruckerDatei);
        EXPECT_EQ(b.size(), 816);
        std::memcpy(&s, b.constData(), std::min<qsizetype>(b.size(), sizeof s));
        return s;
    }
};

TEST_F(Druckereinstellung, OpensOnTheJobFamilyOfTheLastReport) {
    // drucker_art is what the last report left behind, druck_code the job that is opened for it: 0
    // leads to 6, 3 to 11, 5 to 8 and 6 to 16.
    const struct {
        int drucker_art;
        int druck_code;
        const char* titel;
    } faelle[] = {
        {0, 6, "Einstellungen für >Allgemeine Ausdrucke< drucken"},
        {3, 11, "Einstellungen für >Arzt,Facharzt< drucken"},
        {5, 8, "Einstellungen für >Medikamente< drucken"},
        {6, 16, "Einstellungen für >Laborwerte< drucken"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.drucker_art);
        drucker_art = f.drucker_art;
        TForm15 d(true);
        d.oeffnen();
        EXPECT_EQ(druck_code, f.druck_code);
        EXPECT_EQ(d.Label1->text(), QString::fromUtf8(f.titel));
        // No printer file exists at first, so the fields must show the defaults of the entry that
        // belongs to the job code. The code is not the index; drucker_eintrag_nr translates it.
        const TDrucker_eintrag e = drucker_grundeintrag(drucker_eintrag_nr(f.druck_code));
        EXPECT_EQ(d.RxSpinEdit[1]->value(), e.zeichengroesse);
        EXPECT_EQ(d.RxSpinEdit[3]->value(), e.anzahl_zeilen);
        EXPECT_EQ(d.ComboBox1->currentText(), QStringLiteral("Tahoma"));
        // isHidden asks for the explicit hidden state of the box itself, whatever the visibility
        // of its window.
        EXPECT_TRUE(d.CheckBox1->isHidden());
    }
    // The missing file was created with the defaults; the opening itself changed nothing.
    TDrucker_satz leer{};
    // Compares the twelve entries byte for byte with freshly built defaults; the lambda is there
    // because they have to be filled in a loop.
    EXPECT_EQ(roh(datei().eintraege), ([&] {
                  for (int i = 0; i < 12; ++i) leer.eintraege[i] = drucker_grundeintrag(i);
                  return roh(leer.eintraege);
              }()));
    EXPECT_EQ(TForm15(true).hilfe_kontext(), 2450);
}

TEST_F(Druckereinstellung, OpensOnThePlanJobOfAPlanPrintWindow) {
    for (const auto& [code, titel] : {std::pair{kDruckAnwendungsplan, "Einstellungen für >Anwendungsplan< drucken"},
                                      std::pair{kDruckMedikationsplan, "Einstellungen für Medikationsplan drucken"}}) {
        SCOPED_TRACE(code);
        // For the plan jobs the value is already the job code and comes out unchanged, unlike the
        // report families, where 0 becomes 6.
        drucker_art = code;
        TForm15 d(false);
        d.oeffnen();
        EXPECT_EQ(druck_code, code);
        EXPECT_EQ(d.Label1->text(), QString::fromUtf8(titel));
        EXPECT_EQ(d.RxSpinEdit[3]->value(), drucker_grundeintrag(drucker_eintrag_nr(code)).anzahl_zeilen);
        EXPECT_FALSE(d.CheckBox1->isHidden());  // the plan-line box of the plan jobs
    }
}

TEST_F(Druckereinstellung, JobSwitchStoresTheShownValuesIntoTheCurrentEntryOnly) {
    TForm15 d(true);
    d.oeffnen();
    bild_speichern(&d, "tform15");
    // These values belong to entry 2, the one shown on opening. They reach the file through the
    // job button below, without the save button.
    d.RxSpinEdit[1]->setValue(13);
    d.RxSpinEdit[5]->setValue(7);
    // The font field of the record holds 30 characters, so 30 of the 40 are stored.
    d.ComboBox1->setEditText(QString(40, u'F'));
    d.Button[5]->click();  // "Arzt/Facharzt"
    EXPECT_EQ(druck_code, 11);
    // This 7 is the character size of the new job, not the 7 entered above, which went into the
    // left margin of the old one.
    EXPECT_EQ(d.RxSpinEdit[1]->value(), 7);
    QCloseEvent schliessen;
    QApplication::sendEvent(&d, &schliessen);  // the close box stores nothing more
    const TDrucker_satz s = datei();
    EXPECT_EQ(s.eintraege[2].zeichengroesse, 13);
    EXPECT_EQ(s.eintraege[2].linker_rand, 7);
    EXPECT_EQ(s.eintraege[2].schrift.get(), QString(30, u'F'));
    // Comparing whole entries also catches a value that was written into a neighbouring entry.
    for (int i = 0; i < 12; ++i)
        if (i != 2) {
            EXPECT_EQ(roh(s.eintraege[i]), roh(drucker_grundeintrag(i))) << i;
        }
    EXPECT_EQ(zurueckgekehrt, 1);
}

TEST_F(Druckereinstellung, BlankFormsStoreSpacingTenAndThePlanLineStaysTicked) {
    TForm15 d(false);
    d.oeffnen();
    // The tick is kept once for the whole file and not per job. It therefore survives the switch
    // to the blank forms, where the box is hidden, and is saved from there.
    d.Button[13]->click();  // "Anwendungsplan"
    EXPECT_EQ(d.Label1->text(), QStringLiteral("Einstellungen für >Anwendungsplan< drucken"));
    EXPECT_FALSE(d.CheckBox1->isHidden());
    d.CheckBox1->setChecked(true);
    d.Button[8]->click();  // "Blankoformulare"
    EXPECT_TRUE(d.CheckBox1->isHidden());
    // Blank forms have a fixed line spacing: the field shows 10 and is locked, and 10 is also what
    // reaches entry 11.
    EXPECT_FALSE(d.RxSpinEdit[4]->isEnabled());
    EXPECT_EQ(d.RxSpinEdit[4]->value(), 10);
    d.Button[1]->click();  // "Speichern"
    const TDrucker_satz s = datei();
    EXPECT_EQ(s.eintraege[11].zeilenabstand, 10);
    EXPECT_EQ(s.plan_linie, 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(zurueckgekehrt, 0);  // opened from a layout dialog: the main window stays back
}

TEST_F(Druckereinstellung, GrundeinstellungWritesDefaultsOnlyOnYesAndKeepsThePlanLine) {
    for (Antwort antwort : {Antwort::Nein, Antwort::Ja}) {
        SCOPED_TRACE(antwort == Antwort::Ja ? "Ja" : "Nein");
        // Empties the record in memory so that it is filled from the file again. In the second
        // pass that file still holds the values of the first, because "Nein" changed nothing.
        drucker_satz = {};
        ASSERT_TRUE(drucker_lesen());
        // 17 differs from the default of 8, so a reset can be seen; plan_linie lies outside the
        // entries and has to survive it.
        drucker_satz.eintraege[2].zeichengroesse = 17;
        drucker_satz.plan_linie = 1;
        ASSERT_TRUE(drucker_speichern());
        // Taken before the dialog opens, so the comparison after "Nein" covers the opening, the
        // unsaved 19 and the answer together.
        const QByteArray vorher = datei_lesen(kDruckerDatei);
        TForm15 d(true);
        d.oeffnen();
        d.RxSpinEdit[2]->setValue(19);  // shown, never stored
        // "Nein" is the default button: Enter answers it.
        meldungen.enter = antwort == Antwort::Nein;
        // Just "Ja" needs a scripted answer; for "Nein" the recorder presses Enter, which proves
        // which button is the default.
        if (antwort == Antwort::Ja) meldungen.antworten.push_back(antwort);
        d.Button[2]->click();
        meldungen.enter = false;
        // The log is not cleared between the two passes, so the latest message is the one to
        // check.
        EXPECT_EQ(
            meldungen.gezeigt.back().text,
            QStringLiteral("Durch die Grundeinstellung werden von Ihnen bereits geänderten\nDruckereinstellungen "
                           "gelöscht und die in der Grundeinstellung \n                     vordefinierten Werte "
                           "eingestellt.           \n          Möchten Sie die Grundeinstellung vornehmen.??      \n"));
        if (antwort == Antwort::Nein) {
            EXPECT_EQ(datei_lesen(kDruckerDatei), vorher);
        } else {
            EXPECT_EQ(datei().eintraege[2].zeichengroesse, 8);
            EXPECT_EQ(datei().eintraege[2].linienstaerke, 1);
            EXPECT_EQ(datei().plan_linie, 1);
        }
        EXPECT_EQ(fenster_offen, 0);
    }
}

}  // namespace
