/*
 * Lists the vaccinations in a grid and hands the picked one on through the global datensatz_nr.
 * The constructor only builds the window; daten_ansehen has to be called to read the records and
 * fill the rows. Each row carries its record's position in the file in column 0, so it still names
 * the right record after the sort by date. A click stores that number and loads the remark, and
 * "Bearbeiten" closes the window with bearbeiten_ set, for the caller to read together with
 * datensatz_nr.
 */
#include "vaccinations_appointments/timpf_anz.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>

#include "appearance/farben.h"
#include "appearance/fensterfarben.h"
#include "appearance/listen_teile.h"
#include "appearance/tabellenstil.h"
#include "vaccinations_appointments/faellig_liste.h"
#include "vaccinations_appointments/termin_texte.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/listen_fenster.h"
#include "platform/gui/listen_fuellung.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "storage/termine.h"

namespace {
// The captions, the cells of a row and the column formats in daten_ansehen each have this many
// entries and must grow together.
constexpr int kSpalten = 10;
}  // namespace

// The order matters: felder_bauen creates the grid and knopfleiste_bauen the button panel, and
// listenfenster_anordnen needs both. The connections come after them because they use the finished
// widgets.
TImpf_anz::TImpf_anz(QWidget* parent) : TFenster(parent), rahmen_(new TFilterGrid, Zeilenfamilie::A) {
    listenfenster_einrichten(this, QStringLiteral("Impf_anz"), QStringLiteral("Impfdaten bearbeiten"), 800);
    QSplitter* teiler = felder_bauen();
    knopfleiste_bauen();
    listenfenster_anordnen(this, teiler, Panel1, FilterGrid1, kSpalten);
    verbindungen();
    beim_zeigen_zentrieren(false);
    arbeitsflaeche_fuellen();
}

// The list above its remark.
QSplitter* TImpf_anz::felder_bauen() {
    FilterGrid1 = listen_grid(rahmen_, 1);
    FilterGrid1->feste_spalten_setzen(1);
    return liste_mit_bemerkung(this, FilterGrid1, &GroupBox1, &Memo1);
}

