/*
 * Adds the peak-flow and pain-diary commands to those of the other vital signs, using the same
 * helpers for captions, dialogs and the period search. A command steps the main window back, lets
 * messreihe_oeffnen settle the file and then runs its routine; the chooser reaches the same
 * routines through actions registered under the same codes. Several routines take a flag or
 * caption telling the two ways apart, because modality, title and ownership can differ. The label
 * editor is the exception: it needs no series and works on the label file alone.
 */
#include "mainwindow/befehle_vitals_pef.h"

#include <QFileInfo>

#include "mainwindow/befehle.h"
#include "mainwindow/befehle_vitals.h"
#include "platform/befehl_namen.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/meldung.h"
#include "platform/gui/modal.h"
#include "print_settings/druck_haken.h"
#include "storage/dateiarten.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/reihen.h"
#include "storage/stamm.h"
#include "vitals/messreihen.h"
#include "vitals/pef_schmerz_texte.h"
#include "vitals/taufrufen.h"
#include "vitals/tdatanlegen.h"
#include "vitals/te_schmerz.h"
#include "vitals/schmerz_eingabe.h"
#include "vitals/peakflow_liste.h"
#include "vitals/tpef.h"
#include "vitals/tschmerz_buch.h"
#include "vitals/vitals_texte.h"

using namespace pef_schmerz_text;

namespace {

// ---- Peak flow ----

// The entry on messreihe_name: modal from the main window (the opening colours only with the
// rating switched on), without waiting from the chooser (always with them).
void pef_erfassen(bool aus_hauptfenster) {
    auto* f = new TPef;
    // From the chooser the window outlives this function and has to delete itself on closing. From
    // the main window the call waits, and the deleteLater at the end releases it. Both together or
    // neither would be wrong, so the two conditions must stay opposites.
    f->setAttribute(Qt::WA_DeleteOnClose, !aus_hauptfenster);
    const QString titel = aus_hauptfenster ? QStringLiteral("PEF-werte erfassen für ") + besitzer_namen() : QString();
    fenster_oeffnen(f, vitals_dialog(titel, aus_hauptfenster), [f, aus_hauptfenster] {
        f->vorbereiten(!aus_hauptfenster || stamm_satz.farbschalter_pef == 1);
        // The focus is set within the preparation, after the fields are filled, so typing can
        // start in the value field.
        f->CurrencyEdit1->setFocus();
        return true;
    });
    if (aus_hauptfenster) f->deleteLater();
}

void PEFWerteerfassen1Click() {
    hauptfenster_zuruecktreten();
    messreihe_oeffnen(kPefErfassen, dateimaske::kPef, QStringLiteral("Pet-Datei aufrufen"),
                      [] { pef_erfassen(true); });
}

void PETWertebearbeitenAnsehen1Click() {
    hauptfenster_zuruecktreten();
    messreihe_oeffnen(kPefListe, dateimaske::kPef, QStringLiteral("PEF-Werte Datei auswählen"),
                      [] { pef_liste_zeigen(); });
}

// The period dialog over the chosen series, or "Keine Daten vorhanden." when no reading has a date.
void pef_suche() { reihe_zeitraum_oeffnen(Reihenart::Pef, kPefZeitraum, QStringLiteral("PEF-Werte suchen")); }

void PefZeitraumsuchen2Click() {
    hauptfenster_zuruecktreten();
    // Forgets the series of an earlier command before a new one is settled; pef_suche then works
    // on the name in messreihe_name.
    messreihe_name.clear();
    messreihe_oeffnen(kPefSuche, dateimaske::kPef, QStringLiteral("PEF-Werte aufrufen"), &pef_suche);
}

// ---- Pain diary ----

void schmerz_erfassen(const QString& titel) {
    // Modal from the main window and from the chooser alike, unlike the peak-flow entry, so one
    // deleteLater after the call is enough for both.
    auto* f = new TForm19;
    fenster_oeffnen(f, vitals_dialog(titel, true), [f] {
        f->vorbereiten();
        return true;
    });
    f->deleteLater();
}

void Schmerztagebuch1Click() {
    hauptfenster_zuruecktreten();
    // Without a diary file the entry works on the book's own diary (messreihe_oeffnen), which
    // the first saved day creates.
    messreihe_oeffnen(kSchmerzErfassen, dateimaske::kSmz, QStringLiteral("Schmerztagebuch aufrufen"),
                      [] { schmerz_erfassen(QStringLiteral("Schmerztagebuch erfassen für ") + besitzer_namen()); });
}

void NeuesSchmerztagebuchanlegen1Click() {
    hauptfenster_zuruecktreten();
    // The diary is not opened through neue_reihe_oeffnen, so its code and mask are stored here by
    // hand. This has to happen before vorbereiten, since the window receives no arguments.
    aufruf_code = kSchmerzErfassen;
    datei_maske = dateimaske::kSmz;
    auto* f = new Tdatanlegen;
    f->setAttribute(Qt::WA_DeleteOnClose, true);
    f->vorbereiten();
    // Opened without waiting: the function returns while the window is in use, which is why
    // deletion on close was set above.
    fenster_oeffnen(f, vitals_dialog(QString(), false));
}

void EingabefeldbeschriftungenfrSchmerzndern1Click() {
    // Without a label file this call only creates one and ends. The editor opens at the next call,
    // when the file exists; if creating it fails, a second message says so.
    if (!QFileInfo::exists(datei_pfad(kSchmerzMenueDatei))) {
        meldung(kLabelDateiNeu, MeldungArt::Information);
        if (!schmerz_menue_anlegen()) meldung(kLabelFehler, MeldungArt::Fehler);
        return;
    }
    (void)schmerz_menue_lesen();  // an unreadable file is rewritten from the labels in memory
    // Created after the labels are read, so that the editor is prepared from the current texts;
    // the modal call allows the release right behind it.
    auto* f = new TE_schmerz;
    f->vorbereiten();
    fenster_oeffnen(f, vitals_dialog(QString(), true));
    f->deleteLater();
}

void Schmerztagebuchbearbeiten1Click() {
    // Labels and master data are refreshed before the table opens. Both results are dropped on
    // purpose, so a failed read does not keep the diary from being shown.
    hauptfenster_zuruecktreten();
    (void)schmerz_menue_lesen();
    (void)stamm_lesen();
    messreihe_oeffnen(kSchmerzTabelle, dateimaske::kSmz, QStringLiteral("Schmerztagebuch auswählen"),
                      [] { schmerz_tabelle_zeigen(true); });
}

void Schmerztagebuchlschen1Click() {
    hauptfenster_zuruecktreten();
    // The code decides what the chooser does with the picked file: kSchmerzLoeschen leads to the
    // delete action registered below, so it must be stored before the chooser appears.
    aufruf_code = kSchmerzLoeschen;
    aufrufen_zeigen(QStringLiteral("Schmerztagebuch Datei löschen"), dateimaske::kSmz, true);
}

}  // namespace

