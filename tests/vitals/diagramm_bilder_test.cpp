// Pictures of the charts in each kind for looking at them (only with SALVORANTES_BILDER set):
// each window is shown, then the whole screen is taken with `import` (an X display) and the
// window is grabbed too.

#include <QDir>
#include <QProcess>
#include <QThread>

#include "platform/gui/tdiagramm.h"
#include "storage/satz/gewicht_satz.h"
#include "storage/satz/pef_satz.h"
#include "tests/vitals/vitals_hilfen.h"
#include "vitals/messlisten.h"
#include "vitals/peakflow_liste.h"
#include "vitals/vitals_diagramme.h"

namespace {

// Ten rounds of at least 50 ms give the window about half a second to reach the screen and finish
// drawing, which matters because `import` copies what is really displayed. raise() brings it to
// the front for the same reason.
void foto(QWidget& w, const QString& datei) {
    w.move(20, 20);
    w.show();
    w.raise();
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(50);
    }
    EXPECT_TRUE(w.grab().save(datei + QStringLiteral("_fenster.png"))) << datei.toStdString();
    // On other platforms, such as an offscreen run, there is no X screen to copy and only the grab
    // is made. execute waits for `import` to end, so the window is still up while the screen is
    // taken and is hidden afterwards.
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && QGuiApplication::platformName() == QStringLiteral("xcb"))
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"), datei + QStringLiteral(".png")});
    w.hide();
}

// The chart widget is local: foto has shown, grabbed and hidden it by the time it is destroyed.
void diagramm_foto(const Diagramm& d, const QString& datei) {
    TDiagramm c;
    c.resize(1000, 640);
    c.zeichnen(d);
    foto(c, datei);
}

TGewicht_satz gewicht(const QString& datum, const QString& g) {
    // Zeroed first, so fields not set below are empty rather than random.
    TGewicht_satz s{};
    s.datum.set(datum);
    s.uhrzeit.set(QStringLiteral("08:00"));
    s.gewicht.set(g);
    return s;
}

}  // namespace

