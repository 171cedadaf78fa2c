/*
 * Runs the health-book table window: a main grid above the lab values, medication and remark of
 * one record. The fills for all visits, one specialty and a search differ in their filter and kind
 * and share fuellen, which reads the rows, shows the first hit's details and then sets looks,
 * types, sorting and widths. A click in the main grid puts the record number into datensatz_nr,
 * from which datei_einlesen reloads the lower parts. The window exists once and is reached through
 * form21().
 */
#include "visits/buch_tabellenfenster.h"
#include "storage/dateiarten.h"
#include "platform/befehl_namen.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>

#include "appearance/farben.h"
#include "appearance/fensterfarben.h"
#include "appearance/tabellenstil.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/dialoge.h"
#include "platform/gui/einzelfenster.h"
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
#include "visits/besuch_suchfenster.h"

// Returned by reference, so the routine is installed by assigning to the result. While it is
// empty, a click on a row leaves Button1 disabled.
std::function<void()>& Tform21::satz_bearbeiten() {
    static std::function<void()> f;
    return f;
}

QString export_fehler_text(const QString& pfad) { return export_fehler_meldung(pfad); }

// An empty target name ends the export before anything is written or reported. Otherwise the user
// gets exactly one message, for success or for failure.
void tabelle_exportieren(const TFilterGrid* grid, int von_spalte, int bis_spalte, QWidget* eltern) {
    const QString ziel =
        csv_dateiname(datei_speichern_dialog(QStringLiteral("Speichern unter"), daten_pfad, kExportFilter, eltern));
    if (ziel.isEmpty()) return;
    if (export_schreiben(ziel, grid->export_zeilen(von_spalte, bis_spalte, 0)))
        meldung(kExportiert, MeldungArt::Information);
    else
        meldung(export_fehler_text(ziel), MeldungArt::Fehler);
}

// The grids, the remark and the buttons are built before anordnen puts them into the layouts and
// anfangs_zustand fills the grids and disables Button1.
Tform21::Tform21(QWidget* parent)
    : TTabellenfenster(parent, "form21", QStringLiteral("Salvorantesbuch bearbeiten /ansehen")) {
    grids_bauen();
    bemerkung_bauen();
    GroupBox1->setMinimumWidth(260);
    knoepfe_bauen();
    anordnen();
    anfangs_zustand();
    verbindungen();
    connect(Button5, &QPushButton::clicked, this, &Tform21::Button5Click);
    // The window covers the desktop's work area, its frame included.
    arbeitsflaeche_fuellen();
}

void Tform21::grids_bauen() {
    FilterGrid1 = grid_anlegen("FilterGrid1", true);
    FilterGrid2 = grid_anlegen("FilterGrid2", false);
    FilterGrid3 = grid_anlegen("FilterGrid3", false);
}

void Tform21::knoepfe_bauen() {
    QHBoxLayout* leiste = knopfleiste_bauen(110, 0, -1);
    Button5 = new QPushButton(QStringLiteral("Tabellenspalten bearbeiten"), Panel1);
    Button5->setObjectName(QStringLiteral("Button5"));
    // In a dialog, a push button is an auto-default button unless told otherwise, and Return could
    // then press it.
    Button5->setAutoDefault(false);
    Button5->setMinimumWidth(110);
    leiste->addWidget(Button5);
}

// The table over the lower grids (lab values over medications) beside the remark; the
// table takes spare height.
void Tform21::anordnen() {
    auto* unten = new QWidget(this);
    auto* unten_lay = new QHBoxLayout(unten);
    unten_lay->setContentsMargins(0, 0, 0, 0);
    auto* grids = new QVBoxLayout;
    grids->setSpacing(4);
    grids->addWidget(FilterGrid2);
    grids->addWidget(FilterGrid3);
    // Spare width is shared 3 to 1 between the grids and the remark, which keeps at least the 260
    // pixels set in the constructor.
    unten_lay->addLayout(grids, 3);
    unten_lay->addWidget(GroupBox1, 1);

    auto* teiler = new QSplitter(Qt::Vertical, this);
    teiler->setChildrenCollapsible(false);
    teiler->addWidget(FilterGrid1);
    teiler->addWidget(unten);
    teiler->setStretchFactor(0, 1);
    teiler->setStretchFactor(1, 0);

    auto* haupt = randlose_spalte(this);
    haupt->addWidget(teiler, 1);
    haupt->addWidget(Panel1);
}

