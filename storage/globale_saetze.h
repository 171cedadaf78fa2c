#pragma once
// Records held in memory for the whole run, and the pending and read records of the files.

#include "storage/satz/archiv_satz.h"
#include "storage/satz/blutdruck_satz.h"
#include "storage/satz/blutzucker_satz.h"
#include "storage/satz/buch_satz.h"
#include "storage/satz/datenbild_satz.h"
#include "storage/satz/drucker_satz.h"
#include "storage/satz/gewicht_satz.h"
#include "storage/satz/haus_satz.h"
#include "storage/satz/impf_satz.h"
#include "storage/satz/labor_satz.h"
#include "storage/satz/medi_satz.h"
#include "storage/satz/menue_satz.h"
#include "storage/satz/optionen_satz.h"
#include "storage/satz/pef_satz.h"
#include "storage/satz/schmerz_satz.h"
#include "storage/satz/stamm_satz.h"
#include "storage/satz/temperatur_satz.h"
#include "storage/satz/termin_satz.h"
#include "storage/satz/version_satz.h"
#include "storage/satz/zuza_satz.h"
#include "storage/satz/zuza_stamm_satz.h"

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
