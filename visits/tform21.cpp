/*
 * Shows visit records in an upper table, with two lower grids and a memo for the details of one
 * record. The three view methods differ in the filter and fill kind they give to fuellen, which
 * reads the book, builds the rows, sorts them and shows the window if there are hits. A click then
 * carries the row's record number through datensatz_nr to datei_einlesen, which refreshes the
 * details. Layout, labels, colours and search terms come from program-wide records and variables,
 * so they must be set before a fill. form21() hands out the one instance and builds it when none
 * exists.
 */
#include "visits/tform21.h"
#include "storage/dateiarten.h"
#include "platform/befehl_namen.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>

#include "appearance/farben.h"
#include "appearance/fensterfarben.h"
#include "appearance/tabellenstil.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/dialoge.h"
#include "platform/gui/hilfe.h"
#include "platform/gui/tfiltergrid.h"
#include "platform/meldung.h"
#include "storage/buch.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "visits/besuch_suche.h"
#include "visits/besuche_haken.h"
#include "visits/buch_tabelle.h"
#include "visits/fensterteile.h"
#include "visits/spalten_layout.h"
#include "visits/tabellenteile.h"
#include "visits/tform9.h"

namespace {

// Both counts include the titles in row 0 and column 0: 51 columns leave room for 50 entries, and
// 4 and 12 rows leave 3 and 11 lines of values.
constexpr int kLaborSpalten = 51, kLaborZeilen = 4;
constexpr int kMediSpalten = 51, kMediZeilen = 12;

}  // namespace

// Returned by reference so that other code can install the edit handler. While it is empty, a
// click on a row leaves Button1 disabled.
std::function<void()>& Tform21::satz_bearbeiten() {
    static std::function<void()> f;
    return f;
}

QString export_fehler_text(const QString& pfad) {
    return QStringLiteral("\n  Die Datei \"%1\" konnte nicht geschrieben werden.  \n  Die Daten wurden nicht exportiert.  \n")
        .arg(pfad);
}

void tabelle_exportieren(const TFilterGrid* grid, int von_spalte, int bis_spalte, QWidget* eltern) {
    const QString ziel =
        csv_dateiname(datei_speichern_dialog(QStringLiteral("Speichern unter"), daten_pfad, kExportFilter, eltern));
    // An empty name ends the export without a message; success and failure of the write are both
    // reported.
    if (ziel.isEmpty()) return;
    if (export_schreiben(ziel, grid->export_zeilen(von_spalte, bis_spalte, 0)))
        meldung(kExportiert, MeldungArt::Information);
    else
        meldung(export_fehler_text(ziel), MeldungArt::Fehler);
}

