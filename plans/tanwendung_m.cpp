/*
 * Takes in new plans with several medications, one after another. oeffnen() resets the single
 * shared window to a fresh plan that starts today; Button1Click() checks the form, builds a record
 * from it and has that sorted into the stored plans. A successful save clears the dates and
 * amounts but does not close the window.
 */
#include "plans/tanwendung_m.h"

#include <QCloseEvent>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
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
#include "storage/auswahl_namen.h"
#include "storage/globale_saetze.h"

namespace {
QPointer<TAnwendung_m>& zeiger() {
    static QPointer<TAnwendung_m> f;
    return f;
}
}  // namespace

TAnwendung_m* TAnwendung_m::instanz() {
    if (!zeiger()) zeiger() = new TAnwendung_m;
    return zeiger();
}

// The QPointer turns null with the delete, so instanz() can build a new window afterwards.
void TAnwendung_m::freigeben() { delete zeiger(); }

TAnwendung_m::TAnwendung_m(QWidget* parent)
    : TAnwendungMFormular(ZeilenArt::Erfassen, QStringLiteral("Medikament"), QStringLiteral("Medikament"),
                          auswahl::kAnwendungM, parent) {
    setObjectName(QStringLiteral("Anwendung_m"));
    setWindowTitle(QStringLiteral("Anwendung_m"));
    hilfe_kontext_setzen(plan_text::kHilfeListe);
    aufbauen(nullptr);
    erfassen_leiste_bauen(zeilen->alle_menge(TMedikamentZeilen::kZeilen));
    // Its client area; the layout widens it where the rows need more.
    resize(809, 551);
    // Connected after the button bar is built: with Button1 still null, connect() would only warn
    // and a click would save nothing.
    connect(Button1, &QPushButton::clicked, this, &TAnwendung_m::Button1Click);
}

void TAnwendung_m::oeffnen() {
    liste_laden();
    GroupBox2->setTitle(QStringLiteral("Medikament"));
    ColorButton1Click();
    zeilen->zuruecksetzen();
    DateEdit1->setText(datum_text_aus(QDate::currentDate()));
    DateEdit2->leeren();
    Edit111->setText(stamm_satz.vorname.get());
    aplan_einlesen();
    aplan_m_einlesen();
    setWindowTitle(plan_text::kErfassenTitel + stamm_satz.vorname.get() + u' ' + stamm_satz.name.get());
    vorne_zeigen();
    // Called directly as well, since setFocus() sends no FocusIn if Edit111 already has the focus.
    Edit111Click();
    Edit111->setFocus();
}

void TAnwendung_m::Button1Click() {
    if (!pruefen()) return;
    const PlanErgebnis r = aplan_m_sortieren(aplan_m_bauen(eingabe_lesen()));
    if (!r.ok) {
        // Nothing was stored: the caption stays and every input is kept for another try.
        meldung(r.fehler, MeldungArt::Fehler);
        return;
    }
    setWindowTitle(plan_text::kGespeichert);
    // Reached only after a successful store. The next plan needs its own dates, while Edit111
    // keeps the patient.
    DateEdit1->leeren();
    DateEdit2->leeren();
    zeilen->felder_leeren();
    zeilen->abhaken();
}
