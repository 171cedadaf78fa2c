/*
 * Gives the plan windows their common button bar, tab order and closing, and adds free helpers for
 * the date fields and pick lists. Closing has two ends: fertig_schliessen leads through closeEvent
 * to plan_erneuern, while a close that comes from elsewhere leads to plan_schliessen.
 */
#include "plans/plan_fenster.h"

#include <QCloseEvent>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "platform/datum.h"
#include "platform/gui/datum_loeschknopf.h"
#include "platform/gui/tdatumedit.h"
#include "plans/plan_haken.h"
#include "storage/auswahl_namen.h"
#include "storage/auswahllisten.h"

PlanFenster::PlanFenster(QWidget* parent) : TFenster(parent) { Panel1 = plan_knopfleiste(this, true); }

// Button1 gets no connection here, so saving has to be connected by the window that uses the bar.
void PlanFenster::erfassen_leiste_bauen(QWidget* vorher) {
    Button1 = leisten_knopf(Panel1, 1, QStringLiteral("Speichern >>"));
    Button2 = leisten_knopf(Panel1, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(Panel1, 3, QStringLiteral("Hilfe"));
    knoepfe_einreihen({Button1, Button2, Button3}, vorher);
    connect(Button2, &QPushButton::clicked, this, &PlanFenster::fertig_schliessen);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

void PlanFenster::knoepfe_einreihen(const QList<QPushButton*>& knoepfe, QWidget* vorher) {
    // The unchecked cast holds because the constructor requests the bar with its row layout.
    auto* leiste = static_cast<QHBoxLayout*>(Panel1->layout());
    leiste->addStretch(1);
    for (QPushButton* b : knoepfe) leiste->addWidget(b);
    leiste->addStretch(1);
    if (!vorher) return;
    // vorher leads the chain, so Tab goes from it to the first button and on through the bar.
    std::vector<QWidget*> folge{vorher};
    folge.insert(folge.end(), knoepfe.begin(), knoepfe.end());
    tab_folge_setzen(folge);
}

void PlanFenster::vorne_zeigen() {
    zentrieren();
    show();
    raise();
    activateWindow();
}

void PlanFenster::fertig_schliessen() {
    // close() delivers closeEvent before it returns, so the flag marks exactly this call; once
    // reset, it cannot divert a later close.
    beenden_ = true;
    close();
    beenden_ = false;
}

void PlanFenster::closeEvent(QCloseEvent* e) {
    TFenster::closeEvent(e);
    if (beenden_)
        plan_erneuern();
    else
        plan_schliessen();
}

PlanZeitraum plan_zeitraum_bauen(QWidget* eltern) {
    auto datum = [eltern](const char* name) {
        auto* d = new TDatumEdit(eltern);
        d->setObjectName(QString::fromLatin1(name));
        return d;
    };
    auto leeren = [eltern](const char* name, TDatumEdit* d) { return datum_loeschknopf(eltern, name, d); };
    PlanZeitraum z;
    z.beginn = datum("DateEdit1");
    z.ende = datum("DateEdit2");
    z.beginn_leeren = leeren("SpeedButton2", z.beginn);
    z.ende_leeren = leeren("SpeedButton4", z.ende);
    return z;
}

void plan_heute_bei_klick(TDatumEdit* datum, QObject* kontext) {
    QObject::connect(datum, &TDatumEdit::geklickt, kontext, [datum] {
        // Only an empty field is filled, so a date already entered survives the click.
        if (datum->leer()) datum->setText(datum_text_aus(QDate::currentDate()));
    });
}

void plan_liste_fuellen(QListWidget* liste, QLatin1StringView fenster, int n) {
    liste->clear();
    QStringList e = auswahl::eintraege(auswahl::liste(fenster, n));
    // Ignores case; being stable, the sort keeps entries such as "ml" and "ML" in the order they
    // were stored.
    std::stable_sort(e.begin(), e.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    liste->addItems(e);
}
