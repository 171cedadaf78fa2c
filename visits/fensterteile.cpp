#include "fensterteile.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "fensterfarben.h"

Knopfbalken knopfbalken_anlegen(QWidget* fenster) {
    Knopfbalken k;
    k.panel = new QFrame(fenster);
    k.panel->setObjectName(QStringLiteral("Panel2"));
    k.panel->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    k.panel->setAutoFillBackground(true);
    k.reihe = new QHBoxLayout(k.panel);
    k.reihe->setContentsMargins(8, 8, 8, 8);
    return k;
}

Bemerkungsfeld bemerkung_anlegen(QWidget* eltern) {
    Bemerkungsfeld b;
    b.box = new QGroupBox(QStringLiteral("Bemerkung"), eltern);
    b.box->setObjectName(QStringLiteral("GroupBox4"));
    b.spalte = new QVBoxLayout(b.box);
    b.memo = new QPlainTextEdit(b.box);
    b.memo->setObjectName(QStringLiteral("Memo1"));
    b.memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    b.memo->setFocusPolicy(Qt::ClickFocus);
    return b;
}
