#include "reports/seitenliste.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The canvas measures on a device of 96 dots per inch: one pixel is one page unit.
constexpr int kMessDpi = 96;

QFont schrift_fuer(const SeitenSchrift& s, int dpi) {
    QFont f;
    if (!s.name.isEmpty()) f.setFamily(s.name);
    f.setPointSizeF(std::max(1, s.groesse) * double(kMessDpi) / double(dpi > 0 ? dpi : kMessDpi));
    f.setBold(s.fett);
    // No hinting, so that widths measured here are the widths drawn on every device.
    f.setHintingPreference(QFont::PreferNoHinting);
    // No ligatures: a PDF keeps every letter ("fl" stays two letters, searchable and copied
    // as typed); scripts that need shaping keep it.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

const QImage& messgeraet() {
    static const QImage bild = [] {
        QImage b(1, 1, QImage::Format_RGB32);
        b.setDotsPerMeterX(qRound(kMessDpi / 0.0254));
        b.setDotsPerMeterY(qRound(kMessDpi / 0.0254));
        return b;
    }();
    return bild;
}

const QFontMetricsF& masse(const SeitenSchrift& s) {
    // Lives as long as the process and is never destroyed (no font metrics after the
    // application object), so its entries stay reachable.
    static auto& cache = *new QHash<QString, QFontMetricsF*>;
    const QString schluessel = s.name + u'|' + QString::number(s.groesse) + (s.fett ? u'b' : u'n');
    auto it = cache.find(schluessel);
    if (it == cache.end()) it = cache.insert(schluessel, new QFontMetricsF(schrift_fuer(s, kMessDpi), &messgeraet()));
    return **it;
}

// An element drawn between two corners.
SeitenElement zwischen(SeitenElement::Art art, int x1, int y1, int x2, int y2) {
    SeitenElement e;
    e.art = art;
    e.x = x1;
    e.y = y1;
    e.x2 = x2;
    e.y2 = y2;
    return e;
}

constexpr double kUnendlich = std::numeric_limits<double>::infinity();

// The text fitted into `breite`: as it is when it fits, else without the blanks on its open
// side, else cut at a whole character with "…" right after its last letter; empty where not
// even "…" fits.
QString eingepasst(const SeitenSchrift& s, const QString& text, double breite, bool rechts) {
    const QFontMetricsF& fm = masse(s);
    if (fm.horizontalAdvance(text) <= breite) return text;
    qsizetype anfang = 0, ende = text.size();
    if (rechts)
        while (anfang < ende && text[anfang].isSpace()) ++anfang;
    else
        while (ende > anfang && text[ende - 1].isSpace()) --ende;
    const QString kern = text.mid(anfang, ende - anfang);
    if (fm.horizontalAdvance(kern) <= breite) return kern;
    QString kurz = fm.elidedText(kern, Qt::ElideRight, breite);
    if (kurz.endsWith(u'…')) {
        kurz.chop(1);
        while (!kurz.isEmpty() && kurz.back().isSpace()) kurz.chop(1);
        kurz += u'…';
    }
    return fm.horizontalAdvance(kurz) <= breite ? kurz : QString();
}

// Room a text keeps from the next column: kSpaltenAbstand, and at least one blank of its font.
double abstand(const SeitenElement& e) { return std::max(kSpaltenAbstand, seiten_textbreite(e.schrift, QStringLiteral(" "))); }

// Whether two texts share a line: their boxes overlap from top to bottom.
bool selbe_zeile(const SeitenElement& a, const SeitenElement& b) {
    return std::min(a.y + a.hoehe, b.y + b.hoehe) - std::max<double>(a.y, b.y) > 0.5;
}

// Where the column of a text begins, as the text left of it must respect it: where its first
// letter stands (a blank cell: where it is drawn), for a right-aligned text no later than the
// start its report gives.
double spalten_anfang(const SeitenElement& e) {
    qsizetype vorn = 0;
    while (vorn < e.text.size() && e.text[vorn].isSpace()) ++vorn;
    const double anfang =
        vorn == e.text.size() ? (e.rechts ? e.x : e.links) : e.links + seiten_textbreite(e.schrift, e.text.left(vorn));
    return e.rechts && !std::isnan(e.grenze) ? std::min(anfang, e.grenze + abstand(e)) : anfang;
}

void einpassen(SeitenElement& e, double anfang, double ende) {
    const double breite = e.rechts ? e.x - anfang : ende - e.x;
    const QString t = eingepasst(e.schrift, e.text, std::max(0.0, breite), e.rechts);
    if (t.size() == e.text.size() && t == e.text) return;
    e.text = t;
    e.breite = seiten_textbreite(e.schrift, t);
    e.links = e.rechts ? e.x - e.breite : e.x;
}

}  // namespace

