#pragma once
// The stay search "Daten in Klinik/Reha suchen": the user picks one of eight stay fields and
// enters a term (or takes an earlier value from the field's list), or picks the date with a
// comparison, and "Suchen >>" lists the matching stays in the stays table. Shown without
// waiting.

#include "visits/suchfenster.h"

class Tsu_krh : public TSuchfenster {
    Q_OBJECT
public:
    explicit Tsu_krh(QWidget* parent = nullptr);

    // The state the opening command leaves: the first field chosen with its list, the stay
    // labels as captions, the term empty and focused, the lists from the choice lists.
    void oeffnen();
    void listen_laden();

    // Selected choice 1..9, 0 when none.
    int gewaehlt() const { return gewaehlte_wahl(); }

    Nummernfeld<QRadioButton, 9> RadioButton;  // RadioButton1 .. RadioButton9

public slots:
    void RadioButtonClick(int nr) override;
    void ListBoxClick(int liste, QListWidgetItem* eintrag);
    void DateEdit1Click() override;
    void Button1Click() override;

    // Every close passes here: the main window comes back unless the table took over.
    void done(int r) override;

private:
    bool an_tabelle_ = false;  // the search hands over to the stays table
};

// The program's stay search, created on first use.
Tsu_krh* su_krh();
void su_krh_freigeben();  // tests
// State of its "Exakte Suche ?" (false while the window does not exist).
bool kh_exakte_suche();
