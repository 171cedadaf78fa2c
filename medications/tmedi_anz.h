#pragma once
// Medication table "Medikamente bearbeiten/ansehen": every record of the book's ".med" as one
// row, newest first, and the 50 slots and the remark of the picked record below. From here
// the medication change opens on a record; the rows can be exported as "#"-separated text.
// Created once; shown without waiting.

#include "medications/medi_liste.h"

class QGroupBox;
class QPlainTextEdit;
class QSplitter;
struct TMedi_satz;

class Tmedi_anz : public TMediListe {
    Q_OBJECT
public:
    explicit Tmedi_anz(QWidget* parent = nullptr);
    static Tmedi_anz* instanz();

    // The menu command's opening: caption, auswahl_code 8, the records counted; with records
    // the table is filled and shown and its top row taken, otherwise the no-data message.
    // Returns whether the table is shown.
    bool oeffnen();
    // Fills both grids and shows the window.
    void daten_ansehen();
    // The slots and the remark of record medi_satz_nr (0 counts as 1).
    void datei_einlesen();
    void FilterGrid1Click();
    void FilterGrid1DblClick();
    void Button1Click();  // "Bearbeiten >>"

    TFilterGrid* FilterGrid2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

private:
    // The table's and the slot list's grids.
    void gitter_einrichten();
    // The table above the slot list and the remark.
    QSplitter* teiler_bauen();
    void verbindungen();
    void detail_fuellen(const TMedi_satz& s);
    TListenRahmen rahmen2_;
};
