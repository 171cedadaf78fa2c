#pragma once
// Typing limit of a text field: a typed key is refused, with a message, only when the text would
// get longer than the limit; a selection is replaced, so a full field can be overwritten.
// Backspace, Delete and other control keys always pass. One filter serves every field.

#include <QString>
#include <functional>

class QPlainTextEdit;
class QWidget;

// Called instead of the standard message when a key is refused.
using GrenzMeldung = std::function<void(int grenze)>;

// How a memo's line break counts: one character, or two where the text is stored with CR LF
// line ends (so the limit holds for the stored form).
enum class Zeilenende { Eins, CrLf };

// The standard message: "\n  Es sind nur <grenze> Zeichen möglich.  \n" as an information box.
QString zeichen_grenze_text(int grenze);

// Puts `feld` (a QLineEdit, QPlainTextEdit or QTextEdit) under the limit; 0 lifts it.
void zeichen_grenze_setzen(QWidget* feld, int grenze, GrenzMeldung meldung = {},
                           Zeilenende zeilenende = Zeilenende::Eins);

// Length the field's text would have after typing `eingabe` (the selection replaced).
int laenge_nach_eingabe(const QWidget* feld, const QString& eingabe, Zeilenende zeilenende = Zeilenende::Eins);

// Inserts a line break at the memo's caret, unless that would take it over its limit; false
// then (nothing inserted, no message).
bool zeilenumbruch_einfuegen(QPlainTextEdit* memo);
// The same against the limit given (0: none), for a memo without a typing limit.
bool zeilenumbruch_einfuegen(QPlainTextEdit* memo, int grenze, Zeilenende zeilenende);
