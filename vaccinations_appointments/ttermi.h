#pragma once
// Appointment entry "Termin erfassen": new appointments into "Termin.trm", one after the
// other; the window stays open after each save and counts the appointments. Created once;
// shown modally; closes only through its own buttons (or the close box after a save).

#include "vaccinations_appointments/termin_felder.h"
#include "platform/gui/nummernfeld.h"
#include "platform/gui/tfenster.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TDatumEdit;
class TSpinEdit;
class TZeitEdit;

class TTermi : public TFenster {
    Q_OBJECT
public:
    explicit TTermi(QWidget* parent = nullptr);
    static TTermi* instanz();
    static void freigeben();  // tests

    // What every opener does: the count label from termin_zahl, "Patient" := the owner's
    // first name; with `aerzte` the doctor list from the address book's choice list.
    void vorbereiten(bool aerzte);
    // The vaccination windows' hand-over: doctor, note, date and time.
    void uebernehmen(const QString& arzt, const QString& hinweis, const QString& datum, const QString& uhrzeit);

    void Button1Click();  // "Speichern"
    void Button2Click();  // "Beenden"
    void DateEdit1Click();
    void SpeedButton1Click();  // empties the date
    void SpeedButton2Click();  // empties the time

    QFrame* Panel1 = nullptr;  // fields
    QFrame* Panel2 = nullptr;  // button bar
    Nummernfeld<QLineEdit, 3> Edit;  // Edit1 "Patient", Edit3 "Hinweis"
    QComboBox* ComboBox1 = nullptr;  // "Arzt"
    TDatumEdit* DateEdit1 = nullptr;
    TZeitEdit* MaskEdit2 = nullptr;
    TSpinEdit* RxSpinEdit1 = nullptr;
    QLabel* Label20 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void felder_bauen();
    void knopfleiste_bauen();
    void verbindungen();
    void felder_leeren();

    TerminFelder felder_;
};
