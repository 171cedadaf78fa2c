#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

#include "appearance/farben.h"
#include "appearance/stilmanager.h"
#include "mainwindow/befehle.h"
#include "mainwindow/befehle_plans.h"
#include "plan_hilfen.h"
#include "platform/befehl_namen.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tfenster.h"
#include "plans/plan_haken.h"
#include "plans/plan_texte.h"
#include "plans/tanwendung_n.h"
#include "storage/auswahl_namen.h"
#include "storage/satz/medi_satz.h"

namespace {

class MedikationsplanTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        farben_grundwerte(farb_satz);
        stilmanager_einrichten();
        befehle_plans_einrichten();
    }
    void TearDown() override {
        TAnwendung_n::freigeben();
        plan_haken_setzen({});
        fenster_faerber_setzen({});
        befehle_leeren();
        PlanTest::TearDown();
    }
    // Medication records: each a list of (slot from 1, medication, ingredient, content).
    struct Platz {
        int nr;
        const char *medikament, *wirkstoff, *inhalt;
    };
    void med_schreiben(const std::vector<std::vector<Platz>>& saetze) {
        SatzDatei d(pfad("Buch.med"), sizeof(TMedi_satz));
        ASSERT_TRUE(d.leer_anlegen());
        for (const auto& plaetze : saetze) {
            auto s = std::make_unique<TMedi_satz>();
            std::memset(s.get(), 0, sizeof(TMedi_satz));
            s->patient.set(QStringLiteral("Bert"));
            for (const Platz& p : plaetze) {
                s->medikament[p.nr - 1].set(QString::fromUtf8(p.medikament));
                s->wirkstoff[p.nr - 1].set(QString::fromUtf8(p.wirkstoff));
                s->inhalt[p.nr - 1].set(QString::fromUtf8(p.inhalt));
            }
            ASSERT_TRUE(d.anhaengen(s.get()));
        }
    }
    static void bild(QWidget* w, const QString& name) {
        const QString ordner = qEnvironmentVariable("SALVORANTES_BILDER");
        if (ordner.isEmpty()) return;
        QDir().mkpath(ordner);
        QCoreApplication::processEvents();
        w->grab().save(ordner + u'/' + name + QStringLiteral(".png"));
    }
};

TEST_F(MedikationsplanTest, LookupScansSlotsDownwardsLastMatchWinsAndEmptyFieldsKeep) {
    // Record 1: slot 50 then slot 1 (scanned later); record 2 scanned last with an empty ingredient.
    med_schreiben({{{50, "Ibu", "früh", "20 St."}, {1, "Ibu", "Ibuprofen", ""}, {2, "ibu", "falsch", "x"}},
                   {{7, "Ibu", "", "50 St."}}});
    MedplanZeile z;
    z.einheit = QStringLiteral("alt");
    z.staerke = QStringLiteral("400");
    medikament_lesen(QStringLiteral("Ibu"), 3, z);
    EXPECT_EQ(z.medikament, "Ibu");
    EXPECT_EQ(z.wirkstoff, "Ibuprofen");
    EXPECT_EQ(z.einheit, "50 St.");
    EXPECT_EQ(z.staerke, "400");
    MedplanZeile sonder;
    medikament_lesen(QStringLiteral("Ibu"), 11, sonder);  // rows 11 and 12 take nothing
    EXPECT_TRUE(sonder.wirkstoff.isEmpty());
}

