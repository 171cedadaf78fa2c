#pragma once
// Appointment editor "Termin bearbeiten": the appointment at position datensatz_nr of
// "Termin.trm", to change or to delete. A change takes the appointment out and stores it
// again in date order, with the active book's name. The window is not modal, so its save and
// delete first check that the record at the position is still the one shown. Created once.

#include "vaccinations_appointments/termin_felder.h"
#include "platform/gui/nummernfeld.h"
#include "platform/gui/tfenster.h"
#include "storage/satz/termin_satz.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QToolButton;
class TDatumEdit;
class TSpinEdit;
class TZeitEdit;
enum class SatzAenderung;

class Tterm_bearb : public TFenster {
    Q_OBJECT
public:
    explicit Tterm_bearb(QWidget* parent = nullptr);
    static Tterm_bearb* instanz();
    static void freigeben();  // tests

    // Reads record datensatz_nr (0 counts as 1) into the fields and shows the window.
    void ausgeben();

    void Button1Click();  // "Speichern"
    void Button2Click();  // "Beenden"
    void Button4Click();  // "Datensatz löschen"

    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    Nummernfeld<QLineEdit, 6> Edit;  // Edit4 "Patient", Edit6 "Hinweis"
    QComboBox* ComboBox2 = nullptr;  // "Arzt"
    TDatumEdit* DateEdit2 = nullptr;
    TZeitEdit* MaskEdit4 = nullptr;
    TSpinEdit* RxSpinEdit2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // beside the date: no action
    QToolButton* SpeedButton2 = nullptr;  // beside the time: no action
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void felder_bauen();
    void knopfleiste_bauen();
    void verbindungen();
    // The file changed under the window: says so and shows it anew.
    void neu_zeigen();
    bool ergebnis_melden(SatzAenderung ergebnis);

    TerminFelder felder_;
    TTermin_satz gezeigt_{};
    int gezeigt_nr_ = 0;  // 0: nothing read
    bool eigener_schluss_ = false;
};
