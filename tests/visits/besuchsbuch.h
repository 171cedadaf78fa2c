/*
 * Puts a small book on disk before each test and lets tests write records, read them back and send
 * input events. SetUp runs the base class first, then sets the globals that name the active book
 * and writes its files; TearDown drops the hooks before the base class cleans up. Records travel
 * as the raw bytes of their structs, so what a test writes is exactly what the program's typed
 * file access reads. The input helpers send events straight to a widget and therefore do not
 * depend on the focus.
 */
#pragma once
// Fixture of the visit window tests: a program folder with the book "Test" (master data
// with owner and sort setting, an empty ".Sal" file), fresh choice lists, and helpers that
// type into controls and click list entries as the user does.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <cstring>
#include <functional>
#include <vector>

#include "storage/auswahllisten.h"
#include "tests/support/modal_treiber.h"
#include "visits/besuche_haken.h"
#include "storage/satz/buch_satz.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz/labor_satz.h"
#include "storage/satz/medi_satz.h"
#include "platform/gui/modal.h"
#include "tests/support/programmordner.h"
#include "storage/satz_datei.h"
#include "storage/satz/stamm_satz.h"

class BesuchsBuchTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        auswahl::alle_leeren();
        aktives_buch = QStringLiteral("Test");
        dokumente_pfad = aktives_buch + u'/';
        stamm_schreiben(1);
        datei_schreiben(QStringLiteral("Test.Sal"), {});
        besuche_haken_setzen({});
    }
    void TearDown() override {
        // Both hooks are global and may hold functions from the test that ran, so they are emptied
        // before the folder is taken down.
        modal_treiber_setzen({});
        besuche_haken_setzen({});
        ProgrammOrdnerTest::TearDown();
    }

    // Master data of the book: owner Erika Muster, currency "€", the given sort setting.
    void stamm_schreiben(int sortierung) {
        TStamm_satz s;
        // The struct goes to the file byte for byte. Zeroing it first gives every field not set
        // below, and any padding, a defined value.
        std::memset(&s, 0, sizeof s);
        s.name.set(QStringLiteral("Muster"));
        s.vorname.set(QStringLiteral("Erika"));
        s.waehrungsbezeichnung.set(QStringLiteral("€"));
        s.spaltenhoehe = 22;
        s.datenbildschirm = 1;
        s.sortierung = sortierung;
        datei_schreiben(QStringLiteral("Test.sti"), roh(s));
    }

    static TBuch_satz besuch(const QString& datum, const QString& arzt, const QString& fach = {}, int kennung = 0) {
        TBuch_satz s;
        std::memset(&s, 0, sizeof s);
        s.datum.set(datum);
        s.arzt.set(arzt);
        s.fachrichtung.set(fach);
        s.kennung = kennung;
        // The kind is what tells a visit from a stay; both lie in the same file with the same
        // layout.
        s.satz_art = TBuch_satz::kArztbesuch;
        return s;
    }
    static TBuch_satz aufenthalt(const QString& datum, const QString& klinik, int kennung) {
        TBuch_satz s;
        std::memset(&s, 0, sizeof s);
        s.datum.set(datum);
        // A stay carries its name in `klinik` and leaves `arzt` empty, the reverse of besuch().
        s.klinik.set(klinik);
        s.kennung = kennung;
        s.satz_art = TBuch_satz::kAufenthalt;
        return s;
    }

    // Replaces the whole book; the position of a record is its index here plus one. An empty
    // vector leaves a file of zero bytes.
    void buch_schreiben(const std::vector<TBuch_satz>& saetze) {
        QByteArray b;
        for (const TBuch_satz& s : saetze) b += roh(s);
        datei_schreiben(QStringLiteral("Test.Sal"), b);
    }
    // Reads from disk on each call, so a test sees what the program has stored meanwhile.
    std::vector<TBuch_satz> buch() const { return TypDatei<TBuch_satz>(pfad(QStringLiteral("Test.Sal"))).alle(); }

    void medi_verknuepfen(int kennung) {
        TMedi_satz m;
        std::memset(&m, 0, sizeof m);
        m.kennung = kennung;
        // The old content is read and written back in front, so that repeated calls add links
        // instead of replacing them.
        QByteArray alt = datei_lesen(QStringLiteral("Test.med"));
        datei_schreiben(QStringLiteral("Test.med"), alt + roh(m));
    }
    void labor_verknuepfen(int kennung) {
        TLabor_satz l;
        std::memset(&l, 0, sizeof l);
        l.kennung = kennung;
        QByteArray alt = datei_lesen(QStringLiteral("Test.lab"));
        datei_schreiben(QStringLiteral("Test.lab"), alt + roh(l));
    }


    // Types each character as a key press into the control.
    static void tippen(QWidget* w, const QString& text) {
        for (QChar c : text) {
            // Qt's codes for letter keys equal the upper-case ASCII letters: "a" (0x61) is sent as
            // 0x41. Characters from 0x80 up, such as "ä", have no code here and reach the control
            // through the event's text alone.
            const int taste = c.unicode() < 0x80 ? static_cast<int>(c.toUpper().unicode()) : static_cast<int>(Qt::Key_unknown);
            QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &druck);
            QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &los);
        }
    }
    static void taste(QWidget* w, int taste) {
        QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier);
        QApplication::sendEvent(w, &druck);
    }
    // A left click into a control, or onto entry `zeile` of a list.
    static void klicken(QWidget* w, QPoint punkt = QPoint(4, 4)) {
        QMouseEvent druck(QEvent::MouseButtonPress, punkt, w->mapToGlobal(punkt), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &druck);
        // On release the button is no longer held, so the state passed is NoButton, while the
        // press names the left button twice.
        QMouseEvent los(QEvent::MouseButtonRelease, punkt, w->mapToGlobal(punkt), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QApplication::sendEvent(w, &los);
    }
    static void eintrag_klicken(QListWidget* liste, int zeile) {
        // A failed ASSERT leaves only this helper, not the calling test; it keeps item() from
        // returning null for a row past the end.
        ASSERT_LT(zeile, liste->count());
        klicken(liste->viewport(), liste->visualItemRect(liste->item(zeile)).center());
    }
    static QStringList eintraege(const QListWidget* liste) {
        QStringList r;
        for (int i = 0; i < liste->count(); ++i) r << liste->item(i)->text();
        return r;
    }
};
