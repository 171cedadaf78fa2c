#include "suchfenster.h"

#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/gui/tdatumedit.h"
#include "storage/auswahl_namen.h"
#include "storage/auswahllisten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "visits/besuch_suche.h"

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

QGroupBox* suchlisten_bauen(QWidget* fenster, std::span<QListWidget* const> listen, int min_breite) {
    auto* box = new QGroupBox(fenster);
    box->setObjectName(QStringLiteral("GroupBox2"));
    auto* spalte = new QVBoxLayout(box);
    for (std::size_t i = 0; i < listen.size(); ++i) {
        listen[i]->setParent(box);
        listen[i]->setObjectName(QStringLiteral("ListBox%1").arg(i + 1));
        spalte->addWidget(listen[i]);
        if (i > 0) listen[i]->hide();
    }
    box->setMinimumWidth(min_breite);
    return box;
}

void suchlisten_laden(std::span<QListWidget* const> listen, QLatin1StringView fenster) {
    for (std::size_t i = 0; i < listen.size(); ++i) {
        listen[i]->clear();
        listen[i]->addItems(auswahl::eintraege(auswahl::liste(fenster, static_cast<int>(i) + 1)));
    }
}

void suchliste_zeigen(std::span<QListWidget* const> listen, int n) {
    for (std::size_t i = 0; i < listen.size(); ++i) {
        listen[i]->setVisible(static_cast<int>(i) == n - 1);
        listen[i]->setEnabled(true);
    }
}

void suchfelder_zuruecksetzen(const Suchfelder& f, const QString& erstes_feld) {
    f.label->setText(QStringLiteral("Bitte eine ") + erstes_feld + QStringLiteral(" eingeben."));
    f.vergleich->setCurrentIndex(0);
    f.vergleich->setEditText(QStringLiteral("  >="));
    f.vergleich->setEnabled(false);
    f.datum->setEnabled(false);
    f.listen_box->setTitle(erstes_feld);
    f.listen[0]->show();
    f.listen[0]->setEnabled(true);
    for (std::size_t i = 1; i < f.listen.size(); ++i) f.listen[i]->hide();
}

bool suchaufforderung(int nr, const std::function<QString(int)>& L, QString& prompt, QString& titel) {
    switch (nr) {
        case 1:
            prompt = L(2) + QStringLiteral(" eingeben.");
            titel = QStringLiteral("Eine ") + L(2) + QStringLiteral(" suchen");
            return true;
        case 2:
            prompt = L(3) + QStringLiteral(" eingeben.");
            titel = QStringLiteral("Einen ") + L(3) + QStringLiteral(" suchen");
            return true;
        case 3:
            prompt = L(4) + QStringLiteral(" eingeben.");
            titel = L(4);
            return true;
        case 4: prompt = titel = L(5); return true;
        case 5:
            prompt = L(6) + QStringLiteral(" suchen");
            titel = L(6);
            return true;
        case 6: prompt = titel = L(7); return true;
        case 7: prompt = titel = L(8); return true;
        default: return false;
    }
}

void wahl_verbinden(QWidget* fenster, std::span<QRadioButton* const> wahl, const std::function<void(int)>& gewaehlt) {
    for (std::size_t i = 0; i < wahl.size(); ++i)
        QObject::connect(wahl[i], &QRadioButton::toggled, fenster, [gewaehlt, n = static_cast<int>(i) + 1](bool an) {
            if (an) gewaehlt(n);
        });
}

int gewaehlte_wahl(std::span<QRadioButton* const> wahl) {
    for (std::size_t i = 0; i < wahl.size(); ++i)
        if (wahl[i]->isChecked()) return static_cast<int>(i) + 1;
    return 0;
}
