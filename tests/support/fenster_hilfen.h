#pragma once
// Shared helpers of the window tests: keyboard input sent to a widget, and the look of a window.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>
#include <initializer_list>

// Types the text into the widget key by key.
inline void tippen(QWidget* ziel, const QString& text) {
    for (QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(ziel, &druck);
        QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(ziel, &los);
    }
}

// Types `text` into `feld` as the user does: its window shown and active, the field focused,
// what it held selected and deleted, the keys one by one (QTest::keyClicks), then Tab to the
// next field (or `danach`: Enter confirms the window with the focus still in the field).
inline void feld_tippen(QWidget* feld, const QString& text, Qt::Key danach = Qt::Key_Tab) {
    QWidget* fenster = feld->window();
    if (!fenster->isVisible()) fenster->show();
    fenster->activateWindow();
    QApplication::processEvents();
    if (!fenster->isActiveWindow()) QApplication::setActiveWindow(fenster);
    feld->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(feld, Qt::Key_Delete);
    QTest::keyClick(feld, Qt::Key_Home);
    for (QChar c : text) {
        // A key beyond ASCII (an umlaut, a dead key's accent) gives its character as text.
        if (c.unicode() < 0x80) QTest::keyClicks(feld, QString(c));
        else QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QTest::keyClick(feld, danach);
    QApplication::processEvents();
}

// Presses Enter in `feld` as the user does: its window shown and active, the field focused.
inline void enter_druecken(QWidget* feld) {
    QWidget* fenster = feld->window();
    if (!fenster->isVisible()) fenster->show();
    fenster->activateWindow();
    feld->setFocus();
    QApplication::processEvents();
    QTest::keyClick(feld, Qt::Key_Return);
}

// One row of a window's key table: `taste` pressed in `von` leaves the focus in `nach`.
struct TastenFall {
    QWidget* von;
    int taste;
    QWidget* nach;
};

// Presses each row's key in its field as the user does (window shown and active, the field
// focused) and checks where the focus went.
inline void tasten_pruefen(std::initializer_list<TastenFall> faelle) {
    for (const TastenFall& f : faelle) {
        QWidget* fenster = f.von->window();
        if (!fenster->isVisible()) fenster->show();
        fenster->activateWindow();
        QApplication::setActiveWindow(fenster);
        f.von->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), f.von) << f.von->objectName().toStdString();
        QTest::keyClick(f.von, static_cast<Qt::Key>(f.taste));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), f.nach)
            << f.von->objectName().toStdString() << " key " << f.taste << " -> expected "
            << f.nach->objectName().toStdString() << ", got "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    }
}

// The name of the control that holds the focus in `w`'s window: the nearest widget with an
// object name of its own (the inner edit of a spin field names its field).
inline QString fokus_name(const QWidget* fenster) {
    for (const QWidget* f = fenster->focusWidget(); f; f = f->parentWidget())
        if (!f->objectName().isEmpty() && !f->objectName().startsWith(QLatin1String("qt_"))) return f->objectName();
    return QString();
}

// Presses Tab (or Shift+Tab) `schritte` times from `start`, as the user does, and lists the
// controls the focus meets.
inline QStringList tab_gang(QWidget* start, int schritte, bool rueckwaerts = false) {
    QWidget* fenster = start->window();
    if (!fenster->isVisible()) fenster->show();
    fenster->activateWindow();
    start->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QStringList weg;
    for (int i = 0; i < schritte; ++i) {
        QWidget* f = fenster->focusWidget();
        if (!f) break;
        QTest::keyClick(f, rueckwaerts ? Qt::Key_Backtab : Qt::Key_Tab,
                        rueckwaerts ? Qt::ShiftModifier : Qt::NoModifier);
        weg << fokus_name(fenster);
    }
    return weg;
}

// Shows the window and checks that every visible control lies inside it, that no label is cut
// and that each button is at least knopf_mindestbreite(button) wide; the picture goes to
// $SALVORANTES_BILDER/<name>.png when that is set.
inline void fenster_pruefen(QWidget* w, const QString& name,
                            const std::function<int(const QAbstractButton*)>& knopf_mindestbreite) {
    ASSERT_NE(w, nullptr);
    w->show();
    QCoreApplication::processEvents();
    const QRect innen = w->rect();
    for (QWidget* k : w->findChildren<QWidget*>()) {
        if (!k->isVisibleTo(w)) continue;
        const QRect r(k->mapTo(w, QPoint(0, 0)), k->size());
        EXPECT_TRUE(innen.contains(r)) << name.toStdString() << ": " << k->objectName().toStdString();
        if (auto* l = qobject_cast<QLabel*>(k); l && !l->text().isEmpty()) {
            EXPECT_GE(l->width(), l->minimumSizeHint().width())
                << name.toStdString() << ": " << l->text().toStdString();
        }
        if (auto* b = qobject_cast<QAbstractButton*>(k)) {
            EXPECT_GE(b->width(), knopf_mindestbreite(b)) << name.toStdString() << ": " << b->text().toStdString();
        }
    }
    const QString bilder = qEnvironmentVariable("SALVORANTES_BILDER");
    if (!bilder.isEmpty()) w->grab().save(bilder + u'/' + name + QStringLiteral(".png"));
}
