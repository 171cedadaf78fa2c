#pragma once
// Archive table "Medikamenenarchiv bearbeiten/ansehen": every record of the book's ".arc" as one
// row, newest purchase first, with the remark of the picked record below. From here the
// archive editor opens; the rows can be exported as "#"-separated text. Created once; shown
// without waiting.

#include "medications/medi_liste.h"

class QGroupBox;
class QPlainTextEdit;

class TMedika_archiv_anz : public TMediListe {
    Q_OBJECT
public:
    explicit TMedika_archiv_anz(QWidget* parent = nullptr);
    static TMedika_archiv_anz* instanz();

    // The menu command's opening: with records the table is filled, shown and its top row
    // taken; otherwise the no-archive message. Returns whether the table is shown.
    bool oeffnen();
    // Fills the grid and shows the window; false (and the no-data message) without a row.
    bool daten_ansehen();
    // The current row's record into medi_satz_nr, its remark into the box.
    void FilterGrid1Click();
    void Button1Click();  // "Bearbeiten"

    QGroupBox* GroupBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

private:
    // The table above the remark.
    QWidget* inhalt_bauen();
    void verbindungen();
};
