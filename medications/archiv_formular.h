#pragma once
// What the archive entry (Tmedika_arch_erf) and the archive editor (Tmedika_arch_aend) share:
// the header fields, the fields of the one medication of an archive record, the fourteen
// stacked pick lists with their captions and next-field rules, the remark view, the typing
// limits and the keys. The archive windows make no PRISCUS check.
//
// Edit1 .. Edit3 are Fachrichtung, Arzt and Patient, Edit4 .. Edit13 Diagnose ..
// Verschreibungspfl. as in the medication windows, Edit14 the kind of use. Pick list n
// belongs to Edit n.

#include "medications/medi_listen.h"
#include "platform/gui/nummernfeld.h"
#include "platform/gui/tfenster.h"

#include <initializer_list>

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

class TArchivFormular : public TFenster {
    Q_OBJECT
public:
    static constexpr int kListen = 14;

    // The fields as they read, and all of them set (the price as an amount text).
    Archivfelder felder() const;
    void felder_setzen(const Archivfelder& f);

    // Shows pick list n (1..14) with the caption of a click into its field.
    void liste_zeigen(int n);
    int gezeigte_liste() const;
    // A click into Edit n.
    void EditClick(int n);
    // The pick lists from the choice lists of the window.
    void listen_laden();

    // Close query: false keeps the window open ("Beenden" and a save allow it).
    void schliessen_erlauben(bool ja) { schliessen_erlaubt_ = ja; }
    bool schliessen_erlaubt() const { return schliessen_erlaubt_; }
    bool bemerkung_aktiv() const { return bemerkung_aktiv_; }

    Nummernfeld<QLineEdit, 14> Edit;            // Edit1 .. Edit14
    Nummernfeld<QListWidget, kListen> ListBox;  // ListBox1 .. ListBox14
    TDatumEdit* DateEdit1 = nullptr;            // "Datum", the purchase date
    TDatumEdit* DateEdit2 = nullptr;            // "Haltbar bis"
    TWaehrungEdit* CurrencyEdit1 = nullptr;
    QLabel* Label22 = nullptr;            // currency label behind the price
    QToolButton* SpeedButton1 = nullptr;  // empties the purchase date
    QPlainTextEdit* Memo1 = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;         // button bar
    QGroupBox* GroupBox1 = nullptr;   // pick lists
    QGroupBox* GroupBox2 = nullptr;   // "Medikamenten Archiv": the data view
    QGroupBox* GroupBox3 = nullptr;   // "Medikamentendaten"
    QGroupBox* GroupBox4 = nullptr;   // "Bemerkung": the remark view
    QPushButton* Button15 = nullptr;  // "Zurück"

public slots:
    void bemerkung_zeigen();  // "Bemerkung"
    void zurueck_zeigen();    // "Zurück"

protected:
    TArchivFormular(const char* name, QWidget* parent);

    // The window's own parts: below the medication fields, the bar's buttons.
    void aufbauen(QWidget* unter_feldern);
    // A button of the bar: where it goes and its text.
    struct Leistenknopf {
        QPushButton** knopf;
        const char* text;
    };
    // The bar: Button1 .. ButtonN centred in their order.
    void knopfleiste_fuellen(std::initializer_list<Leistenknopf> knoepfe);
    // The opening both windows share: data view, list 1, captions, the fields emptied
    // (Patient := the default patient, Datum := today), the currency label.
    void oeffnung_vorbereiten();
    // Empties the text fields and both dates (price and remark stay).
    void felder_leeren();
    // The lists rebuilt from the medication and archive files.
    void listen_erneuern();
    void fokus_setzen(QWidget* w);
    // After the close: the main window comes back unless the window belongs to another one.
    virtual void nach_schliessen();
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

    const char* name_;
    bool schliessen_erlaubt_ = true;
    bool bemerkung_aktiv_ = false;
    bool fokus_halten_ = false;  // a focus moved by the window shows no list by itself

private:
    // The fields, pick lists, dates, price, remark and "Zurück".
    void felder_bauen();
    void verbindungen();
    QGroupBox* daten_bauen(QWidget* unter_feldern);
    void ListBoxClick(int n, QListWidgetItem* eintrag);
    int feld_nummer(const QObject* o) const;
    QString listen_titel(int n) const;
};
