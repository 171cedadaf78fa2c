/*
 * Builds a bar of three buttons, centred by a stretch on either side, and hands each button back
 * through the caller's pointer. The window owns the bar and the bar its buttons, so the caller
 * deletes nothing but has to place the bar and connect the buttons.
 */
#include "settings/dialogleiste.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>

#include "appearance/fensterfarben.h"

QFrame* dialog_leiste(QWidget* fenster, const std::array<QString, 3>& texte, const DialogLeistenMass& mass,
                      const std::array<QPushButton**, 3>& knoepfe) {
    auto* panel = new QFrame(fenster);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    if (mass.hoehe > 0) panel->setFixedHeight(mass.hoehe);
    auto* reihe = new QHBoxLayout(panel);
    // 0 is a real value here and removes the margins.
    if (mass.rand >= 0) reihe->setContentsMargins(mass.rand, mass.rand, mass.rand, mass.rand);
    reihe->addStretch(1);
    for (std::size_t i = 0; i < knoepfe.size(); ++i) {
        auto* b = *knoepfe[i] = new QPushButton(texte[i], panel);
        b->setObjectName(QStringLiteral("Button%1").arg(i + 1));
        // In a QDialog, Enter typed in an input field would otherwise press one of these buttons.
        b->setAutoDefault(false);
        if (mass.fest)
            b->setFixedSize(mass.knopf);
        else
            b->setMinimumSize(mass.knopf);
        reihe->addWidget(b);
    }
    reihe->addStretch(1);
    return panel;
}