// Goes through the chart kinds by changing diagramm_typ in the shared stamm_satz: 2 for lines, 0
// for upright bars, 1 for sideways bars. The order of the sections matters, since each works with
// the kind last set.
TEST_F(VitalsTest, BilderDerDiagrammArten) {
    const QString ziel = qEnvironmentVariable("SALVORANTES_BILDER");
    if (ziel.isEmpty()) GTEST_SKIP() << "SALVORANTES_BILDER not set";
    QDir().mkpath(ziel);
    stamm_satz.farbschalter_gewicht = 1;
    stamm_satz.gewicht_grenze[0] = 70;  // 72,5 lies in no band, 725 in the top one
    stamm_satz.gewicht_grenze[1] = 79;
    stamm_satz.gewicht_grenze[2] = 200;
    stamm_satz.diagramm_gewicht_temperatur = 1;
    stamm_satz.diagramm_pef = 1;
    std::vector<TBlutdruck_satz> druck;
    std::vector<TPef_satz> pefs;
    const int oben[] = {118, 126, 142, 121, 135, 119, 147, 128};
    const int unten[] = {76, 82, 91, 79, 84, 70, 95, 80};
    const int vor[] = {420, 380, 240, 300, 460, 230, 410, 350};
    for (int i = 0; i < 8; ++i) {
        const QString datum = QStringLiteral("%1.03.2024").arg(i * 3 + 1, 2, 10, QLatin1Char('0'));
        druck.push_back(bd(datum, QStringLiteral("07:45"), QString::number(oben[i]), QString::number(unten[i])));
        // The second value is the first plus 30, so 240 goes with 270; the days run from 01.03. to
        // 22.03. in steps of three.
        pefs.push_back(pef_tag(datum, vor[i], vor[i] + 30));
    }
    schreiben(QStringLiteral("Buch.blt"), druck);
    schreiben(QStringLiteral("Buch.pef"), pefs);
    // One weight has a point and one a comma. If the point were lost, 72.5 would be read as 725
    // and take the colour of the top band.
    schreiben<TGewicht_satz>(QStringLiteral("Buch.gew"),
                             {gewicht(QStringLiteral("12.01.2024"), QStringLiteral("80")),
                              gewicht(QStringLiteral("19.01.2024"), QStringLiteral("72.5")),
                              gewicht(QStringLiteral("26.01.2024"), QStringLiteral("78,4")),
                              gewicht(QStringLiteral("02.02.2024"), QStringLiteral("77"))});
    const DiagrammZeitraum maerz{1, QStringLiteral("März"), QStringLiteral("2024")};

    // Lines: the peak-flow period chart (bands) flat, the blood-pressure list in 3-D.
    stamm_satz.diagramm_typ = 2;
    // Stays at 1 for the rest of the test; only the kind changes between sections.
    stamm_satz.diagramm_stil = 1;
    diagramm_foto(pef_perioden_diagramm(pfad("Buch.pef"), maerz, stamm_satz, farb_satz).diagramm,
                  ziel + QStringLiteral("/linie_pef"));
    {
        Tform22 w;
        w.CheckBox_lesen();
        w.resize(1200, 800);
        ASSERT_TRUE(w.daten_ansehen());
        foto(w, ziel + QStringLiteral("/linie_blutdruckliste"));
    }
    // Vertical bars, flat.
    stamm_satz.diagramm_typ = 0;
    diagramm_foto(blutdruck_perioden_diagramm(pfad("Buch.blt"), maerz, stamm_satz, farb_satz).diagramm,
                  ziel + QStringLiteral("/saeulen_2d_blutdruck"));
    // Vertical bars in 3-D with a tiny negative bar (a costs chart).
    {
        Diagramm d = diagramm_grundlage(farb_satz, 0);
        d.titel = QStringLiteral("Summen je Quartal & Gesamtjahr");
        d.fuss = QStringLiteral("Zeitraum von 2024 bis 2024");
        d.werte_einheit = QStringLiteral("€");
        DiagrammReihe r;
        r.einheit = QStringLiteral("€");
        // The last value is the sum of the four before it: 120 - 0.01 + 80 + 40 = 239.99. The tiny
        // negative bar gets the positive colour like the rest.
        const double werte[] = {120, -0.01, 80, 40, 239.99};
        const char* namen[] = {"Quartal1", "Quartal2", "Quartal3", "Quartal4", "Gesamt"};
        for (int i = 0; i < 5; ++i)
            r.punkte.push_back({werte[i], QString::fromUtf8(namen[i]), static_cast<std::uint32_t>(farb_satz.diagramm_positiv_farbe)});
        // push_back copies the series, so its points must be complete by now.
        d.reihen.push_back(r);
        diagramm_foto(d, ziel + QStringLiteral("/saeulen_3d_kosten"));
    }
    // Sideways bars: the weight period search and the blood-pressure list of kind 1.
    {
        // The kind is still 0 here, yet the weight search draws sideways. All four weights lie in
        // 2024, the year searched.
        such_modus = 3;
        such_jahr = 2024;
        Tform24 w;
        w.CheckBox_lesen();
        w.resize(1200, 800);
        ASSERT_TRUE(w.daten_suchen());
        foto(w, ziel + QStringLiteral("/seitwaerts_gewichtsuche"));
    }
    stamm_satz.diagramm_typ = 1;
    {
        Tform22 w;
        w.CheckBox_lesen();
        w.resize(1200, 800);
        ASSERT_TRUE(w.daten_ansehen());
        foto(w, ziel + QStringLiteral("/seitwaerts_blutdruckliste"));
    }
    // The period searches with the line kind: bars.
    stamm_satz.diagramm_typ = 2;
    {
        // Mode and year are set again before each search, so no block relies on what the previous
        // window left.
        such_modus = 3;
        such_jahr = 2024;
        Tform22 w;
        w.CheckBox_lesen();
        w.resize(1200, 800);
        ASSERT_TRUE(w.Blutdruck_suchen());
        foto(w, ziel + QStringLiteral("/suche_blutdruck_linienart"));
    }
    {
        such_modus = 3;
        such_jahr = 2024;
        Tform33 w;
        w.CheckBox_lesen();
        w.resize(1200, 800);
        ASSERT_TRUE(w.Pef_werte_suchen());
        foto(w, ziel + QStringLiteral("/suche_pef_linienart"));
    }
}
