#pragma once
// Small layout pieces the windows share.

class QVBoxLayout;
class QWidget;

// The window's own column: its parts from edge to edge, without margins or spacing.
QVBoxLayout* randlose_spalte(QWidget* fenster);
