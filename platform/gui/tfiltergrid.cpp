/*
 * Shows a table of strings whose caption row counts as row 0, so data row 1 of the public methods
 * is row 0 of the Qt model. Cell texts live in `GridModell`, while fonts, colours and types come
 * from the column information and the style; `Kopf` and `Zeichner` ask `kopf_malen()` and
 * `zell_malen()` for the result at each painting. Two counters tie the methods together: `still_`
 * holds back `klick()` while the grid itself changes rows, and `inhalt_stand_` tells the width fit
 * whether texts changed. `breiten_intern_` likewise separates the grid's own width changes from a
 * user's dragging. Sorting moves whole rows inside the model, and the export reads the texts in
 * the order shown.
 */
#include "tfiltergrid.h"

#include <QAbstractTableModel>
#include <QItemSelectionModel>

#include <QCollator>
#include <QHash>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include "storage/datei_ersetzen.h"
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/datum.h"
#include "platform/gui/lesbar.h"
#include "platform/short_string.h"

namespace {

// Trims the characters up to and including the blank at both ends.
QString blanks_weg(const QString& s) {
    qsizetype a = 0, e = s.size();
    while (a < e && s[a].unicode() <= 0x20) ++a;
    while (e > a && s[e - 1].unicode() <= 0x20) --e;
    return s.mid(a, e - a);
}

// A column whose type neither this nor the next function accepts is sorted as text.
bool ist_zahlentyp(QChar t) { return t == u'I' || t == u'C' || t == u'F'; }
bool ist_datumstyp(QChar t) { return t == u'D' || t == u'T' || t == u'd'; }

// Reads a number out of a text with other characters around it: "1.234,50 EUR" is cut down to
// "1.234,50" before it is read. Text that gives no number counts as 0, so callers cannot tell it
// from a real zero.
double zahl_aus_text(const QString& text) {
    QString s;
    for (QChar c : text)
        if (c.isDigit() || c == u'-' || c == u'+' || c == u'.' || c == u',') s += c;
    if (s.startsWith(u'+')) s.remove(0, 1);
    if (s.isEmpty()) return 0.0;
    if (auto w = betrag_lesen(s)) return *w;
    // A single point without a comma is taken as the decimal sign ("72.5").
    if (!s.contains(u',') && s.count(u'.') == 1) {
        // Reached only when the text could not be read as it stands; the point is swapped for a
        // comma in a copy and the reading tried once more.
        QString t = s;
        t.replace(u'.', u',');
        if (auto w = betrag_lesen(t)) return *w;
    }
    return 0.0;
}

// Gives a day number with the time of day as its fraction. A time alone gives just the fraction,
// and a text that is neither gives kKeinDatum.
double datum_aus_text(const QString& text) {
    const QString t = blanks_weg(text);
    if (auto d = datum_tagnummer(t)) return *d;
    // A date with a time behind it; a date stored short holds blanks of its own ("1 .1 .26").
    for (qsizetype i = t.indexOf(u' '); i > 0; i = t.indexOf(u' ', i + 1)) {
        // The part before each blank is tried from left to right, and the first that reads as a
        // date wins: "1 .1 .26 14:30" tries "1", then "1 .1", then "1 .1 .26".
        const auto d = datum_tagnummer(t.left(i));
        if (!d) continue;
        const QString rest = t.mid(i).trimmed();
        if (auto z = zeit_bruchteil(rest)) return *d + *z;
        // Words behind the time are ignored by reading the first word alone. If that is no time
        // either, the date still counts, without a fraction.
        if (auto z = zeit_bruchteil(rest.section(u' ', 0, 0))) return *d + *z;
        return *d;
    }
    if (auto z = zeit_bruchteil(t)) return *z;
    return kKeinDatum;
}

// The low two bits choose the horizontal place, bits 4 and 8 the vertical one, with 4 winning over
// 8. For example 6 = 4 + 2 is right-aligned and vertically centred, and 0 is top left.
Qt::Alignment qt_ausrichtung(int flags) {
    Qt::Alignment a;
    switch (flags & 3) {
        case 1: a = Qt::AlignHCenter; break;
        case 2: a = Qt::AlignRight; break;
        default: a = Qt::AlignLeft; break;
    }
    if (flags & 4) a |= Qt::AlignVCenter;
    else if (flags & 8) a |= Qt::AlignBottom;
    else a |= Qt::AlignTop;
    return a;
}

// The gradient needs a single starting colour, so it is drawn only for a solid brush and a valid
// end colour. Every other brush, such as a pattern set by a row rule, is painted as it is.
void flaeche_fuellen(QPainter* p, const QRect& r, const QBrush& pinsel, bool verlauf, const QColor& ende) {
    if (verlauf && ende.isValid() && pinsel.style() == Qt::SolidPattern) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0.0, pinsel.color());
        g.setColorAt(1.0, ende);
        p->fillRect(r, g);
    } else {
        p->fillRect(r, pinsel);
    }
}

// Blank kept between a cell's text and each side of the cell.
constexpr int kTextRand = 3;
// A data cell is one pixel narrower than its column when the grid lines show.
int gitter_breite(const QTableView& v) { return v.showGrid() ? 1 : 0; }

// A cell's text is drawn on one line: its line breaks as blanks.
QChar gezeichnet(QChar ch) { return ch == u'\n' || ch == u'\r' ? QChar(u' ') : ch; }
// Must treat the same characters as gezeichnet(), which the width fit measures with. Each break
// becomes one blank, so "\r\n" turns into two.
QString einzeilig(QString text) { return text.replace(u'\n', u' ').replace(u'\r', u' '); }

// The margin taken off both sides here is added again by breiten_anpassen() as 2 * kTextRand; the
// two have to change together or fitted texts are cut off.
void text_zeichnen(QPainter* p, const QRect& r, const ZellMalen& m, const QString& text) {
    p->setFont(m.font);
    p->setPen(m.schrift);
    p->drawText(r.adjusted(kTextRand, 0, -kTextRand, 0), qt_ausrichtung(m.ausrichtung) | Qt::TextSingleLine,
                einzeilig(text));
}

