/*
 * Changes or deletes one stored appointment and notices when the file was altered in the meantime.
 * ausgeben loads the record named by the global datensatz_nr and keeps a copy and its position in
 * gezeigt_ and gezeigt_nr_. Saving and deleting hand both to the store, and ergebnis_melden turns
 * the result into closing, a reload or an error message. On leaving by "Beenden" or after a save,
 * aufruf_aus_editor selects the way back.
 */
#include "vaccinations_appointments/tterm_bearb.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "appearance/fensterfarben.h"
#include "appearance/listen_teile.h"
#include "vaccinations_appointments/termin_haken.h"
#include "vaccinations_appointments/termin_texte.h"
#include "platform/befehl_namen.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/hauptfenster_dienste.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tspinedit.h"
#include "platform/gui/tzeitedit.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/satz_datei.h"
#include "storage/globale_saetze.h"
#include "storage/labor.h"
#include "storage/termine.h"

namespace {
Tterm_bearb*& zeiger() {
    static Tterm_bearb* f = nullptr;
    return f;
}
}  // namespace

Tterm_bearb* Tterm_bearb::instanz() {
    if (!zeiger()) zeiger() = new Tterm_bearb;
    return zeiger();
}

void Tterm_bearb::freigeben() {
    delete zeiger();
    zeiger() = nullptr;
}

