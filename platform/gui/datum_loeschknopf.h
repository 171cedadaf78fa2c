#pragma once
// The "X" beside a date field that empties it: a tool button with the tip "Datum löschen" and
// no tab stop. The window connects its click to the field.

class QToolButton;
class QWidget;
class TDatumEdit;

QToolButton* datum_loeschknopf(QWidget* eltern, const char* name);
// The same, its click already emptying `feld`.
QToolButton* datum_loeschknopf(QWidget* eltern, const char* name, TDatumEdit* feld);
