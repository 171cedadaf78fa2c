/*
 * Shows one record of the co-payment book and changes or deletes it. datensatz_nr names the record
 * and zuza_satzanzahl limits the stepping; the step buttons move the number and leave reading and
 * showing to ausgeben. That method keeps the record as read in gezeigt_, and saving and deleting
 * pass this copy along, so that a file changed in the meantime is reported and shown anew by
 * neu_zeigen. vorbereiten has to run before the first ausgeben, because it sets up the form and
 * its buttons.
 */
#include "costs_addresses/zuzahlung_aendern.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/gui/einzelfenster.h"
#include "costs_addresses/kosten_fenster_teile.h"
#include "costs_addresses/kosten_haken.h"
#include "costs_addresses/tadressen.h"
#include "costs_addresses/zuzahlung_texte.h"
#include "platform/befehl_namen.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/meldung.h"
#include "platform/gui/modal.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "storage/zuzahlung.h"

namespace {
Einzelfenster<TForm13> einzel;
}  // namespace

TForm13* TForm13::instanz() { return einzel.holen(); }

void TForm13::freigeben() { einzel.freigeben(); }

TForm13::TForm13(QWidget* parent)
    : ZuzahlungFormular(zuz_text::kEditorTitel, QStringLiteral("Memo1"), &zuz_listen::editor, parent) {
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(zuz_text::kEditorTitel);
    hilfe_kontext_setzen(1250);
    schritte_bauen();
    knopfleiste_bauen();
    verbindungen();
    tab_folge_setzen({Edit[1], Edit[2], Edit[3], Edit[4], Edit[5], DateEdit1, Bemerkung, BtnErster, BtnZurueck,
                      BtnVor, BtnLetzter, CurrencyEdit1, Button1, Button2, Button5, Button3, Button4});
    auswahl_folge_setzen({QStringLiteral("Behandelnder Arzt"), QStringLiteral("Patient"), QStringLiteral("Anlass"),
                          QStringLiteral("Kosten für"), QStringLiteral("Bemerkung")},
                         DateEdit1);
    resize(780, 430);
}

// "Datensatz n von N" with the buttons that step through the book.
void TForm13::schritte_bauen() {
    auto* wahl = new QGroupBox(QStringLiteral("Datensatz wählen"), GroupBox2);
    wahl->setObjectName(QStringLiteral("GroupBox1"));
    auto* zeile = new QHBoxLayout(wahl);
    zeile->setContentsMargins(6, 2, 6, 4);
    LabelNr = new QLabel(wahl);
    LabelNr->setObjectName(QStringLiteral("LabelNr"));
    LabelAnzahl = new QLabel(wahl);
    LabelAnzahl->setObjectName(QStringLiteral("LabelAnzahl"));
    auto schritt = [wahl](const QString& name, const QString& text) {
        auto* b = new QPushButton(text, wahl);
        b->setObjectName(name);
        // In a Qt dialog an auto-default button can react to Enter. A step pressed that way would
        // show another record over what was being typed.
        b->setAutoDefault(false);
        b->setMaximumWidth(40);
        return b;
    };
    BtnErster = schritt(QStringLiteral("BtnErster"), QStringLiteral("<<"));
    BtnZurueck = schritt(QStringLiteral("BtnZurueck"), QStringLiteral("<"));
    BtnVor = schritt(QStringLiteral("BtnVor"), QStringLiteral(">"));
    BtnLetzter = schritt(QStringLiteral("BtnLetzter"), QStringLiteral(">>"));
    zeile->addWidget(new QLabel(QStringLiteral("Datensatz"), wahl));
    zeile->addWidget(LabelNr);
    zeile->addWidget(new QLabel(QStringLiteral("von"), wahl));
    zeile->addWidget(LabelAnzahl);
    zeile->addStretch(1);
    for (QPushButton* b : {BtnErster, BtnZurueck, BtnVor, BtnLetzter}) zeile->addWidget(b);
    raster()->addWidget(wahl, freie_zeile(), 0, 1, 3);
}

