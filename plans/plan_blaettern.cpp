/*
 * Holds what the plan windows have in common: a paging counter, the check before storing, writing
 * under the wait cursor and the hand-over to a print window. The counter only reports a click as a
 * step; plan_blaettern turns the step into a position, and plan_zaehler_zeigen then brings numbers
 * and buttons up to date. The current position is not kept here, so the caller has to hold it and
 * pass it to both.
 */
#include "plans/plan_blaettern.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "appearance/fensterfarben.h"
#include "platform/gui/tspinedit.h"
#include "platform/meldung.h"
#include "plans/plan_haken.h"
#include "plans/plan_texte.h"
#include "platform/gui/tdatumedit.h"
#include "reports/druckfenster.h"
#include "storage/globale.h"

namespace {
QLabel* zaehler_label(const QString& text, const char* name, QWidget* eltern) {
    auto* l = new QLabel(text, eltern);
    if (name) l->setObjectName(QString::fromLatin1(name));
    return l;
}
}  // namespace

// The parts belong to their Qt parents, so the returned pointers are good only as long as fenster
// lives. The buttons start enabled at "0 von 0" until plan_zaehler_zeigen is called with the real
// numbers.
PlanZaehler plan_zaehler_bauen(QWidget* fenster, const QString& titel, const PlanZaehlerNamen& namen,
                               std::function<void(Blaettern)> blaettern) {
    PlanZaehler z;
    z.panel = new QFrame(fenster);
    if (namen.panel) z.panel->setObjectName(QString::fromLatin1(namen.panel));
    auto* reihe = new QHBoxLayout(z.panel);
    reihe->setContentsMargins(0, 0, 0, 0);
    z.position = zaehler_label(QStringLiteral("0"), namen.position, z.panel);
    z.anzahl = zaehler_label(QStringLiteral("0"), namen.anzahl, z.panel);
    for (QLabel* l : {z.position, z.anzahl}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(40);
        l->setAlignment(Qt::AlignCenter);
    }
    reihe->addStretch(1);
    reihe->addWidget(zaehler_label(titel, namen.titel, z.panel));
    reihe->addWidget(z.position);
    reihe->addWidget(zaehler_label(QStringLiteral("von"), namen.von, z.panel));
    reihe->addWidget(z.anzahl);
    reihe->addSpacing(12);
    constexpr const char* kTexte[] = {"<<", "<", ">", ">>"};
    constexpr Blaettern kSchritte[] = {Blaettern::Erster, Blaettern::Zurueck, Blaettern::Vor, Blaettern::Letzter};
    // knoepfe, kTexte and kSchritte share one order, which plan_zaehler_zeigen relies on: 0 and 1
    // go back, 2 and 3 forward. The names start at Button6 for i = 0.
    for (std::size_t i = 0; i < z.knoepfe.size(); ++i) {
        auto* b = z.knoepfe[i] = new QPushButton(QString::fromLatin1(kTexte[i]), z.panel);
        b->setObjectName(QStringLiteral("Button%1").arg(6 + i));
        b->setAutoDefault(false);
        // Without a focus policy of its own, a paging button leaves the focus in the field being
        // edited when it is clicked.
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedWidth(40);
        reihe->addWidget(b);
        QObject::connect(b, &QPushButton::clicked, fenster, [blaettern, s = kSchritte[i]] { blaettern(s); });
    }
    reihe->addStretch(1);
    return z;
}

void plan_zaehler_zeigen(const PlanZaehler& z, int nr, int anzahl) {
    z.position->setText(QString::number(nr));
    z.anzahl->setText(QString::number(anzahl));
    // 1 of 1 and 0 of 0 disable all four buttons; 2 of 5 enables all four.
    const bool zurueck = nr > 1;
    const bool vor = nr < anzahl;
    z.knoepfe[0]->setEnabled(zurueck);
    z.knoepfe[1]->setEnabled(zurueck);
    z.knoepfe[2]->setEnabled(vor);
    z.knoepfe[3]->setEnabled(vor);
}

int plan_blaettern(int nr, int anzahl, Blaettern schritt) {
    switch (schritt) {
        case Blaettern::Erster:
            return 1;
        case Blaettern::Zurueck:
            return nr > 1 ? nr - 1 : nr;
        case Blaettern::Vor:
            return nr < anzahl ? nr + 1 : nr;
        case Blaettern::Letzter:
            return anzahl;
    }
    return nr;
}

bool plan_schreiben(const std::function<PlanErgebnis()>& schreiben, PlanErgebnis* ergebnis) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PlanErgebnis r = schreiben();
    // Restored before the message, which would otherwise appear under the wait cursor. The result
    // is handed out on failure too.
    QApplication::restoreOverrideCursor();
    if (ergebnis) *ergebnis = r;
    // Nothing was changed on a failure: the window keeps its input.
    if (!r.ok) meldung(r.fehler, MeldungArt::Fehler);
    return r.ok;
}

void plan_drucken(QWidget* fenster, int nr, void (*bericht)(TForm14*), int druck_code, const QString& titel) {
    fenster->hide();
    plan_zuruecktreten();
    datensatz_nr = nr;
    auto* f = new TForm14;
    for (QWidget* w : std::initializer_list<QWidget*>{f->Label1, f->Label2, f->SpinEdit1, f->ComboBox1}) w->hide();
    // datensatz_nr may point to another plan by the time of a redraw, so nr is captured by value
    // and set again before each drawing.
    f->auftrag_setzen(0, druck_code, [nr, bericht](TForm14* w) {
        datensatz_nr = nr;
        bericht(w);
    });
    bericht(f);
    if (!titel.isEmpty()) f->Label2->setText(titel);
    f->zeigen();
}

// All four conditions are evaluated and each failed one is reported, so several messages can
// follow one another and the last decides the focus: with patient and end date missing it ends on
// ende.
bool plan_pflicht_pruefen(QLineEdit* patient, TDatumEdit* beginn, TDatumEdit* ende, bool medikament,
                          const std::function<void()>& medikament_zeigen) {
    const bool p = !patient->text().isEmpty();
    const bool b = !beginn->leer() && beginn->datum().has_value();
    const bool e = !ende->leer() && ende->datum().has_value();
    if (!p) {
        meldung(plan_text::kPatientFehlt, MeldungArt::Information);
        patient->setFocus();
    }
    if (!b) {
        meldung(plan_text::kBeginnFalsch, MeldungArt::Information);
        beginn->setFocus();
    }
    if (!e) {
        meldung(plan_text::kEndeFalsch, MeldungArt::Information);
        ende->setFocus();
    }
    if (!medikament) {
        meldung(plan_text::kMedikamentFehlt, MeldungArt::Information);
        medikament_zeigen();
    }
    return p && b && e && medikament;
}

QFrame* plan_knopfleiste(QWidget* fenster, bool reihe) {
    auto* p = new QFrame(fenster);
    p->setObjectName(QStringLiteral("Panel1"));
    p->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    p->setAutoFillBackground(true);
    // PlanFenster::knoepfe_einreihen casts the bar's layout to QHBoxLayout, so a bar used with it
    // needs reihe set to true.
    if (reihe) {
        auto* leiste = new QHBoxLayout(p);
        leiste->setContentsMargins(8, 6, 8, 6);
    }
    return p;
}
