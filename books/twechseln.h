#pragma once
// Switching the active book: the books of the program folder in a list; "Wechseln >>" or a
// double click makes the chosen one active and runs its password query when it is protected.

#include "platform/gui/tfenster.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

class TWechseln : public TFenster {
    Q_OBJECT
public:
    explicit TWechseln(QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QListWidget* FileListBox1 = nullptr;  // the ".Sal" files of the program folder
    QFrame* Panel2 = nullptr;
    QPushButton* Button1 = nullptr;       // "Wechseln >>"
    QPushButton* Button2 = nullptr;       // "Abbrechen"
    QPushButton* Button3 = nullptr;       // "Hilfe"

    // The list from the program folder, "Wechseln >>" disabled until a book is chosen.
    void liste_fuellen();

    void FileListBox1Click();
    void Button1Click();  // also the double click on a book
    void Button2Click();

    // The switch after the active book was deleted: created anew with its own caption and
    // shown without blocking the main window, which steps back until it closes.
    static TWechseln* ohne_warten_oeffnen(const QString& titel);

private:
    QFrame* felder_bauen();
    QFrame* knoepfe_bauen();
    void verbindungen();

    bool gewechselt_ = false;
};

inline const QString kNeueDatendateiTitel = QStringLiteral("Bitte eine neue Datendatei auswählen.");
