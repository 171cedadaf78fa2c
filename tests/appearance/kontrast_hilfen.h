#pragma once
// Measures the contrast of the texts of a window as drawn: the window is grabbed twice, once as
// it is and once with the text colour of every label and button transparent; the pixels that
// differ are the texts' pixels, the second picture holds what lies behind them. Text is drawn
// without antialiasing for both pictures, so each text pixel is the text colour itself.

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace kontrast {

// Relative luminance of WCAG 2.
inline double leuchtdichte(QRgb c) {
    const auto kanal = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(c)) + 0.7152 * kanal(qGreen(c)) + 0.0722 * kanal(qBlue(c));
}

// Contrast ratio of WCAG 2, 1 … 21.
inline double verhaeltnis(QRgb a, QRgb b) {
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Messung {
    QWidget* widget = nullptr;
    QString text;
    int pixel = 0;              // text pixels found
    QRgb schrift = 0;           // the most frequent text colour
    QRgb grund_hell = 0;        // the lightest colour behind the text
    QRgb grund_dunkel = 0;      // the darkest colour behind the text
    double kleinster = 0;       // the least contrast of a text pixel against what lies behind it

    QString beschreibung() const {
        const auto hex = [](QRgb c) { return QColor(c).name(); };
        return QStringLiteral("%1 \"%2\" (%3): text %4 on %5 … %6, contrast %7 : 1, %8 px")
            .arg(QString::fromLatin1(widget->metaObject()->className()), text, widget->objectName(), hex(schrift),
                 hex(grund_dunkel), hex(grund_hell))
            .arg(kleinster, 0, 'f', 2)
            .arg(pixel);
    }
};

// The text a label or button shows; empty for other widgets and for pictures.
inline QString sichtbarer_text(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (!l->pixmap().isNull()) return {};
        return l->text().trimmed();
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text().remove(u'&').trimmed();
    return {};
}

// Every enabled label and button of `fenster` (not of windows it owns) with a text and a part on
// the screen; disabled controls are left out, as the contrast rule of WCAG leaves them.
inline std::vector<QWidget*> texte_von(QWidget* fenster) {
    std::vector<QWidget*> r;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->window() != fenster || !w->isVisibleTo(fenster) || !w->isEnabled()) continue;
        if (sichtbarer_text(w).isEmpty() || w->visibleRegion().isEmpty()) continue;
        r.push_back(w);
    }
    return r;
}

inline QImage bild(QWidget* fenster) {
    QApplication::processEvents();
    return fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Measures every text of `fenster`, which must be shown. The window is left as it was.
inline std::vector<Messung> messen(QWidget* fenster) {
    const std::vector<QWidget*> widgets = texte_von(fenster);
    if (QWidget* f = fenster->focusWidget()) f->clearFocus();  // no focus frame among the text pixels

    struct Vorher {
        QFont schrift;
        bool eigene_schrift;
        QPalette palette;
        bool eigene_palette;
    };
    std::vector<Vorher> vorher;
    for (QWidget* w : widgets) {
        vorher.push_back({w->font(), w->testAttribute(Qt::WA_SetFont), w->palette(), w->testAttribute(Qt::WA_SetPalette)});
        QFont f = w->font();
        f.setStyleStrategy(QFont::NoAntialias);
        w->setFont(f);
    }
    const QImage mit = bild(fenster);
    for (QWidget* w : widgets) {
        QPalette p = w->palette();
        for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (auto rolle : {w->foregroundRole(), QPalette::WindowText, QPalette::ButtonText})
                p.setColor(gruppe, rolle, Qt::transparent);
        w->setPalette(p);
    }
    const QImage ohne = bild(fenster);
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        QWidget* w = widgets[i];
        w->setPalette(vorher[i].eigene_palette ? vorher[i].palette : QPalette());
        w->setFont(vorher[i].eigene_schrift ? vorher[i].schrift : QFont());
    }
    QApplication::processEvents();

    const qreal dpr = mit.devicePixelRatio();
    std::vector<Messung> r;
    for (QWidget* w : widgets) {
        Messung m;
        m.widget = w;
        m.text = sichtbarer_text(w);
        std::map<QRgb, int> farben;
        double hell = -1, dunkel = 2;
        m.kleinster = 100;
        const QRegion sichtbar = w->visibleRegion().translated(w->mapTo(fenster, QPoint(0, 0)));
        for (const QRect& teil : sichtbar) {
            const QRect px(teil.topLeft() * dpr, teil.size() * dpr);
            const QRect rand = px.intersected(mit.rect());
            for (int y = rand.top(); y <= rand.bottom(); ++y) {
                const QRgb* a = reinterpret_cast<const QRgb*>(mit.constScanLine(y));
                const QRgb* b = reinterpret_cast<const QRgb*>(ohne.constScanLine(y));
                for (int x = rand.left(); x <= rand.right(); ++x) {
                    if (a[x] == b[x]) continue;
                    ++m.pixel;
                    ++farben[a[x] & 0xFFFFFF];
                    m.kleinster = std::min(m.kleinster, verhaeltnis(a[x], b[x]));
                    const double l = leuchtdichte(b[x]);
                    if (l > hell) { hell = l; m.grund_hell = b[x]; }
                    if (l < dunkel) { dunkel = l; m.grund_dunkel = b[x]; }
                }
            }
        }
        if (m.pixel == 0) m.kleinster = 0;
        int meiste = 0;
        for (const auto& [farbe, anzahl] : farben)
            if (anzahl > meiste) { meiste = anzahl; m.schrift = farbe; }
        r.push_back(m);
    }
    return r;
}

}  // namespace kontrast
