#pragma once
// Extending an earlier stay: the question "Möchten Sie eine bereits vorhandene
// Krankenhaus/Reha Behandlung erweitern?" (Treha_krank, modal) and the chooser of the
// clinic whose last stay the new one starts from (Tuebernehmen, shown without waiting, on
// top). "Weiter" fills the stay entry from that stay and opens it in extension mode.

#include <QString>

#include "platform/gui/tfenster.h"

class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class Treha_krank : public TFenster {
    Q_OBJECT
public:
    explicit Treha_krank(QWidget* parent = nullptr);
    static Treha_krank* instanz();

    QFrame* Panel1;
    QFrame* Panel2;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Button1;  // "Ja"
    QPushButton* Button2;  // "Nein"
    QPushButton* Button3;  // "Hilfe ?"

public slots:
    void Button1Click();
    void Button2Click();

private:
    // The parts of the window.
    void felder_bauen();
    void verbindungen();
};

class Tuebernehmen : public TFenster {
    Q_OBJECT
public:
    explicit Tuebernehmen(QWidget* parent = nullptr);
    static Tuebernehmen* instanz();

    // Extension mode on, the clinics of the book's stays listed; the chooser is shown.
    void daten_einlesen();

    // The clinic chosen last (trimmed), kept for the rest of the run.
    static QString gewaehlte_klinik;

    QFrame* Panel1;
    QFrame* Panel2;
    QListWidget* ListBox1;
    QPushButton* Button1;  // "Weiter"
    QPushButton* Button2;  // "Abbrechen"
    QPushButton* Button3;  // "Hilfe"

public slots:
    void ListBox1Click(QListWidgetItem* eintrag);
    void Button1Click();
    void Button2Click();

    // Closing by the title bar ends the extension as "Abbrechen" does.
    void done(int r) override;

private:
    // The parts of the window.
    void grau_faerben();
    void felder_bauen();
    void verbindungen();

    bool weiter_ = false;
};
