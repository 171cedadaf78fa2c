#pragma once
// Warning "Priscus Liste": names an active ingredient of the PRISCUS list, advises talking to
// the doctor about alternatives, offers the web pages and the own ingredient list. Created
// anew for every match and shown modally.

#include "platform/gui/tfenster.h"

class QFrame;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

class TPris1 : public TFenster {
    Q_OBJECT
public:
    explicit TPris1(QWidget* parent = nullptr);

    void wirkstoff_setzen(const QString& wirkstoff);

    QFrame* Panel1 = nullptr;        // button bar
    QLineEdit* Edit1 = nullptr;      // the ingredient, red
    QPushButton* Button1 = nullptr;  // "Beenden"
    QPushButton* Button2 = nullptr;  // "Bearbeiten"
    QPushButton* Button3 = nullptr;  // "Hilfe"

public slots:
    void Button1Click();
    void Button2Click();

protected:
    // The focus starts on "Beenden", the default button; Escape is "Beenden".
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The warning's text with the ingredient, and the links below it.
    QFrame* warnung_bauen();
    QHBoxLayout* wirkstoff_zeile_bauen(QFrame* inhalt);
    void verbindungen();
};
