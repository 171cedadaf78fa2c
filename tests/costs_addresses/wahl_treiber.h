#pragma once
// Runs a command whose choice window opens modally: the window (of class Wahl) is shown and
// `waehlen` works it; the modal run returns 0.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QString>
#include <functional>

#include "mainwindow/befehle.h"
#include "platform/gui/modal.h"

template <class Wahl>
void wahl_bedienen(const QString& befehl, const std::function<void(Wahl*)>& waehlen) {
    modal_treiber_setzen([&](QDialog* d) {
        auto* w = qobject_cast<Wahl*>(d);
        EXPECT_NE(w, nullptr);
        if (w) {
            w->show();
            QCoreApplication::processEvents();
            waehlen(w);
        }
        return 0;
    });
    EXPECT_TRUE(befehl_ausfuehren(befehl));
    modal_treiber_setzen({});
}
