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
    auto* w = new QWidget(this);
    auto* z = new QHBoxLayout(w);
    z->setContentsMargins(0, 0, 0, 0);
    Label10 = new QLabel(QStringLiteral("0"), w);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label12 = new QLabel(QStringLiteral("0"), w);
    Label12->setObjectName(QStringLiteral("Label12"));
    for (QLabel* l : {Label10, Label12}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(40);
        l->setAlignment(Qt::AlignCenter);
    }
    z->addStretch(1);
    z->addWidget(new QLabel(QStringLiteral("Anwendungsplan"), w));
    z->addWidget(Label10);
    z->addWidget(new QLabel(QStringLiteral("von"), w));
    z->addWidget(Label12);
    z->addSpacing(12);
    const char* texte[] = {"<<", "<", ">", ">>"};
    QPushButton** knoepfe[] = {&Button6, &Button7, &Button8, &Button9};
    for (int i = 0; i < 4; ++i) {
        auto* b = *knoepfe[i] = new QPushButton(QString::fromLatin1(texte[i]), w);
        b->setObjectName(QStringLiteral("Button%1").arg(6 + i));
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedWidth(40);
        z->addWidget(b);
    }
    z->addStretch(1);
    connect(Button6, &QPushButton::clicked, this, &TAnwendung_aendern::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TAnwendung_aendern::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TAnwendung_aendern::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TAnwendung_aendern::Button9Click);
    return w;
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

void TAnwendung_aendern::zaehler_zeigen() {
    Label10->setText(QString::number(nr_));
    Label12->setText(QString::number(aplan_anzahl));
    const bool zurueck = nr_ > 1;
    const bool vor = nr_ < aplan_anzahl;
    Button6->setEnabled(zurueck);
    Button7->setEnabled(zurueck);
    Button8->setEnabled(vor);
    Button9->setEnabled(vor);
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
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const TAplan_satz neu = aplan_bauen(eingabe_lesen());
        const PlanErgebnis r = aplan_aendern(nr_, *geladen_, neu);
        QApplication::restoreOverrideCursor();
        if (!r.ok) {
            // Nothing was changed: the caption stays and the input is kept.
            meldung(r.fehler, MeldungArt::Fehler);
        } else {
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
    if (!plan_noch_da()) return;
    hide();
    plan_zuruecktreten();
    datensatz_nr = nr_;
    auto* f = new TForm14;
    for (QWidget* w : std::initializer_list<QWidget*>{f->Label1, f->Label2, f->SpinEdit1, f->ComboBox1}) w->hide();
    f->auftrag_setzen(0, 0, [nr = nr_](TForm14* w) {
        datensatz_nr = nr;
        anwendungsplan(w);
    });
    anwendungsplan(f);
    f->zeigen();
}

void TAnwendung_aendern::Button3Click() {
    beenden_ = true;
    close();
    beenden_ = false;
}

void TAnwendung_aendern::Button5Click() {
    if (frage(plan_text::kLoeschFrage, MeldungArt::Warnung, Knoepfe::JaNein, Vorgabe::Nein) != Antwort::Ja) return;
    if (!plan_noch_da()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PlanErgebnis r = aplan_loeschen(nr_, *geladen_);
    QApplication::restoreOverrideCursor();
    if (!r.ok) {
        meldung(r.fehler, MeldungArt::Fehler);
        return;
    }
    beenden_ = true;
    close();
    beenden_ = false;
}

void TAnwendung_aendern::Button6Click() {
    nr_ = 1;
    ausgeben();
}

void TAnwendung_aendern::Button7Click() {
    if (nr_ > 1) --nr_;
    ausgeben();
}

void TAnwendung_aendern::Button8Click() {
    if (nr_ < aplan_anzahl) ++nr_;
    ausgeben();
}

void TAnwendung_aendern::Button9Click() {
    nr_ = aplan_anzahl;
    ausgeben();
}

void TAnwendung_aendern::closeEvent(QCloseEvent* e) {
    TAnwendungFormular::closeEvent(e);
    if (beenden_)
        plan_erneuern();
    else
        plan_schliessen();
}
