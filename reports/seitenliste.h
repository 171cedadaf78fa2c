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

struct SeitenSchrift {
    QString name;
    int groesse = 8;  // points
    bool fett = false;
    bool operator==(const SeitenSchrift&) const = default;
};

struct SeitenElement {
    enum class Art { Text, Linie, Rechteck, Bild };
    Art art = Art::Text;
    // Text: x, y the anchor as drawn (top-left corner, top-right when `rechts`); links the
    // resolved left edge, grundlinie the baseline. Line: (x, y) to (x2, y2). Rectangle and
    // picture: x, y to x2, y2 (right and bottom exclusive).
    int x = 0, y = 0, x2 = 0, y2 = 0;
    double links = 0, grundlinie = 0, breite = 0, hoehe = 0;
    bool rechts = false;
    QString text;
    SeitenSchrift schrift;
    QColor farbe = Qt::black;  // text or pen colour
    int stift_breite = 1;
    QColor hintergrund;  // text background or rectangle fill; invalid: none
    // Text: the x where it is cut off (the end of its column); what lies beyond is not drawn.
    double grenze = std::numeric_limits<double>::infinity();
    QImage bild;
};

// Width and height in page units of a page in an orientation.
int seiten_breite(QPageLayout::Orientation a);
int seiten_hoehe(QPageLayout::Orientation a);

struct Seite {
    int breite = kSeitenBreite;  // page units
    int hoehe = kSeitenHoehe;
    std::vector<SeitenElement> elemente;
    // The text items in drawing order (tests).
    std::vector<const SeitenElement*> texte() const;
};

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
    // TextOut cut off at x = grenze (text and background): a column's text ends where the
    // column does.
    void text_aus(int x, int y, const QString& text, int grenze);
    int text_breite(const QString& text) const;        // TextWidth
    int text_hoehe(const QString& text) const;         // TextHeight
    // True when a line of text in the current font, its top at y `oben`, still ends on the
    // paper: a page holds its set number of lines wherever they fit.
    bool zeile_passt(int oben) const { return oben + text_hoehe(QString()) <= seiten_hoehe(); }
    void rechteck(int x1, int y1, int x2, int y2);     // Rectangle: filled by the brush, outlined by the pen
    void linie(int x1, int y1, int x2, int y2);
    void bild(int x1, int y1, int x2, int y2, const QImage& bild);

private:
    Seite* seite_;
    bool rechts_ = false;
};

class Seitenliste {
public:
    void leeren();                   // Clear: every page dropped
    SeitenCanvas* seite_beginnen();  // BeginPage: a new empty page in the list's orientation, its canvas
    void seite_beenden();            // EndPage: the canvas of the page is no longer valid
    int anzahl() const { return static_cast<int>(seiten_.size()); }
    const Seite& seite(int i) const { return seiten_[static_cast<std::size_t>(i)]; }
    const std::deque<Seite>& seiten() const { return seiten_; }
    // Orientation the report draws its pages for; the outputs of the list use it. Set it before
    // the first page: a page keeps the size it was begun with.
    QPageLayout::Orientation ausrichtung() const { return ausrichtung_; }
    void ausrichtung_setzen(QPageLayout::Orientation a) { ausrichtung_ = a; }
    // Size in page units of the pages begun from now on.
    int seiten_breite() const { return ::seiten_breite(ausrichtung_); }
    int seiten_hoehe() const { return ::seiten_hoehe(ausrichtung_); }

private:
    std::deque<Seite> seiten_;  // stable addresses: a canvas keeps its page
    QPageLayout::Orientation ausrichtung_ = QPageLayout::Portrait;
    std::vector<std::unique_ptr<SeitenCanvas>> canvas_;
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
