#pragma once
// Shared helpers of the window tests: keyboard input sent to a widget, and the look of a window.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QString>
#include <QTest>
#include <QWidget>
#include <functional>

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
// next field.
inline void feld_tippen(QWidget* feld, const QString& text) {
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
    QTest::keyClick(feld, Qt::Key_Tab);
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
