/*
 * Lets the user choose what a cost calculation selects on and for which period, then opens the
 * matching result list. vorbereiten resets the reused window for each opening: pick lists, year
 * bounds and default choice. The radio buttons lead to wahl_zeigen, which switches field and list
 * and records the kind in berechnungs_art. Button1Click writes the choice into the globals, reads
 * it back as a KostenWahl and hands that to the TKostenliste picked by the command's flags. The
 * main window steps back before this and is called back if no list appears.
 */
#include "costs_addresses/tmed_ausw.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/gui/einzelfenster.h"
#include "costs_addresses/kosten_adressen_texte.h"
#include "costs_addresses/kosten_haken.h"
#include "costs_addresses/tkosten_liste.h"
#include "platform/gui/tspinedit.h"
#include "platform/meldung.h"
#include "storage/auswahllisten.h"
#include "storage/dateiarten.h"
#include "storage/globale.h"
#include "storage/labor.h"
#include "storage/satz/medi_satz.h"
#include "storage/satz_datei.h"

namespace {

// A year of the reader's range; an empty range gives this year.
int jahr_aus(const QString& text) {
    // " 2019 " gives 2019, while "", "abc", "0" and "-5" give the current year.
    bool ok = false;
    const int j = text.trimmed().toInt(&ok);
    return ok && j > 0 ? j : QDate::currentDate().year();
}
}  // namespace

namespace {
Einzelfenster<TMed_ausw> einzel;
}  // namespace

TMed_ausw* TMed_ausw::instanz() { return einzel.holen(); }

void TMed_ausw::freigeben() { einzel.freigeben(); }

TMed_ausw::TMed_ausw(QWidget* parent) : BerechnungsWahl(parent) {
    setObjectName(QStringLiteral("Med_ausw"));
    setWindowTitle(QStringLiteral("Berechnung"));
    hilfe_kontext_setzen(1400);
    // Creates the controls that the lines below use, so it has to come before the spinners are set
    // and the signals connected.
    bauen(3, 1900, [this](QGridLayout* links) { wahl_anlegen(links); },
          [this](QVBoxLayout* listen) { listen_anlegen(listen); });
    const int heuer = QDate::currentDate().year();
    for (int n : {1, 2, 3}) RxSpinEdit[n]->setValue(heuer);
    verbinden();

    CheckBox1->setChecked(true);
    RadioButton1->setChecked(true);
    // setChecked does not emit clicked, so the field and list for the ticked button are switched
    // by hand.
    wahl_zeigen(1);
    resize(720, 380);
}

void TMed_ausw::wahl_anlegen(QGridLayout* links) {
    RadioButton1 = new QRadioButton(QStringLiteral("Fachrichtung"), Panel1);
    RadioButton2 = new QRadioButton(QStringLiteral("Arzt"), Panel1);
    RadioButton4 = new QRadioButton(QStringLiteral("Medikament"), Panel1);
    Edit1 = new QLineEdit(Panel1);
    Edit2 = new QLineEdit(Panel1);
    Edit4 = new QLineEdit(Panel1);
    int r = 0;
    // The number names the controls and equals the kind used in wahl_zeigen. There is no 3, so the
    // grid row is counted separately: 1, 2 and 4 go to rows 0, 1 and 2.
    for (auto [knopf, feld, name] : {std::tuple{RadioButton1, Edit1, 1}, std::tuple{RadioButton2, Edit2, 2},
                                     std::tuple{RadioButton4, Edit4, 4}}) {
        knopf->setObjectName(QStringLiteral("RadioButton%1").arg(name));
        feld->setObjectName(QStringLiteral("Edit%1").arg(name));
        feld->setMinimumWidth(260);
        links->addWidget(knopf, r, 0);
        links->addWidget(feld, r, 1, 1, 4);
        ++r;
    }
    // The first two terms cannot be typed and come from their lists; the medication may also be
    // typed, up to 250 characters.
    Edit1->setReadOnly(true);
    Edit2->setReadOnly(true);
    Edit4->setMaxLength(250);
}

void TMed_ausw::listen_anlegen(QVBoxLayout* listen) {
    // The pairs hold the addresses of the member pointers, so the loop can store the new lists in
    // the members.
    for (auto [liste, n] : {std::pair{&ListBox1, 1}, std::pair{&ListBox2, 2}, std::pair{&ListBox4, 4}}) {
        *liste = new QListWidget(GroupBox1);
        (*liste)->setObjectName(QStringLiteral("ListBox%1").arg(n));
        (*liste)->setMinimumSize(240, 200);
        listen->addWidget(*liste);
    }
}

