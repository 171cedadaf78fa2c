/*
 * Builds records for the vital-sign tests, writes and reads them as files in the test's folder,
 * and finds or removes windows a test has left open. The fixture fills the global book name,
 * limits, colours and chart settings before each test, on top of what the base class sets up. It
 * also installs its own dialog script for the length of the test and puts the previous one back
 * afterwards.
 */
#pragma once
// Fixture of the vital-sign tests: a program folder with the active book "Buch", default
// limits and colours, and helpers that write series files.

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QStringList>
#include <functional>
#include <vector>

#include "appearance/farben.h"
#include "platform/gui/dialoge.h"
#include "platform/gui/modal.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "storage/satz/pef_satz.h"
#include "tests/support/programmordner.h"
#include "vitals/messreihen.h"

inline TBlutdruck_satz bd(const QString& datum, const QString& zeit, const QString& oben, const QString& unten,
                          const QString& puls = {}, const QString& bemerkung = {}) {
    TBlutdruck_satz s{};
    s.datum.set(datum);
    s.uhrzeit.set(zeit);
    s.oberer_wert.set(oben);
    s.unterer_wert.set(unten);
    s.puls.set(puls);
    s.bemerkung.set(bemerkung);
    return s;
}

inline TBlutzucker_satz bz(const QString& datum, const QString& zeit, const QString& wert, const QString& einheit = {},
                           const QString& tageszeit = {}) {
    TBlutzucker_satz s{};
    s.datum.set(datum);
    s.uhrzeit.set(zeit);
    s.wert.set(wert);
    s.einheit.set(einheit);
    s.tageszeit.set(tageszeit);
    return s;
}

// A peak-flow day: the two values with references of 500.
inline TPef_satz pef_tag(const QString& datum, int vor, int nach) {
    TPef_satz s{};
    s.datum.set(datum);
    s.pef_vor = vor;
    s.pef_nach = nach;
    s.referenz_vor = s.referenz_nach = 500;
    return s;
}

// The visible top-level window of class T; nullptr when none is shown.
template <class T>
T* offen() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<T*>(w); f && f->isVisible()) return f;
    return nullptr;
}

// Deletes the top-level windows a test left open that `weg` picks (after the pending deletes).
inline void fenster_aufraeumen(const std::function<bool(QWidget*)>& weg) {
    // Delivers outstanding deleteLater calls first, so windows already due to go are not collected
    // below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deleting one window can take others with it. A QPointer then turns null and its delete does
    // nothing, where a plain pointer would dangle.
    std::vector<QPointer<QWidget>> reste;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (weg(w)) reste.emplace_back(w);
    for (const QPointer<QWidget>& w : reste) delete w.data();
}

class VitalsTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        aktives_buch = QStringLiteral("Buch");
        messreihe_name = QStringLiteral("Buch");
        farben_grundwerte(farb_satz);
        // Three steps for each limit, index by index: step 0 gets 120, 70 and 100, step 2 gets
        // 141, 81 and 110.
        const int oben[3] = {120, 140, 141}, unten[3] = {70, 80, 81}, zucker[3] = {100, 100, 110};
        for (int i = 0; i < 3; ++i) {
            stamm_satz.blutdruck_oben[i] = oben[i];
            stamm_satz.blutdruck_unten[i] = unten[i];
            stamm_satz.blutzucker_grenze[i] = zucker[i];
        }
        stamm_satz.bewertung_farbe[0] = 0x00FF00;
        stamm_satz.bewertung_farbe[1] = 0x80FF80;
        stamm_satz.bewertung_farbe[2] = 0x0000FF;
        stamm_satz.diagramm_typ = 0;
        stamm_satz.diagramm_blutdruck = 1;
        stamm_satz.diagramm_blutzucker = 1;
        alt_dialoge = dialog_skript_setzen(&dialoge);
    }
    void TearDown() override {
        // The installed script is a member of this fixture, so it has to be taken out before the
        // fixture is destroyed.
        dialog_skript_setzen(alt_dialoge);
        modal_treiber_setzen({});
        ProgrammOrdnerTest::TearDown();
    }
    template <class T>
    void schreiben(const QString& name, const std::vector<T>& saetze) {
        // The record length is sizeof(T), so T must be the record type the file is later read
        // with. A failed ASSERT leaves this helper, not the calling test, which runs on.
        SatzDatei d(pfad(name), static_cast<int>(sizeof(T)));
        ASSERT_TRUE(d.leer_anlegen());
        for (const T& s : saetze) ASSERT_TRUE(d.anhaengen(&s));
    }
    template <class T>
    std::vector<T> alle(const QString& name) const {
        return TypDatei<T>(pfad(name)).alle();
    }
    DialogSkript dialoge;
    DialogSkript* alt_dialoge = nullptr;
};
