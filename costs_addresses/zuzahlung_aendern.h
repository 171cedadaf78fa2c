#pragma once
// Co-payment editor "Zuzahlungsdaten ändern": record datensatz_nr of the active book's
// co-payment book, stepping through the book, "Speichern >>" (the changed record back into
// the file it came from, at its date position), "Löschen !!" and "Anschrift" (the address
// entry). Created once; shown without waiting.

#include "costs_addresses/zuzahlung_formular.h"

class QLabel;

class TForm13 : public ZuzahlungFormular {
    Q_OBJECT
public:
    explicit TForm13(QWidget* parent = nullptr);
    static TForm13* instanz();
    static void freigeben();  // tests

    // The opening: colours, lists, the field list shown, the buttons enabled.
    void vorbereiten();
    // Shows the window and record datensatz_nr (0 counts as 1) of zuza_satzanzahl.
    void ausgeben();

    void Button1Click();  // "Speichern >>"
    void Button2Click();  // "Löschen !!"
    void Button3Click();  // "Beenden"
    void Button5Click();  // "Anschrift"
    void erster();        // "<<"
    void voriger();       // "<"
    void naechster();     // ">"
    void letzter();       // ">>"

    QLabel* LabelNr = nullptr;      // n
    QLabel* LabelAnzahl = nullptr;  // N
    QPushButton* BtnErster = nullptr;
    QPushButton* BtnZurueck = nullptr;
    QPushButton* BtnVor = nullptr;
    QPushButton* BtnLetzter = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void schritte_bauen();
    void knopfleiste_bauen();
    void verbindungen();
    void knoepfe_setzen();
    void eigener_schluss();

    // The file changed under the window: says so and shows it anew.
    void neu_zeigen();

    TZuza_satz gezeigt_{};
    bool satz_da_ = false;
    bool eigener_schluss_ = false;
};
