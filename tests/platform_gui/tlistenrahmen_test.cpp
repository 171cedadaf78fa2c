#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/gui/dialoge.h"
#include "platform/meldung.h"
#include "platform/gui/lesbar.h"
#include "platform/gui/tlistenrahmen.h"

namespace {

// Light alternate rows unless told: the data font stays readable on them.
GridStil stil(bool wechsel, const QColor& wechsel_farbe = QColor(247, 247, 247)) {
    GridStil s;
    s.kopf_hintergrund = QColor(1, 1, 1);
    s.kopf_schrift = QColor(2, 2, 2);
    s.daten_hintergrund = QColor(3, 3, 3);
    s.daten_schrift = QColor(4, 4, 4);
    s.auswahl_hintergrund = QColor(5, 5, 5);
    s.auswahl_schrift = QColor(6, 6, 6);
    s.wechselzeilen = wechsel;
    s.wechsel_farbe = wechsel ? wechsel_farbe : s.daten_hintergrund;
    return s;
}

// A grid of " Nr." and "Datum" with the given dates in rows 1.., the number in column 0.
void fuellen(TFilterGrid& g, const QStringList& daten) {
    g.spalten_anzahl_setzen(3);
    g.zeilen_anzahl_setzen(static_cast<int>(daten.size()) + 1);
    g.titel_setzen(0, QStringLiteral(" Nr. "));
    g.titel_setzen(1, QStringLiteral("Datum"));
    g.titel_setzen(2, QStringLiteral("Text"));
    for (int r = 0; r < daten.size(); ++r) {
        g.zelle_setzen(0, r + 1, QString::number(r + 1) + u' ');
        g.zelle_setzen(1, r + 1, daten[r]);
        g.zelle_setzen(2, r + 1, QStringLiteral(" a#b? "));
    }
}

constexpr double kHeute = 45292.0;  // 01.01.2024

}  // namespace

TEST(TListenRahmen, RowColourFamilies) {
    const FaelligFarben faellig{QColor(20, 0, 0), QColor(24, 0, 0), QColor(28, 0, 0), kHeute};
    struct Fall {
        Zeilenfamilie familie;
        bool wechsel;
        int spalte, zeile;
        ZellZustand zustand;
        QColor hintergrund, schrift;
        bool fett;
    };
    const ZellZustand frei{}, gewaehlt{true, false, false};
    const Fall faelle[] = {
        // A: today is due, tomorrow is not; a due cell in an even row keeps bold 24 on the alternate colour.
        {Zeilenfamilie::A, true, 1, 1, frei, QColor(28, 0, 0), QColor(24, 0, 0), true},
        {Zeilenfamilie::A, true, 1, 3, frei, QColor(3, 3, 3), QColor(4, 4, 4), false},
        {Zeilenfamilie::A, true, 1, 2, frei, QColor(247, 247, 247), QColor(24, 0, 0), true},
        {Zeilenfamilie::A, true, 1, 1, gewaehlt, QColor(20, 0, 0), QColor(24, 0, 0), false},
        // An empty date cell counts as due.
        {Zeilenfamilie::A, true, 1, 4, frei, QColor(247, 247, 247), QColor(24, 0, 0), true},
        // B: alternate rows on and off; a selected cell takes the selected-row font.
        {Zeilenfamilie::B, true, 2, 2, frei, QColor(247, 247, 247), QColor(4, 4, 4), false},
        {Zeilenfamilie::B, false, 2, 2, frei, QColor(3, 3, 3), QColor(4, 4, 4), false},
        {Zeilenfamilie::B, true, 2, 3, gewaehlt, QColor(5, 5, 5), QColor(6, 6, 6), false},
        // C: the selection colour of the style.
        {Zeilenfamilie::C, true, 2, 2, gewaehlt, QColor(5, 5, 5), QColor(6, 6, 6), false},
        {Zeilenfamilie::C, true, 2, 4, frei, QColor(247, 247, 247), QColor(4, 4, 4), false},
        // D: no alternate rows even when the switch is on.
        {Zeilenfamilie::D, true, 2, 2, frei, QColor(3, 3, 3), QColor(4, 4, 4), false},
        {Zeilenfamilie::D, true, 1, 1, gewaehlt, QColor(5, 5, 5), QColor(6, 6, 6), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << int(f.familie) << ' ' << f.spalte << ',' << f.zeile);
        TFilterGrid g;
        TListenRahmen r(&g, f.familie);
        r.faellig_setzen(faellig);
        r.draw_style(stil(f.wechsel));
        fuellen(g, {"01.01.2024", "31.12.2023", "02.01.2024", ""});
        const ZellMalen m = g.zell_malen(f.spalte, f.zeile, f.zustand);
        EXPECT_EQ(m.pinsel.color(), f.hintergrund);
        EXPECT_EQ(m.schrift, f.schrift);
        EXPECT_EQ(m.font.bold(), f.fett);
    }
}

