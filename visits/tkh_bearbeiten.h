#pragma once
// Record editor: shows, changes and deletes one record of the active health book, a doctor
// visit in the visit face ("Daten ändern") or a stay in the stay face ("Dateneingabe" with its
// 50 daily treatment rows), steps through all records of the book, edits the remark, and
// shows by the colour of its lab and medication buttons whether records link to the one shown.
// Created once; each opening is modal.

#include <array>
#include <memory>
#include <optional>

#include "platform/gui/nummernfeld.h"
#include "storage/labor.h"
#include "platform/gui/tfenster.h"

class QCheckBox;
struct TBuch_satz;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TColorButton;
class TDatumEdit;
class TWaehrungEdit;

// Opens the editor on record `nr` (from 1) of the active book, prepared as the visit table
// (aufenthalt false) or the stays table (true) prepares it, and returns when it has closed.
void kh_bearbeiten_oeffnen(int nr, bool aufenthalt);

// 1 while the remark memo is being edited (Enter then stays in the memo).
extern int bemerkung_offen;
// 2 when the record shown has a linked medication / lab-value record, else 1.
extern int medi_vorhanden;
extern int labor_vorhanden;
// labor_satz_nr: position of the linked lab-value record (storage/labor.h).

class Tkh_bearbeiten : public TFenster {
    Q_OBJECT
public:
    explicit Tkh_bearbeiten(QWidget* parent = nullptr);

    static Tkh_bearbeiten* instanz();
    static void freigeben();  // tests

    // The two preparations of the openers; each is followed by ausgeben().
    void besuch_vorbereiten();
    void aufenthalt_vorbereiten();
    // Shows record datensatz_nr in the face of its kind, with the navigation and the link colours.
    void ausgeben();

    // The lab button of the face: green while a lab record links to the record shown.
    void labor_farbe_setzen();
    // "Laborwerte" / "Labor": the lab editor on the linked record, else the lab entry.
    void labor_oeffnen();

    // Shows pick list n (1..21) and names its field in the frame.
    void liste_zeigen(int n);
    int gezeigte_liste() const;
    int behandlung_nr() const { return behandlung_nr_; }
    // Id of the record as read by the last ausgeben (nullopt: nothing could be read).
    std::optional<int> gezeigte_kennung() const { return gezeigte_kennung_; }

    static constexpr int kFelder = 26;
    static constexpr int kListen = 21;
    // Entry limit of Edit n (0: none).
    static int zeichen_grenze(int n);

    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel3 = nullptr;
    QFrame* Panel4 = nullptr;
    QFrame* Panel6 = nullptr;
    QGroupBox* GroupBox1 = nullptr;  // stay face
    QGroupBox* GroupBox2 = nullptr;  // pick lists
    QGroupBox* GroupBox3 = nullptr;  // treatment rows
    QGroupBox* GroupBox4 = nullptr;  // remark
    QGroupBox* GroupBox5 = nullptr;  // visit face
    Nummernfeld<QLabel, 40> Label;             // Label1 .. Label40
    Nummernfeld<QLineEdit, kFelder> Edit;      // Edit1 .. Edit26
    Nummernfeld<QListWidget, kListen> ListBox;
    Nummernfeld<TDatumEdit, 4> DateEdit;       // DateEdit1 .. DateEdit4
    Nummernfeld<QToolButton, 4> SpeedButton;   // SpeedButton1 .. SpeedButton4
    TWaehrungEdit* CurrencyEdit1 = nullptr;
    TWaehrungEdit* CurrencyEdit2 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    Nummernfeld<QPushButton, 16> Button;       // Button1 .. Button5, Button8 .. Button16
    Nummernfeld<TColorButton, 10> ColorButton; // ColorButton1 .. ColorButton10

public slots:
    void Button1Click();  // "Speichern"
    void Button2Click();  // "Bemerkung"
    void Button3Click();  // "Löschen !!"
    void Button4Click();  // "Beenden"
    void Button8Click();  // "Zurück"
    void DateEdit3Change();
    // "Medikamente" / "Medikament": the medication entry, or the change window on the first
    // medication record linked to the record shown.
    void medikamente_oeffnen();

    // Every close passes here; the title bar and Escape close as "abgebrochen".
    void reject() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The parts of the window.
    void felder_bauen();
    void verknuepfungen_bauen();
    QFrame* panel_bauen();
    QGroupBox* besuchsseite_bauen();
    QGroupBox* aufenthaltsseite_bauen();
    QGroupBox* behandlungen_bauen();
    QGroupBox* bemerkungsseite_bauen();
    QGroupBox* listen_bauen();
    QFrame* knopfleiste_bauen();
    void verbindungen();
    void tasten_setzen();
    QPushButton* knopf_anlegen(int n, const QString& text, QWidget* eltern);
    QHBoxLayout* datum_zeile(int n);

    void navigieren(int wohin);        // Button13..16
    void behandlung_blaettern(int wohin);  // Button9..12
    void dsSpeichern();
    void dsAnzeigen();
    void ListBoxClick(int n, QListWidgetItem* eintrag);
    void listen_laden();
    void gemeinsam_vorbereiten();
    void knoepfe_setzen();
    bool aufenthalt_gezeigt() const;
    // Shows one of the three pages of Panel3 (visit face, stay face, remark).
    void seite_zeigen(QGroupBox* seite);
    // The checks of Speichern; false after the message of the first that fails.
    bool eingaben_pruefen(double& kosten_arzt, double& kosten_medi, int& kennung);
    // Ends the dialog; `tabelle` reopens the table of the record's kind.
    void beenden_nach_aenderung(bool tabelle);
    void tabelle_oeffnen();

    int behandlung_nr_ = 1;
    int satz_art_ = 0;
    std::optional<int> gezeigte_kennung_;
    std::shared_ptr<const TBuch_satz> gelesen_;  // record datensatz_nr as ausgeben read it
    bool zeile_anzeigen_ = false;  // dsAnzeigen runs: the fields' changes store nothing
    bool liste_halten_ = false;    // a pick moves the focus: the shown list stays
};
