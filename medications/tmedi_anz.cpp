/*
 * Shows the medication records of the active book in an upper table and the slots and remark of
 * one record in a lower grid. oeffnen checks that there are records, daten_ansehen fills both
 * grids, and a click on a row sends its record number through datei_einlesen to detail_fuellen.
 * The number and the record travel in the globals medi_satz_nr and medi_satz, which the change
 * window uses as well. The upper rows are filled from the first part of each record only; the long
 * rest is read for a single record at a time.
 */
#include "medications/tmedi_anz.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <cstddef>

#include "appearance/fensterfarben.h"
#include "appearance/listen_teile.h"
#include "appearance/tabellenstil.h"
#include "medications/medi_formular.h"
#include "medications/medi_listen.h"
#include "medications/medikamente_haken.h"
#include "medications/medikamente_texte.h"
#include "medications/tmedika_aend.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/hilfe.h"
#include "platform/gui/listen_fuellung.h"
#include "platform/meldung.h"
#include "storage/dateiarten.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "storage/satz_teile.h"

namespace {
// Both detail sizes include a title: 51 columns are the row titles plus 50 slots, 13 rows are the
// column titles plus 12 values per slot.
constexpr int kSpalten = 7, kDetailSpalten = 51, kDetailZeilen = 13;

const char* const kTitel[kSpalten] = {" Nr. ", "Patient", "Fachrichtung", "Arzt", "Preis", "Datum", "Kennnummer"};
const char* const kZeilenTitel[kDetailZeilen - 1] = {
    "Beschwerden",    "Medikament", "Einnahme am", "Anwendungsart", "Dosierung",          "Wirksamkeit",
    "Nebenwirkungen", "Wirkstoff",  "Inhalt",      "PZN-Nummer",    "Verschreibungspfl.", "Haltbar bis"};
}  // namespace

Tmedi_anz* Tmedi_anz::instanz() {
    // The QPointer turns null when the window is destroyed, so the next call builds a new one
    // instead of returning a dangling pointer.
    static QPointer<Tmedi_anz> f;
    if (!f) f = new Tmedi_anz;
    return f;
}

Tmedi_anz::Tmedi_anz(QWidget* parent)
    : TMediListe("Tmedi_anz", QStringLiteral("Medikamente bearbeiten /ansehen"), Zeilenfamilie::C,
                 QStringLiteral("Bearbeiten >>"), parent),
      rahmen2_(new TFilterGrid, Zeilenfamilie::C) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    hilfe_kontext_setzen(950);
    // Must come before teiler_bauen, which puts the FilterGrid2 set here into the layout.
    gitter_einrichten();
    aufbauen(teiler_bauen());
    verbindungen();
}

void Tmedi_anz::gitter_einrichten() {
    FilterGrid1->titel_sortierung_setzen(true);
    FilterGrid1->spalten_anzahl_setzen(kSpalten);
    FilterGrid2 = rahmen2_.grid();
    FilterGrid2->setObjectName(QStringLiteral("FilterGrid2"));
    FilterGrid2->titel_sortierung_setzen(false);
    FilterGrid2->setSelectionMode(QAbstractItemView::NoSelection);
    FilterGrid2->spalten_anzahl_setzen(kDetailSpalten);
    FilterGrid2->zeilen_anzahl_setzen(kDetailZeilen);
}

QSplitter* Tmedi_anz::teiler_bauen() {
    GroupBox1 = bemerkung_box(this, &Memo1);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    GroupBox1->setMinimumWidth(240);
    // The slots below the table, the remark beside them.
    auto* unten = new QWidget(this);
    auto* unten_lay = new QHBoxLayout(unten);
    unten_lay->setContentsMargins(0, 0, 0, 0);
    unten_lay->addWidget(FilterGrid2, 3);
    unten_lay->addWidget(GroupBox1, 1);
    auto* teiler = new QSplitter(Qt::Vertical, this);
    teiler->setChildrenCollapsible(false);
    teiler->addWidget(FilterGrid1);
    teiler->addWidget(unten);
    teiler->setStretchFactor(0, 1);
    teiler->setStretchFactor(1, 0);
    return teiler;
}