void TMed_ausw::verbinden() {
    connect(RadioButton1, &QRadioButton::clicked, this, &TMed_ausw::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TMed_ausw::RadioButton2Click);
    connect(RadioButton4, &QRadioButton::clicked, this, &TMed_ausw::RadioButton4Click);
    liste_fuellt(ListBox1, Edit1);
    liste_fuellt(ListBox2, Edit2);
    liste_fuellt(ListBox4, Edit4);
    // Spinners 1 and 2 are the two years, 4 and 5 the two quarters; each pair shares one handler.
    // Spinner 3, the year of the quarters, has no partner and is not connected here.
    for (int n : {1, 2}) connect(RxSpinEdit[n], &QSpinBox::valueChanged, this, [this] { jahre_vorwaerts(); });
    for (int n : {4, 5}) connect(RxSpinEdit[n], &QSpinBox::valueChanged, this, [this] { quartale_vorwaerts(); });
    connect(Button1, &QPushButton::clicked, this, &TMed_ausw::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TMed_ausw::Button2Click);
}

// Takes the state for this opening; medikamente tells whether a choice by medication is offered.
// The lists are emptied first because the window is reused and the entries would otherwise double.
void TMed_ausw::vorbereiten(bool medikamente) {
    ListBox1->clear();
    ListBox1->addItems(auswahl::eintraege(kosten_listen::kFachrichtung));
    ListBox1->sortItems();
    ListBox2->clear();
    ListBox2->addItems(auswahl::eintraege(kosten_listen::kArzt));
    ListBox2->sortItems();
    ListBox4->clear();
    ListBox4->addItems(auswahl::eintraege(kosten_listen::kMedikament));
    ListBox4->sortItems();
    setWindowTitle(QStringLiteral("Berechnung"));
    Edit1->clear();
    // The year bounds come from this opening's reader; the quarters start at 1.
    const int von = jahr_aus(zuza_jahr_von), bis = std::max(von, jahr_aus(zuza_jahr_bis));
    // A new range can push the old value to a bound, as 2024 becomes 2020 in 2015 to 2020. The
    // blocker keeps that from starting the year handler while the other spinners still have old
    // bounds. An upper year below the lower one has already been raised to it.
    for (int n : {1, 2, 3}) {
        const QSignalBlocker sperre(RxSpinEdit[n]);
        RxSpinEdit[n]->setRange(von, bis);
    }
    // The blockers are gone by now, so these calls do send signals. For a book from 2018 to 2021,
    // spinner 1 gets 2018 and spinners 2 and 3 get 2021.
    RxSpinEdit[1]->setValue(von);
    RxSpinEdit[2]->setValue(bis);
    RxSpinEdit[3]->setValue(bis);
    RxSpinEdit[4]->setValue(1);
    RxSpinEdit[5]->setValue(1);
    // Ticking a box that is already ticked sends no signal, so its handler is called directly in
    // that case.
    if (CheckBox1->isChecked()) CheckBox1Click();
    else CheckBox1->setChecked(true);
    such_art = 1;
    RadioButton4->setEnabled(medikamente);
    // The window may still have the medication button ticked from an earlier opening; a disabled
    // button must not remain the choice.
    if (!medikamente && RadioButton4->isChecked()) RadioButton1->setChecked(true);
    wahl_zeigen(1);
    RadioButton1->setChecked(true);
}

void TMed_ausw::showEvent(QShowEvent* e) {
    TFenster::showEvent(e);
    // Another button may be ticked when the window appears. As setChecked does not emit clicked,
    // the handler is called explicitly.
    if (!RadioButton1->isChecked()) {
        RadioButton1->setChecked(true);
        RadioButton1Click();
    }
    Edit1->setFocus();
}

