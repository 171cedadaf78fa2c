#pragma once
// Blood-pressure entry "Blutdruckwerte erfassen." (TForm2) and editor "Blutdruckwerte
// ansehen/ändern." (TForm222) on the shared series dialog: the fields of a reading, their checks
// and the record built from the fields.

#include "storage/satz/blutdruck_satz.h"
#include "vitals/messwert_dialog.h"

class TBlutdruckDialog : public TMesswertDialog {
    Q_OBJECT
public:
    TBlutdruckDialog(int bemerkung_grenze, QWidget* parent = nullptr);

    // Date, time, then the two values; shows the first failing check's message.
    bool pruefen();
    // The record of the fields (every field set, texts cut to their capacity).
    TBlutdruck_satz satz_aus_feldern() const;
    void felder_aus_satz(const TBlutdruck_satz& s);
    // Values and remark emptied, the focus in "Oberer Wert".
    void werte_leeren();

    QFrame* Panel3 = nullptr;  // button bar
    QLabel* Label1 = nullptr;  // title
    TWaehrungEdit* CurrencyEdit1 = nullptr;
    TWaehrungEdit* CurrencyEdit2 = nullptr;
    TWaehrungEdit* CurrencyEdit3 = nullptr;

private:
    void felder_bauen();
    // A whole-number row: the field, its label, a note beside the label and a unit after it.
    TWaehrungEdit* wert_zeile(const char* name, const char* text, const char* zusatz, const char* einheit);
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

private:
    void knopfleiste_bauen();
    void verbindungen();
};

class TForm222 : public TBlutdruckDialog, public MesswertEditorTeile {
    Q_OBJECT
public:
    explicit TForm222(QWidget* parent = nullptr);
    void Button2Click();  // "Beenden"

protected:
    void showEvent(QShowEvent* e) override;
    void beenden() override { Button2Click(); }

private:
    void knopfleiste_bauen();
    void verbindungen();
};
