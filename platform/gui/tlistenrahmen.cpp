/*
 * Gives a list grid its column looks, colours its cells at paint time and exports its rows as CSV.
 * The constructor hooks FilterGrid1RowColorProc into the grid, which hands it a prepared ZellMalen
 * to alter. Single columns and the standard look of all columns both end in
 * spalte_aussehen_setzen, where the values are stored per column and the colour rule later finds
 * them. spalten_standard copies out of the grid's style, so draw_style has to come before it.
 */
#include "tlistenrahmen.h"

#include "platform/gui/dialoge.h"
#include "platform/meldung.h"

QString export_fehler_meldung(const QString& pfad) {
    return QStringLiteral(
               "\n  Die Datei \"%1\" konnte nicht geschrieben werden.  \n  Die Daten wurden nicht exportiert.  \n")
        .arg(pfad);
}

TListenRahmen::TListenRahmen(TFilterGrid* grid, Zeilenfamilie familie) : grid_(grid), familie_(familie) {
    // The handler keeps the address of this frame, so the frame has to stay in place for as long
    // as the grid can paint.
    grid_->zeilen_farbe_setzen([this](TFilterGrid& g, ZellMalen& m, int s, int z, const ZellZustand& zu) {
        FilterGrid1RowColorProc(g, m, s, z, zu);
    });
}

namespace {
// An empty name or a size of 0 or less keeps that part of `basis`. A font set in pixels reports a
// point size of -1, so it falls under this rule too when spalten_standard passes its size on.
QFont schrift(const QString& name, int groesse, const QFont& basis) {
    QFont f = basis;
    if (!name.isEmpty()) f.setFamily(name);
    if (groesse > 0) f.setPointSize(groesse);
    return f;
}
}  // namespace

// Overwrites all the look fields together: a caller that wants to keep one has to pass its present
// value, as NewColFeatures does for the fonts. A colour left invalid in dat_farbe makes the
// row-colour rule fall back to the style's data background.
void spalte_aussehen_setzen(TFilterGrid* grid, int spalte, const SpaltenAussehen& a) {
    SpaltenInfo& s = grid->spalte(spalte);
    s.tit_font = a.kopf_font;
    s.dat_font = a.daten_font;
    s.tit_schrift = a.kopf_schrift;
    s.tit_farbe = a.kopf_farbe;
    s.dat_schrift = a.daten_schrift;
    s.dat_farbe = a.daten_farbe;
    s.tit_ausrichtung = a.kopf_ausrichtung;
}

void TListenRahmen::NewColFeatures(int spalte, int ftsize, int fdsize, const QColor& tscl, const QColor& tcol,
                                   const QColor& dscl, const QColor& dcol, int tausr, const QString& ftname,
                                   const QString& fdname) {
    // A name or size left out keeps the column's font (the grid's font when it has none).
    const SpaltenInfo& s = grid_->spalte(spalte);
    // The fonts are copied into the new look before the column is written, so reading from `s`
    // while building it is sound even though the call changes the same column.
    spalte_aussehen_setzen(
        grid_, spalte,
        {schrift(ftname, ftsize, s.tit_font ? *s.tit_font : grid_->font()),
         schrift(fdname, fdsize, s.dat_font ? *s.dat_font : grid_->font()), tscl, tcol, dscl, dcol, tausr});
}

void TListenRahmen::NewColFeatures1(int spalte, int dausr, QChar typ) { grid_->spalte_typ_setzen(spalte, dausr, typ); }

void TListenRahmen::draw_style(const GridStil& stil) { grid_->stil_setzen(stil); }

// Works on the style and the column count as they are at the call; after a change to either it has
// to run again. The header cells get the same look either way, `nr_kopffarben` changes only the
// data cells of column 0.
void TListenRahmen::spalten_standard(bool nr_kopffarben) {
    const GridStil& s = grid_->stil();
    for (int c = 0; c < grid_->spalten_anzahl(); ++c) {
        const bool kopf = nr_kopffarben && c == 0;
        const QFont& df = kopf ? s.kopf_font : s.daten_font;
        NewColFeatures(c, s.kopf_font.pointSize(), df.pointSize(), s.kopf_schrift, s.kopf_hintergrund,
                       kopf ? s.kopf_schrift : s.daten_schrift, kopf ? s.kopf_hintergrund : s.daten_hintergrund, kMitte,
                       s.kopf_font.family(), df.family());
    }
}