void TForm13::knopfleiste_bauen() {
    Button1 = knopf(1, QStringLiteral("Speichern >>"));
    Button2 = knopf(2, QStringLiteral("Löschen !!"));
    Button5 = knopf(5, QStringLiteral("Anschrift"));
    Button3 = knopf(3, QStringLiteral("Beenden"));
    Button4 = knopf(4, QStringLiteral("Hilfe"));
}

void TForm13::verbindungen() {
    connect(Button1, &QPushButton::clicked, this, &TForm13::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm13::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm13::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button5, &QPushButton::clicked, this, &TForm13::Button5Click);
    connect(BtnErster, &QPushButton::clicked, this, &TForm13::erster);
    connect(BtnZurueck, &QPushButton::clicked, this, &TForm13::voriger);
    connect(BtnVor, &QPushButton::clicked, this, &TForm13::naechster);
    connect(BtnLetzter, &QPushButton::clicked, this, &TForm13::letzter);
}

void TForm13::vorbereiten() {
    vorbereiten_gemeinsam();
    GroupBox2->setVisible(true);
    GroupBox3->setVisible(true);
    Button1->setEnabled(true);
    Button2->setEnabled(true);
    Button5->setVisible(true);
}

void TForm13::ausgeben() {
    nach_vorn(this);
    // Written back to the global, so that stepping, saving and deleting work with the same number
    // as the label shows.
    if (datensatz_nr == 0) datensatz_nr = 1;
    LabelNr->setText(QString::number(datensatz_nr));
    LabelAnzahl->setText(QString::number(zuza_satzanzahl));
    knoepfe_setzen();
    // Cleared before the read: if that fails, gezeigt_ still holds an earlier record, and this
    // flag keeps Button1Click and Button2Click from using it.
    satz_da_ = false;
    const auto s = TypDatei<TZuza_satz>(zuz_eigene_datei()).lesen(datensatz_nr);
    if (!s) return;
    gezeigt_ = *s;
    satz_da_ = true;
    felder_setzen(zuz_felder(*s));
    CurrencyEdit1->setValue(s->betrag);
}

void TForm13::knoepfe_setzen() {
    const int n = datensatz_nr, anzahl = zuza_satzanzahl;
    // Opened from a search: no stepping through the book.
    const bool suche = zuza_suchfeld > 0;
    // With 12 records, record 1 allows only the forward buttons and record 12 only the backward
    // ones; a book of one record disables all four. After a search zuza_satzanzahl counts every
    // record read, so stepping would leave the hits.
    BtnErster->setEnabled(!suche && n > 1);
    BtnZurueck->setEnabled(!suche && n > 1);
    BtnVor->setEnabled(!suche && n < anzahl);
    BtnLetzter->setEnabled(!suche && n < anzahl);
}

// Like the other steps this does not save: ausgeben reads the record from the file, and changes
// typed before are replaced.
void TForm13::erster() {
    datensatz_nr = 1;
    ausgeben();
}

void TForm13::voriger() {
    // The limit is checked here as well as in knoepfe_setzen, so the number cannot fall below 1 by
    // stepping, however the method is called.
    if (datensatz_nr > 1) --datensatz_nr;
    ausgeben();
}

void TForm13::naechster() {
    if (datensatz_nr < zuza_satzanzahl) ++datensatz_nr;
    ausgeben();
}

void TForm13::letzter() {
    // With an empty book the number stays as it is, since 0 would be no place in the file.
    if (zuza_satzanzahl > 0) datensatz_nr = zuza_satzanzahl;
    ausgeben();
}