// Caption row: drawn from the column information, with the sort icon.
class Kopf : public QHeaderView {
public:
    explicit Kopf(TFilterGrid* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid) {
        setSectionsClickable(true);
        setHighlightSections(false);
        setDefaultAlignment(Qt::AlignCenter);
    }
    int hoehe = 0;  // 0: from the font

protected:
    void paintSection(QPainter* p, const QRect& r, int spalte) const override {
        if (!r.isValid()) return;
        const ZellMalen m = grid_->kopf_malen(spalte);
        p->save();
        flaeche_fuellen(p, r, m.pinsel, grid_->stil().kopf_verlauf, grid_->stil().verlauf_ende);
        const QColor linie = m.pinsel.color().darker(150);
        p->setPen(linie);
        p->drawLine(r.topRight(), r.bottomRight());
        p->drawLine(r.bottomLeft(), r.bottomRight());
        QRect text_r = r;
        if (spalte == grid_->sortier_spalte()) {
            // The caption gives up 14 pixels for the icon so that the two don't overlap;
            // breiten_anpassen() allows 18 for it.
            text_r.adjust(0, 0, -14, 0);
            // Sort icon: a medium line chevron, pointing up for ascending.
            const int mx = r.right() - 9, my = r.center().y();
            QPen pen(m.schrift, 1.5);
            p->setPen(pen);
            p->setRenderHint(QPainter::Antialiasing, true);
            const bool auf = grid_->sortier_richtung() == Sortierrichtung::Aufsteigend;
            // With d = -1 the outer ends lie at my + 2 and the middle at my - 2. Since y grows
            // downward, that points up.
            const int d = auf ? -1 : 1;
            p->drawLine(QPointF(mx - 4, my - 2 * d), QPointF(mx, my + 2 * d));
            p->drawLine(QPointF(mx, my + 2 * d), QPointF(mx + 4, my - 2 * d));
            p->setRenderHint(QPainter::Antialiasing, false);
        }
        text_zeichnen(p, text_r, m, grid_->titel(spalte));
        p->restore();
        // The callback draws last, over the finished caption, and between its own save and
        // restore, so pen or font changes it makes don't reach the next section.
        if (grid_->kopf_zeichner()) {
            p->save();
            grid_->kopf_zeichner()(*p, r, spalte);
            p->restore();
        }
    }

    QSize sectionSizeFromContents(int spalte) const override {
        const ZellMalen m = grid_->kopf_malen(spalte);
        const QFontMetrics fm(m.font);
        const int h = hoehe > 0 ? hoehe : fm.height() + 10;
        return QSize(fm.horizontalAdvance(grid_->titel(spalte)) + 10, h);
    }

private:
    TFilterGrid* grid_;
};

// Data cells: drawn from the column information and the row-colour callback.
class Zeichner : public QStyledItemDelegate {
public:
    explicit Zeichner(TFilterGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    // The model's row is raised by one on the way to zell_malen() and zelle(), which count the
    // caption as row 0.
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
        ZellZustand z;
        z.ausgewaehlt = opt.state & QStyle::State_Selected;
        // A fixed column never shows the focus, even when the current cell lies in it.
        z.fokussiert = (opt.state & QStyle::State_HasFocus) && index.column() >= grid_->feste_spalten();
        z.fest = index.column() < grid_->feste_spalten();
        const ZellMalen m = grid_->zell_malen(index.column(), index.row() + 1, z);
        p->save();
        const GridStil& s = grid_->stil();
        // Fixed cells follow the caption's gradient setting even when selected. Data cells lose
        // theirs while selected, so that the selection colour stays even.
        const bool verlauf = z.fest ? s.kopf_verlauf : (s.daten_verlauf && !z.ausgewaehlt);
        flaeche_fuellen(p, opt.rect, m.pinsel, verlauf, s.verlauf_ende);
        text_zeichnen(p, opt.rect, m, grid_->zelle(index.column(), index.row() + 1));
        p->restore();
    }

private:
    TFilterGrid* grid_;
};

// text() returns a reference, so its answer for a cell outside the table has to be an object that
// outlives the call.
const QString kLeer;

}  // namespace

// The cells as plain strings: one list per data row, each as long as the column count, and
// the captions. Cell changes are not announced one by one: the grid repaints once.
class GridModell : public QAbstractTableModel {
public:
    explicit GridModell(QObject* eltern) : QAbstractTableModel(eltern) {}

