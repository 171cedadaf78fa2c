#pragma once
// What the vaccination entry (Timpfb) and the vaccination editor (Timpfb_aend) share: the
// fields of a vaccination with their typing limits, the disease list, the date helpers, the
// check box that hands the repeat date to the appointment entry, and how the window ended.

#include "platform/gui/nummernfeld.h"
#include "platform/gui/tfenster.h"
#include "storage/satz/impf_satz.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TDatumEdit;
class TZeitEdit;

// How a vaccination window was left; its opener acts on it.
enum class ImpfEnde { Beendet, Konfigurieren, Gespeichert, Geloescht };

class ImpfFormular : public TFenster {
    Q_OBJECT
public:
    ImpfEnde ende() const { return ende_; }

    // A record from the fields: texts cut to their capacity, the reserved bytes zero.
    TImpf_satz satz_aus_feldern() const;
    void felder_setzen(const TImpf_satz& s);
    // Every field emptied (the check box keeps its state).
    void felder_leeren();
    // The labels of the two free fields from the master data.
    void beschriftungen_setzen();

    // The check box, checked or unchecked: the appointment entry with the place or doctor,
    // the disease, the repeat date and the time.
    void CheckBox1Click();
    void Konfigurieren();

    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label1 = nullptr;  // title
    TDatumEdit* DateEdit1 = nullptr;
    TDatumEdit* DateEdit2 = nullptr;
    TZeitEdit* MaskEdit1 = nullptr;
    Nummernfeld<QLineEdit, 6> Edit;  // 1, 2, 4, 5, 6
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label7 = nullptr;  // label of Edit5
    QLabel* Label9 = nullptr;  // label of Edit6
    QGroupBox* GroupBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // empties the repeat date
    QToolButton* SpeedButton2 = nullptr;  // empties the date
    QToolButton* SpeedButton3 = nullptr;  // empties the time

protected:
    // `aendern`: the editor's labels and its repeat date without today's date on a click.
    ImpfFormular(bool aendern, QWidget* parent);
    // The window ends as `e` (closes it).
    void beenden_als(ImpfEnde e);
    // Adds a button to the bar.
    QPushButton* knopf(int nummer, const QString& text);
    // The date as typed is a date, the repeat date one or empty; otherwise the message, and false.
    bool datum_pruefen_melden();

    QHBoxLayout* knopfreihe = nullptr;

    // Enter in the remark moves on as everywhere else in the window.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void felder_bauen(bool aendern);
    void verbindungen(bool aendern);
    void tasten_setzen();

    ImpfEnde ende_ = ImpfEnde::Beendet;
};
