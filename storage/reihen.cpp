#include "reihen.h"

#include <algorithm>

#include "storage/aktualisieren.h"
#include "storage/dateiarten.h"
#include "storage/geordnet.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "storage/rueckmeldeziel.h"

namespace {

using Routine = bool (*)();

bool reihe_aktiv() { return !aktives_buch.isEmpty() && !messreihe_name.isEmpty(); }

QString reihen_pfad(const Dateiart& art) { return datei_pfad(messreihe_name + QString::fromUtf8(art.endung)); }

bool melden(bool ok) { return speichern_melden(ok, Rueckmeldeziel::Dateneingabe); }

// Writes `satz` at einfuege_position of datei_satzanzahl records. A missing file is created
// through `anlegen` where the kind has one, otherwise nothing is written.
bool einfuegen(const Dateiart& art, const void* satz, Routine anlegen) {
    if (!reihe_aktiv()) return false;
    SatzDatei datei(reihen_pfad(art), art.satzgroesse);
    if (!datei.existiert()) return anlegen ? anlegen() : melden(false);
    const int position = std::clamp(einfuege_position, 0, std::max(datei_satzanzahl, 0));
    return melden(datei.einfuegen(position, satz));
}

// Creates the file empty and inserts the pending record as its first record.
bool anlegen(const Dateiart& art, Routine einfuegen_routine) {
    if (!reihe_aktiv()) return false;
    SatzDatei datei(reihen_pfad(art), art.satzgroesse);
    if (!datei.leer_anlegen()) return melden(false);
    einfuege_position = 0;
    datei_satzanzahl = 0;
    if (einfuegen_routine()) return true;
    (void)datei.entfernen();  // a failed first store leaves no empty file
    return false;
}

// Finds the position of the pending record and inserts it; a missing file goes to `anlegen`
// where the kind has one.
bool speichern(const Dateiart& art, const void* satz, Routine anlegen_routine, Routine einfuegen_routine) {
    if (!reihe_aktiv()) return false;
    einfuege_position = 0;
    datei_satzanzahl = 0;
    const QString pfad = reihen_pfad(art);
    SatzDatei datei(pfad, art.satzgroesse);
    if (!datei.existiert()) return anlegen_routine ? anlegen_routine() : melden(false);
    datei_satzanzahl = datei.anzahl();
    einfuege_position = einfuege_position_ermitteln(art, pfad, satz, 0);
    return einfuegen_routine();
}

bool loeschen(const Dateiart& art) {
    if (!reihe_aktiv()) return false;
    const bool geloescht = datei_loeschen_mit_frage(QString::fromUtf8(art.loesch_frage), reihen_pfad(art));
    hauptfenster_aktualisieren();
    return geloescht;
}

}  // namespace

bool blt_anlegen() { return anlegen(dateiart::blt, blt_einfuegen); }
bool blt_speichern() { return speichern(dateiart::blt, &blutdruck_satz, blt_anlegen, blt_einfuegen); }
bool blt_einfuegen() { return einfuegen(dateiart::blt, &blutdruck_satz, blt_anlegen); }
bool blt_datei_loeschen() { return loeschen(dateiart::blt); }

bool blz_anlegen() { return anlegen(dateiart::blz, blz_einfuegen); }
bool blz_speichern() { return speichern(dateiart::blz, &blutzucker_satz, blz_anlegen, blz_einfuegen); }
bool blz_einfuegen() { return einfuegen(dateiart::blz, &blutzucker_satz, nullptr); }
bool blz_datei_loeschen() { return loeschen(dateiart::blz); }

bool gew_anlegen() { return anlegen(dateiart::gew, gew_einfuegen); }
bool gew_speichern() { return speichern(dateiart::gew, &gewicht_satz, gew_anlegen, gew_einfuegen); }
bool gew_einfuegen() { return einfuegen(dateiart::gew, &gewicht_satz, nullptr); }
bool gew_datei_loeschen() { return loeschen(dateiart::gew); }

bool tem_anlegen() { return anlegen(dateiart::tem, tem_einfuegen); }
bool tem_speichern() { return speichern(dateiart::tem, &temperatur_satz, tem_anlegen, tem_einfuegen); }
bool tem_einfuegen() { return einfuegen(dateiart::tem, &temperatur_satz, nullptr); }
bool tem_datei_loeschen() { return loeschen(dateiart::tem); }

bool pef_anlegen() { return anlegen(dateiart::pef, pef_einfuegen); }
bool pef_speichern() { return speichern(dateiart::pef, &pef_satz, pef_anlegen, pef_einfuegen); }
bool pef_einfuegen() { return einfuegen(dateiart::pef, &pef_satz, nullptr); }
bool pef_datei_loeschen() { return loeschen(dateiart::pef); }

namespace {
// A diary without its file (a book's first diary) is created by its first stored day.
bool smz_anlegen() { return anlegen(dateiart::smz, smz_einfuegen); }
}  // namespace

bool smz_speichern() { return speichern(dateiart::smz, &schmerz_satz, smz_anlegen, smz_einfuegen); }
bool smz_einfuegen() { return einfuegen(dateiart::smz, &schmerz_satz, nullptr); }
bool smz_datei_loeschen() { return loeschen(dateiart::smz); }
