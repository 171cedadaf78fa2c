#pragma once
// Parts the visit and stay entry windows build alike: the button bar at the bottom and the
// remark box.

class QFrame;
class QGroupBox;
class QHBoxLayout;
class QPlainTextEdit;
class QVBoxLayout;
class QWidget;

// "Panel2", coloured as a button bar, with its row of buttons (8 pixels around).
struct Knopfbalken {
    QFrame* panel = nullptr;
    QHBoxLayout* reihe = nullptr;
};
Knopfbalken knopfbalken_anlegen(QWidget* fenster);

// "GroupBox4" "Bemerkung" with its column and "Memo1" (scroll bar always shown, no tab
// stop), not yet placed in the column.
struct Bemerkungsfeld {
    QGroupBox* box = nullptr;
    QVBoxLayout* spalte = nullptr;
    QPlainTextEdit* memo = nullptr;
};
Bemerkungsfeld bemerkung_anlegen(QWidget* eltern);
