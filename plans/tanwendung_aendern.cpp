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
#include "reports/tform14.h"
#include "storage/auswahl_namen.h"
#include "storage/globale.h"

namespace {
QPointer<TAnwendung_aendern>& zeiger() {
    static QPointer<TAnwendung_aendern> f;
    return f;
}
}  // namespace

TAnwendung_aendern* TAnwendung_aendern::instanz() {
    if (!zeiger()) zeiger() = new TAnwendung_aendern;
    return zeiger();
}

void TAnwendung_aendern::freigeben() { delete zeiger(); }

TAnwendung_aendern::TAnwendung_aendern(QWidget* parent)
    : TAnwendungFormular(QStringLiteral("Anwendungsplan ändern für"), WochenplanArt{true, false, true},
                         auswahl::kAnwendungAendern, "Label16", "SpeedButton1", parent) {
    setObjectName(QStringLiteral("Anwendung_aendern"));
    setWindowTitle(QStringLiteral("Anwendung_aendern"));
    hilfe_kontext_setzen(plan_text::kHilfeListe);
    aufbauen(zaehler_bauen());
    knopfleiste_bauen();
}

QWidget* TAnwendung_aendern::zaehler_bauen() {
    zaehler_ = plan_zaehler_bauen(this, QStringLiteral("Anwendungsplan"), {nullptr, "Label10", "Label12"},
                                  [this](Blaettern s) { blaettern(s); });
    Label10 = zaehler_.position;
    Label12 = zaehler_.anzahl;
    Button6 = zaehler_.knoepfe[0];
    Button7 = zaehler_.knoepfe[1];
    Button8 = zaehler_.knoepfe[2];
    Button9 = zaehler_.knoepfe[3];
    return zaehler_.panel;
}

void TAnwendung_aendern::knopfleiste_bauen() {
    auto* leiste = static_cast<QHBoxLayout*>(Panel1->layout());
    Button1 = leisten_knopf(Panel1, 1, QStringLiteral("Speichern >>"));
    Button2 = leisten_knopf(Panel1, 2, QStringLiteral("Drucken"));
    Button3 = leisten_knopf(Panel1, 3, QStringLiteral("Beenden"));
    Button4 = leisten_knopf(Panel1, 4, QStringLiteral("Hilfe"));
    Button5 = leisten_knopf(Panel1, 5, QStringLiteral("Löschen"));
    leiste->addStretch(1);
    QWidget* vorher = plan->alle_menge(TWochenplan::kTage);
    for (QPushButton* b : {Button1, Button2, Button3, Button4, Button5}) {
        leiste->addWidget(b);
        setTabOrder(vorher, b);
        vorher = b;
    }
    leiste->addStretch(1);
    connect(Button1, &QPushButton::clicked, this, &TAnwendung_aendern::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TAnwendung_aendern::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TAnwendung_aendern::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button5, &QPushButton::clicked, this, &TAnwendung_aendern::Button5Click);
}

void TAnwendung_aendern::oeffnen(int nr) {
    nr_ = nr;
    listen_laden();
    zentrieren();
    Edit222Click();
    show();
    raise();
    activateWindow();
    ausgeben();
    Edit111->setFocus();
}

void TAnwendung_aendern::zaehler_zeigen() { plan_zaehler_zeigen(zaehler_, nr_, aplan_anzahl); }

void TAnwendung_aendern::blaettern(Blaettern schritt) {
    nr_ = plan_blaettern(nr_, aplan_anzahl, schritt);
    ausgeben();
}

void TAnwendung_aendern::ausgeben() {
    zaehler_zeigen();
    plan->felder_leeren();
    const auto s = aplan_lesen(nr_);
    // A position the file does not hold loads nothing; changing or deleting is refused then.
    geladen_ = s;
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

bool TAnwendung_aendern::plan_noch_da() {
    if (nr_ >= 1 && geladen_ && aplan_unveraendert(nr_, *geladen_)) return true;
    meldung(plan_text::kPlanVerschoben, MeldungArt::Information);
    return false;
}

void TAnwendung_aendern::zeilen_zuruecksetzen() {
    plan->tage_abhaken();
    plan->felder_leeren();
    DateEdit2->leeren();
}

void TAnwendung_aendern::Button1Click() {
    const bool beginn = beginn_gueltig();
    const bool ende = ende_gueltig();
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
        const TAplan_satz neu = aplan_bauen(eingabe_lesen());
        PlanErgebnis r;
        // On a failure the caption stays and the input is kept.
        if (plan_schreiben([&] { return aplan_aendern(nr_, *geladen_, neu); }, &r)) {
            setWindowTitle(plan_text::kGespeichert);
            nr_ = r.position;
            geladen_ = neu;
            zeilen_zuruecksetzen();
        }
    }
    aplan_einlesen();
    listen_laden();
    zaehler_zeigen();
}

void TAnwendung_aendern::Button2Click() {
    if (plan_noch_da()) plan_drucken(this, nr_, &anwendungsplan);
}

void TAnwendung_aendern::Button3Click() {
    beenden_ = true;
    close();
    beenden_ = false;
}

void TAnwendung_aendern::Button5Click() {
    if (frage(plan_text::kLoeschFrage, MeldungArt::Warnung, Knoepfe::JaNein, Vorgabe::Nein) != Antwort::Ja) return;
    if (!plan_noch_da()) return;
    if (!plan_schreiben([this] { return aplan_loeschen(nr_, *geladen_); })) return;
    beenden_ = true;
    close();
    beenden_ = false;
}

void TAnwendung_aendern::Button6Click() { blaettern(Blaettern::Erster); }
void TAnwendung_aendern::Button7Click() { blaettern(Blaettern::Zurueck); }
void TAnwendung_aendern::Button8Click() { blaettern(Blaettern::Vor); }
void TAnwendung_aendern::Button9Click() { blaettern(Blaettern::Letzter); }

void TAnwendung_aendern::closeEvent(QCloseEvent* e) {
    TAnwendungFormular::closeEvent(e);
    if (beenden_)
        plan_erneuern();
    else
        plan_schliessen();
}
