#pragma once
// Address list "Adressen bearbeiten": every address of the address book as one row in file
// order, the remark of the picked address below. "Bearbeiten" opens the address editor on
// the picked address; the rows can be exported as "#"-separated text. Created once; shown
// without waiting.

#include "platform/gui/tfenster.h"
#include "platform/gui/tlistenrahmen.h"

class QFrame;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QSplitter;

class Tadress_anz : public TFenster {
    Q_OBJECT
public:
    explicit Tadress_anz(QWidget* parent = nullptr);
    static Tadress_anz* instanz();
    static void freigeben();  // tests

    // Fills the grid and shows the window (also empty, after the message).
    void daten_ansehen();
    // datensatz_nr := the current row's number; its remark into the memo.
    void FilterGrid1Click();
    // Record datensatz_nr (0 counts as 1): its remark into the memo.
    void datei_einlesen();

    void Button1Click();  // "Bearbeiten"
    void Button2Click();  // "Beenden"
    void Button4Click();  // "Export nach *.csv"

    // Opens the address editor on record `nr`, modally; afterwards the list again (after a
    // save or delete) or the main window. What the list's "Bearbeiten" runs.
    static void editor_oeffnen(int nr);

    TFilterGrid* FilterGrid1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QFrame* Panel1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QSplitter* felder_bauen();
    void knopfleiste_bauen();
    void verbindungen();
    TListenRahmen rahmen_;
    bool eigener_schluss_ = false;
};
