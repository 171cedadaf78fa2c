#pragma once
// Co-payment entry "Zuzahlungsdaten eingeben.": one co-payment per "Speichern >>", stored in
// date order into the entry's co-payment book (the active book's, or the target book of the
// cost transfer). Opened modally from the menu, or by the visit entry with the costs of a
// visit handed over; then it closes itself after one store. Created once; closes only
// through its own buttons.

#include "costs_addresses/zuzahlung_formular.h"

class QCheckBox;

// Values the visit entry hands over.
struct ZuzahlungVorgabe {
    QString fachrichtung, arzt_apotheke, anlass, kosten_fuer, datum;
    double betrag = 0.0;
};

class Tzuzaeing : public ZuzahlungFormular {
    Q_OBJECT
public:
    explicit Tzuzaeing(QWidget* parent = nullptr);
    static Tzuzaeing* instanz();
    static Tzuzaeing* vorhanden();  // nullptr until the first use
    static void freigeben();        // tests

    // The opening: colours, lists, caption, the default patient; without `vorgabe` the amount
    // "0,00", with it the handed-over values.
    void vorbereiten(const ZuzahlungVorgabe* vorgabe = nullptr);
    void Edit1Click();

    void Button1Click();  // "Speichern >>"
    void Button2Click();  // "Beenden"

    QCheckBox* CheckBox2 = nullptr;  // "Eingabefelder nicht löschen."
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void betrag_taste() override;
};
