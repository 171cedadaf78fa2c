/*
 * Turns typed German dates, times and amounts into values and back into text. The parsers
 * datum_lesen, zeit_lesen and betrag_lesen refuse bad input with nullopt, and the validity tests,
 * completions and number conversions build on them. Day numbers count from kNulltag in both
 * directions. Money text passes through three layers: geld_lesen applies the limits,
 * waehrung_lesen cleans up the typing, and betrag_lesen does the strict reading.
 */
#include "datum.h"

#include <QStringList>
#include <cmath>

namespace {
const QDate kNulltag(1899, 12, 30);

// Accepts the ASCII digits alone, whereas QChar::isDigit also takes digits of other scripts. Empty
// text is refused, so a missing day, month or hour cannot slip through as 0.
bool nur_ziffern(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}
}  // namespace

std::optional<QDate> datum_lesen(const QString& text) { return datum_lesen(text, QDate::currentDate()); }

std::optional<QDate> datum_lesen(const QString& text, const QDate& heute) {
    // The stored form "dd.mm.yyyy" read directly: the same result as the general reading.
    if (text.size() == 10 && text[2] == u'.' && text[5] == u'.') {
        int z[10] = {};
        bool ziffern = true;
        for (int i : {0, 1, 3, 4, 6, 7, 8, 9}) {
            const char16_t c = text[i].unicode();
            ziffern = ziffern && c >= u'0' && c <= u'9';
            z[i] = c - u'0';
        }
        // z holds nonsense where a character was no digit, so it is used only after all eight
        // passed. Otherwise the general reading decides: " 1.02.2024" has the points in place but
        // a leading blank, and is still read as 1 February.
        if (ziffern) {
            const QDate d(z[6] * 1000 + z[7] * 100 + z[8] * 10 + z[9], z[3] * 10 + z[4], z[0] * 10 + z[1]);
            if (!d.isValid()) return std::nullopt;
            return d;
        }
    }
    const QStringList teile = text.trimmed().split(u'.');
    if (teile.size() != 3) return std::nullopt;
    QString t = teile[0].trimmed(), m = teile[1].trimmed(), j = teile[2].trimmed();
    if (!nur_ziffern(t) || !nur_ziffern(m) || !nur_ziffern(j)) return std::nullopt;
    if (t.size() > 2 || m.size() > 2 || (j.size() != 4 && j.size() != 2)) return std::nullopt;
    QDate d(j.toInt(), m.toInt(), t.toInt());
    if (j.size() == 2) {
        d = QDate(2000 + j.toInt(), m.toInt(), t.toInt());
        // With `heute` 15.06.2025 the border is 15.06.2075: "1.1.80" gives 2080 first and becomes
        // 1980, while "1.1.70" stays 2070.
        if (d.isValid() && d > heute.addYears(50)) d = QDate(1900 + j.toInt(), m.toInt(), t.toInt());
    }
    if (!d.isValid()) return std::nullopt;
    return d;
}

QString datum_vollstaendig(const QString& text) {
    const auto d = datum_lesen(text);
    return d ? datum_text_aus(*d) : text;
}

// Seconds are checked but dropped from the result: "7:5:30" becomes "07:05".
QString zeit_vollstaendig(const QString& text) {
    const auto t = zeit_lesen(text);
    return t ? zeit_text_aus(*t) : text;
}

std::optional<QTime> zeit_lesen(const QString& text) {
    const QStringList teile = text.trimmed().split(u':');
    if (teile.size() < 2 || teile.size() > 3) return std::nullopt;
    // Seconds that were not typed keep the 0 set here.
    int w[3] = {0, 0, 0};
    for (qsizetype i = 0; i < teile.size(); ++i) {
        const QString s = teile[i].trimmed();
        if (!nur_ziffern(s) || s.size() > 2) return std::nullopt;
        w[i] = s.toInt();
    }
    if (w[0] > 23 || w[1] > 59 || w[2] > 59) return std::nullopt;
    return QTime(w[0], w[1], w[2]);
}

bool datum_gueltig(const QString& text) { return datum_lesen(text).has_value(); }

bool datum_gueltig_oder_leer(const QString& text) {
    // The first character that is neither blank nor point hands the whole text to the strict test,
    // so kLeeresDatum passes but "1 .  .    " does not.
    for (QChar c : text)
        if (c != u' ' && c != u'.') return datum_gueltig(text);
    return true;
}
bool zeit_gueltig(const QString& text) { return zeit_lesen(text).has_value(); }

double tagnummer(const QDate& d) { return static_cast<double>(kNulltag.daysTo(d)); }

// Rounds down, not towards zero, so the time of day never moves the date: 2.75 is 01.01.1900, and
// -0.25 belongs to 29.12.1899.
QDate datum_aus_tagnummer(double tag) { return kNulltag.addDays(static_cast<qint64>(std::floor(tag))); }

