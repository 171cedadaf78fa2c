#pragma once
// Lab record editor "Laborwerte ändern/löschen": shows record labor_satz_nr of the book's
// ".lab", lets the user change its header, its 50 entries and its remark, browse to the
// other records, empty single entries and delete the record. A change is one rewrite of the
// file that puts the record where its date belongs. Created once.

#include "labs/labor_formular.h"

class QLabel;

class TLab_aend : public LaborFormular {
    Q_OBJECT
public:
    explicit TLab_aend(QWidget* parent = nullptr);
    static TLab_aend* instanz();
    static void freigeben();  // tests

    TLabor_satz& eintraege() override { return satz_; }

    // The openers' preparation: patient field := the book's name, first list, entry 1,
    // labor_satz_nr at least 1, then ausgeben.
    void vorbereiten();
    // Shows record labor_satz_nr with its position and the navigation.
    void ausgeben();
    // Opens on the first record linked to the visit `kennung` (the visit editor); false when
    // there is none.
    bool verknuepften_zeigen(int kennung);

    void Button1Click();        // "Speichern"
    void Button2Click();        // "Löschen"
    void Button3Click();        // "Beenden"
    void SpeedButton1Click();   // empties the current entry
    void navigieren(int ziel);  // "|<" "<" ">" ">|"

    QLineEdit* Edit9 = nullptr;  // record id, read-only until Alt+F9
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;  // record number
    QLabel* Label22 = nullptr;
    QLabel* Label17 = nullptr;  // record count
    QToolButton* SpeedButton1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button10 = nullptr;  // "|<"
    QPushButton* Button11 = nullptr;  // "<"
    QPushButton* Button12 = nullptr;  // ">"
    QPushButton* Button13 = nullptr;  // ">|"

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void schliessen_gewaehrt() override;

private:
    // The record id with the position and the record navigation, in the header grid.
    void kennung_zeile_bauen();
    // A navigation button of the id row: no focus, 36 wide.
    QPushButton* blaetter_knopf(int nummer, const char* text);
    // The button beside the entry that empties it.
    void leeren_knopf_bauen();
    void verbindungen();
    // Writes the record; false (with the message shown) when nothing was written.
    bool speichern();
    // The file changed under the window: says so and shows it anew.
    void neu_zeigen();
    TLabor_satz satz_{};
    TLabor_satz gelesener_satz_{};  // record labor_satz_nr as ausgeben read it
    int gelesene_nr_ = 0;
    bool gelesen_ = false;
};
