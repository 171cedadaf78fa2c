#pragma once
// Archive entry "Medikamenten Archiv": one medication bought or kept outside a visit, appended
// to the book's ".arc". Opened from the menu (modal) or with the values of a medication window
// (not modal); stays open after a save for the next medication unless "Formular beim
// speichern schliessen." is ticked.

#include "medications/archiv_formular.h"

class QCheckBox;

class Tmedika_arch_erf : public TArchivFormular {
    Q_OBJECT
public:
    explicit Tmedika_arch_erf(QWidget* parent = nullptr);
    static Tmedika_arch_erf* instanz();

    // The opening both roads share: the pick lists read, the home-pharmacy link, the view,
    // the captions, the fields emptied (price and remark keep what they hold).
    void vorbereiten();
    // From a medication window: prepared as from the menu, then the caller's values, shown
    // without waiting.
    static void aus_fenster_oeffnen(const Archivfelder& werte);

    QCheckBox* CheckBox1 = nullptr;  // "Formular beim speichern schliessen."
    QPushButton* Button1 = nullptr;  // "Speichern"
    QPushButton* Button2 = nullptr;  // "Bemerkung"
    QPushButton* Button3 = nullptr;  // "Beenden"
    QPushButton* Button4 = nullptr;  // "Hilfe"

public slots:
    void Button1Click();
    void Button3Click();

protected:
    void nach_schliessen() override;

private:
    void verbindungen();
    bool aus_fenster_ = false;  // opened from a medication window, which stays open
};
