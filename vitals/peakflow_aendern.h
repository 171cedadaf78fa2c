#pragma once
// The peak-flow record editor (TForm333, captioned "PEF Werte erfassen" like the entry): shows
// record datensatz_nr of the series, steps through the series, stores a change (one rewrite that
// puts the changed reading in date and time order) or deletes the record. Created by the list for
// each "Bearbeiten >>".

#include "vitals/blaettern.h"
#include "vitals/tpef.h"

class TForm333 : public TPefDialog {
    Q_OBJECT
public:
    explicit TForm333(QWidget* parent = nullptr);

    // Shows record datensatz_nr of datensatz_anzahl.
    void ausgeben();
    void Button1Click();  // "Speichern"
    void Button2Click();  // "Beenden"
    void Button4Click();  // "Löschen !!"
    void Button6Click() { blaettern(Blatt::Erster); }     // "<<"
    void Button7Click() { blaettern(Blatt::Voriger); }    // "<"
    void Button8Click() { blaettern(Blatt::Naechster); }  // ">"
    void Button9Click() { blaettern(Blatt::Letzter); }    // ">>"

    bool hat_satz() const { return gezeigt_gueltig_; }

    QFrame* Panel4 = nullptr;  // navigation bar
    QLabel* Label7 = nullptr;  // position
    QLabel* Label8 = nullptr;  // count
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;

protected:
    void beenden() override { Button2Click(); }

private:
    void blaetterleiste_bauen();
    void knopfleiste_bauen();
    void verbindungen();
    void knoepfe_setzen();
    void blaettern(Blatt b);
    // The file changed under the window: says so and shows it anew.
    void neu_zeigen();
    TPef_satz gezeigt_{};
    bool gezeigt_gueltig_ = false;
};
