#pragma once
// Parts the book and master-data dialogs share: the field panel, the button panel with its
// three buttons in a row about the middle, and the entry that shows "#" for each typed
// character.

#include <QString>
#include <QStringList>

class QFrame;
class QLineEdit;
class QPushButton;
class QWidget;

// "Panel1": the raised frame that holds a dialog's fields, coloured as a panel.
QFrame* panel_bauen(QWidget* eltern);

struct Knopfleiste {
    QFrame* panel = nullptr;               // "Panel2", coloured as a button bar
    QPushButton* knopf[3] = {nullptr, nullptr, nullptr};  // "Button1" .. "Button3"

    // Hands the panel and its buttons to the window's members.
    void uebergeben(QFrame*& p, QPushButton*& b1, QPushButton*& b2, QPushButton*& b3) const {
        p = panel;
        b1 = knopf[0];
        b2 = knopf[1];
        b3 = knopf[2];
    }
};

// Three buttons of one width, 5 pixels apart; the row sits 10 pixels left of the middle
// (the first at the middle less one and a half widths and 15 pixels).
Knopfleiste knopfleiste_bauen(QWidget* eltern, const QString& text1, const QString& text2, const QString& text3);

// Shows each character of the entry as "#" (an) or as typed (aus).
void verdeckt_setzen(QLineEdit* feld, bool an);

class QLabel;
class QListWidget;

// The panel of the switch and delete dialogs: "Panel1" with the labels stacked on the left
// and the list of books "FileListBox1" on the right. The labels get the names "Label1" ...
struct Buchliste {
    QFrame* panel = nullptr;
    QListWidget* liste = nullptr;
    QLabel* label[4] = {nullptr, nullptr, nullptr, nullptr};
};
Buchliste buchliste_bauen(QWidget* eltern, const QStringList& zeilen);
// Fills the list with the ".Sal" files of the program folder that name a valid book.
void buchliste_fuellen(QListWidget* liste, Qt::Alignment ausrichtung = Qt::AlignLeft);
