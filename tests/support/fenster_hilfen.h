#pragma once
// Shared helpers of the window tests: keyboard input sent to a widget.

#include <QApplication>
#include <QKeyEvent>
#include <QString>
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