Tterm_bearb::Tterm_bearb(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("term_bearb"));
    setWindowTitle(QStringLiteral("Termin bearbeiten"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    hilfe_kontext_setzen(250);
    felder_bauen();
    knopfleiste_bauen();
    // Last of the three builders, since it connects and puts in tab order the widgets that the
    // other two create.
    verbindungen();
    resize(406, 240);
}

void Tterm_bearb::felder_bauen() {
    TerminFeldArt art{QStringLiteral("Edit4"),
                      QStringLiteral("ComboBox2"),
                      QStringLiteral("Edit6"),
                      QStringLiteral("DateEdit2"),
                      QStringLiteral("MaskEdit4"),
                      QStringLiteral("RxSpinEdit2"),
                      QStringLiteral("…"),
                      QString(),
                      QString(),
                      1};
    // felder_ holds the widgets and the members below are further pointers to the same ones. Text
    // set through Edit[4] is therefore what felder_.satz() collects on saving.
    felder_ = termin_felder_bauen(this, art);
    Edit[4] = felder_.patient;
    ComboBox2 = felder_.arzt;
    Edit[6] = felder_.hinweis;
    DateEdit2 = felder_.datum;
    SpeedButton1 = felder_.datum_knopf;
    MaskEdit4 = felder_.zeit;
    SpeedButton2 = felder_.zeit_knopf;
    RxSpinEdit2 = felder_.vorlauf;
    MaskEdit4->setAlignment(Qt::AlignCenter);
    // Row 5 takes the spare height when the window grows, so the rows above it are not pulled
    // apart.
    felder_.raster->setRowStretch(5, 1);
}

void Tterm_bearb::knopfleiste_bauen() {
    Button4 = leisten_knopf(this, 4, QStringLiteral("Datensatz löschen"));
    Button4->setMinimumWidth(Button4->sizeHint().width() + 12);
    Button1 = leisten_knopf(this, 1, QStringLiteral("Speichern"));
    Button2 = leisten_knopf(this, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(this, 3, QStringLiteral("Hilfe"));
    Panel2 = knopfleiste(this, {Button4, Button1, Button2, Button3}, QStringLiteral("Panel2"));
    // Needs a layout already set on the window, as layout() returns null without one.
    layout()->addWidget(Panel2);
}

void Tterm_bearb::verbindungen() {
    connect(Button1, &QPushButton::clicked, this, &Tterm_bearb::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tterm_bearb::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button4, &QPushButton::clicked, this, &Tterm_bearb::Button4Click);
    tab_folge_setzen({Edit[4], ComboBox2, Edit[6], DateEdit2, MaskEdit4, RxSpinEdit2, Button4});
}

void Tterm_bearb::ausgeben() {
    haupt_zuruecktreten();
    if (datensatz_nr == 0) datensatz_nr = 1;
    // Cleared before the read, so that after a failed read no old position is left for a save or
    // delete to work on.
    gezeigt_nr_ = 0;
    // A missing file or record leaves the fields as they were.
    if (const auto s = termin_satz_lesen(datensatz_nr)) {
        // Stays as read while the user types in the fields; it is what the store compares with the
        // record at the position.
        gezeigt_ = *s;
        gezeigt_nr_ = datensatz_nr;
        Edit[4]->setText(s->patient.get());
        ComboBox2->setCurrentText(s->arzt.get());
        Edit[6]->setText(s->hinweis.get());
        DateEdit2->setText(s->datum.get());
        MaskEdit4->setText(s->uhrzeit.get());
        RxSpinEdit2->setValue(s->vorlauf);
    }
    show();
    raise();
    activateWindow();
    Edit[4]->setFocus();
}

void Tterm_bearb::neu_zeigen() {
    meldung(kDateiGeaendert, MeldungArt::Warnung);
    // Passes the old position and the copy to find the place to show now. ausgeben takes a result
    // of 0 as record 1. If nothing had been read, datensatz_nr keeps its value.
    if (gezeigt_nr_ > 0) datensatz_nr = TypDatei<TTermin_satz>(termin_pfad()).neue_stelle(gezeigt_nr_, &gezeigt_);
    ausgeben();  // an empty file leaves the fields as they were
}

// True only for Erledigt, which is the callers' sign to go on and close the window. Both other
// outcomes have been reported to the user by the time false comes back.
bool Tterm_bearb::ergebnis_melden(SatzAenderung ergebnis) {
    switch (ergebnis) {
        case SatzAenderung::Erledigt: return true;
        case SatzAenderung::Veraendert: neu_zeigen(); return false;
        case SatzAenderung::Fehler: meldung(termin_text::kAenderungFehler, MeldungArt::Fehler); return false;
    }
    // Counts a value outside the three cases as not done.
    return false;
}

void Tterm_bearb::Button1Click() {
    if (!felder_.datum_pruefen_melden()) return;
    termin_satz = felder_.satz();
    // Position 0 means that no record was read, so there is nothing to compare. The store is not
    // called, and the result is handled like a changed file.
    const SatzAenderung e = gezeigt_nr_ > 0 ? termin_aendern(gezeigt_nr_, gezeigt_, termin_satz)
                                            : SatzAenderung::Veraendert;
    // A refused or failed change keeps the window open with what was typed.
    if (!ergebnis_melden(e)) return;
    // Leaves through the "Beenden" handler, so that a save and a plain exit take the same way
    // back.
    Button2Click();
}

void Tterm_bearb::Button4Click() {
    // The preset answer is Nein, and any answer but Ja ends the call before the store is touched.
    if (frage(termin_text::kWirklichLoeschen, MeldungArt::Warnung, Knoepfe::JaNein, Vorgabe::Nein) != Antwort::Ja)
        return;
    const SatzAenderung e = gezeigt_nr_ > 0 ? termin_loeschen(gezeigt_nr_, gezeigt_) : SatzAenderung::Veraendert;
    if (!ergebnis_melden(e)) return;
    eigener_schluss_ = true;
    close();
    eigener_schluss_ = false;
    // After a deletion the list command runs, whatever aufruf_aus_editor says; the main window is
    // refreshed here only if that command returns false.
    if (!haupt_befehl(befehl_name::kTerminliste)) haupt_erneuern();
}

void Tterm_bearb::Button2Click() {
    schliessen_ok = 1;
    eigener_schluss_ = true;
    close();
    eigener_schluss_ = false;
    // TTerm_anz sets this to 0 before it opens the editor, so a return from there ends in
    // termin_fenster_beendet.
    if (aufruf_aus_editor == 0)
        termin_fenster_beendet();
    else
        haupt_zurueckkehren();
}

void Tterm_bearb::closeEvent(QCloseEvent* e) {
    // The close box: the main window comes back without a refresh.
    if (!eigener_schluss_) haupt_zurueckkehren();
    TFenster::closeEvent(e);
}
