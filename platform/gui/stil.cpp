/*
 * Keeps a table of colour schemes and applies them, or one of Qt's own styles, to the whole
 * application. A requested name is first matched against the list of known names and falls back to
 * the standard style. The result is split into a Qt style to create and an optional palette to lay
 * over it. Preparing sets only the first part, applying sets both, and both skip creating a style
 * that is already in use.
 */
#include "stil.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <map>


namespace {

// Colours are written 0xRRGGBB; QColor built from such a value ignores the alpha byte, so they
// come out opaque.
struct EigenerStil {
    const char* name;
    // Window, window text, base, alternate base, text, button, button text, highlight,
    // highlighted text, link.
    QRgb fenster, fenster_text, basis, basis_wechsel, text, knopf, knopf_text, markiert, markiert_text,
        verweis;
};

constexpr EigenerStil kEigeneStile[] = {
    {"Aqua Light Slate", 0xDDE3EA, 0x1E2A36, 0xF5F8FB, 0xE8EEF4, 0x1E2A36, 0xC9D5E1, 0x1E2A36, 0x3D7AB8,
     0xFFFFFF, 0x2A5C8F},
    {"Lavender Classico", 0xE6E1F0, 0x2B2340, 0xF8F6FC, 0xEDE8F6, 0x2B2340, 0xD3CAE6, 0x2B2340, 0x7D62B3,
     0xFFFFFF, 0x5B3F94},
    {"Sand Light", 0xEFE7D8, 0x3A2F1E, 0xFCF9F2, 0xF3ECDD, 0x3A2F1E, 0xDDCFB4, 0x3A2F1E, 0xB07D2B,
     0xFFFFFF, 0x8A5A12},
    {"Graphite Dark", 0x353535, 0xE6E6E6, 0x262626, 0x303030, 0xE6E6E6, 0x444444, 0xE6E6E6, 0x2A82DA,
     0xFFFFFF, 0x6AAEF0},
    {"Midnight Blue", 0x1E2738, 0xDCE4F2, 0x151C2A, 0x1B2334, 0xDCE4F2, 0x2A3650, 0xDCE4F2, 0x4C8BF5,
     0xFFFFFF, 0x86B3FF},
};

// Qt's own styles offered under their names.
QStringList qt_stile() {
    // Only names the style factory really has are offered, so the list can differ between systems.
    QStringList r;
    const QStringList vorhanden = QStyleFactory::keys();
    for (const QString& n : {QStringLiteral("Windows"), QStringLiteral("Fusion")})
        if (vorhanden.contains(n, Qt::CaseInsensitive)) r << n;
    return r;
}

// The pointer leads into the constant table and stays valid for the whole run. Blanks around the
// name are not removed here; that is up to the caller.
const EigenerStil* eigener_stil(const QString& name) {
    for (const EigenerStil& s : kEigeneStile)
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

QPalette palette_aus(const EigenerStil& s) {
    QPalette p;
    p.setColor(QPalette::Window, QColor(s.fenster));
    p.setColor(QPalette::WindowText, QColor(s.fenster_text));
    p.setColor(QPalette::Base, QColor(s.basis));
    p.setColor(QPalette::AlternateBase, QColor(s.basis_wechsel));
    p.setColor(QPalette::Text, QColor(s.text));
    p.setColor(QPalette::Button, QColor(s.knopf));
    p.setColor(QPalette::ButtonText, QColor(s.knopf_text));
    p.setColor(QPalette::Highlight, QColor(s.markiert));
    p.setColor(QPalette::HighlightedText, QColor(s.markiert_text));
    p.setColor(QPalette::Link, QColor(s.verweis));
    p.setColor(QPalette::ToolTipBase, QColor(s.basis));
    p.setColor(QPalette::ToolTipText, QColor(s.text));
    p.setColor(QPalette::BrightText, Qt::red);
    const QColor knopf(s.knopf);
    // The button colour decides whether a scheme counts as dark: 0x444444 has lightness 68 and is
    // dark, 0xC9D5E1 has (225 + 201) / 2 = 213 and is light.
    const bool dunkel = knopf.lightness() < 128;
    // The bevel shades are derived from the button colour, from Light above it down to Dark below
    // it. For 0x444444, lighter(160) gives 68 * 1.6, about 109, and darker(160) gives 68 / 1.6,
    // about 42.
    p.setColor(QPalette::Light, knopf.lighter(dunkel ? 160 : 130));
    p.setColor(QPalette::Midlight, knopf.lighter(dunkel ? 130 : 115));
    p.setColor(QPalette::Mid, knopf.darker(dunkel ? 130 : 150));
    p.setColor(QPalette::Dark, knopf.darker(dunkel ? 160 : 200));
    p.setColor(QPalette::Shadow, Qt::black);
    QColor text(s.text);
    // Grey lies between text and background, so dark schemes dim the text and light ones brighten
    // it. Text 0xE6E6E6 goes from 230 to about 135, and 0x1E2A36 has its brightest channel raised
    // from 54 to 135.
    QColor grau = dunkel ? text.darker(170) : text.lighter(250);
    // lighter() multiplies the brightness, so black text would stay black and look enabled; it
    // gets a fixed grey instead.
    if (!dunkel && grau == text) grau = QColor(0x90, 0x90, 0x90);
    p.setColor(QPalette::PlaceholderText, grau);
    // Must come after the calls without a colour group, since those set the disabled group too and
    // would overwrite the grey.
    for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rolle, grau);
    p.setColor(QPalette::Disabled, QPalette::Highlight, knopf.darker(dunkel ? 110 : 120));
    return p;
}

}  // namespace

