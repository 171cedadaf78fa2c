#pragma once
// Page list of a report. A report draws onto pages of 816 x 1056 page units (1/96 inch) in
// portrait, 1056 x 816 in landscape, through a recording canvas with the operations the reports
// use (font, pen, brush, text alignment, TextOut, TextWidth, TextHeight, Rectangle, lines,
// pictures). The list keeps what was drawn as items; the preview, the printer and the PDF file
// replay the same items, each page scaled by one factor both ways onto the device's printable
// area.

#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QPicture>
#include <QRectF>
#include <QString>
#include <deque>
#include <limits>
#include <memory>
#include <vector>

class QPainter;
class QPagedPaintDevice;

// Page size in portrait; a landscape page swaps width and height.
inline constexpr int kSeitenBreite = 816;
inline constexpr int kSeitenHoehe = 1056;
inline constexpr int kSeitenRand = 96;  // MarginLeft, MarginTop, MarginRight, MarginBottom
// Least room between a text and the next column on its line: a little more than 1 mm on the
// paper (a page's width maps onto at most 200 mm of an A4 sheet).
inline constexpr double kSpaltenAbstand = 4.2;

struct SeitenSchrift {
    QString name;
    int groesse = 8;  // points
    bool fett = false;
    bool operator==(const SeitenSchrift&) const = default;
};

struct SeitenElement {
    enum class Art { Text, Linie, Rechteck, Bild, Zeichnung };
    Art art = Art::Text;
    // Text: x, y the anchor as drawn (top-left corner, top-right when `rechts`); links the
    // resolved left edge, grundlinie the baseline. Line: (x, y) to (x2, y2). Rectangle, picture
    // and drawing: x, y to x2, y2 (right and bottom exclusive).
    int x = 0, y = 0, x2 = 0, y2 = 0;
    double links = 0, grundlinie = 0, breite = 0, hoehe = 0;
    bool rechts = false;
    QString text;
    SeitenSchrift schrift;
    QColor farbe = Qt::black;  // text or pen colour
    int stift_breite = 1;
    QColor hintergrund;  // text background or rectangle fill; invalid: none
    // Text: the far edge of its column as the report gives it, the end of a left-aligned text's
    // column or the start of a right-aligned one's; the text keeps kSpaltenAbstand from it.
    double grenze = std::numeric_limits<double>::quiet_NaN();
    QImage bild;
    // Drawing commands in page units from (0, 0), replayed at (x, y): their texts stay texts.
    QPicture zeichnung;
};

// Width and height in page units of a page in an orientation.
int seiten_breite(QPageLayout::Orientation a);
int seiten_hoehe(QPageLayout::Orientation a);

struct Seite {
    int breite = kSeitenBreite;  // page units
    int hoehe = kSeitenHoehe;
    std::vector<SeitenElement> elemente;
    bool geordnet = false;  // the texts are cut to their columns (seite_ordnen)
    // The text items in drawing order (tests).
    std::vector<const SeitenElement*> texte() const;
};

// Fits every text of a page into its column: a text that would run into the next text of its
// line (the next column, an empty cell too) or past the page's edges is cut at a whole
// character and ends in "…"; what is cut is no longer part of the page. A right-aligned text
// keeps its room before a left-aligned text of the column left of it. Done once when the page
// is ended; the outputs do it for a page that was not.
void seite_ordnen(Seite& seite);

// Drawing surface of one page. A fresh page has the default font, a black pen of width 1 and
// a white solid brush; text drawn while the brush is solid gets the brush as its background,
// which covers what was drawn under the text before.
class SeitenCanvas {
public:
    explicit SeitenCanvas(Seite* seite) : seite_(seite) {}

    // Width and height of the page in page units.
    int seiten_breite() const { return seite_->breite; }
    int seiten_hoehe() const { return seite_->hoehe; }

    SeitenSchrift schrift;
    QColor stift_farbe = Qt::black;
    int stift_breite = 1;
    QColor pinsel_farbe = Qt::white;
    bool pinsel_voll = true;

