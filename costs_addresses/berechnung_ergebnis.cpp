/*
 * Lists the co-payments that match the stored selection and sets their sum against the limit for
 * the period. The constructor only builds the grid, labels and buttons; daten_ansehen then reads
 * the selection, picks the records, fills grid and labels and brings the window forward, or
 * returns false when nothing matched. Closing goes through one flag, eigener_schluss_, which
 * separates the window's own buttons from the title bar so that the step back to the caller
 * happens once. A window that was shown deletes itself after closing.
 */
#include "costs_addresses/berechnung_ergebnis.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "appearance/listen_teile.h"
#include "costs_addresses/belastung_texte.h"
#include "costs_addresses/kosten_fenster_teile.h"
#include "costs_addresses/kosten_haken.h"
#include "platform/befehl_namen.h"
#include "platform/gui/listen_fenster.h"
#include "platform/gui/anordnung.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"

// The colour value holds red in the lowest byte, then green, then blue: 255 gives #ff0000 and
// 0xFF0000 gives #0000ff. The raw number is also kept in the property "farbe".
void label_farbe_setzen(QLabel* l, std::uint32_t w) {
    l->setProperty("farbe", static_cast<uint>(w));
    const QColor c(int(w & 0xFF), int((w >> 8) & 0xFF), int((w >> 16) & 0xFF));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(c.name()));
}

TForm6::TForm6(QWidget* parent) : TFenster(parent), rahmen_(new TFilterGrid, Zeilenfamilie::C) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(belastung_text::kBerechnung);
    listenfenster_einrichten(this, belastung_hilfe::kErgebnis);
    FilterGrid1 = rahmen_.grid();
    // As a child of the window the grid is destroyed together with it.
    FilterGrid1->setParent(this);
    FilterGrid1->setObjectName(QStringLiteral("FilterGrid1"));
    FilterGrid1->spalten_anzahl_setzen(10);
    FilterGrid1->zeilen_anzahl_setzen(2);
    ergebnisse_anlegen();
    // Creates the four buttons, so it has to run before the connects below.
    leiste_anlegen();
    auto* haupt = randlose_spalte(this);
    haupt->addWidget(FilterGrid1, 1);
    haupt->addWidget(GroupBox1);
    haupt->addWidget(Panel1);
    connect(Button1, &QPushButton::clicked, this, &TForm6::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm6::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button4, &QPushButton::clicked, this, &TForm6::Button4Click);
    arbeitsflaeche_fuellen();
}