void TForm13::Button1Click() {
    if (!datum_geprueft()) return;
    const QString betrag = betrag_text();
    // Unlike the entry dialog, this handler does not ask for a doctor or pharmacy; besides the
    // date check only the amount is required here.
    if (betrag.isEmpty()) {
        meldung(zuz_text::kEditorPflicht, MeldungArt::Information);
        return;
    }
    const std::optional<ZuzFelder> f = felder_mit_betrag(betrag);
    if (!f) return;
    if (!satz_da_) return neu_zeigen();
    // The shown record is the basis, so what zuz_satz_bauen does not set is carried over from it.
    // gezeigt_ itself stays unchanged, because zuz_aendern needs the old contents beside the new
    // ones.
    zuza_satz = zuz_satz_bauen(*f, gezeigt_);
    int neu = 0;
    // Only Erledigt goes on to close the window. After Fehler it stays open with the typed input;
    // after Veraendert the fields are filled again from the file.
    switch (zuz_aendern(datensatz_nr, gezeigt_, zuza_satz, &neu)) {
        case ZuzAenderung::Erledigt: break;
        case ZuzAenderung::Veraendert: neu_zeigen(); return;
        case ZuzAenderung::Fehler: meldung(zuz_text::kAenderFehler, MeldungArt::Fehler); return;
    }
    // A new date can move the record to another place in the book, so the number reported by the
    // store replaces the old one.
    datensatz_nr = neu;
    zuza_geaendert = 1;
    eigener_schluss();
    // Asks for the search list again after the change; if ka_befehl returns false, the main window
    // is refreshed instead.
    if (!ka_befehl(befehl_name::kDatensuchenZuzahlungsbuch)) ka_erneuern();
}

void TForm13::Button2Click() {
    // "Nein" is the preset answer, so a deletion needs a deliberate "Ja".
    if (frage(zuz_text::kWirklichLoeschen, MeldungArt::Warnung, Knoepfe::JaNein, Vorgabe::Nein) != Antwort::Ja)
        return;
    if (!satz_da_) return neu_zeigen();
    switch (zuz_loeschen(datensatz_nr, gezeigt_)) {
        case ZuzAenderung::Erledigt: break;
        case ZuzAenderung::Veraendert: neu_zeigen(); return;
        case ZuzAenderung::Fehler: meldung(zuz_text::kLoeschFehler, MeldungArt::Fehler); return;
    }
    zuza_geaendert = 1;
    eigener_schluss();
    if (!ka_befehl(befehl_name::kZuzahlungsbuchansehen)) ka_erneuern();
}

void TForm13::neu_zeigen() {
    meldung(kDateiGeaendert, MeldungArt::Warnung);
    const TypDatei<TZuza_satz> datei(zuz_eigene_datei());
    // A search's hits keep their count; the book's own count is the file's.
    if (zuza_suchfeld == 0) zuza_satzanzahl = datei.anzahl();
    // Gets the old place and the old contents, so that the record can be found again after others
    // were inserted or removed before it. Without a shown record there is nothing to look for and
    // the number stays.
    if (satz_da_) datensatz_nr = datei.neue_stelle(datensatz_nr, &gezeigt_);
    ausgeben();
}

void TForm13::Button3Click() {
    eigener_schluss();
    ka_erneuern();
}

void TForm13::Button5Click() {
    // The address entry over this window; its "Beenden" leaves the main window alone.
    TAdressen* a = TAdressen::instanz();
    fenster_faerben(a);
    a->vorbereiten();
    // Set before the modal call, because the address window runs and closes within it.
    aufruf_aus_editor = 1;
    modal_zeigen(a);
    aufruf_aus_editor = 1;
}

// The callers decide themselves what follows the closing, a list command or ka_erneuern. The flag
// keeps closeEvent from refreshing the main window ahead of that, and it is reset because the
// window is reused.
void TForm13::eigener_schluss() {
    eigener_schluss_ = true;
    close();
    eigener_schluss_ = false;
}

void TForm13::closeEvent(QCloseEvent* e) {
    if (!eigener_schluss_) ka_erneuern();  // the close box does what "Beenden" does
    TFenster::closeEvent(e);
}
