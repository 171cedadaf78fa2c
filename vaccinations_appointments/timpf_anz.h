#pragma once
// Vaccination list "Impfdaten bearbeiten": every vaccination of the book's ".ipf", latest
// date first, the remark of the picked one below; the date of a vaccination dated today or
// earlier is coloured (an empty or invalid date is not). "Bearbeiten" hands the picked record
// to the vaccination editor; the rows can be exported as "#"-separated text. Created anew for
// each opening; shown modally.

#include "platform/gui/tfenster.h"
#include "platform/gui/tlistenrahmen.h"

class QFrame;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QSplitter;

class TImpf_anz : public TFenster {
    Q_OBJECT
public:
    explicit TImpf_anz(QWidget* parent = nullptr);

    // Fills the grid; false, after the message, when the book has no vaccination.
    bool daten_ansehen();
    // datensatz_nr := the current row's number (0 without one); its remark into the memo.
    void FilterGrid1Click();

    void Button1Click();  // "Bearbeiten"
    void Button2Click();  // "Beenden"
    void Button4Click();  // "Export nach *.csv"

    // True when the window was left through "Bearbeiten" (datensatz_nr names the record).
    bool bearbeiten() const { return bearbeiten_; }

    TFilterGrid* FilterGrid1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QFrame* Panel1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QSplitter* felder_bauen();
    void knopfleiste_bauen();
    void verbindungen();
    TListenRahmen rahmen_;
    int anzahl_ = 0;
    bool bearbeiten_ = false;
};
