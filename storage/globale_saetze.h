#pragma once
// Records held in memory for the whole run, and the pending and read records of the files.

#include "archiv_satz.h"
#include "blutdruck_satz.h"
#include "buch_satz.h"
#include "datenbild_satz.h"
#include "medi_satz.h"
#include "drucker_satz.h"
#include "gewicht_satz.h"
#include "blutzucker_satz.h"
#include "haus_satz.h"
#include "impf_satz.h"
#include "labor_satz.h"
#include "menue_satz.h"
#include "optionen_satz.h"
#include "pef_satz.h"
#include "schmerz_satz.h"
#include "stamm_satz.h"
#include "temperatur_satz.h"
#include "termin_satz.h"
#include "version_satz.h"
#include "zuza_satz.h"
#include "zuza_stamm_satz.h"

// Settings and master data of the active book.
extern TStamm_satz stamm_satz;
extern TOptionen_satz optionen_satz;
extern TDatenbild_satz datenbild_satz;
extern TVersion_satz version_satz;
extern TDrucker_satz drucker_satz;
extern TDaten_menue_satz daten_menue_satz;
extern TKoR_menue_satz kor_menue_satz;
extern TSchmerz_menue_satz schmerz_menue_satz;
extern TZuza_stamm_satz zuza_stamm_satz;
extern THaus_pfad_satz haus_satz;

// Pending records, filled completely by a window before it calls the store routine.
extern TBuch_satz buch_satz;
extern TMedi_satz medi_speicher_satz;
extern TArchiv_satz archiv_satz;
extern TBlutdruck_satz blutdruck_satz;
extern TLabor_satz labor_speicher_satz;
extern TZuza_satz zuza_satz;
extern TImpf_satz impf_satz;
extern TBlutzucker_satz blutzucker_satz;
extern TGewicht_satz gewicht_satz;
extern TTemperatur_satz temperatur_satz;
extern TPef_satz pef_satz;
extern TSchmerz_satz schmerz_satz;
extern TTermin_satz termin_satz;
// Read record of the health book; entry and work records of the medication and lab-value
// windows and readers.
extern TBuch_satz lese_satz;
extern TMedi_satz medi_satz;
extern TLabor_satz lab_satz;