void seite_ordnen(Seite& seite) {
    if (seite.geordnet) return;
    seite.geordnet = true;
    std::vector<SeitenElement*> texte;
    double hoechste = 0;
    for (SeitenElement& e : seite.elemente)
        if (e.art == SeitenElement::Art::Text) {
            texte.push_back(&e);
            hoechste = std::max(hoechste, e.hoehe);
        }
    // By line from the top: the texts that may share a line with one lie close to it.
    std::stable_sort(texte.begin(), texte.end(),
                     [](const SeitenElement* a, const SeitenElement* b) { return a->y < b->y; });
    const auto nachbarn = [&](std::size_t i, auto&& tun) {
        const SeitenElement& e = *texte[i];
        for (std::size_t j = i; j-- > 0 && texte[j]->y + hoechste > e.y;)
            if (selbe_zeile(e, *texte[j])) tun(*texte[j]);
        for (std::size_t j = i + 1; j < texte.size() && texte[j]->y < e.y + e.hoehe; ++j)
            if (selbe_zeile(e, *texte[j])) tun(*texte[j]);
    };
    // Right-aligned texts first: each ends at its anchor and may reach left to the column of
    // the nearest text before it on its line (or the start its report gives).
    for (std::size_t i = 0; i < texte.size(); ++i) {
        SeitenElement& e = *texte[i];
        if (!e.rechts) continue;
        double anfang = std::isnan(e.grenze) ? 0.0 : e.grenze + abstand(e);
        if (std::isnan(e.grenze))
            nachbarn(i, [&](const SeitenElement& n) {
                if (n.x < e.x) anfang = std::max(anfang, n.x + abstand(e));
            });
        einpassen(e, std::max(0.0, anfang), kUnendlich);
    }
    // Then the left-aligned ones: each ends before the next column of its line begins, the
    // last one at the page's right edge.
    for (std::size_t i = 0; i < texte.size(); ++i) {
        SeitenElement& e = *texte[i];
        if (e.rechts) continue;
        double ende = seite.breite;
        if (!std::isnan(e.grenze)) ende = std::min(ende, e.grenze - abstand(e));
        nachbarn(i, [&](const SeitenElement& n) {
            const double a = spalten_anfang(n);
            if (a > e.x) ende = std::min(ende, a - abstand(e));
        });
        einpassen(e, 0.0, ende);
    }
}

double seiten_textbreite(const SeitenSchrift& s, const QString& text) { return masse(s).horizontalAdvance(text); }
double seiten_texthoehe(const SeitenSchrift& s) { return masse(s).height(); }
double seiten_oberlaenge(const SeitenSchrift& s) { return masse(s).ascent(); }

int seiten_breite(QPageLayout::Orientation a) { return a == QPageLayout::Landscape ? kSeitenHoehe : kSeitenBreite; }
int seiten_hoehe(QPageLayout::Orientation a) { return a == QPageLayout::Landscape ? kSeitenBreite : kSeitenHoehe; }

std::vector<const SeitenElement*> Seite::texte() const {
    std::vector<const SeitenElement*> r;
    for (const SeitenElement& e : elemente)
        if (e.art == SeitenElement::Art::Text) r.push_back(&e);
    return r;
}

