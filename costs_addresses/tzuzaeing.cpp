/*
 * Fills the entry dialog for one co-payment, checks what was typed, builds a record from it and
 * stores it, then reads the book and loads the choice lists again. Button1's enabled state keeps
 * the same input from being stored twice: a store or missing required input turns it off, and
 * Edit1Click or betrag_taste turns it on again. The window closes only while schliessen_ok is 1,
 * so vorbereiten has to run before each opening to set it back to 0.
 */
#include "costs_addresses/tzuzaeing.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/gui/einzelfenster.h"
#include "costs_addresses/zuzahlung_texte.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/labor.h"
#include "storage/zuzahlung.h"

namespace {
Einzelfenster<Tzuzaeing> einzel;
}  // namespace

Tzuzaeing* Tzuzaeing::instanz() { return einzel.holen(); }

Tzuzaeing* Tzuzaeing::vorhanden() { return einzel.vorhanden(); }

void Tzuzaeing::freigeben() { einzel.freigeben(); }

Tzuzaeing::Tzuzaeing(QWidget* parent)
    : ZuzahlungFormular(QStringLiteral("Dateneingabe"), QStringLiteral("Edit6"), &zuz_listen::eingabe, parent) {
    setObjectName(QStringLiteral("zuzaeing"));
    setWindowTitle(zuz_text::kEingabeTitel);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    hilfe_kontext_setzen(450);
    CheckBox2 = new QCheckBox(QStringLiteral("Eingabefelder nicht löschen."), GroupBox2);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    raster()->addWidget(CheckBox2, freie_zeile(), 1, 1, 2);

    Button1 = knopf(1, QStringLiteral("Speichern >>"));
    Button2 = knopf(2, QStringLiteral("Beenden"));
    Button3 = knopf(3, QStringLiteral("Hilfe"));
    connect(Button1, &QPushButton::clicked, this, &Tzuzaeing::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tzuzaeing::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    tab_folge_setzen({Edit[1], Edit[2], Edit[3], Edit[4], Edit[5], DateEdit1, Bemerkung, CheckBox2,
                        CurrencyEdit1, Button1, Button2, Button3});
    auswahl_folge_setzen({QStringLiteral("Praxis"), QStringLiteral("Patient"), QStringLiteral("Anlass"),
                          QStringLiteral("Kosten für"), QStringLiteral("Bezeichnung")},
                         CurrencyEdit1);
    resize(760, 400);
}

void Tzuzaeing::Edit1Click() {
    liste_zeigen(1);
    Button1->setEnabled(true);
}

void Tzuzaeing::vorbereiten(const ZuzahlungVorgabe* vorgabe) {
    schliessen_ok = 0;
    vorbereiten_gemeinsam();
    setWindowTitle(zuz_text::kErfassenFuer + stamm_satz.vorname.get() + u' ' + stamm_satz.name.get());
    // Set whether or not values are handed over: ZuzahlungVorgabe carries no patient, so a visit's
    // costs start with the default patient too.
    Edit[3]->setText(vorgabe_patient);
    Edit1Click();
    GroupBox2->setVisible(true);
    GroupBox3->setEnabled(true);
    Button1->setVisible(true);
    if (vorgabe) {
        Edit[1]->setText(vorgabe->fachrichtung);
        Edit[2]->setText(vorgabe->arzt_apotheke);
        Edit[4]->setText(vorgabe->anlass);
        Edit[5]->setText(vorgabe->kosten_fuer);
        DateEdit1->setText(vorgabe->datum);
        CurrencyEdit1->setValue(vorgabe->betrag);
        Bemerkung->clear();  // no remark left from an earlier entry on the visit's record
    } else {
        CurrencyEdit1->setValue(0.0);
    }
    Edit[1]->setFocus();
}

void Tzuzaeing::Button1Click() {
    if (!datum_geprueft()) return;
    const QString betrag = betrag_text();
    // Doctor or pharmacy, date and amount are required by this test. A doctor field holding only
    // blanks counts as empty.
    if (Edit[2]->text().trimmed().isEmpty() || DateEdit1->leer() || betrag.isEmpty()) {
        meldung(zuz_text::kPflichtfelder, MeldungArt::Information);
        Button1->setEnabled(false);  // until the next click into a field
        return;
    }
    const std::optional<ZuzFelder> f = felder_mit_betrag(betrag);
    if (!f) return;
    // zuz_speichern takes no argument: the record reaches it through the global zuza_satz, so this
    // assignment has to come first.
    zuza_satz = zuz_satz_bauen(*f);
    if (!zuz_speichern()) return;  // reported by the store; the fields keep what was typed
    zuza_geaendert = 1;
    setWindowTitle(zuz_text::kErfolg);

    if (!CheckBox2->isChecked()) {
        for (int n = 1; n <= kTextfelder; ++n) Edit[n]->clear();
        Bemerkung->clear();
        DateEdit1->leeren();
        CurrencyEdit1->setValue(0.0);
    }
    // Taken before the lists are reloaded, so that the user gets the same list back. A value
    // outside 1 to 6, such as 0, falls back to list 1.
    const int gezeigt = gezeigte_liste();
    zuz_lesen();
    listen_laden();
    liste_zeigen(gezeigt > 0 && gezeigt <= 6 ? gezeigt : 1);
    // With CheckBox2 ticked the stored values are still in the fields, and a second click would
    // store them again.
    Button1->setEnabled(false);
    // A transfer from a visit stores one record per opening.
    if (kosten_uebernahme == 1.0) {
        // Has to precede close(), because closeEvent runs inside that call and ignores the event
        // while the flag is not 1.
        schliessen_ok = 1;
        close();
    }
}

void Tzuzaeing::Button2Click() {
    schliessen_ok = 1;
    close();
}

void Tzuzaeing::closeEvent(QCloseEvent* e) {
    if (schliessen_ok != 1) {
        e->ignore();
        return;
    }
    TFenster::closeEvent(e);
}

// Switches saving back on and fills an empty date field through heute_setzen(). A date already
// entered stays.
void Tzuzaeing::betrag_taste() {
    Button1->setEnabled(true);
    if (DateEdit1->leer()) DateEdit1->datum_setzen(heute_setzen());
}
