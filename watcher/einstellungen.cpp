/*
 * Converts between the watcher's files and its in-memory records, and between stored colour
 * numbers and QColor. Records are copied byte for byte, so their memory layout is the file format.
 * Reading falls back to defaults instead of reporting an error; writing builds the full content
 * first and hands it to datei_ersetzen, whose result goes back to the caller.
 */
#include "einstellungen.h"

#include <QFile>
#include <cstring>

#include "storage/datei_ersetzen.h"
#include "platform/short_string.h"

namespace waechter {

QColor farbe(std::int32_t bbggrr) {
    const auto v = static_cast<std::uint32_t>(bbggrr);
    // Red sits in the lowest byte: 0x896B5C gives red 0x5C, green 0x6B and blue 0x89.
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

std::int32_t farbwert(const QColor& f) {
    // Converted first because a QColor may be held in another model such as HSV. Alpha is dropped.
    const QColor c = f.toRgb();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(c.red()) |
                                     (static_cast<std::uint32_t>(c.green()) << 8) |
                                     (static_cast<std::uint32_t>(c.blue()) << 16));
}

void einstellungen_grundwerte(TTerm_cfg_satz& s) {
    s.schriftgroesse_titel = 18;
    s.schriftgroesse_termin = 10;
    s.dialog_seite = 2;
    s.farbe_termine = 0x896B5C;
    s.farbe_ueberschriften = 0x533D1E;
    s.farbe_ueberschriften_termin = 0x644924;
    s.schriftart.set(QStringLiteral("Book Antiqua"));
    s.fueller_55[0] = 0;
    s.melodie_aus = 0;
}

namespace {
// The whole file, or nothing when it cannot be read.
QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}
}  // namespace

TTerm_cfg_satz einstellungen_lesen(const QString& pfad) {
    // Zeroed first, so fields that the defaults don't set are 0 rather than undefined.
    TTerm_cfg_satz s{};
    const QByteArray b = lesen(pfad);
    if (b.size() >= static_cast<qsizetype>(sizeof s))
        std::memcpy(&s, b.constData(), sizeof s);
    else
        einstellungen_grundwerte(s);
    return s;
}

bool einstellungen_schreiben(const QString& pfad, const TTerm_cfg_satz& satz) {
    QByteArray inhalt(reinterpret_cast<const char*>(&satz), sizeof satz);
    const QByteArray alt = lesen(pfad);
    // The file is replaced as a whole, so bytes beyond the first record must be carried over;
    // mid() starts right after it.
    if (alt.size() > static_cast<qsizetype>(sizeof satz)) inhalt += alt.mid(sizeof satz);
    return datei_ersetzen(pfad, inhalt);
}

bool einstellungen_anlegen(const QString& pfad, const TTerm_cfg_satz& satz) {
    return datei_ersetzen(pfad, QByteArray(reinterpret_cast<const char*>(&satz), sizeof satz));
}

QString stil_lesen(const QString& pfad) {
    QFile f(pfad);
    QString zeile;
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray b = f.readLine();
        // The byte count is passed along, and the line ends are cut only after decoding, which
        // handles both LF and CRLF.
        zeile = cp1252::decode(b.constData(), static_cast<std::size_t>(b.size()));
        while (zeile.endsWith(u'\n') || zeile.endsWith(u'\r')) zeile.chop(1);
    }
    return zeile.isEmpty() ? QStringLiteral("Windows") : zeile;
}

bool stil_schreiben(const QString& pfad, const QString& name) { return datei_ersetzen(pfad, cp1252::encode(name)); }

TFarb_satz farben_lesen(const QString& pfad) {
    TFarb_satz s{};
    const QByteArray b = lesen(pfad);
    if (b.size() >= static_cast<qsizetype>(sizeof s)) {
        std::memcpy(&s, b.constData(), sizeof s);
        return s;
    }
    s.haupttabelle_kopf_schriftfarbe = 0x804000;
    s.panel_farbe = 0xC1E6DE;
    s.knopfleiste_farbe = 0xA3DACF;
    s.eingabe_farbe = 0xC8F7ED;
    s.eingabe_schriftfarbe = 0x000080;
    return s;
}

}  // namespace waechter
