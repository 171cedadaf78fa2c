/*
 * Fills a grid with co-payment records and passes the picked one on to the editor. Both fillings,
 * daten_ansehen for the whole book and suchenlauf for the hits, take the same path: leeren, a loop
 * over the records read, zeilen_schreiben, then the closing calls on the frame. Filtergrid1Click
 * copies the number in column 0 to the global datensatz_nr, through which the editor finds its
 * record. eigener_schluss_ tells closeEvent whether the window's own code or the user is closing
 * it.
 */
#include "costs_addresses/tzuzbearbeiten.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "appearance/listen_teile.h"
#include "platform/gui/listen_fenster.h"
#include "platform/gui/einzelfenster.h"
#include "costs_addresses/kosten_fenster_teile.h"
#include "costs_addresses/kosten_haken.h"
#include "costs_addresses/zuzahlung_aendern.h"
#include "costs_addresses/zuzahlung_texte.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/dialoge.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/zuzahlung.h"

namespace {
constexpr int kSpalten = 10;


// Same order as the cells zuz_zellen returns. A column moved here has to move there too, and in
// the alignments of zeilen_schreiben and the caption row of the export.
const QStringList kListenTitel = {QStringLiteral(" Nr. "), QStringLiteral("Datum"),      QStringLiteral("Quartal"),
                                  QStringLiteral("Patient"), QStringLiteral("Betrag"),  QStringLiteral("Kosten für"),
                                  QStringLiteral("Praxis"),  QStringLiteral("Rubrik"),  QStringLiteral("Anlass"),
                                  QStringLiteral("Bemerkung")};
// Works on a copy, so kListenTitel keeps its own captions; only columns 0 and 6 differ in the
// search list.
QStringList such_titel() {
    QStringList t = kListenTitel;
    t[0] = QStringLiteral("Nr");
    t[6] = QStringLiteral("Wo");
    return t;
}
}  // namespace

namespace {
Einzelfenster<Tzuzbearbeiten> einzel;
}  // namespace

Tzuzbearbeiten* Tzuzbearbeiten::instanz() { return einzel.holen(); }

void Tzuzbearbeiten::freigeben() { einzel.freigeben(); }

Tzuzbearbeiten::Tzuzbearbeiten(QWidget* parent) : TFenster(parent), rahmen_(new TFilterGrid, Zeilenfamilie::B) {
    setObjectName(QStringLiteral("zuzbearbeiten"));
    setWindowTitle(QStringLiteral("Zuzahlungsbuch bearbeiten"));
    listenfenster_einrichten(this, 1000);
    // These two calls set FilterGrid1, Panel1 and the buttons. The arrangement and the connections
    // below use those pointers, so they have to come later.
    felder_bauen();
    knopfleiste_bauen();
    listenfenster_anordnen(this, FilterGrid1, Panel1, FilterGrid1, kSpalten);
    verbindungen();
    arbeitsflaeche_fuellen();
}

void Tzuzbearbeiten::felder_bauen() {
    FilterGrid1 = rahmen_.grid();
    // The grid was created without a parent in the constructor's initialiser list; from here on it
    // belongs to this window.
    FilterGrid1->setParent(this);
    FilterGrid1->setObjectName(QStringLiteral("FilterGrid1"));
    FilterGrid1->setProperty(kFarbrolle, QString::fromLatin1(kRolleListeOhneVerlauf));
    FilterGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

void Tzuzbearbeiten::knopfleiste_bauen() {
    Button1 = leisten_knopf(this, 1, QStringLiteral("Bearbeiten >>"));
    Button2 = leisten_knopf(this, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(this, 3, QStringLiteral("Hilfe"));
    Button4 = leisten_knopf(this, 4, QStringLiteral("Export nach *.csv"));
    Panel1 = knopfleiste(this, {Button1, Button2, Button3, Button4});
}

void Tzuzbearbeiten::verbindungen() {
    connect(FilterGrid1, &TFilterGrid::klick, this, &Tzuzbearbeiten::Filtergrid1Click);
    connect(FilterGrid1, &TFilterGrid::doppelklick, this, [this] {
        // The click handler runs first, so that datensatz_nr and Button1 reflect the row under the
        // double click. On a row without a record Button1 is then disabled and no editor opens.
        Filtergrid1Click();
        if (Button1->isEnabled()) Button1Click();
    });
    connect(Button1, &QPushButton::clicked, this, &Tzuzbearbeiten::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tzuzbearbeiten::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button4, &QPushButton::clicked, this, &Tzuzbearbeiten::Button4Click);
}

// Enables both buttons for the new filling; zeilen_schreiben turns them off again when no row
// results. It therefore has to run before zeilen_schreiben.
void Tzuzbearbeiten::leeren(const QStringList& titel) {
    TFilterGrid* g = FilterGrid1;
    listen_grid_leeren(g, listen_zeilenhoehe(22), false);
    for (int c = 0; c < kSpalten; ++c) g->titel_setzen(c, titel[c]);
    Button1->setEnabled(true);
    Button4->setEnabled(true);
}

// Expects the grid emptied by leeren. The alignments stand for columns 0 to 9 in order: number and
// amount to the right, date centred, the others to the left.
void Tzuzbearbeiten::zeilen_schreiben(const std::vector<QStringList>& zeilen) {
    listen_zeilen_schreiben(FilterGrid1, zeilen);
    listen_fuellung_beenden(rahmen_, {kRechts, kMitte, kLinks, kLinks, kRechts, kLinks, kLinks, kLinks, kLinks, kLinks},
                            QLatin1StringView("ID  C"));
    if (zeilen.empty()) {
        Button1->setEnabled(false);
        Button4->setEnabled(false);
    }
}

void Tzuzbearbeiten::daten_ansehen() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    zuza_satzanzahl = 0;
    leeren(kListenTitel);
    // Drops the pick of an earlier filling. While it is 0, Button1Click takes the number from the
    // first data row.
    datensatz_nr = 0;
    std::vector<QStringList> zeilen;
    // A read error ends the filling; the rows read so far stay.
    for (const TZuza_satz& s : zuz_saetze_lesen()) {
        ++zuza_satzanzahl;
        zeilen.push_back(zuz_zellen(s, zuza_satzanzahl, false));
    }
    zeilen_schreiben(zeilen);
    rahmen_.fuellung_abschliessen(QStringLiteral("Datum"), Sortierrichtung::Absteigend);
    QApplication::restoreOverrideCursor();
}

int Tzuzbearbeiten::suchenlauf(const ZuzSuche& suche) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    zuza_satzanzahl = 0;
    treffer_anzahl = 0;
    leeren(such_titel());
    std::vector<QStringList> zeilen;
    for (const TZuza_satz& s : zuz_saetze_lesen()) {
        ++zuza_satzanzahl;
        // The counter rises for misses too, so a hit keeps its place in the file. If records 2 and
        // 5 of 6 match, the rows carry 2 and 5, zuza_satzanzahl ends at 6 and treffer_anzahl at 2.
        if (zuz_gefunden(s, suche)) zeilen.push_back(zuz_zellen(s, zuza_satzanzahl, true));
    }
    treffer_anzahl = static_cast<int>(zeilen.size());
    zeilen_schreiben(zeilen);
    // File order, no sort icon left from the list.
    FilterGrid1->sortier_spalten_setzen(QStringList{});
    FilterGrid1->sortieren();
    rahmen_.fuellung_abschliessen(QString(), Sortierrichtung::Aufsteigend);
    // Taken back before the message below, so that it appears with the normal pointer.
    QApplication::restoreOverrideCursor();
    if (treffer_anzahl == 0) {
        meldung(zuz_text::kKeineTreffer, MeldungArt::Information);
        zuza_satzanzahl = 0;
    }
    return treffer_anzahl;
}