    int rowCount(const QModelIndex& p = QModelIndex()) const override {
        // A valid parent is a cell, and cells in a flat table have no children; a view would
        // otherwise take the table for a tree.
        return p.isValid() ? 0 : static_cast<int>(zeilen.size());
    }
    int columnCount(const QModelIndex& p = QModelIndex()) const override {
        return p.isValid() ? 0 : static_cast<int>(titel.size());
    }
    QVariant data(const QModelIndex& i, int rolle) const override {
        if (rolle != Qt::DisplayRole && rolle != Qt::EditRole) return QVariant();
        if (!i.isValid() || i.row() >= rowCount() || i.column() >= columnCount()) return QVariant();
        return zeilen[static_cast<size_t>(i.row())][i.column()];
    }
    QVariant headerData(int abschnitt, Qt::Orientation o, int rolle) const override {
        if (o != Qt::Horizontal || rolle != Qt::DisplayRole || abschnitt < 0 || abschnitt >= columnCount())
            return QVariant();
        return titel[abschnitt];
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        if (!i.isValid()) return Qt::NoItemFlags;
        const size_t r = static_cast<size_t>(i.row());
        // `gesperrt` is only as long as the last row ever locked or unlocked needs, so a row
        // beyond its end counts as selectable.
        if (r < gesperrt.size() && gesperrt[r]) return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    void zeilen_setzen(int n) {
        const int alt = rowCount();
        if (n == alt) return;
        if (n > alt) {
            beginInsertRows(QModelIndex(), alt, n - 1);
            // New rows get an empty text for each column at once, because the readers index a row
            // by column without checking its length.
            QStringList leer;
            leer.resize(titel.size());
            zeilen.resize(static_cast<size_t>(n), leer);
            endInsertRows();
        } else {
            beginRemoveRows(QModelIndex(), n, alt - 1);
            zeilen.resize(static_cast<size_t>(n));
            // The marks of dropped rows go with them; otherwise rows added later at the same
            // places would start out locked.
            if (gesperrt.size() > static_cast<size_t>(n)) gesperrt.resize(static_cast<size_t>(n));
            endRemoveRows();
        }
    }
    // Captions and every row are resized between the begin and end calls, so no view sees rows
    // whose length differs from the column count.
    void spalten_setzen(int n) {
        const int alt = columnCount();
        if (n == alt) return;
        if (n > alt) beginInsertColumns(QModelIndex(), alt, n - 1);
        else beginRemoveColumns(QModelIndex(), n, alt - 1);
        titel.resize(n);
        for (QStringList& z : zeilen) z.resize(n);
        if (n > alt) endInsertColumns();
        else endRemoveColumns();
    }
    // Removes the data rows [von, bis].
    void zeilen_entfernen(int von, int bis) {
        beginRemoveRows(QModelIndex(), von, bis);
        zeilen.erase(zeilen.begin() + von, zeilen.begin() + bis + 1);
        // The marks may end inside the removed range: with 3 marks and rows 2 to 5 removed, only
        // mark 2 is erased. Later marks move up along with their rows.
        if (gesperrt.size() > static_cast<size_t>(von))
            gesperrt.erase(gesperrt.begin() + von, gesperrt.begin() + std::min(static_cast<int>(gesperrt.size()), bis + 1));
        endRemoveRows();
    }
    void alles_geaendert() {
        // An empty table has no valid corner cells to name, so it sends no notice.
        if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }

    std::vector<QStringList> zeilen;
    QStringList titel;
    std::vector<bool> gesperrt;  // rows that cannot be selected, by place
};

// The order counts: setting the model also creates the selection model, which verbindungen() then
// connects to.
TFilterGrid::TFilterGrid(QWidget* parent) : QTableView(parent), modell_(new GridModell(this)) {
    ansicht_einrichten();
    verbindungen();
    modell_beobachten();
}

void TFilterGrid::ansicht_einrichten() {
    // The caption row first: the model is then joined to its final headers once.
    auto* kopf = new Kopf(this);
    setHorizontalHeader(kopf);
    setModel(modell_);
    setItemDelegate(new Zeichner(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(8);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // Lets a column be narrowed to nothing, which breite_setzen() allows with a width of 0.
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // The view's own sorting stays off because a click on a caption goes to titel_geklickt(),
    // which sorts the rows in the model itself.
    setSortingEnabled(false);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
}

void TFilterGrid::verbindungen() {
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TFilterGrid::titel_geklickt);
    // A width change that the grid didn't make itself is the user's, and from then on a resize of
    // the window no longer spreads the widths anew.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int, int, int) {
        if (!breiten_intern_) breiten_auto_ = false;
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& jetzt, const QModelIndex& vorher) {
                // Reports a move to another row, by mouse or keyboard, but neither a move within
                // the row nor one made while `still_` is raised.
                if (still_ == 0 && jetzt.row() != vorher.row() && jetzt.row() >= 0) emit klick();
            });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        // A click on the row that was already current changes no row, so it is reported here. With
        // row 2 current, a click on row 5 is reported by currentChanged alone, since 5 differs
        // from the remembered 2; a second click on row 5 is reported here. The value -2 then
        // matches no row, not even -1 for none.
        if (i.row() == zeile_vor_druck_) emit klick();
        zeile_vor_druck_ = -2;
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { emit doppelklick(); });
}

void TFilterGrid::modell_beobachten() {
    // Any notice from the model makes the stored natural widths out of date; breiten_anpassen()
    // compares this counter with the one it last measured at.
    const auto geaendert = [this] { ++inhalt_stand_; };
    connect(modell_, &QAbstractItemModel::dataChanged, this, geaendert);
    connect(modell_, &QAbstractItemModel::headerDataChanged, this, geaendert);
    connect(modell_, &QAbstractItemModel::rowsInserted, this, geaendert);
    connect(modell_, &QAbstractItemModel::rowsRemoved, this, geaendert);
    connect(modell_, &QAbstractItemModel::columnsInserted, this, geaendert);
    connect(modell_, &QAbstractItemModel::columnsRemoved, this, geaendert);
    connect(modell_, &QAbstractItemModel::modelReset, this, geaendert);
    connect(modell_, &QAbstractItemModel::layoutChanged, this, geaendert);
}

TFilterGrid::~TFilterGrid() {
    // The model outlives this part of the grid and signals while the view is taken down.
    disconnect(modell_, nullptr, this, nullptr);
    if (selectionModel()) disconnect(selectionModel(), nullptr, this, nullptr);
}

int TFilterGrid::rowCount() const { return modell_->rowCount(); }

int TFilterGrid::columnCount() const { return modell_->columnCount(); }

// Counts data rows from 0 as Qt does, unlike zeile_waehlen(), where the first data row is 1.
void TFilterGrid::setCurrentCell(int zeile, int spalte) { setCurrentIndex(modell_->index(zeile, spalte)); }

int TFilterGrid::zeilen_anzahl() const { return rowCount() + 1; }

// The count includes the caption row: 5 gives 4 data rows, and both 0 and 1 give none. Removing
// rows can move the current cell, which `still_` keeps from being reported as a click. It is a
// counter and not a flag, so such calls may nest.
void TFilterGrid::zeilen_anzahl_setzen(int zeilen) {
    ++still_;
    modell_->zeilen_setzen(std::max(0, zeilen - 1));
    --still_;
}

int TFilterGrid::spalten_anzahl() const { return columnCount(); }

