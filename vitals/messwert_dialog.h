#pragma once
// What the entry and record-editor dialogs of every measurement series share.
//
// TMesswertDialog is the frame: the title over a sky-blue bar, the field panel "Panel1" with
// its rows, the bottom button bar, the date field with its clearing button, the time field
// with its clearing button and the remark, the date and time checks with their messages, and
// the title-bar close that does what the dialog's "Beenden" does, once.
//
// MesswertEditor is the editor part: the navigation bar "Panel2" (record n of N, "<<", "<",
// ">", ">>"), reading record datensatz_nr into the fields, and the checked change and removal
// of the shown record (one atomic rewrite; nothing is touched when the file holds another
// record at that position). The kind gives the fields and what follows a change or removal.

#include <QByteArray>
#include <QObject>
#include <functional>
#include <initializer_list>

#include "platform/gui/tfenster.h"
#include "vitals/blaettern.h"
#include "vitals/messreihen.h"

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TDatumEdit;
class TWaehrungEdit;
class TZeitEdit;

class TMesswertDialog : public TFenster {
    Q_OBJECT
public:
    // `titel`: the big label; `leiste`: the object name of the bottom bar ("Panel3", …);
    // `bemerkung_grenze`: the remark's typing limit.
    TMesswertDialog(const QString& titel, const QString& leiste, int bemerkung_grenze, QWidget* parent = nullptr);

    // Number fields, date, then time; shows the first failing check's message.
    bool eingaben_pruefen() const;

    // A row of the field panel: the label, an optional note beside it, then the widgets.
    void zeile(const QString& text, std::initializer_list<QWidget*> widgets, const QString& zusatz = QString());
    void datum_zeile(const QString& text);
    void zeit_zeile(const QString& text);
    void bemerkung_zeile(const QString& text);
    // A thin sky-blue bar across the field panel.
    void balken();
    // The next free row of the field panel (for a row of the kind's own shape).
    int neue_zeile() { return naechste_zeile_++; }
    // A label in the field panel.
    QLabel* beschriftung(const char* name, const QString& text);
    // A decimal field with `stellen` places ("0,0" leaves it empty).
    TWaehrungEdit* dezimal_feld(const char* name, int stellen);

    // The arrow keys where the dialog's own table differs from the general rule: Up stays in
    // the fields of `hoch_bleibt`, Down in those of `runter_bleibt`.
    void pfeile_halten(std::initializer_list<QWidget*> hoch_bleibt, std::initializer_list<QWidget*> runter_bleibt);

    // A button of the bottom bar; `knoepfe_setzen` puts them about its middle, in that order.
    QPushButton* knopf(int nummer, const QString& text);
    void knoepfe_setzen(std::initializer_list<QPushButton*> knoepfe);

    QLabel* Titel = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Leiste = nullptr;
    QGridLayout* felder = nullptr;
    TDatumEdit* DateEdit1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    TZeitEdit* MaskEdit2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QLineEdit* Bemerkung = nullptr;

protected:
    void closeEvent(class QCloseEvent* e) override;
    // What "Beenden" does; the title-bar close runs it without storing.
    virtual void beenden() = 0;
    // Closes with `ergebnis`; the title-bar close then adds nothing.
    void schliessen(int ergebnis);
    // A blank date becomes today at a click into it.
    void datum_klick_heute();
    bool beendet_ = false;

private:
    void titel_bauen(const QString& titel);
    void felder_bauen(int bemerkung_grenze);  // the field panel with date, time and remark
    void knopfleiste_bauen(const QString& leiste);
    void verbindungen();
    int naechste_zeile_ = 0;
};

class MesswertEditor;

// The controls and handlers an editor dialog has through its MesswertEditor (the dialog
// derives from this beside its dialog class; "Beenden" stays the dialog's own).
struct MesswertEditorTeile {
    void ausgeben();      // shows record datensatz_nr of the series
    void Button1Click();  // "Speichern"
    void Button4Click();  // "Löschen !!!"
    void Button6Click();  // "<<"
    void Button7Click();  // "<"
    void Button8Click();  // ">"
    void Button9Click();  // ">>"
    bool hat_satz() const;

    QFrame* Panel2 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;

protected:
    MesswertEditor* editor_ = nullptr;
};

class MesswertEditor : public QObject {
    Q_OBJECT
public:
    // Builds the navigation bar below the field panel and the buttons 1 (`speichern`),
    // 2 "Beenden", 3 "Hilfe" and 4 "Löschen !!!" in the dialog's bar into `teile`; the dialog
    // places them and connects "Beenden".
    MesswertEditor(TMesswertDialog* dialog, MesswertEditorTeile& teile, Reihenart art, const QString& speichern);

    // The kind's parts.
    std::function<void(const char* satz)> felder_zeigen;  // the shown record into the fields
    std::function<bool()> pruefen;                         // the checks before a change
    std::function<QByteArray()> satz_bauen;                // the changed record from the fields
    std::function<void(int neue_nr)> geaendert;            // after a stored change
    std::function<void()> geloescht;                       // after a removal
    std::function<void()> nach_frage;                      // after the delete question, either way

    // Shows record datensatz_nr: counter, navigation buttons, the fields (they stay as they
    // were when the record cannot be read).
    void ausgeben();
    void speichern();  // the change of the shown record
    void loeschen();   // asks, then removes the shown record
    void blaettern(Blatt b);  // "<<", "<", ">", ">>"

    bool hat_satz() const { return gueltig_; }
    const QByteArray& gezeigt() const { return gezeigt_; }

private:
    void blaetterleiste_bauen();
    void knopfleiste_bauen(const QString& speichern);
    void verbindungen();
    void knoepfe_setzen();
    // The file changed under the editor: says so and shows it anew.
    void neu_zeigen();
    MesswertEditorTeile& t_;
    TMesswertDialog* dialog_;
    Reihenart art_;
    QByteArray gezeigt_;
    bool gueltig_ = false;
};
