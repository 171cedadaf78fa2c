#pragma once
// Parts the list windows share: their coloured button bar and the remark box below a list.

#include <initializer_list>

class QFrame;
class QGroupBox;
class QHBoxLayout;
class QPlainTextEdit;
class QSplitter;
class QWidget;

// The button bar "Panel1" in the button-bar colour: the buttons centred in the given order (they
// move into the bar). Its row is handed out in `reihe` for a window that adds more to it.
QFrame* listen_knopfleiste(QWidget* fenster, std::initializer_list<QWidget*> knoepfe, QHBoxLayout** reihe = nullptr);

// A list above its read-only remark box "GroupBox1" ("Bemerkung") with "Memo1", in a splitter.
QSplitter* liste_mit_bemerkung(QWidget* fenster, QWidget* liste, QGroupBox** box, QPlainTextEdit** memo);
