#pragma once
// Picks from a list of earlier values or choices, by the mouse and by the keys alike.

#include <functional>

class QListWidget;
class QListWidgetItem;
class QObject;

// Calls `gewaehlt` with the entry the user picks in `liste`: a click (also on the entry already
// selected) or the selection moved by the arrow keys. A selection cleared from code picks nothing.
void pick_verbinden(QListWidget* liste, QObject* kontext, std::function<void(QListWidgetItem*)> gewaehlt);
// Only the selection moved by the keys (and the one a click makes): for lists whose click does
// more than take the entry, such as moving the focus on.
void tasten_pick_verbinden(QListWidget* liste, QObject* kontext, std::function<void(QListWidgetItem*)> gewaehlt);
