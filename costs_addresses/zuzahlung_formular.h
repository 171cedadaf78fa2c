#pragma once
// The fields and pick lists the co-payment entry and the co-payment editor share: the group
// of the record's fields on the left (five text fields, the date with its clear button, the
// remark, the amount with the book's currency label), on the right one group that shows one
// pick list at a time, and the button bar. A click into a text field (or reaching it by the
// keys) shows its list; a pick fills the field and moves on to the next field and its list.

#include <QString>
#include <QStringList>
#include <optional>

#include "costs_addresses/auswahl_formular.h"
#include "costs_addresses/zuzahlung_daten.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class TDatumEdit;
class TWaehrungEdit;

class ZuzahlungFormular : public AuswahlFormular {
    Q_OBJECT
public:
    static constexpr int kTextfelder = 5;
    static constexpr int kListen = 7;
    // Typing limits of the five text fields and the remark.
    static int zeichen_grenze(int feld) { return feld == 3 ? 20 : feld == 6 ? 40 : 30; }

    Nummernfeld<QLineEdit, kTextfelder> Edit;  // Fachrichtung, Arzt/Apotheke, Patient, Anlass, Kosten für
    // ListBox: the five fields' lists, Bemerkung, addresses (never shown).
    QLineEdit* Bemerkung = nullptr;  // the entry's Edit6, the editor's Memo1
    TDatumEdit* DateEdit1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // empties the date
    TWaehrungEdit* CurrencyEdit1 = nullptr;
    QLabel* Label8 = nullptr;  // currency label
    QGroupBox* GroupBox2 = nullptr;  // the fields
    QPushButton* Button1 = nullptr;  // "Speichern >>"

    ZuzFelder felder() const;  // the amount is not read here
    void felder_setzen(const ZuzFelder& f);
    // Shows list n (1..6) alone under `titel` (empty: the field's own caption).
    void liste_zeigen(int n, const QString& titel = {});
    // Colours of the lists from the colour record's entry colours, the currency label.
    void vorbereiten_gemeinsam();

protected:
    // `gruppe`: caption of the fields' group; `bemerkung_name`: object name of the remark;
    // `liste_name(n)`: registry name of list n.
    ZuzahlungFormular(const QString& gruppe, const QString& bemerkung_name, QString (*liste_name)(int),
                      QWidget* parent);
    // Row of the fields' grid below the remark, for a window's own controls.
    QGridLayout* raster() const { return raster_; }
    int freie_zeile() const { return 7; }

    // After a pick in list n (1 to 4) the next field takes the focus and list n + 1 shows
    // under titel[n - 1]; after list 5 `nach_letztem` takes the focus, list 5 stays under titel[4].
    void auswahl_folge_setzen(const QStringList& titel, QWidget* nach_letztem);

    // "Speichern >>": the date into datum_text and checked (false: the message said why).
    bool datum_geprueft();
    // The amount's text without blanks.
    QString betrag_text() const;
    // The fields with the checked date and the amount read from `betrag_text` (none: the
    // message said why).
    std::optional<ZuzFelder> felder_mit_betrag(const QString& betrag_text) const;

    bool eventFilter(QObject* o, QEvent* e) override;
    // A key released in the amount (a mouse press into a field or the amount enables "Speichern >>").
    virtual void betrag_taste() {}

private:
    void textfelder_anlegen();
    void datum_anlegen();
    void bemerkung_anlegen(const QString& name);
    void betrag_anlegen();
    QLabel* beschriftung(const QString& text, int zeile, QWidget* feld);
    void paar_anlegen(int zeile, QWidget* feld, QWidget* daneben);
    void ListBoxClick(int n, QListWidgetItem* eintrag) override;
    QGridLayout* raster_ = nullptr;
    QStringList folge_titel_;
    QWidget* nach_letztem_ = nullptr;
};