void TImpf_anz::knopfleiste_bauen() {
    Button1 = leisten_knopf(this, 1, QStringLiteral("Bearbeiten"));
    Button2 = leisten_knopf(this, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(this, 3, QStringLiteral("Hilfe"));
    Button4 = leisten_knopf(this, 4, QStringLiteral("Export nach *.csv"));
    Panel1 = knopfleiste(this, {Button1, Button2, Button3, Button4});
}

// Click and double click share one handler, so a double click only picks the row and does not open
// the editor.
void TImpf_anz::verbindungen() {
    connect(FilterGrid1, &TFilterGrid::klick, this, &TImpf_anz::FilterGrid1Click);
    connect(FilterGrid1, &TFilterGrid::doppelklick, this, &TImpf_anz::FilterGrid1Click);
    connect(Button1, &QPushButton::clicked, this, &TImpf_anz::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TImpf_anz::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button4, &QPushButton::clicked, this, &TImpf_anz::Button4Click);
}

bool TImpf_anz::daten_ansehen() {
    Memo1->clear();
    faellig_fuellung_beginnen(rahmen_,
                              {QStringLiteral("Nr. "), QStringLiteral("Datum"), QStringLiteral("Impfstoff"),
                               QStringLiteral("Chargen Nr."), QStringLiteral("Impfung gegen"),
                               QStringLiteral("Arzt/Praxis"), QStringLiteral("Impfwiederholung"), QStringLiteral("Zeit"),
                               QStringLiteral("Sonstiges 1"), QStringLiteral("Sonstiges 2")},
                              true);
    TFilterGrid* g = FilterGrid1;
    Button1->setVisible(true);

    // 0 stands for "nothing picked yet"; Button1Click then falls back to the first row.
    datensatz_nr = 0;
    const std::vector<TImpf_satz> impfungen = impfungen_lesen();
    anzahl_ = static_cast<int>(impfungen.size());
    datensatz_anzahl = anzahl_;
    // One header row plus one row per record, but at least 2: three records give 4 rows, an empty
    // file leaves one blank row under the header.
    g->zeilen_anzahl_setzen(std::max(2, anzahl_ + 1));
    int n = 0;
    for (const TImpf_satz& s : impfungen) {
        ++n;
        // The number gets a trailing blank, which Button1Click trims off before converting it.
        // leftJustified pads short texts and leaves longer ones uncut.
        const QString zellen[kSpalten] = {QString::number(n) + u' ',
                                          s.datum.get().trimmed(),
                                          s.impfstoffname.get().trimmed(),
                                          s.chargennummer.get().trimmed(),
                                          s.impfung_gegen.get().leftJustified(30),
                                          s.impfort_arzt.get().leftJustified(30),
                                          s.impfwiederholung.get().leftJustified(10),
                                          s.uhrzeit.get().leftJustified(10),
                                          s.sonstiges_1.get().leftJustified(30),
                                          s.sonstiges_2.get().leftJustified(30)};
        for (int c = 0; c < kSpalten; ++c) g->zelle_setzen(c, n, zellen[c]);
        Memo1->setPlainText(s.bemerkung.get());
    }
    rahmen_.spalten_standard(true);
    // One entry per column, in the order of the captions. The sort column is given by its caption,
    // so renaming "Datum" above means renaming it here too.
    fuellung_abschliessen(rahmen_,
                          {{u'I', kRechts},
                           {u'D', kLinks},
                           {u' ', kLinks},
                           {u' ', kLinks},
                           {u' ', kLinks},
                           {u' ', kLinks},
                           {u'D', kMitte},
                           {u'T', kMitte},
                           {u' ', kLinks},
                           {u' ', kLinks}},
                          QStringLiteral("Datum"), Sortierrichtung::Absteigend);
    // Takes back one override cursor before the message box can open; Qt ignores the call when
    // none is set.
    QApplication::restoreOverrideCursor();
    if (anzahl_ < 1) {
        meldung(impf_text::kKeineImpfdaten, MeldungArt::Information);
        return false;
    }
    Button1->setEnabled(true);
    return true;
}

// The widths are fitted again on each showing, after the base class has handled the event.
void TImpf_anz::showEvent(QShowEvent* e) {
    TFenster::showEvent(e);
    FilterGrid1->breiten_anpassen();
}

// The file is read anew for the remark, so the size test covers a file that has become shorter
// since the grid was filled. Numbers count from 1 and the vector from 0: record 3 is alle[2].
// Without a valid row the remark stays as it is.
void TImpf_anz::FilterGrid1Click() {
    datensatz_nr = rahmen_.FilterGrid1Click();
    if (datensatz_nr < 1) return;
    const std::vector<TImpf_satz> alle = impfungen_lesen();
    if (datensatz_nr <= static_cast<int>(alle.size()))
        Memo1->setPlainText(alle[static_cast<std::size_t>(datensatz_nr - 1)].bemerkung.get());
}

// With nothing picked, the top row counts, which after the sort is not necessarily record 1: a
// cell "7 " gives 7. A blank cell converts to 0 and the window stays open.
void TImpf_anz::Button1Click() {
    if (anzahl_ < 1) return;
    if (datensatz_nr == 0) datensatz_nr = FilterGrid1->zelle(0, 1).trimmed().toInt();
    if (datensatz_nr < 1) return;
    bearbeiten_ = true;
    accept();
}

// Clearing the flag lets the caller tell this exit from "Bearbeiten"; datensatz_nr may still hold
// a picked number.
void TImpf_anz::Button2Click() {
    bearbeiten_ = false;
    reject();
}

void TImpf_anz::Button4Click() {
    if (!SatzDatei(impf_pfad(), sizeof(TImpf_satz)).existiert()) return;
    (void)rahmen_.exportieren(this, daten_pfad, 1, kSpalten - 1);  // reports its own outcome
}
