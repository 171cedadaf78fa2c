/*
 * Takes in a new medication record, made of header fields and slots for several medications. The
 * slots are kept in the working record arbeit_, which the base class reaches through arbeitssatz,
 * while the header stays in the fields until the save. Button1Click checks both, joins them in the
 * global medi_satz, stores it and returns the form to slot 1. vorbereiten has to run before an
 * opening, because the window is reused and would still hold earlier input.
 */
#include "medications/tmedika_erf.h"

#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <cstring>

#include "medications/medikamente_haken.h"
#include "medications/medikamente_texte.h"
#include "medications/tmedika_arch_erf.h"
#include "platform/datum.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/medlab.h"

Tmedika_erf* Tmedika_erf::instanz() {
    static QPointer<Tmedika_erf> fenster;
    if (!fenster) fenster = new Tmedika_erf;
    return fenster;
}

Tmedika_erf::Tmedika_erf(QWidget* parent)
    : TMediFormular(Art::Erfassen, "Tmedika_erf", parent), arbeit_(std::make_unique<TMedi_satz>()) {
    // Zeroes the record as raw bytes, gaps between the fields included, since Button1Click copies
    // a whole byte range out of it.
    std::memset(arbeit_.get(), 0, sizeof(TMedi_satz));
    setWindowTitle(QStringLiteral("Medikamente erfassen"));
    hilfe_kontext_setzen(3500);
    waehrung->setObjectName(QStringLiteral("Label22"));
    datum_leeren->setObjectName(QStringLiteral("SpeedButton1"));

    // The parts in this order, so that the default focus chain stays as it was.
    QWidget* kennung = kennung_bauen();
    QWidget* extra = platz_extra_bauen();
    aufbauen(kennung, extra, nullptr);
    knopfleiste_bauen();
    verbindungen();
    tab_folge();
    resize(980, 660);
}

QWidget* Tmedika_erf::kennung_bauen() {
    Label15 = new QLabel(QStringLiteral("0"), this);
    Label15->setObjectName(QStringLiteral("Label15"));
    Label15->setFrameShape(QFrame::StyledPanel);
    Label15->setMinimumWidth(80);
    Label15->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* kennung = new QWidget(this);
    auto* kz = new QHBoxLayout(kennung);
    kz->setContentsMargins(0, 0, 0, 0);
    kz->addWidget(Label15);
    kz->addStretch(1);
    return kennung;
}

