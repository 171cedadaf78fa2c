/*
 * Lists the whole archive in a grid and hands the picked record to the editor. oeffnen checks that
 * the book has records, daten_ansehen fills, sorts and shows the grid, and FilterGrid1Click turns
 * the current row into the global medi_satz_nr. Button1Click and the editor work on that number,
 * so it has to be taken anew after a fill, which oeffnen does itself.
 */
#include "medications/tmedika_archiv_anz.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "appearance/listen_teile.h"
#include "appearance/tabellenstil.h"
#include "medications/medi_listen.h"
#include "medications/medikamente_haken.h"
#include "medications/medikamente_texte.h"
#include "medications/tmedika_arch_aend.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/hilfe.h"
#include "platform/meldung.h"
#include "platform/gui/modal.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/medlab.h"
#include "storage/satz_datei.h"

namespace {
// Must agree with the titles below and with the list from archiv_zeile, which daten_ansehen reads
// at positions 0 to 17.
constexpr int kSpalten = 18;
const char* const kTitel[kSpalten] = {
    " Nr. ",          "Patient",     "Fachrichtung",  "Arzt",       "Medikament",
    "Beschwerden",    "Einnahme am", "Anwendungsart", "Dosierung",  "Wirksamkeit",
    "Nebenwirkungen", "Wirkstoff",   "Inhalt",        "PZN-Nummer", "Verschreibungspfichtig",
    "Preis",          "Gekauft am",  "Haltbar bis"};
}  // namespace

TMedika_archiv_anz* TMedika_archiv_anz::instanz() {
    static QPointer<TMedika_archiv_anz> f;
    if (!f) f = new TMedika_archiv_anz;
    return f;
}

TMedika_archiv_anz::TMedika_archiv_anz(QWidget* parent)
    : TMediListe("TMedika_archiv_anz", kArchivListenTitel, Zeilenfamilie::C, QStringLiteral("Bearbeiten"), parent) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    hilfe_kontext_setzen(3850);
    // Sorted by the purchase date only; the titles do not sort.
    FilterGrid1->titel_sortierung_setzen(false);
    FilterGrid1->spalten_anzahl_setzen(kSpalten);
    aufbauen(inhalt_bauen());
    verbindungen();
}

QWidget* TMedika_archiv_anz::inhalt_bauen() {
    GroupBox1 = bemerkung_box(this, &Memo1);
    Memo1->setFixedHeight(105);
    auto* inhalt = new QWidget(this);
    auto* spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(FilterGrid1, 1);
    spalte->addWidget(GroupBox1);
    return inhalt;
}

void TMedika_archiv_anz::verbindungen() {
    // A double click picks the row as a click does; it opens nothing.
    connect(FilterGrid1, &TFilterGrid::klick, this, &TMedika_archiv_anz::FilterGrid1Click);
    connect(FilterGrid1, &TFilterGrid::doppelklick, this, &TMedika_archiv_anz::FilterGrid1Click);
    connect(Button1, &QPushButton::clicked, this, &TMedika_archiv_anz::Button1Click);
}

bool TMedika_archiv_anz::oeffnen() {
    // The main window steps back first, so both failing exits below have to bring it back.
    medi_haupt_zuruecktreten();
    setWindowTitle(kArchivListenTitel);
    arc_lesen();
    auswahl_code = 8;
    if (aktives_buch.isEmpty() || arc_anzahl < 1) {
        meldung(kArcKeineDaten, MeldungArt::Information);
        medi_haupt_zurueckkehren();
        return false;
    }
    if (!daten_ansehen()) {
        medi_haupt_zurueckkehren();
        return false;
    }
    FilterGrid1Click();
    FilterGrid1->setFocus();
    return true;
}

bool TMedika_archiv_anz::daten_ansehen() {
    fuellung_beginnen(FilterGrid1, kTitel, kSpalten);
    TFilterGrid* g = FilterGrid1;
    Memo1->clear();

    int zeilen = 0;
    SatzDatei datei(arc_pfad(), sizeof(TArchiv_satz));
    if (!aktives_buch.isEmpty() && datei.existiert()) {
        // Row 0 holds the titles, so 5 records need 6 rows. The minimum of 2 leaves a row for
        // zeile_waehlen(1) even when the file has no record.
        g->zeilen_anzahl_setzen(std::max(2, datei.anzahl() + 1));
        // A damaged tail ends the reading; the rows read so far stay.
        (void)datei.durchlaufen([&](int n, const char* p) {
            // The cast relies on the record size given to SatzDatei above being that of
            // TArchiv_satz. The record number n is also the row, so until the sort row n shows
            // record n.
            const QStringList z = archiv_zeile(n, *reinterpret_cast<const TArchiv_satz*>(p));
            for (int c = 0; c < kSpalten; ++c) g->zelle_setzen(c, n, z[c]);
            // Counts the records really read, which can be fewer than datei.anzahl() when the
            // reading ends early; 0 leads to the no-data message.
            ++zeilen;
            return true;
        });
    }
    rahmen_.spalten_standard(true);
    for (int c = 0; c < kSpalten; ++c) {
        // Columns are plain text on the left unless named here: the number and the price stand
        // right, the two dates in the middle. The types are set before the sort by "Gekauft am",
        // which is column 16.
        QChar typ = u' ';
        int ausr = kLinks;
        if (c == 0) typ = u'I', ausr = kRechts;
        if (c == 15) typ = u'C', ausr = kRechts;
        if (c == 16 || c == 17) typ = u'D', ausr = kMitte;
        rahmen_.NewColFeatures1(c, ausr, typ);
    }
    g->setUpdatesEnabled(true);
    // Sorting moves the rows: afterwards row 1 is the newest purchase and may be, say, record 7. A
    // row index therefore must not be used as a record number.
    rahmen_.fuellung_abschliessen(QStringLiteral("Gekauft am"), Sortierrichtung::Absteigend);
    g->zeile_waehlen(1);
    // Restored before either the message or the window appears.
    QApplication::restoreOverrideCursor();
    if (zeilen == 0) {
        meldung(kMediKeineSalvorantesdaten, MeldungArt::Information);
        return false;
    }
    show();
    raise();
    activateWindow();
    return true;
}

void TMedika_archiv_anz::FilterGrid1Click() {
    // The frame supplies the record number of the current row; below 1 means no record, and then
    // "Bearbeiten" is off and the remark stays empty.
    medi_satz_nr = rahmen_.FilterGrid1Click();
    Button1->setEnabled(medi_satz_nr >= 1);
    Memo1->clear();
    if (medi_satz_nr < 1) return;
    // The grid has no remark column, so the remark is read from the file at each pick. A record
    // that cannot be read leaves the box empty.
    if (const auto s = arc_satz_lesen(medi_satz_nr)) Memo1->setPlainText(archiv_felder(*s).bemerkung);
}

void TMedika_archiv_anz::Button1Click() {
    if (medi_satz_nr < 1) return;
    Tmedika_arch_aend* e = Tmedika_arch_aend::instanz();
    e->vorbereiten();
    // The record is loaded while the table is still open, so if it has gone the message comes and
    // the table stays.
    if (!e->ausgeben()) {
        meldung(kArcNichtMehrDa, MeldungArt::Information);
        return;
    }
    fuer_editor_schliessen([e] {
        // With 0 here, "Beenden" in the editor refreshes the main window. List and focus are set
        // before the editor is shown modally.
        aufruf_aus_editor = 0;
        medi_haupt_zuruecktreten();
        e->liste_zeigen(1);
        e->Edit[1]->setFocus();
        modal_zeigen(e);
    });
}
