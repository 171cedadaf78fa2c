/*
 * Enters new lab records through one form instance that is kept and reused. oeffnen() reloads the
 * lists, empties the form and sets aufruf_aus_editor to 0; kopf_uebernehmen() has to come after
 * it, because it fills the emptied header and raises that flag to 1. Button1Click() joins the
 * header, the linked id and the entries held in eintraege_ into labor_speicher_satz and then calls
 * lab_speichern(). When the form closes, the flag decides where control goes.
 */
#include "labs/tlab_erf.h"

#include "platform/gui/modal.h"
#include "storage/auswahl_namen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstring>

#include "labs/labor_haken.h"
#include "labs/labor_texte.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/labor.h"
#include "storage/medlab.h"
#include "storage/satz_datei.h"

namespace {
// Returned by reference, so instanz() can store the new form in it and freigeben() can set it back
// to null.
TLab_erf*& zeiger() {
    static TLab_erf* f = nullptr;
    return f;
}
}  // namespace

TLab_erf* TLab_erf::instanz() {
    if (!zeiger()) zeiger() = new TLab_erf;
    return zeiger();
}

void TLab_erf::freigeben() {
    delete zeiger();
    zeiger() = nullptr;
}

// The order matters: the buttons and CheckBox1 must exist before verbindungen() connects them and
// before the tab order names them.
TLab_erf::TLab_erf(QWidget* parent) : LaborFormular(auswahl::kLabErf, false, parent) {
    setWindowTitle(QStringLiteral("Laborwerte erfassen"));
    hilfe_kontext_setzen(3550);
    versatz_setzen(0, 0, -50);
    felder_bauen();
    knopfleiste_fuellen({{&Button1, "Speichern"}, {&Button2, "Beenden"}, {&Button3, "Hilfe"}});
    verbindungen();
    tab_folge_setzen(
        {Edit[1], Edit[2], Edit[3], Edit[4], DateEdit1, Edit[5], Edit[6], Edit[7], Edit[8], CheckBox1, Button1});
}

void TLab_erf::felder_bauen() {
    Label6 = new QLabel(QStringLiteral("0"), GroupBox2);
    Label6->setObjectName(QStringLiteral("Label6"));
    kennung_beschriften();
    kopf_raster->addWidget(Label6, 5, 1);
    CheckBox1 = new QCheckBox(QStringLiteral("Formular beim Speichern schliessen."), GroupBox4);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    GroupBox4->layout()->addWidget(CheckBox1);
}

void TLab_erf::verbindungen() {
    connect(Button1, &QPushButton::clicked, this, &TLab_erf::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TLab_erf::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
}

int TLab_erf::labor_pruefen() { return ::labor_pruefen(); }

// Label6 is left alone, so after a save the next record keeps the same linked visit; oeffnen()
// resets the id itself. The entries are zeroed before eintrag_zeigen() so that entry 1 appears
// empty.
void TLab_erf::leeren() {
    for (int n = 1; n <= 8; ++n) Edit[static_cast<size_t>(n)]->clear();
    DateEdit1->leeren();
    Memo1->clear();
    std::memset(&eintraege_, 0, sizeof eintraege_);
    labor_nr = 1;
    eintrag_zeigen();
    bemerkung_offen_ = false;
}

void TLab_erf::oeffnen() {
    labor_zuruecktreten();
    Label6->setText(QStringLiteral("0"));
    setWindowTitle(QStringLiteral("Laborwerte erfassen für ") + stamm_satz.vorname.get() + u' ' +
                   stamm_satz.name.get());
    liste_zeigen(1);
    lab_lesen();
    listen_laden();
    leeren();
    // Set after leeren(), which would otherwise wipe the default patient again.
    Edit[3]->setText(vorgabe_patient);
    aufruf_aus_editor = 0;
    // Over a modal window (the record editor, the visit entry) it is one of its windows, in front and usable.
    ohne_warten_zeigen(this);
    Edit[1]->setFocus();
}

// An empty patient in the header never replaces the default one from oeffnen(). With nur_leere a
// default patient already in the field also wins over the visit's patient.
void TLab_erf::kopf_uebernehmen(const LaborKopf& k, bool nur_leere) {
    auto setzen = [nur_leere](QLineEdit* e, const QString& t) {
        if (!nur_leere || e->text().isEmpty()) e->setText(t);
    };
    setzen(Edit[1], k.fachrichtung);
    setzen(Edit[2], k.arzt);
    if (!k.patient.isEmpty()) setzen(Edit[3], k.patient);
    setzen(Edit[4], k.diagnose);
    if (!nur_leere || DateEdit1->leer()) DateEdit1->setText(k.datum);
    Label6->setText(QString::number(k.kennung));
    aufruf_aus_editor = 1;
}

void TLab_erf::Button1Click() {
    eintrag_speichern();
    if (!datum_pruefen_melden()) return;
    SatzDatei datei(lab_pfad(), sizeof(TLabor_satz));
    // Remembered before leer_anlegen(), since existiert() would be true afterwards. If saving
    // fails, the file may be removed only when it was created here; otherwise earlier records
    // would be lost with it.
    const bool neu = !datei.existiert();
    if (neu && !datei.leer_anlegen()) {
        meldung(labor_text::kLabAnlegenFehler, MeldungArt::Fehler);
        return;
    }
    TLabor_satz s{};
    kopf_in_satz(s);
    s.kennung = Label6->text().toInt();
    std::memcpy(s.laborbezeichnung, eintraege_.laborbezeichnung, sizeof s.laborbezeichnung);
    std::memcpy(s.referenzwert, eintraege_.referenzwert, sizeof s.referenzwert);
    std::memcpy(s.laborwert, eintraege_.laborwert, sizeof s.laborwert);
    std::memcpy(s.masseinheit, eintraege_.masseinheit, sizeof s.masseinheit);
    labor_speicher_satz = s;
    // lab_speichern has shown the failure; the fields keep what was typed, and no empty file stays.
    if (!lab_speichern()) {
        if (neu) (void)datei.entfernen();
        return;
    }
    labor_geaendert();
    leeren();
    Edit[1]->setFocus();
    EditClick(1);
    schliessen_ok = CheckBox1->isChecked() ? 1 : 0;
    if (CheckBox1->isChecked()) close();
}

void TLab_erf::Button2Click() {
    schliessen_ok = 1;
    // Read before close(), so nothing that runs during closing can change the decision.
    const bool vom_haupt = aufruf_aus_editor == 0;
    close();
    if (vom_haupt) labor_erneuern();
}

// From the main menu (flag 0) control returns through labor_zurueckkehren(); a form filled by a
// visit window only sets fenster_offen.
void TLab_erf::schliessen_gewaehrt() {
    if (aufruf_aus_editor == 0)
        labor_zurueckkehren();
    else
        fenster_offen = 1;
}
