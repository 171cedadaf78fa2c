#pragma once
// Password query of a protected book: at start-up and whenever a protected book is opened.
// A wrong password, "Beenden" or closing the window ends the program.

#include "platform/gui/tfenster.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class TPasswort : public TFenster {
    Q_OBJECT
public:
    explicit TPasswort(QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;   // "Weiter >>"
    QPushButton* Button2 = nullptr;   // "Beenden"
    QPushButton* Button3 = nullptr;   // "Datei wechseln"

    // The query of the active book: without a password passwort_ok := 1 and nothing is
    // shown; otherwise the main window steps back and the dialog is shown modally.
    void FormCreate();

    void Button1Click();
    void Button2Click();
    void Button3Click();

    // Runs the query (the dialog is created only when the book has a password); true when the
    // book may be used.
    static bool abfragen(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

public slots:
    void reject() override;

private:
    // The panel with the text and the password field; the three hint lines; the button bar;
    // the buttons' and the clicks' handlers (a click anywhere but the field puts the cursor there).
    QFrame* felder_bauen();
    void beschriftungen_bauen();
    QHBoxLayout* knopfleiste_bauen();
    void verbindungen();

    enum class Ausgang { Offen, Erlaubt, Beendet, Wechsel };
    Ausgang ausgang_ = Ausgang::Offen;
};
