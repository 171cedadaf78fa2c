#pragma once
// Address editor "Adressdaten ändern/löschen.": one address of the address book, changed or
// deleted. Created anew for each "Bearbeiten" of the address list; shown modally. After a save
// or a delete the address list opens again (the caller asks nach_schliessen()).

#include "costs_addresses/adress_formular.h"

class TAdress_dat : public AdressFormular {
    Q_OBJECT
public:
    explicit TAdress_dat(QWidget* parent = nullptr);

    // Lists loaded, fields emptied, list 1 shown, record `nr` read and shown.
    void vorbereiten(int nr);
    // Reads record datensatz_nr and shows it (nothing when the file is missing).
    void adresse_aendern();

    void Button1Click();  // "Speichern "
    void Button2Click();  // "Löschen"
    void Button3Click();  // "Beenden"

    // After closing: the address list is to open again (a save or a delete ran).
    bool liste_neu() const { return liste_neu_; }
    const TAdress_satz& gezeigt() const { return gezeigt_; }

    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

private:
    // The file changed under the window: says so and shows it anew.
    void neu_zeigen();

    TAdress_satz gezeigt_{};
    int nr_ = 0;
    bool gelesen_ = false;
    bool liste_neu_ = false;
};
