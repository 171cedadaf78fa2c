#pragma once
// The print window "Drucken": a page preview over the whole window and a button bar to switch
// between one page and two pages side by side, print, write a PDF file, edit the column layout
// or the printer settings and draw the report again, and close. Each window keeps its own page
// list, its own report routine and its own print job (druck_art, drucker_art), and its buttons
// act on the window itself.

#include <functional>

#include "platform/gui/tfenster.h"
#include "platform/gui/tseitenvorschau.h"
#include "reports/buch_berichte.h"
#include "reports/seitenliste.h"

class QComboBox;
class QLabel;
class QPushButton;
class TSpinEdit;

class TForm14 : public TFenster {
    Q_OBJECT
public:
    // A new, hidden print window with its button bar in the button-bar colour.
    explicit TForm14(QWidget* parent = nullptr);
    TSeitenvorschau* NicePreview1;
    QWidget* Panel1;
    QWidget* Panel2;
    QPushButton* Button1;  // "Alle Seiten"
    QPushButton* Button4;  // "Eine Seite", at the place of Button1
    QPushButton* Button2;  // "Drucken"
    QPushButton* Button3;  // "Beenden"
    QPushButton* Button5;  // "PDF erstellen"
    QPushButton* Button7;  // "Druckeinstellung"
    QPushButton* Button6;  // "Konfigurieren"
    // Font controls some reports use; built hidden.
    QLabel* Label1;
    TSpinEdit* SpinEdit1;
    QLabel* Label2;
    QComboBox* ComboBox1;

    // The pages drawn; a report routine fills them.
    Seitenliste& seiten() { return seiten_; }
    const Seitenliste& seiten() const { return seiten_; }

    // The window's print job: the column layout (druck_art) and the printer-settings family
    // (drucker_art) its two configure buttons edit, and the routine that draws its report.
    void auftrag_setzen(int druck_art, int drucker_art, std::function<void(TForm14*)> bericht);
    int eigene_druck_art() const { return druck_art_; }
    int eigene_drucker_art() const { return drucker_art_; }

    // The health-book reports. The general one shows the window when it printed a row.
    void Drucken_allgemein();
    void Drucken_Facharzt();
    void Drucken_arzt();

    // Draws the window's report again (its own routine).
    void neu_zeichnen();
    // Last step of every report: the bar arranged, the toggle button of the current view
    // shown, the preview drawn anew.
    void fenster_fertigstellen();
    // Shows the window maximised, not modal; a window already shown keeps its geometry.
    void zeigen();
    bool zwei_seiten() const { return zwei_seiten_; }
    // Rows the last report put on its pages.
    int zeilen() const { return zeilen_; }

    void Button1Click();  // "Alle Seiten"
    void Button4Click();  // "Eine Seite"
    void Button2Click();  // "Drucken"
    void Button5Click();  // "PDF erstellen"
    void Button6Click();  // "Konfigurieren"
    void Button7Click();  // "Druckeinstellung"
    void Button3Click();  // "Beenden"
    void FormShow();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void felder_bauen();
    void knopfleiste_bauen();
    void verbindungen();
    void buch_bericht(BuchBericht art);

    Seitenliste seiten_;
    std::function<void(TForm14*)> bericht_;
    int druck_art_ = 0, drucker_art_ = 0;
    int zeilen_ = 0;
    bool zwei_seiten_ = false;
    bool beendet_ = false;
};
