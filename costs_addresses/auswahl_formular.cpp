/*
 * Builds the two-column frame with its button bar and runs the numbered pick lists in it. The
 * constructor only lays out the groups; a derived form adds its fields and then calls
 * listen_anlegen, which must happen before lists are shown, queried or loaded. Clicks on an entry
 * are passed with the list's number to the derived form.
 */
#include "costs_addresses/auswahl_formular.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/listen_teile.h"
#include "costs_addresses/kosten_fenster_teile.h"
#include "platform/gui/anordnung.h"
#include "storage/auswahllisten.h"

AuswahlFormular::AuswahlFormular(int listen, QString (*liste_name)(int), const QString& gruppe_titel,
                                 const QString& gruppe_name, const QString& listen_titel, QWidget* parent)
    : TFenster(parent), listen_(listen), liste_name_(liste_name) {
    auto* haupt = randlose_spalte(this);
    QHBoxLayout* spalten = nullptr;
    Panel1 = panel_anlegen(this, &spalten, 8);
    felder_gruppe_ = new QGroupBox(gruppe_titel, Panel1);
    felder_gruppe_->setObjectName(gruppe_name);
    GroupBox3 = new QGroupBox(listen_titel, Panel1);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    spalten->addWidget(felder_gruppe_, 3);
    spalten->addWidget(GroupBox3, 2);
    haupt->addWidget(Panel1, 1);
    // The buttons come in through knopf().
    Panel2 = knopfleiste(this, {}, QStringLiteral("Panel2"));
    haupt->addWidget(Panel2);
}

void AuswahlFormular::listen_anlegen(int breite) {
    auto* spalte = new QVBoxLayout(GroupBox3);
    for (int n = 1; n <= listen_; ++n) {
        ListBox[n] = new QListWidget(GroupBox3);
        ListBox[n]->setObjectName(QStringLiteral("ListBox%1").arg(n));
        // Focus comes by mouse click only, so the Tab key goes past the lists.
        ListBox[n]->setFocusPolicy(Qt::ClickFocus);
        ListBox[n]->setMinimumWidth(breite);
        spalte->addWidget(ListBox[n]);
        connect(ListBox[n], &QListWidget::itemClicked, this, [this, n](QListWidgetItem* e) { ListBoxClick(n, e); });
        if (n > 1) ListBox[n]->hide();
    }
}

QPushButton* AuswahlFormular::knopf(int nummer, const QString& text) {
    QPushButton* b = leisten_knopf(Panel2, nummer, text);
    auto* leiste = static_cast<QHBoxLayout*>(Panel2->layout());
    // Inserts before the last item of the bar's layout, so that item stays at the end and the
    // buttons stand in the order of the calls.
    leiste->insertWidget(leiste->count() - 1, b);
    return b;
}

void AuswahlFormular::liste_allein_zeigen(int n, const QString& titel) {
    // A number outside 1 to listen_ hides every list, and gezeigte_liste then gives 0.
    for (int i = 1; i <= listen_; ++i) ListBox[i]->setVisible(i == n);
    GroupBox3->setTitle(titel);
}

int AuswahlFormular::gezeigte_liste() const {
    for (int i = 1; i <= listen_; ++i)
        if (!ListBox[i]->isHidden()) return i;
    return 0;
}

void AuswahlFormular::listen_laden() {
    for (int n = 1; n <= listen_; ++n) {
        // Emptied first, so loading again does not double the entries. This deletes the old items,
        // and pointers to them become invalid.
        ListBox[n]->clear();
        ListBox[n]->addItems(auswahl::eintraege(liste_name_(n)));
    }
}
