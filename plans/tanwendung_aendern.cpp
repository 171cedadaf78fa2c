/*
 * Turns a stored weekly plan into form fields and back. oeffnen() fixes the position, and
 * ausgeben() fetches the plan through laden() and spreads it over the header and the schedule.
 * Button1Click() goes the other way: it checks the input, gathers it with eingabe_lesen(), hands
 * the built record to speichern() and then refreshes the lists and the counter. One window object
 * is shared through a guarded pointer.
 */
#include "plans/tanwendung_aendern.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tspinedit.h"
#include "platform/gui/tzeitedit.h"
#include "platform/meldung.h"
#include "plans/plan_bericht.h"
#include "plans/plan_blaettern.h"
#include "plans/plan_haken.h"
#include "plans/plan_texte.h"
#include "plans/twochenplan.h"
#include "reports/druckfenster.h"
#include "storage/auswahl_namen.h"
#include "storage/globale.h"

namespace {
QPointer<TAnwendung_aendern>& zeiger() {
    static QPointer<TAnwendung_aendern> f;
    return f;
}

// Filled by position, so the entries must keep the member order of PlanDatei; static storage lets
// the table outlast the window built on it.
const PlanDatei<TAplan_satz> kDatei{&aplan_lesen,  &aplan_unveraendert, &aplan_aendern, &aplan_loeschen,
                                    &aplan_anzahl, &anwendungsplan,     nullptr,        false,
                                    false};
}  // namespace

TAnwendung_aendern* TAnwendung_aendern::instanz() {
    if (!zeiger()) zeiger() = new TAnwendung_aendern;
    return zeiger();
}

// Deleting the window clears the QPointer, so the next instanz() builds a new one; with no window
// yet, this deletes null and does nothing.
void TAnwendung_aendern::freigeben() { delete zeiger(); }

TAnwendung_aendern::TAnwendung_aendern(QWidget* parent)
    : Plan1Aendern(kDatei, QStringLiteral("Anwendungsplan ändern für"), WochenplanArt{true, false, true},
                   auswahl::kAnwendungAendern, "Label16", "SpeedButton1", parent) {
    setObjectName(QStringLiteral("Anwendung_aendern"));
    setWindowTitle(QStringLiteral("Anwendung_aendern"));
    hilfe_kontext_setzen(plan_text::kHilfeListe);
    const PlanZaehler z = zaehler_bauen(QStringLiteral("Anwendungsplan"), {nullptr, "Label10", "Label12"});
    Label10 = z.position;
    Label12 = z.anzahl;
    aufbauen(z.panel);
    knopfleiste_bauen({1, 2, 3, 4, 5}, plan->alle_menge(TWochenplan::kTage));
    // Down in the begin date keeps the focus here (Up moves back as everywhere).
    tasten_ziel_setzen(DateEdit1, Qt::Key_Down, nullptr);
}

void TAnwendung_aendern::oeffnen(int nr) {
    // Set before ausgeben(), which takes no number of its own.
    nr_ = nr;
    listen_laden();
    Edit222Click();
    vorne_zeigen();
    ausgeben();
    Edit111->setFocus();
}

void TAnwendung_aendern::ausgeben() {
    zaehler_zeigen();
    // Emptied before loading, so a position without a plan does not keep showing the amounts of
    // the one before.
    plan->felder_leeren();
    const auto& s = laden();
    if (!s) return;
    const Planeingabe e = aplan_eingabe(*s);
    Edit111->setText(e.patient);
    Edit222->setText(e.medikament);
    Edit333->setText(e.anwendungsart);
    Edit36->setText(e.dosierung);
    DateEdit1->setText(e.beginnen_am);
    DateEdit2->setText(e.beenden_am);
    plan->laden(e.tage);
    // After the rows, whose time rule may empty them.
    MaskEdit33->setText(e.zeit_beginn);
    MaskEdit44->setText(e.zeit_ende);
}

void TAnwendung_aendern::zeilen_zuruecksetzen() {
    plan->tage_abhaken();
    plan->felder_leeren();
    DateEdit2->leeren();
}

void TAnwendung_aendern::Button1Click() {
    const bool beginn = beginn_gueltig();
    const bool ende = ende_gueltig();
    // The end date comes first: with both dates invalid, only the end date is reported and gets
    // the focus. The required fields are looked at only once both dates are valid.
    if (!ende) {
        meldung(plan_text::kEndeFalsch, MeldungArt::Information);
        DateEdit2->setFocus();
    } else if (!beginn) {
        meldung(plan_text::kBeginnFalsch, MeldungArt::Information);
        DateEdit1->setFocus();
    } else if (Edit111->text().isEmpty() || Edit222->text().isEmpty()) {
        // The rows, "Beenden am" and the times stay for the correction.
        meldung(plan_text::kPflichtfelder, MeldungArt::Information);
        setWindowTitle(plan_text::kDatenEingeben);
    } else if (plan_noch_da()) {
        // On a failure the caption stays and the input is kept.
        if (speichern(aplan_bauen(eingabe_lesen()))) {
            setWindowTitle(plan_text::kGespeichert);
            zeilen_zuruecksetzen();
        }
    }
    // Every branch ends here, a refused input included, so the lists and the counter are refreshed
    // even when nothing was stored.
    aplan_einlesen();
    listen_laden();
    zaehler_zeigen();
}
