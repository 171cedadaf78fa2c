#include "fensterteile.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "aufenthalt_satz.h"
#include "fensterfarben.h"
#include "globale_saetze.h"
#include "haus.h"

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

bool liste_allein_zeigen(std::span<QListWidget* const> listen, int n) {
    const int anzahl = static_cast<int>(listen.size()) - 1;
    if (n < 1 || n > anzahl) return false;
    for (int i = 1; i <= anzahl; ++i)
        if (i != n) listen[static_cast<std::size_t>(i)]->hide();
    listen[static_cast<std::size_t>(n)]->show();
    return true;
}

int gezeigte_liste(std::span<QListWidget* const> listen) {
    for (std::size_t n = 1; n < listen.size(); ++n)
        if (!listen[n]->isHidden()) return static_cast<int>(n);
    return 0;
}

void aufenthalt_texte_lesen(Aufenthaltseingabe& e, std::span<QLineEdit* const> edit) {
    e.klinik = edit[1]->text();
    e.patient = edit[2]->text();
    e.eingewiesen_von = edit[3]->text();
    e.diagnose = edit[4]->text();
    e.chefarzt = edit[5]->text();
    e.stationsarzt = edit[6]->text();
    e.kh_arzt = edit[7]->text();
    e.station = edit[8]->text();
    e.zimmer_nr = edit[9]->text();
    e.weiterbehandlung = edit[16]->text();
}

void hausapotheke_auffrischen() {
    // A missing link record leaves haus_satz as it is: the flag decides alone.
    (void)haus_lesen();
    if (haus_satz.anzeigen == 1) Dir_hausapo();
    else haus_satz.anzeigen = 0;
    // A failed write keeps the old record, which the next refresh reads again; the editor opens
    // all the same (the store has nothing to report to the user here).
    (void)haus_speichern();
}
