/*
 * Builds small widget groups for windows and sets the current entry of a list. The builders return
 * widgets owned through Qt parents, which the caller still has to place in a layout.
 * liste_mit_bemerkung takes its lower half from bemerkung_box.
 */
#include "appearance/listen_teile.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"

QFrame* knopfleiste(QWidget* fenster, std::initializer_list<QWidget*> knoepfe, const QString& name) {
    auto* leiste = new QFrame(fenster);
    leiste->setObjectName(name);
    // Must be set before the window is coloured, otherwise fenster_einfaerben treats this QFrame
    // as a panel.
    leiste->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    leiste->setAutoFillBackground(true);
    auto* zeile = new QHBoxLayout(leiste);
    zeile->setContentsMargins(8, 6, 8, 6);
    zeile->addStretch(1);
    for (QWidget* k : knoepfe) zeile->addWidget(k);
    zeile->addStretch(1);
    return leiste;
}

// `memo` must not be null, as it is written unconditionally. The memo belongs to the group box, so
// the pointer is valid only as long as the box lives. Read-only stops typing, while code can still
// set the text.
QGroupBox* bemerkung_box(QWidget* fenster, QPlainTextEdit** memo) {
    auto* gruppe = new QGroupBox(QStringLiteral("Bemerkung"), fenster);
    gruppe->setObjectName(QStringLiteral("GroupBox1"));
    auto* text = new QPlainTextEdit(gruppe);
    text->setObjectName(QStringLiteral("Memo1"));
    text->setReadOnly(true);
    auto* lay = new QVBoxLayout(gruppe);
    lay->setContentsMargins(6, 4, 6, 6);
    lay->addWidget(text);
    *memo = text;
    return gruppe;
}

QSplitter* liste_mit_bemerkung(QWidget* fenster, QWidget* liste, QGroupBox** box, QPlainTextEdit** memo) {
    QGroupBox* gruppe = bemerkung_box(fenster, memo);
    auto* teiler = new QSplitter(Qt::Vertical, fenster);
    // Keeps the user from dragging the list or the remark down to nothing.
    teiler->setChildrenCollapsible(false);
    teiler->addWidget(liste);
    teiler->addWidget(gruppe);
    // Set after addWidget because the index must already exist. When the window grows, the list
    // takes about five parts of the extra height and the remark one.
    teiler->setStretchFactor(0, 5);
    teiler->setStretchFactor(1, 1);
    *box = gruppe;
    return teiler;
}

void liste_markieren(QListWidget* liste, const QString& text) {
    // Only the list's own signals are blocked; its selection model still reports changes, so the
    // view repaints. With duplicate entries the first match is taken.
    const QSignalBlocker sperre(liste);
    const QList<QListWidgetItem*> treffer =
        text.isEmpty() ? QList<QListWidgetItem*>{} : liste->findItems(text, Qt::MatchExactly);
    liste->setCurrentItem(treffer.isEmpty() ? nullptr : treffer.front());
    // Clearing the current item alone need not remove a highlight, so the selection is cleared as
    // well.
    if (treffer.isEmpty()) liste->clearSelection();
}
