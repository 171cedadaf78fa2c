/*
 * Takes in a new plan for the patient in stamm_satz through a single window that is reused.
 * oeffnen() resets the form, reads the plan data and pick lists and shows the window.
 * Button1Click() checks the input, turns it into a record and stores it with aplan_sortieren();
 * the form is emptied only after that succeeded. The window stays open afterwards, ready for
 * another plan.
 */
#include "plans/tanwendung.h"

#include <QCloseEvent>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "platform/datum.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tzeitedit.h"
#include "platform/meldung.h"
#include "plans/plan_haken.h"
#include "plans/plan_texte.h"
#include "plans/twochenplan.h"
#include "storage/auswahl_namen.h"
#include "storage/globale_saetze.h"

namespace {
QPointer<TAnwendung>& zeiger() {
    static QPointer<TAnwendung> f;
    return f;
}
}  // namespace

// The QPointer is null before the first call and again after the window was destroyed; both lead
// to a new window.
TAnwendung* TAnwendung::instanz() {
    if (!zeiger()) zeiger() = new TAnwendung;
    return zeiger();
}

void TAnwendung::freigeben() { delete zeiger(); }

TAnwendung::TAnwendung(QWidget* parent)
    : TAnwendungFormular(QStringLiteral("Anwendungsplan für "), WochenplanArt{false, true, false}, auswahl::kAnwendung,
                         "Label8", "Button5", parent) {
    setObjectName(QStringLiteral("Anwendung"));
    setWindowTitle(QStringLiteral("Anwendung"));
    hilfe_kontext_setzen(plan_text::kHilfeErfassen);
    aufbauen(nullptr);
    // Needs the schedule from aufbauen(): the tab order continues from the "Alle" amount of its
    // last day into the button bar.
    erfassen_leiste_bauen(plan->alle_menge(TWochenplan::kTage));
    connect(Button1, &QPushButton::clicked, this, &TAnwendung::Button1Click);
    plan_heute_bei_klick(DateEdit1, this);
    tasten_setzen();
}

// Up in the start time and Down in the end time keep the focus; Up in Patient too (erstes_feld).
void TAnwendung::tasten_setzen() {
    tasten_ziel_setzen(MaskEdit33, Qt::Key_Up, nullptr);
    tasten_ziel_setzen(MaskEdit44, Qt::Key_Down, nullptr);
}

void TAnwendung::oeffnen() {
    plan->zuruecksetzen();
    for (QWidget* w : std::initializer_list<QWidget*>{MaskEdit33, MaskEdit44, Label18, zeit_label_ende})
        w->setEnabled(false);
    MaskEdit33->leeren();
    MaskEdit44->leeren();
    Edit111->setText(stamm_satz.vorname.get());
    Edit222->clear();
    Edit333->clear();
    Edit36->clear();
    // A new plan starts today by default, with its end left open.
    DateEdit1->setText(datum_text_aus(QDate::currentDate()));
    DateEdit2->leeren();
    aplan_einlesen();
    listen_laden();
    Edit111->setText(stamm_satz.vorname.get());
    Edit222Click();
    setWindowTitle(plan_text::kErfassenTitel + stamm_satz.vorname.get() + u' ' + stamm_satz.name.get());
    vorne_zeigen();
    Edit111->setFocus();
}

void TAnwendung::Button1Click() {
    const bool pflicht = !Edit111->text().isEmpty() && !Edit222->text().isEmpty();
    // Both dates are checked before any message appears, so one attempt reports everything that is
    // wrong. With both dates invalid the focus ends in the end date, which is handled last.
    const bool beginn = beginn_gueltig();
    const bool ende = ende_gueltig();
    if (!pflicht || !beginn || !ende) {
        if (!pflicht) meldung(plan_text::kPflichtfelder, MeldungArt::Information);
        if (!beginn) {
            meldung(plan_text::kBeginnFalsch, MeldungArt::Information);
            DateEdit1->setFocus();
        }
        if (!ende) {
            meldung(plan_text::kEndeFalsch, MeldungArt::Information);
            DateEdit2->setFocus();
        }
    } else {
        const PlanErgebnis r = aplan_sortieren(aplan_bauen(eingabe_lesen()));
        if (!r.ok) {
            // Nothing was stored: the caption stays and every input is kept for another try.
            meldung(r.fehler, MeldungArt::Fehler);
        } else {
            setWindowTitle(plan_text::kGespeichert);
            plan->tage_abhaken();
            DateEdit1->leeren();
            DateEdit2->leeren();
            plan->felder_leeren();
        }
    }
    // Runs after a refused or failed attempt too, so data and pick lists are read afresh whatever
    // the outcome.
    aplan_einlesen();
    listen_laden();
}
