#pragma once
// What the medication entry (Tmedika_erf) and the medication change (Tmedika_aend) share: the
// header fields, the twelve fields of the shown medication slot with its paging over the 50
// slots of a record, the fourteen stacked pick lists, the remark, the typing limits, the keys
// and the PRISCUS check of the Wirkstoff field.
//
// Controls carry their own names; Edit1 .. Edit13 are the same fields in both windows
// (Edit4 .. Edit13 the slot fields Beschwerden .. Verschreibungspfl.), the kind of use is
// Edit14 in the entry and Edit15 in the change window. Pick list n belongs to Edit n
// (n = 1..13) and list 14 to the kind of use.

#include <QElapsedTimer>
#include <array>
#include <functional>

#include "platform/gui/nummernfeld.h"
#include "platform/gui/tfenster.h"
#include "storage/satz/medi_satz.h"

class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TDatumEdit;
class TWaehrungEdit;

// The fields of one medication slot as the windows show them.
struct Medikamentplatz {
    QString beschwerden, medikament, anwenden_am, anwendungsart, dosierung, wirksamkeit, nebenwirkungen, wirkstoff,
        inhalt, pzn_nummer, verschreibungspflichtig, haltbar_bis;
};
// Slot i (1..50) of a record; storing cuts the texts to the record's fields. An i outside
// gives an empty slot and stores nothing.
Medikamentplatz platz_lesen(const TMedi_satz& satz, int i);
void platz_schreiben(TMedi_satz& satz, int i, const Medikamentplatz& p);
// Empties all twelve fields of every slot.
void plaetze_leeren(TMedi_satz& satz);
// True when some slot has a Medikament.
bool medikament_vorhanden(const TMedi_satz& satz);

// The texts of the header as the windows read them.
struct Medikamentkopf {
    QString fachrichtung, arzt, patient, datum, preis_text, kennung_text, bemerkung;
};
// Checks the price and the id text; on a bad value returns its German message.
std::optional<QString> kopf_pruefen(const Medikamentkopf& k);
// Writes the checked header into `satz` (the price only when its text is not empty). Call
// kopf_pruefen first.
void kopf_schreiben(TMedi_satz& satz, const Medikamentkopf& k);
// The remark of a record as memo text (CR LF become line breaks).
QString bemerkung_lesen(const TMedi_satz& satz);

class TMediFormular : public TFenster {
    Q_OBJECT
public:
    static constexpr int kListen = 14;
    static constexpr int kPlaetze = TMedi_satz::kPlaetze;

    // Number of the window's kind-of-use field (14 or 15).
    int anwendungsart_nr() const { return anwendungsart_nr_; }
    QLineEdit* anwendungsart_feld() const { return Edit[anwendungsart_nr_]; }

    int medikament_nr() const { return medikament_nr_; }
    // dsSpeichern / dsAnzeigen: the shown fields into slot medikament_nr of the working
    // record, and that slot into the fields with its number in the slot caption.
    void dsSpeichern();
    void dsAnzeigen();
    // Paging: 1 "<<", 2 "<", 3 ">", 4 ">>".
    void blaettern(int wohin);

    // Shows pick list n (1..14) with the caption of a click into its field.
    void liste_zeigen(int n);
    int gezeigte_liste() const;
    // The pick lists from the choice lists of the window.
    void listen_laden();
    // A click into Edit n, as the openers call it (Edit1Click, Edit4Click).
    void EditClick(int n);

    // The PRISCUS check on the current text of the Wirkstoff field (Edit10).
    void Priscus_pruefen();

    // Close query: false keeps the window open ("Beenden" and a save allow it).
    void schliessen_erlauben(bool ja) { schliessen_erlaubt_ = ja; }
    bool schliessen_erlaubt() const { return schliessen_erlaubt_; }
    bool bemerkung_offen() const { return bemerkung_offen_; }

    // What the window that opened this one wants to know: after each save, and after the
    // window has closed. Set by the openers from another window; the menu clears them.
    void opener_setzen(std::function<void()> gespeichert, std::function<void()> geschlossen);

