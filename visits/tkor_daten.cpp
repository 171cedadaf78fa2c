/*
 * Lets the user edit the captions of the stay fields: rows are filled from kor_menue_satz, and a
 * save writes them back, stores and rereads the file and refreshes the main window.
 */
#include "visits/tkor_daten.h"

#include "storage/einstellungen.h"
#include "storage/globale_saetze.h"
#include "visits/beschriftung.h"
#include "visits/besuche_haken.h"

// The 16 rows match slots 2 to 17, so row 1 edits slot 2; fuellen() and Button1Click() rely on the
// same offset.
TKoR_daten::TKoR_daten(QWidget* parent)
    : TBeschriftungsEditor(16, QStringLiteral("GroupBox1"),
                           QStringLiteral("Eingabefeldbeschriftung \"Krankenhaus/Reha\" ändern"), 3750, parent) {
    setObjectName(QStringLiteral("TKoR_daten"));
}

TKoR_daten* TKoR_daten::instanz() {
    static TKoR_daten* fenster = nullptr;
    if (!fenster) fenster = new TKoR_daten;
    return fenster;
}

void TKoR_daten::fuellen() { zeilen_fuellen(beschriftungen(kor_menue_satz, 2, 17)); }

void TKoR_daten::Button1Click() {
    beschriftungen_setzen(kor_menue_satz, 2, neue_texte());
    if (!kor_menue_speichern()) return;  // reported; the dialog stays open
    kor_menue_lesen();
    done(1);
    haupt_erneuern();
}

QStringList TKoR_daten::grundeinstellung_schreiben() {
    // The defaults of the stay slots are the ones a new label file gets.
    if (!kor_menue_anlegen()) return {};
    return beschriftungen(kor_menue_satz, 2, 17);
}
