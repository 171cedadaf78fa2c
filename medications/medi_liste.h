#pragma once
// What the three medication tables share (the medication table, the slot list and the archive
// table): the list grid with its frame, the button bar "Bearbeiten", "Beenden", "Hilfe",
// "Export nach *.csv", the window's look, the start of every fill, the export of all columns,
// and the main window's return when the table closes, unless it closes for an editor.

#include "platform/gui/tfenster.h"
#include "platform/gui/tlistenrahmen.h"

class QFrame;
class QPushButton;

class TMediListe : public TFenster {
    Q_OBJECT
public:
    QFrame* Panel1 = nullptr;
    TFilterGrid* FilterGrid1 = nullptr;
    QPushButton* Button1 = nullptr;  // "Bearbeiten" (">>" in the medication table)
    QPushButton* Button2 = nullptr;  // "Beenden"
    QPushButton* Button3 = nullptr;  // "Hilfe"
    QPushButton* Button4 = nullptr;  // "Export nach *.csv"

    void Button2Click();  // closes the table and brings the main window back refreshed
    void Button4Click();  // every column of every row as "#"-separated text
    void Button3Click();  // the help page of the window's context

protected:
    TMediListe(const char* name, const QString& titel, Zeilenfamilie familie, const QString& bearbeiten,
               QWidget* parent);

    // The window's parts from top to bottom: `inhalt` above the button bar.
    void aufbauen(QWidget* inhalt);
    // The start of a fill: hourglass, list look and row height of `grid`, every row dropped
    // but one empty data row, the titles; "Beenden" enabled.
    void fuellung_beginnen(TFilterGrid* grid, const char* const titel[], int spalten);
    // Closes the table for an editor that `oeffnen` opens; the main window stays back.
    void fuer_editor_schliessen(const std::function<void()>& oeffnen);
    void closeEvent(QCloseEvent* e) override;

    TListenRahmen rahmen_;

private:
    bool zum_editor_ = false;
};