void Tform21::anfangs_zustand() {
    untere_grids_leeren(QStringLiteral("Beschwerden"));
    FilterGrid1->spalten_anzahl_setzen(1);
    // The row count includes the title row, so 2 means the titles and one empty line.
    FilterGrid1->zeilen_anzahl_setzen(2);
    FilterGrid1->titel_setzen(0, QStringLiteral(" Nr. "));
    Button1->setEnabled(false);
}

// ---- Looks ----

void Tform21::draw_style() {
    for (TFilterGrid* g : {FilterGrid1, FilterGrid2, FilterGrid3}) liste_stylen(g);
}

void Tform21::NewColFeatures(TFilterGrid* grd, int aCol, int ftsize, int fdsize, const QColor& tscl,
                             const QColor& tcol, const QColor& ftcl, const QColor& dacl, int tausr,
                             const QString& ftname, const QString& fdname) {
    // The helper takes its arguments in another order: each font name stands before its size.
    buch_spalte_aussehen(grd, aCol, ftname, ftsize, fdname, fdsize, tscl, tcol, ftcl, dacl, tausr);
}

void Tform21::NewColFeatures1(TFilterGrid* grd, int acol, int ausr, QChar typ) { grd->spalte_typ_setzen(acol, ausr, typ); }

void Tform21::spalten_aussehen(TFilterGrid* grid) { buch_spalten_aussehen(grid); }

// The height stored in the master data replaces vorgabe if it is above 10, or with immer_buch if
// it is above 0. A stored 8 with vorgabe 19 therefore gives 19, but 8 with immer_buch. When
// neither yields a positive height, 21 is used.
void Tform21::zeilen_hoehe(int vorgabe, bool immer_buch) {
    int h = vorgabe;
    if (immer_buch ? stamm_satz.spaltenhoehe > 0 : stamm_satz.spaltenhoehe > 10) h = stamm_satz.spaltenhoehe;
    if (h <= 0) h = 21;
    for (TFilterGrid* g : {FilterGrid1, FilterGrid2, FilterGrid3}) g->zeilen_hoehe_setzen(h);
    ganz_hoch(FilterGrid2, kLaborZeilen, h);
    ganz_hoch(FilterGrid3, kMediZeilen, h);
}

// ---- Lower grids ----

void Tform21::untere_grids_leeren(const QString& medi_titel) { labor_medi_titel(medi_titel); }

// A grid whose linked record is not found is left untouched here, so callers run
// untere_grids_leeren first.
void Tform21::untere_grids_laden(const TBuch_satz& satz, bool letzte) {
    const Verknuepft welcher = letzte ? Verknuepft::Letzter : Verknuepft::Erster;
    if (const auto lab = labor_verknuepft(satz.kennung, welcher)) zeilen_eintragen(FilterGrid2, labor_zeilen(*lab));
    if (const auto med = medi_verknuepft(satz.kennung, welcher)) zeilen_eintragen(FilterGrid3, medi_zeilen(*med));
}

// ---- Fills ----

