// Pictures of the vital-sign windows for looking at them (only with SALVORANTES_BILDER set).

#include <QApplication>
#include <QDir>
#include <QRadioButton>

#include "platform/gui/tdatumedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/gui/tzeitedit.h"
#include "tests/vitals/vitals_hilfen.h"
#include "vitals/blutdruck_dialoge.h"
#include "vitals/blutzucker_dialoge.h"
#include "vitals/diagramm_auftrag.h"
#include "vitals/messlisten.h"
#include "vitals/taufrufen.h"
#include "vitals/tdatanlegen.h"
#include "vitals/tdiagr_einst.h"
#include "vitals/diagramm_wahl.h"
#include "vitals/diagramm_fenster.h"

namespace {
// The event loop runs twice because the first pass can post further layout and paint events; a
// grab before that could catch a half-built window. The window stays shown, so the caller hides it
// or lets it go out of scope.
void foto(QWidget& w, const QString& datei) {
    w.show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(datei)) << datei.toStdString();
}
}  // namespace

// Writes the test files once, then gives the windows blocks of their own, whose end destroys them.
// What the windows read beyond the files comes from globals such as stamm_satz and datensatz_nr,
// so these have to be set before a window is filled.
TEST_F(VitalsTest, BilderDerFenster) {
    const QString ziel = qEnvironmentVariable("SALVORANTES_BILDER");
    if (ziel.isEmpty()) GTEST_SKIP() << "SALVORANTES_BILDER not set";
    // QPixmap::save creates no folders, so the target must exist before the first picture.
    QDir().mkpath(ziel);
    stamm_satz.farbschalter_blutdruck = 1;
    stamm_satz.farbschalter_blutzucker = 1;
    stamm_satz.blutzucker_einheit.set(QStringLiteral("mg/dL"));
    stamm_satz.vorname.set(QStringLiteral("Anna"));
    stamm_satz.name.set(QStringLiteral("Berger"));
    std::vector<TBlutdruck_satz> druck;
    std::vector<TBlutzucker_satz> zucker;
    const int oben[] = {118, 126, 142, 121, 135, 119, 147, 128, 122, 139, 131, 117};
    const int unten[] = {76, 82, 91, 79, 84, 70, 95, 80, 78, 88, 83, 72};
    const int wert[] = {96, 104, 118, 99, 92, 131, 101, 97, 112, 95, 100, 108};
    for (int i = 0; i < 12; ++i) {
        // Every second day: i = 0 gives 01.03.2024 and i = 11 gives 23.03.2024, the span named
        // again further down for the chart choice. In the blood-pressure series odd i take the
        // evening time.
        const QString datum = QStringLiteral("%1.03.2024").arg(i * 2 + 1, 2, 10, QLatin1Char('0'));
        druck.push_back(bd(datum, i % 2 ? QStringLiteral("19:30") : QStringLiteral("07:45"), QString::number(oben[i]),
                           QString::number(unten[i]), QString::number(62 + i), i == 2 ? QStringLiteral("nach Sport") : QString()));
        zucker.push_back(bz(datum, QStringLiteral("07:30"), QString::number(wert[i]), QStringLiteral("mg/dL"),
                            i % 2 ? QStringLiteral("nach dem Frühstück") : QStringLiteral("Nüchtern")));
    }
    schreiben(QStringLiteral("Buch.blt"), druck);
    schreiben(QStringLiteral("Buch.blz"), zucker);
    datei_schreiben(QStringLiteral("Buch.Sal"), {});
    // An empty second series; together with Buch.blt it gives the chooser two to offer.
    datei_schreiben(QStringLiteral("Buch2023.blt"), {});

    {
        TForm2 f;
        f.setWindowTitle(QStringLiteral("Blutdruckwerte erfassen für Anna Berger"));
        f.vorbereiten();
        f.CurrencyEdit1->setValue(128);
        f.CurrencyEdit2->setValue(82);
        f.CurrencyEdit3->setValue(66);
        foto(f, ziel + QStringLiteral("/eingabe_blutdruck.png"));
    }
    {
        TBlutzu f;
        f.setWindowTitle(QStringLiteral("Blutzuckerwerte erfassen für Anna Berger"));
        f.vorbereiten();
        foto(f, ziel + QStringLiteral("/eingabe_blutzucker.png"));
    }
    {
        Tform22 w;
        w.setWindowTitle(QStringLiteral("Blutdruckwerte bearbeiten/ansehen"));
        w.CheckBox_lesen();
        w.resize(1280, 800);
        ASSERT_TRUE(w.daten_ansehen());
        // showNormal ends a maximised state if daten_ansehen has set one, and the size is given
        // again so that the picture measures 1280 by 800.
        w.showNormal();
        w.resize(1280, 800);
        foto(w, ziel + QStringLiteral("/liste_blutdruck.png"));
        w.hide();
    }
    {
        stamm_satz.diagramm_typ = 2;
        Tform23 w;
        w.setWindowTitle(QStringLiteral("Blutzuckerwerte bearbeiten/ansehen"));
        w.CheckBox_lesen();
        ASSERT_TRUE(w.daten_ansehen());
        w.showNormal();
        w.resize(1280, 800);
        foto(w, ziel + QStringLiteral("/liste_blutzucker.png"));
        w.hide();
        // Set back so that the later blocks do not inherit kind 2.
        stamm_satz.diagramm_typ = 0;
    }
    {
        datensatz_nr = 2;
        // Twelve is the number of readings written above; both editors work from this same
        // position and count.
        datensatz_anzahl = 12;
        TForm222 e;
        e.ausgeben();
        foto(e, ziel + QStringLiteral("/editor_blutdruck.png"));
        TForm223 z;
        z.ausgeben();
        foto(z, ziel + QStringLiteral("/editor_blutzucker.png"));
    }
    {
        aufruf_code = 1;
        TAufrufen c(QStringLiteral("Blutdruckdatei auswählen"), QStringLiteral("*.Blt"));
        foto(c, ziel + QStringLiteral("/auswahl_reihe.png"));
        // Set anew, so the next dialog does not depend on what the first one did with it.
        aufruf_code = 1;
        Tdatanlegen n;
        n.vorbereiten();
        foto(n, ziel + QStringLiteral("/neue_reihe.png"));
        TDiagr_einst d;
        d.vorbereiten();
        foto(d, ziel + QStringLiteral("/diagrammeinstellung.png"));
    }
    {
        erstes_datum = QStringLiteral("01.03.2024");
        letztes_datum = QStringLiteral("23.03.2024");
        erstes_jahr = letztes_jahr = QStringLiteral("2024");
        TForm16 f;
        f.vorbereiten();
        // Two blood-pressure series: the chooser opens over the chart choice.
        modal_treiber_setzen([&](QDialog* d) {
            foto(*d, ziel + QStringLiteral("/diagrammauswahl_reihe.png"));
            return 0;
        });
        // Checking this button is what opens the modal chooser, so the driver has to be set before
        // and may be removed only after. The 0 it returns is the value of QDialog::Rejected.
        f.RadioButton[7]->setChecked(true);
        modal_treiber_setzen({});
        foto(f, ziel + QStringLiteral("/diagrammauswahl.png"));
    }
    for (int typ : {0, 2}) {
        stamm_satz.diagramm_typ = typ;
        messreihe_name = QStringLiteral("Buch");
        // The period mode goes with the form of the two texts: 3 with full dates, as here, while
        // other chart tests pair 1 with month and year, and 2 with two years.
        diagramm_zeitraum = 3;
        von_text = QStringLiteral("01.03.2024");
        bis_text = QStringLiteral("31.03.2024");
        TForm17 f;
        f.setWindowTitle(QStringLiteral("Im genannten Zeitraum erfasste Blutdruckwerte"));
        f.ansicht_setzen(0);
        ASSERT_TRUE(f.Diagramm_Blutdruck());
        f.showNormal();
        f.resize(1280, 800);
        foto(f, ziel + QStringLiteral("/diagrammfenster_%1.png").arg(typ));
        // Answers the file dialog in advance; the name has no ending, as the PDF export appends
        // .pdf.
        dialoge.dateien = {ziel + QStringLiteral("/diagramm_%1").arg(typ)};
        f.pdf_schreiben_klick();
        f.hide();
    }
}
