#pragma once
// Field labels of visits (slots 2..13 of "Daten_menü.Dme") and stays (slots 2..17 of
// "Daten_KoR.Kme"), and carrying changed visit labels into the table and print layouts.

#include <QString>
#include <QStringList>

#include "storage/druck_layout.h"
#include "storage/satz/menue_satz.h"
#include "storage/satz/spalten_satz.h"

// Labels of slots von..bis of a label record.
template <class T>
QStringList beschriftungen(const T& satz, int von, int bis) {
    QStringList r;
    for (int k = von; k <= bis; ++k) r << satz.beschriftung[k - 1].get();
    return r;
}
// Slots von.. take the texts in order (cut to 40 characters).
template <class T>
void beschriftungen_setzen(T& satz, int von, const QStringList& texte) {
    for (int i = 0; i < texte.size(); ++i) satz.beschriftung[von - 1 + i].set(texte[i]);
}

// Design captions of the stay windows' Label1 .. Label22 (index 0 unused), shown until the
// stay labels replace them.
extern const char* const kAufenthaltEntwurf[23];

// The twelve visit labels (slots 2..13) that the visit label editor's "Grundeinstellung" writes.
const QStringList& daten_editor_grundwerte();

// For every label that changed, each header of the table layout that named the old label
// takes the new one (cut to 30); the other headers stay.
void layout_koepfe_uebernehmen(TSpalten_satz& layout, const QStringList& alt, const QStringList& neu);
// The general print layout's twelve chosen labels := the twelve labels in row order.
void druck_bezeichnungen_setzen(TDruck_layout_satz& layout, const QStringList& neu);

// Carries the saved visit labels into "bearbeiten.ald" (changed rows only; a missing layout
// is created) and into "allgemein_druck.ald" (a missing one is created with its defaults). layout_datei becomes
// "bearbeiten.ald". False when a layout could not be read or written (reported).
bool beschriftungen_in_layouts_uebernehmen(const QStringList& alt, const QStringList& neu);
