#pragma once
// The peak-flow entry "TPef" and the base it shares with the record editor "TForm333": the
// fields of a reading, their keys, the live rating of the two peak-flow fields and the five
// symptom rows (a spin box with an edit laid over its text), and the record built from the
// fields.

#include <array>

#include "platform/gui/tfenster.h"
#include "vitals/pef.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TDatumEdit;
class TSpinEdit;
class TWaehrungEdit;
class TZeitEdit;

class TPefDialog : public TFenster {
    Q_OBJECT
public:
    // `eintrag`: the entry's rules (true) or the editor's (false).
    TPefDialog(bool eintrag, QWidget* parent = nullptr);

    // The numbered controls: RxSpinEdit(1..5) and Edit(1..5) of the symptom rows.
    TSpinEdit* RxSpinEdit(int n) const;
    QLineEdit* Edit(int n) const;

    // The texts of the fields and the record built from them.
    PefFelder felder() const;
    // The opening colours: both peak-flow fields low, the five overlays level 0.
    void anfangsfarben();

    // The colour a control was last painted with by the rating (invalid when none).
    QColor farbe_von(const QWidget* feld) const;

    QLabel* Label1 = nullptr;  // title
    QFrame* Panel1 = nullptr;  // fields
    QFrame* Panel3 = nullptr;  // button bar
    TDatumEdit* DateEdit1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    TZeitEdit* MaskEdit1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    TWaehrungEdit* CurrencyEdit1 = nullptr;
    TWaehrungEdit* CurrencyEdit2 = nullptr;
    TWaehrungEdit* CurrencyEdit3 = nullptr;
    TWaehrungEdit* CurrencyEdit4 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(class QCloseEvent* e) override;
    // The title-bar close: what "Beenden" does, without storing.
    virtual void beenden() = 0;
    // Fills the fields from a record with the editor's loading rules.
    void felder_aus_satz(const TPef_satz& s);
    // Peak-flow fields and levels "0", remark empty (date, times and references stay).
    void werte_leeren();
    bool beendet_ = false;

private:
    void felder_bauen();
    void verbindungen();
    StufenRegeln regeln() const;
    void malen(QWidget* feld, std::uint32_t farbe);
    void pef_bewerten(int feld);  // 1 or 2, on every change of the field
    void pef_laden_bewerten(int feld);
    void zeile_anzeigen(int i);
    void spin_geaendert(int i);
    void overlay_geaendert(int i);

    bool eintrag_;
    std::array<TSpinEdit*, 5> spins_{};
    std::array<QLineEdit*, 5> overlays_{};
    std::array<StufenZeile, 5> zeilen_{};
    PefGrenzen grenzen_[2];
    int referenz_[2] = {0, 0};
    bool laedt_ = false;
};

class TPef : public TPefDialog {
    Q_OBJECT
public:
    explicit TPef(QWidget* parent = nullptr);
    // Prepares a new entry on messreihe_name: today's date, "Morgens", the last record's
    // references, both peak-flow fields and the overlays "0". `farben`: the opening colours.
    void vorbereiten(bool farben);

    void Button1Click();  // "Speichern >>>"
    void Button2Click();  // "Beenden"
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

protected:
    void beenden() override { Button2Click(); }
};