QStringList stil_namen() {
    QStringList r = qt_stile();
    for (const EigenerStil& s : kEigeneStile) r << QLatin1String(s.name);
    r.removeDuplicates();
    r.sort(Qt::CaseInsensitive);
    return r;
}

// Gives back the list's own spelling, so " sand light " becomes "Sand Light" and later steps can
// work with one form of the name.
QString stil_name(const QString& name) {
    const QString n = name.trimmed();
    if (n.isEmpty()) return {};
    for (const QString& s : stil_namen())
        if (s.compare(n, Qt::CaseInsensitive) == 0) return s;
    return {};
}

bool stil_bekannt(const QString& name) { return !stil_name(name).isEmpty(); }

std::optional<QPalette> stil_palette(const QString& name) {
    if (const EigenerStil* s = eigener_stil(name.trimmed())) return palette_aus(*s);
    return std::nullopt;
}

namespace {
// The fallback is not checked against the style factory, so creating the style can still fail and
// callers have to test the pointer.
QString gewaehlter_stil(const QString& name) {
    const QString gewaehlt = stil_name(name);
    return gewaehlt.isEmpty() ? kStandardStil : gewaehlt;
}
// The Qt style under one of the names: our own styles are palettes over "Fusion".
QString qt_stil(const QString& gewaehlt) { return stil_palette(gewaehlt) ? QStringLiteral("Fusion") : gewaehlt; }
bool in_gebrauch(const QString& qt_name) {
    const QStyle* jetzt = QApplication::style();
    return jetzt && jetzt->name().compare(qt_name, Qt::CaseInsensitive) == 0;
}
}  // namespace

void stil_vorbereiten(const QString& name) {
    // The cast gives null without an application object and also for one without widgets; neither
    // can take a style.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    const QString basis = qt_stil(gewaehlter_stil(name));
    if (in_gebrauch(basis)) return;
    if (QStyle* stil = QStyleFactory::create(basis)) QApplication::setStyle(stil);
}

QString stil_anwenden(const QString& name) {
    const QString gewaehlt = gewaehlter_stil(name);
    // The resolved name is returned even though nothing could be applied.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return gewaehlt;

    const std::optional<QPalette> palette = stil_palette(gewaehlt);
    const QString basis = qt_stil(gewaehlt);
    // The style in use already: only its palette is set (no new style polishes every widget).
    if (in_gebrauch(basis)) {
        // Qt's own styles get their standard palette back explicitly. Going from "Sand Light" to
        // "Fusion" keeps the same Qt style, and without this the sand colours would remain.
        QApplication::setPalette(palette ? *palette : QApplication::style()->standardPalette());
        return gewaehlt;
    }
    QStyle* stil = QStyleFactory::create(basis);
    // If the factory cannot build the wanted style, the standard one stands in; if that fails too,
    // style and palette stay as they are.
    if (!stil) stil = QStyleFactory::create(kStandardStil);
    if (!stil) return gewaehlt;
    QApplication::setStyle(stil);  // the application owns the style
    QApplication::setPalette(palette ? *palette : stil->standardPalette());
    return gewaehlt;
}
