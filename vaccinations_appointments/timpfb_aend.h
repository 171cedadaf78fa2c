#pragma once
// Vaccination editor "Schutzimpfungen ändern": the vaccination at position datensatz_nr of
// the book's ".ipf", to change (it then moves to the end of the file) or to delete. Created
// anew for each opening, shown modally.

#include "vaccinations_appointments/impf_formular.h"
#include "storage/termine.h"

class Timpfb_aend : public ImpfFormular {
    Q_OBJECT
public:
    explicit Timpfb_aend(QWidget* parent = nullptr);

    // Reads record datensatz_nr (0 counts as 1) into the fields; false when there is none
    // (the fields keep the form's defaults).
    bool ausgeben();

    void Button1Click();  // "Speichern"
    void Button2Click();  // "Beenden"
    void Button4Click();  // "Löschen"

    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;  // "Konfigurieren"

private:
    // The file changed under the window: says so and shows it anew.
    void neu_zeigen();
    bool ergebnis_melden(SatzAenderung e);

    TImpf_satz gezeigt_{};
    int gezeigt_nr_ = 0;
};
