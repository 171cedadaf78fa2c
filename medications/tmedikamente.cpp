/*
 * Lists the slots found for gewaehlte_bezeichnung and opens the medication change on the record of
 * a row. daten_ansehen and daten_suchen share fuellen, whose flag alters the search, the alignment
 * of the price and the message for an empty result. FilterGrid1Click puts the record number of the
 * current row into the global medi_satz_nr, from which Button1Click opens the change.
 */
#include "medications/tmedikamente.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>

#include "appearance/fensterfarben.h"
#include "appearance/tabellenstil.h"
#include "medications/medi_listen.h"
#include "medications/medikamente_haken.h"
#include "medications/medikamente_texte.h"
#include "medications/tmedika_aend.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/hilfe.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/labor.h"
#include "storage/globale_saetze.h"

namespace {
// Each row from medikament_zeilen must bring at least 19 cells, as fuellen reads them by position.
constexpr int kSpalten = 19;
const char* const kTitel[kSpalten] = {
    "  Nr.  ",        "Patient",     "Fachrichtung",  "Arzt",       "Medikament",
    "Beschwerden",    "Einnahme am", "Anwendungsart", "Dosierung",  "Wirksamkeit",
    "Nebenwirkungen", "Wirkstoff",   "Inhalt",        "PZN-Nummer", "Verschreibungspfichtig",
    "Preis",          "Gekauft am",  "Haltbar bis",   "Kennnummer"};
}  // namespace

TMedikamente* TMedikamente::instanz() {
    static QPointer<TMedikamente> f;
    if (!f) f = new TMedikamente;
    return f;
}

TMedikamente::TMedikamente(QWidget* parent)
    : TMediListe("TMedikamente", QStringLiteral("Medikamente ansehen/bearbeiten"), Zeilenfamilie::B,
                 QStringLiteral("Bearbeiten"), parent) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    hilfe_kontext_setzen(3850);
    FilterGrid1->titel_sortierung_setzen(true);
    FilterGrid1->spalten_anzahl_setzen(kSpalten);
    aufbauen(FilterGrid1);
    // A double click picks the row as a click does; it opens nothing.
    connect(FilterGrid1, &TFilterGrid::klick, this, &TMedikamente::FilterGrid1Click);
    connect(FilterGrid1, &TFilterGrid::doppelklick, this, &TMedikamente::FilterGrid1Click);
    connect(Button1, &QPushButton::clicked, this, &TMedikamente::Button1Click);
}

int TMedikamente::daten_ansehen() { return fuellen(false); }
int TMedikamente::daten_suchen() { return fuellen(true); }

int TMedikamente::fuellen(bool zeitraum) {
    treffer_anzahl = 0;
    fuellung_beginnen(FilterGrid1, kTitel, kSpalten);
    TFilterGrid* g = FilterGrid1;
    // Off until a row is picked. An empty result returns before FilterGrid1Click, so the button
    // then stays off.
    Button1->setEnabled(false);

    const std::vector<PlatzZeile> zeilen = medikament_zeilen(gewaehlte_bezeichnung, zeitraum);
    // One row more than the hits, for the titles: 3 hits give 4 rows. No hit still gives 2, so
    // that row 1 can be chosen below.
    g->zeilen_anzahl_setzen(std::max<int>(2, static_cast<int>(zeilen.size()) + 1));
    int r = 1;
    for (const PlatzZeile& z : zeilen) {
        for (int c = 0; c < kSpalten; ++c) g->zelle_setzen(c, r, z.zellen[c]);
        ++r;
    }
    treffer_anzahl = static_cast<int>(zeilen.size());

    rahmen_.spalten_standard(true);
    for (int c = 0; c < kSpalten; ++c) {
        // Columns not named below are left-aligned text. Number 18, "Kennnummer", is a whole
        // number like column 0 but centred; the price is centred only in the period search.
        QChar typ = u' ';
        int ausr = kLinks;
        if (c == 0) typ = u'I', ausr = kRechts;
        if (c == 15) typ = u'C', ausr = zeitraum ? kMitte : kRechts;
        if (c == 16 || c == 17) typ = u'D', ausr = kMitte;
        if (c == 18) typ = u'I', ausr = kMitte;
        rahmen_.NewColFeatures1(c, ausr, typ);
    }
    g->setUpdatesEnabled(true);
    // The rows arrive in the order of the search and are put newest purchase first here, so the
    // row chosen next is the latest one.
    rahmen_.fuellung_abschliessen(QStringLiteral("Gekauft am"), Sortierrichtung::Absteigend);
    g->zeile_waehlen(1);
    QApplication::restoreOverrideCursor();
    // The window is not shown without a hit; one already open keeps its place and now has an empty
    // table.
    if (treffer_anzahl == 0) {
        meldung(zeitraum ? kMediKeineImZeitraum : kMediKeineSalvorantesdaten, MeldungArt::Information);
        return 0;
    }
    show();
    raise();
    activateWindow();
    // Takes the top row at once, so medi_satz_nr belongs to this fill and not to an earlier one.
    FilterGrid1Click();
    return treffer_anzahl;
}

void TMedikamente::FilterGrid1Click() {
    // A record that holds the chosen medication in two slots gives two rows, and both lead to the
    // same record.
    medi_satz_nr = rahmen_.FilterGrid1Click();
    Button1->setEnabled(medi_satz_nr >= 1);
}

void TMedikamente::Button1Click() {
    if (medi_satz_nr < 1) return;
    // The lambda captures nothing: medi_satz_nr is global and is read when the lambda runs, not
    // when it is handed over.
    fuer_editor_schliessen([] { Tmedika_aend::aus_liste_oeffnen(medi_satz_nr); });
}
