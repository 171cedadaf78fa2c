/*
 * Builds the widgets the entry windows have in common and runs the steps they share when addresses
 * are opened, the window is closed or fields are read. The builders create each widget under a Qt
 * parent, which owns it, so the returned pointers live only as long as that parent. Pick lists
 * share one column of a frame, and their hidden state is the sole record of which list is current.
 * The field readers rely on the order of the passed widgets.
 */
#include "visits/fensterteile.h"

#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "platform/gui/hauptfenster_dienste.h"
#include "storage/buch.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/haus.h"
#include "visits/aufenthalt_satz.h"
#include "visits/besuch.h"

QFrame* panel_anlegen(QWidget* eltern, const QString& name) {
    auto* panel = new QFrame(eltern);
    panel->setObjectName(name);
    panel->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    return panel;
}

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

QGroupBox* picklisten_rahmen(QWidget* eltern) {
    auto* rahmen = new QGroupBox(QStringLiteral("Ärztliche Fachrichtung"), eltern);
    rahmen->setObjectName(QStringLiteral("GroupBox2"));
    // Created with the frame as parent, the layout installs itself there; pickliste_anlegen
    // fetches it back and casts it, so it must stay a QVBoxLayout.
    new QVBoxLayout(rahmen);
    return rahmen;
}

QListWidget* pickliste_anlegen(QGroupBox* rahmen, int n, int breite, int dehnung,
                               const std::function<void(int, QListWidgetItem*)>& gewaehlt) {
    auto* l = new QListWidget(rahmen);
    l->setObjectName(QStringLiteral("ListBox%1").arg(n));
    l->setFocusPolicy(Qt::ClickFocus);
    l->setMinimumWidth(breite);
    static_cast<QVBoxLayout*>(rahmen->layout())->addWidget(l, dehnung);
    // The lambdas hold their own copy of the callback, so the caller's may be temporary. Both
    // signals can follow from one double click, so the callback must bear being run again for the
    // same entry.
    QObject::connect(l, &QListWidget::itemClicked, rahmen, [gewaehlt, n](QListWidgetItem* e) { gewaehlt(n, e); });
    QObject::connect(l, &QListWidget::itemActivated, rahmen, [gewaehlt, n](QListWidgetItem* e) { gewaehlt(n, e); });
    if (n > 1) l->hide();
    return l;
}

// Both widgets end up enabled whatever their state was before the call.
void gesperrt_erfassen(QWidget* felder, QWidget* knopfleiste, const std::function<void()>& erfassen) {
    felder->setEnabled(false);
    knopfleiste->setEnabled(false);
    erfassen();
    felder->setEnabled(true);
    knopfleiste->setEnabled(true);
}

// The dialog is closed first, and the recount comes before the refresh so that the main window is
// redrawn after it.
void eingabe_beenden(QDialog* fenster) {
    fenster->done(0);
    aufruf_aus_editor = 0;
    buch_pruefen();
    haupt_erneuern();
}

bool liste_allein_zeigen(std::span<QListWidget* const> listen, int n) {
    const int anzahl = static_cast<int>(listen.size());
    // Checked before anything is hidden, so a wrong number leaves the current list on screen.
    if (n < 1 || n > anzahl) return false;
    for (int i = 1; i <= anzahl; ++i)
        if (i != n) listen[static_cast<std::size_t>(i - 1)]->hide();
    listen[static_cast<std::size_t>(n - 1)]->show();
    return true;
}

// Asks for the explicit hidden flag rather than visibility, so the answer also holds while the
// window itself is not yet on screen.
int gezeigte_liste(std::span<QListWidget* const> listen) {
    for (std::size_t i = 0; i < listen.size(); ++i)
        if (!listen[i]->isHidden()) return static_cast<int>(i + 1);
    return 0;
}

void aufenthalt_texte_lesen(Aufenthaltseingabe& e, std::span<QLineEdit* const> edit) {
    // Turns the field number into an index: text(16) reads element 15, so the span needs at least
    // 16 elements, though 10 to 15 are not read here.
    auto text = [&](std::size_t nr) { return edit[nr - 1]->text(); };
    e.klinik = text(1);
    e.patient = text(2);
    e.eingewiesen_von = text(3);
    e.diagnose = text(4);
    e.chefarzt = text(5);
    e.stationsarzt = text(6);
    e.kh_arzt = text(7);
    e.station = text(8);
    e.zimmer_nr = text(9);
    e.weiterbehandlung = text(16);
}

void besuch_texte_lesen(Besuchseingabe& e, std::span<QLineEdit* const> felder) {
    e.fachrichtung = felder[0]->text();
    e.arzt = felder[1]->text();
    e.diagnose = felder[2]->text();
    e.was_gemacht = felder[3]->text();
    e.ueberwiesen_zu = felder[4]->text();
    e.diagnoseschluessel = felder[5]->text();
    e.sonstiges_1 = felder[6]->text();
    e.sonstiges_2 = felder[7]->text();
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
