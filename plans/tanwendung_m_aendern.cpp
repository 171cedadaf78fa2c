/*
 * Shows one stored plan with several medications and replaces it on saving. oeffnen() sets the
 * position, and ausgeben() clears the rows, loads the plan and fills the fields. Button1Click()
 * stops at the first step that fails, be it the check of the input, the comparison with the stored
 * plan or the write, and only a completed save closes the window.
 */
#include "plans/tanwendung_m_aendern.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tspinedit.h"
#include "platform/meldung.h"
#include "plans/plan_bericht.h"
#include "plans/plan_blaettern.h"
#include "plans/plan_haken.h"
#include "plans/plan_texte.h"
#include "reports/druckfenster.h"
#include "storage/auswahl_namen.h"
#include "storage/globale.h"

namespace {
QPointer<TAnwendung_m_aendern>& zeiger() {
    static QPointer<TAnwendung_m_aendern> f;
    return f;
}

// The entries are matched to the members of PlanDatei by position alone, so their order must
// follow that type.
const PlanDatei<TAplan_m_satz> kDatei{&aplan_m_lesen,
                                      &aplan_m_unveraendert,
                                      &aplan_m_aendern,
                                      &aplan_m_loeschen,
                                      &plan_satz_anzahl,
                                      &anwendungsplan_m,
                                      &plan_text::kPlan2Drucken,
                                      true,
                                      true};
}  // namespace

TAnwendung_m_aendern* TAnwendung_m_aendern::instanz() {
    if (!zeiger()) zeiger() = new TAnwendung_m_aendern;
    return zeiger();
}

// After this instanz() builds a new window, as the QPointer turns null with the delete.
void TAnwendung_m_aendern::freigeben() { delete zeiger(); }

TAnwendung_m_aendern::TAnwendung_m_aendern(QWidget* parent)
    : Plan2Aendern(kDatei, ZeilenArt::Aendern, QStringLiteral("Patient"), QStringLiteral("Medikanent"),
                   auswahl::kAnwendungMAendern, parent) {
    setObjectName(QStringLiteral("Anwendung_m_aendern"));
    setWindowTitle(plan_text::kPlan2Titel);
    hilfe_kontext_setzen(plan_text::kHilfeListe);
    const PlanZaehler z =
        zaehler_bauen(QStringLiteral("Anwendungsplan"), {"Panel3", "Label5", "Label16", "Label8", "Label18"});
    Panel3 = z.panel;
    Label5 = z.position;
    Label16 = z.anzahl;
    // The counter panel must exist before this call, which places it between the medication rows
    // and the button bar.
    aufbauen(z.panel);
    knopfleiste_bauen({1, 2, 5, 3, 4}, zeilen->alle_menge(TMedikamentZeilen::kZeilen));
    // Its client area (the layout widens it where the rows need more), 30 pixels below the
    // middle of the screen.
    resize(806, 568);
    versatz_setzen(0, 0, 30);
}

void TAnwendung_m_aendern::oeffnen(int nr) {
    // Must come before ausgeben(), which is given no number and relies on the position kept here.
    nr_ = nr;
    GroupBox2->setTitle(QStringLiteral("Medikament"));
    liste_laden();
    vorne_zeigen();
    ColorButton1Click();
    ausgeben();
    Edit111->setFocus();
}

void TAnwendung_m_aendern::ausgeben() {
    zeilen->zuruecksetzen();
    // Shows page 1 even when no plan can be loaded and the method returns early; the call at the
    // end does so again once the rows are filled.
    ColorButton1Click();
    zaehler_zeigen();
    ListBox2->setVisible(true);
    // Names and amounts are cleared by separate calls. Both run before the early return, so the
    // previous plan's rows do not remain when nothing is loaded.
    zeilen->namen_leeren();
    zeilen->felder_leeren();
    const auto& s = laden();
    if (!s) return;
    const Plan2Eingabe e = aplan_m_eingabe(*s);
    Edit111->setText(e.patient);
    DateEdit1->setText(e.beginnen_am);
    DateEdit2->setText(e.beenden_am);
    // Rows of a plan with an invalid date are shown too, so that a save keeps them.
    zeilen->laden(e.zeilen);
    ColorButton1Click();
}

void TAnwendung_m_aendern::Button1Click() {
    if (!pruefen()) return;
    // Position 0 holds no stored plan: the save stores a new one.
    if (nr_ != 0 && !plan_noch_da()) return;
    // On a failure the window stays open with its input.
    if (!speichern(aplan_m_bauen(eingabe_lesen()))) return;
    setWindowTitle(plan_text::kGespeichert);
    fertig_schliessen();
}
