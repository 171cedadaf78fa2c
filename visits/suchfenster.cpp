#include "suchfenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "besuch_suche.h"
#include "fensterfarben.h"

Suchbegriff suchbegriff_bauen(QWidget* fenster) {
    Suchbegriff b;
    b.box = new QGroupBox(QStringLiteral("Suchkriterien"), fenster);
    b.box->setObjectName(QStringLiteral("GroupBox3"));
    auto* such = new QVBoxLayout(b.box);
    b.label = new QLabel(b.box);
    b.label->setObjectName(QStringLiteral("Label1"));
    b.edit = new QLineEdit(b.box);
    b.edit->setObjectName(QStringLiteral("Edit1"));
    b.exakt = new QCheckBox(QStringLiteral("Exakte Suche ?"), b.box);
    b.exakt->setObjectName(QStringLiteral("CheckBox1"));
    such->addWidget(b.label);
    such->addWidget(b.edit);
    such->addWidget(b.exakt);
    return b;
}

QComboBox* vergleich_bauen(QWidget* eltern) {
    auto* c = new QComboBox(eltern);
    c->setObjectName(QStringLiteral("ComboBox1"));
    c->setEditable(true);
    c->addItems({QStringLiteral("  >="), QStringLiteral("  <="), QStringLiteral("  =")});
    c->setFixedWidth(70);
    return c;
}

int vergleich_code(const QString& text) {
    const QString v = blank_trimmen(text);
    if (v == QLatin1String(">=")) return 1;
    if (v == QLatin1String("<=")) return 2;
    if (v == QLatin1String("=")) return 3;
    return 0;
}

Suchknoepfe suchfenster_anordnen(QWidget* fenster, QGroupBox* kriterien, QGroupBox* begriff, QGroupBox* listen,
                                 int rand) {
    auto* links = new QVBoxLayout;
    links->addWidget(kriterien);
    links->addWidget(begriff);
    links->addStretch(1);
    auto* oben = new QHBoxLayout;
    oben->setContentsMargins(rand, rand, rand, rand);
    oben->addLayout(links, 1);
    oben->addWidget(listen, 1);

    Suchknoepfe k;
    k.panel = new QWidget(fenster);
    k.panel->setObjectName(QStringLiteral("Panel1"));
    k.panel->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    auto* leiste = new QHBoxLayout(k.panel);
    const QString texte[3] = {QStringLiteral("Suchen >>"), QStringLiteral("Beenden"), QStringLiteral("Hilfe")};
    for (int i = 0; i < 3; ++i) {
        k.knopf[i] = new QPushButton(texte[i], k.panel);
        k.knopf[i]->setObjectName(QStringLiteral("Button%1").arg(i + 1));
    }
    leiste->addStretch(1);
    for (QPushButton* b : k.knopf) {
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setMinimumWidth(100);
        leiste->addWidget(b);
    }
    leiste->addStretch(1);

    auto* haupt = new QVBoxLayout(fenster);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->addLayout(oben, 1);
    haupt->addWidget(k.panel);
    return k;
}
