#pragma once
// "Diagrammeinstellung" (TDiagr_einst): the chart view (3-D or flat, master data 488) and the
// chart type (bars, sideways bars, lines, master data 1380). Every choice is written at once.

#include "platform/gui/tfenster.h"

class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;

class TDiagr_einst : public TFenster {
    Q_OBJECT
public:
    explicit TDiagr_einst(QWidget* parent = nullptr);
    // The options from the master data.
    void vorbereiten();
    void Button1Click();  // "Beenden"

    QGroupBox* GroupBox1 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;  // "Auswahl für 3D-Anzeige "
    QRadioButton* RadioButton2 = nullptr;  // "Auswahl für 2D-Anzeige"
    QRadioButton* RadioButton3 = nullptr;  // "Liniendiagramm"
    QRadioButton* RadioButton4 = nullptr;  // "Balkendiagramm"
    QRadioButton* RadioButton5 = nullptr;  // "Balken Seitwärts"
    QPushButton* Button1 = nullptr;

protected:
    void closeEvent(class QCloseEvent* e) override;

private:
    // GroupBox1: the view choice above the chart types.
    QGroupBox* felder_bauen();
    // Panel2: the chart types, each beside its example picture.
    QFrame* typen_bauen();
    QFrame* knopfleiste_bauen();
    void verbindungen();
    // Stores one setting; a failed write is reported and the setting stays as it was.
    void setzen(int& feld, int wert);
    bool beendet_ = false;
};

// The small example picture of a chart type (0 bars, 1 sideways bars, 2 line).
class QPixmap beispielbild(int typ);
