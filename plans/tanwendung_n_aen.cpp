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
    auto* p = new QFrame(this);
    p->setObjectName(QStringLiteral("Panel3"));
    auto* z = new QHBoxLayout(p);
    z->setContentsMargins(0, 0, 0, 0);
    Label18 = new QLabel(QStringLiteral("0"), p);
    Label18->setObjectName(QStringLiteral("Label18"));
    Label22 = new QLabel(QStringLiteral("0"), p);
    Label22->setObjectName(QStringLiteral("Label22"));
    for (QLabel* l : {Label18, Label22}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(40);
        l->setAlignment(Qt::AlignCenter);
    }
    z->addStretch(1);
    z->addWidget(new QLabel(QStringLiteral("Medikationsplan"), p));
    z->addWidget(Label18);
    z->addWidget(new QLabel(QStringLiteral("von"), p));
    z->addWidget(Label22);
    z->addSpacing(12);
    const char* texte[] = {"<<", "<", ">", ">>"};
    QPushButton** knoepfe[] = {&Button6, &Button7, &Button8, &Button9};
    for (int i = 0; i < 4; ++i) {
        auto* b = *knoepfe[i] = new QPushButton(QString::fromLatin1(texte[i]), p);
        b->setObjectName(QStringLiteral("Button%1").arg(6 + i));
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedWidth(40);
        z->addWidget(b);
    }
    z->addStretch(1);
    connect(Button6, &QPushButton::clicked, this, &TAnwendung_n_aen::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TAnwendung_n_aen::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TAnwendung_n_aen::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TAnwendung_n_aen::Button9Click);
    return p;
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

void TAnwendung_n_aen::zaehler_zeigen() {
    Label18->setText(QString::number(nr_));
    Label22->setText(QString::number(plan_satz_anzahl));
    const bool zurueck = nr_ > 1;
    const bool vor = nr_ < plan_satz_anzahl;
    Button6->setEnabled(zurueck);
    Button7->setEnabled(zurueck);
    Button8->setEnabled(vor);
    Button9->setEnabled(vor);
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
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TAplan_n_satz neu = aplan_n_bauen(eingabe_lesen());
    TAplan_n_satz leer{};
    const PlanErgebnis r = aplan_n_aendern(nr_, geladen_ ? *geladen_ : leer, neu);
    QApplication::restoreOverrideCursor();
    if (!r.ok) {
        // Nothing was changed: the window stays open with its input.
        meldung(r.fehler, MeldungArt::Fehler);
        return;
    }
    if (nr_ == 0) ++plan_satz_anzahl;
    nr_ = r.position;
    geladen_ = neu;
    fertig_schliessen();
}

void TAnwendung_n_aen::Button2Click() {
    if (!plan_noch_da()) return;
    hide();
    plan_zuruecktreten();
    datensatz_nr = nr_;
    auto* f = new TForm14;
    for (QWidget* w : std::initializer_list<QWidget*>{f->Label1, f->Label2, f->SpinEdit1, f->ComboBox1}) w->hide();
    f->auftrag_setzen(0, 0, [nr = nr_](TForm14* w) {
        datensatz_nr = nr;
        anwendungsplan_n(w);
    });
    anwendungsplan_n(f);
    f->Label2->setText(plan_text::kMedikationsplanDrucken);
    f->zeigen();
}

void TAnwendung_n_aen::Button3Click() { fertig_schliessen(); }

void TAnwendung_n_aen::Button5Click() {
    if (frage(plan_text::kLoeschFrage, MeldungArt::Warnung, Knoepfe::JaNein, Vorgabe::Nein) != Antwort::Ja) return;
    if (!plan_noch_da()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PlanErgebnis r = aplan_n_loeschen(nr_, *geladen_);
    QApplication::restoreOverrideCursor();
    if (!r.ok) {
        meldung(r.fehler, MeldungArt::Fehler);
        return;
    }
    if (plan_satz_anzahl > 0) --plan_satz_anzahl;
    fertig_schliessen();
}

void TAnwendung_n_aen::Button6Click() {
    nr_ = 1;
    ausgeben();
}

void TAnwendung_n_aen::Button7Click() {
    if (nr_ > 1) --nr_;
    ausgeben();
}

void TAnwendung_n_aen::Button8Click() {
    if (nr_ < plan_satz_anzahl) ++nr_;
    ausgeben();
}

void TAnwendung_n_aen::Button9Click() {
    nr_ = plan_satz_anzahl;
    ausgeben();
}
