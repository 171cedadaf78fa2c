#pragma once
// Lab entry "Laborwerte erfassen": one new lab record with the visit's header, up to 50
// entries shown one at a time, and a remark. After a save it empties itself for the next
// record and stays open, unless "Formular beim Speichern schliessen." is checked. Created
// once; shown without waiting, from the main menu (linked to no visit) or from a visit window
// (which fills the header first).

#include "labs/labor_formular.h"

class QCheckBox;

// The header a visit window hands over.
struct LaborKopf {
    QString fachrichtung, arzt, patient, diagnose, datum;
    int kennung = 0;
};

class TLab_erf : public LaborFormular {
    Q_OBJECT
public:
    explicit TLab_erf(QWidget* parent = nullptr);
    static TLab_erf* instanz();
    static void freigeben();  // tests

    TLabor_satz& eintraege() override { return eintraege_; }

    // The menu command's preparation: caption with the owner's name, id "0", lists from the
    // lab file, every field and the 50 entries empty, the default patient; then shown
    // without waiting, focus in Edit1.
    void oeffnen();
    // A visit window's header into the fields. `nur_leere`: only into empty fields (the stay
    // entry); the id always.
    void kopf_uebernehmen(const LaborKopf& k, bool nur_leere = false);

    // Record count of the book's ".lab" into lab_satz_anzahl.
    static int labor_pruefen();

    void Button1Click();  // "Speichern"
    void Button2Click();  // "Beenden"

    QLabel* Label6 = nullptr;  // id of the linked visit
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

protected:
    void schliessen_gewaehrt() override;

private:
    // The id of the linked visit in the header, the close box below the remark.
    void felder_bauen();
    void verbindungen();
    void leeren();
    TLabor_satz eintraege_{};
};