// Turns on the field and list whose kind equals art and turns the other two off. The kind must be
// 1, 2 or 4; with another number no row would be on.
void TMed_ausw::wahl_zeigen(int art) {
    berechnungs_art = art;
    const struct {
        QLineEdit* feld;
        QListWidget* liste;
        int art;
        const char* titel;
    } wahl[] = {{Edit1, ListBox1, 1, "Fachrichtung"}, {Edit2, ListBox2, 2, "Praxis"}, {Edit4, ListBox4, 4, "Medikamente"}};
    for (const auto& w : wahl) {
        const bool an = w.art == art;
        wahl_zeile_zeigen(w.feld, w.liste, an);
        if (an) {
            GroupBox1->setTitle(QString::fromUtf8(w.titel));
            w.feld->setFocus();
        }
    }
}

void TMed_ausw::RadioButton1Click() { wahl_zeigen(1); }
void TMed_ausw::RadioButton2Click() { wahl_zeigen(2); }
void TMed_ausw::RadioButton4Click() { wahl_zeigen(4); }

// Builds the five label texts for zeitraum_setzen. Quarters 1 to 3 of 2020 give "Quartal", "1",
// "bis", "3", "2020"; the years 2018 to 2021 give "Jahr", "2018", "bis", "2021" and an empty text.
QStringList TMed_ausw::zeitraum_texte() const {
    if (CheckBox2->isChecked())
        return {QStringLiteral("Quartal"), quartal_von_text, QStringLiteral("bis"), quartal_bis_text, jahr_bis_text};
    return {QStringLiteral("Jahr"), jahr_von_text, QStringLiteral("bis"), jahr_bis_text, QString()};
}

void TMed_ausw::Button1Click() {
    if (Edit1->text().isEmpty() && Edit2->text().isEmpty() && Edit4->text().isEmpty()) {
        meldung(kosten_text::kKeinBegriff, MeldungArt::Information);
        return;
    }
    // Has to come before kosten_wahl_aus_globalen, which builds the choice from the globals.
    if (RadioButton1->isChecked()) auswahl_uebernehmen(1, Edit1->text());
    else if (RadioButton2->isChecked()) auswahl_uebernehmen(2, Edit2->text());
    else auswahl_uebernehmen(4, Edit4->text());
    gewaehlte_bezeichnung = Edit4->text();
    const KostenWahl wahl = kosten_wahl_aus_globalen();

    // From here on the main window is in the background, so a path that ends without a list must
    // call ka_zurueckkehren.
    ka_zuruecktreten();
    if (berechnung_medikamente == 1) {
        TKostenliste* liste = TKostenliste::instanz(KostenArt::Medikamente);
        liste->zeitraum_setzen(zeitraum_texte());
        liste->setWindowTitle(berechnungs_art == 1   ? QStringLiteral("Berechnung nach Fachrichtung")
                              : berechnungs_art == 2 ? QStringLiteral("Berechnung nach Arzt")
                                                     : QStringLiteral("Berechnung für ") + auswahl_begriff);
        // The command has read the medications for this choice; whether there are still some
        // the file's length tells.
        medi_satz_anzahl =
            aktives_buch.isEmpty() ? 0 : SatzDatei(buch_datei(endung::kMed), sizeof(TMedi_satz)).anzahl();
        // Without an open book the count is 0 and no file is asked, so this branch covers both
        // cases.
        if (medi_satz_anzahl < 1) {
            meldung(kosten_text::kKeineMedikamente, MeldungArt::Information);
            accept();
            ka_zurueckkehren();
            return;
        }
        accept();
        // The return value is not needed, since the medication list shows itself even without
        // rows. The click that follows loads the details of the selected row.
        liste->daten_ansehen(wahl);
        liste->FilterGrid1Click();
        liste->FilterGrid1->setFocus();
        return;
    }
    // Reached only when the medication flag is not set; the total cost flag then decides, and the
    // doctor list is the remaining case.
    TKostenliste* liste =
        TKostenliste::instanz(berechnung_gesamtkosten == 1 ? KostenArt::Gesamt : KostenArt::Arzt);
    liste->zeitraum_setzen(zeitraum_texte());
    accept();
    liste->setWindowTitle(QStringLiteral("Berechnung für ") + (berechnungs_art == 1 ? Edit1->text() : Edit2->text()));
    if (liste->daten_ansehen(wahl)) liste->FilterGrid1Click();
    else ka_zurueckkehren();  // nothing matched: the message is shown, the main window comes back
}

// Leaves without a calculation: the globals are not written and no list is opened.
void TMed_ausw::Button2Click() {
    accept();
    ka_erneuern();
}
