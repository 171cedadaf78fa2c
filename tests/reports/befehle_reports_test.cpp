// The print window opened by the period dispatch, and the walk from the menu "Drucken" to
// the pages of the general printout.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "mainwindow/befehle.h"
#include "mainwindow/befehle_print_settings.h"
#include "mainwindow/befehle_reports.h"
#include "platform/gui/tspinedit.h"
#include "platform/gui/modal.h"
#include "print_settings/zeitraum_dialog.h"
#include "reports/druckfenster.h"
#include "tests/reports/berichte_hilfen.h"

namespace {

// Commands, the modal driver and print windows outlive a single call, so this fixture registers
// the commands before each test and clears all three afterwards.
class DruckBefehle : public BerichteTest {
protected:
    void SetUp() override {
        BerichteTest::SetUp();
        befehle_print_settings_einrichten();
        befehle_reports_einrichten();
    }
    void TearDown() override {
        // The driver goes first: the lambda installed by the menu test refers to a local variable
        // of that test, which no longer exists here.
        modal_treiber_setzen({});
        // fenster() returns its own vector, so deleting windows does not disturb the loop. A
        // window left open would be counted by the next test.
        for (TForm14* f : fenster()) delete f;
        befehle_leeren();
        druckfenster_setzen({});
        BerichteTest::TearDown();
    }
    static std::vector<TForm14*> fenster() {
        std::vector<TForm14*> r;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TForm14*>(w)) r.push_back(f);
        return r;
    }
};

TEST_F(DruckBefehle, DruckfensterNurMitZeilen) {
    for (const char* punkt : {"Allgemeine Auswahl drucken", "Facharzt drucken", "Arzt drucken"})
        EXPECT_TRUE(befehl_vorhanden(QString::fromUtf8(punkt))) << punkt;
    buch({besuch("12.03.2024", "Innere", "Dr. A"), besuch("13.03.2024", "Kardiologie", "Dr. B")});
    such_modus = 3;
    such_jahr = 2023;
    // Both visits are from 2024, so the year 2023 yields no rows; the result is 0 and no window
    // may appear.
    EXPECT_EQ(druckfenster_bericht(Bericht::Allgemein), 0);
    EXPECT_TRUE(fenster().empty());
    such_jahr = 2024;
    EXPECT_EQ(druckfenster_bericht(Bericht::Allgemein), 2);
    // This global carries the doctor's name when the report is the one by doctor; one of the two
    // visits matches.
    gewaehlte_fachrichtung = QStringLiteral("Dr. B");
    EXPECT_EQ(druckfenster_bericht(Bericht::Arzt), 1);
    // A report its own area draws through a period target opens nothing here.
    EXPECT_EQ(druckfenster_bericht(Bericht::Medikament), 0);
    const auto f = fenster();
    ASSERT_EQ(f.size(), 2u);
    QStringList titel;
    for (TForm14* w : f) {
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->Label1->isHidden());
        titel << w->windowTitle();
    }
    // Qt gives no order for its top-level widgets, so the titles are sorted before they are
    // compared.
    titel.sort();
    EXPECT_EQ(titel, QStringList({QStringLiteral("Allgemeiner Ausdruck"), QStringLiteral("Ausdruck Arzt")}));
}

TEST_F(DruckBefehle, AllgemeineAuswahlVomMenueBisZurSeite) {
    buch({besuch("12.03.2023", "Innere", "Dr. A"), besuch("13.03.2024", "Kardiologie", "Dr. B"),
          besuch("14.05.2024", "Kardiologie", "Dr. C")});
    QString monat;  // empty: the year 2024, else this month of every year
    // The driver plays the user at a modal dialog. It captures the month by reference, so the test
    // can switch from year to month later without installing a new driver. Any dialog other than
    // the period dialog is answered with 0.
    modal_treiber_setzen([&monat](QDialog* d) {
        auto* f = qobject_cast<TForm8*>(d);
        if (!f) return 0;
        if (monat.isEmpty()) {
            f->CheckBox3->setChecked(true);  // "Jahr"
            f->RxSpinEdit1->setValue(2024);
        } else {
            f->CheckBox1->setChecked(true);  // "Monat"
            f->ComboBox1->setCurrentText(monat);
        }
        f->Button1->click();  // "Suchen >>"
        return 1;
    });
    EXPECT_TRUE(befehl_ausfuehren(QStringLiteral("AllgemeineAuswahldrucken1Click")));
    EXPECT_EQ(druck_art, 1);
    EXPECT_EQ(drucker_art, 1);
    auto f = fenster();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_TRUE(f[0]->isVisible());
    EXPECT_EQ(f[0]->windowTitle(), QStringLiteral("Allgemeiner Ausdruck"));
    // Of the three visits only 13.03.2024 and 14.05.2024 fall in 2024; the one from March 2023 is
    // left out.
    EXPECT_EQ(f[0]->zeilen(), 2);
    EXPECT_TRUE(meldungen.gezeigt.empty()) << meldungen.letzter().toStdString();

    // A month without visits: the message instead of a window.
    monat = QStringLiteral("Dezember");
    EXPECT_TRUE(befehl_ausfuehren(QStringLiteral("AllgemeineAuswahldrucken1Click")));
    // The one window is still that of the first walk, so the count stays at 1 when nothing new
    // opens.
    EXPECT_EQ(fenster().size(), 1u);
    EXPECT_EQ(meldungen.letzter(), QStringLiteral("Keine Daten vorhanden."));
}

}  // namespace
