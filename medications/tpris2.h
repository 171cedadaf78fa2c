#pragma once
// "Wirkstoffe erfassen/ansehen": the user's own active-ingredient names ("Priscus_Liste.Psc"),
// which feed the Wirkstoff pick lists of the medication windows, with their comparison
// against the PRISCUS list. Shown without waiting; one window at a time.

#include "platform/gui/tfenster.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TPris2 : public TFenster {
    Q_OBJECT
public:
    explicit TPris2(QWidget* parent = nullptr);

    // The window (created on first use, and again after it was closed with its owner).
    static TPris2* instanz();
    // Whether a window exists and is shown.
    static bool offen();
    // As "Bearbeiten" of the PRISCUS windows opens it: list emptied, `wirkstoff` in the entry
    // field, the list loaded, shown without waiting.
    static TPris2* oeffnen(const QString& wirkstoff);
    static void schliessen();

    // Loads the own list into the window's list and the medication pick lists; the count of
    // records read goes beside "Anz.".
    void Priscus_lesen();
    // Appends the entry field's text (creates the file first when missing).
    void Priscus_speichern();

    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;  // count
    QListWidget* ListBox1 = nullptr;
    QPushButton* Button1 = nullptr;  // "Speichern"
    QPushButton* Button2 = nullptr;  // "Lesen"
    QPushButton* Button3 = nullptr;  // "Löschen"
    QPushButton* Button4 = nullptr;  // "Beenden"
    QPushButton* Button5 = nullptr;  // "Vergleichen"

public slots:
    void Button2Click();
    void Button3Click();
    void Button5Click();

private:
    // The entry row, the list, the button bar and the connections.
    QWidget* kopf_bauen();
    QWidget* liste_bauen();
    QWidget* knopfleiste_bauen();
    void verbindungen();
};
