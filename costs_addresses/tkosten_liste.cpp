/*
 * Shows the result of a cost calculation in one of three window variants, told apart by art_, with
 * one window kept for each. daten_ansehen stores the choice, has kosten_berechnen work out the
 * rows, writes them into the upper grid and brings the window to the front. A click on a row goes
 * through FilterGrid1Click to datei_einlesen, which reads the record behind that row and fills the
 * remark and, in the medication variant, the lower grid. The record number travels between them in
 * medi_satz_nr. "Neue Berechnung" and "Beenden" close the window and pass control on through the
 * ka_ functions.
 */
#include "costs_addresses/tkosten_liste.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "appearance/listen_teile.h"
#include "appearance/tabellenstil.h"
#include "costs_addresses/kosten_adressen_texte.h"
#include "costs_addresses/kosten_fenster_teile.h"
#include "costs_addresses/kosten_haken.h"
#include "platform/befehl_namen.h"
#include "platform/gui/listen_fenster.h"
#include "platform/gui/anordnung.h"
#include "platform/meldung.h"
#include "storage/aktualisieren.h"
#include "storage/dateiarten.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz/buch_satz.h"
#include "storage/satz/medi_satz.h"
#include "storage/satz_datei.h"

namespace {

// Column 0 holds the row titles and row 0 the column titles, which leaves 50 columns for entries
// and 12 rows for their fields.
constexpr int kDetailSpalten = 51, kDetailZeilen = 13;

// Returns the slot itself by reference, so instanz can store a new window in it and freigeben can
// reset it. The enum value is the index, so the values must stay within 0 to 2.
TKostenliste*& zeiger(KostenArt art) {
    static TKostenliste* f[3] = {nullptr, nullptr, nullptr};
    return f[static_cast<int>(art)];
}

// The length stops at the first zero byte or at max, so a field filled to its last byte without a
// terminator is not read past its end. Line ends become single: "a\r\nb" turns into "a\nb".
QString text_aus(const char* z, std::size_t max) {
    QString t = cp1252::decode(z, static_cast<std::size_t>(qstrnlen(z, static_cast<uint>(max))));
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The twelve fields of entry i (0-based) of a medication record, in the lower grid's rows.
QStringList eintrag_felder(const TMedi_satz& s, int i) {
    // The order must match kZeilenTitel, because eintraege_schreiben places the texts by position
    // alone.
    return {s.beschwerden[i].get(),    s.medikament[i].get(),     s.anwenden_am[i].get(),
            s.anwendungsart[i].get(),  s.dosierung[i].get(),      s.wirksamkeit[i].get(),
            s.nebenwirkungen[i].get(), s.wirkstoff[i].get(),      s.inhalt[i].get(),
            s.pzn_nummer[i].get(),     s.verschreibungspflichtig[i].get(), s.haltbar_bis[i].get()};
}

const char* const kZeilenTitel[kDetailZeilen - 1] = {
    "Beschwerden", "Medikament",     "Einnahme am", "Anwendungsart", "Dosierung",          "Wirksamkeit",
    "Nebenwirkungen", "Wirkstoff",   "Inhalt",      "PZN-Nummer",    "Verschreibungspfl.", "Haltbar bis"};

}  // namespace

// The window is made on the first call without a parent, so no other widget deletes it; later
// calls return the same one with its last contents.
TKostenliste* TKostenliste::instanz(KostenArt art) {
    TKostenliste*& f = zeiger(art);
    if (!f) f = new TKostenliste(art);
    return f;
}

// Resetting the slot after the delete lets a later instanz call build a new window instead of
// returning a dangling pointer.
void TKostenliste::freigeben() {
    for (KostenArt a : {KostenArt::Arzt, KostenArt::Gesamt, KostenArt::Medikamente}) {
        delete zeiger(a);
        zeiger(a) = nullptr;
    }
}

TKostenliste::TKostenliste(KostenArt art, QWidget* parent)
    : TFenster(parent),
      art_(art),
      rahmen1_(new TFilterGrid, art == KostenArt::Arzt ? Zeilenfamilie::D : Zeilenfamilie::C),
      rahmen2_(new TFilterGrid, Zeilenfamilie::C) {
    setObjectName(art == KostenArt::Arzt          ? QStringLiteral("arzt_Ber")
                  : art == KostenArt::Medikamente ? QStringLiteral("medi_Ber")
                                                  : QStringLiteral("ges_Ber"));
    setWindowTitle(QStringLiteral("Berechnung"));
    listenfenster_einrichten(this, 1960);
    // The order matters: the splitter takes up the grids and the remark box made here, and the
    // layout below needs both the splitter and Panel1.
    felder_bauen();
    QSplitter* teiler = teiler_bauen();
    knopfleiste_bauen();
    auto* haupt = randlose_spalte(this);
    haupt->addWidget(teiler, 1);
    haupt->addWidget(Panel1);
    grids_einteilen();
    verbindungen();
    arbeitsflaeche_fuellen();
}

// The two grids (the lower one for the medication list only) and the remark below them.
void TKostenliste::felder_bauen() {
    FilterGrid1 = rahmen1_.grid();
    FilterGrid1->setObjectName(QStringLiteral("FilterGrid1"));
    FilterGrid1->titel_sortierung_setzen(true);
    FilterGrid2 = rahmen2_.grid();
    FilterGrid2->setObjectName(QStringLiteral("FilterGrid2"));
    FilterGrid2->titel_sortierung_setzen(false);
    // The lower grid exists in all three variants and is merely hidden in two, so daten_ansehen
    // can style and empty it without asking for the variant.
    FilterGrid2->setVisible(art_ == KostenArt::Medikamente);
    bemerkung_anlegen();
}

// The upper grid above the lower one and the remark.
QSplitter* TKostenliste::teiler_bauen() {
    auto* teiler = new QSplitter(Qt::Vertical, this);
    teiler->setChildrenCollapsible(false);
    // Adding a widget to the splitter makes it the splitter's child, and so it is destroyed along
    // with the window.
    teiler->addWidget(FilterGrid1);
    auto* unterteil = new QWidget(this);
    auto* unter_lay = new QVBoxLayout(unterteil);
    unter_lay->setContentsMargins(0, 0, 0, 0);
    unter_lay->addWidget(FilterGrid2);
    unter_lay->addWidget(GroupBox1, 1);
    teiler->addWidget(unterteil);
    teiler->setStretchFactor(0, 3);
    // The medication list shares spare height equally, 3 to 3; the others give the upper grid
    // three parts out of four.
    teiler->setStretchFactor(1, art_ == KostenArt::Medikamente ? 3 : 1);
    return teiler;
}

void TKostenliste::grids_einteilen() {
    FilterGrid1->spalten_anzahl_setzen(spalten());
    FilterGrid1->zeilen_anzahl_setzen(2);
    FilterGrid2->spalten_anzahl_setzen(kDetailSpalten);
    FilterGrid2->zeilen_anzahl_setzen(kDetailZeilen);
}

// Below the grid: the remark, the period and the counts.
void TKostenliste::bemerkung_anlegen() {
    const bool medi = art_ == KostenArt::Medikamente;
    GroupBox1 = new QGroupBox(QStringLiteral("Bemerkung"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Memo1 = new QPlainTextEdit(GroupBox1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Zeitraum = new QGroupBox(QStringLiteral("Zeitraum"), GroupBox1);
    Zeitraum->setObjectName(QStringLiteral("Zeitraum"));
    auto* zeit = new QHBoxLayout(Zeitraum);
    for (int n = 1; n <= 5; ++n) {
        ZeitLabel[n] = new QLabel(Zeitraum);
        ZeitLabel[n]->setObjectName(QStringLiteral("ZeitLabel%1").arg(n));
        zeit->addWidget(ZeitLabel[n]);
    }
    zeit->addStretch(1);
    auto* zaehler = new QGroupBox(GroupBox1);
    zaehler->setObjectName(QStringLiteral("Zaehler"));
    auto* zahlen = new QGridLayout(zaehler);
    // wert is a reference to the member pointer, so the helper sets the member itself. In the two
    // lists that skip the medication line, AnzahlMedikamente stays null and must be tested before
    // use.
    auto zeile = [&](int r, const char* text, QLabel*& wert) {
        zahlen->addWidget(new QLabel(QString::fromUtf8(text), zaehler), r, 0);
        wert = new QLabel(zaehler);
        wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        wert->setMinimumWidth(110);
        zahlen->addWidget(wert, r, 1);
    };
    zeile(0, "Anzahl Arztbesuche", AnzahlBesuche);
    if (medi) zeile(1, "Anzahl Medikamente", AnzahlMedikamente);
    // The sum moves up to row 1 when there is no medication line, which avoids a gap.
    zeile(medi ? 2 : 1, "Gesamtsumme", Gesamtsumme);
    auto* unten = new QHBoxLayout(GroupBox1);
    unten->setContentsMargins(6, 4, 6, 6);
    unten->addWidget(Memo1, 1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(Zeitraum);
    rechts->addWidget(zaehler);
    rechts->addStretch(1);
    unten->addLayout(rechts);
}

void TKostenliste::knopfleiste_bauen() {
    Button1 = leisten_knopf(this, 1, QStringLiteral("Neue Berechnung"));
    Button2 = leisten_knopf(this, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(this, 3, QStringLiteral("Hilfe"));
    Button4 = leisten_knopf(this, 4, QStringLiteral("Export nach *.csv"));
    Panel1 = knopfleiste(this, {Button1, Button2, Button3, Button4});
}

void TKostenliste::verbindungen() {
    connect(FilterGrid1, &TFilterGrid::klick, this, &TKostenliste::FilterGrid1Click);
    connect(FilterGrid1, &TFilterGrid::doppelklick, this, &TKostenliste::FilterGrid1DblClick);
    connect(Button1, &QPushButton::clicked, this, &TKostenliste::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TKostenliste::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button4, &QPushButton::clicked, this, &TKostenliste::Button4Click);
}

// The total list has one column more, for the second price. The number must agree with the titles
// in kopf_setzen and with the cells, alignments and letter string in daten_ansehen; the export
// range is derived from it as well.
int TKostenliste::spalten() const { return art_ == KostenArt::Gesamt ? 7 : 6; }

// Labels count from 1 and texts from 0. Labels beyond the end of the list are emptied, so with
// four texts the fifth label does not keep the text of an earlier calculation.
void TKostenliste::zeitraum_setzen(const QStringList& texte) {
    for (int n = 1; n <= 5; ++n) ZeitLabel[n]->setText(n <= texte.size() ? texte[n - 1] : QString());
}

// Writes the column titles of both grids and the row titles of the lower one, which are ordinary
// cells in column 0. daten_ansehen calls it after emptying the grids and before the rows go in.
void TKostenliste::kopf_setzen() {
    const QStringList titel = art_ == KostenArt::Gesamt
                                  ? QStringList{" Nr. ", "Fachrichtung", "Arzt", "Datum", "Preis Arzt",
                                                "Preis Medikament", "Gesamt"}
                                  : QStringList{" Nr. ", "Fachrichtung", "Arzt", "Datum", "Preis", "Gesamt"};
    for (int c = 0; c < titel.size(); ++c) FilterGrid1->titel_setzen(c, titel[c]);
    TFilterGrid* g = FilterGrid2;
    for (int c = 1; c < kDetailSpalten; ++c) g->titel_setzen(c, QStringLiteral("Medikament ") + QString::number(c));
    for (int r = 1; r < kDetailZeilen; ++r) g->zelle_setzen(0, r, QString::fromUtf8(kZeilenTitel[r - 1]));
}

bool TKostenliste::daten_ansehen(const KostenWahl& w) {
    // Kept for later clicks: datei_einlesen decides by wahl_.art which file a row number belongs
    // to.
    wahl_ = w;
    treffer_anzahl = 0;
    // Override cursors are stacked, so this one needs its matching restore further down; a return
    // added in between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The same height serves the rows of both grids and enters the fixed height of the lower one.
    // With h = 20, a frame of 1 and a scroll bar of 16, that is 260 + 2 + 16 + 2 = 280 pixels.
    const int h = listen_zeilenhoehe(19);
    TFilterGrid* g = FilterGrid1;
    listen_grid_leeren(g, h);
    liste_stylen(FilterGrid2);
    FilterGrid2->zeilen_hoehe_setzen(h);
    // The detail grid as high as its thirteen rows and its scroll bar.
    FilterGrid2->setFixedHeight(kDetailZeilen * h + 2 * FilterGrid2->frameWidth() +
                                FilterGrid2->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2);
    FilterGrid2->leeren();
    FilterGrid2->zeilen_anzahl_setzen(kDetailZeilen);
    GroupBox1->setTitle(QStringLiteral("Bemerkung"));
    Memo1->clear();
    kopf_setzen();

    ergebnis_ = kosten_berechnen(art_, w);
    treffer_anzahl = static_cast<int>(ergebnis_.zeilen.size());
    std::vector<QStringList> zeilen;
    for (const KostenZeile& z : ergebnis_.zeilen) {
        QStringList zellen = {QString::number(z.nr), z.fachrichtung, z.arzt, z.datum, kosten_geld(z.preis, 6)};
        // The second price goes between the first price and the sum, as in the titles; a row has
        // seven cells here and six otherwise.
        if (art_ == KostenArt::Gesamt) zellen << kosten_geld(z.preis2, 6);
        zellen << kosten_geld(z.gesamt, 8);
        zeilen.push_back(zellen);
    }
    listen_zeilen_schreiben(g, zeilen);
    // Both the alignment list and the letter string carry one entry per column, seven or six, so a
    // new column has to be added to each.
    if (art_ == KostenArt::Gesamt)
        listen_fuellung_beenden(rahmen1_, {kRechts, kLinks, kLinks, kMitte, kRechts, kRechts, kRechts},
                                QLatin1StringView("I  DCCC"));
    else
        listen_fuellung_beenden(rahmen1_, {kRechts, kLinks, kLinks, kMitte, kRechts, kRechts},
                                QLatin1StringView("I  DCC"));
    // No sort column: the rows keep the file's order.
    rahmen1_.fuellung_abschliessen(QString(), Sortierrichtung::Aufsteigend, false);
    rahmen2_.spalten_standard(true);
    for (int c = 0; c < kDetailSpalten; ++c) rahmen2_.NewColFeatures1(c, kLinks, u' ');
    rahmen2_.fuellung_abschliessen(QString(), Sortierrichtung::Aufsteigend, false);
    QApplication::restoreOverrideCursor();

    // Without a row the doctor and total lists stop before nach_vorn. The medication list goes on
    // and shows zero counts.
    if (treffer_anzahl == 0 && art_ != KostenArt::Medikamente) {
        meldung(kosten_text::kKeineTreffer, MeldungArt::Information);
        hauptfenster_aktualisieren();
        return false;
    }
    AnzahlBesuche->setText(QString::number(treffer_anzahl));
    // With w.art 4 the rows are themselves medication records, so their number is the count;
    // otherwise the count comes from the calculation.
    if (AnzahlMedikamente)
        AnzahlMedikamente->setText(QString::number(w.art == 4 ? treffer_anzahl : ergebnis_.medikamente));
    Gesamtsumme->setText(kosten_geld(ergebnis_.summe, 8));
    nach_vorn(this);
    // Row 0 is the title row, so the first record is row 1, and it exists only if something was
    // found.
    if (treffer_anzahl > 0) g->zeile_waehlen(1);
    g->setFocus();
    g->breiten_anpassen();
    return true;
}

// Without a positive record number nothing is read, and the details below stay as they are.
void TKostenliste::FilterGrid1Click() {
    medi_satz_nr = rahmen1_.FilterGrid1Click();
    if (medi_satz_nr > 0) datei_einlesen();
}

// The row is taken over first, because Button1Click closes the window and starts the next
// calculation.
void TKostenliste::FilterGrid1DblClick() {
    FilterGrid1Click();
    Button1Click();
}

// In a medication list chosen by medication (art 4) the row number counts in the medication file;
// in the other cases it counts in the visit file.
void TKostenliste::datei_einlesen() {
    if (art_ == KostenArt::Medikamente && wahl_.art == 4) medikament_details();
    else besuch_details();
}

// Starts at 1 in both directions to spare the titles in row 0 and column 0.
void TKostenliste::details_leeren() {
    for (int r = 1; r < kDetailZeilen; ++r)
        for (int c = 1; c < kDetailSpalten; ++c) FilterGrid2->zelle_setzen(c, r, QString());
}

void TKostenliste::besuch_details() {
    // A click only gets here with a number above 0; the fallback to record 1 serves a direct call
    // of datei_einlesen.
    const int nr = medi_satz_nr == 0 ? 1 : medi_satz_nr;
    auto besuch = std::make_unique<TBuch_satz>();
    if (!SatzDatei(buch_datei(endung::kSal), sizeof(TBuch_satz)).lesen(nr, besuch.get())) return;
    lese_satz = *besuch;
    // This number links the visit to its medication records; the search below compares it with
    // their kennung field.
    naechste_kennung = besuch->kennung;
    const QString bemerkung = text_aus(besuch->bemerkung, sizeof besuch->bemerkung);
    // The other two lists end here, as their lower grid is hidden.
    if (art_ != KostenArt::Medikamente) {
        Memo1->setPlainText(bemerkung);
        return;
    }
    SatzDatei medi(buch_datei(endung::kMed), sizeof(TMedi_satz));
    if (!medi.existiert()) return;
    // Holds back repainting while up to 600 cells change. details_zeigen switches it on again, so
    // no return may come in between.
    FilterGrid2->setUpdatesEnabled(false);
    // Needed because a visit may have no linked record, and the entries of the previously picked
    // row would then remain.
    details_leeren();
    // The last medication record linked to the visit is shown: the links are read alone, then
    // that one record.
    int letzter = 0;
    // Becomes true with the first record passed, whether linked to this visit or not; the remark
    // is written only in that case.
    bool saetze = false;
    const std::int32_t kennung = naechste_kennung;
    medi.felder_durchlaufen({{static_cast<int>(offsetof(TMedi_satz, kennung)), static_cast<int>(sizeof kennung)}},
                            [&](int n, const char* p) {
                                saetze = true;
                                std::int32_t k = 0;
                                // Copied bytewise, since p points into raw record data and need
                                // not be aligned for an integer.
                                std::memcpy(&k, p, sizeof k);
                                // A later match replaces an earlier one: if records 3 and 8 carry
                                // the visit's number, 8 remains.
                                if (k == kennung) letzter = n;
                                return true;
                            });
    if (saetze) Memo1->setPlainText(bemerkung);
    auto m = std::make_unique<TMedi_satz>();
    // With letzter still 0 no read is tried, and the emptied grid is shown.
    if (letzter > 0 && medi.lesen(letzter, m.get())) eintraege_schreiben(*m);
    details_zeigen();
}

// Here the row number is the record's own number in the medication file, so no link has to be
// searched. A failed read returns before repainting is switched off.
void TKostenliste::medikament_details() {
    const int nr = medi_satz_nr == 0 ? 1 : medi_satz_nr;
    auto m = std::make_unique<TMedi_satz>();
    if (!SatzDatei(buch_datei(endung::kMed), sizeof(TMedi_satz)).lesen(nr, m.get())) return;
    Memo1->setPlainText(text_aus(m->bemerkung, sizeof m->bemerkung));
    FilterGrid2->setUpdatesEnabled(false);
    eintraege_schreiben(*m);
    details_zeigen();
}

// Column i + 1 of the lower grid takes entry i of the record.
void TKostenliste::eintraege_schreiben(const TMedi_satz& m) {
    // For example, the name of entry 0 is f[1] and goes to column 1, row 2, beside the title
    // "Medikament". The grid has room for 50 entries, so kPlaetze must not exceed that.
    for (int i = 0; i < TMedi_satz::kPlaetze; ++i) {
        const QStringList f = eintrag_felder(m, i);
        for (int r = 1; r < kDetailZeilen; ++r) FilterGrid2->zelle_setzen(i + 1, r, f[r - 1]);
    }
}

// Ends the pause in repainting begun by the detail methods; the widths are fitted last because
// they depend on the new texts.
void TKostenliste::details_zeigen() {
    FilterGrid2->setUpdatesEnabled(true);
    FilterGrid2->spalten_info_anwenden();
    FilterGrid2->breiten_anpassen();
}

// close() runs closeEvent before it returns, so the flag is seen there. It is reset at once
// because the window is used again and its close box must work normally next time.
void TKostenliste::schliessen_ohne_rueckkehr() {
    eigener_schluss_ = true;
    close();
    eigener_schluss_ = false;
}

// Closes the list, then issues the command that belongs to its variant. If ka_befehl returns
// false, it ends as "Beenden" does.
void TKostenliste::Button1Click() {
    schliessen_ohne_rueckkehr();
    const QString befehl = art_ == KostenArt::Arzt     ? befehl_name::kArztkostenberechnen
                           : art_ == KostenArt::Gesamt ? befehl_name::kGesamtkostenberechnen
                                                       : befehl_name::kMedikamenteBerechnen;
    if (!ka_befehl(befehl)) ka_erneuern();
}

void TKostenliste::Button2Click() {
    schliessen_ohne_rueckkehr();
    ka_erneuern();
}

// Exports the upper grid alone; both column bounds are inclusive, 0 to 6 for the total list and 0
// to 5 for the others.
void TKostenliste::Button4Click() { (void)rahmen1_.exportieren(this, daten_pfad, 0, spalten() - 1); }

void TKostenliste::closeEvent(QCloseEvent* e) {
    // The close box: the main window comes back.
    if (!eigener_schluss_) ka_zurueckkehren();
    TFenster::closeEvent(e);
}
