/*
 * Turns the entry window into one that shows a stored medication plan and lets it be changed. The
 * record functions in kDatei are handed to the PlanAendern base, while this class adds the
 * counter, the button bar and the save. Opening sets the position nr_ first, and ausgeben() then
 * loads and shows the plan at that position.
 */
#include "plans/tanwendung_n_aen.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/gui/anordnung.h"
#include "platform/gui/tspinedit.h"
#include "platform/meldung.h"
#include "plans/plan_bericht.h"
#include "plans/plan_blaettern.h"
#include "plans/plan_haken.h"
#include "plans/plan_texte.h"
#include "reports/druckfenster.h"
#include "storage/globale.h"

namespace {
QPointer<TAnwendung_n_aen>& zeiger() {
    static QPointer<TAnwendung_n_aen> f;
    return f;
}

// The entries are matched to the members of PlanDatei by position, so their order must follow that
// struct.
const PlanDatei<TAplan_n_satz> kDatei{&aplan_n_lesen,
                                      &aplan_n_unveraendert,
                                      &aplan_n_aendern,
                                      &aplan_n_loeschen,
                                      &plan_satz_anzahl,
                                      &anwendungsplan_n,
                                      &plan_text::kMedikationsplanDrucken,
                                      true,
                                      false,
                                      kDruckMedikationsplan};
}  // namespace

TAnwendung_n_aen* TAnwendung_n_aen::instanz() {
    if (!zeiger()) zeiger() = new TAnwendung_n_aen;
    return zeiger();
}

void TAnwendung_n_aen::freigeben() { delete zeiger(); }

// The entry constructor leaves out the bar and the tab order in this mode. The counter goes into
// spalte_ below the rows, and tab_folge() comes last so that it finds the finished buttons.
TAnwendung_n_aen::TAnwendung_n_aen(QWidget* parent) : MedikationsplanAendern(kDatei, true, parent) {
    setObjectName(QStringLiteral("Anwendung_n_aen"));
    setWindowTitle(QStringLiteral("Medikationsplan"));
    hilfe_kontext_setzen(plan_text::kHilfeListe);
    const PlanZaehler z = zaehler_bauen(QStringLiteral("Medikationsplan"), {"Panel3", "Label18", "Label22"});
    Label18 = z.position;
    Label22 = z.anzahl;
    spalte_->addWidget(z.panel);
    knopfleiste_bauen({1, 2, 5, 3, 4}, nullptr);
    tab_folge();
}

void TAnwendung_n_aen::oeffnen(int nr) {
    nr_ = nr;
    listen_laden();
    // Passes the selector's own value back in, which brings up the medication list without moving
    // the row selected earlier.
    spalte_geklickt(Medikament, zeile(Medikament));
    GroupBox2->setTitle(QStringLiteral("Medikament"));
    vorne_zeigen();
    ausgeben();
    Edit111->setFocus();
}

void TAnwendung_n_aen::ausgeben() {
    // The rows are emptied first because zeigen() skips rows without a medication; otherwise texts
    // of the plan shown before would remain and be saved with this one.
    zeilen_leeren();
    zaehler_zeigen();
    if (const auto& s = laden()) zeigen(aplan_n_eingabe(*s));
}

// The input is checked before the stored plan is looked at, and the window closes only once the
// save has succeeded.
void TAnwendung_n_aen::Button1Click() {
    if (!pruefen()) return;
    // Position 0 holds no stored plan: the save stores a new one.
    if (nr_ != 0 && !plan_noch_da()) return;
    // On a failure the window stays open with its input.
    if (!speichern(aplan_n_bauen(eingabe_lesen()))) return;
    fertig_schliessen();
}
