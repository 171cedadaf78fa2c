#pragma once
// The info window "Info" (product, contact lines, version, the update check, the credits) and
// the credits window "Danksagung". Both created once and shown without waiting.

#include "platform/gui/nummernfeld.h"
#include "platform/gui/tfenster.h"

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

class TForm25 : public TFenster {
    Q_OBJECT
public:
    explicit TForm25(QWidget* parent = nullptr);
    static TForm25* instanz();

    void Button1Click();  // "Beenden"

    QTextEdit* Memo1;
    QFrame* Panel1;
    QPushButton* Button1;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // The credits text, centred, and the bar with "Beenden".
    QTextEdit* text_bauen();
    QFrame* knopfleiste_bauen();
};

class TInv : public TFenster {
    Q_OBJECT
public:
    explicit TInv(QWidget* parent = nullptr);
    static TInv* instanz();

    // The command's filling: colours, product name, version, contact lines.
    void fuellen();

    void Button1Click();  // "Beenden"
    void Button2Click();  // "Homepage des Autors besuchen."
    void Button4Click();  // "Auf verfügbare Updates überprüfen."
    void Button6Click();  // "Danksagung"

    QFrame* Panel1;
    Nummernfeld<QLabel, 11> Label;
    Nummernfeld<QPushButton, 6> Button;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // The labels, the buttons and their connections.
    void beschriftungen_bauen(QVBoxLayout* l);
    void knoepfe_bauen(QVBoxLayout* l);
    void verbindungen();
    bool weiter_ = false;  // closed to open another window: the main window stays back
};
