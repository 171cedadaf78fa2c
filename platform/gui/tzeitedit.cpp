/*
 * Reads and shows a time behind an input mask. zeit(), leer() and the focus-out step build on
 * text(), and the setters write through the QLineEdit versions, since this class hides text() and
 * setText() with its own.
 */
#include "tzeitedit.h"

#include "platform/datum.h"
#include "platform/gui/maskenfeld.h"

namespace {
// Also true for an empty string.
bool nur_maske(const QString& text) {
    for (QChar c : text)
        if (c != u' ' && c != u':') return false;
    return true;
}
}  // namespace

TZeitEdit::TZeitEdit(QWidget* parent) : QLineEdit(parent) { setInputMask(QStringLiteral("99:99")); }

void TZeitEdit::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    // Runs after the base class, which would otherwise put the cursor where the click landed.
    cursor_zur_ersten_luecke(this);
}

// displayText() keeps the blanks of the mask, which QLineEdit::text() strips.
QString TZeitEdit::text() const { return zeit_vollstaendig(QLineEdit::displayText()); }

void TZeitEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    volle_form_zeigen(this, text());
}

void TZeitEdit::setText(const QString& text) {
    if (nur_maske(text)) {
        QLineEdit::clear();
        return;
    }
    if (auto t = zeit_lesen(text)) {
        QLineEdit::setText(zeit_text_aus(*t));
        return;
    }
    // A text that is no time still goes to the mask, so zeit() may be empty afterwards.
    QLineEdit::setText(text);
}

std::optional<QTime> TZeitEdit::zeit() const { return zeit_lesen(text()); }

void TZeitEdit::zeit_setzen(const QTime& t) {
    if (t.isValid()) QLineEdit::setText(zeit_text_aus(t));
    else QLineEdit::clear();
}

bool TZeitEdit::leer() const { return nur_maske(text()); }

void TZeitEdit::leeren() { QLineEdit::clear(); }
