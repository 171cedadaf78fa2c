#pragma once
// The stay search "Daten in Klinik/Reha suchen": the user picks one of eight stay fields and
// enters a term (or takes an earlier value from the field's list), or picks the date with a
// comparison, and "Suchen >>" lists the matching stays in the stays table. Shown without
// waiting.

#include "platform/gui/nummernfeld.h"
#include "platform/gui/tfenster.h"
#include "visits/besuche_texte.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class TDatumEdit;

class Tsu_krh : public TFenster {
    Q_OBJECT
public:
    explicit Tsu_krh(QWidget* parent = nullptr);

    // The state the opening command leaves: the first field chosen with its list, the stay
    // labels as captions, the term empty and focused, the lists from the choice lists.
    void oeffnen();
    void listen_laden();

    // Selected choice 1..9, 0 when none.
    int gewaehlt() const;

    QWidget* Panel1;
    QGroupBox* GroupBox1;  // "Auswahlkriterien"
    QGroupBox* GroupBox2;  // the lists, captioned with the chosen field
    QGroupBox* GroupBox3;  // "Suchkriterien"
    Nummernfeld<QRadioButton, 9> RadioButton;  // RadioButton1 .. RadioButton9
    Nummernfeld<QListWidget, 8> ListBox;       // ListBox1 .. ListBox8
    QComboBox* ComboBox1;
    TDatumEdit* DateEdit1;
    QLabel* Label1;
    QLineEdit* Edit1;
    QCheckBox* CheckBox1;  // "Exakte Suche ?"
    QPushButton* Button1;  // "Suchen >>"
    QPushButton* Button2;  // "Beenden"
    QPushButton* Button3;  // "Hilfe"

public slots:
    void RadioButtonClick(int nr);
    void ListBoxClick(int liste, QListWidgetItem* eintrag);
    void DateEdit1Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();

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
