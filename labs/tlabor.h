#pragma once
// Label picker "Laborbezeichnung auswählen": one sorted list of the book's lab labels or
// medication names. The user marks one (gewaehlte_bezeichnung) and presses "Weiter >>"; by
// auswahl_code the picker then opens the value series (6), the medication's slot list (9), or
// the period dialog for a lab period search (1), the print of one label's values (8) or a
// medication period search or print (10, zeitraum_code 19 or 18), after pre-scanning the
// dates of the file. Created once; shown without waiting.

#include "platform/gui/tfenster.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

class TLabor : public TFenster {
    Q_OBJECT
public:
    explicit TLabor(QWidget* parent = nullptr);
    static TLabor* instanz();
    static void freigeben();  // tests

    // The openers' preparation for the lab codes 1, 6 and 8: the list from the lab file,
    // captions, "Weiter >>" disabled; an empty list gives the message instead.
    // Returns whether the picker is shown.
    bool oeffnen(int code);
    // The same for the medication codes 9 and 10: the list from the medication file, captions
    // "Medikament auswählen"; `druck` for the print opener ("Weiter").
    bool medikamente_oeffnen(int code, bool druck = false);

    void ListBox1Click();
    void Button1Click();  // "Weiter >>"
    void Button2Click();  // "Beenden"
    void Button3Click();  // "Hilfe"

    int markiert() const { return markiert_; }

    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel3 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

private:
    // The request above the list and the list (Panel1), the button bar (Panel2).
    QFrame* liste_bauen();
    void aufforderung_bauen();
    QFrame* knopfleiste_bauen();
    void verbindungen();
    // Caption, Label1, Button1 and the message of an empty list of one kind of opener.
    struct Texte {
        QString titel, aufforderung, knopf, leer;
    };
    // The openers' shared part: the list from the lab (or medication) file, the texts, then
    // the picker or the empty list's message.
    bool zeigen(int code, bool medikamente, const Texte& texte);

    int markiert_ = -1;
};

// The pre-scan of the lab dates before the period dialog (codes 1 and 8): "Keine Daten
// vorhanden." and false when no record of the ".lab" has a valid date.
bool labor_zeitraum_vorbereiten();
// The same over the medication dates (code 10).
bool medi_zeitraum_vorbereiten();
