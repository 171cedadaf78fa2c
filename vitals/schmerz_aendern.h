#pragma once
// The pain-diary day editor "Schmerztagebuch" (TForm20): shows day datensatz_nr of the diary,
// stores a change (one rewrite that puts the changed day in date order) or deletes the day;
// afterwards the diary table is opened anew. One editor serves every opening.

#include "vitals/schmerz_eingabe.h"

class TForm20 : public TSchmerzDialog {
    Q_OBJECT
public:
    explicit TForm20(QWidget* parent = nullptr);
    static TForm20* instanz();

    // Loads day datensatz_nr of the diary messreihe_name.
    void ausgeben();
    void Button1Click();  // "Speichern"
    void Button2Click();  // "Löschen"
    void Button3Click();  // "Beenden"
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

    bool hat_satz() const { return gezeigt_gueltig_; }

protected:
    void showEvent(QShowEvent* e) override;
    void beenden() override { Button3Click(); }

private:
    void tabelle_neu();
    TSchmerz_satz gezeigt_{};
    bool gezeigt_gueltig_ = false;
};
