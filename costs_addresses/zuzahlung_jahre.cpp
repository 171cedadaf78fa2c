/*
 * Shows a table with one row per year, comparing the co-payments of each quarter and of the whole
 * year with the limit. The constructor sets up an empty grid and the buttons; gesamt_berechnen()
 * then computes the rows, keeps them in zeilen_ for zeilen(), and writes them as text into the
 * grid. The window deletes itself on closing, and eigener_schluss_ makes sure that the closing
 * work runs once, whether it starts at the button or at the title bar.
 */
#include "costs_addresses/zuzahlung_jahre.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/listen_teile.h"
#include "costs_addresses/belastung_texte.h"
#include "costs_addresses/kosten_fenster_teile.h"
#include "costs_addresses/kosten_haken.h"
#include "platform/gui/listen_fenster.h"
#include "platform/gui/anordnung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"

TForm5::TForm5(QWidget* parent) : TFenster(parent), rahmen_(new TFilterGrid, Zeilenfamilie::C) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(belastung_text::kGesamtzuzahlung);
    listenfenster_einrichten(this, belastung_hilfe::kJahre);
    FilterGrid1 = rahmen_.grid();
    // The grid was created without a parent for rahmen_; from here on it belongs to the window's
    // object tree.
    FilterGrid1->setParent(this);
    FilterGrid1->setObjectName(QStringLiteral("FilterGrid1"));
    FilterGrid1->spalten_anzahl_setzen(12);
    // One title row and one data row, until gesamt_berechnen() fills in the years.
    FilterGrid1->zeilen_anzahl_setzen(2);
    Button1 = leisten_knopf(this, 1, QStringLiteral("Beenden"));
    Button2 = leisten_knopf(this, 2, QStringLiteral("Hilfe"));
    Button3 = leisten_knopf(this, 3, QStringLiteral("Export nach *.csv"));
    Panel1 = knopfleiste(this, {Button1, Button2, Button3});
    auto* haupt = randlose_spalte(this);
    haupt->addWidget(FilterGrid1, 1);
    haupt->addWidget(Panel1);
    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button3, &QPushButton::clicked, this, &TForm5::Button3Click);
    connect(FilterGrid1, &TFilterGrid::klick, this, [this] {
        const int z = FilterGrid1->aktuelle_zeile();
        // Row 0 holds the titles and must not become the selection.
        if (z > 0) FilterGrid1->zeile_waehlen(z);
    });
    arbeitsflaeche_fuellen();
}

void TForm5::gesamt_berechnen(const BelastungJahre& jahre, const std::vector<TZuza_satz>& saetze) {
    TFilterGrid* g = FilterGrid1;
    listen_grid_leeren(g, listen_zeilenhoehe(19));
    // Each quarter's title appears twice because a quarter takes two columns, its sum and its
    // percentage.
    const char* const titel[12] = {" Jahr ",     "1. Quartal", "1. Quartal", "2. Quartal", "2. Quartal", "3. Quartal",
                                   "3. Quartal", "4. Quartal", "4. Quartal", "Gesamt",     "Zumutbar",   "Differenz"};
    for (int c = 0; c < 12; ++c) g->titel_setzen(c, QString::fromUtf8(titel[c]));

    zeilen_ =
        jahres_uebersicht(saetze, jahre.von, jahre.bis, stamm_satz.bruttoverdienst, stamm_satz.max_zuzahlung_prozent);
    std::vector<QStringList> zeilen;
    for (const JahresZeile& z : zeilen_) {
        QStringList zellen{QString::number(z.jahr)};
        // With the year in column 0, quarter q fills columns 1 + 2q and 2 + 2q, so the fourth (q =
        // 3) lands in 7 and 8. Total, limit and difference follow in 9 to 11. A change here has to
        // be matched in the titles, the alignments and the export range.
        for (int q = 0; q < 4; ++q) zellen << belastung_geld(z.quartal[q]) << belastung_prozent(z.prozent[q]);
        zellen << belastung_geld(z.gesamt) << belastung_geld(z.zumutbar) << belastung_geld(z.differenz);
        zeilen.push_back(zellen);
    }
    listen_zeilen_schreiben(g, zeilen);
    listen_fuellung_beenden(rahmen_, {kRechts, kRechts, kRechts, kRechts, kRechts, kRechts, kRechts, kRechts, kRechts,
                                      kRechts, kRechts, kRechts},
                            QLatin1StringView("ICCCCCCCCCCC"));
    rahmen_.fuellung_abschliessen(QString(), Sortierrichtung::Aufsteigend, false);
    g->zeile_waehlen(1);
    // Widths are fitted last, when titles and cells have their final text.
    g->breiten_anpassen();
}

void TForm5::Button1Click() {
    // Set before close(), which runs closeEvent() at once; otherwise that would call ka_erneuern()
    // as well and the refresh would run twice.
    eigener_schluss_ = true;
    close();
    deleteLater();
    ka_erneuern();
}

// 0 and 11 are the first and last of the twelve columns.
void TForm5::Button3Click() { (void)rahmen_.exportieren(this, daten_pfad, 0, 11); }

void TForm5::closeEvent(QCloseEvent* e) {
    // The title-bar close does what "Beenden" does.
    if (!eigener_schluss_) {
        eigener_schluss_ = true;
        deleteLater();
        ka_erneuern();
    }
    TFenster::closeEvent(e);
}
