/*
 * Lists the stays of the active book in one table, with the details of one stay under it.
 * daten_ansehen() and daten_suchen() differ in the filter and the flag they hand to fuellen(),
 * which walks the book file once, turns each stay the filter accepts into a row of FilterGrid1 and
 * loads the note and the detail grids from the first hit. A row click puts the record number from
 * cell 0 into the global datensatz_nr, from which datei_einlesen() reloads the details.
 * tabelle_einrichten() belongs before a fill: it counts the book and sets the auswahl_code that
 * Button3Click() tests.
 */
#include "visits/tk_r_bearbeiten.h"
#include "storage/dateiarten.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cstring>

#include "appearance/farben.h"
#include "appearance/fensterfarben.h"
#include "appearance/tabellenstil.h"
#include "platform/gui/einzelfenster.h"
#include "platform/gui/hilfe.h"
#include "platform/gui/tfiltergrid.h"
#include "platform/meldung.h"
#include "storage/buch.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/haus.h"
#include "storage/satz_datei.h"
#include "visits/aufenthalt_liste.h"
#include "visits/besuch_suche.h"
#include "visits/besuche_haken.h"
#include "visits/buch_tabelle.h"
#include "visits/fensterteile.h"
#include "visits/tabellenteile.h"
#include "visits/buch_tabellenfenster.h"
#include "visits/tsu_krh.h"

namespace {

// The title row plus six rows, one for each treatment field; the rows 1..6 take their labels from
// the slots 12..17.
constexpr int kBehandlungZeilen = 7;

// Stay label slot k (1..21).
QString slot(int k) { return kor_menue_satz.beschriftung[k - 1].get(); }

}  // namespace

// Hands out a reference to a static function object, so the caller can set the editor hook before
// the window exists. While it is empty, FilterGrid1Click() keeps Button1 off.
std::function<void()>& TK_R_bearbeiten::satz_bearbeiten() {
    static std::function<void()> f;
    return f;
}

// The building calls come first: anordnen() places the grids, GroupBox1 and Panel1, and
// anfangs_zustand() switches Button1 off, so all of these must exist by then.
TK_R_bearbeiten::TK_R_bearbeiten(QWidget* parent)
    : TTabellenfenster(parent, "TK_R_bearbeiten", QStringLiteral("Krankenhaus/Reha bearbeiten /ansehen")) {
    grids_bauen();
    bemerkung_bauen();
    GroupBox1->setStyleSheet(QStringLiteral("QGroupBox::title { color: #800000; }"));
    GroupBox1->setFixedHeight(110);
    // Receives the cells of a clicked row; never shown.
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->hide();
    knopfleiste_bauen(120, 28, 5);
    anordnen();
    anfangs_zustand();
    verbindungen();
    // The window covers the desktop's work area, its frame included.
    arbeitsflaeche_fuellen();
}

// The stays are the one sortable grid. Its descending direction is set here once; which column it
// sorts by is decided at each fill.
void TK_R_bearbeiten::grids_bauen() {
    auto grid = [this](const char* name, bool sortierbar) {
        TFilterGrid* g = grid_anlegen(name, sortierbar);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        return g;
    };
    FilterGrid1 = grid("FilterGrid1", true);
    FilterGrid1->sortier_richtung_setzen(Sortierrichtung::Absteigend);
    FilterGrid2 = grid("FilterGrid2", false);
    FilterGrid3 = grid("FilterGrid3", false);
    FilterGrid4 = grid("FilterGrid4", false);
}

