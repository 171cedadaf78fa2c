/*
 * Holds one shared instance of each record type used for settings, for pending input and for
 * reading, all zeroed at program start. The reset puts them back to that state and is called from
 * globale_zuruecksetzen. It also clears the print layout records, which are declared in another
 * header.
 */
#include "globale_saetze.h"

#include "storage/druck_layout.h"

TStamm_satz stamm_satz{};
TOptionen_satz optionen_satz{};
TDatenbild_satz datenbild_satz{};
TVersion_satz version_satz{};
TDrucker_satz drucker_satz{};
TDaten_menue_satz daten_menue_satz{};
TKoR_menue_satz kor_menue_satz{};
TSchmerz_menue_satz schmerz_menue_satz{};
TZuza_stamm_satz zuza_stamm_satz{};
THaus_pfad_satz haus_satz{};

TBuch_satz buch_satz{};
TMedi_satz medi_speicher_satz{};
TArchiv_satz archiv_satz{};
TBlutdruck_satz blutdruck_satz{};
TBuch_satz lese_satz{};
TMedi_satz medi_satz{};
TLabor_satz labor_speicher_satz{};
TZuza_satz zuza_satz{};
TImpf_satz impf_satz{};
TBlutzucker_satz blutzucker_satz{};
TGewicht_satz gewicht_satz{};
TTemperatur_satz temperatur_satz{};
TPef_satz pef_satz{};
TSchmerz_satz schmerz_satz{};
TTermin_satz termin_satz{};
TLabor_satz lab_satz{};

// Assigning {} replaces the whole record, so no text or number of an earlier book remains. A
// record added above needs its line here as well.
void globale_saetze_zuruecksetzen() {
    stamm_satz = {}; optionen_satz = {}; datenbild_satz = {}; version_satz = {}; drucker_satz = {};
    daten_menue_satz = {}; kor_menue_satz = {}; schmerz_menue_satz = {}; zuza_stamm_satz = {};
    haus_satz = {};
    buch_satz = {}; medi_speicher_satz = {}; archiv_satz = {}; blutdruck_satz = {};
    lese_satz = {}; medi_satz = {};
    labor_speicher_satz = {}; zuza_satz = {}; impf_satz = {}; blutzucker_satz = {}; gewicht_satz = {};
    temperatur_satz = {}; pef_satz = {}; schmerz_satz = {}; termin_satz = {}; lab_satz = {};
    druck_layout_satz = {}; medi_druck_satz = {}; labo_druck_satz = {};
}
