#pragma once
// Pieces the medication and archive forms share: the captions of their pick lists, the
// stacked lists (one shown at a time) filled from the choice lists, and the field rows.

#include <QString>
#include <functional>
#include <initializer_list>

#include "platform/gui/nummernfeld.h"

class QFrame;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QToolButton;
class TDatumEdit;
class TWaehrungEdit;
class QPlainTextEdit;
class QPushButton;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QWidget;
class QEvent;
class TFenster;

// Visit label slot k (1..21), or the design caption while no labels are read.
QString besuch_slot(int k, const char* ersatz);
// The caption of pick list n (1..14) after a click into its field.
QString medi_listen_titel(int n);

using MediListen = Nummernfeld<QListWidget, 14>;
// Lists 1..14 from the choice lists of window `fenster`; every list but the kinds of use
// (14) in alphabetical order.
void medi_listen_laden(MediListen& listen, const char* fenster);
// Shows list n only; false for an n outside 1..14.
bool medi_liste_zeigen(MediListen& listen, int n);
// The list shown, 0 when none.
int medi_gezeigte_liste(const MediListen& listen);

// A field's label with the field as its buddy.
QLabel* feld_beschriftung(const QString& text, QWidget* feld, QWidget* eltern);
// A row of controls, left-aligned (empty entries left out).
QHBoxLayout* zeile_mit(std::initializer_list<QWidget*> teile);
// The two-column grid of labels and fields.
QGridLayout* feld_raster();

// The remark group "Bemerkung" (GroupBox4, hidden): the memo and below it the button "Zurück".
QGroupBox* bemerkung_gruppe(QWidget* eltern, QPlainTextEdit* memo, QPushButton* zurueck);
// The pick-list group (GroupBox1, captioned "Fachrichtung") with the 14 lists, list 1 shown.
QGroupBox* listen_gruppe(QWidget* eltern, MediListen& listen);

// Lists 1..14 ("ListBox<n>"): reached by click only, at least 220 wide.
void medi_listen_bauen(QWidget* fenster, MediListen& listen);
// A date field "DateEdit<nr>" whose events the window filters.
TDatumEdit* datum_feld(QWidget* fenster, int nr);
// The price field "CurrencyEdit1" in the amount format.
TWaehrungEdit* preis_feld(QWidget* fenster);
// The button "X" beside a date field that empties it; it takes no focus. `name` may be nullptr.
QToolButton* datum_leeren_knopf(QWidget* fenster, TDatumEdit* datum, const char* name);
// The remark memo "Memo1": scroll bar always shown, its clicks reach the window's filter.
QPlainTextEdit* bemerkung_memo(QWidget* fenster);

// Label and field rows of a two-column grid, one below the other.
class FeldZeilen {
public:
    FeldZeilen(QGridLayout* raster, QWidget* eltern) : raster_(raster), eltern_(eltern) {}
    // A row: the label, then the field or, when given, the layout that holds it.
    void zeile(const QString& text, QWidget* feld, class QLayout* inhalt = nullptr);

private:
    QGridLayout* raster_;
    QWidget* eltern_;
    int zeile_ = 0;
};

// The header rows both forms begin with: Fachrichtung, Arzt and Patient, the price with the
// currency label behind it, the date (captioned `datum_text`) with its "X".
struct Kopffelder {
    QLineEdit* fachrichtung;
    QLineEdit* arzt;
    QLineEdit* patient;
    TWaehrungEdit* preis;
    QWidget* waehrung;
    TDatumEdit* datum;
    QWidget* datum_leeren;
};
void kopf_zeilen(FeldZeilen& zeilen, const Kopffelder& f, const QString& datum_text);

// The frame of both forms: "Panel1" in the panel colour with its columns side by side, and
// below it "Panel2", the button bar with an empty row layout.
struct FormularRahmen {
    QFrame* panel = nullptr;
    class QHBoxLayout* spalten = nullptr;
    QFrame* leiste = nullptr;
};
FormularRahmen formular_rahmen(QWidget* fenster);

// True when a field reached for this reason shows its pick list (Tab, Backtab, the window's
// own moves and access keys; not a mouse click, which runs the field's click).
bool fokus_zeigt_liste(Qt::FocusReason grund);
// The same for a FocusIn event `e`, never while the window holds the focus (`halten`).
bool fokus_zeigt_liste(const QEvent* e, bool halten);
// Moves the focus to `w` while `halten` is set, so that the move shows no list by itself.
void fokus_gehalten(QWidget* w, bool& halten);

// The remark group shown in place of the data group (`an`, the focus into the memo on a new
// line; Enter starts new lines there) or the data group back (Enter moves between the fields
// again, the focus to `zurueck_feld` without showing its list).
void bemerkung_umschalten(TFenster* fenster, bool an, QGroupBox* daten, QGroupBox* bemerkung, QPlainTextEdit* memo,
                          QWidget* zurueck_feld, bool& fokus_halten);
// Down without modifiers (event `e` of the first slot field) puts today into an empty `datum`.
void heute_bei_pfeil(const QEvent* e, TDatumEdit* datum);
// Escape or the title bar: nothing while closing is not allowed; else the window closes and,
// when it was shown, `danach` runs.
void formular_verwerfen(TFenster* fenster, bool erlaubt, const std::function<void()>& danach);
