#pragma once
// Parts the windows share: the coloured button bar and the remark box below a list.

#include <QString>
#include <initializer_list>

class QFrame;
class QGroupBox;
class QHBoxLayout;
class QListWidget;
class QPlainTextEdit;
class QSplitter;
class QWidget;

// A window's button bar (object name `name`) in the button-bar colour: the buttons centred in the
// given order (they move into the bar).
QFrame* knopfleiste(QWidget* fenster, std::initializer_list<QWidget*> knoepfe, const QString& name = QStringLiteral("Panel1"));

// The read-only remark box "GroupBox1" ("Bemerkung") with "Memo1" of a list window.
QGroupBox* bemerkung_box(QWidget* fenster, QPlainTextEdit** memo);

// A list above its read-only remark box "GroupBox1" ("Bemerkung") with "Memo1", in a splitter.
QSplitter* liste_mit_bemerkung(QWidget* fenster, QWidget* liste, QGroupBox** box, QPlainTextEdit** memo);

// The list highlights its entry `text` (none when `text` is empty or not listed), without the
// list's signals: nothing is chosen anew.
void liste_markieren(QListWidget* liste, const QString& text);
