// The print commands of the menu "Drucken" for one specialist or one doctor.

#include <QListWidget>
#include <QPushButton>

#include "berichte_hilfen.h"
#include "mainwindow/befehle.h"
#include "mainwindow/befehle_reports.h"
#include "storage/auswahllisten.h"
#include "visits/tbtnrightdlg2.h"

namespace {

class DruckBefehle : public BerichteTest {
protected:
    void SetUp() override {
        BerichteTest::SetUp();
        auswahl::alle_leeren();
        befehle_reports_einrichten();
    }
    void TearDown() override {
        TBtnRightDlg2::instanz()->hide();
        befehle_leeren();
        BerichteTest::TearDown();
    }
};

TEST_F(DruckBefehle, WaehlerZeigtDieListeDesBefehlsOderMeldetLeeresBuch) {
    EXPECT_TRUE(befehl_vorhanden(QStringLiteral("Facharzt drucken")));
    EXPECT_TRUE(befehl_vorhanden(QStringLiteral("Arzt drucken")));
    EXPECT_TRUE(berichte_haken().befehl);

    // Visits with doctors but no specialty: the doctor list has entries, the specialist list none.
    buch({besuch("12.03.2024", "", "Dr. A"), besuch("13.03.2024", "", "Dr. B")});
    EXPECT_TRUE(befehl_ausfuehren(QStringLiteral("Facharztdrucken1Click")));
    EXPECT_EQ(meldungen.letzter(), QStringLiteral("   Noch keine Salvorantesdaten vorhanden. \n") + QString(40, u' '));
    EXPECT_FALSE(TBtnRightDlg2::instanz()->isVisible());
    EXPECT_EQ(fenster_offen, 0);
    EXPECT_EQ(druck_art, 2);
    EXPECT_EQ(drucker_art, 2);

    meldungen.gezeigt.clear();
    EXPECT_TRUE(befehl_ausfuehren(QStringLiteral("Arztdrucken1Click")));
    EXPECT_TRUE(meldungen.gezeigt.empty());
    TBtnRightDlg2* w = TBtnRightDlg2::instanz();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(auswahl_code, 3);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Bitte einen Arzt auswählen"));
    EXPECT_EQ(w->ListBox2->count(), 2);
    EXPECT_FALSE(w->Button1->isEnabled());
    EXPECT_EQ(druck_art, 3);
    EXPECT_EQ(drucker_art, 3);
}

}  // namespace
