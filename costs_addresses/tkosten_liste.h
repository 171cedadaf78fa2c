#pragma once
// The three cost lists on one frame: the doctor cost list (Tarzt_Ber), the total cost list
// (Tges_Ber) and the medication cost list (Tmedi_Ber, with a second grid of the picked row's
// medication entries). Each is created once and shown without waiting; each keeps the choice
// it was filled with, so a row pick reads the file that filled it.

#include "costs_addresses/kosten.h"
#include "platform/gui/nummernfeld.h"
#include "platform/gui/tfenster.h"
#include "platform/gui/tlistenrahmen.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
struct TMedi_satz;

class TKostenliste : public TFenster {
    Q_OBJECT
public:
    explicit TKostenliste(KostenArt art, QWidget* parent = nullptr);
    static TKostenliste* instanz(KostenArt art);
    static void freigeben();  // tests: all three

    KostenArt art() const { return art_; }
    const KostenWahl& wahl() const { return wahl_; }

    // The period panel's five labels ("Jahr", from, "bis", to, and the quarters' year or "").
    void zeitraum_setzen(const QStringList& texte);
    // Fills the grid from the choice. The doctor and total lists show themselves when a row
    // was found; otherwise they report it, refresh the main window and return false. The
    // medication list shows itself in any case.
    bool daten_ansehen(const KostenWahl& w);
    // Record pick: medi_satz_nr := the current row's number; its remark (and for the
    // medication list its entries) below.
    void FilterGrid1Click();
    void FilterGrid1DblClick();
    void datei_einlesen();

    void Button1Click();  // "Neue Berechnung"
    void Button2Click();  // "Beenden"
    void Button4Click();  // "Export nach *.csv"

    const KostenErgebnis& ergebnis() const { return ergebnis_; }

    TFilterGrid* FilterGrid1 = nullptr;
    TFilterGrid* FilterGrid2 = nullptr;  // medication list only
    QGroupBox* GroupBox1 = nullptr;      // "Bemerkung"
    QPlainTextEdit* Memo1 = nullptr;
    QGroupBox* Zeitraum = nullptr;
    Nummernfeld<QLabel, 5> ZeitLabel;
    QLabel* AnzahlBesuche = nullptr;
    QLabel* AnzahlMedikamente = nullptr;  // medication list only
    QLabel* Gesamtsumme = nullptr;
    QFrame* Panel1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void felder_bauen();
    void bemerkung_anlegen();
    QSplitter* teiler_bauen();
    void knopfleiste_bauen();
    void grids_einteilen();
    void verbindungen();
    int spalten() const;
    void kopf_setzen();
    void details_leeren();
    void besuch_details();
    void medikament_details();
    void eintraege_schreiben(const TMedi_satz& m);
    void details_zeigen();
    void schliessen_ohne_rueckkehr();

    KostenArt art_;
    KostenWahl wahl_;
    KostenErgebnis ergebnis_;
    TListenRahmen rahmen1_;
    TListenRahmen rahmen2_;
    bool eigener_schluss_ = false;
};
