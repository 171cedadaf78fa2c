#pragma once
// Editor of the stay field labels (slots 2..17 of "Daten_KoR.Kme"). No layout is touched.

#include "visits/beschriftungs_editor.h"

class TKoR_daten : public TBeschriftungsEditor {
    Q_OBJECT
public:
    explicit TKoR_daten(QWidget* parent = nullptr);

    // The instance the program works with (created on first use).
    static TKoR_daten* instanz();

    // Rows from the stay labels in memory.
    void fuellen();
    QGroupBox* GroupBox1() const { return Rahmen; }

public slots:
    void Button1Click() override;

protected:
    QStringList grundeinstellung_schreiben() override;
};
