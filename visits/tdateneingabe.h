#pragma once
// Visit entry "Dateneingabe": one doctor visit per "Speichern >>", stored in date order into
// the active book, with a pick list of earlier values beside each text field. The window is
// created once and keeps its fields between openings (the opening empties the text fields).

#include "visits/eingabefenster.h"

class TWaehrungEdit;

class TDateneingabe : public TEingabefenster {
    Q_OBJECT
public:
    explicit TDateneingabe(QWidget* parent = nullptr);

    // The instance the program works with (created on first use).
    static TDateneingabe* instanz();

    // The window's part of the opening: caption, currency labels, today's date, the pick
    // lists from the choice lists, the text fields emptied, the labels of the visit slots,
    // the next free id. The labels, master data and lists are read by the caller.
    void fuellen();
    // The captions of the fields from the visit labels in memory.
    void beschriftungen_setzen();
    // The pick lists from the choice lists.
    void listen_laden();
    // Shows pick list n (1..8) with its field's label as the frame's caption.
    void liste_zeigen(int n);
    int gezeigte_liste() const;

    static constexpr int kTextfelder = 8;
    static int zeichen_grenze(int feld) { return feld == 4 ? 40 : 30; }

    Nummernfeld<QLabel, 14> Label;           // Label1 .. Label14
    Nummernfeld<QLineEdit, 8> Edit;           // Edit1 .. Edit8
    Nummernfeld<QListWidget, 8> ListBox;      // ListBox1 .. ListBox8
    TDatumEdit* DateEdit1;
    QToolButton* SpeedButton1;
    TWaehrungEdit* CurrencyEdit1;
    TWaehrungEdit* CurrencyEdit2;
    TWaehrungEdit* CurrencyEdit3;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* Button6;
    QPushButton* Button7;
    QPushButton* Button8;
    QPushButton* Button9;

public slots:
    void Button1Click();  // "Speichern >>"
    void Button2Click();  // "Beenden"
    void Button5Click();  // "Medikamente"
    void Button9Click();  // "Konfigurieren"
    void SpeedButton1Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The parts of the window.
    QFrame* panel_bauen();
    QGroupBox* felder_bauen();
    void betraege_bauen(QGridLayout* raster);
    QGridLayout* verknuepfungen_bauen();
    QGroupBox* listen_bauen();
    QGroupBox* bemerkung_bauen();
    QFrame* knopfleiste_bauen();
    void verbindungen();
    void tasten_setzen();

    void ListBoxClick(int n, QListWidgetItem* eintrag);
    // The id goes into CurrencyEdit3.
    void kennung_zeigen(int kennung) override;
};
