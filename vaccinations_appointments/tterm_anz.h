#pragma once
// Appointment list "Termine bearbeiten": the appointments of the active book and those
// without a book name, from "Termin.trm", latest date first; the date of a due appointment is
// coloured. "Bearbeiten" opens the appointment editor on the picked row; the rows can be
// exported as "#"-separated text. Created once; shown without waiting.

#include "platform/gui/tfenster.h"
#include "platform/gui/tlistenrahmen.h"

class QFrame;
class QPushButton;

class TTerm_anz : public TFenster {
    Q_OBJECT
public:
    explicit TTerm_anz(QWidget* parent = nullptr);
    static TTerm_anz* instanz();
    static void freigeben();  // tests

    // Fills the grid and shows the window; with no appointment in the file at all, the
    // message instead (the window stays hidden). False then.
    bool daten_ansehen();
    // datensatz_nr := the record number of the current row.
    void FilterGrid1Click();

    void Button1Click();  // "Bearbeiten"
    void Button2Click();  // "Beenden"
    void Button3Click();  // "Export nach *.csv"

    // Rows shown by the last fill.
    int zeilen() const { return gezeigt_; }

    QFrame* Panel1 = nullptr;
    TFilterGrid* FilterGrid1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void knopfleiste_bauen();
    void verbindungen();
    TListenRahmen rahmen_;
    int gezeigt_ = 0;
    bool eigener_schluss_ = false;
};

// Whether the list shows an appointment of `buch` while `aktiv` is the active book: the
// active book's own (exact, case-sensitive) and those without a book name.
bool termin_fuer_buch(const QString& buch, const QString& aktiv);
