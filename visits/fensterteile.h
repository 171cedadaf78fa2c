#pragma once
// Parts the visit and stay entry windows build alike: the button bar at the bottom, the
// remark box, the pick lists stacked in one place, and the stay's text fields.

#include <QString>
#include <functional>
#include <span>

#include "platform/gui/datum_loeschknopf.h"
#include "platform/gui/nummernfeld.h"

class QDialog;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QVBoxLayout;
class QWidget;
struct Aufenthaltseingabe;
struct Besuchseingabe;

// A frame of the window coloured as a panel, with this object name.
QFrame* panel_anlegen(QWidget* eltern, const QString& name);

// "Panel2", coloured as a button bar, with its row of buttons (8 pixels around).
struct Knopfbalken {
    QFrame* panel = nullptr;
    QHBoxLayout* reihe = nullptr;
};
Knopfbalken knopfbalken_anlegen(QWidget* fenster);

// "GroupBox4" "Bemerkung" with its column and "Memo1" (scroll bar always shown, no tab
// stop), not yet placed in the column.
struct Bemerkungsfeld {
    QGroupBox* box = nullptr;
    QVBoxLayout* spalte = nullptr;
    QPlainTextEdit* memo = nullptr;
};
Bemerkungsfeld bemerkung_anlegen(QWidget* eltern);

// "GroupBox2" "Ärztliche Fachrichtung" with the pick lists ListBox1 .. N one above the
// other (no tab stop, at least `breite` wide, stretched by `dehnung`), only the first shown;
// a click or Enter on an entry of list n runs `gewaehlt(n, entry)`.
QGroupBox* picklisten_rahmen(QWidget* eltern);
QListWidget* pickliste_anlegen(QGroupBox* rahmen, int n, int breite, int dehnung,
                               const std::function<void(int, QListWidgetItem*)>& gewaehlt);
template <int N>
QGroupBox* picklisten_bauen(QWidget* eltern, Nummernfeld<QListWidget, N>& listen, int breite, int dehnung,
                            const std::function<void(int, QListWidgetItem*)>& gewaehlt) {
    QGroupBox* rahmen = picklisten_rahmen(eltern);
    for (int n = 1; n <= N; ++n) listen[n] = pickliste_anlegen(rahmen, n, breite, dehnung, gewaehlt);
    return rahmen;
}

// "Adressen" of an entry: `erfassen` runs over the window with its fields and button bar
// disabled.
void gesperrt_erfassen(QWidget* felder, QWidget* knopfleiste, const std::function<void()>& erfassen);

// "Beenden" of an entry: the window closed, the book counted again, the main window refreshed.
void eingabe_beenden(QDialog* fenster);

// Pick lists ListBox1 .. of a window (Nummernfeld::alle(), list n is element n - 1), one
// shown at a time. Shows list n alone; false, and nothing changed, when n is not one of them.
bool liste_allein_zeigen(std::span<QListWidget* const> listen, int n);
// The number of the list shown, 0 when none is.
int gezeigte_liste(std::span<QListWidget* const> listen);

// The stay's text fields as the stay windows number them: Edit1 .. Edit9 clinic, patient,
// admitted by, diagnosis, head physician, ward physician, physician in charge, ward and
// room; Edit16 the further treatment (Nummernfeld::alle(): Edit n is element n - 1).
void aufenthalt_texte_lesen(Aufenthaltseingabe& e, std::span<QLineEdit* const> edit);
// The visit's eight text fields in their order (specialty, doctor, complaint, what was done,
// referral, diagnosis key, other 1 and 2), element 0 the first.
void besuch_texte_lesen(Besuchseingabe& e, std::span<QLineEdit* const> felder);

// The home-pharmacy link refreshed before the record editor opens from a table: the link
// record read; with its show flag 1 the linked folder's files are listed, else the flag is 0;
// the record written back.
void hausapotheke_auffrischen();
