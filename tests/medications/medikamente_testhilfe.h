#pragma once
// Fixture of the medication tests: the visit-book fixture with the medication commands
// registered, a small PRISCUS list of the tests' own, helpers for the medication file and a
// modal driver that records every PRISCUS warning shown.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <cstring>

#include "mainwindow/befehle_besuche.h"
#include "mainwindow/befehle_medikamente.h"
#include "medications/tmedika_aend.h"
#include "medications/tmedika_erf.h"
#include "medications/tpris1.h"
#include "medications/tpris2.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/twaehrungedit.h"
#include "storage/medlab.h"
#include "storage/stamm.h"
#include "tests/visits/besuchsbuch.h"

// The tests' PRISCUS list in Windows-1252 with CR LF: an ingredient listed twice, a blank
// line, an umlaut and a "ß".
inline QByteArray priscus_fixture() {
    return QByteArray("Amitriptylin\r\nDoxepin\r\n\r\n\xD6l-Wirkstoff\r\nMa\xDFwirkstoff\r\nDoxepin\r\n");
}

class MedikamenteTest : public BesuchsBuchTest {
protected:
    void SetUp() override {
        BesuchsBuchTest::SetUp();
        befehle_besuche_einrichten();
        befehle_medikamente_einrichten();
        besuche_haken_setzen({});
        stamm_lesen();  // master data in memory, as after the start: sort ascending
        aufruf_aus_editor = 0;
        Tmedika_erf* f = Tmedika_erf::instanz();
        f->hide();
        f->CheckBox1->setChecked(false);
        f->Memo1->clear();
        f->CurrencyEdit1->setText(QString());
        Tmedika_aend::instanz()->hide();
        TPris2::schliessen();
        modal_bedienen({});
    }
    void TearDown() override {
        Tmedika_erf::instanz()->schliessen_erlauben(true);
        Tmedika_erf::instanz()->hide();
        Tmedika_aend::instanz()->schliessen_erlauben(true);
        Tmedika_aend::instanz()->hide();
        BesuchsBuchTest::TearDown();
    }

    // Every modal window: a PRISCUS warning is recorded and closed with "Beenden"; other
    // windows run `schritte`.
    void modal_bedienen(std::function<void(QDialog*)> schritte) {
        ::modal_bedienen([this, schritte](QDialog* d) {
            if (auto* w = qobject_cast<TPris1*>(d)) {
                warnungen << w->Edit1->text();
                w->Button1->click();
                return;
            }
            if (schritte) schritte(d);
        });
    }

    static TMedi_satz medi(const QString& datum, int kennung, const QString& medikament = QStringLiteral("Mittel")) {
        TMedi_satz m;
        std::memset(&m, 0, sizeof m);
        m.datum.set(datum);
        m.kennung = kennung;
        m.medikament[0].set(medikament);
        return m;
    }
    void medi_schreiben(const std::vector<TMedi_satz>& saetze) {
        QByteArray b;
        for (const TMedi_satz& s : saetze) b += roh(s);
        datei_schreiben(QStringLiteral("Test.med"), b);
    }
    std::vector<TMedi_satz> medikamente() const {
        return TypDatei<TMedi_satz>(pfad(QStringLiteral("Test.med"))).alle();
    }
    // The entry as the menu opens it.
    Tmedika_erf* erfassen() {
        Medikamenteerfassen1Click();
        Tmedika_erf* f = Tmedika_erf::instanz();
        EXPECT_TRUE(f->isVisible());
        return f;
    }

    QStringList warnungen;
};
