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
#include "reports/tform14.h"
#include "storage/auswahl_namen.h"
#include "storage/globale.h"

namespace {
QPointer<TAnwendung_m_aendern>& zeiger() {
    static QPointer<TAnwendung_m_aendern> f;
    return f;
}
}  // namespace

TAnwendung_m_aendern* TAnwendung_m_aendern::instanz() {
    if (!zeiger()) zeiger() = new TAnwendung_m_aendern;
    return zeiger();
}

void TAnwendung_m_aendern::freigeben() { delete zeiger(); }

TAnwendung_m_aendern::TAnwendung_m_aendern(QWidget* parent)
    : TAnwendungMFormular(ZeilenArt::Aendern, QStringLiteral("Patient"), QStringLiteral("Medikanent"),
                          auswahl::kAnwendungMAendern, parent) {
    setObjectName(QStringLiteral("Anwendung_m_aendern"));
    setWindowTitle(plan_text::kPlan2Titel);
    hilfe_kontext_setzen(plan_text::kHilfeListe);
    aufbauen(zaehler_bauen());
    knopfleiste_bauen();
}

QWidget* TAnwendung_m_aendern::zaehler_bauen() {
    zaehler_ = plan_zaehler_bauen(this, QStringLiteral("Anwendungsplan"), {"Panel3", "Label5", "Label16", "Label8", "Label18"},
                                  [this](Blaettern s) { blaettern(s); });
    Panel3 = zaehler_.panel;
    Label5 = zaehler_.position;
    Label16 = zaehler_.anzahl;
    Button6 = zaehler_.knoepfe[0];
    Button7 = zaehler_.knoepfe[1];
    Button8 = zaehler_.knoepfe[2];
    Button9 = zaehler_.knoepfe[3];
    return zaehler_.panel;
}

void TAnwendung_m_aendern::knopfleiste_bauen() {
    auto* leiste = static_cast<QHBoxLayout*>(Panel1->layout());
    Button1 = leisten_knopf(Panel1, 1, QStringLiteral("Speichern >>"));
    Button2 = leisten_knopf(Panel1, 2, QStringLiteral("Drucken"));
    Button5 = leisten_knopf(Panel1, 5, QStringLiteral("Löschen"));
    Button3 = leisten_knopf(Panel1, 3, QStringLiteral("Beenden"));
    Button4 = leisten_knopf(Panel1, 4, QStringLiteral("Hilfe"));
    leiste->addStretch(1);
    QWidget* vorher = zeilen->alle_menge(TMedikamentZeilen::kZeilen);
    for (QPushButton* b : {Button1, Button2, Button5, Button3, Button4}) {
        leiste->addWidget(b);
        setTabOrder(vorher, b);
        vorher = b;
    }
    leiste->addStretch(1);
    connect(Button1, &QPushButton::clicked, this, &TAnwendung_m_aendern::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TAnwendung_m_aendern::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TAnwendung_m_aendern::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button5, &QPushButton::clicked, this, &TAnwendung_m_aendern::Button5Click);
}

void TAnwendung_m_aendern::oeffnen(int nr) {
    nr_ = nr;
    GroupBox2->setTitle(QStringLiteral("Medikament"));
    liste_laden();
    zentrieren();
    show();
    raise();
    activateWindow();
    ColorButton1Click();
    ausgeben();
    Edit111->setFocus();
}

void TAnwendung_m_aendern::zaehler_zeigen() { plan_zaehler_zeigen(zaehler_, nr_, plan_satz_anzahl); }

void TAnwendung_m_aendern::blaettern(Blaettern schritt) {
    nr_ = plan_blaettern(nr_, plan_satz_anzahl, schritt);
    ausgeben();
}

void TAnwendung_m_aendern::ausgeben() {
    zeilen->zuruecksetzen();
    ColorButton1Click();
    zaehler_zeigen();
    ListBox2->setVisible(true);
    zeilen->namen_leeren();
    zeilen->felder_leeren();
    const auto s = aplan_m_lesen(nr_);
    // A position the file does not hold loads nothing; changing or deleting is refused then.
    geladen_ = s;
    if (!s) return;
    const Plan2Eingabe e = aplan_m_eingabe(*s);
    Edit111->setText(e.patient);
    DateEdit1->setText(e.beginnen_am);
    DateEdit2->setText(e.beenden_am);
    // Rows of a plan with an invalid date are shown too, so that a save keeps them.
    zeilen->laden(e.zeilen);
    ColorButton1Click();
}

bool TAnwendung_m_aendern::plan_noch_da() {
    if (nr_ == 0) return true;  // nothing loaded from the file: a save stores a new plan
    if (nr_ >= 1 && geladen_ && aplan_m_unveraendert(nr_, *geladen_)) return true;
    meldung(plan_text::kPlanVerschoben, MeldungArt::Information);
    return false;
}

void TAnwendung_m_aendern::Button1Click() {
    if (!pruefen()) return;
    if (!plan_noch_da()) return;
    const TAplan_m_satz neu = aplan_m_bauen(eingabe_lesen());
    const TAplan_m_satz leer{};
    PlanErgebnis r;
    // On a failure the window stays open with its input.
    if (!plan_schreiben([&] { return aplan_m_aendern(nr_, geladen_ ? *geladen_ : leer, neu); }, &r)) return;
    setWindowTitle(plan_text::kGespeichert);
    if (nr_ == 0) ++plan_satz_anzahl;
    nr_ = r.position;
    geladen_ = neu;
    beenden_ = true;
    close();
    beenden_ = false;
}

void TAnwendung_m_aendern::Button2Click() {
    if (plan_noch_da()) plan_drucken(this, nr_, &anwendungsplan_m, plan_text::kPlan2Drucken);
}

void TAnwendung_m_aendern::Button3Click() {
    beenden_ = true;
    close();
    beenden_ = false;
}

void TAnwendung_m_aendern::Button5Click() {
    if (frage(plan_text::kLoeschFrage, MeldungArt::Warnung, Knoepfe::JaNein, Vorgabe::Nein) != Antwort::Ja) return;
    if (nr_ < 1 || !geladen_) {
        meldung(plan_text::kPlanVerschoben, MeldungArt::Information);
        return;
    }
    if (!plan_schreiben([this] { return aplan_m_loeschen(nr_, *geladen_); })) return;
    if (plan_satz_anzahl > 0) --plan_satz_anzahl;
    beenden_ = true;
    close();
    beenden_ = false;
}

void TAnwendung_m_aendern::Button6Click() { blaettern(Blaettern::Erster); }
void TAnwendung_m_aendern::Button7Click() { blaettern(Blaettern::Zurueck); }
void TAnwendung_m_aendern::Button8Click() { blaettern(Blaettern::Vor); }
void TAnwendung_m_aendern::Button9Click() { blaettern(Blaettern::Letzter); }

void TAnwendung_m_aendern::closeEvent(QCloseEvent* e) {
    TAnwendungMFormular::closeEvent(e);
    // The title bar does what "Beenden" does without reloading the table.
    if (beenden_)
        plan_erneuern();
    else
        plan_schliessen();
}