void TListenRahmen::fuellung_abschliessen(const QString& sortier_spalte, Sortierrichtung richtung,
                                          bool leere_loeschen) {
    // Painting is held back so that no half-sorted state shows. The widths are fitted last, when
    // the rows are in place and the empty ones are gone.
    grid_->setUpdatesEnabled(false);
    if (!sortier_spalte.isEmpty()) {
        grid_->sortier_spalten_setzen(QStringList{sortier_spalte});
        grid_->sortier_richtung_setzen(richtung);
        grid_->sortieren();
    }
    grid_->spalten_info_anwenden();
    if (leere_loeschen) grid_->leere_zeilen_loeschen();
    grid_->breiten_anpassen();
    grid_->setUpdatesEnabled(true);
}

void TListenRahmen::FilterGrid1RowColorProc(TFilterGrid& grid, ZellMalen& m, int spalte, int zeile,
                                            const ZellZustand& zu) const {
    // The grid has set the selected-row font colour already.
    const GridStil& s = grid.stil();
    // These cells keep the look prepared for them and are left out of the alternate-row step
    // below.
    const bool besonders = zu.ausgewaehlt || zu.fokussiert || zu.fest;
    if ((familie_ == Zeilenfamilie::C || familie_ == Zeilenfamilie::D) && zu.ausgewaehlt && !zu.fest &&
        s.auswahl_hintergrund.isValid())
        m.pinsel = QBrush(s.auswahl_hintergrund);
    // Row 0 holds the captions and is skipped. With heute = 45000 a cell of 44999 or 45000 is due
    // and one of 45001 is not. Selected due cells are set to normal weight, the others to bold.
    if (familie_ == Zeilenfamilie::A && spalte == 1 && zeile > 0) {
        // A text that is no date reads as far in the past, so it counts as due, unless the
        // window colours only real dates.
        const double tag = grid.datum(1, zeile);
        if (tag <= faellig_.heute && !(faellig_.nur_gueltige && tag == kKeinDatum)) {
            m.schrift = faellig_.schrift;
            if (zu.ausgewaehlt) {
                m.pinsel = QBrush(faellig_.ausgewaehlt_hintergrund);
                m.font.setBold(false);
            } else {
                m.pinsel = QBrush(faellig_.faellig_hintergrund);
                m.font.setBold(true);
            }
        }
    }
    // Reaches rows 2, 4, 6 and so on from column 1; odd rows stay as the steps above left them.
    if (zeile > 0 && spalte > 0 && !besonders && zeile % 2 == 0) {
        // Family D keeps the data background; the others take the alternate colour when on.
        const bool wechsel = familie_ != Zeilenfamilie::D && s.wechselzeilen && s.wechsel_farbe.isValid();
        const SpaltenInfo* info = grid.spalten_info(spalte);
        // The column's own data background goes before the one of the style.
        const QColor daten = info && info->dat_farbe.isValid() ? info->dat_farbe : s.daten_hintergrund;
        if (wechsel) {
            wechselzeile_malen(m, s.wechsel_farbe);
        } else {
            m.pinsel = QBrush(daten);
            // Family D undoes the grid's alternate row, the text colour it took for it too.
            if (s.wechselzeilen && s.wechsel_farbe.isValid()) {
                // The font colour is settled from the weakest source to the strongest: palette,
                // style, then the column's own colour.
                m.schrift = s.daten_schrift.isValid() ? s.daten_schrift : grid.palette().color(QPalette::Text);
                if (info && info->dat_schrift.isValid()) m.schrift = info->dat_schrift;
            }
        }
    }
}

// Row 0 is the caption row and counts as no record. " 42 " gives 42 and "12a" gives 0, so a cell
// that really holds 0 looks the same to the caller as no record.
int TListenRahmen::FilterGrid1Click() const {
    const int z = grid_->aktuelle_zeile();
    if (z < 1) return 0;
    bool ok = false;
    const int n = grid_->zelle(0, z).trimmed().toInt(&ok);
    return ok ? n : 0;
}

// False covers both a cancelled dialog and a failed write. The failed write has already been
// reported to the user here, so the caller need not do it again.
bool TListenRahmen::exportieren(QWidget* eltern, const QString& ordner, int von_spalte, int bis_spalte) const {
    const QString ziel =
        csv_dateiname(datei_speichern_dialog(QStringLiteral("Speichern unter"), ordner, kExportFilter, eltern));
    if (ziel.isEmpty()) return false;
    if (!export_schreiben(ziel, grid_->export_zeilen(von_spalte, bis_spalte, 0))) {
        meldung(export_fehler_meldung(ziel), MeldungArt::Fehler);
        return false;
    }
    meldung(kExportiert, MeldungArt::Information);
    return true;
}
