#pragma once
// Date field: a line edit with the mask "99.99.9999" and a calendar pop-up. Its text keeps
// the mask's blanks, so an empty field reads "  .  .    " as the windows expect; a date typed
// short reads, and is shown after leaving the field, as "dd.mm.yyyy".
// Use it through TDatumEdit* (text() and setText() are this class's own); the argument of
// textChanged is Qt's text without the blanks, so handlers read text().

#include <QDate>
#include <QLineEdit>
#include <initializer_list>
#include <optional>

class QCalendarWidget;

class TDatumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TDatumEdit(QWidget* parent = nullptr);

    // "dd.mm.yyyy" for a date in any form the field takes ("1.1.26" typed), "  .  .    " when
    // empty; a text that is no date as it stands, with the mask's blanks.
    QString text() const;
    // An empty text or the empty mask empties the field; a date in any German form is shown
    // as "dd.mm.yyyy"; other texts go into the mask as typed.
    void setText(const QString& text);

    std::optional<QDate> datum() const;
    void datum_setzen(const QDate& d);  // an invalid date empties the field
    bool leer() const;
    void leeren();

    // Opens the calendar below the field, on the field's date or today.
    void kalender_zeigen();
    QCalendarWidget* kalender() const { return kalender_; }

signals:
    // A mouse click into the field.
    void geklickt();

protected:
    // Leaving the field shows a date in the form text() gives.
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QWidget* popup_ = nullptr;
    QCalendarWidget* kalender_ = nullptr;
};

// The date check of the save buttons: the first of `felder` that holds neither a date that
// exists nor nothing (datum_gueltig_oder_leer); nullptr when all of them pass.
TDatumEdit* falsches_datum(std::initializer_list<TDatumEdit*> felder);
