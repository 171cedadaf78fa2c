/*
 * Fills a grid with the records of one of three plan files and opens the matching change window
 * for the chosen row. One class does the work for the three kinds; art_ selects path, record
 * layout, columns and target window. daten_ansehen() must run before the window is of use: it
 * clears the grid, has zeilen_fuellen() read the file, and shows the window only if the file has
 * records. The choice travels in the global datensatz_nr, set by a click and read by
 * Button1Click().
 */
#include "plans/tanw_anz.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <cstring>

#include "appearance/fensterfarben.h"
#include "appearance/listen_teile.h"
#include "appearance/tabellenstil.h"
#include "platform/gui/anordnung.h"
#include "platform/meldung.h"
#include "plans/aplan_datei.h"
#include "plans/plan_haken.h"
#include "plans/plan_texte.h"
#include "plans/tanwendung_aendern.h"
#include "plans/tanwendung_m_aendern.h"
#include "plans/tanwendung_n_aen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/medlab.h"
#include "storage/satz/aplan_m_satz.h"
#include "storage/satz/aplan_n_satz.h"
#include "storage/satz_datei.h"

namespace {

// QPointer turns null when its window is destroyed, so after freigeben() the next call builds a
// new window instead of returning a dangling pointer.
template <class T>
T* einmal(QPointer<T>& f) {
    if (!f) f = new T;
    return f;
}

QPointer<TAnw_anz> liste1;
QPointer<TAnw_anz_m> liste2;
QPointer<TAnw_anz_n> liste3;

// "%30s" then trimmed: the text without its outer blanks.
QString getrimmt(const QString& s) { return s.trimmed(); }
// "%-30s": blank-padded on the right, a longer text whole.
QString links(const QString& s, int n) { return s.leftJustified(n); }

}  // namespace

TAnw_anz* TAnw_anz::instanz() { return einmal(liste1); }
TAnw_anz_m* TAnw_anz_m::instanz() { return einmal(liste2); }
TAnw_anz_n* TAnw_anz_n::instanz() { return einmal(liste3); }
// Deleting a window that was never built is harmless, since delete ignores a null pointer.
void TAnw_anz::freigeben() { delete liste1.data(); }
void TAnw_anz_m::freigeben() { delete liste2.data(); }
void TAnw_anz_n::freigeben() { delete liste3.data(); }

TAnw_anz::TAnw_anz(QWidget* parent) : TPlanListe(Art::Plan1, "Anw_anz", {666, 463}, parent) {}
TAnw_anz_m::TAnw_anz_m(QWidget* parent) : TPlanListe(Art::Plan2, "Anw_anz_m", {733, 463}, parent) {}
TAnw_anz_n::TAnw_anz_n(QWidget* parent) : TPlanListe(Art::Medikationsplan, "Anw_anz_n", {643, 463}, parent) {}

// The grid is created without a parent inside rahmen_; tabelle_bauen() then places it in this
// window, which must happen before the layout takes it up.
TPlanListe::TPlanListe(Art art, const char* name, QSize groesse, QWidget* parent)
    : PlanFenster(parent), art_(art), rahmen_(new TFilterGrid, Zeilenfamilie::B) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QStringLiteral("Anwendungsplan bearbeiten"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    hilfe_kontext_setzen(plan_text::kHilfeListe);
    tasten_navigation_setzen(false);
    tabelle_bauen();
    knopfleiste_bauen();
    auto* haupt = randlose_spalte(this);
    haupt->addWidget(FilterGrid1, 1);
    haupt->addWidget(Panel1);
    resize(groesse);
    verbindungen();
}

void TPlanListe::tabelle_bauen() {
    FilterGrid1 = rahmen_.grid();
    FilterGrid1->setParent(this);
    FilterGrid1->setObjectName(QStringLiteral("FilterGrid1"));
    FilterGrid1->titel_sortierung_setzen(true);
    FilterGrid1->spalten_anzahl_setzen(art_ == Art::Plan1 ? 7 : 5);
    // One title row and one data row, the smallest size the list uses while it is empty.
    FilterGrid1->zeilen_anzahl_setzen(2);
}

