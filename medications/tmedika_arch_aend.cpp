/*
 * Edits or deletes one archive record, chosen through the global medi_satz_nr. vorbereiten readies
 * lists and view, then ausgeben reads the record and keeps its number in nr_ and its contents in
 * gelesen_. Saving and deleting hand both to the store, and when it answers that the record is not
 * there, neu_zeigen looks for its new place and fills the fields again.
 */
#include "medications/tmedika_arch_aend.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "platform/gui/tdatumedit.h"

#include "medications/medikamente_haken.h"
#include "medications/medikamente_texte.h"
#include "medications/tmedika_archiv_anz.h"
#include "platform/gui/anordnung.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/medlab.h"
#include "storage/satz_datei.h"

// QPointer turns null when the window is destroyed, so the next call builds a new one instead of
// returning a dangling pointer.
Tmedika_arch_aend* Tmedika_arch_aend::instanz() {
    static QPointer<Tmedika_arch_aend> f;
    if (!f) f = new Tmedika_arch_aend;
    return f;
}

Tmedika_arch_aend::Tmedika_arch_aend(QWidget* parent) : TArchivFormular(kMedikaArchAend, parent) {
    aufbauen(bemerkung_zeile_bauen());
    knopfleiste_fuellen({{&Button1, "Speichern"}, {&Button2, "Löschen"}, {&Button3, "Beenden"}, {&Button4, "Hilfe"}});
    verbindungen();
    tab_folge_setzen({DateEdit2, Button5});
    resize(860, 620);
}

QWidget* Tmedika_arch_aend::bemerkung_zeile_bauen() {
    Button5 = new QPushButton(QStringLiteral("Bemerkung"), this);
    Button5->setObjectName(QStringLiteral("Button5"));
    Button5->setAutoDefault(false);
    auto* unter = new QWidget(this);
    auto* u = new QHBoxLayout(unter);
    u->setContentsMargins(0, 0, 0, 0);
    u->addStretch(1);
    u->addWidget(Button5);
    return unter;
}

void Tmedika_arch_aend::verbindungen() {
    connect(Button5, &QPushButton::clicked, this, &TArchivFormular::bemerkung_zeigen);
    connect(Button1, &QPushButton::clicked, this, &Tmedika_arch_aend::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tmedika_arch_aend::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tmedika_arch_aend::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

void Tmedika_arch_aend::vorbereiten() {
    medi_hausapotheke();
    oeffnung_vorbereiten();
    zentrieren();
    med_lesen();
}

bool Tmedika_arch_aend::ausgeben() {
    listen_erneuern();
    // Cleared before the read, so that after a failed read no earlier record can be changed or
    // deleted: both buttons treat 0 as NichtVorhanden without calling the store.
    nr_ = 0;
    const auto s = arc_satz_lesen(medi_satz_nr);
    if (!s) return false;
    nr_ = medi_satz_nr;
    gelesen_ = *s;
    felder_setzen(archiv_felder(*s));
    return true;
}

void Tmedika_arch_aend::Button1Click() {
    const Archivfelder f = felder();
    if (const auto fehler = archiv_pruefen(f)) {
        meldung(*fehler, MeldungArt::Information);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The record as it was read goes along with the new one, so the store can compare it with what
    // the file holds now.
    const ArcAenderung e = nr_ > 0 ? arc_satz_aendern(nr_, gelesen_, archiv_satz_aus(f)) : ArcAenderung::NichtVorhanden;
    QApplication::restoreOverrideCursor();
    if (e == ArcAenderung::NichtVorhanden) return neu_zeigen();
    if (e == ArcAenderung::Fehler) {
        meldung(kArcAenderFehler, MeldungArt::Fehler);
        return;
    }
    felder_leeren();
    listen_erneuern();
    liste_zeigen(1);
    // Set before reject, as on each closing path of this class.
    schliessen_erlaubt_ = true;
    reject();
}

void Tmedika_arch_aend::Button2Click() {
    // No is the preset answer, so a hasty Enter deletes nothing.
    if (frage(kArcLoeschFrage, MeldungArt::Information, Knoepfe::JaNein, Vorgabe::Nein) != Antwort::Ja) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ArcAenderung e = nr_ > 0 ? arc_satz_entfernen(nr_, gelesen_) : ArcAenderung::NichtVorhanden;
    QApplication::restoreOverrideCursor();
    if (e == ArcAenderung::NichtVorhanden) return neu_zeigen();
    if (e == ArcAenderung::Fehler) {
        meldung(kArcLoeschFehler, MeldungArt::Fehler);
        return;
    }
    // The editor closes before the table opens. If the deleted record was the only one, oeffnen
    // shows its message instead of an empty table.
    schliessen_erlaubt_ = true;
    reject();
    // The remaining records, as the menu opens the table.
    TMedika_archiv_anz::instanz()->oeffnen();
}

void Tmedika_arch_aend::neu_zeigen() {
    meldung(kDateiGeaendert, MeldungArt::Warnung);
    if (nr_ > 0) medi_satz_nr = SatzDatei(arc_pfad(), sizeof(TArchiv_satz)).neue_stelle(nr_, &gelesen_);
    // The search can end without a place; then record 1 is shown. If that cannot be read either,
    // ausgeben returns false with nr_ at 0 and the fields are emptied.
    if (medi_satz_nr < 1) medi_satz_nr = 1;
    if (!ausgeben()) felder_leeren();
}

void Tmedika_arch_aend::Button3Click() {
    schliessen_erlaubt_ = true;
    reject();
    // The archive table sets aufruf_aus_editor to 0 before it opens this window, so closing from
    // there refreshes the main window.
    if (aufruf_aus_editor == 0) medi_haupt_erneuern();
}