QWidget* Tmedika_erf::platz_extra_bauen() {
    CheckBox1 = new QCheckBox(kFormularSchliessen, this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    archiv_knopf_bauen(QStringLiteral("Medikamet ins Archiv"));
    auto* extra = new QWidget(this);
    auto* ez = new QHBoxLayout(extra);
    ez->setContentsMargins(0, 0, 0, 0);
    ez->addWidget(CheckBox1);
    ez->addStretch(1);
    ez->addWidget(archiv);
    return extra;
}

void Tmedika_erf::knopfleiste_bauen() {
    Button1 = leisten_knopf_bauen("Button1", QStringLiteral("Speichern"), 110);
    Button2 = leisten_knopf_bauen("Button2", QStringLiteral("Bemerkung"), 110);
    Button3 = leisten_knopf_bauen("Button3", QStringLiteral("Beenden"), 110);
    Button4 = leisten_knopf_bauen("Button4", QStringLiteral("Hilfe"), 110);
    knoepfe_einreihen({Button1, Button2, Button3, Button4});
}

void Tmedika_erf::verbindungen() {
    connect(Button1, &QPushButton::clicked, this, &Tmedika_erf::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TMediFormular::bemerkung_zeigen);
    connect(Button3, &QPushButton::clicked, this, &TMediFormular::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(archiv, &QPushButton::clicked, this, &TMediFormular::Button9Click);
}

// Tab order: header, date, the slot group, then the price.
void Tmedika_erf::tab_folge() {
    // The order is given in full because it differs from the order in which the widgets are built:
    // CheckBox1 and archiv come before the price field.
    tab_folge_setzen({Edit[1],  Edit[2],  Edit[3],  DateEdit1, Edit[4],   Edit[5],   Edit[6],  Edit[14],
                      Edit[7],  Edit[8],  Edit[9],  Edit[10],  Edit[11],  Edit[12],  Edit[13], DateEdit2,
                      CheckBox1, archiv,  CurrencyEdit1, Button1, Button2, Button3, Button4});
}

Tmedika_erf::~Tmedika_erf() = default;

void Tmedika_erf::vorbereiten() {
    daten_zeigen();
    setWindowTitle(QStringLiteral("Medikamente erfassen für ") + stamm_satz.vorname.get() + u' ' +
                   stamm_satz.name.get());
    // The clearing by code runs with anzeigen_ raised; further clearing of these fields belongs
    // between the two assignments.
    anzeigen_ = true;
    kopf_leeren();
    for (int n = 4; n <= 14; ++n) Edit[n]->clear();
    DateEdit2->leeren();
    anzeigen_ = false;
    // Patient and date follow kopf_leeren, which would otherwise wipe these defaults.
    Edit[3]->setText(vorgabe_patient);
    DateEdit1->datum_setzen(QDate::currentDate());
    waehrung->setText(stamm_satz.waehrungsbezeichnung.get());
    Label15->setText(QStringLiteral("0"));
    // Working record, slot number and its label are reset together with the fields; otherwise the
    // empty form would stand over the slots of the record before.
    plaetze_leeren(*arbeit_);
    medikament_nr_ = 1;
    Label13->setText(QStringLiteral("1"));
    listen_laden();
    liste_zeigen(1);
    GroupBox1->setTitle(QStringLiteral("Fachrichtung"));
    schliessen_erlaubt_ = true;
    // Clears the link to an earlier opener. A caller with one of its own must therefore set it
    // after vorbereiten.
    opener_setzen({}, {});
}

void Tmedika_erf::Button1Click() {
    // Every value is checked before anything is written; a refused save keeps the input.
    const Medikamentkopf kopf = kopf_lesen(Label15->text());
    if (const auto fehler = kopf_pruefen(kopf)) {
        meldung(*fehler, MeldungArt::Information);
        return;
    }
    if (!daten_pruefen()) return;
    // Runs after the checks and before the copy below, which takes the slots from arbeit_ and not
    // from the fields.
    dsSpeichern();
    // Becomes true when the call below had to create the file. Only then does a failed store take
    // the file back; one that existed before, with its records, is left alone.
    bool angelegt = false;
    if (!med_datei_bereitstellen(&angelegt)) {
        meldung(kMediDateiFehler, MeldungArt::Fehler);
        return;
    }
    // Starts from zero, so that whatever neither the header nor the slot copy fills is 0 and not
    // left from the record handled before.
    std::memset(&medi_satz, 0, sizeof medi_satz);
    kopf_schreiben(medi_satz, kopf);
    // Copies the bytes from beschwerden up to, but not including, reserve_1. If these lay at
    // offsets 200 and 1000, bytes 200 to 999 would move, 800 in all. The copy relies on the slot
    // fields lying between the two, and a slot field placed outside would not be saved. It comes
    // after kopf_schreiben, so header fields must lie outside the range or they would be
    // overwritten.
    std::memcpy(reinterpret_cast<char*>(&medi_satz) + offsetof(TMedi_satz, beschwerden),
                reinterpret_cast<const char*>(arbeit_.get()) + offsetof(TMedi_satz, beschwerden),
                offsetof(TMedi_satz, reserve_1) - offsetof(TMedi_satz, beschwerden));
    // med_speichern takes no arguments, so both global records are filled before it is called.
    medi_speicher_satz = medi_satz;
    // A failed store has reported itself; the input stays, and no empty file.
    if (!med_speichern()) {
        if (angelegt) med_datei_zuruecknehmen();
        return;
    }

    // The opener is told only after a successful store, and before the form is emptied; without an
    // opener nothing is called.
    if (gespeichert_) gespeichert_();

    // Ready for the next record; price and remark stay.
    anzeigen_ = true;
    kopf_leeren();
    for (int n = 4; n <= 14; ++n) Edit[n]->clear();
    DateEdit2->leeren();
    anzeigen_ = false;
    plaetze_leeren(*arbeit_);
    medikament_nr_ = 1;
    Label13->setText(QStringLiteral("1"));
    // The file has just gained a record, so it is read again before the pick lists are loaded.
    med_lesen();
    listen_laden();
    liste_zeigen(1);
    GroupBox1->setTitle(QStringLiteral("Fachrichtung"));
    fokus_setzen(Edit[1]);
    // Asked last, so the form is already empty and on slot 1 when it closes.
    if (CheckBox1->isChecked()) {
        schliessen_erlaubt_ = true;
        reject();
    }
}


