/*
 * Checks how the colour record and the options turn into table styles and window colours.
 * grid_stil combines both records into a GridStil for one table group, and TFilterGrid picks its
 * cell brushes from that. The window test takes the other path: stilmanager_einrichten installs
 * the colouring, which runs as a TFenster is shown and works from the global farb_satz and
 * optionen_satz, so both must be filled before show. Colour numbers hold red in the lowest byte:
 * 0x0000FF is red, 0xFF0000 blue and 0x00FFFF yellow.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "appearance/farben.h"
#include "appearance/fensterfarben.h"
#include "appearance/stilmanager.h"
#include "appearance/tabellenstil.h"
#include "platform/gui/tfenster.h"
#include "platform/gui/tfiltergrid.h"
#include "storage/globale_saetze.h"

namespace {

class TabellenstilTest : public ::testing::Test {
protected:
    // farb_satz is global, so it is zeroed and given its basic values again before each test. A
    // test then sets just the fields it is about, and the other expected colours are those basic
    // values.
    void SetUp() override {
        farb_satz = TFarb_satz{};
        farben_grundwerte(farb_satz);
        optionen = TOptionen_satz{};
    }
    // Handed to grid_stil as an argument. The window test fills the global optionen_satz instead,
    // because the colouring of a shown window does not see this member.
    TOptionen_satz optionen{};
};

TEST_F(TabellenstilTest, WechselzeilenDerListenSindGelb) {
    optionen.liste_zeilen_wechsel = 1;
    farb_satz.zeilen_farbe = 0x00FFFF;
    const GridStil s = grid_stil(TabellenGruppe::Liste, farb_satz, optionen);
    EXPECT_TRUE(s.wechselzeilen);
    EXPECT_EQ(s.wechsel_farbe, QColor(Qt::yellow));
    EXPECT_EQ(s.daten_hintergrund, farbe(0xA3DACF));

    TFilterGrid grid;
    grid.spalten_anzahl_setzen(3);
    grid.zeilen_anzahl_setzen(7);
    grid.stil_setzen(s);
    // The row number itself decides, not a count of visible rows: 1, 3 and 5 keep the ground
    // colour, 2, 4 and 6 turn yellow. Row 0 is left out of the check.
    for (int zeile = 1; zeile <= 6; ++zeile)
        EXPECT_EQ(grid.zell_malen(1, zeile, {}).pinsel.color(),
                  zeile % 2 == 0 ? QColor(Qt::yellow) : farbe(0xA3DACF))
            << "row " << zeile;

    // Only 1 switches the alternation on; the main-screen tables have their own option.
    for (int wert : {0, 2, -1}) {
        optionen.liste_zeilen_wechsel = wert;
        const GridStil aus = grid_stil(TabellenGruppe::Liste, farb_satz, optionen);
        EXPECT_FALSE(aus.wechselzeilen) << wert;
        // With the alternation off, the second colour equals the ground colour, so painting with
        // either gives the same rows.
        EXPECT_EQ(aus.wechsel_farbe, aus.daten_hintergrund) << wert;
    }
    // The switches are now the other way round, and the two groups have different colours (yellow
    // and red). A group that read the switch or colour of the other would fail here.
    optionen.liste_zeilen_wechsel = 0;
    optionen.haupttabelle_zeilen_wechsel = 1;
    farb_satz.haupttabelle_zeilen_farbe = 0x0000FF;
    EXPECT_FALSE(grid_stil(TabellenGruppe::Liste, farb_satz, optionen).wechselzeilen);
    const GridStil haupt = grid_stil(TabellenGruppe::Haupttabelle, farb_satz, optionen);
    EXPECT_TRUE(haupt.wechselzeilen);
    EXPECT_EQ(haupt.wechsel_farbe, QColor(Qt::red));
}

TEST_F(TabellenstilTest, GruppenNehmenIhreFarbenSchriftenUndVerlaeufe) {
    // Each group loses one gradient and keeps the other: the list its header gradient, the main
    // table its data gradient. Mixing up the groups or the two parts would therefore show in the
    // checks below.
    farb_satz.verlauf_kopf = 0;
    farb_satz.haupttabelle_verlauf_alle = 0;
    farb_satz.liste_kopf_schrift.set(QStringLiteral("Courier New"));
    farb_satz.liste_kopf_schriftgroesse = 14;
    const GridStil l = grid_stil(TabellenGruppe::Liste, farb_satz, optionen);
    EXPECT_EQ(l.kopf_hintergrund, farbe(0x8AACAC));
    EXPECT_EQ(l.kopf_schrift, farbe(0x800000));
    EXPECT_EQ(l.daten_schrift, farbe(0x800000));
    EXPECT_EQ(l.verlauf_ende, farbe(0x80F0EB));
    EXPECT_EQ(l.auswahl_hintergrund, farbe(0xBBFFBB));
    EXPECT_EQ(l.auswahl_schrift, farbe(0x000080));
    EXPECT_FALSE(l.kopf_verlauf);
    EXPECT_TRUE(l.daten_verlauf);
    EXPECT_EQ(l.kopf_font.family(), "Courier New");
    EXPECT_EQ(l.kopf_font.pointSize(), 14);
    // Only the header font was changed, so the data font must still have its basic size; 14 here
    // would mean that both parts read the same field.
    EXPECT_EQ(l.daten_font.pointSize(), 8);

    const GridStil h = grid_stil(TabellenGruppe::Haupttabelle, farb_satz, optionen);
    EXPECT_EQ(h.kopf_hintergrund, farbe(0xCBCBB6));
    EXPECT_EQ(h.kopf_schrift, farbe(0x804000));
    EXPECT_EQ(h.daten_hintergrund, farbe(0xADD6D3));
    EXPECT_EQ(h.verlauf_ende, farbe(0xE9E4D6));
    EXPECT_TRUE(h.kopf_verlauf);
    EXPECT_FALSE(h.daten_verlauf);
    EXPECT_EQ(h.kopf_font.pointSize(), 9);
    EXPECT_EQ(h.kopf_font.family(), "Arial");
}

TEST_F(TabellenstilTest, ListenGridFontAusDemBlock) {
    // Blocks are numbered from 1 in the call but stored from 0, so block 6 is schrift_block[5].
    // Entry 3 inside a block is the one used for list grids.
    farb_satz.schrift_block[5].name[3].set(QStringLiteral("Verdana"));
    farb_satz.schrift_block[5].groesse[3] = 11;
    const QFont f = listen_grid_font(farb_satz, 6);
    EXPECT_EQ(f.family(), "Verdana");
    EXPECT_EQ(f.pointSize(), 11);
}

TEST_F(TabellenstilTest, FensterWirdNachRollenGefaerbt) {
    stilmanager_einrichten();
    optionen_satz.liste_zeilen_wechsel = 1;
    farb_satz.zeilen_farbe = 0x00FFFF;
    // Panel, button bar and input fields each get a different pure colour, so a widget that is
    // given the wrong role is recognised by its colour.
    farb_satz.panel_farbe = 0x0000FF;        // red
    farb_satz.knopfleiste_farbe = 0x00FF00;  // green
    farb_satz.eingabe_farbe = 0xFF0000;      // blue
    farb_satz.eingabe_schriftfarbe = 0xFFFFFF;
    farb_satz.eingabe_schrift.set(QStringLiteral("Courier New"));
    farb_satz.eingabe_schriftgroesse = 13;

    // The window lives on the stack and owns the widgets below through their parents, so none of
    // them is deleted by hand.
    TFenster fenster;
    auto* l = new QVBoxLayout(&fenster);
    auto* panel = new QFrame(&fenster);
    auto* gruppe = new QGroupBox(QStringLiteral("Gruppe"), &fenster);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, &fenster);
    auto* eigene_leiste = new QFrame(&fenster);
    // Without this property the frame would count as a panel and turn red like the one above. It
    // has to be set before show, since the roles are evaluated then.
    eigene_leiste->setProperty(kFarbrolle, kRolleKnopfleiste);
    auto* edit = new QLineEdit(panel);
    auto* combo = new QComboBox(panel);
    auto* spin = new QSpinBox(panel);
    auto* memo = new QPlainTextEdit(gruppe);
    auto* label = new QLabel(QStringLiteral("Text"), panel);
    auto* grid = new TFilterGrid(&fenster);
    auto* schlichtes_grid = new TFilterGrid(&fenster);
    // This role switches off both the header and the data gradient but keeps the list colours, as
    // the header check further down shows.
    schlichtes_grid->setProperty(kFarbrolle, kRolleListeOhneVerlauf);
    // The casts give the entries one common type; a braced list of different pointer types cannot
    // be looped over.
    for (QWidget* w : {static_cast<QWidget*>(panel), static_cast<QWidget*>(gruppe), static_cast<QWidget*>(knoepfe),
                       static_cast<QWidget*>(eigene_leiste), static_cast<QWidget*>(grid),
                       static_cast<QWidget*>(schlichtes_grid)})
        l->addWidget(w);
    fenster.show();  // the window kit colours the window as it is shown

    EXPECT_EQ(fenster.palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(Qt::red));
    // A Qt child widget does not paint its Window colour by itself, so the palette alone would
    // leave the panel uncoloured.
    EXPECT_TRUE(panel->autoFillBackground());
    EXPECT_EQ(gruppe->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(knoepfe->palette().color(QPalette::Window), QColor(Qt::green));
    EXPECT_EQ(eigene_leiste->palette().color(QPalette::Window), QColor(Qt::green));
    for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(combo), static_cast<QWidget*>(spin),
                       static_cast<QWidget*>(memo)}) {
        // The check covers four different widget classes, so the class name is printed to tell
        // which one failed.
        EXPECT_EQ(w->palette().color(QPalette::Base), QColor(Qt::blue)) << w->metaObject()->className();
        EXPECT_EQ(w->palette().color(QPalette::Text), QColor(Qt::white)) << w->metaObject()->className();
        EXPECT_EQ(w->font().family(), "Courier New") << w->metaObject()->className();
        EXPECT_EQ(w->font().pointSize(), 13) << w->metaObject()->className();
    }
    // The label must stay unfilled so that the panel colour shows through behind its text.
    EXPECT_FALSE(label->autoFillBackground());
    EXPECT_EQ(grid->stil().wechsel_farbe, QColor(Qt::yellow));
    EXPECT_TRUE(grid->stil().wechselzeilen);
    EXPECT_EQ(grid->stil().daten_hintergrund, farbe(0xA3DACF));
    EXPECT_TRUE(grid->stil().kopf_verlauf && grid->stil().daten_verlauf);
    EXPECT_FALSE(schlichtes_grid->stil().kopf_verlauf || schlichtes_grid->stil().daten_verlauf);
    EXPECT_EQ(schlichtes_grid->stil().kopf_hintergrund, farbe(0x8AACAC));
    const TFarb_schriftblock& b = aktueller_schriftblock();
    // Same entry 3 as in the font test above, this time from the block that is currently in force.
    EXPECT_EQ(grid->font().pointSize(), b.groesse[3]);

    // A style change keeps the record's colours.
    stil_anwenden(QStringLiteral("Graphite Dark"));
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::blue));
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(Qt::red));
    // SetUp renews only farb_satz and the options of the fixture, so the style, the global options
    // and the installed colouring are put back by hand. The checks above are all EXPECT, which
    // does not leave the test, so these lines run even after a failed check.
    stil_anwenden(kStandardStil);
    optionen_satz = TOptionen_satz{};
    fenster_faerber_setzen({});
}

}  // namespace
