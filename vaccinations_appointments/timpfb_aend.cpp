/*
 * Loads one vaccination into the form and changes or deletes it. ausgeben remembers the record and
 * its position as shown, and both go along with each change so that a file altered meanwhile can
 * be recognised. ergebnis_melden turns the outcome into a message and decides whether the window
 * may close; after a conflict it reloads the form through neu_zeigen.
 */
#include "vaccinations_appointments/timpfb_aend.h"

#include <QCheckBox>
#include <QPushButton>

#include "vaccinations_appointments/termin_texte.h"
#include "platform/gui/tdatumedit.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/satz_datei.h"
#include "storage/globale_saetze.h"

Timpfb_aend::Timpfb_aend(QWidget* parent) : ImpfFormular(true, parent) {
    setObjectName(QStringLiteral("impfb_aend"));
    setWindowTitle(QStringLiteral("Schutzimpfungen ändern"));
    Button1 = knopf(1, QStringLiteral("Speichern"));
    Button4 = knopf(4, QStringLiteral("Löschen"));
    Button2 = knopf(2, QStringLiteral("Beenden"));
    Button3 = knopf(3, QStringLiteral("Hilfe"));
    Button5 = knopf(5, QStringLiteral("Konfigurieren"));
    connect(Button1, &QPushButton::clicked, this, &Timpfb_aend::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Timpfb_aend::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button4, &QPushButton::clicked, this, &Timpfb_aend::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &ImpfFormular::Konfigurieren);
}

bool Timpfb_aend::ausgeben() {
    beschriftungen_setzen();
    const int nr = datensatz_nr == 0 ? 1 : datensatz_nr;
    // Cleared before the read, so that a failed load leaves no position behind that "Speichern" or
    // "Löschen" could act on.
    gezeigt_nr_ = 0;
    const std::vector<TImpf_satz> alle = impfungen_lesen();
    if (nr < 1 || nr > static_cast<int>(alle.size())) return false;
    gezeigt_ = alle[static_cast<std::size_t>(nr - 1)];
    gezeigt_nr_ = nr;
    {
        // Filling the fields is no click on the check box.
        const QSignalBlocker sperre(CheckBox1);
        felder_setzen(gezeigt_);
    }
    DateEdit1->setFocus();
    return true;
}

// The old position and the old record serve to find the new position. It must be in datensatz_nr
// before ausgeben runs, which reads it from there and takes 0 as 1.
void Timpfb_aend::neu_zeigen() {
    meldung(kDateiGeaendert, MeldungArt::Warnung);
    if (gezeigt_nr_ > 0) datensatz_nr = TypDatei<TImpf_satz>(impf_pfad()).neue_stelle(gezeigt_nr_, &gezeigt_);
    (void)ausgeben();  // an empty file leaves the fields as they were
}

// True only for a completed change. After Veraendert the fields show the reloaded record, if there
// is one; after Fehler they keep what was typed.
bool Timpfb_aend::ergebnis_melden(SatzAenderung e) {
    switch (e) {
        case SatzAenderung::Erledigt: return true;
        case SatzAenderung::Veraendert: neu_zeigen(); return false;
        case SatzAenderung::Fehler: meldung(impf_text::kAenderungFehler, MeldungArt::Fehler); return false;
    }
    return false;
}

void Timpfb_aend::Button1Click() {
    if (!datum_pruefen_melden()) return;
    impf_satz = satz_aus_feldern();
    // Without a shown record nothing is written; the case is handled like a changed file.
    const SatzAenderung e = gezeigt_nr_ > 0 ? impf_aendern(gezeigt_nr_, gezeigt_, impf_satz) : SatzAenderung::Veraendert;
    // A refused or failed change keeps the window open with what was typed.
    if (!ergebnis_melden(e)) return;
    beenden_als(ImpfEnde::Gespeichert);
}

// The fields play no part in deleting, so their date is not checked. "Nein" is the default, and
// any answer but "Ja" leaves the record alone.
void Timpfb_aend::Button4Click() {
    if (frage(termin_text::kWirklichLoeschen, MeldungArt::Warnung, Knoepfe::JaNein, Vorgabe::Nein) != Antwort::Ja)
        return;
    const SatzAenderung e = gezeigt_nr_ > 0 ? impf_loeschen(gezeigt_nr_, gezeigt_) : SatzAenderung::Veraendert;
    if (!ergebnis_melden(e)) return;
    beenden_als(ImpfEnde::Geloescht);
}

void Timpfb_aend::Button2Click() { beenden_als(ImpfEnde::Beendet); }