void SeitenCanvas::text_aus(int x, int y, const QString& text) {
    SeitenElement e;
    e.art = SeitenElement::Art::Text;
    e.x = x;
    e.y = y;
    e.text = text;
    e.schrift = schrift;
    e.farbe = stift_farbe;
    e.rechts = rechts_;
    e.breite = seiten_textbreite(schrift, text);
    e.hoehe = seiten_texthoehe(schrift);
    e.links = rechts_ ? x - e.breite : x;
    e.grundlinie = y + seiten_oberlaenge(schrift);
    // A solid brush is the text's background, white too: it covers what lies under the text.
    if (pinsel_voll) e.hintergrund = pinsel_farbe;
    seite_->elemente.push_back(std::move(e));
    seite_->geordnet = false;
}

void SeitenCanvas::text_aus(int x, int y, const QString& text, int grenze) {
    text_aus(x, y, text);
    seite_->elemente.back().grenze = grenze;
    seite_->geordnet = false;
}

int SeitenCanvas::text_breite(const QString& text) const { return qRound(seiten_textbreite(schrift, text)); }
int SeitenCanvas::text_hoehe(const QString&) const { return qRound(seiten_texthoehe(schrift)); }

void SeitenCanvas::rechteck(int x1, int y1, int x2, int y2) {
    SeitenElement e = zwischen(SeitenElement::Art::Rechteck, x1, y1, x2, y2);
    e.farbe = stift_farbe;
    e.stift_breite = stift_breite;
    if (pinsel_voll) e.hintergrund = pinsel_farbe;
    seite_->elemente.push_back(std::move(e));
}

void SeitenCanvas::linie(int x1, int y1, int x2, int y2) {
    SeitenElement e = zwischen(SeitenElement::Art::Linie, x1, y1, x2, y2);
    e.farbe = stift_farbe;
    e.stift_breite = stift_breite;
    seite_->elemente.push_back(std::move(e));
}

void SeitenCanvas::bild(int x1, int y1, int x2, int y2, const QImage& b) {
    SeitenElement e = zwischen(SeitenElement::Art::Bild, x1, y1, x2, y2);
    e.bild = b;
    seite_->elemente.push_back(std::move(e));
}

void SeitenCanvas::zeichnung(int x1, int y1, int x2, int y2, const QPicture& z) {
    SeitenElement e = zwischen(SeitenElement::Art::Zeichnung, x1, y1, x2, y2);
    e.zeichnung = z;
    seite_->elemente.push_back(std::move(e));
}

void Seitenliste::leeren() {
    seiten_.clear();
    canvas_.clear();
    titel_.clear();
}

SeitenCanvas* Seitenliste::seite_beginnen() {
    if (!seiten_.empty()) seite_ordnen(seiten_.back());
    Seite& neu = seiten_.emplace_back();
    neu.breite = seiten_breite();
    neu.hoehe = seiten_hoehe();
    canvas_.push_back(std::make_unique<SeitenCanvas>(&seiten_.back()));
    return canvas_.back().get();
}

void Seitenliste::seite_beenden() {
    if (!seiten_.empty()) seite_ordnen(seiten_.back());
}

QRectF seiten_ziel(const Seite& seite, const QRectF& flaeche) {
    if (seite.breite <= 0 || seite.hoehe <= 0) return QRectF(flaeche.topLeft(), QSizeF());
    const double faktor = std::min(flaeche.width() / seite.breite, flaeche.height() / seite.hoehe);
    const double breite = seite.breite * faktor;
    return QRectF(flaeche.left() + (flaeche.width() - breite) / 2, flaeche.top(), breite, seite.hoehe * faktor);
}