Tform21::Tform21(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("form21"));
    setWindowTitle(QStringLiteral("Salvorantesbuch bearbeiten /ansehen"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    hilfe_kontext_setzen(800);
    // The table has no key handling of its own.
    tasten_navigation_setzen(false);

    FilterGrid1 = new TFilterGrid(this);
    FilterGrid1->setObjectName(QStringLiteral("FilterGrid1"));
    FilterGrid1->titel_sortierung_setzen(true);
    FilterGrid2 = new TFilterGrid(this);
    FilterGrid2->setObjectName(QStringLiteral("FilterGrid2"));
    // A row of the lower grids is one field across all entries, in a fixed order, so sorting by
    // title stays off here and in FilterGrid3.
    FilterGrid2->titel_sortierung_setzen(false);
    FilterGrid3 = new TFilterGrid(this);
    FilterGrid3->setObjectName(QStringLiteral("FilterGrid3"));
    FilterGrid3->titel_sortierung_setzen(false);

    GroupBox1 = new QGroupBox(QStringLiteral("Bemerkung"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Memo1 = new QPlainTextEdit(GroupBox1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKeine));
    auto* memo_lay = new QVBoxLayout(GroupBox1);
    memo_lay->setContentsMargins(6, 4, 6, 6);
    memo_lay->addWidget(Memo1);
    GroupBox1->setMinimumWidth(260);

    auto* unten = new QWidget(this);
    auto* unten_lay = new QHBoxLayout(unten);
    unten_lay->setContentsMargins(0, 0, 0, 0);
    auto* grids = new QVBoxLayout;
    grids->setSpacing(4);
    grids->addWidget(FilterGrid2);
    grids->addWidget(FilterGrid3);
    unten_lay->addLayout(grids, 3);
    unten_lay->addWidget(GroupBox1, 1);

    auto* teiler = new QSplitter(Qt::Vertical, this);
    teiler->setChildrenCollapsible(false);
    teiler->addWidget(FilterGrid1);
    teiler->addWidget(unten);
    // Extra height goes to the upper table; the lower part has stretch 0 and keeps its size when
    // the window grows.
    teiler->setStretchFactor(0, 1);
    teiler->setStretchFactor(1, 0);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    auto* leiste = new QHBoxLayout(Panel1);
    leiste->setContentsMargins(8, 6, 8, 6);
    Button1 = new QPushButton(QStringLiteral("Bearbeiten >>"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Beenden"), Panel1);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("Hilfe"), Panel1);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4 = new QPushButton(QStringLiteral("Export nach *.csv"), Panel1);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button5 = new QPushButton(QStringLiteral("Tabellenspalten bearbeiten"), Panel1);
    Button5->setObjectName(QStringLiteral("Button5"));
    for (QPushButton* b : {Button1, Button2, Button3, Button4, Button5}) {
        // Push buttons in a Qt dialog are auto-default, so Enter could press one of them without
        // this.
        b->setAutoDefault(false);
        b->setMinimumWidth(110);
    }
    leiste->addStretch(1);
    leiste->addWidget(Button1);
    leiste->addWidget(Button2);
    leiste->addWidget(Button3);
    leiste->addWidget(Button4);
    leiste->addStretch(1);
    leiste->addWidget(Button5);

    auto* haupt = randlose_spalte(this);
    haupt->addWidget(teiler, 1);
    haupt->addWidget(Panel1);

    untere_grids_leeren(QStringLiteral("Beschwerden"));
    FilterGrid1->spalten_anzahl_setzen(1);
    // Two rows are the title row and one empty data row, the same minimum that fuellen starts
    // from.
    FilterGrid1->zeilen_anzahl_setzen(2);
    FilterGrid1->titel_setzen(0, QStringLiteral(" Nr. "));
    // No record is chosen yet; FilterGrid1Click enables the button once a row yields a number
    // above 0.
    Button1->setEnabled(false);

    connect(FilterGrid1, &TFilterGrid::klick, this, &Tform21::FilterGrid1Click);
    connect(FilterGrid1, &TFilterGrid::doppelklick, this, &Tform21::FilterGrid1DblClick);
    connect(Button1, &QPushButton::clicked, this, &Tform21::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tform21::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tform21::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Tform21::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &Tform21::Button5Click);

    // The window covers the desktop's work area, its frame included.
    arbeitsflaeche_fuellen();
}

// ---- Looks ----

void Tform21::draw_style() {
    for (TFilterGrid* g : {FilterGrid1, FilterGrid2, FilterGrid3}) liste_stylen(g);
}

void Tform21::NewColFeatures(TFilterGrid* grd, int aCol, int ftsize, int fdsize, const QColor& tscl,
                             const QColor& tcol, const QColor& ftcl, const QColor& dacl, int tausr,
                             const QString& ftname, const QString& fdname) {
    buch_spalte_aussehen(grd, aCol, ftname, ftsize, fdname, fdsize, tscl, tcol, ftcl, dacl, tausr);
}

void Tform21::NewColFeatures1(TFilterGrid* grd, int acol, int ausr, QChar typ) { grd->spalte_typ_setzen(acol, ausr, typ); }

void Tform21::spalten_aussehen(TFilterGrid* grid) { buch_spalten_aussehen(grid); }

void Tform21::zeilen_hoehe(int vorgabe, bool immer_buch) {
    int h = vorgabe;
    // With immer_buch a stored height above 0 wins, otherwise it has to exceed 10. A stored 8
    // therefore gives 8 in a search, but leaves the default of 19 in the all-visits fill. If
    // neither source gives a positive height, 21 applies.
    if (immer_buch ? stamm_satz.spaltenhoehe > 0 : stamm_satz.spaltenhoehe > 10) h = stamm_satz.spaltenhoehe;
    if (h <= 0) h = 21;
    for (TFilterGrid* g : {FilterGrid1, FilterGrid2, FilterGrid3}) g->zeilen_hoehe_setzen(h);
    ganz_hoch(FilterGrid2, kLaborZeilen, h);
    ganz_hoch(FilterGrid3, kMediZeilen, h);
}

// ---- Lower grids ----

void Tform21::untere_grids_leeren(const QString& medi_titel) {
    // Sets size, column titles and row titles anew, so a caller can write cells straight
    // afterwards. medi_titel is handed on to the row titles of the medication grid, the laboratory
    // titles are fixed.
    FilterGrid2->spalten_anzahl_setzen(kLaborSpalten);
    FilterGrid2->zeilen_anzahl_setzen(kLaborZeilen);
    FilterGrid2->leeren();
    for (int i = 1; i < kLaborSpalten; ++i) FilterGrid2->titel_setzen(i, QStringLiteral("Labor ") + QString::number(i));
    for (int r = 1; r < kLaborZeilen; ++r) FilterGrid2->zelle_setzen(0, r, kLaborZeilenTitel[r - 1]);

    FilterGrid3->spalten_anzahl_setzen(kMediSpalten);
    FilterGrid3->zeilen_anzahl_setzen(kMediZeilen);
    FilterGrid3->leeren();
    for (int i = 1; i < kMediSpalten; ++i) FilterGrid3->titel_setzen(i, QStringLiteral("Medikament ") + QString::number(i));
    const QStringList titel = medi_zeilen_titel(medi_titel);
    for (int r = 1; r < kMediZeilen; ++r) FilterGrid3->zelle_setzen(0, r, titel[r - 1]);
}

// Fills the lower grids from the laboratory and medication records linked to the visit's kennung,
// taking the last or the first link of each. A kind without a linked record writes no cells, so
// the callers run untere_grids_leeren first; otherwise values of the previous visit would stay.
void Tform21::untere_grids_laden(const TBuch_satz& satz, bool letzte) {
    const Verknuepft welcher = letzte ? Verknuepft::Letzter : Verknuepft::Erster;
    if (const auto lab = labor_verknuepft(satz.kennung, welcher)) {
        const QList<QStringList> z = labor_zeilen(*lab);
        // The value lists count from 0 while row 0 and column 0 hold titles, so z[0][0] goes to
        // column 1, row 1.
        for (int r = 0; r < z.size(); ++r)
            for (int i = 0; i < z[r].size(); ++i) FilterGrid2->zelle_setzen(i + 1, r + 1, z[r][i]);
    }
    if (const auto med = medi_verknuepft(satz.kennung, welcher)) {
        const QList<QStringList> z = medi_zeilen(*med);
        for (int r = 0; r < z.size(); ++r)
            for (int i = 0; i < z[r].size(); ++i) FilterGrid3->zelle_setzen(i + 1, r + 1, z[r][i]);
    }
}

// ---- Fills ----

void Tform21::fuellen(Fuellart art, const std::function<bool(const TBuch_satz&)>& filter) {
    const bool alle = art == Fuellart::AlleBesuche;
    // The counters are zeroed here and set again after the read. TForm9::Button1Click asks for the
    // row count afterwards to decide whether there is a row to select.
    zeilen_anzahl_ = 0;
    treffer_anzahl = 0;
    details_geladen = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    draw_style();
    // Column 0 holds the number, so the grid has one column more than the layout: 12 layout
    // columns give columns 0 to 12.
    const int spalten = spalten_anzahl + 1;
    FilterGrid1->spalten_anzahl_setzen(spalten);
    FilterGrid1->zeilen_anzahl_setzen(2);
    Button2->setVisible(true);
    Button2->setEnabled(true);
    zeilen_hoehe(alle ? 19 : 0, !alle);

    FilterGrid1->leeren();
    FilterGrid1->titel_setzen(0, QStringLiteral(" Nr. "));
    const QStringList titel = tabellen_titel(spalten_satz);
    for (int c = 1; c < spalten; ++c)
        if (!titel[c].isEmpty()) FilterGrid1->titel_setzen(c, titel[c]);
    // Index 3 is label slot 4, since slots count from 1. The other two fills use the fixed word
    // instead of the user's label.
    untere_grids_leeren(alle ? daten_menue_satz.beschriftung[3].get() : QStringLiteral("Beschwerden"));
    GroupBox1->setTitle(QStringLiteral("Bemerkung"));

    // After a refill no record is chosen. datei_einlesen treats 0 as record 1.
    datensatz_nr = 0;
    // The visit fills filter by visit fields only; the search may look at any field.
    const BuchTabelle t = buch_tabelle_lesen(filter, spalten_satz, daten_menue_satz, art != Fuellart::Suche);
    // With no hit or a single one the two rows set above are enough; five hits need six rows, the
    // title included.
    if (t.zeilen.size() > 1) FilterGrid1->zeilen_anzahl_setzen(static_cast<int>(t.zeilen.size()) + 1);
    for (int r = 0; r < t.zeilen.size(); ++r) {
        const QStringList& z = t.zeilen[r];
        // Result row r goes to grid row r + 1, below the titles. Each result row has to supply a
        // text for every column from 0 to spalten - 1.
        for (int c = 0; c < spalten; ++c) FilterGrid1->zelle_setzen(c, r + 1, z[c]);
    }
    zeilen_anzahl_ = treffer_anzahl = static_cast<int>(t.zeilen.size());
    if (t.erster) {
        untere_grids_laden(*t.erster, true);
        if (alle) Memo1->setPlainText(bemerkung_text(*t.erster));
        details_geladen = 1;
    }
    // The hit count was taken from the result above, so deleting empty grid rows does not change
    // it.
    if (alle) FilterGrid1->leere_zeilen_loeschen();

    spalten_aussehen(FilterGrid1);
    spalten_aussehen(FilterGrid3);
    spalten_aussehen(FilterGrid2);
    for (int c = 0; c < spalten; ++c) {
        const SpaltenArt a = spalten_art(spalten_satz, daten_menue_satz, c);
        NewColFeatures1(FilterGrid1, c, a.ausrichtung, a.typ);
    }
    for (int c = 0; c < kMediSpalten; ++c) NewColFeatures1(FilterGrid3, c, kLinks, c == 0 ? u'I' : u' ');
    for (int c = 0; c < kLaborSpalten; ++c) NewColFeatures1(FilterGrid2, c, kLinks, u' ');
    // The memo is not a grid and gets nothing from liste_stylen, so font and colours are taken
    // from farb_satz by hand, on every fill.
    Memo1->setFont(satz_font(farb_satz.liste_schrift.get(), farb_satz.liste_schriftgroesse));
    QPalette p = Memo1->palette();
    p.setColor(QPalette::Base, farbe(farb_satz.liste_farbe));
    p.setColor(QPalette::Text, farbe(farb_satz.liste_schriftfarbe));
    Memo1->setPalette(p);

    // Sort by the layout's sort column, else by the date.
    const QString sortierung = sortier_titel(spalten_satz, daten_menue_satz);
    FilterGrid1->sortier_spalten_setzen(sortierung.isEmpty() ? QStringList{} : QStringList{sortierung});
    // Values other than 1 and 2 set no direction here, so the one the grid already has applies.
    if (spalten_satz.sortier_richtung == 1) FilterGrid1->sortier_richtung_setzen(Sortierrichtung::Aufsteigend);
    else if (spalten_satz.sortier_richtung == 2) FilterGrid1->sortier_richtung_setzen(Sortierrichtung::Absteigend);
    FilterGrid1->sortieren();

    FilterGrid1->breiten_anpassen();
    FilterGrid3->breiten_anpassen();
    if (art != Fuellart::Suche) FilterGrid2->breiten_anpassen();
    // Chosen after sorting, so this is the top row as the user sees it, not the first record read.
    FilterGrid1->zeile_waehlen(1);
    // Qt stacks override cursors, so this must match the one set above. It comes before the
    // message below, which would otherwise appear under the wait cursor.
    QApplication::restoreOverrideCursor();

    if (treffer_anzahl > 0) {
        show();
        raise();
        activateWindow();
    } else {
        // Without hits the window is not brought up. If it was already visible it stays open with
        // the emptied table, otherwise the main window takes over again.
        meldung(art == Fuellart::Suche ? kKeineSuchtreffer : kKeineDatenTabelle, MeldungArt::Information);
        if (!isVisible()) haupt_zurueckkehren();
    }
}

void Tform21::daten_ansehen() {
    // The book also holds other kinds of record, such as stays; the filter lets only doctor visits
    // through.
    fuellen(Fuellart::AlleBesuche, [](const TBuch_satz& s) { return s.satz_art == TBuch_satz::kArztbesuch; });
}

void Tform21::fachrichtung_ansehen() {
    // The lambda gets its own copy, so the filter does not depend on the program-wide value while
    // the book is read.
    const QString fach = gewaehlte_fachrichtung;
    fuellen(Fuellart::Fachrichtung, [fach](const TBuch_satz& s) { return fachrichtung_gleich(s, fach); });
}

// Gathers the condition that TForm9::Button1Click has stored in the such_ variables, which must
// therefore be set before this call. The exact-match flag is read from the check box of the search
// window and is false if that window does not exist.
void Tform21::daten_suchen() {
    Suchanfrage a;
    a.art = such_art;
    a.begriff = such_begriff;
    a.vergleich = such_vergleich;
    a.exakt = exakte_suche();
    fuellen(Fuellart::Suche, [a](const TBuch_satz& s) { return besuch_gefunden(s, a); });
}

void Tform21::datei_einlesen() {
    const int n = datensatz_nr == 0 ? 1 : datensatz_nr;
    // Emptied before the file is looked at, so a missing book file or an unreadable record leaves
    // no details of another visit in the lower grids.
    untere_grids_leeren(QStringLiteral("Beschwerden"));
    zeilen_hoehe(21, false);
    if (SatzDatei(buch_datei(endung::kSal), static_cast<int>(sizeof(TBuch_satz))).existiert()) {
        if (const auto s = buch_satz_lesen(n)) {
            lese_satz = *s;
            Memo1->setPlainText(bemerkung_text(*s));
            // A visit shows its first linked records, a stay its last; for other kinds the lower
            // grids stay empty.
            if (s->satz_art == TBuch_satz::kArztbesuch) untere_grids_laden(*s, false);
            else if (s->satz_art == TBuch_satz::kAufenthalt) untere_grids_laden(*s, true);
        }
    }
    for (TFilterGrid* g : {FilterGrid1, FilterGrid2, FilterGrid3}) g->breiten_anpassen();
}

// ---- Handlers ----

void Tform21::FilterGrid1Click() {
    const QString t = gewaehlte_kennung(FilterGrid1);
    // toInt gives 0 for an empty or non-numeric text, which disables Button1 below. An empty text
    // also skips the read, because 0 would load record 1.
    datensatz_nr = t.toInt();
    Button1->setEnabled(datensatz_nr > 0 && satz_bearbeiten() != nullptr);
    if (!t.isEmpty()) datei_einlesen();
}

void Tform21::FilterGrid1DblClick() {
    const QString t = gewaehlte_kennung(FilterGrid1);
    datensatz_nr = t.toInt();
    if (t.isEmpty()) return;
    // The record is read first, so lese_satz and the details belong to the clicked row before
    // zum_editor takes over.
    datei_einlesen();
    Button1Click();
}

void Tform21::Button1Click() { zum_editor(this, FilterGrid1, satz_bearbeiten()); }

void Tform21::Button2Click() {
    close();
    fenster_offen = 0;
    haupt_erneuern();
}

void Tform21::Button3Click() { hilfe_zeigen(800); }

void Tform21::Button4Click() {
    // The column bounds are fixed and do not follow spalten_anzahl; column 0 is the number column.
    tabelle_exportieren(FilterGrid1, 0, 12, this);
}

void Tform21::Button5Click() {
    close();
    haupt_befehl(befehl_name::kSpaltenTabelleBearbeiten);
}

// The main window is told before the base class finishes the dialog. When aufruf_aus_editor is 1
// this step is left out, as control belongs to the editor.
void Tform21::done(int r) {
    // Every way of closing: the main window shows its data again unless an editor opened us.
    if (aufruf_aus_editor != 1) haupt_zurueckkehren();
    TFenster::done(r);
}

// ---- The one window ----

namespace {
// A QPointer turns null when its window is deleted, so form21() builds a new window after
// form21_freigeben, and freeing twice only deletes a null pointer.
QPointer<Tform21>& instanz() {
    static QPointer<Tform21> f;
    return f;
}
}  // namespace

Tform21* form21() {
    if (!instanz()) instanz() = new Tform21;
    return instanz();
}

void form21_freigeben() { delete instanz().data(); }
