#pragma once
// The chart window (TForm17), captioned by the chart it shows: one chart with its button bar. Each
// chart request creates a new window; a chart routine draws into it and shows it (without waiting)
// when at least one point was drawn, otherwise it reports the empty period and the window stays
// hidden. "Diagramm drucken >>" prints the chart on a full landscape page or writes it into a PDF
// file, laid out at the page's size and kept as drawing commands, so its texts stay texts.

#include "platform/diagramm.h"
#include "platform/gui/tfenster.h"

class QFrame;
class QPushButton;
class TDiagramm;

class TForm17 : public TFenster {
    Q_OBJECT
public:
    explicit TForm17(QWidget* parent = nullptr);

    // The chart routines; each returns whether the window is shown.
    bool Diagramm_Blutdruck();
    bool Diagramm_Blutzucker();
    bool Diagramm_Gewicht();
    bool Diagramm_Temperatur();
    bool Diagramm_PEF_Werte();
    bool Diagramm_arzt();  // diagramm_art 1 doctors, 2 specialties
    bool Diagramm_medikament();

    // The 3-D view from the master data's view setting (0 three-dimensional, 1 flat).
    void ansicht_setzen(int stil) { ansicht_ = stil; }

    void Button1Click();  // "Diagramm drucken >>": printer
    void pdf_schreiben_klick();
    void Button2Click();  // "Neues Diagramm ?"
    void Button3Click();  // "Beenden"
    void Button4Click();  // "Hilfe"
    void Button5Click();  // "Einstellungen"

    const Diagramm& diagramm() const;
    // The page the chart prints on: landscape, the chart over the whole page.
    class Seitenliste seitenliste();
    // That page as a picture of the page's size in page units × `faktor` (looking at it).
    class QImage seitenbild(int faktor = 2);

    TDiagramm* Chart1 = nullptr;
    QFrame* Panel1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;

protected:
    void closeEvent(class QCloseEvent* e) override;

private:
    QFrame* knopfleiste_bauen();
    void druckmenue_bauen();
    void verbindungen();
    bool zeigen_oder_melden(const struct PeriodenDiagramm& p, const QString& leer);
    int ansicht_ = -1;
    bool beendet_ = false;
};

// A new chart window coloured for a request.
TForm17* diagrammfenster_neu();
