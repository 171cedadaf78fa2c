#pragma once
// The main data screen: one of three overview tables of the active book in the data panel
// (visits by specialty, co-payments by year, current appointments), the three buttons that
// switch between them, the panel's size and place by screen class, and the double clicks
// that open the matching list windows.
//
// Both grids show two head rows: the grid's caption row (row 0) and row 1, which is drawn
// as a head, cannot be selected and stays on top when the grid sorts. Data rows start at 2.

#include <QDate>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "storage/satz/datenbild_satz.h"

class QWidget; class QLabel; class TFilterGrid; class TColorButton;

struct Datenbild_steuerung {        // the TForm1 controls the data screen works on
    QWidget* Panel5; QWidget* Panel4; QLabel* Panel4_titel; TFilterGrid* FilterGrid1; TFilterGrid* FilterGrid2;
    QWidget* Panel3; TColorButton* ColorButton1; TColorButton* ColorButton2; TColorButton* ColorButton3;
};

// The tables, as stored at offset 452 of the master data (stamm_satz.haupttabelle).
enum Datenbild_tabelle : int { kTabelleFachrichtungen = 0, kTabelleZuzahlungen = 1, kTabelleTermine = 2 };

// Rebuilds the table chosen by stamm_satz.haupttabelle (0 specialties, 1 co-payments,
// 2 appointments; any other value leaves the grids as they are) from the files; writes
// nothing. Book dialogs, the settings dialog and the refresh call it.
void Bildschirm_einlesen(const Datenbild_steuerung& s);
// Show handler: with the book's ".Sal" present, the button of the stored choice gets the
// focus and the columns of its grid are fitted. Reloads nothing.
void Datenbild_FormShow(const Datenbild_steuerung& s);
// Sizes and places Panel5 from datenbild_satz by the class of the screen hauptfenster is on.
void Datenbild_positionieren(const Datenbild_steuerung& s, QWidget* hauptfenster);
// Connects the three buttons, the grid clicks and the double clicks.
void Datenbild_verbinden(const Datenbild_steuerung& s);

// The button handler of one table (ColorButton1 to 3): switches to it, stores the choice
// in the master data (the book's ".sti"), sets such_art (1 specialties, 2 appointments)
// and builds the table. The specialty button leaves the table as it was when the book
// has no ".Sal" file.
void Datenbild_knopf(const Datenbild_steuerung& s, int tabelle);

// Double-click targets, installed by the main window or the feature that owns the list
// window; without one a double click does nothing. Before the target runs:
// - specialties: such_art = 1, gewaehlte_fachrichtung = the row's specialty (trimmed),
//   auswahl_code = 2, layout_datei = "bearbeiten.ald";
// - co-payments: such_begriff = the row's year (trimmed), zuza_suchfeld = 6 (year);
// - appointments: nothing (the target runs "Terminliste anzeigen/bearbeiten").
// For the first two, datenbild_gewaehlte_zeile() holds the cells of the clicked row.
// A double click on the head rows or an empty grid does nothing.
void datenbild_doppelklick_ziel_setzen(int tabelle, std::function<void()> ziel);
const QStringList& datenbild_gewaehlte_zeile();

// ---- Table rows, computed from the files without widgets -------------------------------

using Datenbild_zeilen = std::vector<QStringList>;

struct Datenbild_kopf {
    QStringList zeile1, zeile2;  // caption row and second head row
};
Datenbild_kopf fachrichtungen_kopf();
Datenbild_kopf zuzahlung_kopf();  // with the currency label of stamm_satz
Datenbild_kopf termin_kopf();

// The distinct specialties of the active book's ".Sal" (blank ones left out; two spellings
// that differ only in letter case are one entry, the first one read), sorted.
QStringList fachrichtungen_lesen();
// One row per specialty: the specialty, the number of its visits, of the medications and
// of the lab values linked to them, the first and the last year of its dated visits (each
// right-aligned to 10; "2030" and empty without a dated visit). A visit belongs to an entry
// when its specialty matches the entry, both trimmed, regardless of letter case.
Datenbild_zeilen fachrichtungen_zeilen(const QStringList& fachrichtungen);

// Earliest and latest year of the active book's ".zuz" into zuz_jahr_min/zuz_jahr_max
// (both empty when the file holds no dated record; unchanged when it is missing): the
// co-payment reading's zuz_jahre_ermitteln().
void zuzahlung_jahre_ermitteln();
// One row per year from jahr_min to jahr_max: year, burden limit, expenses, difference and
// percentage. such_jahr ends one after the last year. No rows when either year is empty.
Datenbild_zeilen zuzahlung_zeilen(const QString& jahr_min, const QString& jahr_max);

// The appointments of "Termin.trm" (all books) in file order whose date plus the book's
// keep-days is `heute` or later; invalid dates are left out.
Datenbild_zeilen termin_zeilen(const QDate& heute);

// ---- Panel layout ------------------------------------------------------------------------

// Entry 0..9 of the layout record for a screen of breite × hoehe pixels at dpi.
int datenbild_klasse(int breite, int hoehe, int dpi);
// The entry of the screen `hauptfenster` is on (the primary screen without a window).
int datenbild_klasse_fuer(QWidget* hauptfenster);
// Panel rectangle of entry `klasse`, centred on a screen of the given size plus the shifts.
QRect datenbild_rechteck(const TDatenbild_satz& satz, int klasse, int bildschirm_breite, int bildschirm_hoehe);