void Tmedi_anz::verbindungen() {
    connect(FilterGrid1, &TFilterGrid::klick, this, &Tmedi_anz::FilterGrid1Click);
    connect(FilterGrid1, &TFilterGrid::doppelklick, this, &Tmedi_anz::FilterGrid1DblClick);
    connect(Button1, &QPushButton::clicked, this, &Tmedi_anz::Button1Click);
}

bool Tmedi_anz::oeffnen() {
    // Steps back before the check, so the branch without records has to undo it with
    // medi_haupt_zurueckkehren.
    medi_haupt_zuruecktreten();
    setWindowTitle(QStringLiteral("Medikamente bearbeiten/ansehen"));
    auswahl_code = 8;
    hilfe_kontext_setzen(950);
    // The table reads the file itself; here only whether it holds a record.
    medi_satz_anzahl =
        aktives_buch.isEmpty() ? 0 : SatzDatei(buch_datei(endung::kMed), sizeof(TMedi_satz)).anzahl();
    if (aktives_buch.isEmpty() || medi_satz_anzahl < 1) {
        meldung(kMediKeineDaten, MeldungArt::Information);
        medi_haupt_zurueckkehren();
        return false;
    }
    daten_ansehen();
    // daten_ansehen leaves the details of the last record in the file below; after the sort by
    // date that need not be the selected row. This call brings the lower grid, medi_satz_nr and
    // Button1 in line with the table.
    FilterGrid1Click();
    FilterGrid1->setFocus();
    return true;
}

void Tmedi_anz::daten_ansehen() {
    treffer_anzahl = 0;
    fuellung_beginnen(FilterGrid1, kTitel, kSpalten);
    liste_stylen(FilterGrid2);
    // A stored height counts only above 10: 11 is used as it is, while 10 or an unset 0 gives 19.
    detail_hoehe_setzen(FilterGrid2, kDetailZeilen, stamm_satz.spaltenhoehe > 10 ? stamm_satz.spaltenhoehe : 19);
    TFilterGrid* g = FilterGrid1;
    GroupBox1->setTitle(QStringLiteral("Bemerkung"));

    TypDatei<TMedi_satz> datei(buch_datei(endung::kMed));
    if (!aktives_buch.isEmpty() && datei.existiert()) {
        // No record is picked while the table is filled; datei_einlesen would take this 0 as
        // record 1.
        medi_satz_nr = 0;
        // One title row plus one row per record, at least 2: an empty file still gets one blank
        // row, and 5 records need 6 rows.
        g->zeilen_anzahl_setzen(std::max(2, datei.anzahl() + 1));
        // The rows need only the head of each record (specialty to price), not its slots and
        // remark: only that part is read. A damaged tail ends the reading; the rows read so far stay.
        int letzter = 0;
        // The number of bytes from the start of the record to the end of `preis`. Fields behind it
        // are not read, so a column that needs one of them requires a larger part here.
        const int kopf = static_cast<int>(offsetof(TMedi_satz, preis) + sizeof(TMedi_satz::preis));
        (void)teile_durchlaufen(datei, {{0, kopf}}, [&](int n, const TMedi_satz& s) {
            const QStringList zellen = medi_tabellen_zeile(n, s);
            // Row 0 holds the titles, so record n goes to row n. This holds only until the sort
            // below moves the rows.
            for (int c = 0; c < kSpalten; ++c) g->zelle_setzen(c, n, zellen[c]);
            ++treffer_anzahl;
            letzter = n;
            return true;
        });
        // The last record read whole: its slots and remark below, and in medi_satz.
        if (letzter > 0 && datei.SatzDatei::lesen(letzter, &medi_satz)) detail_fuellen(medi_satz);
    }
    // The types that follow stand in the order of kTitel; a new column needs an entry in both
    // places and a higher kSpalten.
    rahmen_.spalten_standard(true);
    fuellung_abschliessen(rahmen_,
                          {{u'I', kRechts},
                           {u' ', kLinks},
                           {u' ', kLinks},
                           {u' ', kLinks},
                           {u'C', kRechts},
                           {u'D', kMitte},
                           {u'I', kMitte}},
                          QStringLiteral("Datum"), Sortierrichtung::Absteigend);
    liste_vorne_zeigen(this, g);
}

