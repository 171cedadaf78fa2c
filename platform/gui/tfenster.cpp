#include "tfenster.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextEdit>

#include "platform/gui/hilfe.h"

namespace {
FensterFaerber& faerber() {
    static FensterFaerber f;
    return f;
}

// True for a control that uses the key itself.
bool eigene_taste(QWidget* w, int taste) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (qobject_cast<QTextEdit*>(p) || qobject_cast<QPlainTextEdit*>(p) || qobject_cast<QAbstractItemView*>(p))
            return true;
        if (p->isWindow()) break;
    }
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter) return qobject_cast<QPushButton*>(w) != nullptr;
    // Down/Up move on only from single-line edits of their own.
    if (!qobject_cast<QLineEdit*>(w)) return true;
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p)) return true;
    return false;
}

// A memo passes Tab and Shift+Tab on to the next control instead of typing a TAB.
void memo_tab_weitergeben(QObject* o) {
    if (auto* m = qobject_cast<QPlainTextEdit*>(o)) m->setTabChangesFocus(true);
    else if (auto* t = qobject_cast<QTextEdit*>(o)) t->setTabChangesFocus(true);
}

// One filter for all windows: sees a key before the focused control does, and every widget
// before it is first shown (memos of every window get their Tab rule there).
class TastenFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Polish) {
            memo_tab_weitergeben(o);
            return false;
        }
        if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (w != QApplication::focusWidget()) return false;
        auto* fenster = qobject_cast<TFenster*>(w->window());
        if (!fenster) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers mod = k->modifiers() & ~Qt::KeypadModifier;
        const int taste = k->key();
        if (taste == Qt::Key_F1 && mod == Qt::NoModifier) {
            fenster->hilfe_oeffnen();
            return true;
        }
        if (mod != Qt::NoModifier) return false;
        const bool enter = taste == Qt::Key_Return || taste == Qt::Key_Enter;
        if (!enter && taste != Qt::Key_Down && taste != Qt::Key_Up) return false;
        // The window's own table holds also where the general rule is off.
        QWidget* ziel = nullptr;
        if (fenster->tasten_ziel(w, enter ? Qt::Key_Return : taste, &ziel)) {
            if (ziel && ziel->isEnabled() && ziel->isVisible()) ziel->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (!fenster->tasten_navigation()) return false;
        if (eigene_taste(w, taste)) return false;
        if (taste == Qt::Key_Up && w == fenster->erstes_feld()) return true;
        if (enter && fenster->enter_knopf()) {
            if (fenster->enter_knopf()->isEnabled()) fenster->enter_knopf()->click();
            return true;
        }
        fenster->naechstes_feld(taste != Qt::Key_Up);
        return true;
    }
};

void filter_einrichten() {
    static TastenFilter* filter = nullptr;
    if (filter || !qApp) return;
    filter = new TastenFilter(qApp);
    qApp->installEventFilter(filter);
}
}  // namespace

void fenster_faerber_setzen(FensterFaerber f) { faerber() = std::move(f); }

void fenster_faerben(QWidget* fenster) {
    if (fenster && faerber()) faerber()(fenster);
}

TFenster::TFenster(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {
    setSizeGripEnabled(false);
    filter_einrichten();
}

QPoint TFenster::zentrier_position(const QSize& bildschirm, const QSize& fenster, int dx, int dy, int zusatz_oben) {
    // Integer division rounds toward zero, also for windows larger than the screen.
    return QPoint((bildschirm.width() - fenster.width()) / 2 + dx,
                  (bildschirm.height() - fenster.height()) / 2 + zusatz_oben + dy);
}

QPoint TFenster::auf_arbeitsflaeche(const QPoint& lage, const QSize& fenster, const QRect& arbeit) {
    // Right and bottom edge first, so a window larger than the work area keeps its top left corner.
    const int x = std::max(arbeit.left(), std::min(lage.x(), arbeit.right() + 1 - fenster.width()));
    const int y = std::max(arbeit.top(), std::min(lage.y(), arbeit.bottom() + 1 - fenster.height()));
    return QPoint(x, y);
}

void TFenster::versatz_setzen(int dx, int dy, int zusatz_oben) {
    dx_ = dx;
    dy_ = dy;
    zusatz_oben_ = zusatz_oben;
}

void TFenster::zentrieren() {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return;
    if (!isVisible()) {
        // Not shown yet: its size is the one its layout gives, and the window is centred
        // again when it is shown, by the size it has then (its fields may have been filled).
        if (!testAttribute(Qt::WA_Resized)) adjustSize();
        beim_zeigen_nachzentrieren_ = true;
    }
    const QRect bild = s->geometry();
    // Placed by its client area, which a window manager puts where it is asked at every showing.
    // A move() places the frame, but at the first showing, before the frame is known, the client
    // area; the window stood elsewhere from its second opening on.
    const QSize groesse = size();
    const bool groesse_gesetzt = testAttribute(Qt::WA_Resized);
    setGeometry(QRect(auf_arbeitsflaeche(bild.topLeft() + zentrier_position(bild.size(), groesse, dx_, dy_, zusatz_oben_),
                                         groesse, s->availableGeometry()),
                      groesse));
    setAttribute(Qt::WA_Resized, groesse_gesetzt);  // the layout still sizes it at the next opening
    zentriert_ = true;
}

void TFenster::arbeitsflaeche_fuellen() {
    beim_zeigen_zentrieren(false);
    if (const QScreen* s = QGuiApplication::primaryScreen()) setGeometry(s->availableGeometry());
    setWindowState((windowState() & ~Qt::WindowFullScreen) | Qt::WindowMaximized);
}

void TFenster::naechstes_feld(bool vorwaerts) { focusNextPrevChild(vorwaerts); }

void TFenster::tasten_ziel_setzen(QWidget* feld, int taste, QWidget* ziel) {
    if (taste == Qt::Key_Enter) taste = Qt::Key_Return;
    for (TastenZiel& t : tasten_ziele_)
        if (t.feld == feld && t.taste == taste) {
            t.ziel = ziel;
            return;
        }
    tasten_ziele_.push_back({feld, taste, ziel});
}

void TFenster::tasten_kette_setzen(std::initializer_list<QWidget*> felder) {
    QWidget* vorher = nullptr;
    for (QWidget* feld : felder) {
        if (vorher) {
            tasten_ziel_setzen(vorher, Qt::Key_Down, feld);
            tasten_ziel_setzen(feld, Qt::Key_Up, vorher);
        }
        vorher = feld;
    }
}

bool TFenster::tasten_ziel(const QWidget* feld, int taste, QWidget** ziel) const {
    for (const TastenZiel& t : tasten_ziele_)
        if (t.feld == feld && t.taste == taste) {
            *ziel = t.ziel;
            return true;
        }
    return false;
}

void TFenster::hilfe_oeffnen() {
    if (hilfe_kontext_ > 0) hilfe_zeigen(hilfe_kontext_);
    else hilfe_index_zeigen();
}

void TFenster::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) {
        const bool faellig = (beim_zeigen_zentrieren_ && !zentriert_) || beim_zeigen_nachzentrieren_;
        beim_zeigen_nachzentrieren_ = false;
        if (faellig && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) zentrieren();
        fenster_faerben(this);
    }
    QDialog::showEvent(e);
}

void TFenster::keyPressEvent(QKeyEvent* e) {
    // Escape does not close the window: windows close through their own buttons.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}
