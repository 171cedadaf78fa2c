/*
 * Builds one window from the kit's entry fields, a filter grid and a row of buttons, renders it to
 * an image and checks single pixels of the grid. The grid is filled and styled first, then sorted,
 * and the window is shown before the widths are fitted and a row is chosen. Sample points are
 * worked out from the grid's final geometry and moved into window coordinates, because the image
 * shows the whole window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdlib>

#include "platform/gui/tauswahlliste.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tfenster.h"
#include "platform/gui/tfiltergrid.h"
#include "platform/gui/tspinedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/gui/tzeitedit.h"

// A small window built from the kit, drawn offscreen: the grid paints the alternate-row
// colour of the style into even rows and the caption row in its own colour.
TEST(Fensterbausatz, DemoWindowDrawsTheGridStyle) {
    // The window lives on the stack and owns the widgets created with new through their parents,
    // so none of them is deleted by hand.
    TFenster fenster;
    fenster.setWindowTitle(QStringLiteral("Dateneingabe"));
    auto* haupt = new QVBoxLayout(&fenster);

    auto* felder = new QGroupBox(QStringLiteral("Behandlungsdaten"), &fenster);
    auto* form = new QFormLayout(felder);
    auto* fach = new TAuswahlListe(felder);
    fach->eintraege_setzen({"Zahnarzt", "Allgemeinmedizin", "Augenarzt", "Internist"});
    fach->setText(QStringLiteral("Allgemeinmedizin"));
    form->addRow(QStringLiteral("Ärztliche Fachrichtung"), fach);
    auto* datum = new TDatumEdit(felder);
    datum->setText(QStringLiteral("12.01.2024"));
    form->addRow(QStringLiteral("Datum der Behandlung *"), datum);
    form->addRow(QStringLiteral("Uhrzeit"), new TZeitEdit(felder));
    auto* kosten = new TWaehrungEdit(felder);
    kosten->setValue(1234.5);
    auto* kosten_zeile = new QHBoxLayout;
    kosten_zeile->addWidget(kosten);
    kosten_zeile->addWidget(new QLabel(QStringLiteral("€"), felder));
    form->addRow(QStringLiteral("Kosten für den Arztbesuch"), kosten_zeile);
    auto* nummer = new TSpinEdit(felder);
    nummer->setRange(0, 9999);
    // Four places pad the value with zeros: 17 shows as 0017.
    nummer->stellen_setzen(4);
    nummer->setValue(17);
    form->addRow(QStringLiteral("Datensatz Kennnummer"), nummer);
    haupt->addWidget(felder);

    auto* grid = new TFilterGrid(&fenster);
    grid->setObjectName(QStringLiteral("FilterGrid1"));
    grid->spalten_anzahl_setzen(4);
    const QStringList titel{" Nr. ", "Datum", "Behandelnder Arzt", "Kosten"};
    for (int c = 0; c < 4; ++c) grid->titel_setzen(c, titel[c]);
    const QStringList aerzte{"Dr. Müller", "Dr. Schmidt", "Praxis Weber", "Dr. Özdemir", "Dr. Braun"};
    // Data rows count from 1 here, while the header and viewport positions further down count them
    // from 0. The dates rise by nine days a row, from 10.01.2024 to 15.02.2024, and the amounts
    // from 12.5 to 62.5.
    for (int r = 1; r <= 5; ++r) {
        grid->zelle_setzen(0, r, QString::number(r) + u' ');
        grid->datum_setzen(1, r, QDate(2024, 1, 1).addDays(r * 9));
        grid->zelle_setzen(2, r, aerzte[r - 1]);
        grid->betrag_setzen(3, r, r * 12.5);
    }
    grid->spalte_typ_setzen(0, kRechts, u'I');
    grid->spalte_typ_setzen(1, kMitte, u'D');
    grid->spalte_typ_setzen(3, kRechts, u'C');
    // The row, selection and caption colours all differ, so a sampled pixel tells which of them
    // was painted.
    GridStil stil;
    stil.kopf_hintergrund = QColor(0xC8, 0xD7, 0xEB);
    stil.verlauf_ende = QColor(0x8C, 0xA8, 0xCE);
    stil.kopf_schrift = QColor(0x10, 0x20, 0x40);
    stil.daten_hintergrund = Qt::white;
    stil.daten_schrift = Qt::black;
    stil.wechsel_farbe = QColor(0xEE, 0xF4, 0xE6);
    stil.auswahl_hintergrund = QColor(0x33, 0x66, 0x99);
    stil.auswahl_schrift = Qt::white;
    stil.kopf_verlauf = true;
    stil.wechselzeilen = true;
    stil.kopf_font = fenster.font();
    stil.kopf_font.setBold(true);
    stil.daten_font = fenster.font();
    grid->stil_setzen(stil);
    // Column and direction are set before sortieren(), which takes no arguments and works from
    // them. The column is named by its title, so the text must match the one in `titel`.
    grid->sortier_spalten_setzen(QStringLiteral("Datum"));
    grid->sortier_richtung_setzen(Sortierrichtung::Absteigend);
    grid->sortieren();
    haupt->addWidget(grid, 1);

    auto* leiste = new QHBoxLayout;
    // The stretches at both ends keep the buttons centred.
    leiste->addStretch();
    for (const char* t : {"Speichern >>", "Beenden", "Hilfe"}) leiste->addWidget(new QPushButton(QString::fromUtf8(t), &fenster));
    leiste->addStretch();
    haupt->addLayout(leiste);

    fenster.resize(560, 470);
    fenster.show();
    // Fitting the widths moves the columns, so this must come before a column position is read
    // below.
    grid->breiten_anpassen();
    // The chosen row is neither of the two sampled below; there the selection colour would cover
    // the row colours.
    grid->zeile_waehlen(1);
    QApplication::processEvents();

    const QImage bild = fenster.grab().toImage();
    ASSERT_FALSE(bild.isNull());
    // The picture is kept for looking at; the checks use the image in memory.
    bild.save(QDir::tempPath() + QStringLiteral("/salvorantes_fensterbausatz.png"));

    // Column 2 of grid row 2 (an even row) and row 3, a few pixels inside the cell.
    const int h = grid->rowHeight(0);
    // The viewport begins below the caption, so y = h + 2 falls into the second data row and 2h +
    // 2 into the third. With a height of 20 that is 22 and 42. This holds while all rows are as
    // high as the first. The small offsets keep the points off the cell's edge and ahead of most
    // of its text.
    const int x = grid->columnViewportPosition(2) + 4;
    const QPoint gerade = grid->viewport()->mapTo(&fenster, QPoint(x, h + 2));
    const QPoint ungerade = grid->viewport()->mapTo(&fenster, QPoint(x, h * 2 + 2));
    EXPECT_EQ(bild.pixelColor(gerade), stil.wechsel_farbe);
    EXPECT_EQ(bild.pixelColor(ungerade), stil.daten_hintergrund);
    // Caption row: a gradient from the caption background down to the gradient end colour.
    auto abstand = [](const QColor& a, const QColor& b) {
        // Sum of the differences of the three channels. The two caption colours are 60 + 47 + 29 =
        // 136 apart, so limits of 6 and 12 cannot mistake one end for the other.
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    const QHeaderView* kopf = grid->horizontalHeader();
    const QColor oben = bild.pixelColor(kopf->mapTo(&fenster, QPoint(x, 0)));
    // Two pixels above the bottom the gradient has not quite reached its end colour, hence the
    // wider limit than at the top.
    const QColor unten = bild.pixelColor(kopf->mapTo(&fenster, QPoint(x, kopf->height() - 2)));
    EXPECT_LE(abstand(oben, stil.kopf_hintergrund), 6);
    EXPECT_LE(abstand(unten, stil.verlauf_ende), 12);
}