void Tform21::fuellen(Fuellart art, const std::function<bool(const TBuch_satz&)>& filter) {
    // The all-visits fill differs from the others in several places below: it has its own default
    // row height, takes the medication title from the field labels, shows the first record's
    // remark and removes empty rows.
    const bool alle = art == Fuellart::AlleBesuche;
    zeilen_anzahl_ = 0;
    treffer_anzahl = 0;
    details_geladen = 0;
    // Qt stacks override cursors, so this call needs the matching restore further down; a return
    // added in between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    draw_style();
    const int spalten = spalten_anzahl + 1;
    FilterGrid1->spalten_anzahl_setzen(spalten);
    FilterGrid1->zeilen_anzahl_setzen(2);
    Button2->setVisible(true);
    Button2->setEnabled(true);
    // All visits start from 19 and accept a stored height only above 10; the other fills accept
    // any positive stored height and otherwise end at 21.
    zeilen_hoehe(alle ? 19 : 0, !alle);

    FilterGrid1->leeren();
    FilterGrid1->titel_setzen(0, QStringLiteral(" Nr. "));
    const QStringList titel = tabellen_titel(spalten_satz);
    // titel and each row hold 13 texts, so spalten must not exceed 13, which means spalten_anzahl
    // may be at most 12.
    for (int c = 1; c < spalten; ++c)
        if (!titel[c].isEmpty()) FilterGrid1->titel_setzen(c, titel[c]);
    untere_grids_leeren(alle ? daten_menue_satz.beschriftung[3].get() : QStringLiteral("Beschwerden"));
    GroupBox1->setTitle(QStringLiteral("Bemerkung"));

    // No record counts as chosen after a fill until a row is clicked.
    datensatz_nr = 0;
    // The visit fills filter by visit fields only; the search may look at any field.
    const BuchTabelle t = buch_tabelle_lesen(filter, spalten_satz, daten_menue_satz, art != Fuellart::Suche);
    // Five hits need 6 rows with the title row. For none or one, the two rows set above are
    // enough.
    if (t.zeilen.size() > 1) FilterGrid1->zeilen_anzahl_setzen(static_cast<int>(t.zeilen.size()) + 1);
    for (int r = 0; r < t.zeilen.size(); ++r) {
        const QStringList& z = t.zeilen[r];
        for (int c = 0; c < spalten; ++c) FilterGrid1->zelle_setzen(c, r + 1, z[c]);
    }
    zeilen_anzahl_ = treffer_anzahl = static_cast<int>(t.zeilen.size());
    if (t.erster) {
        untere_grids_laden(*t.erster, true);
        if (alle) Memo1->setPlainText(bemerkung_text(*t.erster));
        details_geladen = 1;
    }
    if (alle) FilterGrid1->leere_zeilen_loeschen();

    spalten_aussehen(FilterGrid1);
    spalten_aussehen(FilterGrid3);
    spalten_aussehen(FilterGrid2);
    for (int c = 0; c < spalten; ++c) {
        const SpaltenArt a = spalten_art(spalten_satz, daten_menue_satz, c);
        NewColFeatures1(FilterGrid1, c, a.ausrichtung, a.typ);
    }
    // Only the first column of the medication grid gets type 'I'; its other columns and the whole
    // lab grid stay plain text, all left-aligned.
    for (int c = 0; c < kDetailSpalten; ++c) NewColFeatures1(FilterGrid3, c, kLinks, c == 0 ? u'I' : u' ');
    for (int c = 0; c < kDetailSpalten; ++c) NewColFeatures1(FilterGrid2, c, kLinks, u' ');
    bemerkung_schrift();
    bemerkung_faerben();

    // Sort by the layout's sort column, else by the date.
    const QString sortierung = sortier_titel(spalten_satz, daten_menue_satz);
    FilterGrid1->sortier_spalten_setzen(sortierung.isEmpty() ? QStringList{} : QStringList{sortierung});
    // Any value other than 1 or 2 leaves the grid's sort direction as it was.
    if (spalten_satz.sortier_richtung == 1) FilterGrid1->sortier_richtung_setzen(Sortierrichtung::Aufsteigend);
    else if (spalten_satz.sortier_richtung == 2) FilterGrid1->sortier_richtung_setzen(Sortierrichtung::Absteigend);
    FilterGrid1->sortieren();

    FilterGrid1->breiten_anpassen();
    FilterGrid3->breiten_anpassen();
    if (art != Fuellart::Suche) FilterGrid2->breiten_anpassen();
    FilterGrid1->zeile_waehlen(1);
    // Restored before the message below, so that the user does not answer it under a wait cursor.
    QApplication::restoreOverrideCursor();

    // The window is brought up only when there are hits. Without any, a window already on screen
    // stays there, while one not shown yet gives way to the main window.
    if (treffer_anzahl > 0) {
        vorn_zeigen();
    } else {
        meldung(art == Fuellart::Suche ? kKeineSuchtreffer : kKeineDatenTabelle, MeldungArt::Information);
        if (!isVisible()) haupt_zurueckkehren();
    }
}

