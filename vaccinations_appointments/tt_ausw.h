#pragma once
// Book choice "Welche Termine anzeigen.": "Alle" or one book name found in "Termin.trm";
// "Auswählen" prints the appointment overview for the choice. Created once; shown modally.

#include "platform/gui/tfenster.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

class Tt_ausw : public TFenster {
    Q_OBJECT
public:
    explicit Tt_ausw(QWidget* parent = nullptr);
    static Tt_ausw* instanz();
    static void freigeben();  // tests

    // termin_modus := 2, termin_buch emptied; the list: "Alle", then every distinct book name
    // of the file (not empty, exact comparison) in the order of first appearance.
    void fuellen();

    void ListBox1Click();
    void Button1Click();  // "Auswählen"
    void Button2Click();  // "Beenden"

    QLabel* Panel1 = nullptr;  // caption panel
    QListWidget* ListBox1 = nullptr;
    QFrame* Panel2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void felder_bauen();
    void knopfleiste_bauen();
    void verbindungen();
    bool eigener_schluss_ = false;
};

// The book names the choice offers after "Alle".
QStringList termin_buecher();