void TFilterGrid::spalten_anzahl_setzen(int spalten) {
    ++still_;
    // The earlier value is put back instead of false, so a caller that had already marked its
    // changes as internal stays marked.
    const bool intern = breiten_intern_;
    breiten_intern_ = true;
    modell_->spalten_setzen(std::max(0, spalten));
    breiten_intern_ = intern;
    --still_;
    // Information about removed columns is dropped, also what spalte() stored ahead for columns
    // beyond the new count. Set the column count first and the information afterwards.
    if (spalten_.size() > static_cast<size_t>(columnCount())) spalten_.resize(static_cast<size_t>(columnCount()));
}

// Row -1 is the caption row here, as the public row number less one. The reference points into the
// model, so it must not be kept across a change of cells, rows or columns.
const QString& TFilterGrid::text(int spalte, int qt_zeile) const {
    if (spalte < 0 || spalte >= columnCount() || qt_zeile < -1 || qt_zeile >= rowCount()) return kLeer;
    if (qt_zeile < 0) return modell_->titel[spalte];
    return modell_->zeilen[static_cast<size_t>(qt_zeile)][spalte];
}

QString TFilterGrid::zelle(int spalte, int zeile) const { return text(spalte, zeile - 1); }

// Writing outside the table enlarges it, while a negative column or row is ignored. An unchanged
// text returns early, which saves a repaint and leaves the measured widths valid.
void TFilterGrid::zelle_setzen(int spalte, int zeile, const QString& t) {
    if (spalte < 0 || zeile < 0) return;
    if (spalte >= columnCount()) spalten_anzahl_setzen(spalte + 1);
    if (zeile == 0) {
        if (modell_->titel[spalte] == t) return;
        modell_->titel[spalte] = t;
        // This notice also raises `inhalt_stand_` through modell_beobachten(), so captions need no
        // counting of their own, unlike the data cells below.
        emit modell_->headerDataChanged(Qt::Horizontal, spalte, spalte);
        return;
    }
    // Row 5 asks for a count of 6, that is 5 data rows, so index 4 exists for the next access.
    if (zeile - 1 >= rowCount()) zeilen_anzahl_setzen(zeile + 1);
    QString& z = modell_->zeilen[static_cast<size_t>(zeile - 1)][spalte];
    if (z == t) return;
    z = t;
    // No change notice per cell: one repaint of what shows, and the next width fit measures.
    ++inhalt_stand_;
    viewport()->update();
}

QStringList TFilterGrid::zeile_texte(int zeile) const {
    if (zeile == 0) return modell_->titel;
    if (zeile < 0 || zeile - 1 >= rowCount()) {
        // A row outside the table still yields one empty text per column, so callers can index the
        // result like any other row.
        QStringList leer;
        leer.resize(columnCount());
        return leer;
    }
    return modell_->zeilen[static_cast<size_t>(zeile - 1)];
}

double TFilterGrid::datum(int spalte, int zeile) const { return datum_aus_text(text(spalte, zeile - 1)); }

double TFilterGrid::zahl(int spalte, int zeile) const { return zahl_aus_text(text(spalte, zeile - 1)); }

double TFilterGrid::betrag(int spalte, int zeile) const {
    // Rounds to four decimals, halves away from zero: 12.34567 becomes 123456.7, then 123457, then
    // 12.3457.
    return std::round(zahl_aus_text(text(spalte, zeile - 1)) * 10000.0) / 10000.0;
}

void TFilterGrid::datum_setzen(int spalte, int zeile, const QDate& d) {
    zelle_setzen(spalte, zeile, d.isValid() ? datum_text_aus(d) : kLeeresDatum);
}

void TFilterGrid::zahl_setzen(int spalte, int zeile, double wert, int stellen) {
    zelle_setzen(spalte, zeile, betrag_text(wert, stellen));
}

void TFilterGrid::betrag_setzen(int spalte, int zeile, double wert) {
    zelle_setzen(spalte, zeile, betrag_text(wert, 2));
}

// Creates the information on first use, also for a column the table doesn't have yet; a negative
// number means column 0. The list may grow here, which makes references from earlier calls
// invalid.
SpaltenInfo& TFilterGrid::spalte(int spalte) {
    const size_t c = static_cast<size_t>(std::max(0, spalte));
    if (spalten_.size() <= c) spalten_.resize(c + 1);
    if (!spalten_[c]) spalten_[c] = SpaltenInfo{};
    return *spalten_[c];
}

// Null means nothing was set for the column, and callers then fall back to the style. Unlike
// spalte(), asking here creates nothing.
const SpaltenInfo* TFilterGrid::spalten_info(int spalte) const {
    if (spalte < 0 || static_cast<size_t>(spalte) >= spalten_.size() || !spalten_[static_cast<size_t>(spalte)])
        return nullptr;
    return &*spalten_[static_cast<size_t>(spalte)];
}

void TFilterGrid::spalte_typ_setzen(int spalte_nr, int dat_ausrichtung, QChar typ) {
    SpaltenInfo& s = spalte(spalte_nr);
    s.dat_ausrichtung = dat_ausrichtung;
    s.typ = typ;
}

// The grid can't notice changes made through the reference from spalte(), so this has to be called
// after them to have captions and cells redrawn.
void TFilterGrid::spalten_info_anwenden() {
    horizontalHeader()->viewport()->update();
    horizontalHeader()->updateGeometry();
    viewport()->update();
}

void TFilterGrid::breite_setzen(int spalte_nr, int b) {
    if (spalte_nr < 0 || spalte_nr >= columnCount()) return;
    // A width set by hand ends the automatic spreading until breiten_anpassen() is called again.
    breiten_auto_ = false;
    breiten_intern_ = true;
    setColumnWidth(spalte_nr, std::max(0, b));
    breiten_intern_ = false;
}

int TFilterGrid::breite(int spalte_nr) const { return columnWidth(spalte_nr); }

