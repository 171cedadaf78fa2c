#pragma once
// Medication entry "Medikamente erfassen": one new medication record with up to 50
// medications, stored in date order into the book's ".med" file, linked to the visit or stay
// it was opened from. Shown without waiting; stays open after a save for the next record
// unless "Formular beim speichern schliessen." is ticked.

#include <memory>

#include "medications/medi_formular.h"

class Tmedika_erf : public TMediFormular {
    Q_OBJECT
public:
    explicit Tmedika_erf(QWidget* parent = nullptr);
    ~Tmedika_erf() override;

    static Tmedika_erf* instanz();

    // The window's part of the opening for a new record: the groups, lists and captions, the
    // header and slot fields emptied (Patient := the default patient, Datum := today), the id
    // "0", the working record emptied. Price, remark and the check box keep their content.
    void vorbereiten();

    QLabel* Label15 = nullptr;       // "Datensatz Kennung"
    QCheckBox* CheckBox1 = nullptr;  // "Formular beim speichern schliessen."
    QPushButton* Button1 = nullptr;  // "Speichern"
    QPushButton* Button2 = nullptr;  // "Bemerkung"
    QPushButton* Button3 = nullptr;  // "Beenden"
    QPushButton* Button4 = nullptr;  // "Hilfe"

public slots:
    void Button1Click();

protected:
    TMedi_satz& arbeitssatz() override { return *arbeit_; }

private:
    // The window's parts: the id row, the slot group's extra row, the button bar, the
    // connections and the tab order.
    QWidget* kennung_bauen();
    QWidget* platz_extra_bauen();
    void knopfleiste_bauen();
    void verbindungen();
    void tab_folge();

    std::unique_ptr<TMedi_satz> arbeit_;
};