// The stays on top (they take spare height); under them the treatments over the lab values
// beside the medications, then the remark and the button bar.
void TK_R_bearbeiten::anordnen() {
    auto* band = new QWidget(this);
    auto* band_lay = new QHBoxLayout(band);
    band_lay->setContentsMargins(0, 0, 0, 0);
    band_lay->setSpacing(4);
    auto* links = new QVBoxLayout;
    links->setSpacing(4);
    links->addWidget(FilterGrid4);
    links->addWidget(FilterGrid2);
    // The detail grids get fixed heights from zeilen_hoehe(); this stretch takes up what the
    // column beside them has in excess, so they stay at the top.
    links->addStretch(1);
    band_lay->addLayout(links, 1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(FilterGrid3);
    rechts->addStretch(1);
    band_lay->addLayout(rechts, 1);

    auto* unten = new QWidget(this);
    auto* unten_lay = new QVBoxLayout(unten);
    unten_lay->setContentsMargins(0, 4, 0, 0);
    unten_lay->setSpacing(4);
    unten_lay->addWidget(band);
    unten_lay->addWidget(GroupBox1);

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(4, 4, 4, 0);
    haupt->setSpacing(4);
    haupt->addWidget(FilterGrid1, 1);
    haupt->addWidget(unten);
    haupt->addWidget(Panel1);
}

// Two rows are the title row and one blank row. The fixed caption stands in until fuellen() sets
// the one from slot 5, and "Bearbeiten" waits for a click on a row with a record number.
void TK_R_bearbeiten::anfangs_zustand() {
    FilterGrid1->spalten_anzahl_setzen(kAufenthaltSpalten);
    FilterGrid1->zeilen_anzahl_setzen(2);
    titel_setzen(QStringLiteral("Beschwerden"));
    zeilen_hoehe(19);
    Button1->setEnabled(false);
}

// ---- Looks ----

void TK_R_bearbeiten::draw_style() {
    for (TFilterGrid* g : {FilterGrid1, FilterGrid2, FilterGrid3, FilterGrid4}) liste_stylen(g);
    bemerkung_faerben();
}

// Only reorders the arguments: buch_spalte_aussehen() wants the title font before the field font
// and the colours in the reverse order. Four colours of one type follow each other, so a swap here
// would still compile.
void TK_R_bearbeiten::NewColFeatures(TFilterGrid* grd, int aCol, const QString& fdname, const QString& ftname,
                                     int tausr, const QColor& dacl, const QColor& ftcl, const QColor& tcol,
                                     const QColor& tscl, int fdsize, int ftsize) {
    buch_spalte_aussehen(grd, aCol, ftname, ftsize, fdname, fdsize, tscl, tcol, ftcl, dacl, tausr);
}

void TK_R_bearbeiten::NewColFeatures1(TFilterGrid* grd, int acol, QChar typ, int ausr) {
    grd->spalte_typ_setzen(acol, ausr, typ);
}

void TK_R_bearbeiten::spalten_aussehen(TFilterGrid* grid) { buch_spalten_aussehen(grid); }

// The height from the settings counts only above 10, otherwise the caller's value does: a stored
// 10 gives 19 with vorgabe 19, a stored 11 gives 11. At 19 the treatment grid becomes 159 high
// (159.6 cut off).
void TK_R_bearbeiten::zeilen_hoehe(int vorgabe) {
    const int h = stamm_satz.spaltenhoehe > 10 ? stamm_satz.spaltenhoehe : vorgabe;
    for (TFilterGrid* g : {FilterGrid1, FilterGrid2, FilterGrid3, FilterGrid4}) g->zeilen_hoehe_setzen(h);
    // The treatment grid is 8.4 rows high; the others show all their rows.
    FilterGrid4->setFixedHeight(static_cast<int>(h * 8.4));
    ganz_hoch(FilterGrid2, kLaborZeilen, h);
    ganz_hoch(FilterGrid3, kMediZeilen, h);
}

// ---- Detail grids ----

void TK_R_bearbeiten::titel_setzen(const QString& medi_titel) {
    // Empties the treatment grid and labels it again, so it has to run before details_laden().
    // Column i is headed by slot 12 and the number i.
    FilterGrid4->spalten_anzahl_setzen(kDetailSpalten);
    FilterGrid4->zeilen_anzahl_setzen(kBehandlungZeilen);
    FilterGrid4->leeren();
    for (int i = 1; i < kDetailSpalten; ++i) FilterGrid4->titel_setzen(i, slot(12) + u' ' + QString::number(i));
    // Row 1 takes slot 12 and row 6 slot 17, the same slots the editor uses for its treatment
    // fields.
    for (int r = 1; r < kBehandlungZeilen; ++r) FilterGrid4->zelle_setzen(0, r, slot(11 + r));
    labor_medi_titel(medi_titel);
}

// Takes the first lab and the first medication record linked to the stay's id. Without such a
// record the grid concerned gets no rows here, so both callers run titel_setzen() beforehand.
void TK_R_bearbeiten::details_laden(const TBuch_satz& s) {
    zeilen_eintragen(FilterGrid4, behandlungs_zeilen(s));
    if (const auto lab = labor_verknuepft(s.kennung, Verknuepft::Erster)) zeilen_eintragen(FilterGrid2, labor_zeilen(*lab));
    if (const auto med = medi_verknuepft(s.kennung, Verknuepft::Erster)) zeilen_eintragen(FilterGrid3, medi_zeilen(*med));
}

// ---- Fills ----

bool TK_R_bearbeiten::tabelle_einrichten() {
    // The main window has already stepped back when the count is tested, also for a false result.
    haupt_zuruecktreten();
    draw_style();
    setWindowTitle(QStringLiteral("Krankenhaus/Reha bearbeiten/ansehen"));
    buch_pruefen();
    auswahl_code = 8;
    if (datensatz_anzahl < 1) {
        meldung(kKeineBuchdaten, MeldungArt::Information);
        FilterGrid1->breiten_anpassen();
        return false;
    }
    return true;
}

// Fills the table from the file in one pass. The order matters: counters and grids are reset, rows
// added, column types set, and only then is the table sorted, because the sort depends on the
// type.
void TK_R_bearbeiten::fuellen(bool suche, const std::function<bool(const TBuch_satz&)>& filter) {
    zeilen_zaehler_ = 0;
    treffer_anzahl = 0;
    details_geladen_ = false;
    details_geladen = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    draw_style();
    FilterGrid1->spalten_anzahl_setzen(kAufenthaltSpalten);
    // Starts with the title row and one blank row. The first hit uses that blank row and each
    // further hit adds one, so three hits end with four rows.
    FilterGrid1->zeilen_anzahl_setzen(2);
    Button2->setVisible(true);
    Button2->setEnabled(true);
    zeilen_hoehe(19);

    FilterGrid1->leeren();
    const QStringList titel = aufenthalt_titel(kor_menue_satz);
    for (int c = 0; c < kAufenthaltSpalten; ++c) FilterGrid1->titel_setzen(c, titel[c]);
    titel_setzen(slot(5));
    GroupBox1->setTitle(slot(17));
    Memo1->clear();

    // 0 means that no record is chosen yet; datei_einlesen() would take it as record 1.
    datensatz_nr = 0;
    const SatzDatei datei(buch_datei(endung::kSal), static_cast<int>(sizeof(TBuch_satz)));
    if (datei.existiert()) {
        TBuch_satz s;
        // A read error ends the scan; the rows found so far stay.
        datei.durchlaufen([&](int n, const char* p) {
            // The scan delivers raw bytes; copying them into a real record avoids relying on the
            // alignment of the read buffer.
            std::memcpy(&s, p, sizeof s);
            // Returning true goes on with the next record. Skipped records still count in n, so n
            // remains the position in the file and not the number of the hit.
            if (s.satz_art != TBuch_satz::kAufenthalt || !filter(s)) return true;
            if (treffer_anzahl >= 1) FilterGrid1->zeilen_anzahl_setzen(FilterGrid1->zeilen_anzahl() + 1);
            ++zeilen_zaehler_;
            ++treffer_anzahl;
            // FilterGrid1Click() reads cell 0 of the row back as the record number, which still
            // holds after sorting because the number travels with its row.
            const QStringList zeile = aufenthalt_zeile(s, n);
            for (int c = 0; c < kAufenthaltSpalten; ++c) FilterGrid1->zelle_setzen(c, zeilen_zaehler_, zeile[c]);
            if (!details_geladen_) {
                // Note and details of one stay: the first listed.
                Memo1->setPlainText(bemerkung_text(s));
                details_laden(s);
                details_geladen_ = true;
                details_geladen = 1;
            }
            return true;
        });
    }

    for (TFilterGrid* g : {FilterGrid1, FilterGrid2, FilterGrid3, FilterGrid4}) spalten_aussehen(g);
    bemerkung_schrift();
    for (int c = 0; c < kAufenthaltSpalten; ++c) {
        // Must come before the sort below, or dates would be compared without their column type.
        const AufenthaltSpaltenArt a = aufenthalt_spalten_art(c);
        NewColFeatures1(FilterGrid1, c, a.typ, a.ausrichtung);
    }
    for (TFilterGrid* g : {FilterGrid2, FilterGrid3, FilterGrid4})
        for (int c = 0; c < kDetailSpalten; ++c) NewColFeatures1(g, c, u' ', kLinks);

    if (!suche) {
        // Newest first when the window is first used; the date type sorts by the calendar.
        FilterGrid1->sortier_spalten_setzen(QStringList{QStringLiteral("Datum")});
        FilterGrid1->sortieren();
    } else {
        // A search keeps its hits in file order; the empty list removes the sort column left by an
        // earlier fill of the same window.
        FilterGrid1->sortier_spalten_setzen(QStringList{});
    }
    for (TFilterGrid* g : {FilterGrid2, FilterGrid3, FilterGrid4}) g->clearSelection();
    for (TFilterGrid* g : {FilterGrid1, FilterGrid2, FilterGrid3, FilterGrid4}) {
        g->spalten_info_anwenden();
        g->breiten_anpassen();
    }
    // Restored before the message below, so the wait cursor does not stay on while the user has to
    // answer it.
    QApplication::restoreOverrideCursor();

    if (treffer_anzahl < 1) {
        meldung(kKeineAufenthalte, MeldungArt::Information);
        // Without a hit the window is not brought up. If it was not open either, the main window
        // has to return, or nothing would be left on screen.
        if (!isVisible()) haupt_zurueckkehren();
    } else {
        FilterGrid1->zeile_waehlen(1);
        vorn_zeigen();
    }
    FilterGrid1->breiten_anpassen();
}

void TK_R_bearbeiten::daten_ansehen() {
    // Accepts every record, yet visits do not appear: fuellen() tests the kind before it asks the
    // filter.
    fuellen(false, [](const TBuch_satz&) { return true; });
}

// Copies the global search values into a request, so the filter works on one fixed set of values
// during the whole scan.
void TK_R_bearbeiten::daten_suchen() {
    Aufenthaltsanfrage a;
    a.art = such_art;
    a.begriff = such_begriff;
    a.vergleich = such_vergleich;
    a.exakt = kh_exakte_suche();
    fuellen(true, [a](const TBuch_satz& s) { return aufenthalt_gefunden(s, a); });
}

void TK_R_bearbeiten::datei_einlesen() {
    const int n = datensatz_nr == 0 ? 1 : datensatz_nr;
    zeilen_hoehe(21);
    titel_setzen(QStringLiteral("Beschwerden"));
    if (const auto s = buch_satz_lesen(n)) {
        lese_satz = *s;
        Memo1->setPlainText(bemerkung_text(*s));
        // A record of another kind gives its note only; its treatment rows and links are not
        // loaded.
        if (s->satz_art == TBuch_satz::kAufenthalt) details_laden(*s);
    }
    for (TFilterGrid* g : {FilterGrid2, FilterGrid4}) {
        spalten_aussehen(g);
        g->breiten_anpassen();
    }
    FilterGrid1->breiten_anpassen();
}

// ---- Handlers ----

void TK_R_bearbeiten::FilterGrid1Click() {
    // The title row is row 0, so a click there, or no current row at all, is taken as row 1.
    const int zeile = std::max(1, FilterGrid1->aktuelle_zeile());
    const QStringList zellen = FilterGrid1->zeile_texte(zeile);
    ListBox1->clear();
    ListBox1->addItems(zellen);
    const QString t = blank_trimmen(zellen.value(0));
    // An empty or non-numeric cell becomes 0, which keeps the editor button off.
    datensatz_nr = t.toInt();
    Button1->setEnabled(datensatz_nr >= 1 && satz_bearbeiten() != nullptr);
    // The blank row of an empty table must not load anything, since datei_einlesen() would turn
    // its 0 into record 1.
    if (!t.isEmpty()) datei_einlesen();
}

void TK_R_bearbeiten::Button1Click() { zum_editor(this, FilterGrid1, satz_bearbeiten(), &kor_menue_lesen); }

void TK_R_bearbeiten::Button2Click() {
    close();
    haupt_erneuern();
}

void TK_R_bearbeiten::Button3Click() {
    if (auswahl_code == 8 || auswahl_code == 2) hilfe_zeigen(800);
}

void TK_R_bearbeiten::Button4Click() {
    tabelle_exportieren(FilterGrid1, 1, 11, this);
}

// ---- The one window ----

namespace {
Einzelfenster<TK_R_bearbeiten> fenster;
}  // namespace

TK_R_bearbeiten* k_r_bearbeiten() { return fenster.holen(); }

void k_r_bearbeiten_freigeben() { fenster.freigeben(); }