void TFilterGrid::breiten_anpassen() {
    // What the natural widths depend on besides the cells: each column's fonts and whether
    // its title keeps room for the sort icon.
    std::vector<BreitenSchluessel> schluessel(static_cast<size_t>(columnCount()));
    for (int c = 0; c < columnCount(); ++c) {
        BreitenSchluessel& k = schluessel[static_cast<size_t>(c)];
        k.kopf = kopf_malen(c).font;
        ZellZustand z;
        z.fest = c < feste_spalten_;
        // Asking zell_malen() also runs the row-colour callback, so a font set there is measured.
        // Row 1 is asked for even when the table has no data rows.
        k.daten = zell_malen(c, 1, z).font;
        // A row rule can give the first row its own font (the data screen's second caption row):
        // the rows after it are measured with theirs too.
        k.daten2 = zeilen_anzahl() > 2 ? zell_malen(c, 2, z).font : k.daten;
        k.sortier_platz = titel_sortierung_ || c == sortier_spalte_;
    }
    // Unchanged since the last fit: its widths stand (only the spare width is spread again).
    if (breiten_stand_ != inhalt_stand_ || schluessel != breiten_schluessel_ ||
        natuerliche_breiten_.size() != static_cast<size_t>(columnCount())) {
        natuerliche_breiten_.assign(static_cast<size_t>(columnCount()), 0);
        for (int c = 0; c < columnCount(); ++c) {
            const BreitenSchluessel& k = schluessel[static_cast<size_t>(c)];
            // The caption sets the lower limit of the column, so a column without texts is as wide
            // as its caption needs.
            int w = QFontMetrics(k.kopf).horizontalAdvance(titel(c)) + 12;
            // Room for the sort icon on every title a click can sort by.
            if (k.sortier_platz) w += 18;
            const QFontMetrics fm(k.daten);
            const QFontMetricsF fmf(k.daten);
            const std::optional<QFontMetrics> fm2 =
                k.daten2 == k.daten ? std::nullopt : std::optional<QFontMetrics>(k.daten2);
            const std::optional<QFontMetricsF> fmf2 =
                fm2 ? std::optional<QFontMetricsF>(k.daten2) : std::nullopt;
            // Each distinct character is measured once, in the wider of both row fonts: its
            // advance in whole pixels and its exact advance in 1/64 pixel of the character as
            // drawn. Summing whole pixels loses up to half a pixel a character, so only the exact
            // sum tells whether a text fits; the whole-pixel sum is kept as the width's floor, so
            // a column it made wide enough keeps its width. Both are kept in one number (whole
            // pixels above bit 32) and summed in one addition.
            constexpr qint64 kKein = -1;
            const auto breite_in = [&](QChar ch) {
                const QChar g = gezeichnet(ch);
                // The whole-pixel width is taken from the character as stored and the exact one
                // from the character as drawn, so the two differ in more than rounding for a line
                // break.
                qint64 ganz = fm.horizontalAdvance(ch);
                qint64 fein = std::llround(fmf.horizontalAdvance(g) * 64);
                if (fm2) {
                    ganz = std::max<qint64>(ganz, fm2->horizontalAdvance(ch));
                    fein = std::max<qint64>(fein, std::llround(fmf2->horizontalAdvance(g) * 64));
                }
                // Neither part may be negative, because a negative low half would borrow from the
                // whole pixels above it. A character 7 pixels wide with an exact advance of 6.6 is
                // stored as 7 above bit 32 and 422 below. It also keeps -1 free to mean not yet
                // measured.
                return (std::max<qint64>(ganz, 0) << 32) + std::max<qint64>(fein, 0);
            };
            std::array<qint64, 256> latin1;  // the usual characters without a hash lookup
            latin1.fill(kKein);
            QHash<char16_t, qint64> andere;
            const auto zeichenbreite = [&](QChar ch) {
                const char16_t u = ch.unicode();
                if (u < latin1.size()) {
                    qint64& b = latin1[u];
                    if (b == kKein) b = breite_in(ch);
                    return b;
                }
                auto it = andere.constFind(u);
                if (it == andere.constEnd()) it = andere.insert(u, breite_in(ch));
                return *it;
            };
            qint64 ganz_max = 0, fein_max = 0;
            const QString* breitester = nullptr;  // the text of the widest exact sum
            for (const QStringList& zeile : modell_->zeilen) {
                qint64 summe = 0;
                for (QChar ch : zeile[c]) summe += zeichenbreite(ch);
                ganz_max = std::max(ganz_max, summe >> 32);
                // The low half holds 1/64 pixels and would run over into the whole pixels only
                // from a text width of 67,108,864 pixels on.
                const qint64 fein = summe & 0xffffffff;
                if (fein > fein_max) {
                    fein_max = fein;
                    breitester = &zeile[c];
                }
            }
            if (breitester) {
                // Pairs a font kerns apart make a text wider than its characters' sum: the widest
                // text is measured whole as well.
                const QString t = einzeilig(*breitester);
                qreal ganzer_text = fmf.horizontalAdvance(t);
                if (fmf2) ganzer_text = std::max(ganzer_text, fmf2->horizontalAdvance(t));
                // Rounded up, since a width even a fraction too small would cut the text off.
                const int text = static_cast<int>(std::ceil(std::max(static_cast<qreal>(fein_max) / 64, ganzer_text)));
                // With a whole-pixel sum of 40 and an exact width of 38.2 the text counts as 39;
                // 39 + 6 + 1 for the grid line is 46, but the floor of 40 + 10 wins and the column
                // gets 50, unless its caption needs more.
                w = std::max({w, static_cast<int>(ganz_max) + 10, text + 2 * kTextRand + gitter_breite(*this)});
            }
            natuerliche_breiten_[static_cast<size_t>(c)] = w;
        }
        // Stored only after the loop above has used the keys, as the move empties them. Keys and
        // counter must be kept together, or the next call would take old widths for current ones.
        breiten_schluessel_ = std::move(schluessel);
        breiten_stand_ = inhalt_stand_;
    }
    breiten_auto_ = true;
    breiten_verteilen();
}

