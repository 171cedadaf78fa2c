#pragma once
// "Druckbezeichnungen auswählen." for the medication printouts (Tm_druck, 15 rows,
// "Medikamenten_druck.Mkd") and the lab-value printouts (Tl_druck, 10 rows,
// "Laborwerte_druck.Lbw"): which item each column prints, at which position, and the
// orientation. The names are chosen from the file's offered names or typed. Created once,
// shown modally.

#include "print_settings/druck_layout_dialog.h"
#include "storage/druck_layout.h"

class TDruckMLayout : public TDruckLayoutDialog {
    Q_OBJECT
public:
    struct Art {
        int zeilen;
        TDruck_layout_m_satz* satz;
        LayoutStatus (*lesen)();
        LayoutStatus (*speichern)();
        TDruck_layout_m_satz (*grundwerte)();
        const char* titel;
    };
    TDruckMLayout(const Art& art, QWidget* parent = nullptr);

    // The opening: the layout read (created when missing) into the rows, the orientation,
    // the caption.
    void oeffnen();
    // Reads the file into the record and the rows; false when it could not be read (reported).
    bool lesen();

public slots:
    void Button1Click() override;
    void Button2Click() override;
    void Button4Click() override;

protected:
    void richtung_gesetzt(int druckrichtung) override;

private:
    void zeigen(const TDruck_layout_m_satz& s);
    Art art_;
};

class Tm_druck : public TDruckMLayout {
    Q_OBJECT
public:
    explicit Tm_druck(QWidget* parent = nullptr);
    static Tm_druck* instanz();
};

class Tl_druck : public TDruckMLayout {
    Q_OBJECT
public:
    explicit Tl_druck(QWidget* parent = nullptr);
    static Tl_druck* instanz();
};
