#pragma once
// Editors "Körpergewicht ändern./löschen" (TForm224), "Temperaturwerte ändern./löschen" (TForm226)
// and entries "Körpergewicht erfassen." (TGewicht), "Temperatur erfassen." (TTempe) on the shared
// series dialog: the weight entry compares with the series' first weight and gives the BMI of the
// book's body height; one editor class serves both kinds.

#include "vitals/messwert_dialog.h"

class QLabel;

// What the entries and editors of the two kinds share: the value field with its unit.
class TKoerperwertDialog : public TMesswertDialog {
    Q_OBJECT
public:
    TKoerperwertDialog(Reihenart art, const QString& titel, const QString& leiste, int bemerkung_grenze,
                       QWidget* parent = nullptr);
    // The value as stored: decimal comma, one place, empty for 0.
    QString wert_text() const;
    Reihenart art() const { return art_; }

    TWaehrungEdit* CurrencyEdit1 = nullptr;
    QLabel* Einheit = nullptr;

protected:
    // The value row ("Gewicht" / "Temperatur") with its unit.
    void wert_zeile();
    // A unit label of the kind ("Kg", or "°C" in bold).
    QLabel* einheit_label();
    Reihenart art_;
};

class TKoerperwertEingabe : public TKoerperwertDialog {
    Q_OBJECT
public:
    TKoerperwertEingabe(Reihenart art, QWidget* parent = nullptr);

    // Today, now, "0,0" and the series' first and last value: `aus_auswahl` as the series
    // chooser prepares it (its caption naming the series), otherwise as the menu command.
    void vorbereiten(bool aus_auswahl);
    void Button1Click();  // "Speichern >>>"
    void Button2Click();  // "Beenden"

    QLabel* Label13 = nullptr;  // first value
    QLabel* Label7 = nullptr;   // last value
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

protected:
    void beenden() override { Button2Click(); }
    // The kind's part of a store: the value check with its message; the pending record
    // filled (zeroed first) and the comparison with the series read before the write; the
    // write; the labels after a written record.
    virtual bool wert_pruefen() const = 0;
    virtual void satz_fuellen() = 0;
    virtual bool satz_speichern() = 0;
    virtual void nach_speichern() = 0;
    QFrame* Panel5 = nullptr;

private:
    void felder_bauen();
    void knopfleiste_bauen();
    void verbindungen();
};

class TGewicht : public TKoerperwertEingabe {
    Q_OBJECT
public:
    explicit TGewicht(QWidget* parent = nullptr);
    void vorbereiten(bool aus_auswahl);

    QLabel* Label11 = nullptr;  // result of the comparison
    QLabel* Label15 = nullptr;  // "BMI-Wert"
    QLabel* Panel4 = nullptr;   // BMI value on its class colour
    QLabel* Label16 = nullptr;  // BMI class

protected:
    bool wert_pruefen() const override;
    void satz_fuellen() override;
    bool satz_speichern() override;
    void nach_speichern() override;

private:
    bool vergleich_ = false;  // the series file was read
    bool leer_ = true;        // it held no readable weight
    double erster_ = 0.0, differenz_ = 0.0;
};

class TTempe : public TKoerperwertEingabe {
    Q_OBJECT
public:
    explicit TTempe(QWidget* parent = nullptr);
    void vorbereiten(bool aus_auswahl);

protected:
    bool wert_pruefen() const override;
    void satz_fuellen() override;
    bool satz_speichern() override;
    void nach_speichern() override;

private:
    bool anzeigen_ = false;
    double erster_ = 0.0;
};

class TKoerperwertEditor : public TKoerperwertDialog, public MesswertEditorTeile {
    Q_OBJECT
public:
    TKoerperwertEditor(Reihenart art, QWidget* parent = nullptr);
    void Button2Click();  // "Beenden"

    QLineEdit* Edit1 = nullptr;  // "Tendenz"
    QLineEdit* Edit3 = nullptr;  // "Bemerkung"

protected:
    void showEvent(QShowEvent* e) override;
    void beenden() override { Button2Click(); }

private:
    void felder_bauen();
    void knopfleiste_bauen();
    void verbindungen();
    bool pruefen() const;
    QByteArray satz_bauen() const;
    void felder_zeigen(const char* satz);
};

class TForm224 : public TKoerperwertEditor {
    Q_OBJECT
public:
    explicit TForm224(QWidget* parent = nullptr) : TKoerperwertEditor(Reihenart::Gewicht, parent) {}
};

class TForm226 : public TKoerperwertEditor {
    Q_OBJECT
public:
    explicit TForm226(QWidget* parent = nullptr) : TKoerperwertEditor(Reihenart::Temperatur, parent) {}
};
