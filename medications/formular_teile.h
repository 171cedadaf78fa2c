#pragma once
// Pieces the medication and archive forms share: the captions of their pick lists, the
// stacked lists (one shown at a time) filled from the choice lists, and the field rows.

#include <QString>
#include <initializer_list>

#include "platform/gui/nummernfeld.h"

class QGridLayout;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QWidget;

// Visit label slot k (1..21), or the design caption while no labels are read.
QString besuch_slot(int k, const char* ersatz);
// The caption of pick list n (1..14) after a click into its field.
QString medi_listen_titel(int n);

using MediListen = Nummernfeld<QListWidget, 14>;
// Lists 1..14 from the choice lists of window `fenster`; every list but the kinds of use
// (14) in alphabetical order.
void medi_listen_laden(MediListen& listen, const char* fenster);
// Shows list n only; false for an n outside 1..14.
bool medi_liste_zeigen(MediListen& listen, int n);
// The list shown, 0 when none.
int medi_gezeigte_liste(const MediListen& listen);

// A field's label with the field as its buddy.
QLabel* feld_beschriftung(const QString& text, QWidget* feld, QWidget* eltern);
// A row of controls, left-aligned (empty entries left out).
QHBoxLayout* zeile_mit(std::initializer_list<QWidget*> teile);
// The two-column grid of labels and fields.
QGridLayout* feld_raster();

// The remark group "Bemerkung" (GroupBox4, hidden): the memo and below it the button "Zurück".
QGroupBox* bemerkung_gruppe(QWidget* eltern, QPlainTextEdit* memo, QPushButton* zurueck);
// The pick-list group (GroupBox1, captioned "Fachrichtung") with the 14 lists, list 1 shown.
QGroupBox* listen_gruppe(QWidget* eltern, MediListen& listen);