void befehle_vitals_pef_einrichten() {
    const auto ohne_sender = [](void (*routine)()) { return [routine](QObject*) { routine(); }; };
    befehl_registrieren(befehl_name::kPefWerteerfassen, ohne_sender(&PEFWerteerfassen1Click));
    befehl_registrieren(befehl_name::kPefWerteBearbeiten, ohne_sender(&PETWertebearbeitenAnsehen1Click));
    befehl_registrieren(befehl_name::kPefZeitraum, ohne_sender(&PefZeitraumsuchen2Click));
    befehl_registrieren(befehl_name::kSchmerztagebuchErfassen, ohne_sender(&Schmerztagebuch1Click));
    befehl_registrieren(befehl_name::kNeuesSchmerztagebuch, ohne_sender(&NeuesSchmerztagebuchanlegen1Click));
    befehl_registrieren(befehl_name::kSchmerzBeschriftungen,
                        ohne_sender(&EingabefeldbeschriftungenfrSchmerzndern1Click));
    befehl_registrieren(befehl_name::kSchmerztagebuchBearbeiten, ohne_sender(&Schmerztagebuchbearbeiten1Click));
    befehl_registrieren(befehl_name::kSchmerztagebuchLoeschen, ohne_sender(&Schmerztagebuchlschen1Click));

    // These actions run after a file was picked in the chooser. The codes must equal those passed
    // to messreihe_oeffnen above, or the pick would start a different action or none.
    aufrufen_aktion_setzen(kPefListe, [] { pef_liste_zeigen(); });
    aufrufen_aktion_setzen(kPefSuche, &pef_suche);
    // `false` gives the entry that does not wait and frees itself, where the menu command passes
    // `true`.
    aufrufen_aktion_setzen(kPefErfassen, [] { pef_erfassen(false); });
    aufrufen_aktion_setzen(kSchmerzErfassen, [] { schmerz_erfassen(QStringLiteral("Schmerztagebuch")); });
    aufrufen_aktion_setzen(kSchmerzTabelle, [] { schmerz_tabelle_zeigen(false); });
    // The delete routine asks its question and refreshes the main window; a failure it reports.
    aufrufen_aktion_setzen(kSchmerzLoeschen, [] { (void)smz_datei_loeschen(); });

    // pef_suche hands the same constant to the period dialog, and this match brings the confirmed
    // period to the peak-flow list.
    zeitraum_ziel_setzen(kPefZeitraum, [] { pef_liste_zeitraum_zeigen(); });
}