    // SetTextAlign: false left/top, true right/top.
    void ausrichtung_setzen(bool rechts) { rechts_ = rechts; }
    bool ausrichtung_rechts() const { return rechts_; }

    void text_aus(int x, int y, const QString& text);  // TextOut
    // TextOut into a column whose far edge is grenze: a left-aligned text ends, a right-aligned
    // one begins at least kSpaltenAbstand inside it (cut as seite_ordnen cuts).
    void text_aus(int x, int y, const QString& text, int grenze);
    int text_breite(const QString& text) const;        // TextWidth
    int text_hoehe(const QString& text) const;         // TextHeight
    // True when a line of text in the current font, its top at y `oben`, still ends on the
    // paper: a page holds its set number of lines wherever they fit.
    bool zeile_passt(int oben) const { return oben + text_hoehe(QString()) <= seiten_hoehe(); }
    void rechteck(int x1, int y1, int x2, int y2);     // Rectangle: filled by the brush, outlined by the pen
    void linie(int x1, int y1, int x2, int y2);
    void bild(int x1, int y1, int x2, int y2, const QImage& bild);
    // Drawing commands recorded in page units, with (0, 0) at (x1, y1), that stay between the corners.
    void zeichnung(int x1, int y1, int x2, int y2, const QPicture& zeichnung);

private:
    Seite* seite_;
    bool rechts_ = false;
};

class Seitenliste {
public:
    void leeren();                   // Clear: every page and the title dropped
    SeitenCanvas* seite_beginnen();  // BeginPage: a new empty page in the list's orientation, its canvas
    void seite_beenden();            // EndPage: the page's texts are fitted to their columns
    int anzahl() const { return static_cast<int>(seiten_.size()); }
    const Seite& seite(int i) const { return seiten_[static_cast<std::size_t>(i)]; }
    const std::deque<Seite>& seiten() const { return seiten_; }
    // Orientation the report draws its pages for; the outputs of the list use it. Set it before
    // the first page: a page keeps the size it was begun with.
    QPageLayout::Orientation ausrichtung() const { return ausrichtung_; }
    void ausrichtung_setzen(QPageLayout::Orientation a) { ausrichtung_ = a; }
    // The report's caption where it is not the caption of its window: a PDF's title.
    const QString& titel() const { return titel_; }
    void titel_setzen(const QString& t) { titel_ = t; }
    // Size in page units of the pages begun from now on.
    int seiten_breite() const { return ::seiten_breite(ausrichtung_); }
    int seiten_hoehe() const { return ::seiten_hoehe(ausrichtung_); }

private:
    std::deque<Seite> seiten_;  // stable addresses: a canvas keeps its page
    QPageLayout::Orientation ausrichtung_ = QPageLayout::Portrait;
    std::vector<std::unique_ptr<SeitenCanvas>> canvas_;
    QString titel_;
};

// Width and height in page units of a text in a font, as the canvas measures them.
double seiten_textbreite(const SeitenSchrift& s, const QString& text);
double seiten_texthoehe(const SeitenSchrift& s);
double seiten_oberlaenge(const SeitenSchrift& s);

// Where a page lands within `flaeche`: scaled by one factor both ways, as large as fits,
// centred across and at the top.
QRectF seiten_ziel(const Seite& seite, const QRectF& flaeche);
// Draws one page onto the painter into seiten_ziel(seite, flaeche) (device coordinates of the
// painter). `dpi` is the painter device's logical resolution.
void seite_zeichnen(QPainter& p, const Seite& seite, const QRectF& flaeche, int dpi);
// Every page onto a paged device (printer, PDF writer), one sheet per page, each scaled onto
// the printable area. False, with the reason in `fehler`, when painting cannot start.
[[nodiscard]] bool seiten_ausgeben(QPagedPaintDevice& geraet, const Seitenliste& liste, QString* fehler = nullptr);
// The same onto a painter already open on the device.
void seiten_ausgeben(QPainter& p, QPagedPaintDevice& geraet, const Seitenliste& liste);
