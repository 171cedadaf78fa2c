#pragma once
// Creating a book: the name typed into Edit1, then its eight files in order with a question
// for each file that exists, then the master-data dialog of the new book.

#include "platform/gui/tfenster.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class Tdat_anlegen : public TFenster {
    Q_OBJECT
public:
    explicit Tdat_anlegen(QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;        // name panel
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit1 = nullptr;      // the book name
    QFrame* Panel2 = nullptr;        // button panel
    QPushButton* Button1 = nullptr;  // "Anlegen >>"
    QPushButton* Button2 = nullptr;  // "Abbrechen"
    QPushButton* Button3 = nullptr;  // "Hilfe ?"

    void Button1Click();
    void Button2Click();

private:
    QFrame* felder_bauen();
    QFrame* knoepfe_bauen();
    void verbindungen();
};
