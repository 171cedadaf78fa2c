#pragma once
// "Druckereinstellung": the printer settings of "Drucker.drk" job by job. One button per
// print job shows that job's entry; switching to another job and "Speichern" store what is
// shown into the current job's entry and write the file. Created anew for every opening.

#include "platform/gui/tfenster.h"
#include "print_settings/nummeriert.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class TSpinEdit;

class TForm15 : public TFenster {
    Q_OBJECT
public:
    // `vom_hauptfenster`: opened by the main window's command, so leaving brings the main
    // window back; opened from a layout dialog or the print window it stays as it is.
    explicit TForm15(bool vom_hauptfenster, QWidget* parent = nullptr);

    // The opening: reads "Drucker.drk" (created with the defaults when missing), shows the
    // general printouts' entry, then switches to the job family of drucker_art.
    void oeffnen();

    // One print job of the dialog.
    struct Auftrag {
        int knopf;  // ButtonN
        int druck_code;
        const char* text;   // button caption
        const char* titel;  // Label1
        bool plan;          // the plan check box is shown
    };
    static const std::vector<Auftrag>& auftraege();

    // Job button of a print-job code: stores the shown values, then shows the job's entry.
    void auftrag_waehlen(int druck_code);
    // Stores the shown values into the current job's entry and the plan flag, writes the file.
    bool Button111();

    QLabel* Label1;
    Nummeriert<TSpinEdit> RxSpinEdit{5};  // 1 size, 2 pen, 3 lines, 4 spacing, 5 margin
    QComboBox* ComboBox1;
    QCheckBox* CheckBox1;
    Nummeriert<QPushButton> Button{14};  // Button1 .. Button14 (job buttons 4 .. 14)
    QFrame* Panel1;
    QFrame* Panel7;

public slots:
    void Button1Click();  // "Speichern"
    void Button2Click();  // "Grundeinstellung"
    void Button11Click() { auftrag_waehlen(6); }
    void Button5Click() { auftrag_waehlen(11); }
    void Button10Click() { auftrag_waehlen(8); }
    void Button12Click() { auftrag_waehlen(16); }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void mitte_bauen();
    void felder_bauen(class QGridLayout* raster);
    void knoepfe_bauen(class QGridLayout* raster);
    void knopfleiste_bauen();
    void eintrag_zeigen(int druck_code);
    void verlassen();

    bool vom_hauptfenster_;
};

// Opens the printer settings modally (created anew). `vom_hauptfenster` as for TForm15.
void druckereinstellung_zeigen(bool vom_hauptfenster);
