#pragma once
// The list grid of every table window: a string grid with per-column information (type
// letter, alignments, fonts, colours), sorting by a list of column captions, a row-colour
// callback, typed cell access, width fitting and the "#"-separated text export.
//
// Cell coordinates are (column, row) with row 0 the caption row and data rows from 1, as the
// table windows count them. The inherited view functions and the few table functions below
// (rowCount, currentRow, setCurrentCell …) keep Qt's own indexing (Qt row 0 is grid row 1).
// The cells live in the grid's own model as plain strings, one list per row.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QStringList>
#include <QTableView>

class QPainter;
#include <functional>
#include <optional>
#include <vector>

// Grid look, filled from the colour record by the appearance layer.
struct GridStil {
    QColor kopf_hintergrund, kopf_schrift, daten_hintergrund, daten_schrift;
    QColor verlauf_ende;                          // gradient end colour
    QColor auswahl_hintergrund, auswahl_schrift;  // selected row
    QColor wechsel_farbe;                         // alternate (even) rows
    bool kopf_verlauf = false, daten_verlauf = false, wechselzeilen = false;
    QFont kopf_font, daten_font;
};

// Text-drawing flags of the column information, each single-line and vertically centred.
enum Ausrichtung : int { kLinks = 36, kMitte = 37, kRechts = 38 };

// Value of a cell that holds no date: far in the past.
inline constexpr double kKeinDatum = -2147483647.0;

// Per-column information. Unset fonts and invalid colours are taken from the grid style.
// Type letters: "I", "C", "F" numbers; "D", "T", "d" date and time; anything else text.
struct SpaltenInfo {
    int tit_ausrichtung = kMitte;
    std::optional<QFont> tit_font;
    QColor tit_schrift, tit_farbe;
    QChar typ = u' ';
    int dez = 0;
    int dat_ausrichtung = kLinks;
    std::optional<QFont> dat_font;
    QColor dat_schrift, dat_farbe;
};

// Drawing state of a data cell.
struct ZellZustand {
    bool ausgewaehlt = false;  // in the selected row
    bool fokussiert = false;   // the current cell
    bool fest = false;         // in a fixed column (column 0 by default)
};

// What a data cell is drawn with; the row-colour callback may change every part.
struct ZellMalen {
    QBrush pinsel;       // background
    QColor schrift;      // font colour
    QFont font;
    int ausrichtung = kLinks;
};

// An alternate row's cell: the row's colour as background, the text readable on it
// (lesbare_schrift).
void wechselzeile_malen(ZellMalen& zelle, const QColor& farbe);

class TFilterGrid;
class GridModell;
// Row-colour callback: called for every data cell before it is drawn, after the grid has set
// the cell's look from the column information, the selection and the alternate-row rule.
using ZeilenFarbe = std::function<void(TFilterGrid& grid, ZellMalen& zelle, int spalte, int zeile,
                                       const ZellZustand& zustand)>;

enum class Sortierrichtung { Absteigend = 0, Aufsteigend = 1 };

// Drawn over a caption cell after the grid has drawn it (for example a turned title).
using KopfZeichner = std::function<void(QPainter& maler, const QRect& zelle, int spalte)>;

class TFilterGrid : public QTableView {
    Q_OBJECT
public:
    explicit TFilterGrid(QWidget* parent = nullptr);
    ~TFilterGrid() override;

    // Row count including the caption row (2 = caption row and one data row).
    int zeilen_anzahl() const;
    void zeilen_anzahl_setzen(int zeilen);
    int spalten_anzahl() const;
    void spalten_anzahl_setzen(int spalten);

    // Cell texts; row 0 is the caption row. Setting a cell outside the grid enlarges it.
    QString zelle(int spalte, int zeile) const;
    void zelle_setzen(int spalte, int zeile, const QString& text);
    QString titel(int spalte) const { return zelle(spalte, 0); }
    void titel_setzen(int spalte, const QString& text) { zelle_setzen(spalte, 0, text); }
    // The cells of one row, from column 0.
    QStringList zeile_texte(int zeile) const;

    // Typed cell access. datum: day number (with the time as fraction), kKeinDatum when the
    // text is no date. zahl/betrag: the number formed by the digits, signs, points and commas
    // of the text (German format, "1.234,50"), 0 when they form none; betrag is rounded to
    // four places.
    double datum(int spalte, int zeile) const;
    double zahl(int spalte, int zeile) const;
    double betrag(int spalte, int zeile) const;
    void datum_setzen(int spalte, int zeile, const QDate& datum);  // "dd.mm.yyyy"
    void zahl_setzen(int spalte, int zeile, double wert, int stellen = 0);  // "1.234,5"
    void betrag_setzen(int spalte, int zeile, double wert);                // "1.234,50"

    // Column information, created with defaults when the column has none yet.
    SpaltenInfo& spalte(int spalte);
    const SpaltenInfo* spalten_info(int spalte) const;
    // Type letter and data alignment of one column.
    void spalte_typ_setzen(int spalte, int dat_ausrichtung, QChar typ);
    // Redraws captions and cells after the column information changed.
    void spalten_info_anwenden();

    void breite_setzen(int spalte, int breite);
    int breite(int spalte) const;
    // Every column as wide as its widest text; spare width of the grid is spread over the
    // columns (again whenever the grid is resized, until a width is set by hand).
    void breiten_anpassen();

