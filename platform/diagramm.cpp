/*
 * Counts and lists the points across the series, and formats values with a fixed German locale
 * whatever the system uses.
 */
#include "diagramm.h"

#include <QLocale>
#include <cmath>

int Diagramm::punkt_anzahl() const {
    int n = 0;
    for (const DiagrammReihe& r : reihen) n += static_cast<int>(r.punkte.size());
    return n;
}

QStringList Diagramm::punkt_texte() const {
    QStringList r;
    for (const DiagrammReihe& reihe : reihen)
        for (const DiagrammPunkt& p : reihe.punkte) r << p.beschriftung + u'=' + diagramm_wert_text(p.wert, 3);
    return r;
}

QString diagramm_wert_text(double wert, int stellen) {
    const QLocale de(QLocale::German, QLocale::Germany);
    QString t = de.toString(wert, 'f', std::max(0, stellen));
    // Zeros are cut only behind a comma, or 100 without decimals would shrink to 1.
    if (stellen > 0 && t.contains(u',')) {
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(u',')) t.chop(1);
    }
    // A tiny negative such as -0.001 can be cut down from "-0,00" to this.
    if (t == QStringLiteral("-0")) t = QStringLiteral("0");
    return t;
}
