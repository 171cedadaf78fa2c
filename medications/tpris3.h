#pragma once
// Information window "Priscus Liste" of the main menu: what the PRISCUS list is, the web
// pages about it and the own ingredient list. Created anew for every call, shown modally.

#include "platform/gui/tfenster.h"

class QFrame;
class QPushButton;

class TPris3 : public TFenster {
    Q_OBJECT
public:
    explicit TPris3(QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QPushButton* Button1 = nullptr;  // "Beenden"
    QPushButton* Button2 = nullptr;  // "Bearbeiten"
    QPushButton* Button3 = nullptr;  // "Hilfe"

public slots:
    void Button1Click();
    void Button2Click();

protected:
    void reject() override;
    // The focus starts on "Beenden", the default button; Escape is "Beenden".
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
