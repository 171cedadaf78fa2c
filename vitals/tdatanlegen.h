#pragma once
// "Tdatanlegen": creates a further, empty series file of one kind (aufruf_code 1 blood
// pressure, 2 blood sugar, 3 weight, 4 peak flow, 5 pain diary, 6 temperature) under a name
// the user gives; the name is checked like a book name. A new dialog for every opening.

#include "platform/gui/tfenster.h"

class QFrame;
class QLineEdit;
class QPushButton;

struct NeueReihe {
    int code;
    const char* maske;
    int satzgroesse;
    const char* titel;   // caption before the name
    const char* schluss; // caption after the name
    int hilfe;
    const char* vorhanden;  // first line of the question when the file exists
};
// The kind of a code; nullptr for another code.
const NeueReihe* neue_reihe(int code);
// The question when the file exists.
QString neue_reihe_frage(const NeueReihe& art);

class Tdatanlegen : public TFenster {
    Q_OBJECT
public:
    explicit Tdatanlegen(QWidget* parent = nullptr);

    // Prepares the dialog for aufruf_code: the name field holds the book name.
    void vorbereiten();
    void Button1Click();  // "Anlegen >>"
    void Button2Click();  // "Abbrechen"
    void Button3Click();  // "Hilfe ?"

    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void felder_bauen();
    void knopfleiste_bauen();
    void verbindungen();
};