void TForm6::ergebnisse_anlegen() {
    GroupBox1 = new QGroupBox(QStringLiteral("Ergebnisse"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setProperty(kFarbrolle, QString::fromLatin1(kRollePanel));
    auto* g = new QGridLayout(GroupBox1);
    g->setContentsMargins(10, 6, 10, 8);
    g->setHorizontalSpacing(12);
    // All 18 labels are created here, but only the fixed captions get their text; terms, figures
    // and currency come from daten_ansehen. Index 0 is not used.
    for (int n = 1; n <= 18; ++n) {
        Label[n] = new QLabel(GroupBox1);
        Label[n]->setObjectName(QStringLiteral("Label%1").arg(n));
    }
    Label[1]->setText(QStringLiteral("Auswahl"));
    Label[2]->setText(QStringLiteral("Anz. Datensätze"));
    Label[3]->setText(QStringLiteral("-"));
    Label[9]->setText(QStringLiteral("Zeitraum"));
    Label[10]->setText(QStringLiteral("Summe"));
    Label[13]->setText(QStringLiteral("Zumutbar für Zeitraum"));
    // Sum, limit and rest stand below each other in one grid column, so right alignment lines up
    // their digits.
    for (int n : {11, 15, 17}) Label[n]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int n : {11, 15, 17}) Label[n]->setMinimumWidth(110);
    QFont fett = Label[17]->font();
    fett.setBold(true);
    for (int n : {14, 17, 18}) Label[n]->setFont(fett);
    // Left block: term, count, period; right block: sum, limit, rest.
    raster_fuellen(g, {{Label[1], 0, 0},  {Label[4], 0, 1, 4}, {Label[2], 1, 0},  {Label[5], 1, 1},
                       {Label[9], 2, 0},  {Label[6], 2, 1},    {Label[3], 2, 2},  {Label[7], 2, 3},
                       {Label[8], 2, 4},  {Label[10], 0, 6},   {Label[11], 0, 7}, {Label[12], 0, 8},
                       {Label[13], 1, 6}, {Label[15], 1, 7},   {Label[16], 1, 8}, {Label[14], 2, 6},
                       {Label[17], 2, 7}, {Label[18], 2, 8}});
    // Column 5 holds no label; it takes the spare width and keeps the left and right blocks apart.
    g->setColumnStretch(5, 1);
}

void TForm6::leiste_anlegen() {
    Button1 = leisten_knopf(this, 1, QStringLiteral("Neue Auswahl"));
    Button2 = leisten_knopf(this, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(this, 3, QStringLiteral("Hilfe"));
    Button4 = leisten_knopf(this, 4, QStringLiteral("Export nach *.csv"));
    Panel1 = knopfleiste(this, {Button1, Button2, Button3, Button4});
}

void TForm6::kopf_setzen() {
    // The order must match the cells written per record in daten_ansehen and the list of
    // alignments there. A moved column has to move in all three.
    const char* const titel[10] = {"  Nr  ", "Datum",        "Quartal",      "Betrag", "Patient",
                                   "Anlass", "Kosten für", "Fachrichtung", "Praxis", "Bemerkung"};
    for (int c = 0; c < 10; ++c) FilterGrid1->titel_setzen(c, QString::fromUtf8(titel[c]));
}

bool TForm6::daten_ansehen() {
    // Override cursors are stacked, so this needs exactly one restore. There is no return before
    // it; an added early exit would have to restore the cursor itself.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TFilterGrid* g = FilterGrid1;
    listen_grid_leeren(g, listen_zeilenhoehe(19));
    kopf_setzen();

    // Read before auswahl_begriff may be replaced by "Alles" below; otherwise an empty term would
    // be searched for as that word.
    const BelastungWahl w = belastung_wahl_aus_globalen();
    const std::vector<TZuza_satz> saetze = belastung_saetze();
    const BelastungAuswahl a = belastung_auswahl(saetze, w);
    const int n = static_cast<int>(a.positionen.size());
    std::vector<QStringList> zeilen;
    for (int pos : a.positionen) {
        // Positions count from 1, the vector from 0: position 1 is saetze[0].
        const TZuza_satz& s = saetze[static_cast<std::size_t>(pos - 1)];
        // The running number is formed before the row is added, so the first row gets 0 + 1 = 1.
        zeilen.push_back({QString::number(zeilen.size() + 1), s.datum.get(), zuza_quartal_text(s),
                          belastung_geld(s.betrag), s.patient.get(), s.anlass.get(), s.kosten_fuer.get(),
                          s.fachrichtung.get(), s.arzt_apotheke.get(), s.bemerkung.get()});
    }
    listen_zeilen_schreiben(g, zeilen);
    // From here on the shared term itself reads "Alles", not just the label.
    if (auswahl_begriff.isEmpty()) auswahl_begriff = belastung_text::kAlles;
    if (w.such_art == 1) jahr_von = jahr_von_text.toInt();

    listen_fuellung_beenden(rahmen_, {kRechts, kMitte, kMitte, kRechts, kLinks, kLinks, kLinks, kLinks, kLinks, kLinks},
                            QLatin1StringView("ID C"));
    // Comes after the rows are written and orders them by "Datum", newest first.
    rahmen_.fuellung_abschliessen(QStringLiteral("Datum"), Sortierrichtung::Absteigend, false);

    summe_ = a.summe;
    grenze_ = zeitraum_grenze(stamm_satz.bruttoverdienst, stamm_satz.max_zuzahlung_prozent, w);
    const QString waehrung = stamm_satz.waehrungsbezeichnung.get();
    Label[4]->setText(auswahl_begriff);
    Label[5]->setText(QString::number(n));
    // Quarters lie within one year, so labels 6 and 7 take the quarters and label 8 the year, as
    // in "1 - 3 2023". For whole years labels 6 and 7 hold the years and label 8 must be emptied,
    // or it would keep an earlier year.
    if (w.such_art == 2) {
        Label[9]->setText(QStringLiteral("Quartal"));
        Label[6]->setText(QString::number(w.quartal_von));
        Label[7]->setText(QString::number(w.quartal_bis));
        Label[8]->setText(jahr_bis_text);
    } else {
        Label[9]->setText(QStringLiteral("Zeitraum"));
        Label[6]->setText(jahr_von_text);
        Label[7]->setText(jahr_bis_text);
        Label[8]->clear();
    }
    Label[11]->setText(belastung_zahl(summe_));
    Label[12]->setText(waehrung);
    Label[15]->setText(belastung_zahl(grenze_));
    Label[16]->setText(waehrung);
    for (int k : {13, 15, 16}) label_farbe_setzen(Label[k], 255u);
    // The sign decides text and colour: a sum of 150 against a limit of 200 gives -50, still below
    // the limit, while 230 gives 30 above it. Labels 14, 17 and 18 share the colour.
    const RestAnzeige rest = rest_anzeige(summe_ - grenze_);
    Label[14]->setText(rest.text);
    Label[17]->setText(belastung_zahl(summe_ - grenze_));
    Label[18]->setText(waehrung);
    for (int k : {14, 17, 18}) label_farbe_setzen(Label[k], rest.farbe);
    // The normal cursor is back before the message below waits for the user.
    QApplication::restoreOverrideCursor();

    // The window is never brought forward in this case. Deleting it sends no close event, so the
    // way back is taken here and the deletion is left to the caller.
    if (n == 0) {
        meldung(belastung_text::kKeineVerwendbarenDaten, MeldungArt::Information);
        ka_zurueckkehren();
        return false;
    }
    nach_vorn(this);
    g->zeile_waehlen(1);
    g->setFocus();
    g->breiten_anpassen();
    return true;
}

void TForm6::schliessen_ohne_rueckkehr() {
    // Has to be set before close, which runs closeEvent at once; the way back differs per button
    // and is chosen by the caller.
    eigener_schluss_ = true;
    close();
    // Deferred deletion lets the clicked button's slot finish before the window goes.
    deleteLater();
}

void TForm6::Button1Click() {
    schliessen_ohne_rueckkehr();
    // The return path is needed only when the command reports false; otherwise the newly opened
    // choice takes over.
    if (!ka_befehl(befehl_name::kZuzahlungberechnen)) ka_erneuern();
}

void TForm6::Button2Click() {
    schliessen_ohne_rueckkehr();
    ka_zurueckkehren();
}

// The result is dropped: this window takes no step of its own after a failed export.
void TForm6::Button4Click() { (void)rahmen_.exportieren(this, daten_pfad, 1, 9); }

void TForm6::closeEvent(QCloseEvent* e) {
    // The title-bar close does what "Beenden" does.
    if (!eigener_schluss_) {
        // A further close event then skips this block, so the return does not run twice.
        eigener_schluss_ = true;
        deleteLater();
        ka_zurueckkehren();
    }
    TFenster::closeEvent(e);
}
