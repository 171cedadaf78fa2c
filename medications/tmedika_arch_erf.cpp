/*
 * Takes in one new archive record at a time: the fields are checked, stored and emptied for the
 * next. The form opens either through vorbereiten alone or through aus_fenster_oeffnen, which adds
 * the values of a medication window. aus_fenster_ remembers which it was and decides on closing
 * whether the main window is refreshed and brought back.
 */
#include "medications/tmedika_arch_erf.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "platform/gui/tdatumedit.h"

#include "medications/medikamente_haken.h"
#include "medications/medikamente_texte.h"
#include "platform/gui/anordnung.h"
#include "platform/meldung.h"
#include "storage/auswahllisten.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/medlab.h"

Tmedika_arch_erf* Tmedika_arch_erf::instanz() {
    static QPointer<Tmedika_arch_erf> f;
    if (!f) f = new Tmedika_arch_erf;
    return f;
}

Tmedika_arch_erf::Tmedika_arch_erf(QWidget* parent) : TArchivFormular(kMedikaArchErf, parent) {
    CheckBox1 = new QCheckBox(kFormularSchliessen, this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    aufbauen(CheckBox1);
    knopfleiste_fuellen({{&Button1, "Speichern"}, {&Button2, "Bemerkung"}, {&Button3, "Beenden"}, {&Button4, "Hilfe"}});
    verbindungen();
    tab_folge_setzen({DateEdit2, CheckBox1});
    resize(860, 600);
}

void Tmedika_arch_erf::verbindungen() {
    connect(Button1, &QPushButton::clicked, this, &Tmedika_arch_erf::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TArchivFormular::bemerkung_zeigen);
    connect(Button3, &QPushButton::clicked, this, &Tmedika_arch_erf::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

void Tmedika_arch_erf::vorbereiten() {
    // The same window object serves later openings, so the flag of an earlier one must not
    // survive.
    aus_fenster_ = false;
    eigenstaendig_machen(this);
    auswahl::leeren(medi_liste(kMedikaErf, 5));
    med_lesen();
    arc_lesen();
    medi_hausapotheke();
    listen_laden();
    oeffnung_vorbereiten();
    zentrieren();
}

void Tmedika_arch_erf::aus_fenster_oeffnen(const Archivfelder& werte) {
    Tmedika_arch_erf* f = instanz();
    // This call comes first because it resets aus_fenster_ and empties the fields; run later, it
    // would undo the next two lines.
    f->vorbereiten();
    f->aus_fenster_ = true;
    f->felder_setzen(werte);
    // Shown beside the medication window, which stays usable.
    ohne_warten_zeigen(f);
    f->Edit[1]->setFocus();
}

void Tmedika_arch_erf::Button1Click() {
    const Archivfelder f = felder();
    if (const auto fehler = archiv_pruefen(f)) {
        meldung(*fehler, MeldungArt::Information);
        return;
    }
    if (!arc_speichern(archiv_satz_aus(f))) return;  // the store has reported the failure; the input stays
    // Ready for the next medication; price and remark stay.
    felder_leeren();
    // The lists are renewed only after a successful store, when the archive has a new record.
    listen_erneuern();
    liste_zeigen(1);
    fokus_setzen(Edit[1]);
    if (CheckBox1->isChecked()) {
        schliessen_erlaubt_ = true;
        reject();
    }
}

void Tmedika_arch_erf::Button3Click() {
    schliessen_erlaubt_ = true;
    // Copied before reject, so the decision below rests on the state at the press, whatever
    // closing sets off.
    const bool eigen = !aus_fenster_;
    reject();
    if (eigen && aufruf_aus_editor == 0) medi_haupt_erneuern();
}

void Tmedika_arch_erf::nach_schliessen() {
    // Opened from a medication window, that window is still open in front of the main window.
    if (!aus_fenster_) medi_haupt_zurueckkehren();
}