void TFilterGrid::breiten_verteilen() {
    // After columns were added or removed the measured widths no longer match the table; the
    // widths stay as they are until the next breiten_anpassen().
    if (natuerliche_breiten_.size() != static_cast<size_t>(columnCount()) || columnCount() == 0) return;
    int summe = 0;
    for (int w : natuerliche_breiten_) summe += w;
    // Columns wider than the view together leave nothing to spread and keep their natural widths.
    const int frei = std::max(0, viewport()->width() - summe);
    const int n = columnCount();
    breiten_intern_ = true;
    for (int c = 0; c < n; ++c) {
        int w = natuerliche_breiten_[static_cast<size_t>(c)] + frei / n;
        // The last column takes the remainder, so the view is filled exactly: with 110 spare
        // pixels and three columns each gets 36 and the last one 2 more.
        if (c == n - 1) w += frei % n;
        setColumnWidth(c, w);
    }
    breiten_intern_ = false;
}

void TFilterGrid::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    if (breiten_auto_) breiten_verteilen();
}

void TFilterGrid::stil_setzen(const GridStil& s) {
    stil_ = s;
    // Until a style is set, captions and cells use the widget's own font instead of the style's.
    stil_gesetzt_ = true;
    // Measuring resolves both fonts; a fixed row height needs neither.
    if (!zeilen_hoehe_fest_)
        verticalHeader()->setDefaultSectionSize(
            std::max(QFontMetrics(s.daten_font).height(), QFontMetrics(s.kopf_font).height()) + 8);
    horizontalHeader()->updateGeometry();
    spalten_info_anwenden();
}

void TFilterGrid::zeilen_farbe_setzen(ZeilenFarbe callback) {
    zeilen_farbe_ = std::move(callback);
    viewport()->update();
}

// Fixes data rows and caption row to one height; stil_setzen() then no longer derives the row
// height from the fonts. Zero or less is ignored and doesn't bring the font's height back.
void TFilterGrid::zeilen_hoehe_setzen(int hoehe) {
    if (hoehe <= 0) return;
    zeilen_hoehe_fest_ = true;
    verticalHeader()->setDefaultSectionSize(hoehe);
    // The cast holds because ansicht_einrichten() installs a `Kopf` as the horizontal header.
    static_cast<Kopf*>(horizontalHeader())->hoehe = hoehe;
    horizontalHeader()->updateGeometry();
    horizontalHeader()->resize(horizontalHeader()->width(), hoehe);
    updateGeometries();
}

// Changes the caption row alone. The data rows keep following the style, unless
// zeilen_hoehe_setzen() has fixed them.
void TFilterGrid::kopf_hoehe_setzen(int hoehe) {
    if (hoehe <= 0) return;
    static_cast<Kopf*>(horizontalHeader())->hoehe = hoehe;
    horizontalHeader()->updateGeometry();
    horizontalHeader()->resize(horizontalHeader()->width(), hoehe);
    updateGeometries();
}

void TFilterGrid::kopf_zeichner_setzen(KopfZeichner zeichner) {
    kopf_zeichner_ = std::move(zeichner);
    horizontalHeader()->viewport()->update();
}

void TFilterGrid::feste_spalten_setzen(int anzahl) {
    feste_spalten_ = std::max(0, anzahl);
    viewport()->update();
}

void TFilterGrid::sortier_spalten_setzen(const QString& liste) {
    // The names are captions, compared in sortieren() without the blanks around them. Setting them
    // moves no rows until sortieren() is called.
    sortier_spalten_ = liste.split(u';', Qt::SkipEmptyParts);
}

void TFilterGrid::sortier_spalten_setzen(const QStringList& titel) { sortier_spalten_ = titel; }

// Redraws only the icon; the rows keep their order until the next sortieren().
void TFilterGrid::sortier_richtung_setzen(Sortierrichtung richtung) {
    richtung_ = richtung;
    horizontalHeader()->viewport()->update();
}

void TFilterGrid::titel_sortierung_setzen(bool an) { titel_sortierung_ = an; }

void TFilterGrid::titel_geklickt(int spalte_nr) {
    if (!titel_sortierung_ || spalte_nr < 0 || spalte_nr >= columnCount()) return;
    // The direction flips only when the column was already the sole sort column. After a sort by
    // several columns, a click on the first of them starts again with ascending.
    if (spalte_nr == sortier_spalte_ && sortier_spalten_.size() == 1)
        richtung_ = richtung_ == Sortierrichtung::Aufsteigend ? Sortierrichtung::Absteigend : Sortierrichtung::Aufsteigend;
    else
        richtung_ = Sortierrichtung::Aufsteigend;
    sortier_spalten_ = QStringList{titel(spalte_nr)};
    // The highlighted record stays highlighted after the sort, wherever it moves.
    const int alt = currentRow();
    // The texts are copied before the sort, because the row's number says nothing about the record
    // afterwards.
    const QStringList markiert = alt >= 0 ? zeile_texte(alt + 1) : QStringList();
    sortieren();
    if (alt < 0 || zeile_texte(alt + 1) == markiert) return;
    for (int r = 0; r < rowCount(); ++r)
        if (modell_->zeilen[static_cast<size_t>(r)] == markiert) {
            // `still_` is not raised here, so the move to the record's new row is reported by
            // klick(). Of several rows with the same texts the first one is taken.
            setCurrentCell(r, currentColumn() < 0 ? 0 : currentColumn());
            break;
        }
}

