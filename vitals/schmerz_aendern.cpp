/*
 * Loads one diary day into the controls inherited from TSchmerzDialog and writes it back changed
 * or removes it. ausgeben must run first: it keeps the record as read in gezeigt_, and saving or
 * deleting passes that copy to the series routines together with datensatz_nr. Both buttons then
 * end in tabelle_neu whatever the outcome, while Button3Click only closes and calls
 * vitals_erneuern. The single window is reused, so beendet_ has to be reset at each showing.
 */
#include "vitals/schmerz_aendern.h"

#include <QComboBox>
#include <QPushButton>

#include "platform/befehl_namen.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tspinedit.h"
#include "platform/meldung.h"
#include "storage/dateiarten.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "vitals/messreihen.h"
#include "vitals/vitals_haken.h"
#include "vitals/vitals_texte.h"

using namespace vitals_text;

namespace {
QString tagebuch_pfad() { return datei_pfad(messreihe_name + endung::kSmz); }
}  // namespace

TForm20::TForm20(QWidget* parent) : TSchmerzDialog(parent) {
    setObjectName(QStringLiteral("Form20"));
    hilfe_kontext_setzen(1220);
    Button1 = leisten_knopf(Panel1, 1, QStringLiteral("Speichern"));
    Button2 = leisten_knopf(Panel1, 2, QStringLiteral("Löschen"));
    Button3 = leisten_knopf(Panel1, 3, QStringLiteral("Beenden"));
    Button4 = leisten_knopf(Panel1, 4, QStringLiteral("Hilfe"));
    knoepfe_anordnen({Button1, Button2, Button3, Button4});
    // Tab visits the joint sides right after the buttons here; the date, marks and well-being
    // ratings come later, unlike in the day entry.
    tab_folge_setzen({Button1,       Button3,       Button4,       Button2,        ComboBox(1),   ComboBox(2),
                      ComboBox(3),   ComboBox(4),   ComboBox(5),   ComboBox(6),    ComboBox(7),   ComboBox(8),
                      ComboBox(9),   RxSpinEdit(8), RxSpinEdit(9), RxSpinEdit(10), DateEdit1,     Edit(1),
                      Edit(2),       Edit(3),       Edit(4),       Edit(5),        RxSpinEdit(1), RxSpinEdit(2),
                      RxSpinEdit(3), RxSpinEdit(4), RxSpinEdit(5), RxSpinEdit(6),  RxSpinEdit(7)});
    connect(Button1, &QPushButton::clicked, this, &TForm20::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm20::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm20::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

TForm20* TForm20::instanz() {
    static TForm20* f = nullptr;
    if (!f) f = new TForm20;
    return f;
}

// The last closing left beendet_ true. Without the reset, closeEvent would skip beenden the next
// time the window is closed from its title bar.
void TForm20::showEvent(QShowEvent* e) {
    beendet_ = false;
    TSchmerzDialog::showEvent(e);
    Button1->setFocus();
}

// A missing file or record clears gezeigt_gueltig_, and saving or deleting then leaves the file
// alone.
void TForm20::ausgeben() {
    TypDatei<TSchmerz_satz> datei(tagebuch_pfad());
    const auto s = datei.existiert() ? datei.lesen(datensatz_nr) : std::nullopt;
    gezeigt_gueltig_ = s.has_value();
    if (!s) return;  // the controls stay as they were
    gezeigt_ = *s;
    felder_setzen(schmerz_felder(*s));
}

// beendet_ is set before done so that a close event caused by it does not run beenden as well. The
// window is closed before the command opens the table.
void TForm20::tabelle_neu() {
    beendet_ = true;
    done(QDialog::Accepted);
    vitals_befehl(QString(befehl_name::kSchmerztagebuchBearbeiten));
}

void TForm20::Button1Click() {
    datum_text = DateEdit1->text().left(10);
    if (!datum_pruefen()) {
        meldung(kFalschesDatum, MeldungArt::Information);
    } else if (gezeigt_gueltig_) {
        // The global schmerz_satz takes the new day only once the file holds it; after a failure
        // it keeps its old content.
        const TSchmerz_satz neu = schmerz_satz_bauen(felder());
        const Aenderung a = reihen_satz_aendern(dateiart::smz, tagebuch_pfad(), datensatz_nr, &gezeigt_, &neu, nullptr);
        if (a == Aenderung::Erledigt) schmerz_satz = neu;
        // After a refused or failed change the file is as it was; the table shows it.
        else
            meldung(a == Aenderung::Fehler ? kAenderungFehler : kDateiGeaendert,
                    a == Aenderung::Fehler ? MeldungArt::Fehler : MeldungArt::Warnung);
    }
    tabelle_neu();
}

// Deletion needs a Ja, a date that passes the check and a loaded record. Nein is the preset
// answer.
void TForm20::Button2Click() {
    if (frage(kLoeschFrage, MeldungArt::Warnung, Knoepfe::JaNein, Vorgabe::Nein) == Antwort::Ja) {
        datum_text = DateEdit1->text().left(10);
        if (!datum_pruefen()) {
            meldung(kFalschesDatum, MeldungArt::Information);
        } else if (gezeigt_gueltig_) {
            const Aenderung a = reihen_satz_entfernen(dateiart::smz, tagebuch_pfad(), datensatz_nr, &gezeigt_);
            // As above: the table shows the file as it is.
            if (a != Aenderung::Erledigt)
                meldung(a == Aenderung::Fehler ? kAenderungFehler : kDateiGeaendert,
                        a == Aenderung::Fehler ? MeldungArt::Fehler : MeldungArt::Warnung);
        }
    }
    tabelle_neu();
}

void TForm20::Button3Click() {
    beendet_ = true;
    done(QDialog::Rejected);
    vitals_erneuern();
}
