#include "short_string.h"

#include <QHash>
#include <QMutex>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <initializer_list>

namespace cp1252 {

namespace {
constexpr const char* kName = "windows-1252";

// The code page as a table, taken once from the converter: every byte's character, and the
// byte of each character above 0x7F as the converter gives it (found on first use, kept).
struct Tabelle {
    bool gueltig = false;
    std::array<char16_t, 256> zeichen{};
    QHash<char16_t, char> bytes;  // characters above 0x7F; '?' for those the code page lacks
    QMutex sperre;

    Tabelle() {
        QStringDecoder dec(kName);
        if (!dec.isValid()) return;
        char alle[256];
        for (int i = 0; i < 256; ++i) alle[i] = static_cast<char>(i);
        const QString t = dec.decode(QByteArrayView(alle, 256));
        if (t.size() != 256) return;
        for (int i = 0; i < 256; ++i) zeichen[static_cast<std::size_t>(i)] = t[i].unicode();
        gueltig = true;
    }

    char byte_fuer(char16_t c) {
        QMutexLocker l(&sperre);
        if (const auto it = bytes.constFind(c); it != bytes.cend()) return it.value();
        QStringEncoder enc(kName);
        const QByteArray b = enc.encode(QStringView(&c, 1));
        // The converter writes 0x1A for characters it cannot map.
        const char r = b.size() == 1 && b[0] != '\x1a' ? b[0] : '?';
        bytes.insert(c, r);
        return r;
    }
};

Tabelle& tabelle() {
    static Tabelle t;
    return t;
}
}  // namespace

bool verfuegbar() {
    QStringEncoder enc(kName);
    QStringDecoder dec(kName);
    return enc.isValid() && dec.isValid();
}

QString decode(const char* data, std::size_t len) {
    if (len == 0) return {};
    Tabelle& t = tabelle();
    if (!t.gueltig) return QString::fromLatin1(data, static_cast<qsizetype>(len));
    QString r(static_cast<qsizetype>(len), Qt::Uninitialized);
    char16_t* z = reinterpret_cast<char16_t*>(r.data());
    for (std::size_t i = 0; i < len; ++i) z[i] = t.zeichen[static_cast<unsigned char>(data[i])];
    return r;
}

QByteArray encode(const QString& text) {
    if (text.isEmpty()) return {};
    Tabelle& t = tabelle();
    if (!t.gueltig) return text.toLatin1();
    QByteArray r;
    r.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            r.append(static_cast<char>(c));
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            r.append('?');  // one character outside the code page
            ++i;
        } else if (QChar::isSurrogate(c)) {
            r.append('?');
        } else {
            r.append(t.byte_fuer(c));
        }
    }
    return r;
}

namespace {
bool steuerzeichen(char16_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0); }

// Composed letters (NFC) without the control characters, except those `behalten` names; a TAB
// not kept becomes a blank.
QString bereinigt(const QString& text, std::initializer_list<char16_t> behalten) {
    const QString nfc = text.normalized(QString::NormalizationForm_C);
    QString r;
    r.reserve(nfc.size());
    for (QChar ch : nfc) {
        const char16_t c = ch.unicode();
        if (!steuerzeichen(c) || std::find(behalten.begin(), behalten.end(), c) != behalten.end()) r += ch;
        else if (c == u'\t') r += u' ';
    }
    return r;
}
}  // namespace

QByteArray zeile_kodieren(const QString& text) { return encode(bereinigt(text, {})); }

QByteArray memo_kodieren(const QString& text) { return encode(bereinigt(text, {u'\r', u'\n', u'\t'})); }

bool darstellbar(const QString& text) {
    const QByteArray b = encode(text);
    return decode(b.constData(), static_cast<std::size_t>(b.size())) == text;
}

}  // namespace cp1252
