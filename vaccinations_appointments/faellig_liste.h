#pragma once
// The start of the appointment and vaccination lists' fill.

#include <QStringList>

class TListenRahmen;

// The grid styled, due dates coloured against today (with `nur_gueltige` an empty or invalid
// date stays uncoloured), emptied under the wait cursor, rows of the book's height (22 below
// 11), the captions set.
void faellig_fuellung_beginnen(TListenRahmen& rahmen, const QStringList& titel, bool nur_gueltige);
