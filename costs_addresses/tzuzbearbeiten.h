#pragma once
// Co-payment book list "Zuzahlungsbuch bearbeiten/ansehen": every co-payment of the active
// book as one row (newest first), or the hits of the co-payment search in file order. The
// number in column 0 is the record's position in the file, which "Bearbeiten >>" and a double
// click hand to the editor. The rows can be exported as "#"-separated text. Created once;
// shown without waiting, filling the screen's work area.

#include "costs_addresses/zuzahlung_daten.h"
#include "platform/gui/tfenster.h"
#include "platform/gui/tlistenrahmen.h"

class QFrame;
class QPushButton;

class Tzuzbearbeiten : public TFenster {
    Q_OBJECT
public:
    explicit Tzuzbearbeiten(QWidget* parent = nullptr);
    static Tzuzbearbeiten* instanz();
    static void freigeben();  // tests

    // Fills the grid with every record of the active book's file, sorted by date, latest
    // first; zuza_satzanzahl := the records read. Does not show the window.
    void daten_ansehen();
    // The search run: the hits of `suche` in file order; zuza_satzanzahl := the records read,
    // treffer_anzahl := the hits. Returns the hits; with none, says so and disables
    // "Bearbeiten >>" and the export (zuza_satzanzahl := 0).
    int suchenlauf(const ZuzSuche& suche);
    // The search with the settings of the globals (zuza_suchfeld, such_begriff, zuza_exakt,
    // the quarter): dressed and run; with hits the window shows them with the first one
    // picked, without the main window comes back. What "Suchen" and the main window's double
    // click on a year run.
    static void suche_zeigen();
    // Shows the window after daten_ansehen with the current row picked.
    void zeigen();

    // datensatz_nr := the current row's number; enables "Bearbeiten >>".
    void Filtergrid1Click();
    void Button1Click();  // "Bearbeiten >>"
    void Button2Click();  // "Beenden"
    void Button4Click();  // "Export nach *.csv"

    TFilterGrid* FilterGrid1 = nullptr;
    QFrame* Panel1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void felder_bauen();
    void knopfleiste_bauen();
    void verbindungen();
    // Grid look, empty grid with captions; the rows then follow.
    void leeren(const QStringList& titel);
    void zeilen_schreiben(const std::vector<QStringList>& zeilen);
    void eigener_schluss();

    TListenRahmen rahmen_;
    bool eigener_schluss_ = false;
};