void TFilterGrid::sortieren() {
    // Columns named by the sort list, in its order.
    std::vector<int> spalten;
    for (const QString& name : sortier_spalten_) {
        const QString n = blanks_weg(name);
        for (int c = 0; c < columnCount(); ++c)
            if (blanks_weg(titel(c)) == n) {
                // A name without a matching caption is skipped, and of equal captions the leftmost
                // column counts.
                spalten.push_back(c);
                break;
            }
    }
    // The icon marks the first sort column only, and none when no name matched. This is set before
    // the early return, so that a table with a single row shows it as well.
    sortier_spalte_ = spalten.empty() ? -1 : spalten.front();
    horizontalHeader()->viewport()->update();
    if (spalten.empty() || rowCount() < 2) return;

    const int n = rowCount();
    const size_t k_n = spalten.size();
    // Keys of all rows in one block: a number and a text per sort column.
    std::vector<double> zahlen(static_cast<size_t>(n) * k_n, 0.0);
    std::vector<QString> texte(static_cast<size_t>(n) * k_n);
    std::vector<char> zahlentyp(k_n);
    for (size_t k = 0; k < k_n; ++k) {
        const SpaltenInfo* info = spalten_info(spalten[k]);
        const QChar typ = info ? info->typ : QChar(u' ');
        // 1 compares as a number, 2 as a date and 0 as text. A column without information is
        // compared as text.
        zahlentyp[k] = ist_zahlentyp(typ) ? 1 : ist_datumstyp(typ) ? 2 : 0;
    }
    for (int r = 0; r < n; ++r) {
        const QStringList& zeile = modell_->zeilen[static_cast<size_t>(r)];
        for (size_t k = 0; k < k_n; ++k) {
            // Each text is parsed once here instead of at every comparison. The keys lie row by
            // row: with two sort columns, the second key of row 3 is at 3 * 2 + 1 = 7.
            const size_t i = static_cast<size_t>(r) * k_n + k;
            const QString& t = zeile[spalten[k]];
            if (zahlentyp[k] == 1) zahlen[i] = zahl_aus_text(t);
            else if (zahlentyp[k] == 2) zahlen[i] = datum_aus_text(t);
            else texte[i] = blanks_weg(t);
        }
    }
    // Compares by German rules, so an umlaut sorts beside its base letter and not after z, and
    // capitals make no difference.
    QCollator vergleich{QLocale(QLocale::German, QLocale::Germany)};
    vergleich.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<int> folge(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r) folge[static_cast<size_t>(r)] = r;
    std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) {
        const size_t x = static_cast<size_t>(a) * k_n, y = static_cast<size_t>(b) * k_n;
        for (size_t k = 0; k < k_n; ++k) {
            if (zahlentyp[k]) {
                if (zahlen[x + k] < zahlen[y + k]) return true;
                if (zahlen[x + k] > zahlen[y + k]) return false;
            } else {
                const int v = vergleich.compare(texte[x + k], texte[y + k]);
                if (v != 0) return v < 0;
            }
        }
        // Rows equal in all sort columns keep their present order, as the sort is stable.
        return false;
    });
    // Turns the finished order round instead of the comparison, so rows with equal keys are
    // reversed as well.
    if (richtung_ == Sortierrichtung::Absteigend) std::reverse(folge.begin(), folge.end());

    // The rows move to their new places; their texts are not copied.
    std::vector<QStringList> neu(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r) neu[static_cast<size_t>(r)] = std::move(modell_->zeilen[static_cast<size_t>(folge[static_cast<size_t>(r)])]);
    // Only the texts move; the marks in `gesperrt` stay at their places.
    modell_->zeilen = std::move(neu);
    ++still_;
    // The notice also raises `inhalt_stand_`, so the next width fit measures again.
    modell_->alles_geaendert();  // one change notice for the whole table
    --still_;
    viewport()->update();
}

// Empties the captions along with the cells but keeps the number of rows and columns, the column
// information and the sort settings.
void TFilterGrid::leeren() {
    ++still_;
    for (QStringList& z : modell_->zeilen)
        for (QString& t : z) t = QString();
    for (QString& t : modell_->titel) t = QString();
    modell_->alles_geaendert();
    if (columnCount() > 0) emit modell_->headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    --still_;
}

void TFilterGrid::leere_zeilen_loeschen() {
    ++still_;
    // A row counts as blank when its cells hold nothing but blanks or control characters.
    const auto leer = [this](int r) {
        for (const QString& t : modell_->zeilen[static_cast<size_t>(r)])
            if (!blanks_weg(t).isEmpty()) return false;
        return true;
    };
    // From the end, each run of blank rows in one step.
    for (int r = rowCount() - 1; r >= 0;) {
        if (!leer(r)) {
            --r;
            continue;
        }
        int von = r;
        while (von > 0 && leer(von - 1)) --von;
        // Working upward keeps the numbers of the rows still to be checked valid: with rows 3 to 5
        // blank, r is 5 and von becomes 3, all three go at once, and the search continues at row
        // 2.
        modell_->zeilen_entfernen(von, r);
        r = von - 1;
    }
    --still_;
}

// Selects by public number, where 1 is the first data row; the caption row and numbers past the
// end are ignored. It is silent, so a caller that needs the reaction to klick() has to start it
// itself.
void TFilterGrid::zeile_waehlen(int zeile) {
    if (zeile < 1 || zeile > rowCount()) return;
    ++still_;
    // Keeps the current column. Without one it takes the second, or the first when there is no
    // other.
    const int spalte_nr = currentColumn() >= 0 ? currentColumn() : std::min(1, columnCount() - 1);
    setCurrentCell(zeile - 1, std::max(0, spalte_nr));
    selectRow(zeile - 1);
    --still_;
}

// 0 means that no row is current; it can't be mistaken for a data row, as those start at 1.
int TFilterGrid::aktuelle_zeile() const { return currentRow() >= 0 ? currentRow() + 1 : 0; }

void TFilterGrid::zeile_waehlbar_setzen(int zeile, bool waehlbar) {
    if (zeile < 1 || zeile > rowCount()) return;
    const size_t r = static_cast<size_t>(zeile - 1);
    // Grows only as far as this row; the places in between start as selectable.
    if (modell_->gesperrt.size() <= r) modell_->gesperrt.resize(r + 1, false);
    modell_->gesperrt[r] = !waehlbar;
}

void TFilterGrid::mousePressEvent(QMouseEvent* e) {
    // Has to be read before the base class handles the press, which may already make the pressed
    // row current. The clicked handler compares against it.
    zeile_vor_druck_ = currentRow();
    QTableView::mousePressEvent(e);
}