void Tzuzbearbeiten::suche_zeigen() {
    fenster_offen = 1;
    Tzuzbearbeiten* l = instanz();
    fenster_faerben(l);
    ZuzSuche s;
    s.feld = zuza_suchfeld;
    s.begriff = such_begriff;
    s.exakt = zuza_exakt == 1;
    s.quartal = zuza_suchquartal;
    if (l->suchenlauf(s) < 1) {
        // There is a single instance, which may still be open with an earlier list, so it is
        // closed here as well.
        l->eigener_schluss();
        ka_erneuern();
        return;
    }
    l->setWindowTitle(zuz_text::kListeTitel);
    l->zeigen();
}

void Tzuzbearbeiten::zeigen() {
    nach_vorn(this);
    // zelle takes the column first, then the row. Row 0 holds the captions, so the first record is
    // in row 1; a blank cell there means an empty list and nothing is picked.
    if (FilterGrid1->zeilen_anzahl() > 1 && !FilterGrid1->zelle(0, 1).trimmed().isEmpty())
        FilterGrid1->zeile_waehlen(1);
    Filtergrid1Click();
    FilterGrid1->setFocus();
    FilterGrid1->breiten_anpassen();
}

void Tzuzbearbeiten::Filtergrid1Click() {
    datensatz_nr = rahmen_.FilterGrid1Click();
    Button1->setEnabled(datensatz_nr > 0);
}

void Tzuzbearbeiten::Button1Click() {
    fenster_offen = 1;
    int nr = datensatz_nr;
    // Without a pick the first data row counts: a cell "    7" gives 7. A blank cell gives 0,
    // which the next test refuses.
    if (nr == 0) nr = FilterGrid1->zelle(0, 1).trimmed().toInt();
    if (nr < 1) return;
    datensatz_nr = nr;
    // Closing this way skips ka_zurueckkehren, so the main window is not brought back between the
    // list and the editor.
    eigener_schluss();
    TForm13* e = TForm13::instanz();
    e->vorbereiten();
    e->ausgeben();
}

void Tzuzbearbeiten::Button2Click() {
    eigener_schluss();
    ka_erneuern();
}

void Tzuzbearbeiten::Button4Click() {
    const QString ziel =
        csv_dateiname(datei_speichern_dialog(QStringLiteral("Speichern unter"), daten_pfad, kExportFilter, this));
    if (ziel.isEmpty()) return;
    QStringList zeilen{csv_zeile({QStringLiteral("Datum"), QStringLiteral("Quartal"), QStringLiteral("Patient"),
                                  QStringLiteral("Betrag"), QStringLiteral("Kosten für"), QStringLiteral("Wo"),
                                  QStringLiteral("Rubrik"), QStringLiteral("Anlass"), QStringLiteral("Bemerkung")})};
    // Starts at column 1 and leaves the record number out, which is why the caption row above has
    // nine entries and not ten.
    zeilen += FilterGrid1->export_zeilen(1, kSpalten - 1, 1);
    if (!export_schreiben(ziel, zeilen)) {
        meldung(export_fehler_meldung(ziel), MeldungArt::Fehler);
        return;
    }
    meldung(kExportiert, MeldungArt::Information);
}

// close() delivers closeEvent before it returns, so the flag holds just for that call. It is reset
// because the same window is used again and a later close by the user must still bring the main
// window back.
void Tzuzbearbeiten::eigener_schluss() {
    eigener_schluss_ = true;
    close();
    eigener_schluss_ = false;
}

void Tzuzbearbeiten::closeEvent(QCloseEvent* e) {
    // The close box: the main window comes back.
    if (!eigener_schluss_) ka_zurueckkehren();
    TFenster::closeEvent(e);
}