void Tform21::daten_ansehen() {
    // This fill reads only the front part of each record, so its filter may test only fields up to
    // satz_art; the same holds for the specialty filter.
    fuellen(Fuellart::AlleBesuche, [](const TBuch_satz& s) { return s.satz_art == TBuch_satz::kArztbesuch; });
}

void Tform21::fachrichtung_ansehen() {
    const QString fach = gewaehlte_fachrichtung;
    fuellen(Fuellart::Fachrichtung, [fach](const TBuch_satz& s) { return fachrichtung_gleich(s, fach); });
}

void Tform21::daten_suchen() {
    // The search globals are copied once, so that all records of a fill are tested against the
    // same values.
    Suchanfrage a;
    a.art = such_art;
    a.begriff = such_begriff;
    a.vergleich = such_vergleich;
    a.exakt = exakte_suche();
    fuellen(Fuellart::Suche, [a](const TBuch_satz& s) { return besuch_gefunden(s, a); });
}

// Reloads the lower parts for datensatz_nr, with 0 standing for record 1. A visit shows its first
// linked lab and medication records in file order, a stay its last ones; other record kinds show
// only the remark. The record read also stays in lese_satz.
void Tform21::datei_einlesen() {
    const int n = datensatz_nr == 0 ? 1 : datensatz_nr;
    untere_grids_leeren(QStringLiteral("Beschwerden"));
    zeilen_hoehe(21, false);
    if (SatzDatei(buch_datei(endung::kSal), static_cast<int>(sizeof(TBuch_satz))).existiert()) {
        if (const auto s = buch_satz_lesen(n)) {
            lese_satz = *s;
            Memo1->setPlainText(bemerkung_text(*s));
            if (s->satz_art == TBuch_satz::kArztbesuch) untere_grids_laden(*s, false);
            else if (s->satz_art == TBuch_satz::kAufenthalt) untere_grids_laden(*s, true);
        }
    }
    for (TFilterGrid* g : {FilterGrid1, FilterGrid2, FilterGrid3}) g->breiten_anpassen();
}

// ---- Handlers ----

void Tform21::FilterGrid1Click() {
    // toInt gives 0 for text that is no number, which keeps Button1 disabled; an empty text also
    // leaves the lower parts as they are.
    const QString t = gewaehlte_kennung(FilterGrid1);
    datensatz_nr = t.toInt();
    Button1->setEnabled(datensatz_nr > 0 && satz_bearbeiten() != nullptr);
    if (!t.isEmpty()) datei_einlesen();
}

void Tform21::Button1Click() { zum_editor(this, FilterGrid1, satz_bearbeiten()); }

// The main window is refreshed last, when this window is closed and fenster_offen is already 0.
void Tform21::Button2Click() {
    close();
    fenster_offen = 0;
    haupt_erneuern();
}

void Tform21::Button3Click() { hilfe_zeigen(800); }

void Tform21::Button4Click() {
    // Exports the position column and all twelve field columns, whatever number of columns the
    // table currently shows.
    tabelle_exportieren(FilterGrid1, 0, 12, this);
}

// Closes the table first, then has the main window run the column editor by its command name.
void Tform21::Button5Click() {
    close();
    haupt_befehl(befehl_name::kSpaltenTabelleBearbeiten);
}

// ---- The one window ----

namespace {
Einzelfenster<Tform21> fenster;
}  // namespace

Tform21* form21() { return fenster.holen(); }

void form21_freigeben() { fenster.freigeben(); }
