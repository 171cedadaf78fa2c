#pragma once
// Settings dialog "Einstellungen": the settings of the active book's master data (display,
// co-payment parameters, how visit costs go to a co-payment book, the vaccination book's two
// free field labels, the sort direction of the dated files and the sorts) and the link to
// the home-pharmacy program. Created anew by each command that needs it.

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/gui/tfenster.h"
#include "storage/buch_texte.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeView;
class QWidget;
class TEinstell;
class TSpinEdit;
class TWaehrungEdit;

// What "Berechnen" hands to the income calculation window of the co-payments.
struct EinkommenVorgabe {
    QString waehrung;          // currency text of the master data
    int kinder = 0;            // number of children
    QString kinder_text;       // "1 Kind", "2 Kinder"
    double kinder_freibetrag = 0.0;  // number of children times the child allowance
    QWidget* fenster = nullptr;      // the settings dialog, parent of the calculation window
    std::function<void(const QString&)> ergebnis;  // the result into the creditable-income field
};

// What the dialog asks of the main window and of the other areas; installed by the main
// window's command module. An empty function does nothing.
struct EinstellHaken {
    std::function<void(int breite)> knopfbreite;  // width of the main window's tool buttons 1 to 14
    // Shows the chooser of the co-payment books (names given, not empty); the chosen name goes
    // to `gewaehlt`.
    std::function<void(TEinstell* fenster, const QStringList& buecher, std::function<void(const QString&)> gewaehlt)>
        zuzahlungsbuch_waehlen;
    std::function<void(const EinkommenVorgabe&)> einkommen_berechnen;  // the income calculation window
};
void einstell_haken_setzen(EinstellHaken haken);
const EinstellHaken& einstell_haken();

class TEinstell : public TFenster {
    Q_OBJECT
public:
    explicit TEinstell(QWidget* parent = nullptr);

    // Fills every control from stamm_satz (read by the command) and the link record, and opens
    // the page that einstellungen_seite names.
    void fuellen();
    // The link record into Edit1 and CheckBox2 when its file exists; otherwise nothing.
    void haus_lesen();
    // Edit1 into the link record, which is stored; false (reported) when the write fails.
    bool haus_speichern();
    // Reads the home-pharmacy files of the linked folder into the medication pick lists.
    void Dir_hausapo();

    // "1 Kind", "0 Kind", "2 Kinder".
    static QString kinder_text(int kinder);
    // Names (without extension) of the co-payment books of the program folder, each once.
    static QStringList zuzahlungsbuecher();

    QFrame* Panel1;          // page panel
    QTabWidget* PageControl1;
    QWidget* TabSheet1;      // "Einstellungen 1"
    QWidget* TabSheet2;      // "Zuzahlung"
    QWidget* TabSheet3;      // "Impfbuch"
    QWidget* TabSheet4;      // "Pfad zur Hausapotheke"
    QFrame* Panel2;          // button bar

    // "Einstellungen 1"
    TSpinEdit* RxSpinEdit1;      // keep-days of appointments
    QCheckBox* CheckBox1;        // appointment colours
    QLabel* Label10;             // "Währungsbezeichnung"
    QLineEdit* Edit9;            // currency text
    QPushButton* Button4;        // "€"
    TSpinEdit* RxSpinEdit2;      // row height
    QRadioButton* RadioButton4;  // "Weite der Programmbutton anpassen."
    TSpinEdit* RxSpinEdit4;      // tool-button width
    QCheckBox* CheckBox3;        // PRISCUS list at data entry
    QComboBox* ComboBox1;        // sort direction: "aufsteigend", "absteigend"
    QPushButton* Button8;        // sort the health book
    QPushButton* Button9;        // sort the medications
    QPushButton* Button10;       // sort the lab values
    QLabel* Label30;             // "Die Dateien wurden sortiert."

    // "Zuzahlung"
    QCheckBox* ToggleSwitch1;    // "Ja" / "Nein"
    TWaehrungEdit* CurrencyEdit1;  // spouse allowance
    TWaehrungEdit* CurrencyEdit2;  // child allowance
    TWaehrungEdit* CurrencyEdit4;  // maximum co-payment in per cent
    TSpinEdit* RxSpinEdit3;        // number of children
    TWaehrungEdit* CurrencyEdit3;  // creditable gross income
    QLabel* Label7;
    QLabel* Label15;
    QLabel* Label16;
    QPushButton* Button5;        // "Berechnen"
    QPushButton* Button6;        // "Freibeträge einfügen, falls nicht vorhanden"
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QLineEdit* Edit22;           // the other co-payment book
    QPushButton* Button7;        // "Zuzahlungsbuch auswählen"

    // "Impfbuch"
    QLineEdit* Edit2;
    QLineEdit* Edit3;

    // "Pfad zur Hausapotheke"
    QLineEdit* Edit1;
    QCheckBox* CheckBox2;
    QTreeView* RzShellTree1;

    QPushButton* Button1;        // "Speichern"
    QPushButton* Button2;        // "Beenden"
    QPushButton* Button3;        // "Hilfe"

public slots:
    void Button1Click();   // "Speichern"
    void Button2Click();   // "Beenden"
    void Button4Click();   // "€"
    void Button5Click();   // "Berechnen"
    void Button6Click();   // "Freibeträge einfügen, falls nicht vorhanden"
    void Button7Click();   // "Zuzahlungsbuch auswählen"
    void Button8Click();   // sort the health book
    void Button9Click();   // sort the medications
    void Button10Click();  // sort the lab values
    void RadioButton4Click();
    void RxSpinEdit4Change(int breite);
    void ToggleSwitch1Click(bool an);
    void ZuzahlungsartClick();
    void CheckBox2Click(bool an);
    void RzShellTree1Click(const QString& ordner);
    void PageControl1Change(int seite);

private:
    // The panel with the tabs and their four pages, the button bar and the connections of the
    // window's parts.
    QFrame* seiten_bauen();
    void anzeige_seite_bauen();
    void zuzahlung_seite_bauen();
    void impfbuch_seite_bauen();
    void apotheke_seite_bauen();
    QWidget* knopfleiste_bauen();
    void verbindungen();
    // Checks every number field and takes the values into stamm_satz; false (nothing assigned,
    // the fault shown) when a field holds no valid number.
    bool werte_uebernehmen(bool alle);
    void sortieren(int art);
};

inline const QString kSortiertText = QStringLiteral("Die Dateien wurden sortiert.");
inline const QString& kKeineZuzahlungsbuecher = kNochKeineBuchdaten;
// A number field whose text is no valid number.
QString zahl_fehler_text(const QString& feld, const QString& text);
