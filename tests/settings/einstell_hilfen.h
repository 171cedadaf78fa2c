#pragma once
// Shared set-up of the settings and backup tests: a program folder with the colour record and
// one book "Buch" whose master data the test gives, the commands registered, and a driver for
// the dialogs shown modally.

#include <QApplication>
#include <QCheckBox>
#include <QSignalBlocker>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QString>
#include <cstring>
#include <functional>

#include "appearance/farben.h"
#include "settings/tback5.h"
#include "tests/support/fenster_hilfen.h"
#include "mainwindow/befehle.h"
#include "mainwindow/befehle_settings.h"
#include "platform/gui/modal.h"
#include "tests/support/programmordner.h"
#include "storage/auswahllisten.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/stamm.h"

// Values at record offsets, read from the bytes of a file.
inline qint32 i32_bei(const QByteArray& b, int offset) {
    qint32 w = 0;
    if (offset + 4 <= b.size()) std::memcpy(&w, b.constData() + offset, 4);
    return w;
}
inline double f64_bei(const QByteArray& b, int offset) {
    double w = 0;
    if (offset + 8 <= b.size()) std::memcpy(&w, b.constData() + offset, 8);
    return w;
}
// The short string at `offset`: its length byte, then that many bytes (Windows-1252).
inline QByteArray text_bei(const QByteArray& b, int offset) {
    if (offset >= b.size()) return {};
    const int n = static_cast<unsigned char>(b[offset]);
    return b.mid(offset + 1, n);
}

class EinstellTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        befehle_leeren();
        auswahl::alle_leeren();
        farben_lesen();
        befehle_settings_einrichten();
        // The dialog is shown while the test works it, as exec() would show it.
        modal_treiber_setzen([this](QDialog* d) {
            ++modal_gezeigt;
            d->show();
            const int r = bei_modal ? bei_modal(d) : 0;
            if (d->isVisible()) d->done(r);
            return d->result();
        });
    }
    void TearDown() override {
        if (TBack5* b = TBack5::instanz()) {
            if (b->isVisible()) b->done(0);
            const QSignalBlocker still(b->CheckBox1);
            b->CheckBox1->setChecked(false);
        }
        modal_treiber_setzen({});
        befehle_leeren();
        ProgrammOrdnerTest::TearDown();
    }

    // The book "Buch" with its master data, named in the options, read into memory.
    void buch_anlegen(TStamm_satz s) {
        stamm = s;
        datei_schreiben(QStringLiteral("Buch.sti"), roh(s));
        TOptionen_satz o{};
        o.buch_name.set(QStringLiteral("Buch"));
        datei_schreiben(kOptionenDatei, roh(o));
        optionen_lesen();
        stamm_lesen();
    }
    QByteArray sti() const { return datei_lesen(QStringLiteral("Buch.sti")); }

    TStamm_satz stamm{};
    std::function<int(QDialog*)> bei_modal;
    int modal_gezeigt = 0;
};