std::optional<double> datum_tagnummer(const QString& text) {
    auto d = datum_lesen(text);
    if (!d) return std::nullopt;
    return tagnummer(*d);
}

std::optional<double> zeit_bruchteil(const QString& text) {
    auto t = zeit_lesen(text);
    if (!t) return std::nullopt;
    // Milliseconds of a day as divisor: "06:00" is 21600000 / 86400000 = 0.25.
    return t->msecsSinceStartOfDay() / 86400000.0;
}

QString datum_text_aus(const QDate& d) {
    return QStringLiteral("%1.%2.%3")
        .arg(d.day(), 2, 10, QChar(u'0'))
        .arg(d.month(), 2, 10, QChar(u'0'))
        .arg(d.year(), 4, 10, QChar(u'0'));
}

QString datum_text_aus_tagnummer(double tag) { return datum_text_aus(datum_aus_tagnummer(tag)); }

QString zeit_text_aus(const QTime& t) {
    return QStringLiteral("%1:%2").arg(t.hour(), 2, 10, QChar(u'0')).arg(t.minute(), 2, 10, QChar(u'0'));
}

QString wochentag_name(const QDate& d) {
    static const char* namen[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
    const int w = d.dayOfWeek();
    // dayOfWeek() is 0 for an invalid date, which would index before the table.
    return (w >= 1 && w <= 7) ? QString::fromUtf8(namen[w - 1]) : QString();
}

QString betrag_text(double wert, int stellen) {
    const bool neg = wert < 0;
    // The sign is put back at the end; left in, it would count as a digit in the grouping and turn
    // -123 into "-.123".
    QString s = QString::number(std::fabs(wert), 'f', stellen);
    QString ganz = s, rest;
    const qsizetype p = s.indexOf(u'.');
    if (p >= 0) { ganz = s.left(p); rest = s.mid(p + 1); }
    QString g;
    for (qsizetype i = 0; i < ganz.size(); ++i) {
        // A point goes where the digits left are a multiple of three: 1234567 gets one before the
        // 2 (six left) and one before the 5 (three left).
        if (i > 0 && (ganz.size() - i) % 3 == 0) g += u'.';
        g += ganz[i];
    }
    QString r = g;
    if (!rest.isEmpty()) r += u',' + rest;
    return neg ? u'-' + r : r;
}

std::optional<double> betrag_lesen(const QString& text) {
    QString s = text.trimmed();
    s.remove(QChar(0x20AC));
    s = s.trimmed();
    if (s.isEmpty()) return std::nullopt;
    bool neg = false;
    if (s.startsWith(u'-')) { neg = true; s = s.mid(1); }
    const qsizetype komma = s.indexOf(u',');
    QString ganz = komma >= 0 ? s.left(komma) : s;
    const QString rest = komma >= 0 ? s.mid(komma + 1) : QString();
    if (ganz.contains(u'.')) {
        // Thousands points only in groups of three.
        const QStringList g = ganz.split(u'.');
        // "1.5" is refused here, and waehrung_lesen relies on that refusal to try the point as a
        // decimal sign.
        for (qsizetype i = 1; i < g.size(); ++i)
            if (g[i].size() != 3) return std::nullopt;
        ganz.remove(u'.');
    }
    // Lets ",5" be read as 0.5; the reverse, "5,", is refused below.
    if (ganz.isEmpty()) ganz = QStringLiteral("0");
    for (QChar c : ganz) if (!c.isDigit()) return std::nullopt;
    for (QChar c : rest) if (!c.isDigit()) return std::nullopt;
    if (komma >= 0 && rest.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = (ganz + u'.' + (rest.isEmpty() ? QStringLiteral("0") : rest)).toDouble(&ok);
    if (!ok) return std::nullopt;
    return neg ? -v : v;
}

std::optional<double> waehrung_lesen(const QString& text) {
    QString s;
    for (QChar c : text)
        if (!c.isSpace() && c != QChar(0x20AC)) s += c;
    if (s.startsWith(u'+')) s.remove(0, 1);
    // The thousands reading comes first, so "1.234" is 1234, while "12.5" fails it and is read as
    // 12.5 below.
    if (auto w = betrag_lesen(s)) return w;
    if (!s.contains(u',') && s.count(u'.') == 1) {
        s.replace(u'.', u',');
        return betrag_lesen(s);
    }
    return std::nullopt;
}

std::optional<double> geld_lesen(const QString& text) {
    const auto w = waehrung_lesen(text);
    // The negated comparison also refuses NaN. Rounding to cents and dividing again gives back the
    // same double for 12.34, but turns 12.345 into another value, so that is refused.
    if (!w || !(std::fabs(*w) <= kGeldGrenze) || std::round(*w * 100.0) / 100.0 != *w) return std::nullopt;
    return w;
}
