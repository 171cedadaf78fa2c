#pragma once
// Fixture of the stay window tests: the book "Test" of the visit tests with the default stay
// and visit labels and colours, the main-window commands registered (so the windows can run
// each other's commands), and stays built by the test.

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "mainwindow/befehle.h"
#include "mainwindow/befehle_aufenthalte.h"
#include "mainwindow/befehle_besuche.h"
#include "tests/visits/besuchsbuch.h"
#include "platform/gui/dialoge.h"
#include "storage/einstellungen.h"
#include "appearance/farben.h"
#include "platform/gui/tfiltergrid.h"
#include "visits/tk_r_bearbeiten.h"
#include "visits/tkh_eingabe.h"
#include "visits/tsu_krh.h"
#include "visits/tuebernehmen.h"

class AufenthaltTest : public BesuchsBuchTest {
protected:
    void SetUp() override {
        BesuchsBuchTest::SetUp();
        std::memset(&kor_menue_satz, 0, sizeof kor_menue_satz);
        EXPECT_TRUE(kor_menue_anlegen());
        std::memset(&daten_menue_satz, 0, sizeof daten_menue_satz);
        EXPECT_TRUE(daten_menue_anlegen());
        farben_grundwerte(farb_satz);
        std::memset(&optionen_satz, 0, sizeof optionen_satz);
        befehle_leeren();
        befehle_besuche_einrichten();
        befehle_aufenthalte_einrichten();
        dialog_skript_setzen(&dialoge);
        // The entry lives for the whole run; start from what a user left behind cleared.
        Tkh_eingabe* f = Tkh_eingabe::instanz();
        f->CheckBox1->setChecked(false);
        f->CheckBox2->setChecked(false);
        f->Memo1->clear();
        Tuebernehmen::gewaehlte_klinik.clear();
    }
    void TearDown() override {
        Tuebernehmen::instanz()->hide();
        k_r_bearbeiten_freigeben();
        su_krh_freigeben();
        dialog_skript_setzen(nullptr);
        befehle_leeren();
        BesuchsBuchTest::TearDown();
    }

    // A stay with the given date, clinic, id and patient, stationary or not.
    static TBuch_satz stay(const QString& datum, const QString& klinik, int kennung, const QString& patient = {},
                           bool stationaer = false) {
        TBuch_satz s = aufenthalt(datum, klinik, kennung);
        s.patient.set(patient);
        s.stationaer = stationaer ? 1 : 0;
        return s;
    }

    DialogSkript dialoge;
};
