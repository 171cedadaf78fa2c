#pragma once
// The measurement lists "Tform22" (blood pressure) and "Tform23" (blood sugar) on one base:
// every reading of the chosen series newest first, the value cells coloured by the book's
// bands, a chart below the grid, the period search, the "#" export and the record editor.
// Each opening creates a new window; it is shown without waiting.

#include <vector>

#include "messreihen.h"
#include "platform/diagramm.h"
#include "platform/gui/tfenster.h"
#include "platform/gui/tlistenrahmen.h"

class QCheckBox;
class QFrame;
class QPushButton;
class TDiagramm;

class TMessliste : public TFenster {
    Q_OBJECT
public:
    TMessliste(Reihenart art, QWidget* parent = nullptr);

    // The chart switch of the master data on the chart and the check box.
    void CheckBox_lesen();
    // Fills grid and chart with every reading; shows the window when there is one, otherwise
    // the empty message. Returns whether it is shown.
    bool daten_ansehen();
    // Only the readings of the period of the period dialog; treffer_anzahl := the rows.
    bool daten_suchen();

    void FilterGrid1Click();
    void FilterGrid1DblClick();
    void Button1Click();  // "Bearbeiten >>"
    void Button2Click();  // "Beenden"
    void Button4Click();  // "Export nach *.csv"
    void CheckBox1Click();

    const Diagramm& diagramm() const;
    TListenRahmen& rahmen() { return rahmen_; }
    Reihenart art() const { return art_; }

    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    TFilterGrid* FilterGrid1 = nullptr;
    TDiagramm* Chart1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

protected:
    void closeEvent(class QCloseEvent* e) override;

private:
    bool fuellen(bool suche);
    void zeilen_farbe(TFilterGrid& grid, ZellMalen& m, int spalte, int zeile, const ZellZustand& zu) const;
    int& schalter() const;
    Reihenart art_;
    TListenRahmen rahmen_;
    bool beendet_ = false;
};

class Tform22 : public TMessliste {
    Q_OBJECT
public:
    explicit Tform22(QWidget* parent = nullptr) : TMessliste(Reihenart::Blutdruck, parent) {}
    bool Blutdruck_suchen() { return daten_suchen(); }
};

class Tform23 : public TMessliste {
    Q_OBJECT
public:
    explicit Tform23(QWidget* parent = nullptr) : TMessliste(Reihenart::Blutzucker, parent) {}
};

// A new list window of the kind with its caption, colours and grid font.
TMessliste* messliste_neu(Reihenart art);
// The list of the series messreihe_name (codes 1 and 2 of the chooser and the main window):
// false when nothing was shown (the main window has come back).
bool messliste_zeigen(Reihenart art);
// The period search of the period dispatch (codes 1 and 2).
void messliste_zeitraum_zeigen(Reihenart art);
