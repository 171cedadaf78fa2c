/*
 * Builds the parts the PRISCUS windows share and opens web pages for them. pris_inhalt_anlegen
 * makes the content panel with its headings and returns the column to which further parts are
 * added, such as the link buttons of pris_seiten_anlegen. A click on such a button goes through
 * webseite_oeffnen, which checks the address and passes it to the installed opener or else to the
 * desktop.
 */
#include "medications/pris_teile.h"

#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "platform/gui/anordnung.h"
#include "medications/medikamente_texte.h"

namespace {

// One opener for the whole program; while it is empty, webseite_oeffnen uses QDesktopServices.
// Setting an empty function goes back to that.
std::function<bool(const QUrl&)>& oeffner() {
    static std::function<bool(const QUrl&)> f;
    return f;
}

QLabel* mittig(const QString& text, QWidget* eltern, bool fett = false) {
    auto* l = new QLabel(text, eltern);
    l->setAlignment(Qt::AlignHCenter);
    if (fett) {
        QFont f = l->font();
        f.setBold(true);
        // A bold line is also enlarged, so a 10 point font becomes 13 points.
        f.setPointSizeF(f.pointSizeF() * 1.3);
        l->setFont(f);
    }
    return l;
}

}  // namespace

bool webseite_oeffnen(const QString& adresse) {
    // Strict mode makes a malformed address invalid instead of repairing it; blanks around it are
    // trimmed first and do no harm.
    const QUrl url(adresse.trimmed(), QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    // An empty text, an address without a scheme or a file path ends here with false, before
    // either opener is called.
    if (!url.isValid() || url.host().isEmpty() || (schema != u"http" && schema != u"https")) return false;
    if (oeffner()) return oeffner()(url);
    return QDesktopServices::openUrl(url);
}

void webseiten_oeffner_setzen(std::function<bool(const QUrl&)> f) { oeffner() = std::move(f); }

void pris_kopf_anlegen(QWidget* eltern, QVBoxLayout* spalte) {
    spalte->addWidget(mittig(QStringLiteral("PRISCUS-Liste "), eltern, true));
    spalte->addWidget(mittig(QStringLiteral(" potenziell inadäquater Medikation für ältere Menschen."), eltern));
    spalte->addSpacing(6);
    const char* const dank[] = {
        "PRISCUS 2.0 – die erste Aktualisierung der PRISCUS-Liste",
        "N.-K. Mann, T. Mathes, A. Sönnichsen, D. Pieper, E. Klager, M. Moussa, P. A. Thürmann",
        "Deutsches Ärzteblatt International 2023; 120: 3–10",
        "Die erste PRISCUS-Liste: S. Holt, S. Schmiedl, P. A. Thürmann",
        "Deutsches Ärzteblatt International 2010; 107: 543–551",
    };
    for (const char* z : dank) spalte->addWidget(mittig(QString::fromUtf8(z), eltern));
}

void pris_seiten_anlegen(QWidget* eltern, QVBoxLayout* spalte) {
    spalte->addSpacing(8);
    spalte->addWidget(
        mittig(QStringLiteral("Hier finden Sie weitere Informationen zur Priscus-Liste im Internet:"), eltern));
    int n = 0;
    for (const PriscusSeite& s : kPriscusSeiten) {
        auto* b = new QPushButton(QString::fromUtf8(s.beschriftung), eltern);
        b->setObjectName(QStringLiteral("Seite%1").arg(++n));
        b->setAutoDefault(false);
        b->setMinimumWidth(420);
        const QString adresse = QString::fromLatin1(s.adresse);
        b->setToolTip(adresse);
        // A button without an address is still created and counted, so the number in each object
        // name stays tied to the place in the table.
        b->setVisible(!adresse.isEmpty());
        // The address is captured by value because the click comes long after this loop has ended.
        QObject::connect(b, &QPushButton::clicked, b, [adresse] { webseite_oeffnen(adresse); });
        spalte->addWidget(b, 0, Qt::AlignHCenter);
    }
}

// Each pointer leads to a button variable of the caller, which is filled in order. Captions go by
// position, so two pointers give "Beenden" and "Bearbeiten"; at most three may be passed, as texte
// has three entries.
QFrame* pris_knopfleiste_anlegen(QWidget* eltern, std::initializer_list<QPushButton**> knoepfe) {
    auto* panel = new QFrame(eltern);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    panel->setAutoFillBackground(true);
    auto* leiste = new QHBoxLayout(panel);
    leiste->setContentsMargins(8, 8, 8, 8);
    leiste->addStretch(1);
    static const char* const texte[] = {"Beenden", "Bearbeiten", "Hilfe"};
    int n = 0;
    for (QPushButton** k : knoepfe) {
        auto* b = leisten_knopf(panel, n + 1, QString::fromUtf8(texte[n]));
        ++n;
        leiste->addWidget(b);
        *k = b;
    }
    leiste->addStretch(1);
    return panel;
}

// The panel goes out through inhalt, which must not be null, and is not added to any layout here;
// the caller has to place it in the window.
QVBoxLayout* pris_inhalt_anlegen(QWidget* fenster, QFrame** inhalt) {
    auto* panel = *inhalt = new QFrame(fenster);
    panel->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    auto* spalte = new QVBoxLayout(panel);
    spalte->setContentsMargins(16, 12, 16, 12);
    spalte->setSpacing(3);
    pris_kopf_anlegen(panel, spalte);
    return spalte;
}
