#include "costs_addresses/tadressen.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/gui/einzelfenster.h"
#include "costs_addresses/kosten_adressen_texte.h"
#include "costs_addresses/kosten_haken.h"
#include "platform/gui/anordnung.h"
#include "platform/meldung.h"
#include "storage/auswahllisten.h"
#include "storage/globale.h"
#include "storage/labor.h"

namespace {
Einzelfenster<TAdressen> einzel;
}  // namespace

TAdressen* TAdressen::instanz() { return einzel.holen(); }

void TAdressen::freigeben() { einzel.freigeben(); }

TAdressen::TAdressen(QWidget* parent) : AdressFormular(7, &adress_listen::eingabe, parent) {
    setObjectName(QStringLiteral("Adressen"));
    setWindowTitle(QStringLiteral("Adressdaten erfassen"));
    hilfe_kontext_setzen(1300);
    Button1 = knopf(1, QStringLiteral("Speichern"));
    Button2 = knopf(2, QStringLiteral("Beenden"));
    Button3 = knopf(3, QStringLiteral("Hilfe"));
    Button4 = knopf(4, QStringLiteral("Vorh. Adtessen"));
    connect(Button1, &QPushButton::clicked, this, &TAdressen::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TAdressen::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button4, &QPushButton::clicked, this, &TAdressen::Button4Click);
    tab_folge_setzen({Edit[kFelder], Button1, Button2, Button3, Button4});
    resize(860, 480);
}

void TAdressen::adresse_laden() {
    adresse_laden_eingabe();
    for (int n : {1, 7}) {
        ListBox[n]->clear();
        ListBox[n]->addItems(auswahl::eintraege(adress_listen::eingabe(n)));
    }
}

void TAdressen::vorbereiten(const QString& titel) {
    setWindowTitle(titel.isEmpty() ? QStringLiteral("Adressdaten erfassen") : titel);
    schliessen_ok = 0;
    felder_leeren();
    adresse_laden_eingabe();
    // The editor's loader fills the distinct-value lists and copies them in here.
    adresse_laden_editor();
    listen_laden();
    liste_zeigen(1);
    Edit[1]->setFocus();
}

void TAdressen::Button1Click() {
    schliessen_ok = 1;
    if (!adresse_speichern(adress_satz_bauen(felder()))) {
        // Nothing was stored: the fields keep what was typed.
        meldung(adress_text::kSpeicherFehler, MeldungArt::Fehler);
        return;
    }
    felder_leeren();
    adresse_laden();
    Edit[1]->setFocus();
}

void TAdressen::Button2Click() {
    schliessen_ok = 1;
    const bool aus_editor = aufruf_aus_editor != 0;
    close();
    if (!aus_editor) ka_erneuern();
}

void TAdressen::Button4Click() { liste_zeigen(7); }

void TAdressen::ListBoxClick(int n, QListWidgetItem* eintrag) {
    if (n != 7) {
        AdressFormular::ListBoxClick(n, eintrag);
        return;
    }
    if (!eintrag) return;
    GroupBox3->setTitle(QStringLiteral("Vorhandene Adressen"));
    // The last stored address with that key wins.
    const QString schluessel = adress_schluessel_form(eintrag->text());
    for (const TAdress_satz& s : adressen_lesen())
        if (adress_schluessel_form(adress_anzeige(s)) == schluessel) felder_setzen(adress_felder(s));
}

void TAdressen::closeEvent(QCloseEvent* e) {
    if (schliessen_ok != 1) {
        e->ignore();
        return;
    }
    aufruf_aus_editor = 0;
    TFenster::closeEvent(e);
}
