#pragma once
// The data-screen layout dialog "Datenbildschirm verändern": width, height and shift of the
// main window's data panel for the present screen class; the panel follows every change,
// "Speichern" writes "Datenbild.dtb". A new instance for each opening, shown modally.

#include <functional>

#include "platform/gui/nummernfeld.h"
#include "platform/gui/tfenster.h"
#include "storage/satz/datenbild_satz.h"

class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;

class TForm52 : public TFenster {
    Q_OBJECT
public:
    // `eintrag` gives the entry of the layout record that belongs to the present screen.
    explicit TForm52(std::function<int()> eintrag, QWidget* parent = nullptr);

    // Reads the record and fills the four fields from the present screen's entry (the fields'
    // change handlers do nothing meanwhile).
    void fuellen();

    // One handler for the four fields: their values into the entry, the panel placed.
    void RxSpinEditChange();
    void Button1Click();  // "Speichern"
    void Button2Click();  // "Grundeinstellung"

    QFrame* Panel2;
    Nummernfeld<QLabel, 4> Label;
    Nummernfeld<QSpinBox, 4> RxSpinEdit;
    QFrame* Panel1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* felder_bauen();
    QWidget* knopfleiste_bauen();
    void verbindungen();

    std::function<int()> eintrag_;
    bool sperre_ = false;       // 1 while the fields are filled
    bool beendet_ = false;      // closed by a button, not by the close box
    TDatenbild_satz gelesen_{}; // the record as read at the opening
};
