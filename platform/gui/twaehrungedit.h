#pragma once
// Amount field in the German format of its display format (",0.00;-,0.00" shows
// "1.234,50"; ",0.0;-,0.0" one place; ",0;-,0" whole numbers). The value 0 shows an empty
// field unless switched off. While the field has the focus the amount is shown without
// thousands points for typing; leaving the field formats it again.

#include <QLineEdit>
#include <optional>

#include "platform/datum.h"  // waehrung_lesen, geld_lesen

// True when the text holds nothing but blanks and euro signs.
bool waehrung_leer(const QString& text);

class TWaehrungEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TWaehrungEdit(QWidget* parent = nullptr);

    // Places and thousands points from a display format like ",0.00;-,0.00".
    void anzeigeformat_setzen(const QString& format);
    QString anzeigeformat() const { return format_; }
    void dezimalstellen_setzen(int stellen);
    int dezimalstellen() const { return stellen_; }
    void null_leer_setzen(bool an);
    bool null_leer() const { return null_leer_; }
    // Keeps the display format while typing too.
    void beim_bearbeiten_formatieren_setzen(bool an) { beim_bearbeiten_ = an; }

    double value() const { return wert_; }
    // True when the text is empty or an amount of at most two decimals (or of the field's
    // places, where it has more): then value() is what the field shows.
    bool gueltig() const;
    void setValue(double wert);
    // Takes the amount of the text (blanks removed, decimal comma) and shows it formatted; a
    // text that is no amount is shown as it is and leaves the value, and so is the text of an
    // amount too large to show to its places exactly, or one of more than two decimals (their
    // value is taken). Typed text follows the same rule when the field is left.
    void setText(const QString& text);

    // The display text of an amount.
    QString anzeige(double wert) const;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // Takes the value of a text; false when it is no amount.
    bool text_uebernehmen(const QString& text);
    void wert_uebernehmen(double wert);
    void formatieren();

    QString format_ = QStringLiteral(",0.00;-,0.00");
    int stellen_ = 2;
    bool tausender_ = true;
    bool null_leer_ = true;
    bool beim_bearbeiten_ = false;
    bool intern_ = false;
    bool roh_ = false;  // the text stays as typed: no amount, or one the layout would change
    double wert_ = 0.0;
};
