/*
 * Runs the print commands of the main window, by name through the command table or by direct call,
 * and checks the dialog that opens and the global codes left behind. Set-up fills the table while
 * no print window is registered, so a test decides for itself when one appears. A handler for the
 * modal dialog has to be armed before the command starts; it copies what the dialog shows, and the
 * test compares that copy afterwards.
 */
#include <QListWidget>
#include <QPushButton>

#include "tests/print_settings/druck_testhilfe.h"
#include "mainwindow/befehle.h"
#include "mainwindow/befehle_besuche.h"
#include "mainwindow/befehle_print_settings.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tspinedit.h"
#include "print_settings/drucker_einstellung.h"
#include "print_settings/zeitraum_dialog.h"
#include "visits/besuche_haken.h"
#include "visits/tbtnrightdlg2.h"

namespace {

class Druckbefehle : public DruckFensterTest {
protected:
    // The base class installs a recording print window. It is taken out again before the commands
    // are registered, so that the tests begin in the state without one.
    void SetUp() override {
        DruckFensterTest::SetUp();
        druckfenster_setzen({});
        befehle_leeren();
        befehle_besuche_einrichten();
        befehle_print_settings_einrichten();
    }
    // The command table and the visit hooks outlive the fixture, so they are emptied before the
    // base class clears its own part.
    void TearDown() override {
        befehle_leeren();
        besuche_haken_setzen({});
        DruckFensterTest::TearDown();
    }
    // The period dialog as a command shows it: caption, first date, year, code.
    struct Gezeigt {
        QString titel, von, bis;
        int jahr = 0;
    };
    // Call this before the command. The returned reference points at the member, which is filled
    // later, while the dialog is open. Resetting it first means that a command which opens no
    // dialog leaves empty strings and year 0 instead of the values of an earlier run.
    const Gezeigt& zeitraum_abfangen() {
        gezeigt = {};
        modal_bedienen([this](QDialog* d) {
            auto* f = qobject_cast<TForm8*>(d);
            // A failed ASSERT leaves just this lambda; the test itself goes on and then sees the
            // empty values.
            ASSERT_TRUE(f);
            gezeigt = {f->windowTitle(), f->DateEdit1->text(), f->DateEdit2->text(), f->RxSpinEdit1->value()};
        });
        return gezeigt;
    }
    Gezeigt gezeigt;
};

TEST_F(Druckbefehle, PrintCommandsWaitForThePrintWindowTheConfigurationCommandsDoNot) {
    for (const char* name : {"Druckereinstellungen1Click", "DruckenAllgemeinrztekonfigurieren1Click",
                             "Medikamentendruckkonfigurieren1Click", "Laberwertedruckkonfigurieren1Click"})
        EXPECT_TRUE(befehl_vorhanden(QString::fromLatin1(name))) << name;
    const char* druck[] = {"AllgemeineAuswahldrucken1Click", "Arztdrucken1Click", "Facharztdrucken1Click"};
    for (const char* name : druck) EXPECT_FALSE(befehl_vorhanden(QString::fromLatin1(name))) << name;
    // Registering a print window is enough to make the three names available; the table is not set
    // up a second time.
    druckfenster_anmelden([](Bericht) { return 1; });
    for (const char* name : druck) EXPECT_TRUE(befehl_vorhanden(QString::fromLatin1(name))) << name;
}

TEST_F(Druckbefehle, GeneralPrintoutScansFromTheFirstValidDate) {
    // The blank date and 40.13.2020 are not valid dates, so the period starts with the third
    // record, 05.03.2021. The end and the year come from 01.02.2023.
    buch_schreiben(
        {besuch("  .  .    ", "A"), besuch("40.13.2020", "B"), besuch("05.03.2021", "C"), besuch("01.02.2023", "D")});
    erstes_jahr = letztes_jahr = QString();
    const Gezeigt& g = zeitraum_abfangen();
    AllgemeineAuswahldrucken1Click();
    EXPECT_EQ(g.titel, QStringLiteral("Allgemeine Auswahl drucken"));
    EXPECT_EQ(g.von, QStringLiteral("05.03.2021"));
    EXPECT_EQ(g.bis, QStringLiteral("01.02.2023"));
    EXPECT_EQ(g.jahr, 2023);
    EXPECT_EQ(zeitraum_code, 15);
    EXPECT_EQ(druck_art, 1);
    EXPECT_EQ(drucker_art, 1);

    // A book whose single record has no valid date counts as having no data, although the file is
    // not empty.
    buch_schreiben({besuch("  .  .    ", "A")});
    meldungen.gezeigt.clear();
    AllgemeineAuswahldrucken1Click();
    EXPECT_EQ(meldungen.texte(), QStringList{"Keine Daten vorhanden."});
}

TEST_F(Druckbefehle, DoctorChooserOpensThePeriodDialogForItsCode) {
    buch_schreiben({besuch("10.10.2020", "Dr. A", "Innere"), besuch("11.11.2022", "Dr. B", "Haut")});
    // Chooser code 3 leads to period code 14 (doctor) and 4 to 17 (specialty).
    for (int code : {3, 4}) {
        SCOPED_TRACE(code);
        const Gezeigt& g = zeitraum_abfangen();
        TBtnRightDlg2 w;
        w.vorbereiten(code);
        w.listen_index = 0;
        gewaehlte_fachrichtung = QStringLiteral("Dr. A");
        w.Button1Click();
        EXPECT_EQ(g.titel, QString::fromUtf8(code == 3 ? "Arzt drucken" : "Facharzt drucken"));
        EXPECT_EQ(g.von, QStringLiteral("10.10.2020"));
        // 2022 is the year of the record of "Dr. B", although "Dr. A" is chosen: the proposed
        // period covers the book, not the selection.
        EXPECT_EQ(g.jahr, 2022);
        EXPECT_EQ(zeitraum_code, code == 3 ? 14 : 17);
    }
}

TEST_F(Druckbefehle, PrinterSettingsFromTheMainWindowBringItBack) {
    // Set inside the handler, so the test cannot pass if the dialog never opens.
    bool gesehen = false;
    modal_bedienen([&](QDialog* d) {
        auto* f = qobject_cast<TForm15*>(d);
        ASSERT_TRUE(f);
        gesehen = true;
        // While the dialog is open the main window has stepped back, which the fixture records as
        // 1; closing through the save button must bring it back to 0.
        EXPECT_EQ(fenster_offen, 1);
        f->Button[1]->click();
    });
    EXPECT_TRUE(befehl_ausfuehren(QStringLiteral("Druckereinstellungen1Click")));
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(fenster_offen, 0);
    EXPECT_TRUE(existiert(QStringLiteral("Drucker.drk")));
}

}  // namespace
