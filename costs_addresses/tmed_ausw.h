#pragma once
// Cost calculation choice "Berechnung": what to total (a specialty, a doctor or, for the
// medication costs, a medication) and over which years or quarters. "Berechnen >>" hands the
// choice to the list of the mode the opening command set (berechnung_arztkosten,
// berechnung_gesamtkosten, berechnung_medikamente) and closes. Created once; shown modally.

#include "costs_addresses/berechnungs_wahl.h"
#include "costs_addresses/kosten.h"

class QGridLayout;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QVBoxLayout;

class TMed_ausw : public BerechnungsWahl {
    Q_OBJECT
public:
    explicit TMed_ausw(QWidget* parent = nullptr);
    static TMed_ausw* instanz();
    static void freigeben();  // tests

    // The opening commands' preparation: lists from the choice lists, "Jahr/e" checked, the
    // year fields bounded by zuza_jahr_von..zuza_jahr_bis and set to them, the quarters 1,
    // "Medikament" offered only for the medication costs.
    void vorbereiten(bool medikamente);

    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton4Click();
    void Button1Click();  // "Berechnen >>"
    void Button2Click();  // "Beenden"

    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QListWidget* ListBox4 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void wahl_anlegen(QGridLayout* links);
    void listen_anlegen(QVBoxLayout* listen);
    void verbinden();
    void wahl_zeigen(int art);
    QStringList zeitraum_texte() const;
};