    Nummernfeld<QLineEdit, 15> Edit;            // Edit1 .. Edit15
    Nummernfeld<QListWidget, kListen> ListBox;  // ListBox1 .. ListBox14
    TDatumEdit* DateEdit1 = nullptr;            // date of the record
    TDatumEdit* DateEdit2 = nullptr;            // Haltbar bis
    TWaehrungEdit* CurrencyEdit1 = nullptr;
    QLabel* Label13 = nullptr;   // slot number
    QLabel* waehrung = nullptr;  // currency label beside the price (Label22 / Label17)
    QPlainTextEdit* Memo1 = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;         // pick lists
    QGroupBox* GroupBox2 = nullptr;         // "Medikamente erfassen": header and slot group
    QGroupBox* GroupBox3 = nullptr;         // "Medikamente": the shown slot
    QGroupBox* GroupBox4 = nullptr;         // "Bemerkung"
    QToolButton* datum_leeren = nullptr;    // beside the date
    QToolButton* haltbar_leeren = nullptr;  // beside Haltbar bis, when the window has one
    Nummernfeld<QPushButton, 4> blaetter;   // slot paging 1 "<<", 2 "<", 3 ">", 4 ">>"
    QPushButton* archiv = nullptr;          // hands the slot to the archive entry (not yet available)
    QPushButton* zurueck = nullptr;         // "Zurück" of the remark

public slots:
    void bemerkung_zeigen();  // "Bemerkung"
    void zurueck_zeigen();    // "Zurück"
    // "Beenden": the main window reloads its table unless the window belongs to another one.
    void Button3Click();
    // The shown slot with the header into the archive entry.
    void Button9Click();

protected:
    enum class Art { Erfassen, Aendern };
    TMediFormular(Art art, const char* name, QWidget* parent);

    // The record whose slots the window edits.
    virtual TMedi_satz& arbeitssatz() = 0;
    // Places the window's own controls: the header rows after the date, the slot group's
    // extra row, the bottom bar, the area below the pick lists.
    void aufbauen(QWidget* kennung_zeile, QWidget* slot_extra, QWidget* unter_listen);
    // The controls of both windows, and their connections.
    void formular_felder_bauen();
    void formular_verbinden();
    // A button of the bar "Panel2" with its object name, no auto default, at least `breite`
    // wide; knoepfe_einreihen centres the buttons in the bar in their order.
    QPushButton* leisten_knopf_bauen(const char* name, const QString& text, int breite);
    void knoepfe_einreihen(std::initializer_list<QPushButton*> knoepfe);
    // The button "Button9" that hands the slot to the archive (the windows spell it apart).
    QPushButton* archiv_knopf_bauen(const QString& text);
    // The data group shown, the remark hidden and not being edited, the pick lists usable.
    void daten_zeigen();
    // The parts aufbauen places (besides the remark and pick-list groups).
    QGridLayout* kopf_bauen(QWidget* kennung_zeile);
    QGroupBox* platz_bauen(QWidget* slot_extra);
    // The texts of the header fields.
    Medikamentkopf kopf_lesen(const QString& kennung_text) const;
    // The date and every slot's "Haltbar bis": a date that exists or nothing. Otherwise the
    // wrong-date message, the slot shown and the focus in the wrong field; false then.
    bool daten_pruefen();
    void kopf_leeren();
    void fokus_setzen(QWidget* w);
    // After the close: the opener's routine and the main window.
    void nach_schliessen();
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

    const char* listen_fenster() const;
    int zeichen_grenze(int n) const;

    Art art_;
    int anwendungsart_nr_;
    int medikament_nr_ = 1;
    bool schliessen_erlaubt_ = true;
    bool bemerkung_offen_ = false;
    bool anzeigen_ = false;      // dsAnzeigen runs: the fields' changes store nothing
    bool fokus_halten_ = false;  // a focus moved by the window shows no list by itself
    std::function<void()> gespeichert_, geschlossen_;
    QElapsedTimer klick_zeit_;  // the last click on a pick-list entry

private:
    void ListBoxClick(int n, QListWidgetItem* eintrag);
    void feld_betreten(int n);
    void feld_geaendert(int n);
    int feld_nummer(const QObject* o) const;
    QString listen_titel(int n) const;
};
