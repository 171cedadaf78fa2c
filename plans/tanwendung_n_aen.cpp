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
#include "reports/tform14.h"
#include "storage/globale.h"

namespace {
QPointer<TAnwendung_n_aen>& zeiger() {
    static QPointer<TAnwendung_n_aen> f;
    return f;
}
}  // namespace

TAnwendung_n_aen* TAnwendung_n_aen::instanz() {
    if (!zeiger()) zeiger() = new TAnwendung_n_aen;
    return zeiger();
}

void TAnwendung_n_aen::freigeben() { delete zeiger(); }

TAnwendung_n_aen::TAnwendung_n_aen(QWidget* parent) : TAnwendung_n(true, parent) {
    setObjectName(QStringLiteral("Anwendung_n_aen"));
    setWindowTitle(QStringLiteral("Medikationsplan"));
    hilfe_kontext_setzen(plan_text::kHilfeListe);
    spalte_->addWidget(zaehler_bauen());
    knoepfe_bauen();
    tab_folge();
}

QWidget* TAnwendung_n_aen::zaehler_bauen() {
    zaehler_ = plan_zaehler_bauen(this, QStringLiteral("Medikationsplan"), {"Panel3", "Label18", "Label22"},
                                  [this](Blaettern s) { blaettern(s); });
    Label18 = zaehler_.position;
    Label22 = zaehler_.anzahl;
    Button6 = zaehler_.knoepfe[0];
    Button7 = zaehler_.knoepfe[1];
    Button8 = zaehler_.knoepfe[2];
    Button9 = zaehler_.knoepfe[3];
    return zaehler_.panel;
}

void TAnwendung_n_aen::knoepfe_bauen() {
    auto* leiste = new QHBoxLayout(Panel1);
    leiste->setContentsMargins(8, 6, 8, 6);
    Button1 = leisten_knopf(Panel1, 1, QStringLiteral("Speichern >>"));
    Button2 = leisten_knopf(Panel1, 2, QStringLiteral("Drucken"));
    Button5 = leisten_knopf(Panel1, 5, QStringLiteral("Löschen"));
    Button3 = leisten_knopf(Panel1, 3, QStringLiteral("Beenden"));
    Button4 = leisten_knopf(Panel1, 4, QStringLiteral("Hilfe"));
    leiste->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button5, Button3, Button4}) leiste->addWidget(b);
    leiste->addStretch(1);
    connect(Button1, &QPushButton::clicked, this, &TAnwendung_n_aen::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TAnwendung_n_aen::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TAnwendung_n_aen::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button5, &QPushButton::clicked, this, &TAnwendung_n_aen::Button5Click);
}

void TAnwendung_n_aen::oeffnen(int nr) {
    nr_ = nr;
    listen_laden();
    spalte_geklickt(Medikament, zeile(Medikament));
    GroupBox2->setTitle(QStringLiteral("Medikament"));
    zentrieren();
    show();
    raise();
    activateWindow();
    ausgeben();
    Edit111->setFocus();
}

void TAnwendung_n_aen::zaehler_zeigen() { plan_zaehler_zeigen(zaehler_, nr_, plan_satz_anzahl); }

void TAnwendung_n_aen::blaettern(Blaettern schritt) {
    nr_ = plan_blaettern(nr_, plan_satz_anzahl, schritt);
    ausgeben();
}

void TAnwendung_n_aen::ausgeben() {
    zeilen_leeren();
    zaehler_zeigen();
    const auto s = aplan_n_lesen(nr_);
    // A position the file does not hold loads nothing; changing or deleting is refused then.
    geladen_ = s;
    if (s) zeigen(aplan_n_eingabe(*s));
}

bool TAnwendung_n_aen::plan_noch_da() {
    if (nr_ >= 1 && geladen_ && aplan_n_unveraendert(nr_, *geladen_)) return true;
    meldung(plan_text::kPlanVerschoben, MeldungArt::Information);
    return false;
}

void TAnwendung_n_aen::Button1Click() {
    if (!pruefen()) return;
    if (nr_ != 0 && !plan_noch_da()) return;
    const TAplan_n_satz neu = aplan_n_bauen(eingabe_lesen());
    const TAplan_n_satz leer{};
    PlanErgebnis r;
    // On a failure the window stays open with its input.
    if (!plan_schreiben([&] { return aplan_n_aendern(nr_, geladen_ ? *geladen_ : leer, neu); }, &r)) return;
    if (nr_ == 0) ++plan_satz_anzahl;
    nr_ = r.position;
    geladen_ = neu;
    fertig_schliessen();
}

void TAnwendung_n_aen::Button2Click() {
    if (plan_noch_da()) plan_drucken(this, nr_, &anwendungsplan_n, plan_text::kMedikationsplanDrucken);
}

void TAnwendung_n_aen::Button3Click() { fertig_schliessen(); }

void TAnwendung_n_aen::Button5Click() {
    if (frage(plan_text::kLoeschFrage, MeldungArt::Warnung, Knoepfe::JaNein, Vorgabe::Nein) != Antwort::Ja) return;
    if (!plan_noch_da()) return;
    if (!plan_schreiben([this] { return aplan_n_loeschen(nr_, *geladen_); })) return;
    if (plan_satz_anzahl > 0) --plan_satz_anzahl;
    fertig_schliessen();
}

void TAnwendung_n_aen::Button6Click() { blaettern(Blaettern::Erster); }
void TAnwendung_n_aen::Button7Click() { blaettern(Blaettern::Zurueck); }
void TAnwendung_n_aen::Button8Click() { blaettern(Blaettern::Vor); }
void TAnwendung_n_aen::Button9Click() { blaettern(Blaettern::Letzter); }