    void stil_setzen(const GridStil& stil);
    const GridStil& stil() const { return stil_; }
    void zeilen_farbe_setzen(ZeilenFarbe callback);
    // Height of every row, the caption row included.
    void zeilen_hoehe_setzen(int hoehe);
    // Height of the caption row alone (after zeilen_hoehe_setzen).
    void kopf_hoehe_setzen(int hoehe);
    void kopf_zeichner_setzen(KopfZeichner zeichner);
    const KopfZeichner& kopf_zeichner() const { return kopf_zeichner_; }
    // Columns drawn as fixed (not selected, not alternately coloured); 1 by default.
    void feste_spalten_setzen(int anzahl);
    int feste_spalten() const { return feste_spalten_; }

    // Sorting by a ';'-separated list of column captions. Ascending keeps rows of equal keys
    // in their order; descending is its exact reverse. Captions that name no column are
    // passed over; with none left the rows stay as they are.
    void sortier_spalten_setzen(const QString& liste);
    void sortier_spalten_setzen(const QStringList& titel);
    QStringList sortier_spalten() const { return sortier_spalten_; }
    void sortier_richtung_setzen(Sortierrichtung richtung);
    Sortierrichtung sortier_richtung() const { return richtung_; }
    void sortieren();
    // A click on a caption sorts by that column: ascending first, reversed by a second click.
    void titel_sortierung_setzen(bool an);
    bool titel_sortierung() const { return titel_sortierung_; }
    // Column that shows the sort icon, -1 when none.
    int sortier_spalte() const { return sortier_spalte_; }

    // Empties every cell, captions included; the size stays.
    void leeren();
    // Removes every data row whose cells are all blank.
    void leere_zeilen_loeschen();
    // Makes a data row the current, selected row.
    void zeile_waehlen(int zeile);
    // Current data row, 0 when there is none.
    int aktuelle_zeile() const;

    // Export lines: for rows von_zeile..last, the cells of columns von_spalte..bis_spalte
    // (-1: last column; columns beyond the grid give empty cells), each trimmed of blanks and
    // written as csv_zeile writes it.
    QStringList export_zeilen(int von_spalte = 0, int bis_spalte = -1, int von_zeile = 0) const;

    // Look of one data cell as it will be drawn (grid row from 1).
    ZellMalen zell_malen(int spalte, int zeile, const ZellZustand& zustand) const;
    // Look of one caption cell: background, font colour, font, alignment.
    ZellMalen kopf_malen(int spalte) const;

    // A data row that cannot be selected (by its place, e.g. a second caption row on top).
    void zeile_waehlbar_setzen(int zeile, bool waehlbar);

    // Table functions in Qt's indexing (row 0 is grid row 1).
    int rowCount() const;
    int columnCount() const;
    int currentRow() const { return currentIndex().row(); }
    int currentColumn() const { return currentIndex().column(); }
    void setCurrentCell(int zeile, int spalte);

signals:
    // The current row changed (mouse or keys) or a row was clicked.
    void klick();
    void doppelklick();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The view's fixed settings: caption row, delegate, row heights, selection by rows.
    void ansicht_einrichten();
    // Captions, selection and clicks to the grid's own signals.
    void verbindungen();
    // Every change of the cells or their number makes the next width fit measure again.
    void modell_beobachten();
    // A cell's text by Qt row (caption row -1); empty outside the grid.
    const QString& text(int spalte, int qt_zeile) const;
    void titel_geklickt(int spalte);
    void breiten_verteilen();

    GridModell* modell_;
    GridStil stil_;
    ZeilenFarbe zeilen_farbe_;
    KopfZeichner kopf_zeichner_;
    std::vector<std::optional<SpaltenInfo>> spalten_;
    QStringList sortier_spalten_;
    Sortierrichtung richtung_ = Sortierrichtung::Aufsteigend;
    bool titel_sortierung_ = true;
    int sortier_spalte_ = -1;
    int feste_spalten_ = 1;
    int still_ = 0;                  // > 0: no klick() for internal changes
    int zeile_vor_druck_ = -2;
    bool breiten_auto_ = false;
    bool breiten_intern_ = false;
    bool stil_gesetzt_ = false;
    bool zeilen_hoehe_fest_ = false;
    std::vector<int> natuerliche_breiten_;
    // The last width fit: the content's change count and the fonts it measured with.
    struct BreitenSchluessel {
        QFont kopf, daten, daten2;  // daten: row 1's font, daten2: row 2's (a row rule may differ)
        bool sortier_platz = false;
        bool operator==(const BreitenSchluessel&) const = default;
    };
    std::vector<BreitenSchluessel> breiten_schluessel_;
    unsigned inhalt_stand_ = 0;
    unsigned breiten_stand_ = ~0u;
};

// Target of an export: "" when the chosen name is not greater than " " (nothing is written),
// otherwise the name with ".csv" appended unless it contains ".csv" (exact case).
QString csv_dateiname(const QString& gewaehlt);
// One export cell: as it is, or, when it holds "#", a double quote or a line break, in double
// quotes with each inner quote doubled, so that a reader keeps it in its column.
QString csv_zelle(const QString& text);
// One export line: each cell as csv_zelle gives it, followed by "#".
QString csv_zeile(const QStringList& zellen);
// The export lines as file content: Windows-1252, each line ended by CR LF.
QByteArray export_bytes(const QStringList& zeilen);
// Writes the export file (replacing an existing one); false when it cannot be written.
bool export_schreiben(const QString& pfad, const QStringList& zeilen);
