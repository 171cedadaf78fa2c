#pragma once
// Vaccination entry "Schutzimpfungen erfassen.": new vaccinations appended to the book's
// ".ipf"; the window stays open for the next one. Created anew for each opening, shown modally.

#include "vaccinations_appointments/impf_formular.h"

class Timpfb : public ImpfFormular {
    Q_OBJECT
public:
    explicit Timpfb(QWidget* parent = nullptr);

    void Button1Click();  // "Speichern"
    void Button2Click();  // "Beenden"

    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;  // "Konfigurieren"
};
