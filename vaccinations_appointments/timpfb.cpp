/*
 * Takes one new vaccination after another: the date is checked, the fields go into the global
 * impf_satz, and the form is emptied only after a successful store.
 */
#include "vaccinations_appointments/timpfb.h"

#include <QPushButton>

#include "platform/gui/tdatumedit.h"
#include "storage/globale_saetze.h"
#include "storage/termine.h"

Timpfb::Timpfb(QWidget* parent) : ImpfFormular(false, parent) {
    setObjectName(QStringLiteral("impfb"));
    setWindowTitle(QStringLiteral("Schutzimpfungen erfassen."));
    Button1 = knopf(1, QStringLiteral("Speichern"));
    Button2 = knopf(2, QStringLiteral("Beenden"));
    Button3 = knopf(3, QStringLiteral("Hilfe"));
    Button4 = knopf(4, QStringLiteral("Konfigurieren"));
    connect(Button1, &QPushButton::clicked, this, &Timpfb::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Timpfb::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button4, &QPushButton::clicked, this, &ImpfFormular::Konfigurieren);
    DateEdit1->setFocus();
}

void Timpfb::Button1Click() {
    if (!datum_pruefen_melden()) return;
    // impf_speichern takes no argument, so the record has to be in impf_satz before it is called.
    impf_satz = satz_aus_feldern();
    // The store has shown its failure; the fields keep what was typed.
    if (!impf_speichern()) return;
    felder_leeren();
    DateEdit1->setFocus();
}

// Earlier records are already stored; whatever is still in the fields is not saved.
void Timpfb::Button2Click() { beenden_als(ImpfEnde::Beendet); }
