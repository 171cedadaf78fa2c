/*
 * Hands twelve visit labels from daten_menue_satz to the editor rows and saves edits back; fuellen
 * must run before Button1Click, because it keeps the old labels that the save passes to the
 * layouts with the new ones.
 */
#include "visits/te_daten.h"

#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "visits/beschriftung.h"
#include "visits/besuche_haken.h"
#include "visits/besuche_texte.h"

TE_daten::TE_daten(QWidget* parent)
    : TBeschriftungsEditor(12, QStringLiteral("GroupBox2"), kDatenBeschriftungTitel, 2770, parent) {
    setObjectName(QStringLiteral("TE_daten"));
}

void TE_daten::fuellen() {
    const QStringList texte = beschriftungen(daten_menue_satz, 2, 13);
    zeilen_fuellen(texte);
    while (alte_beschriftung.size() < 16) alte_beschriftung << QString();
    // Slot 2 lands at index 0 and slot 13 at index 11; the list is padded to 16, so the save cuts
    // it with mid(0, 12).
    for (int i = 0; i < 12; ++i) alte_beschriftung[i] = texte[i];
}

void TE_daten::Button1Click() {
    neue_beschriftung = neue_texte();
    beschriftungen_setzen(daten_menue_satz, 2, neue_beschriftung);
    beschriftungen_setzen(daten_menue_satz, 14, QStringList(4, QString()));
    if (!daten_menue_speichern()) return;  // reported; the dialog stays open
    daten_menue_lesen();
    beschriftungen_in_layouts_uebernehmen(alte_beschriftung.mid(0, 12), neue_beschriftung);
    done(1);
    haupt_erneuern();
}

QStringList TE_daten::grundeinstellung_schreiben() {
    const QStringList& werte = daten_editor_grundwerte();
    beschriftungen_setzen(daten_menue_satz, 2, werte);
    if (!daten_menue_speichern()) return {};
    return werte;
}