// On an alternate row whose colour hides the data font (black, the colour record's default, under
// navy text) the text takes a readable colour; odd rows, family D and the style keep theirs.
TEST(TListenRahmen, AlternateRowTextStaysReadableOnItsColour) {
    for (const Zeilenfamilie familie : {Zeilenfamilie::A, Zeilenfamilie::B, Zeilenfamilie::C, Zeilenfamilie::D}) {
        SCOPED_TRACE(int(familie));
        TFilterGrid g;
        TListenRahmen r(&g, familie);
        r.faellig_setzen({QColor(20, 0, 0), QColor(0, 0, 128), QColor(28, 0, 0), kHeute});
        GridStil s = stil(true, Qt::black);
        s.daten_schrift = QColor(0, 0, 128);
        r.draw_style(s);
        fuellen(g, {"01.01.2024", "31.12.2023", "02.01.2024", "03.01.2024"});
        for (const int spalte : {1, 2}) {
            const ZellMalen gerade = g.zell_malen(spalte, 2, {});
            if (familie == Zeilenfamilie::D) {
                EXPECT_EQ(gerade.pinsel.color(), QColor(3, 3, 3));
                EXPECT_EQ(gerade.schrift, QColor(0, 0, 128));
            } else {
                EXPECT_EQ(gerade.pinsel.color(), QColor(Qt::black));
                EXPECT_GE(kontrast_verhaeltnis(gerade.schrift, Qt::black), 4.5) << spalte;
            }
            EXPECT_EQ(g.zell_malen(spalte, 3, {}).schrift, QColor(0, 0, 128));
        }
        EXPECT_EQ(g.stil().wechsel_farbe, QColor(Qt::black));
    }
}

TEST(TListenRahmen, RecordPickTakesTheTrimmedNumberOfTheCurrentRow) {
    TFilterGrid g;
    TListenRahmen r(&g, Zeilenfamilie::B);
    fuellen(g, {"01.01.2024", "02.01.2024"});
    EXPECT_EQ(r.FilterGrid1Click(), 0);  // no current row yet
    g.zeile_waehlen(2);
    EXPECT_EQ(r.FilterGrid1Click(), 2);
    g.zelle_setzen(0, 2, QStringLiteral("   "));
    EXPECT_EQ(r.FilterGrid1Click(), 0);
    g.zelle_setzen(0, 2, QStringLiteral("x"));
    EXPECT_EQ(r.FilterGrid1Click(), 0);
}

