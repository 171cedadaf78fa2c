#pragma once
// Deleting a book: the books of the program folder in a list; "Löschen !!" asks once more and
// removes the chosen book's files and its blood-pressure, blood-sugar and body-weight series.

#include "platform/gui/tfenster.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

class Tloeschen : public TFenster {
    Q_OBJECT
public:
    explicit Tloeschen(QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QListWidget* FileListBox1 = nullptr;
    QFrame* Panel2 = nullptr;
    QPushButton* Button1 = nullptr;  // "Löschen !!"
    QPushButton* Button2 = nullptr;  // "Abbrechen"
    QPushButton* Button3 = nullptr;  // "Hilfe"

    // The list from the program folder, "Löschen !!" disabled until a book is chosen.
    void liste_fuellen();

    void FileListBox1Click();
    void Button1Click();
    void Button2Click();

    // The question before book `name` is deleted.
    static QString loeschfrage(const QString& name);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QFrame* felder_bauen();
    QFrame* knoepfe_bauen();
    void verbindungen();
    void rot_setzen();
    bool geloescht_ = false;
};
