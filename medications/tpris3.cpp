/*
 * Runs the information window: the constructor stacks the content over the button bar and connects
 * the buttons, and "Beenden" and Escape both end in reject(), where the closing work sits.
 */
#include "medications/tpris3.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "medications/medikamente_haken.h"
#include "medications/pris_teile.h"
#include "medications/tpris2.h"
#include "platform/gui/anordnung.h"

TPris3::TPris3(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("TPris3"));
    setWindowTitle(QStringLiteral("Priscus Liste"));
    hilfe_kontext_setzen(3700);
    versatz_setzen(0, 0, 40);

    auto* haupt = randlose_spalte(this);
    QFrame* inhalt = nullptr;
    QVBoxLayout* spalte = pris_inhalt_anlegen(this, &inhalt);
    pris_seiten_anlegen(inhalt, spalte);
    haupt->addWidget(inhalt, 1);

    Panel1 = pris_knopfleiste_anlegen(this, {&Button1, &Button2, &Button3});
    haupt->addWidget(Panel1);

    connect(Button1, &QPushButton::clicked, this, &TPris3::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TPris3::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

void TPris3::Button1Click() { reject(); }

void TPris3::Button2Click() { TPris2::oeffnen(QString()); }

// A list window that is this window's child would be destroyed with it, so it is detached before
// the base class closes. offen() is asked first because instanz() would create a window when none
// exists.
void TPris3::reject() {
    // The own list stays open when this window goes.
    if (TPris2::offen() && TPris2::instanz()->parentWidget() == this) eigenstaendig_machen(TPris2::instanz());
    TFenster::reject();
    medi_haupt_erneuern();
}

void TPris3::showEvent(QShowEvent* e) {
    // The base class goes first, so that the default button and the focus set below have the last
    // word.
    TFenster::showEvent(e);
    // Enter closes the window, never opens a web page.
    Button1->setDefault(true);
    Button1->setFocus(Qt::OtherFocusReason);
}

void TPris3::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        Button1Click();
        return;
    }
    TFenster::keyPressEvent(e);
}
