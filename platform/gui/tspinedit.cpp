/*
 * Pads the shown number with zeros and reads it back without its spaces, through the two
 * conversions QSpinBox calls for display and input.
 */
#include "tspinedit.h"

#include <QLineEdit>
#include <climits>
#include <cstdlib>

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent) {
    // QSpinBox starts with 0 to 99 and would clamp other values.
    setRange(-INT_MAX, INT_MAX);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TSpinEdit::stellen_setzen(int stellen) {
    stellen_ = stellen < 0 ? 0 : stellen;
    // The value has not changed, so the text must be rewritten here.
    lineEdit()->setText(textFromValue(value()));
}

void TSpinEdit::text_setzen(const QString& text) {
    QString s = text;
    s.remove(u' ');
    bool ok = false;
    const int w = s.toInt(&ok);
    if (ok) setValue(w);
}

QString TSpinEdit::textFromValue(int wert) const {
    if (stellen_ <= 0) return QString::number(wert);
    // The sign is kept out of the padding: -7 with four places gives "-0007".
    const QString ziffern = QStringLiteral("%1").arg(std::abs(static_cast<long long>(wert)), stellen_, 10, QChar(u'0'));
    return wert < 0 ? u'-' + ziffern : ziffern;
}

int TSpinEdit::valueFromText(const QString& text) const {
    QString s = text;
    s.remove(u' ');
    return s.toInt();
}
