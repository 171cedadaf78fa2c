#include "costs_addresses/tadress_anz.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "appearance/listen_teile.h"
#include "costs_addresses/adressbuch.h"
#include "platform/gui/listen_fenster.h"
#include "platform/gui/einzelfenster.h"
#include "costs_addresses/kosten_adressen_texte.h"
#include "costs_addresses/kosten_fenster_teile.h"
#include "costs_addresses/kosten_haken.h"
#include "costs_addresses/tadress_dat.h"
#include "platform/befehl_namen.h"
#include "platform/gui/anordnung.h"
#include "platform/meldung.h"
#include "platform/gui/modal.h"
#include "storage/globale.h"
#include "storage/satz_datei.h"

namespace {
constexpr int kSpalten = 12;

}  // namespace

namespace {
Einzelfenster<Tadress_anz> einzel;
}  // namespace

Tadress_anz* Tadress_anz::instanz() { return einzel.holen(); }

void Tadress_anz::freigeben() { einzel.freigeben(); }

Tadress_anz::Tadress_anz(QWidget* parent) : TFenster(parent), rahmen_(new TFilterGrid, Zeilenfamilie::B) {
    setObjectName(QStringLiteral("adress_anz"));
    setWindowTitle(QStringLiteral("Adressen bearbeiten"));
    listenfenster_einrichten(this, 900);
    QSplitter* teiler = felder_bauen();
    knopfleiste_bauen();
    listenfenster_anordnen(this, teiler, Panel1, FilterGrid1, kSpalten);
    verbindungen();
    arbeitsflaeche_fuellen();
}

// The list above its remark.
QSplitter* Tadress_anz::felder_bauen() {
    FilterGrid1 = rahmen_.grid();
    FilterGrid1->setObjectName(QStringLiteral("FilterGrid1"));
    FilterGrid1->titel_sortierung_setzen(false);
    FilterGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    return liste_mit_bemerkung(this, FilterGrid1, &GroupBox1, &Memo1);
}

void Tadress_anz::knopfleiste_bauen() {
    Button1 = leisten_knopf(this, 1, QStringLiteral("Bearbeiten"));
    Button2 = leisten_knopf(this, 2, QStringLiteral("Beenden"));
    Button4 = leisten_knopf(this, 4, QStringLiteral("Export nach *.csv"));
    Button3 = leisten_knopf(this, 3, QStringLiteral("Hilfe"));
    Panel1 = knopfleiste(this, {Button1, Button2, Button4, Button3});
}

void Tadress_anz::verbindungen() {
    connect(FilterGrid1, &TFilterGrid::klick, this, &Tadress_anz::FilterGrid1Click);
    connect(FilterGrid1, &TFilterGrid::doppelklick, this, &Tadress_anz::FilterGrid1Click);
    connect(Button1, &QPushButton::clicked, this, &Tadress_anz::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tadress_anz::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button4, &QPushButton::clicked, this, &Tadress_anz::Button4Click);
}

void Tadress_anz::daten_ansehen() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TFilterGrid* g = FilterGrid1;
    listen_grid_leeren(g, listen_zeilenhoehe(22));
    Button1->setVisible(true);
    Button1->setEnabled(true);
    const char* titel[kSpalten] = {"Nr. ",    "Anrede", "fachrichtung", "Vorname", "Name",   "Strasse",
                                   "PLZ./Ort", "Tel.",   "Fax",          "Mobil",   "E-Mail", "Internet"};
    for (int c = 0; c < kSpalten; ++c) g->titel_setzen(c, QString::fromUtf8(titel[c]));

    datensatz_nr = 0;
    Memo1->clear();
    const std::vector<TAdress_satz> adressen = adressen_lesen();
    std::vector<QStringList> zeilen;
    for (const TAdress_satz& s : adressen) {
        // The texts without padding to 30 places: its blanks only push centred texts aside.
        zeilen.push_back({QString::number(zeilen.size() + 1) + u' ', s.anrede.get().trimmed(),
                          s.fachrichtung.get().trimmed(), s.vorname.get(), s.name.get(), s.strasse.get(),
                          s.plz_ort.get(), s.telefon.get(), s.fax.get(), s.mobil.get(), s.email.get(),
                          s.internet.get()});
    }
    const int n = static_cast<int>(zeilen.size());
    listen_zeilen_schreiben(g, zeilen);
    if (!adressen.empty()) Memo1->setPlainText(adressen.back().bemerkung.get());
    listen_fuellung_beenden(rahmen_, {kRechts, kLinks, kLinks, kLinks, kLinks, kLinks, kLinks, kMitte, kMitte, kMitte,
                                      kMitte, kMitte},
                            QLatin1StringView("I"));
    // The sort list names "Datum", which no column of this grid has: the rows keep file order.
    rahmen_.fuellung_abschliessen(QStringLiteral("Datum"), Sortierrichtung::Absteigend);
    QApplication::restoreOverrideCursor();
    if (n == 0) {
        meldung(adress_text::kKeineAdressen, MeldungArt::Information);
        ka_zurueckkehren();
        Button1->setEnabled(false);
    }
    nach_vorn(this);
    g->breiten_anpassen();
    if (n > 0) g->setFocus();
}

void Tadress_anz::FilterGrid1Click() {
    datensatz_nr = rahmen_.FilterGrid1Click();
    if (datensatz_nr > 0) datei_einlesen();
}

void Tadress_anz::datei_einlesen() {
    const int nr = datensatz_nr == 0 ? 1 : datensatz_nr;
    if (const auto s = TypDatei<TAdress_satz>(adress_pfad()).lesen(nr)) Memo1->setPlainText(s->bemerkung.get());
}

void Tadress_anz::Button1Click() {
    int nr = datensatz_nr;
    if (nr == 0) nr = FilterGrid1->zelle(0, 1).trimmed().toInt();
    if (nr < 1) return;
    eigener_schluss_ = true;
    close();
    eigener_schluss_ = false;
    editor_oeffnen(nr);
}

void Tadress_anz::editor_oeffnen(int nr) {
    ka_zuruecktreten();
    bool neu = false;
    {
        TAdress_dat editor;
        fenster_faerben(&editor);
        editor.vorbereiten(nr);
        modal_zeigen(&editor);
        neu = editor.liste_neu();
    }
    if (!neu || !ka_befehl(befehl_name::kAdressenbearbeiten)) ka_erneuern();
}

void Tadress_anz::Button2Click() {
    eigener_schluss_ = true;
    close();
    eigener_schluss_ = false;
    ka_erneuern();
}

void Tadress_anz::Button4Click() {
    if (!SatzDatei(adress_pfad(), sizeof(TAdress_satz)).existiert()) return;
    (void)rahmen_.exportieren(this, daten_pfad, 1, kSpalten - 1);  // reports its own outcome
}

void Tadress_anz::closeEvent(QCloseEvent* e) {
    // The close box: the main window comes back.
    if (!eigener_schluss_) ka_zurueckkehren();
    TFenster::closeEvent(e);
}