TEST_F(MedikationsplanTest, EntryPicksIntoTheClickedRowChecksAndStoresTheNamedRows) {
    med_schreiben({{{1, "Ibu", "Ibuprofen", "20 St."}}});
    auswahl::hinzufuegen(auswahl::liste(auswahl::kAnwendungN, 1), QStringLiteral("Ibu"));
    stamm_satz.plz_ort.set(QStringLiteral("12345 Ort"));
    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kMedikationsplanerfassen));
    TAnwendung_n* e = TAnwendung_n::instanz();
    EXPECT_EQ(e->Edit111->text(), "Muster");
    EXPECT_EQ(e->Edit1->text(), "Anna");
    EXPECT_EQ(e->Edit3->text(), "12345 Ort");
    EXPECT_EQ(e->gezeigte_liste(), 1);
    e->spalte_geklickt(TAnwendung_n::Einheit, 8);
    EXPECT_EQ(e->gezeigte_liste(), 4);
    EXPECT_EQ(e->GroupBox2->title(), "Inhalt");
    e->Edit111Click();  // Name changes neither the list nor a row selector
    EXPECT_EQ(e->gezeigte_liste(), 4);
    e->spalte_geklickt(TAnwendung_n::Medikament, 12);
    e->ListBoxClick(1, e->ListBox[1]->item(0));
    EXPECT_EQ(e->feld(TAnwendung_n::Medikament, 12)->text(), "Ibu");
    EXPECT_TRUE(e->feld(TAnwendung_n::Wirkstoff, 12)->text().isEmpty());
    EXPECT_EQ(e->Edit1->text(), "Anna");  // Vorname is left alone
    e->spalte_geklickt(TAnwendung_n::Medikament, 2);
    e->ListBoxClick(1, e->ListBox[1]->item(0));
    EXPECT_EQ(e->feld(TAnwendung_n::Wirkstoff, 2)->text(), "Ibuprofen");
    EXPECT_EQ(e->feld(TAnwendung_n::Einheit, 2)->text(), "20 St.");
    e->zeitpunkt(12)->setText(QStringLiteral("bei Bedarf"));
    e->menge(2, 1)->setText(QStringLiteral("1"));
    e->feld(TAnwendung_n::Arzt, 5)->setText(QStringLiteral("ohne Medikament"));

    e->DateEdit1->leeren();
    e->Button1Click();
    EXPECT_EQ(meldungen.texte(), (QStringList{plan_text::kBeginnFalsch, plan_text::kEndeFalsch}));
    EXPECT_FALSE(QFile::exists(pfad("Buch.Apn")));
    e->DateEdit1->setText(QStringLiteral("01.03.2026"));
    e->DateEdit2->setText(QStringLiteral("31.03.2026"));
    e->Button1Click();
    EXPECT_FALSE(e->isVisible());
    const auto s = aplan_n_lesen(1);
    ASSERT_TRUE(s);
    EXPECT_EQ(datei_lesen("Buch.Apn").size(), 8680);
    EXPECT_EQ(s->anzahl_medikamente, 2);
    EXPECT_EQ(s->zeilen[1].wirkstoff.get(), "Ibuprofen");
    EXPECT_EQ(s->zeilen[1].menge_morgens.get(), "1");
    EXPECT_EQ(s->sonderzeilen[1].zeitpunkt.get(), "bei Bedarf");
    EXPECT_TRUE(s->zeilen[4].arzt.get().isEmpty());
    EXPECT_EQ(s->ort.get(), "12345 Ort");
}

TEST_F(MedikationsplanTest, EntryLooksFinished) {
    if (qEnvironmentVariable("SALVORANTES_BILDER").isEmpty()) GTEST_SKIP() << "no picture folder";
    for (const char* m : {"Metoprolol 47,5", "Ibuprofen 400", "Ramipril 5"})
        auswahl::hinzufuegen(auswahl::liste(auswahl::kAnwendungN, 1), QString::fromUtf8(m));
    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kMedikationsplanerfassen));
    TAnwendung_n* e = TAnwendung_n::instanz();
    e->DateEdit1->setText(QStringLiteral("01.01.2027"));
    e->DateEdit2->setText(QStringLiteral("31.03.2027"));
    for (int r = 1; r <= 3; ++r) {
        e->spalte_geklickt(TAnwendung_n::Medikament, r);
        e->ListBoxClick(1, e->ListBox[1]->item(r - 1));
    }
    e->menge(1, 1)->setText(QStringLiteral("1"));
    e->menge(1, 3)->setText(QStringLiteral("1"));
    e->feld(TAnwendung_n::Form, 1)->setText(QStringLiteral("Tabl."));
    e->zeitpunkt(11)->setText(QStringLiteral("bei Schmerzen"));
    e->feld(TAnwendung_n::Medikament, 11)->setText(QStringLiteral("Paracetamol 500"));
    e->resize(1300, 720);
    bild(e, QStringLiteral("medikationsplan_erfassen"));
}

}  // namespace
