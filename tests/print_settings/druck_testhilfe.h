#pragma once
// Fixture of the print-settings window tests: a program folder with the book "Test", the
// main-window services recorded, modal dialogs driven by the test.

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QDir>
#include <QWidget>
#include <cstring>
#include <functional>
#include <vector>

#include "tests/support/modal_treiber.h"
#include "platform/gui/modal.h"
#include "print_settings/druck_haken.h"
#include "tests/support/programmordner.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz/buch_satz.h"

class DruckFensterTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        aktives_buch = QStringLiteral("Test");
        dokumente_pfad = aktives_buch + u'/';
        DruckHaken h;
        h.zuruecktreten = [this] { ++zurueckgetreten, fenster_offen = 1; };
        h.zurueckkehren = [this] { ++zurueckgekehrt, fenster_offen = 0; };
        h.erneuern = [this] { ++erneuert, fenster_offen = 0; };
        druck_haken_setzen(h);
        druckfenster_setzen([this](Bericht b) {
            berichte.push_back(b);
            return bericht_saetze;
        });
    }
    void TearDown() override {
        modal_treiber_setzen({});
        druck_haken_setzen({});
        druckfenster_setzen({});
        ProgrammOrdnerTest::TearDown();
    }


    static TBuch_satz besuch(const char* datum, const char* arzt, const char* fach = "") {
        TBuch_satz s;
        std::memset(&s, 0, sizeof s);
        s.datum.set(QString::fromLatin1(datum));
        s.arzt.set(QString::fromUtf8(arzt));
        s.fachrichtung.set(QString::fromUtf8(fach));
        s.satz_art = TBuch_satz::kArztbesuch;
        return s;
    }
    void buch_schreiben(const std::vector<TBuch_satz>& saetze) {
        QByteArray b;
        for (const TBuch_satz& s : saetze) b += roh(s);
        datei_schreiben(QStringLiteral("Test.Sal"), b);
    }

    int zurueckgetreten = 0, zurueckgekehrt = 0, erneuert = 0;
    std::vector<Bericht> berichte;
    int bericht_saetze = 1;  // records the print window reports on its pages
};

// Saves a window as PNG under /tmp/shots18 when that folder exists (a look at it as a user).
inline void bild_speichern(QWidget* w, const char* name) {
    w->show();
    QApplication::processEvents();
    const QString ordner = QStringLiteral("/tmp/shots18");
    if (QDir(ordner).exists()) w->grab().save(ordner + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
}
