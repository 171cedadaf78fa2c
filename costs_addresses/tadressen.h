#pragma once
// Address entry "Adressdaten erfassen": a new address into the address book, or one with the
// name, first name and street of a stored one in its place. Its list "Vorhandene Adressen"
// fills the fields from a stored address. Created once; shown modally; closes only through
// its own buttons.

#include "costs_addresses/adress_formular.h"

class TAdressen : public AdressFormular {
    Q_OBJECT
public:
    explicit TAdressen(QWidget* parent = nullptr);
    static TAdressen* instanz();
    static void freigeben();  // tests

    // Empties the fields, loads the lists (both loaders) and puts the focus into Edit1;
    // `titel` empty keeps the caption "Adressdaten erfassen".
    void vorbereiten(const QString& titel = {});
    // The lists of this window and the windows it feeds (TAdressen.adresse_laden).
    void adresse_laden();

    void Button1Click();  // "Speichern"
    void Button2Click();  // "Beenden"
    void Button4Click();  // "Vorh. Adtessen"

    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void ListBoxClick(int n, QListWidgetItem* eintrag) override;
};
