#pragma once
// Small pieces the vital-sign entry and change dialogs share.

#include <QString>
#include <functional>

class QObject;
class QToolButton;
class QWidget;
class TWaehrungEdit;

// The small framed button beside a date or time field that empties it.
QToolButton* leer_knopf(QWidget* eltern, const QString& name, const QString& tipp);
// Runs `f` on every mouse click into `feld`.
void bei_klick(QWidget* feld, std::function<void()> f);
// A whole-number field: display format ",0;-,0", empty for 0, `grenze` characters.
void ganzzahl_feld(TWaehrungEdit* feld, int grenze = 10);
// True when every number field of `fenster` shows a number it can store; otherwise says which
// text is none, puts the focus there and returns false.
bool zahlen_pruefen(const QWidget* fenster);
// Its value as the record stores it: the digits with a minus sign, empty for 0.
QString ganzzahl_text(const TWaehrungEdit* feld);
// A decimal field's value as the record stores it (decimal comma, no thousands points,
// no trailing zeros, at most `stellen` places), empty for 0.
QString dezimal_feld_text(const TWaehrungEdit* feld, int stellen);
