/*
 * Builds the paging bar as a child panel of the given parent and returns pointers to its labels
 * and buttons. It connects no signal and leaves both number labels empty, so the caller has to
 * fill them and wire the four buttons.
 */
#include "vitals/blaetter_leiste.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "appearance/fensterfarben.h"

BlaetterLeiste blaetter_leiste_bauen(QWidget* eltern, const QString& name, std::optional<QMargins> raender) {
    BlaetterLeiste l;
    QFrame* p = l.panel = new QFrame(eltern);
    p->setObjectName(name);
    p->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    p->setAutoFillBackground(true);
    auto* nav = new QHBoxLayout(p);
    if (raender) nav->setContentsMargins(*raender);
    l.nummer = new QLabel(p);
    l.nummer->setObjectName(QStringLiteral("Label7"));
    l.anzahl = new QLabel(p);
    l.anzahl->setObjectName(QStringLiteral("Label8"));
    const char* const texte[4] = {"<<", "<", ">", ">>"};
    for (int i = 0; i < 4; ++i) {
        auto* b = l.knoepfe[i] = new QPushButton(QString::fromUtf8(texte[i]), p);
        b->setObjectName(QStringLiteral("Button%1").arg(i + 6));
        // A push button in a QDialog is auto-default otherwise, and Enter in a field could then
        // page.
        b->setAutoDefault(false);
        b->setFixedWidth(40);
    }
    nav->addWidget(new QLabel(QStringLiteral("Datensatz "), p));
    nav->addWidget(l.nummer);
    nav->addWidget(new QLabel(QStringLiteral("von"), p));
    nav->addWidget(l.anzahl);
    nav->addStretch(1);
    for (QPushButton* b : l.knoepfe) nav->addWidget(b);
    return l;
}
