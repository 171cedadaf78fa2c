#pragma once
// Stay entry "Krankenhaus/Reha Daten erfassen": one hospital or rehabilitation stay per
// "Speichern", stored in date order into the active book, with its daily treatment rows (one
// row shown at a time), a remark page and a pick list of earlier values beside each field.
// The window is created once; the command that opens it prepares it (vorbereiten).

#include "visits/aufenthalt_satz.h"
#include "visits/eingabefenster.h"

class QHBoxLayout;

class Tkh_eingabe : public TEingabefenster {
    Q_OBJECT
public:
    explicit Tkh_eingabe(QWidget* parent = nullptr);

    // The instance the program works with (created on first use).
    static Tkh_eingabe* instanz();

    // The window's part of the opening, in the order the user sees it: row 1, caption, today
    // as the first day, the first list, the fields emptied for a new stay (kept in extension
    // mode), the stay labels, the next free id. Labels, master data and lists are read by the
    // caller.
    void vorbereiten();
    // Captions of the fields from the stay labels in memory.
    void beschriftungen_setzen();
    // The pick lists from the choice lists.
    void listen_laden();
    // Shows pick list n (1..13) with its heading; the other lists are hidden.
    void liste_zeigen(int n);
    int gezeigte_liste() const;

    // Stores the six row fields into row behandlung_nr of the row buffer; shows that row.
    void dsSpeichern();
    void dsAnzeigen();

    // The fields as a stay (the record a save builds from them).
    Aufenthaltseingabe eingabe() const;
    // The fields the lab-value and medication entries take from this stay.
    Aufenthaltsuebergabe uebergabe(Uebergabeziel ziel) const { return aufenthalt_uebergabe(eingabe(), ziel); }

    bool bemerkung_modus() const { return bemerkung_modus_; }

    static constexpr int kListen = 13;
    // Entry limit of Edit1..Edit15 and of the remark (0).
    static int zeichen_grenze(int feld);

    Behandlungspuffer puffer;  // the 50 rows of the stay being entered
    int behandlung_nr = 1;     // the row the six row fields show (1..50)

    QFrame* Panel4;  // right: the lists
    QFrame* Panel5;  // the row navigation
    QGroupBox* GroupBox3;  // "Tägliche Behandlungen"
    Nummernfeld<QLabel, 22> Label;          // Label1 .. Label22
    Nummernfeld<QLineEdit, 17> Edit;        // Edit1 .. Edit17
    Nummernfeld<QListWidget, 13> ListBox;   // ListBox1 .. ListBox13
    TDatumEdit* DateEdit1;  // "Aufenthalt vom"
    TDatumEdit* DateEdit2;  // "bis"
    TDatumEdit* DateEdit3;  // "Datum"
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QCheckBox* CheckBox2;  // "Stationär ?"
    Nummernfeld<QPushButton, 14> Button;    // Button1 .. Button14

public slots:
    void Button1Click();   // "Speichern"
    void Button2Click();   // "Bemerkung"
    void Button4Click();   // "Beenden"
    void Button8Click();   // "Zurück"
    void Button9Click();   // "<<"
    void Button10Click();  // "<"
    void Button11Click();  // ">"
    void Button12Click();  // ">>"
    void Button14Click();  // "Konfigurieren"
    void Button7Click();   // "Medikamente"
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

    // Every close (buttons, title bar, Escape) passes here.
    void done(int r) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The parts of the window.
    void felder_bauen();
    QHBoxLayout* seiten_bauen();
    QGroupBox* datenseite_bauen();
    QGridLayout* aufenthaltsfelder_bauen();
    QVBoxLayout* rechte_spalte_bauen();
    QGroupBox* behandlungen_bauen();
    QGroupBox* bemerkungsseite_bauen();
    QFrame* listen_bauen();
    QFrame* knopfleiste_bauen();
    void verbindungen();

    void ListBoxClick(int n, QListWidgetItem* eintrag);
    // The field whose list is n, and the list of field n (0 when none).
    static int liste_des_felds(int feld);
    void feld_betreten(int feld);
    void seite_daten();
    // The id goes into Edit17.
    void kennung_zeigen(int kennung) override;
    void tasten_setzen();

    bool bemerkung_modus_ = false;
    bool zeile_laden_ = false;  // the row fields are being set from the buffer
};
