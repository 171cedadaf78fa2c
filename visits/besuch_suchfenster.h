#pragma once
// The visit search "Daten suchen" (TForm9): the user picks one of ten fields, enters a term (a date
// with a comparison, a record id) or takes an earlier value from the field's list, and "Suchen >>"
// lists the hits in the health-book table. Shown without waiting.

#include "visits/suchfenster.h"

class TForm9 : public TSuchfenster {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);

    // The state the opening command leaves: the first field chosen with its list, the
    // field labels as captions, the term empty and focused, the lists from the book.
    void oeffnen();
    // Takes the earlier values of the eight lists from the choice-list registry.
    void listen_laden();

    Nummernfeld<QRadioButton, 10> RadioButton;  // RadioButton1 .. RadioButton10

    // Index of the entry last clicked in one of the lists, -1 when a click hit none.
    int listen_index = 0;

    // Selected field 1..10, 0 when none.
    int gewaehlt() const { return gewaehlte_wahl(); }

public slots:
    void RadioButtonClick(int nr) override;
    void ListBoxClick(int liste, int index);
    void DateEdit1Click() override;
    void Button1Click() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

// The program's search window, created on first use.
TForm9* form9();
void form9_freigeben();
// State of "Exakte Suche ?" for the search fill (false while the window does not exist).
bool exakte_suche();
