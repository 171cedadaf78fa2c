/*
 * A masked line edit for dates with a calendar that is built when first needed. Typed text, text
 * set from code and dates picked in the calendar all end up in the line edit, which is the only
 * place the value is kept; reading parses it afresh. Leaving the field and clicking into it each
 * add a step after the base class has handled the event.
 */
#include "tdatumedit.h"

#include <QAction>
#include <QCalendarWidget>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/datum.h"
#include "platform/gui/maskenfeld.h"

namespace {
QIcon kalender_symbol() {
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setPen(QColor(70, 70, 70));
    p.setBrush(Qt::white);
    p.drawRect(1, 2, 13, 12);
    p.fillRect(2, 3, 12, 3, QColor(190, 40, 40));
    p.setPen(QColor(60, 60, 60));
    p.drawLine(4, 1, 4, 3);
    p.drawLine(11, 1, 11, 3);
    // Day marks in three rows (y = 8, 10, 12) and four columns (x = 3, 6, 9, 12).
    for (int y = 8; y <= 12; y += 2)
        for (int x = 3; x <= 12; x += 3) p.fillRect(x, y, 2, 1, QColor(90, 90, 90));
    return QIcon(bild);
}

// An empty string passes as well, since the loop then finds nothing to object to.
bool nur_maske(const QString& text) {
    for (QChar c : text)
        if (c != u' ' && c != u'.') return false;
    return true;
}
}  // namespace

TDatumEdit::TDatumEdit(QWidget* parent) : QLineEdit(parent) {
    setInputMask(QStringLiteral("99.99.9999"));
    QAction* knopf = addAction(kalender_symbol(), QLineEdit::TrailingPosition);
    knopf->setToolTip(QStringLiteral("Kalender"));
    connect(knopf, &QAction::triggered, this, &TDatumEdit::kalender_zeigen);
}

// Reads displayText() because QLineEdit::text() leaves out the mask's blanks.
QString TDatumEdit::text() const { return datum_vollstaendig(QLineEdit::displayText()); }

void TDatumEdit::setText(const QString& text) {
    if (nur_maske(text)) {
        QLineEdit::clear();
        return;
    }
    if (auto d = datum_lesen(text)) {
        QLineEdit::setText(datum_text_aus(*d));
        return;
    }
    QLineEdit::setText(text);
}

std::optional<QDate> TDatumEdit::datum() const { return datum_lesen(text()); }

void TDatumEdit::datum_setzen(const QDate& d) {
    if (d.isValid()) QLineEdit::setText(datum_text_aus(d));
    else QLineEdit::clear();
}

bool TDatumEdit::leer() const { return nur_maske(text()); }

void TDatumEdit::leeren() { QLineEdit::clear(); }

void TDatumEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    volle_form_zeigen(this, text());
}

void TDatumEdit::mousePressEvent(QMouseEvent* e) {
    // The base class puts the cursor where the click fell, so cursor changes have to follow it.
    QLineEdit::mousePressEvent(e);
    cursor_zur_ersten_luecke(this);
    // Directly connected handlers run inside the emit, so comparing the text before and after
    // shows whether one of them changed the field.
    const QString vorher = text();
    emit geklickt();
    // A date the click put in (today's) is typed over from its first digit on, as in a field
    // whose text was set: the cursor at the end would take no digit of the full mask.
    if (text() != vorher) setCursorPosition(0);
}

void TDatumEdit::kalender_zeigen() {
    // Built once and then reused; as a child of the field it is deleted with it. Until the first
    // opening kalender() returns nullptr.
    if (!popup_) {
        popup_ = new QWidget(this, Qt::Popup);
        auto* lay = new QVBoxLayout(popup_);
        lay->setContentsMargins(1, 1, 1, 1);
        kalender_ = new QCalendarWidget(popup_);
        kalender_->setObjectName(QStringLiteral("Kalender"));
        kalender_->setLocale(QLocale(QLocale::German, QLocale::Germany));
        kalender_->setFirstDayOfWeek(Qt::Monday);
        kalender_->setGridVisible(true);
        kalender_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        lay->addWidget(kalender_);
        auto nehmen = [this](QDate d) {
            datum_setzen(d);
            popup_->hide();
            setFocus(Qt::PopupFocusReason);
        };
        connect(kalender_, &QCalendarWidget::clicked, this, nehmen);
        // Enter in the calendar raises activated and not clicked, so both are connected for mouse
        // and keys to work alike.
        connect(kalender_, &QCalendarWidget::activated, this, nehmen);
    }
    // An empty field or one without a readable date opens on today.
    const QDate d = datum().value_or(QDate::currentDate());
    kalender_->setSelectedDate(d);
    kalender_->setCurrentPage(d.year(), d.month());
    // Sized before placing, because the checks below use the pop-up's width and height.
    popup_->adjustSize();
    QPoint pos = mapToGlobal(QPoint(0, height()));
    if (const QScreen* s = screen()) {
        const QRect r = s->availableGeometry();
        // Shifts the pop-up left to fit: with a right edge of 1919 and a width of 300, x = 1800
        // becomes 1619.
        if (pos.x() + popup_->width() > r.right()) pos.setX(r.right() - popup_->width());
        // Without room below, it goes above the field: field top 1000, height 24, pop-up 200 and
        // bottom 1079 give 1224, too low, so y becomes 800.
        if (pos.y() + popup_->height() > r.bottom()) pos.setY(mapToGlobal(QPoint(0, 0)).y() - popup_->height());
    }
    popup_->move(pos);
    popup_->show();
    kalender_->setFocus(Qt::PopupFocusReason);
}

TDatumEdit* falsches_datum(std::initializer_list<TDatumEdit*> felder) {
    // The order of the list decides which field is reported when several are wrong.
    for (TDatumEdit* f : felder)
        if (!datum_gueltig_oder_leer(f->text())) return f;
    return nullptr;
}
