#pragma once
// Small pick dialog "Rubrik auswählen.": one sorted list (the book's specialties, its doctors
// or the co-payment books), "Weiter >>" carries out the action of auswahl_code:
// 2 the table of that specialty's visits, 3 and 4 the period of the printouts by doctor and
// by specialty, 6 the co-payment book chosen for the settings. Shown without waiting.

#include "platform/gui/tfenster.h"
#include "visits/besuche_texte.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

class TBtnRightDlg2 : public TFenster {
    Q_OBJECT
public:
    explicit TBtnRightDlg2(QWidget* parent = nullptr);

    // The instance the program works with (created on first use).
    static TBtnRightDlg2* instanz();
    // Replaces the instance by a new one (the specialty command starts from a fresh window).
    static TBtnRightDlg2* neu_erzeugen();

    // The opener's set-up for a code: auswahl_code, the list of the code shown and the others
    // hidden, "Weiter >>" disabled, captions and help page. Lists are not filled.
    void vorbereiten(int code);
    // ListBox1 .. ListBox3 from the book's choice lists, sorted.
    void listen_laden();
    // The list the code shows.
    QListWidget* gezeigte_liste() const;

    // The action of "Weiter >>" for the current auswahl_code and gewaehlte_fachrichtung
    // (the main window's specialty table runs it directly, the dialog hidden).
    void aktion_ausfuehren();

    // Index of the entry last clicked; below 0: nothing picked.
    int listen_index = -1;

    QFrame* Panel1;
    QFrame* Panel2;
    QLabel* Label1;
    QLabel* Label2;
    QListWidget* ListBox1;
    QListWidget* ListBox2;
    QListWidget* ListBox3;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;

signals:
    // Code 6: the co-payment book picked.
    void zuzahlungsbuch_gewaehlt(const QString& name);

public slots:
    void Button1Click();  // "Weiter >>"
    void Button2Click();  // "Beenden"
    void Button3Click();  // "Hilfe"
    void ListBoxClick(QListWidget* liste, int index);

    // Every close passes here: the main window shows its data again.
    void done(int r) override;

private:
    // The parts of the window.
    QFrame* felder_bauen();
    QFrame* knopfleiste_bauen();
    void verbindungen();
};
