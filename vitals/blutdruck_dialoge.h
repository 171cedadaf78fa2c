#pragma once
// The blood-pressure entry "TForm2" and record editor "TForm222" on one base: the fields of a
// reading, their keys and limits, the three checks and the record built from the fields.

#include "platform/gui/tfenster.h"
#include "storage/satz/blutdruck_satz.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TDatumEdit;
class TWaehrungEdit;
class TZeitEdit;

class TBlutdruckDialog : public TFenster {
    Q_OBJECT
public:
    TBlutdruckDialog(int bemerkung_grenze, QWidget* parent = nullptr);

    // The three checks in their order; shows the first failing one's message.
    bool pruefen();
    // The record of the fields (every field set, texts cut to their capacity).
    TBlutdruck_satz satz_aus_feldern() const;
    void felder_aus_satz(const TBlutdruck_satz& s);
    // Values and remark emptied, the focus in "Oberer Wert".
    void werte_leeren();

    QFrame* Panel1 = nullptr;  // fields
    QFrame* Panel3 = nullptr;  // button bar
    QLabel* Label1 = nullptr;
    TWaehrungEdit* CurrencyEdit1 = nullptr;
    TWaehrungEdit* CurrencyEdit2 = nullptr;
    TWaehrungEdit* CurrencyEdit3 = nullptr;
    TDatumEdit* DateEdit1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    TZeitEdit* MaskEdit2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QLineEdit* Bemerkung = nullptr;  // Edit1 of the entry, Edit3 of the editor

protected:
    void closeEvent(class QCloseEvent* e) override;
    // The title-bar close: what "Beenden" does, without storing.
    virtual void beenden() = 0;
    bool beendet_ = false;
};

class TForm2 : public TBlutdruckDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    // Today's date and the current time in their fields.
    void vorbereiten();
    void Button1Click();  // "Speichern >>>"
    void Button2Click();  // "Beenden"
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

protected:
    void beenden() override { Button2Click(); }
};

class TForm222 : public TBlutdruckDialog {
    Q_OBJECT
public:
    explicit TForm222(QWidget* parent = nullptr);
    // Shows record datensatz_nr of the series.
    void ausgeben();
    void Button1Click();  // "Speichern >>"
    void Button2Click();  // "Beenden"
    void Button4Click();  // "Löschen !!!"
    void Button6Click();  // "<<"
    void Button7Click();  // "<"
    void Button8Click();  // ">"
    void Button9Click();  // ">>"

    QFrame* Panel2 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;

    bool hat_satz() const { return gezeigt_gueltig_; }

protected:
    void showEvent(QShowEvent* e) override;
    void beenden() override { Button2Click(); }

private:
    void knoepfe_setzen();
    TBlutdruck_satz gezeigt_{};
    bool gezeigt_gueltig_ = false;
};
