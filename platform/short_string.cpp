#include "short_string.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QList>

namespace cp1252 {

namespace {
constexpr const char* kName = "windows-1252";
}

bool verfuegbar() {
    QStringEncoder enc(kName);
    QStringDecoder dec(kName);
    return enc.isValid() && dec.isValid();
}

QString decode(const char* data, std::size_t len) {
    if (len == 0) return {};
    QStringDecoder dec(kName);
    if (!dec.isValid()) return QString::fromLatin1(data, static_cast<qsizetype>(len));
    return dec.decode(QByteArrayView(data, static_cast<qsizetype>(len)));
}

QByteArray encode(const QString& text) {
    if (text.isEmpty()) return {};
    QStringEncoder enc(kName);
    if (!enc.isValid()) return text.toLatin1();
    QByteArray out = enc.encode(text);
    // The converter writes 0x1A for characters it cannot map; one byte per code point.
    const QList<uint> cps = text.toUcs4();
    if (out.size() == cps.size()) {
        for (qsizetype i = 0; i < out.size(); ++i)
            if (out[i] == '\x1a' && cps[i] != 0x1A) out[i] = '?';
        return out;
    }
    // Fallback: one code point at a time.
    QByteArray r;
    r.reserve(cps.size());
    for (uint cp : cps) {
        QStringEncoder e(kName);
        const QByteArray b = e.encode(QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1));
        r.append(b.size() == 1 && !(b[0] == '\x1a' && cp != 0x1A) ? b[0] : '?');
    }
    return r;
}

bool darstellbar(const QString& text) {
    const QByteArray b = encode(text);
    return decode(b.constData(), static_cast<std::size_t>(b.size())) == text;
}

}  // namespace cp1252