QStringList TFilterGrid::export_zeilen(int von_spalte, int bis_spalte, int von_zeile) const {
    if (bis_spalte < 0) bis_spalte = columnCount() - 1;
    QStringList zeilen;
    // Starting at row 0 puts the captions in the first line, starting at 1 leaves them out. A
    // negative last column means up to the end.
    for (int r = std::max(0, von_zeile); r < zeilen_anzahl(); ++r) {
        QStringList zellen;
        for (int c = std::max(0, von_spalte); c <= bis_spalte; ++c) zellen << blanks_weg(text(c, r - 1));
        zeilen << csv_zeile(zellen);
    }
    return zeilen;
}

ZellMalen TFilterGrid::kopf_malen(int spalte_nr) const {
    const SpaltenInfo* info = spalten_info(spalte_nr);
    ZellMalen m;
    // Each property is looked up in the column information, then in the style, then in the
    // widget's palette or font.
    QColor hg = info && info->tit_farbe.isValid() ? info->tit_farbe : stil_.kopf_hintergrund;
    if (!hg.isValid()) hg = palette().color(QPalette::Button);
    QColor vg = info && info->tit_schrift.isValid() ? info->tit_schrift : stil_.kopf_schrift;
    if (!vg.isValid()) vg = palette().color(QPalette::ButtonText);
    m.pinsel = QBrush(hg);
    m.schrift = vg;
    m.font = info && info->tit_font ? *info->tit_font : (stil_gesetzt_ ? stil_.kopf_font : font());
    m.ausrichtung = info ? info->tit_ausrichtung : kMitte;
    return m;
}

// Builds the look in layers, each overriding the one before: style or palette, column information,
// selection or focus, alternating rows, and last the row-colour callback. The order decides which
// setting wins.
ZellMalen TFilterGrid::zell_malen(int spalte_nr, int zeile, const ZellZustand& zustand) const {
    const SpaltenInfo* info = spalten_info(spalte_nr);
    ZellMalen m;
    QColor daten_hg = stil_.daten_hintergrund.isValid() ? stil_.daten_hintergrund : palette().color(QPalette::Base);
    QColor daten_vg = stil_.daten_schrift.isValid() ? stil_.daten_schrift : palette().color(QPalette::Text);
    QColor hg, vg;
    if (zustand.fest) {
        // Fixed column: caption background and font, data font colour, unless the column says.
        hg = stil_.kopf_hintergrund.isValid() ? stil_.kopf_hintergrund : palette().color(QPalette::Button);
        vg = daten_vg;
        m.font = stil_gesetzt_ ? stil_.kopf_font : font();
    } else {
        hg = daten_hg;
        vg = daten_vg;
        m.font = stil_gesetzt_ ? stil_.daten_font : font();
    }
    if (info) {
        if (info->dat_farbe.isValid()) hg = info->dat_farbe;
        if (info->dat_schrift.isValid()) vg = info->dat_schrift;
        if (info->dat_font) m.font = *info->dat_font;
        m.ausrichtung = info->dat_ausrichtung;
    } else {
        m.ausrichtung = kLinks;
    }
    if (zustand.ausgewaehlt || zustand.fokussiert) {
        vg = stil_.auswahl_schrift.isValid() ? stil_.auswahl_schrift : palette().color(QPalette::HighlightedText);
        // The focused cell alone changes only its text colour, and a selected fixed cell keeps its
        // background too.
        if (zustand.ausgewaehlt && !zustand.fest)
            hg = stil_.auswahl_hintergrund.isValid() ? stil_.auswahl_hintergrund : palette().color(QPalette::Highlight);
    } else if (!zustand.fest && zeile > 0 && zeile % 2 == 0) {
        // Even rows drop the column's own background for the table's: row 3 shows `dat_farbe`, row
        // 2 does not. The column's text colour and font stay.
        hg = daten_hg;
    }
    m.pinsel = QBrush(hg);
    m.schrift = vg;
    if (!zustand.ausgewaehlt && !zustand.fokussiert && !zustand.fest && zeile > 0 && zeile % 2 == 0 &&
        stil_.wechselzeilen && stil_.wechsel_farbe.isValid())
        wechselzeile_malen(m, stil_.wechsel_farbe);
    // The callback has the last word on everything set above. It also runs while widths are
    // measured, without any painting, so it must not rely on being inside a paint.
    if (zeilen_farbe_) zeilen_farbe_(const_cast<TFilterGrid&>(*this), m, spalte_nr, zeile, zustand);
    return m;
}

// Sets the text colour along with the background, so the text stays readable on it; font and
// alignment are left alone.
void wechselzeile_malen(ZellMalen& zelle, const QColor& farbe) {
    zelle.pinsel = QBrush(farbe);
    zelle.schrift = lesbare_schrift(zelle.schrift, farbe);
}

QString csv_dateiname(const QString& gewaehlt) {
    // An empty name or a single blank gives an empty result, which callers can take as no file
    // chosen; "liste" becomes "liste.csv".
    if (!(gewaehlt > QStringLiteral(" "))) return QString();
    if (gewaehlt.contains(QStringLiteral(".csv"))) return gewaehlt;
    return gewaehlt + QStringLiteral(".csv");
}

QString csv_zelle(const QString& text) {
    // Besides quotes and line breaks, the separator '#' itself makes quoting necessary, or the
    // cell would split in two. Quotes inside are doubled: 5" Rohr is written as "5"" Rohr".
    const bool quoten = text.contains(u'#') || text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n');
    if (!quoten) return text;
    QString t = text;
    t.replace(u'"', QStringLiteral("\"\""));
    return u'"' + t + u'"';
}

// Every cell is followed by the separator, the last one too: a and b give a#b#.
QString csv_zeile(const QStringList& zellen) {
    QString z;
    for (const QString& t : zellen) z += csv_zelle(t) + u'#';
    return z;
}

// Each line ends with CR LF, the last one included; an empty list gives no bytes at all.
QByteArray export_bytes(const QStringList& zeilen) {
    QByteArray b;
    for (const QString& z : zeilen) {
        b += cp1252::encode(z);
        b += "\r\n";
    }
    return b;
}

bool export_schreiben(const QString& pfad, const QStringList& zeilen) {
    return datei_ersetzen(pfad, export_bytes(zeilen));
}
