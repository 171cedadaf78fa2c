#include "costs_addresses/tadress_dat.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

#include "costs_addresses/kosten_adressen_texte.h"
#include "costs_addresses/kosten_haken.h"
#include "platform/gui/anordnung.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/labor.h"
#include "storage/satz_datei.h"

TAdress_dat::TAdress_dat(QWidget* parent) : AdressFormular(6, &adress_listen::editor, parent) {
    setObjectName(QStringLiteral("Adress_dat"));
    setWindowTitle(QStringLiteral("Adressdaten ändern/löschen."));
    hilfe_kontext_setzen(1300);
    Button1 = knopf(1, QStringLiteral("Speichern "));
    Button2 = knopf(2, QStringLiteral("Löschen"));
    Button3 = knopf(3, QStringLiteral("Beenden"));
    Button4 = knopf(4, QStringLiteral("Hilfe"));
    connect(Button1, &QPushButton::clicked, this, &TAdress_dat::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TAdress_dat::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TAdress_dat::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    tab_folge_setzen({Edit[kFelder], Button1, Button2, Button3, Button4});
    resize(860, 480);
}

void TAdress_dat::vorbereiten(int nr) {
    adresse_laden_editor();
    listen_laden();
    felder_leeren();
    liste_zeigen(1);
    datensatz_nr = nr;
    adresse_aendern();
    Edit[1]->setFocus();
}

void TAdress_dat::adresse_aendern() {
    nr_ = datensatz_nr;
    const auto s = TypDatei<TAdress_satz>(adress_pfad()).lesen(nr_);
    gelesen_ = s.has_value();
    if (!s) return;
    gezeigt_ = *s;
    felder_setzen(adress_felder(gezeigt_));
}

void TAdress_dat::Button1Click() {
    if (!gelesen_) return neu_zeigen();
    switch (::adresse_aendern(nr_, gezeigt_, adress_satz_bauen(felder()))) {
        case AdressAenderung::Erledigt: break;
        case AdressAenderung::Veraendert: neu_zeigen(); return;
        case AdressAenderung::Fehler: meldung(adress_text::kSpeicherFehler, MeldungArt::Fehler); return;
    }
    felder_leeren();
    liste_neu_ = true;
    accept();
}

void TAdress_dat::Button2Click() {
    if (frage(adress_text::kWirklichLoeschen, MeldungArt::Warnung, Knoepfe::JaNein, Vorgabe::Nein) == Antwort::Ja) {
        const AdressAenderung r =
            gelesen_ ? adresse_sofortloeschen(nr_, gezeigt_) : AdressAenderung::Veraendert;
        if (r == AdressAenderung::Veraendert) return neu_zeigen();
        if (r == AdressAenderung::Fehler) meldung(adress_text::kLoeschFehler, MeldungArt::Fehler);
    }
    felder_leeren(10);
    liste_neu_ = true;
    accept();
}

void TAdress_dat::neu_zeigen() {
    meldung(kDateiGeaendert, MeldungArt::Warnung);
    if (gelesen_) datensatz_nr = TypDatei<TAdress_satz>(adress_pfad()).neue_stelle(nr_, &gezeigt_);
    felder_leeren();
    adresse_aendern();
}

void TAdress_dat::Button3Click() {
    schliessen_ok = 1;
    liste_neu_ = false;
    accept();
}
