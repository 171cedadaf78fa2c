/*
 * Keeps an amount in wert_ next to its text and carries changes both ways. Typing goes through
 * textChanged to text_uebernehmen, which updates the value and leaves the text alone; formatieren
 * writes the text from the value when the program sets it or the focus changes. intern_ marks the
 * field's own writes so they are not read back as input. roh_ keeps formatieren away from a text
 * that has to stay as typed.
 */
#include "platform/gui/twaehrungedit.h"

#include <QRegularExpressionValidator>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/datum.h"

bool waehrung_leer(const QString& text) {
    for (QChar c : text)
        if (!c.isSpace() && c != QChar(0x20AC)) return false;
    return true;
}

TWaehrungEdit::TWaehrungEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The validator restrains typing only. QLineEdit takes any text from a program call, so
    // setText has to cope with texts that do not match.
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^\\s*[-+]?[0-9.\\s]*(,[0-9]*)?\\s*$")), this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!intern_) text_uebernehmen(t);
    });
}

void TWaehrungEdit::anzeigeformat_setzen(const QString& format) {
    format_ = format;
    // Only the part before the first semicolon counts. ",0.00;-,0.00" has a comma, so thousands
    // points are on, and two digits after the point, so two places; more than four are cut to
    // four.
    const QString positiv = format.section(u';', 0, 0);
    tausender_ = positiv.contains(u',');
    const qsizetype punkt = positiv.indexOf(u'.');
    int n = 0;
    if (punkt >= 0)
        for (qsizetype i = punkt + 1; i < positiv.size() && (positiv[i] == u'0' || positiv[i] == u'#'); ++i) ++n;
    stellen_ = std::min(n, 4);
    formatieren();
}

void TWaehrungEdit::dezimalstellen_setzen(int stellen) {
    stellen_ = std::clamp(stellen, 0, 4);
    const QString teil = (tausender_ ? QStringLiteral(",0") : QStringLiteral("0")) +
                         (stellen_ > 0 ? u'.' + QString(stellen_, u'0') : QString());
    format_ = teil + u';' + u'-' + teil;
    formatieren();
}

void TWaehrungEdit::null_leer_setzen(bool an) {
    null_leer_ = an;
    formatieren();
}

bool TWaehrungEdit::gueltig() const {
    const QString t = text();
    if (waehrung_leer(t)) return true;
    if (!waehrung_lesen(t)) return false;
    int stellen = 0;
    const qsizetype komma = t.indexOf(u',');
    if (komma >= 0)
        for (qsizetype i = komma + 1; i < t.size() && t[i].isDigit(); ++i) ++stellen;
    // Counts written digits, not the value: with two places "1,250" is refused although it equals
    // 1,25. A field of no places still accepts two.
    return stellen <= std::max(2, stellen_);
}

void TWaehrungEdit::setValue(double wert) {
    wert_ = wert;
    roh_ = false;
    formatieren();
}

// With two places the limit lies near 90 billion thousands (9007199254740992 / 100). The
// comparison is negated so that a NaN also ends up as raw.
void TWaehrungEdit::wert_uebernehmen(double wert) {
    wert_ = wert;
    // Beyond 2^53 units of the last place a 64-bit float no longer holds every digit.
    roh_ = !(std::fabs(wert) * std::pow(10.0, stellen_) < 9007199254740992.0);
}

void TWaehrungEdit::setText(const QString& text) {
    if (waehrung_leer(text)) {
        setValue(0.0);
        return;
    }
    if (text_uebernehmen(text) && !roh_) {
        formatieren();
        return;
    }
    // The value and roh_ were settled by text_uebernehmen above, so this write must not be read a
    // second time.
    intern_ = true;
    QLineEdit::setText(text);
    intern_ = false;
}

QString TWaehrungEdit::anzeige(double wert) const {
    if (null_leer_ && wert == 0.0) return QString();
    QString s = betrag_text(wert, stellen_);
    if (!tausender_) s.remove(u'.');
    return s;
}

bool TWaehrungEdit::text_uebernehmen(const QString& text) {
    if (waehrung_leer(text)) {
        wert_ = 0.0;
        roh_ = false;
        return true;
    }
    // 12,345 rounds to a different number at two decimals, so its text stays raw while wert_ still
    // becomes 12.345.
    const auto w = waehrung_lesen(text);
    if (w) wert_uebernehmen(*w);
    // A text that is no amount or has more than two decimals is never laid out: it stays as
    // typed, for the window's check to refuse (the value stays the last amount read).
    if (!w || std::round(*w * 100.0) / 100.0 != *w) roh_ = true;
    return w.has_value();
}

void TWaehrungEdit::formatieren() {
    if (roh_) return;
    QString t = anzeige(wert_);
    if (hasFocus() && !beim_bearbeiten_) t.remove(u'.');
    // Setting a text moves the cursor to the end and clears the undo history, so an equal text is
    // not written again.
    if (t == QLineEdit::text()) return;
    intern_ = true;
    QLineEdit::setText(t);
    intern_ = false;
}

void TWaehrungEdit::focusInEvent(QFocusEvent* e) {
    // The text is rewritten before the base class acts, so a selection it makes on entry by Tab
    // survives.
    formatieren();
    QLineEdit::focusInEvent(e);
}

void TWaehrungEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    formatieren();
}
