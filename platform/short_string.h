#pragma once
// Fixed-capacity text field of the record files: one length byte, then N bytes of
// Windows-1252 text. Bytes after the text are written as 0.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace cp1252 {
// Decodes Windows-1252 bytes.
QString decode(const char* data, std::size_t len);
// Encodes to Windows-1252; characters the code page lacks become '?'.
QByteArray encode(const QString& text);
// The bytes of a one-line text of a record: letters composed ("u" + U+0308 as "ü") before the
// code page, no control characters (a TAB becomes a blank, the others are dropped).
QByteArray zeile_kodieren(const QString& text);
// The bytes of a memo: as zeile_kodieren, but its line ends (CR, LF) and TABs are kept.
QByteArray memo_kodieren(const QString& text);
// True when every character of text exists in Windows-1252.
bool darstellbar(const QString& text);
// True when the converter for Windows-1252 is available.
bool verfuegbar();
}  // namespace cp1252

template <std::size_t N>
struct ShortString {
    static_assert(N >= 1 && N <= 255);
    std::uint8_t laenge;
    char zeichen[N];

    static constexpr std::size_t kapazitaet = N;

    // Stored length, clamped to the capacity.
    std::size_t len() const { return laenge > N ? N : laenge; }

    QString get() const { return cp1252::decode(zeichen, len()); }
    QByteArray bytes() const { return QByteArray(zeichen, static_cast<qsizetype>(len())); }

    // A one-line text (zeile_kodieren); memo_setzen for a memo's text with its line ends.
    void set(const QString& text) { set_bytes(cp1252::zeile_kodieren(text)); }
    void memo_setzen(const QString& text) { set_bytes(cp1252::memo_kodieren(text)); }
    void set_bytes(const QByteArray& b) {
        const std::size_t n = static_cast<std::size_t>(b.size()) > N ? N : static_cast<std::size_t>(b.size());
        std::memset(zeichen, 0, N);
        std::memcpy(zeichen, b.constData(), n);
        laenge = static_cast<std::uint8_t>(n);
    }
    void clear() { laenge = 0; std::memset(zeichen, 0, N); }

    ShortString& operator=(const QString& text) { set(text); return *this; }
    operator QString() const { return get(); }
};

static_assert(sizeof(ShortString<10>) == 11);
