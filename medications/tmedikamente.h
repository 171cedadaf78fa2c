#pragma once
// Slot list "Medikamente ansehen": every medication slot of the book's ".med" whose name
// equals the chosen one (gewaehlte_bezeichnung), for all records or only those of the chosen
// period, newest first. From here the medication change opens on a row's record; the rows can
// be exported as "#"-separated text. Created once; shown without waiting.

#include "medications/medi_liste.h"

class TMedikamente : public TMediListe {
    Q_OBJECT
public:
    explicit TMedikamente(QWidget* parent = nullptr);
    static TMedikamente* instanz();

    // The fills: every record, or the records of the period of the period globals. With no
    // row the message comes instead of the window. Return the rows listed (treffer_anzahl).
    int daten_ansehen();
    int daten_suchen();

    void FilterGrid1Click();
    void Button1Click();  // "Bearbeiten"

private:
    int fuellen(bool zeitraum);
};
