#pragma once
// Label picker "Laborbezeichnung auswählen": one sorted list of the book's lab labels. The
// user marks one (gewaehlte_bezeichnung) and presses "Weiter >>"; by auswahl_code the picker
// then opens the value series (6), or the period dialog for a lab period search (1) or for
// the print of one label's values (8), after pre-scanning the lab dates. Created once; shown
// without waiting.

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
    int markiert_ = -1;
};

// The pre-scan of the lab dates before the period dialog (codes 1 and 8): "Keine Daten
// vorhanden." and false when no record of the ".lab" has a valid date.
bool labor_zeitraum_vorbereiten();
