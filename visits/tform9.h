#pragma once
// The visit search: the user picks one of ten fields, enters a term (a date with a
// comparison, a record id) or takes an earlier value from the field's list, and "Suchen >>"
// lists the hits in the health-book table. Shown without waiting.

#include "platform/gui/nummernfeld.h"
#include "platform/gui/tfenster.h"
#include "visits/besuche_texte.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TDatumEdit;

class TForm9 : public TFenster {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);

    // The state the opening command leaves: the first field chosen with its list, the
    // field labels as captions, the term empty and focused, the lists from the book.
    void oeffnen();
    // Takes the earlier values of the eight lists from the choice-list registry.
    void listen_laden();

    QGroupBox* GroupBox1;  // "Auswahlkriterien"
    QGroupBox* GroupBox2;  // the lists, captioned with the current field
    QGroupBox* GroupBox3;  // "Suchkriterien"
    QWidget* Panel1;
    Nummernfeld<QRadioButton, 10> RadioButton;  // RadioButton1 .. RadioButton10
    Nummernfeld<QListWidget, 8> ListBox;        // ListBox1 .. ListBox8
    QComboBox* ComboBox1;
    TDatumEdit* DateEdit1;
    QLabel* Label1;
    QLineEdit* Edit1;
    QCheckBox* CheckBox1;  // "Exakte Suche ?"
    QPushButton* Button1;  // "Suchen >>"
    QPushButton* Button2;  // "Beenden"
    QPushButton* Button3;  // "Hilfe"

    // Index of the entry last clicked in one of the lists, -1 when a click hit none.
    int listen_index = 0;

    // Selected field 1..10, 0 when none.
    int gewaehlt() const;

public slots:
    void RadioButtonClick(int nr);
    void ListBoxClick(int liste, int index);
    void DateEdit1Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void farben_setzen();
};

// The program's search window, created on first use.
TForm9* form9();
void form9_freigeben();
// State of "Exakte Suche ?" for the search fill (false while the window does not exist).
bool exakte_suche();
