#pragma once
// Password settings of the active book: the same password twice sets it on a book without
// one and removes it from a protected book (the valid password twice).

#include "platform/gui/tfenster.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TPassw : public TFenster {
    Q_OBJECT
public:
    explicit TPassw(QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;     // page "Passwort"
    QFrame* Panel1 = nullptr;         // page panel
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label4 = nullptr;         // state
    QLabel* Label6 = nullptr;         // instruction
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;   // "Passwort verdeckt eingeben"
    QFrame* Panel2 = nullptr;         // button panel
    QPushButton* Button1 = nullptr;   // "Speichern"
    QPushButton* Button2 = nullptr;   // "Beenden"
    QPushButton* Button3 = nullptr;   // "Hilfe"

    // Entries emptied, the labels by whether the master data in memory hold a password.
    void vorbereiten();

    void CheckBox1Click(bool an);
    void Button1Click();
    void Button2Click();

private:
    // Page "Passwort": the hints, the two entries and the check box on Panel1.
    void passwort_seite_bauen();
    void passwort_felder_bauen();
    QFrame* knoepfe_bauen();
    void verbindungen();
    bool fertig_ = false;
};

inline const QString kPasswortAendernHinweis =
    QStringLiteral("Zum ändern des Passwortes bitte das gültige Passwort 2 x eingeben:");
inline const QString kPasswortVorhanden = QStringLiteral("     Passwort vorhanden");
inline const QString kPasswortNeuHinweis = QStringLiteral("Neues Passwort eingeben und wiederholen.");
inline const QString kKeinPasswortVorhanden = QStringLiteral("Kein Passwort vorhanden");