void Tmedi_anz::detail_fuellen(const TMedi_satz& s) {
    TFilterGrid* g = FilterGrid2;
    g->setUpdatesEnabled(false);
    g->leeren();
    g->zeilen_anzahl_setzen(kDetailZeilen);
    // Column 0 belongs to the row titles, so that the column number is also the slot number from 1
    // to 50.
    for (int i = 1; i < kDetailSpalten; ++i) g->titel_setzen(i, QStringLiteral("Medikament ") + QString::number(i));
    for (int r = 1; r < kDetailZeilen; ++r) g->zelle_setzen(0, r, QString::fromUtf8(kZeilenTitel[r - 1]));
    for (int i = 1; i < kDetailSpalten; ++i) {
        const Medikamentplatz p = platz_lesen(s, i);
        // The order must match kZeilenTitel, since both are read with r - 1: row 8 takes entry 7,
        // "Wirkstoff" and p.wirkstoff.
        const QString werte[kDetailZeilen - 1] = {p.beschwerden,
                                                  p.medikament,
                                                  p.anwenden_am,
                                                  p.anwendungsart,
                                                  p.dosierung,
                                                  p.wirksamkeit,
                                                  p.nebenwirkungen,
                                                  p.wirkstoff,
                                                  p.inhalt,
                                                  p.pzn_nummer,
                                                  p.verschreibungspflichtig,
                                                  p.haltbar_bis};
        for (int r = 1; r < kDetailZeilen; ++r) g->zelle_setzen(i, r, werte[r - 1]);
    }
    Memo1->setPlainText(bemerkung_lesen(s));
    rahmen2_.spalten_standard(true);
    // One equal entry per column, text aligned left; the empty title names no column to sort by,
    // as the slots keep their order.
    fuellung_abschliessen(rahmen2_, std::vector<SpaltenTyp>(kDetailSpalten, {u' ', kLinks}), QString(),
                          Sortierrichtung::Aufsteigend, false);
}

void Tmedi_anz::datei_einlesen() {
    const int nr = medi_satz_nr == 0 ? 1 : medi_satz_nr;
    if (aktives_buch.isEmpty()) return;
    const auto s = TypDatei<TMedi_satz>(buch_datei(endung::kMed)).lesen(nr);
    // When the record cannot be read, medi_satz and the lower grid keep the record shown before.
    if (!s) return;
    medi_satz = *s;
    detail_fuellen(medi_satz);
}

void Tmedi_anz::FilterGrid1Click() {
    // The number comes from the list frame and not from the grid row, because sorting separates
    // row and record. A value below 1 means no record: the details stay and "Bearbeiten >>" is
    // disabled.
    medi_satz_nr = rahmen_.FilterGrid1Click();
    if (medi_satz_nr > 0) datei_einlesen();
    Button1->setEnabled(medi_satz_nr > 0);
}

void Tmedi_anz::FilterGrid1DblClick() {
    // Picks the row first, so that the change window opens on the record under the double click
    // even if no single click was handled before.
    FilterGrid1Click();
    if (medi_satz_nr > 0) Button1Click();
}

void Tmedi_anz::Button1Click() {
    if (medi_satz_nr < 1) medi_satz_nr = 1;
    // The lambda captures nothing: it reads the global medi_satz_nr when it runs, so the number
    // must still be right at that moment.
    fuer_editor_schliessen([] { Tmedika_aend::aus_liste_oeffnen(medi_satz_nr); });
}
