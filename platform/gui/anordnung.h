#pragma once
// Small layout pieces the windows share.

#include <initializer_list>
#include <vector>

class QPushButton;
class QString;
class QVBoxLayout;
class QWidget;

// The window's own column: its parts from edge to edge, without margins or spacing.
QVBoxLayout* randlose_spalte(QWidget* fenster);

// A button of a window's button bar: object name "Button<nummer>", no auto default, 110 wide at least.
QPushButton* leisten_knopf(QWidget* eltern, int nummer, const QString& text);

// The tab order of a window: each control follows the one before it in the list.
void tab_folge_setzen(std::initializer_list<QWidget*> folge);
void tab_folge_setzen(const std::vector<QWidget*>& folge);
