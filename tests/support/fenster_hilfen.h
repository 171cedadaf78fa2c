#pragma once
// Shared helpers of the window tests: keyboard input sent to a widget.

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>
#include <QWidget>

// Types the text into the widget key by key.
inline void tippen(QWidget* ziel, const QString& text) {
    for (QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(ziel, &druck);
        QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(ziel, &los);
    }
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
