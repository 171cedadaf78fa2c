#pragma once
// "Zeitraum suchen": asks for the period of a search, chart or printout: a month, a month of
// one year, a year, a date range or a single date. "Suchen" with a complete period writes the
// period globals (such_modus, such_monat, such_jahr, such_von, such_bis), closes the dialog
// and runs the period dispatch of zeitraum_code. Created once, reused by every caller, which
// prepares it through vorbereiten() and shows it.

#include <QString>

#include "platform/gui/tfenster.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TDatumEdit;
class TSpinEdit;

// What a caller hands the dialog before it shows it.
struct ZeitraumAufruf {
    int code = 0;   // zeitraum_code
    QString titel;  // caption
    QString knopf = QStringLiteral("Suchen >>");
    QString von, bis;     // DateEdit1 and DateEdit2 (usually erstes_datum, letztes_datum)
    QString jahr;         // the year field; a date text gives its year (characters 7 to 10)
    QString einzeldatum;  // DateEdit3 (the lab period search puts erstes_datum there)
};

class TForm8 : public TFenster {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);
    static TForm8* instanz();

    // The one preparation every caller uses: zeitraum_code and the texts set, the four tick
    // boxes cleared and the single date emptied (then pre-filled when given), the month box,
    // the date fields, "vom", "bis" and the clear buttons disabled, the year field enabled.
    void vorbereiten(const ZeitraumAufruf& aufruf);

    // The year field's text; a date text ("dd.mm.yyyy") gives its year. Kept within
    // erstes_jahr .. letztes_jahr when those are set.
    void jahr_setzen(const QString& text);
    // Keeps the year within the bounds (when editing finishes).
    void jahr_begrenzen();

    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QCheckBox* CheckBox1;  // "Monat"
    QCheckBox* CheckBox2;  // "Auswahl Zeitraum"
    QCheckBox* CheckBox3;  // "Jahr"
    QCheckBox* CheckBox4;  // "Datum"
    QComboBox* ComboBox1;
    TSpinEdit* RxSpinEdit1;
    TDatumEdit* DateEdit1;
    TDatumEdit* DateEdit2;
    TDatumEdit* DateEdit3;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QLabel* Label1;  // "vom"
    QLabel* Label2;  // "bis"
    QFrame* Panel2;
    QPushButton* Button1;  // "Suchen"
    QPushButton* Button2;  // "Beenden"

public slots:
    void CheckBox1Click(bool an);
    void CheckBox2Click(bool an);
    void CheckBox3Click(bool an);
    void CheckBox4Click(bool an);
    void Button1Click();
    void Button2Click();

private:
    void monat_jahr_bauen();
    void datum_bauen();
    void knopfleiste_bauen();
    void verbindungen();
    // Enabled states after a tick-box rule.
    void freigeben(bool monat, bool jahr, bool bereich, bool einzeln);
    // Clears tick boxes without running their rules.
    void abhaken(std::initializer_list<QCheckBox*> boxen);
    // The month number "01".."12" of the month box's text; empty when it is none of the items.
    QString monat_nummer() const;
};

// Prepares the period dialog and shows it modally.
void zeitraum_dialog_zeigen(const ZeitraumAufruf& aufruf);
