// The vaccination commands one window after the other, and the visit windows' appointment
// buttons.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "appearance/farben.h"
#include "appearance/tcolorbutton.h"
#include "vaccinations_appointments/impf_ablauf.h"
#include "vaccinations_appointments/termin_texte.h"
#include "vaccinations_appointments/timpf_anz.h"
#include "vaccinations_appointments/timpfb.h"
#include "vaccinations_appointments/timpfb_aend.h"
#include "platform/befehl_namen.h"
#include "platform/gui/hauptfenster_dienste.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/modal.h"
#include "storage/stamm.h"
#include "tests/vaccinations_appointments/termin_hilfen.h"
#include "visits/besuch_termin.h"
#include "visits/tdateneingabe.h"
#include "visits/tkh_bearbeiten.h"

namespace {

// Fixture of the command tests. A modal driver set by the test plays the user: it gets the dialog,
// clicks in it and returns, so no window waits for input. befehle collects the commands asked of
// the main window, fenster the windows seen.
class TerminAblaufTest : public TerminTest {
protected:
    void SetUp() override {
        TerminTest::SetUp();
        farben_grundwerte(farb_satz);
        dienste_setzen();
    }
    void TearDown() override {
        // The driver and the appointment hook hold references to locals of the test body, which
        // are gone by now, so empty ones go in before the base class cleans up.
        modal_treiber_setzen({});
        hauptfenster_dienste_setzen({});
        besuch_termin_haken_setzen({});
        TerminTest::TearDown();
    }
    void dienste_setzen() {
        Hauptfensterdienste d;
        d.befehl = [this](const QString& name) {
            befehle << name;
            return true;
        };
        hauptfenster_dienste_setzen(std::move(d));
    }
    QStringList befehle, fenster;
};

}  // namespace

TEST_F(TerminAblaufTest, VaccinationEntryWritesTheDefaultLabelsAndComesBackAfterTheSettings) {
    ASSERT_TRUE(stamm_speichern());  // a master record with empty free-field labels
    int laeufe = 0;
    // The first run goes off to the settings, the second leaves. A third run would show up in
    // laeufe.
    modal_treiber_setzen([&](QDialog* d) {
        auto* w = qobject_cast<Timpfb*>(d);
        EXPECT_NE(w, nullptr);
        // EXPECT_NE does not leave the lambda, so a wrong dialog has to be turned away before w is
        // used.
        if (!w) return 0;
        ++laeufe;
        EXPECT_EQ(w->Label7->text(), "Sonstiges 1");
        if (laeufe == 1) w->Button4->click();  // "Konfigurieren"
        else w->Button2->click();
        return 0;
    });
    impfbuch_erfassen();
    EXPECT_EQ(laeufe, 2);
    EXPECT_EQ(befehle, QStringList{befehl_name::kEinstellungenndern});
    EXPECT_EQ(einstellungen_seite, 2);
    // Cleared first, so that the labels below come from the file and not from memory.
    stamm_satz = {};
    ASSERT_TRUE(stamm_lesen());
    EXPECT_EQ(stamm_satz.sonstiges_1.get(), "Sonstiges 1");
    EXPECT_EQ(stamm_satz.sonstiges_2.get(), "Sonstiges 2");
}

TEST_F(TerminAblaufTest, VaccinationListEditorAndBackToTheList) {
    impfungen_schreiben({impfung("10.05.2023", "Masern"), impfung("01.02.2021", "Tetanus")});
    modal_treiber_setzen([&](QDialog* d) {
        if (auto* l = qobject_cast<TImpf_anz*>(d)) {
            fenster << QStringLiteral("Liste %1").arg(l->FilterGrid1->zelle(0, 1).trimmed());
            // The log tells the two visits apart: a size of 1 means the list is the first window.
            if (fenster.size() == 1) l->Button1->click();  // "Bearbeiten" without a pick: the first row
            else l->Button2->click();
        } else if (auto* e = qobject_cast<Timpfb_aend*>(d)) {
            fenster << QStringLiteral("Editor ") + e->Edit[1]->text();
            // 2020 lies before the Tetanus record of 2021, so Masern falls behind it in the list
            // as well as in the file.
            e->DateEdit1->setText(QStringLiteral("01.01.2020"));
            e->Button1->click();
        }
        return 0;
    });
    impfdaten_bearbeiten();
    // Record 1 (the latest) was edited, dated earlier and moved to the end: the list comes
    // back with record 1 (Tetanus, 2021) first.
    EXPECT_EQ(fenster, (QStringList{"Liste 1", "Editor Stoff Masern", "Liste 1"}));
    EXPECT_EQ(impf_gegen(), (QStringList{"Tetanus", "Masern"}));

    // No vaccination: the message and no window.
    impfungen_schreiben({});
    // Emptied, so that an entry found afterwards means a window did open.
    fenster.clear();
    impfdaten_bearbeiten();
    EXPECT_TRUE(fenster.isEmpty());
    EXPECT_EQ(meldungen.letzter(), impf_text::kKeineImpfdaten);
}

TEST_F(TerminAblaufTest, VisitWindowsAppointmentButtons) {
    QList<bool> aufrufe;
    besuch_termin_haken_setzen([&](bool aerzte) { aufrufe << aerzte; });
    {
        TDateneingabe f;
        ASSERT_TRUE(f.Button8->isEnabled());
        f.Button8->click();
    }
    {
        Tkh_bearbeiten f;
        // Both buttons reach the hook, which gives the two false entries below.
        for (int n : {5, 7}) {
            ASSERT_TRUE(f.ColorButton[n]->isEnabled());
            f.ColorButton[n]->click();
        }
    }
    // The visit entry loads the doctor list, the record editor does not.
    EXPECT_EQ(aufrufe, (QList<bool>{true, false, false}));
}