void seite_zeichnen(QPainter& p, const Seite& fertig_oder_nicht, const QRectF& flaeche, int dpi) {
    std::optional<Seite> kopie;
    if (!fertig_oder_nicht.geordnet) seite_ordnen(kopie.emplace(fertig_oder_nicht));
    const Seite& seite = kopie ? *kopie : fertig_oder_nicht;
    const QRectF ziel = seiten_ziel(seite, flaeche);
    if (ziel.isEmpty()) return;
    p.save();
    p.translate(ziel.topLeft());
    p.scale(ziel.width() / seite.breite, ziel.height() / seite.hoehe);
    // A page is a picture of its size: what a report draws beyond its edges is not shown.
    p.setClipRect(QRectF(0, 0, seite.breite, seite.hoehe), Qt::IntersectClip);
    const SeitenSchrift* letzte = nullptr;
    QColor stift;
    bool stift_gesetzt = false;
    for (const SeitenElement& e : seite.elemente) {
        switch (e.art) {
            case SeitenElement::Art::Text: {
                if (e.text.isEmpty()) break;
                if (e.hintergrund.isValid()) p.fillRect(QRectF(e.links, e.y, e.breite, e.hoehe), e.hintergrund);
                if (!letzte || !(*letzte == e.schrift)) {
                    p.setFont(schrift_fuer(e.schrift, dpi));
                    letzte = &e.schrift;
                }
                if (!stift_gesetzt || stift != e.farbe) {
                    p.setPen(e.farbe);
                    stift = e.farbe;
                    stift_gesetzt = true;
                }
                p.drawText(QPointF(e.links, e.grundlinie), e.text);
                break;
            }
            case SeitenElement::Art::Linie:
                p.setPen(QPen(e.farbe, std::max(1, e.stift_breite)));
                stift_gesetzt = false;
                p.drawLine(QPointF(e.x, e.y), QPointF(e.x2, e.y2));
                break;
            case SeitenElement::Art::Rechteck: {
                const QRectF r(e.x, e.y, e.x2 - e.x - 1, e.y2 - e.y - 1);
                if (e.hintergrund.isValid()) p.fillRect(QRectF(e.x, e.y, e.x2 - e.x, e.y2 - e.y), e.hintergrund);
                p.setPen(QPen(e.farbe, std::max(1, e.stift_breite)));
                stift_gesetzt = false;
                p.setBrush(Qt::NoBrush);
                p.drawRect(r);
                break;
            }
            case SeitenElement::Art::Bild: p.drawImage(QRectF(e.x, e.y, e.x2 - e.x, e.y2 - e.y), e.bild); break;
            case SeitenElement::Art::Zeichnung: {
                // A picture replays scaled from its own resolution to the device's; its page
                // units are to follow the page's scale alone.
                p.save();
                p.translate(e.x, e.y);
                if (const QPaintDevice* g = p.device(); g && g->logicalDpiX() > 0 && g->logicalDpiY() > 0)
                    p.scale(double(e.zeichnung.logicalDpiX()) / g->logicalDpiX(),
                            double(e.zeichnung.logicalDpiY()) / g->logicalDpiY());
                p.drawPicture(QPointF(0, 0), e.zeichnung);
                p.restore();
                letzte = nullptr;
                stift_gesetzt = false;
                break;
            }
        }
    }
    p.restore();
}

void seiten_ausgeben(QPainter& p, QPagedPaintDevice& geraet, const Seitenliste& liste) {
    for (int i = 0; i < liste.anzahl(); ++i) {
        if (i > 0) geraet.newPage();
        seite_zeichnen(p, liste.seite(i), QRectF(0, 0, geraet.width(), geraet.height()), geraet.logicalDpiY());
    }
}

bool seiten_ausgeben(QPagedPaintDevice& geraet, const Seitenliste& liste, QString* fehler) {
    QPainter p;
    if (!p.begin(&geraet)) {
        if (fehler) *fehler = QStringLiteral("Die Ausgabe konnte nicht begonnen werden.");
        return false;
    }
    seiten_ausgeben(p, geraet, liste);
    if (!p.end()) {
        if (fehler) *fehler = QStringLiteral("Die Ausgabe konnte nicht abgeschlossen werden.");
        return false;
    }
    return true;
}
