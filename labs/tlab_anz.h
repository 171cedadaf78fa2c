#pragma once
// Lab list "Laborwerte bearbeiten/ansehen": every record of the book's ".lab" as one row,
// and the entries and the remark of the picked record in a second table and a memo below.
// From here the lab record editor opens; the rows can be exported as "#"-separated text.
// Created once; shown without waiting.

#include "platform/gui/tfenster.h"
#include "platform/gui/tlistenrahmen.h"

class QFrame;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QSplitter;

class Tlab_anz : public TFenster {
    Q_OBJECT
public:
    explicit Tlab_anz(QWidget* parent = nullptr);
    static Tlab_anz* instanz();
    static void freigeben();  // tests

    // Fills both tables and shows the window.
    void daten_ansehen();
    // Takes the current row's record number into labor_satz_nr and shows its detail.
    void FilterGrid1Click();
    void FilterGrid1DblClick();
    // The detail of record labor_satz_nr (0 counts as 1).
    void datei_einlesen();

    void Button1Click();  // "Bearbeiten >>"
    void Button2Click();  // "Beenden"
    void Button3Click();  // "Hilfe"
    void Button4Click();  // "Export nach *.csv"

    QFrame* Panel1 = nullptr;
    TFilterGrid* FilterGrid1 = nullptr;
    TFilterGrid* FilterGrid2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // The list above the detail grid and the remark.
    QSplitter* teiler_bauen();
    void knopfleiste_bauen();
    void verbindungen();
    void detail_fuellen(const struct TLabor_satz& s, bool erster);
    void zeilen_hoehe();
    TListenRahmen rahmen1_, rahmen2_;
};