void TPlanListe::knopfleiste_bauen() {
    Button1 = leisten_knopf(Panel1, 1, QStringLiteral("Bearbeiten >>"));
    Button2 = leisten_knopf(Panel1, 2, QStringLiteral("Beenden"));
    // The help button is Button3 in the plan-1 list, Button4 in the other two.
    Button3 = leisten_knopf(Panel1, art_ == Art::Plan1 ? 3 : 4, QStringLiteral("Hilfe"));
    knoepfe_einreihen({Button1, Button2, Button3}, nullptr);
    // Stays locked until a fill has read rows or a click hits a record.
    Button1->setEnabled(false);
}

void TPlanListe::verbindungen() {
    connect(FilterGrid1, &TFilterGrid::klick, this, &TPlanListe::FilterGrid1Click);
    connect(FilterGrid1, &TFilterGrid::doppelklick, this, &TPlanListe::FilterGrid1DblClick);
    connect(Button1, &QPushButton::clicked, this, &TPlanListe::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TPlanListe::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

// Returns the number of records the file reports, not the number of rows read; the latter is
// counted in treffer_anzahl and can be smaller after a read error.
int TPlanListe::zeilen_fuellen() {
    TFilterGrid* g = FilterGrid1;
    const QString pfad = art_ == Art::Plan1 ? aplan_pfad() : art_ == Art::Plan2 ? aplan_m_pfad() : aplan_n_pfad();
    // The record size has to match the structure copied in the callback below, as the file is cut
    // into pieces of this length.
    const int groesse = art_ == Art::Plan1   ? static_cast<int>(sizeof(TAplan_satz))
                        : art_ == Art::Plan2 ? static_cast<int>(sizeof(TAplan_m_satz))
                                             : static_cast<int>(sizeof(TAplan_n_satz));
    SatzDatei datei(pfad, groesse);
    if (aktives_buch.isEmpty() || !datei.existiert()) return 0;
    // Forgets the choice from an earlier fill, so that Button1Click() can tell whether a row was
    // clicked since.
    datensatz_nr = 0;
    const int anzahl = datei.anzahl();
    // One row more than records for the titles: 3 records need 4 rows, and an empty file still
    // keeps 2.
    g->zeilen_anzahl_setzen(std::max(2, anzahl + 1));
    // A read error ends the fill; the rows read so far stay.
    (void)datei.durchlaufen([&](int n, const char* p) {
        QStringList zellen{QString::number(n) + u' '};
        if (art_ == Art::Plan1) {
            TAplan_satz s;
            // Copying the bytes avoids reading the structure through a pointer that may not be
            // aligned for it.
            std::memcpy(&s, p, sizeof s);
            zellen << getrimmt(s.patient.get()) << getrimmt(s.medikament.get()) << links(s.anwendungsart.get(), 30)
                   << links(s.dosierung.get(), 30) << links(s.beginnen_am.get(), 10) << links(s.beenden_am.get(), 10);
        } else if (art_ == Art::Plan2) {
            auto s = std::make_unique<TAplan_m_satz>();
            std::memcpy(s.get(), p, sizeof(TAplan_m_satz));
            zellen << getrimmt(s->patient.get()) << QString::number(s->anzahl_medikamente)
                   << links(s->beginnen_am.get(), 10) << links(s->beenden_am.get(), 10);
        } else {
            auto s = std::make_unique<TAplan_n_satz>();
            std::memcpy(s.get(), p, sizeof(TAplan_n_satz));
            zellen << getrimmt(s->name.get()) << QString::number(s->anzahl_medikamente) << links(s->beginnen.get(), 10)
                   << links(s->beenden.get(), 10);
        }
        for (int c = 0; c < zellen.size(); ++c) g->zelle_setzen(c, n, zellen[c]);
        ++treffer_anzahl;
        return true;
    });
    return anzahl;
}

// Refills the list from scratch on each call, so a reopened window shows the file's present state.
void TPlanListe::daten_ansehen() {
    treffer_anzahl = 0;
    // Override cursors are stacked, so this needs its restoreOverrideCursor() on every way out; it
    // comes before the message, which would otherwise show the wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TFilterGrid* g = FilterGrid1;
    liste_stylen(g);
    // Heights up to 10 are replaced: a stored 10 gives 22, a stored 11 is used as it is.
    g->zeilen_hoehe_setzen(stamm_satz.spaltenhoehe > 10 ? stamm_satz.spaltenhoehe : 22);
    // No repainting until the rows, titles and column features are in place; leaving early in
    // between would freeze the grid's display.
    g->setUpdatesEnabled(false);
    // Shrinking to the title row before clearing drops the old data rows, so none of an earlier,
    // longer list remain.
    g->zeilen_anzahl_setzen(1);
    g->leeren();
    g->zeilen_anzahl_setzen(2);
    Button2->setVisible(true);
    Button2->setEnabled(true);
    const QStringList titel =
        art_ == Art::Plan1
            ? QStringList{"Nr. ", "Patient", "Medikament", "Anwendungsart", "Dosierung", "Beginnen", "Beenden"}
            : QStringList{"Nr. ", "Patient", "Anz. Medikamente", "Beginnen", "Beenden"};
    for (int c = 0; c < titel.size(); ++c) g->titel_setzen(c, titel[c]);

    // The count also goes into a global. Plan 2 and the medication plan share plan_satz_anzahl, so
    // it holds the count of whichever of these two lists was filled last.
    const int anzahl = zeilen_fuellen();
    (art_ == Art::Plan1 ? aplan_anzahl : plan_satz_anzahl) = anzahl;

    rahmen_.spalten_standard(true);
    if (art_ == Art::Plan1) {
        // Both arrays run parallel to the titles above; a new column needs an entry in each, a
        // larger loop bound and the column count in tabelle_bauen().
        const QChar typ[] = {u'I', u' ', u' ', u' ', u' ', u'D', u'D'};
        const int ausr[] = {kRechts, kLinks, kLinks, kLinks, kMitte, kMitte, kMitte};
        for (int c = 0; c < 7; ++c) rahmen_.NewColFeatures1(c, ausr[c], typ[c]);
    } else {
        const QChar typ[] = {u'I', u' ', u'I', u'D', u'D'};
        const int ausr[] = {kRechts, kLinks, kMitte, kMitte, kMitte};
        for (int c = 0; c < 5; ++c) rahmen_.NewColFeatures1(c, ausr[c], typ[c]);
    }
    g->setUpdatesEnabled(true);
    rahmen_.fuellung_abschliessen(QString(), Sortierrichtung::Aufsteigend);
    QApplication::restoreOverrideCursor();

    if (anzahl < 1) {
        meldung(plan_text::kKeineDaten, MeldungArt::Information);
        // Nothing to show: the main window comes back at once.
        plan_schliessen();
        return;
    }
    // The row is taken from a click; without one "Bearbeiten >>" opens the first row's plan.
    Button1->setEnabled(treffer_anzahl > 0);
    g->zeile_waehlen(1);
    zentrieren();
    show();
    raise();
    activateWindow();
    g->setFocus();
}

// A click that yields no record number leaves datensatz_nr as it was but locks "Bearbeiten >>".
void TPlanListe::FilterGrid1Click() {
    const int nr = rahmen_.FilterGrid1Click();
    if (nr > 0) datensatz_nr = nr;
    Button1->setEnabled(nr > 0);
}

// The click handler runs first so that datensatz_nr already names the row when the plan is opened.
void TPlanListe::FilterGrid1DblClick() {
    FilterGrid1Click();
    Button1Click();
}

void TPlanListe::Button1Click() {
    plan_zuruecktreten();
    // Without a click the number comes from the cell text, not the row position: after sorting,
    // the first row may read "3 ", which opens record 3. Text that is no number gives 0 and opens
    // nothing.
    if (datensatz_nr == 0) datensatz_nr = FilterGrid1->zelle(0, 1).trimmed().toInt();
    if (datensatz_nr < 1) return;
    // The list gives way to the change window; the main window stays stepped back.
    hide();
    med_lesen();
    if (art_ == Art::Plan2) {
        TAnwendung_m_aendern::instanz()->oeffnen(datensatz_nr);
        return;
    }
    if (art_ == Art::Medikationsplan) {
        TAnwendung_n_aen::instanz()->oeffnen(datensatz_nr);
        return;
    }
    // Only plan 1 gets here, as the other two kinds have returned; its data is read before its
    // change window opens.
    aplan_einlesen();
    TAnwendung_aendern::instanz()->oeffnen(datensatz_nr);
}
