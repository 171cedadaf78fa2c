#pragma once
// Editor of the visit field labels (slots 2..13 of "Daten_menü.Dme"). Its save also carries
// changed labels into the table layout "bearbeiten.ald" and the general print layout.

#include "visits/beschriftungs_editor.h"

class TE_daten : public TBeschriftungsEditor {
    Q_OBJECT
public:
    explicit TE_daten(QWidget* parent = nullptr);

    // Rows from the visit labels in memory; alte_beschriftung 1..12 := those labels.
    void fuellen();
    QGroupBox* GroupBox2() const { return Rahmen; }

    // Labels as saved by the last "Speichern >>".
    QStringList neue_beschriftung;

public slots:
    void Button1Click() override;

protected:
    QStringList grundeinstellung_schreiben() override;
};
