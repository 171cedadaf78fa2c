/*
 * Converts between the colour file's text and the sixteen slots. Reading and updating both split
 * the text with zeilen_von and find a line's slot with zeilen_slot, so they agree on which line
 * counts. To save, the current bytes from eigene_farben_datei go through eigene_farben_in_text,
 * which returns the new content without writing it.
 */
#include "eigene_farben.h"

#include <QFile>
#include <QList>
#include <cctype>

namespace {

QByteArray slot_name(int i) { return QByteArray("Color") + static_cast<char>('A' + i); }

// Slot 0..15 for a name "ColorA".."ColorP" (any letter case), else -1.
int slot_von(QByteArray name) {
    name = name.trimmed();
    if (name.size() != 6 || !name.toLower().startsWith("color")) return -1;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[5])));
    return (c >= 'A' && c <= 'P') ? c - 'A' : -1;
}

// A hexadecimal number (digits only, no sign or prefix) that fits a colour 0x00BBGGRR;
// anything else is no colour.
std::optional<std::int32_t> hex_farbe(QByteArray text) {
    text = text.trimmed();
    // Eight digits leave room for leading zeros, as in "00ff8040"; the range check below refuses a
    // value above 0xFFFFFF. The digit test is needed because toUInt itself would take a "0x"
    // prefix.
    if (text.isEmpty() || text.size() > 8) return std::nullopt;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    bool ok = false;
    const uint v = text.toUInt(&ok, 16);
    if (!ok || v > 0xFFFFFF) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

struct FarbZeilen {
    QList<QByteArray> zeilen;
    QByteArray zeilenende = "\r\n";
};

FarbZeilen zeilen_von(QByteArray text) {
    FarbZeilen r;
    // Text without any line end, an empty file included, keeps the default "\r\n".
    if (!text.contains('\r') && text.contains('\n')) r.zeilenende = "\n";
    text.replace("\r\n", "\n");
    // Without this, split would yield an empty last line, and each save would add another.
    if (text.endsWith('\n')) text.chop(1);
    if (!text.isEmpty()) r.zeilen = text.split('\n');
    return r;
}

int zeilen_slot(const QByteArray& zeile) {
    const qsizetype gleich = zeile.indexOf('=');
    return gleich < 0 ? -1 : slot_von(zeile.left(gleich));
}

std::size_t idx(int i) { return static_cast<std::size_t>(i); }

}  // namespace

EigeneFarben eigene_farben_aus_text(const QByteArray& text) {
    EigeneFarben r{};
    std::array<bool, 16> gesehen{};
    for (const QByteArray& z : zeilen_von(text).zeilen) {
        const int slot = zeilen_slot(z);
        // A slot is taken even when its value is no colour: "ColorA=xyz" before "ColorA=ff" leaves
        // slot 0 empty.
        if (slot < 0 || gesehen[idx(slot)]) continue;  // the first line counts
        gesehen[idx(slot)] = true;
        r[idx(slot)] = hex_farbe(z.mid(z.indexOf('=') + 1));
    }
    return r;
}

QByteArray eigene_farben_in_text(const QByteArray& alt, const EigeneFarben& farben) {
    auto zeile = [&](int slot) {
        // Padded to six digits: 0xFF is written as "0000ff".
        return slot_name(slot) + '=' +
               QByteArray::number(static_cast<uint>(*farben[idx(slot)]) & 0xFFFFFFu, 16).rightJustified(6, '0');
    };
    FarbZeilen datei = zeilen_von(alt);
    std::array<bool, 16> geschrieben{};
    for (QByteArray& z : datei.zeilen) {
        const int slot = zeilen_slot(z);
        if (slot < 0 || geschrieben[idx(slot)]) continue;
        // Marked even when the slot is empty, so its later duplicates stay untouched too.
        geschrieben[idx(slot)] = true;
        if (farben[idx(slot)]) z = zeile(slot);
    }
    for (int i = 0; i < 16; ++i)
        if (!geschrieben[idx(i)] && farben[idx(i)]) datei.zeilen << zeile(i);
    QByteArray inhalt;
    for (const QByteArray& z : datei.zeilen) inhalt += z + datei.zeilenende;
    return inhalt;
}

// A file that cannot be opened looks the same as an empty one.
QByteArray eigene_farben_datei(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

EigeneFarben eigene_farben_lesen(const QString& pfad) { return eigene_farben_aus_text(eigene_farben_datei(pfad)); }
