#pragma once
// Series chooser "TAufrufen": lists the active book's series files of one kind, and after
// "Weiter" (or a double click) stores the chosen series in messreihe_name and runs the action
// registered for aufruf_code. A new chooser is created for every opening and shown modally.

#include <functional>

#include "platform/gui/tfenster.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

class TAufrufen : public TFenster {
    Q_OBJECT
public:
    // `maske` follows the book name ("*.Blt"); `rot`: the delete commands' red file names.
    TAufrufen(const QString& titel, const QString& maske, bool rot = false, QWidget* parent = nullptr);

    void FileListBox1Click();
    void FileListBox1DblClick();
    void Button1Click();  // "Weiter"
    void Button2Click();  // "Abbrechen"
    void Button3Click();  // "Hilfe"

    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QListWidget* FileListBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

protected:
    void closeEvent(class QCloseEvent* e) override;

private:
    QFrame* felder_bauen();
    QFrame* knopfleiste_bauen();
    void liste_fuellen(const QString& maske, bool rot);
    void verbindungen();
    bool erledigt_ = false;
};

// The help context of a chooser code (0: none).
int aufrufen_hilfe(int code);

// Actions of the chooser by aufruf_code; a code without one only sets messreihe_name.
void aufrufen_aktion_setzen(int code, std::function<void()> aktion);
bool aufrufen_aktion_vorhanden(int code);

// Creates a chooser for the mask and shows it modally; returns when it has closed.
void aufrufen_zeigen(const QString& titel, const QString& maske, bool rot = false);
