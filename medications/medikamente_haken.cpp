#include "medications/medikamente_haken.h"

#include <QApplication>
#include <QWidget>

#include "storage/aktualisieren.h"
#include "storage/globale.h"

namespace {
MedikamenteHaken& haken() {
    static MedikamenteHaken h;
    return h;
}
}  // namespace

void medikamente_haken_setzen(MedikamenteHaken h) { haken() = std::move(h); }

void medi_haupt_zuruecktreten() {
    if (haken().zuruecktreten)
        haken().zuruecktreten();
    else
        fenster_offen = 1;
}

void medi_haupt_zurueckkehren() {
    if (haken().zurueckkehren)
        haken().zurueckkehren();
    else
        fenster_offen = 0;
}

void medi_haupt_erneuern() {
    if (haken().erneuern) {
        haken().erneuern();
    } else {
        fenster_offen = 0;
        hauptfenster_aktualisieren();
    }
}

void medi_hausapotheke() {
    if (haken().hausapotheke) haken().hausapotheke();
}

void ohne_warten_zeigen(QWidget* fenster) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == fenster || (modal && fenster->isAncestorOf(modal))) modal = nullptr;
    if (fenster->parentWidget() != modal) {
        const QRect lage = fenster->geometry();
        const Qt::WindowFlags flags = fenster->windowFlags();
        fenster->setParent(modal, flags | Qt::Window);
        fenster->setGeometry(lage);
    }
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

void eigenstaendig_machen(QWidget* fenster) {
    if (!fenster || !fenster->parentWidget()) return;
    const QRect lage = fenster->geometry();
    const bool sichtbar = fenster->isVisible();
    fenster->setParent(nullptr, fenster->windowFlags() | Qt::Window);
    fenster->setGeometry(lage);
    if (sichtbar) fenster->show();
}
