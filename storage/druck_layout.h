#pragma once
// Column layouts of the printed reports: the six layout files, each holding one record, and
// the three records in memory the reports read right after loading them.
//
// `druck_layout_satz` holds whichever of the general, doctor, specialist and hospital/rehab
// layouts was read, created or saved last; `medi_druck_satz` the medication layout and
// `labo_druck_satz` the lab-value layout. Only a missing file is created with the default
// layout; reading a short file zero-fills the rest of the record; saving writes the record
// in memory as the file's only record (creating the file when it is missing).

#include <QString>
#include <QStringList>

#include "storage/satz/druck_layout_satz.h"

inline const QString kAllgemeinDruckDatei = QStringLiteral("allgemein_druck.ald");
inline const QString kArztDruckDatei = QStringLiteral("Arzt_druck.ald");
inline const QString kFacharztDruckDatei = QStringLiteral("F_arzt_druck.ald");
inline const QString kKrankenhausDruckDatei = QStringLiteral("K_R_druck.ald");
inline const QString kMediDruckDatei = QStringLiteral("Medikamenten_druck.Mkd");
inline const QString kLaborDruckDatei = QStringLiteral("Laborwerte_druck.Lbw");

extern TDruck_layout_satz druck_layout_satz;
extern TDruck_layout_m_satz medi_druck_satz;
extern TDruck_layout_m_satz labo_druck_satz;

// The printouts of `druck_layout_satz`, numbered as its `ausdruck_art`.
enum class Ausdruck : int { Allgemein = 1, Arzt = 2, Facharzt = 3, KrankenhausReha = 4 };

// Rows the lab layout uses of its 15.
inline constexpr int kLaborZeilen = 10;

// Result of a layout routine; `fehler` is the German message the window shows.
struct [[nodiscard]] LayoutStatus {
    bool ok = true;
    QString fehler;
    explicit operator bool() const { return ok; }
};

QString druck_layout_datei(Ausdruck a);

// The labels every row offers (without the empty entry): the 12 visit field labels (slots 2
// to 13 of the visit label record in memory), for hospital/rehab the 16 stay field labels.
QStringList druck_layout_angebot(Ausdruck a);
// The 15 fixed medication names and the lab layout's 10 offered names (8 names, 2 empty).
const QStringList& medi_druck_namen();
const QStringList& labo_druck_namen();

// Default layouts, built from the labels in memory; row numbers set, `vorgabe` the offered
// labels, orientation portrait, reserved bytes zero.
TDruck_layout_satz druck_layout_grundwerte(Ausdruck a);
TDruck_layout_m_satz medi_druck_grundwerte();
TDruck_layout_m_satz labo_druck_grundwerte();

// Read: the file's first record into the record in memory; a missing file is created with
// the defaults (which then are in memory). A file that cannot be read leaves memory as it was.
LayoutStatus druck_layout_lesen(Ausdruck a);
// Save: the record in memory (row numbers set) as the file's only record.
LayoutStatus druck_layout_speichern(Ausdruck a);
// Create: the default layout into memory and the file (the field labels are read again first).
LayoutStatus druck_layout_anlegen(Ausdruck a);

LayoutStatus medi_druck_lesen();
LayoutStatus medi_druck_speichern();
LayoutStatus medi_druck_anlegen();
LayoutStatus labo_druck_lesen();
LayoutStatus labo_druck_speichern();
LayoutStatus labo_druck_anlegen();

inline LayoutStatus allge_druck_lesen() { return druck_layout_lesen(Ausdruck::Allgemein); }
inline LayoutStatus allge_druck_speichern() { return druck_layout_speichern(Ausdruck::Allgemein); }
inline LayoutStatus arzt_druck_lesen() { return druck_layout_lesen(Ausdruck::Arzt); }
inline LayoutStatus f_arzt_druck_lesen() { return druck_layout_lesen(Ausdruck::Facharzt); }