TEST(TListenRahmen, ExportWritesHashTerminatedCellsAndReportsOnlyAFullWrite) {
    QTemporaryDir ordner;
    SkriptMeldungen meldungen;
    MeldungsSchicht* alt = meldungsschicht_setzen(&meldungen);
    DialogSkript skript;
    DialogSkript* alt_skript = dialog_skript_setzen(&skript);

    TFilterGrid g;
    TListenRahmen r(&g, Zeilenfamilie::C);
    fuellen(g, {"01.01.2024"});
    g.zelle_setzen(2, 1, QStringLiteral(" Müller "));

    // From column 1: two columns, two "#" a line; the name gets ".csv".
    skript.dateien = {ordner.filePath("liste")};
    EXPECT_TRUE(r.exportieren(nullptr, ordner.path(), 1));
    QFile f(ordner.filePath("liste.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Datum#Text#\r\n01.01.2024#M\xFCller#\r\n"));
    EXPECT_EQ(meldungen.texte(), QStringList{kExportiert});
    EXPECT_EQ(skript.aufrufe.back().filter, kExportFilter);

    // ".CSV" in capitals is not ".csv"; a name with ".csv" inside keeps it.
    skript.dateien = {ordner.filePath("A.CSV"), ordner.filePath("b.csv.alt")};
    EXPECT_TRUE(r.exportieren(nullptr, ordner.path(), 0));
    EXPECT_TRUE(r.exportieren(nullptr, ordner.path(), 0));
    EXPECT_TRUE(QFile::exists(ordner.filePath("A.CSV.csv")));
    EXPECT_TRUE(QFile::exists(ordner.filePath("b.csv.alt")));

    // A file that cannot be written is reported; no success message.
    meldungen.gezeigt.clear();
    skript.dateien = {ordner.filePath("fehlt/liste.csv")};
    EXPECT_FALSE(r.exportieren(nullptr, ordner.path(), 0));
    EXPECT_EQ(meldungen.texte(), QStringList{export_fehler_meldung(ordner.filePath("fehlt/liste.csv"))});

    // Cancelled or a blank name: nothing.
    meldungen.gezeigt.clear();
    skript.dateien = {QString(), QStringLiteral(" ")};
    EXPECT_FALSE(r.exportieren(nullptr, ordner.path(), 0));
    EXPECT_FALSE(r.exportieren(nullptr, ordner.path(), 0));
    EXPECT_TRUE(meldungen.gezeigt.empty());

    dialog_skript_setzen(alt_skript);
    meldungsschicht_setzen(alt);
}

TEST(TListenRahmen, FillEndSortsFitsOnceAndSetsTheColumnFeatures) {
    TFilterGrid g;
    TListenRahmen r(&g, Zeilenfamilie::B);
    GridStil s = stil(false);
    s.kopf_font = QFont(QStringLiteral("Sans"), 11);
    s.daten_font = QFont(QStringLiteral("Sans"), 9);
    r.draw_style(s);
    fuellen(g, {"02.01.2024", "03.01.2024", "01.01.2024"});
    g.zeilen_anzahl_setzen(5);  // one empty row more
    r.spalten_standard(true);
    r.NewColFeatures1(0, kRechts, u'I');
    r.NewColFeatures1(1, kMitte, u'D');
    r.fuellung_abschliessen(QStringLiteral("Datum"), Sortierrichtung::Absteigend);
    EXPECT_EQ(g.zeilen_anzahl(), 4);
    EXPECT_EQ(g.zelle(0, 1).trimmed(), "2");
    EXPECT_EQ(g.zelle(0, 3).trimmed(), "3");
    // Column 0 drawn in the caption colours and font; the others in the data colours.
    const SpaltenInfo* nr = g.spalten_info(0);
    const SpaltenInfo* datum = g.spalten_info(1);
    ASSERT_TRUE(nr && datum);
    EXPECT_EQ(nr->dat_farbe, s.kopf_hintergrund);
    EXPECT_EQ(nr->dat_schrift, s.kopf_schrift);
    EXPECT_EQ(nr->dat_font->pointSize(), 11);
    EXPECT_EQ(datum->dat_farbe, s.daten_hintergrund);
    EXPECT_EQ(datum->dat_font->pointSize(), 9);
    EXPECT_EQ(datum->tit_ausrichtung, kMitte);
    EXPECT_EQ(datum->dat_ausrichtung, kMitte);
    EXPECT_EQ(datum->typ, u'D');
}
