#pragma once
// Medication change "Medikamente ändern": one record of the book's ".med" file with paging
// through its 50 medication slots and through the records of the file; changes it (the
// changed record takes its date position again), deletes single medications or the whole
// record. Shown without waiting; works on record medi_satz_nr, which it leaves in medi_satz.

#include <memory>

#include "medications/medi_formular.h"

class Tmedika_aend : public TMediFormular {
    Q_OBJECT
public:
    explicit Tmedika_aend(QWidget* parent = nullptr);
    ~Tmedika_aend() override;

    static Tmedika_aend* instanz();

    // The opening from the medication table or the slot list on record `nr`: the main window
    // steps back, the pick lists and the home-pharmacy link are read, the window is prepared,
    // shown and filled. After "Löschen" the medication table opens anew.
    static void aus_liste_oeffnen(int nr);

    // The opening: groups, lists and captions as the openers set them, the currency label.
    void vorbereiten();
    // Shows record medi_satz_nr with the record navigation.
    void ausgeben();

    QLineEdit* Edit14 = nullptr;             // "Datensatz Kennung", read-only until Alt+F9
    QToolButton* SpeedButton1 = nullptr;     // "Medikament löschen"
    QToolButton* SpeedButton2 = nullptr;     // "Daten löschen"
    QToolButton* SpeedButton3 = nullptr;     // empties Haltbar bis
    QLabel* Label20 = nullptr;               // record shown
    QLabel* Label21 = nullptr;               // records in the file
    QPushButton* Button1 = nullptr;          // "Speichern"
    QPushButton* Button2 = nullptr;          // "Bemerkung"
    QPushButton* Button3 = nullptr;          // "Beenden"
    QPushButton* Button4 = nullptr;          // "Hilfe"
    QPushButton* Button14 = nullptr;         // "Löschen"
    Nummernfeld<QPushButton, 4> navigation;  // Button10 .. Button13: 1 "<<", 2 "<", 3 ">", 4 ">>"

public slots:
    void Button1Click();
    void Button14Click();
    void SpeedButton1Click();
    void SpeedButton2Click();

protected:
    TMedi_satz& arbeitssatz() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The window's parts: the id row, the slot group's extra row, the record panel below the
    // pick lists, the button bar, the connections and the tab order.
    QWidget* kennung_bauen();
    QWidget* platz_extra_bauen();
    QWidget* satz_panel_bauen();
    void knopfleiste_bauen();
    void verbindungen();
    void tab_folge();
    // The save of "Speichern"; false when it was refused or failed (the window stays).
    bool speichern();
    void navigieren(int wohin);
    // The file changed under the window: says so and shows it anew.
    void neu_zeigen();

    std::unique_ptr<TMedi_satz> gelesen_;  // the record as ausgeben read it; null when none
    int gelesene_nr_ = 0;                  // and its position
    bool aus_liste_ = false;               // opened from a list window
    // The record being edited. Kept apart from medi_satz, which every reading of the
    // medication file (also by the entry window) overwrites.
    std::unique_ptr<TMedi_satz> arbeit_;
};
