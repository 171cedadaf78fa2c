#pragma once
// "Druckbezeichnungen auswählen." for the general, doctor and specialist printouts: which visit
// field each of the twelve columns prints, at which position, and the orientation, stored in
// "allgemein_druck.ald", "Arzt_druck.ald" or "F_arzt_druck.ald" (the hospital/rehab choice
// exists but is never shown). Created once, shown modally.

#include "print_settings/druck_layout_dialog.h"
#include "storage/druck_layout.h"

class Ta_druck : public TDruckLayoutDialog {
    Q_OBJECT
public:
    explicit Ta_druck(QWidget* parent = nullptr);
    static Ta_druck* instanz();

    // The opening: row numbers, "Ausdruck allgemein" selected and loaded, then the printout
    // of druck_art (1 general, 2 specialist, 3 doctor) selected.
    void oeffnen();
    // Selects a printout: caption, ausdruck_art, its file read into the rows (unsaved
    // changes are dropped). False when the file could not be read (reported).
    bool ausdruck_waehlen(Ausdruck a);
    // The printout of the checked radio.
    Ausdruck gewaehlter_ausdruck() const;

    QRadioButton* RadioButton3;  // "Ausdruck allgemein"
    QRadioButton* RadioButton4;  // "Ausdruck Arzt"
    QRadioButton* RadioButton5;  // "Ausdruck Facharzt"
    QRadioButton* RadioButton6;  // "Ausdruck Krankenh/Reha", never visible

public slots:
    void Button1Click() override;
    void Button2Click() override;
    void Button4Click() override;

protected:
    void richtung_gesetzt(int druckrichtung) override;

private:
    void ausdruck_wahl_bauen();
    void zeilen_einrichten();
    void verbindungen();
    void laden(Ausdruck a, const TDruck_layout_satz& satz);
    QRadioButton* knopf(Ausdruck a) const;
};
