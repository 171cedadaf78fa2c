#include <gtest/gtest.h>

#include <cmath>

#include <QFile>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QTemporaryDir>

#include "platform/gui/lesbar.h"
#include "platform/gui/tfiltergrid.h"
#include "tests/support/csv_lesen.h"

namespace {

// A grid with the given caption row and data rows (column 0 is the record number).
void fuellen(TFilterGrid& g, const QStringList& titel, const std::vector<QStringList>& zeilen) {
    g.spalten_anzahl_setzen(static_cast<int>(titel.size()));
    g.zeilen_anzahl_setzen(static_cast<int>(zeilen.size()) + 1);
    for (int c = 0; c < titel.size(); ++c) g.titel_setzen(c, titel[c]);
    for (size_t r = 0; r < zeilen.size(); ++r)
        for (int c = 0; c < zeilen[r].size(); ++c) g.zelle_setzen(c, static_cast<int>(r) + 1, zeilen[r][c]);
}

QStringList spalte_lesen(const TFilterGrid& g, int spalte) {
    QStringList r;
    for (int z = 1; z < g.zeilen_anzahl(); ++z) r << g.zelle(spalte, z).trimmed();
    return r;
}

}  // namespace

TEST(TFilterGrid, SortsADateColumnByDateNewestFirstWithEqualDatesReversed) {
    // Rows made from the last record to the first, as the series lists do.
    TFilterGrid g;
    fuellen(g, {" Nr. ", "Datum", "Zeit"},
            {{"6 ", "15.01.2024", "  :  "}, {"5 ", "12.01.2024", "20:00"}, {"4 ", "12.01.2024", "08:00"},
             {"3 ", "03.02.2023", "10:00"}});
    g.spalte_typ_setzen(0, kRechts, u'I');
    g.spalte_typ_setzen(1, kMitte, u'D');
    g.sortier_spalten_setzen(QStringLiteral("Datum"));
    g.sortier_richtung_setzen(Sortierrichtung::Absteigend);
    g.sortieren();
    EXPECT_EQ(spalte_lesen(g, 0), (QStringList{"6", "4", "5", "3"}));
    EXPECT_EQ(g.sortier_spalte(), 1);

    g.sortier_richtung_setzen(Sortierrichtung::Aufsteigend);
    g.sortieren();
    // Ascending keeps rows of one date in the order they had.
    EXPECT_EQ(spalte_lesen(g, 0), (QStringList{"3", "4", "5", "6"}));
}

// Records stored with a short date ("1 .1 .26  ", the mask's text) sort by their date too.
TEST(TFilterGrid, SortsDatesStoredShortByTheirDate) {
    TFilterGrid g;
    fuellen(g, {" Nr. ", "Datum"},
            {{"1 ", "05.03.2026"}, {"2 ", "1 .1 .26  "}, {"3 ", "28.12.25  "}, {"4 ", "10.02.2026 9 :5 "}});
    g.spalte_typ_setzen(1, kMitte, u'D');
    g.sortier_spalten_setzen(QStringLiteral("Datum"));
    g.sortier_richtung_setzen(Sortierrichtung::Aufsteigend);
    g.sortieren();
    EXPECT_EQ(spalte_lesen(g, 0), (QStringList{"3", "2", "4", "1"}));
    EXPECT_DOUBLE_EQ(g.datum(1, 3), 46063.0 + (9 * 60 + 5) / 1440.0);
}

TEST(TFilterGrid, SortsMoneyAndNumbersByValueAndTextsIgnoringCase) {
    struct Fall { QChar typ; QStringList zellen; QStringList erwartet; };
    const Fall faelle[] = {
        {u'C', {"1.234,50 €", "99,00 €", "-5,00 €", "99,00 €", "100,00 €"}, {"2", "1", "3", "4", "0"}},
        {u'I', {"10", "9", "100", " ", "2"}, {"3", "4", "1", "0", "2"}},
        {u' ', {"beta", "Alpha", "Ärztin", "alpha", "Zahn"}, {"1", "3", "2", "0", "4"}},
    };
    for (const Fall& f : faelle) {
        TFilterGrid g;
        std::vector<QStringList> zeilen;
        for (int i = 0; i < f.zellen.size(); ++i) zeilen.push_back({QString::number(i), f.zellen[i]});
        fuellen(g, {" Nr. ", "Betrag"}, zeilen);
        g.spalte_typ_setzen(1, kRechts, f.typ);
        g.sortier_spalten_setzen(QStringLiteral("Betrag"));
        g.sortier_richtung_setzen(Sortierrichtung::Aufsteigend);
        g.sortieren();
        EXPECT_EQ(spalte_lesen(g, 0), f.erwartet) << QString(f.typ).toStdString();
    }
}

TEST(TFilterGrid, ACaptionClickSortsAscendingThenReversesAndUnknownCaptionsKeepTheOrder) {
    TFilterGrid g;
    fuellen(g, {" Nr. ", "Datum"}, {{"1", "02.01.2024"}, {"2", "01.01.2024"}, {"3", "03.01.2024"}});
    g.spalte_typ_setzen(1, kMitte, u'D');
    g.sortier_spalten_setzen(QStringLiteral("Kein Titel"));
    g.sortieren();
    EXPECT_EQ(spalte_lesen(g, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(g.sortier_spalte(), -1);

    // The highlighted record ("2") stays highlighted wherever the sort moves it.
    g.setCurrentCell(1, 1);
    emit g.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(spalte_lesen(g, 0), (QStringList{"2", "1", "3"}));
    EXPECT_EQ(g.currentRow(), 0);
    emit g.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(spalte_lesen(g, 0), (QStringList{"3", "1", "2"}));
    EXPECT_EQ(g.currentRow(), 2);
    EXPECT_EQ(g.sortier_richtung(), Sortierrichtung::Absteigend);

    g.titel_sortierung_setzen(false);
    emit g.horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(spalte_lesen(g, 0), (QStringList{"3", "1", "2"}));
}

TEST(TFilterGrid, ReadsCellsAsDateNumberAndAmount) {
    TFilterGrid g;
    fuellen(g, {" Nr. ", "A"}, {{"17 ", "12.01.2024 06:00"}, {"x", "  .  .    "}, {"", " 72,5 Kg"}, {"", "1.234,56 €"}});
    EXPECT_DOUBLE_EQ(g.datum(1, 1), 45303.25);
    EXPECT_DOUBLE_EQ(g.datum(1, 2), kKeinDatum);
    EXPECT_DOUBLE_EQ(g.zahl(0, 1), 17.0);
    EXPECT_DOUBLE_EQ(g.zahl(0, 2), 0.0);
    EXPECT_DOUBLE_EQ(g.zahl(1, 3), 72.5);
    EXPECT_DOUBLE_EQ(g.betrag(1, 4), 1234.56);

    g.datum_setzen(1, 5, QDate(2024, 3, 1));
    g.betrag_setzen(0, 5, 1234.5);
    EXPECT_EQ(g.zelle(1, 5), QStringLiteral("01.03.2024"));
    EXPECT_EQ(g.zelle(0, 5), QStringLiteral("1.234,50"));
    EXPECT_EQ(g.zeilen_anzahl(), 6);
}

TEST(TFilterGrid, RemovesBlankRows) {
    TFilterGrid g;
    fuellen(g, {" Nr. ", "A"}, {{"1", "a"}, {"  ", " "}, {"3", ""}, {"", ""}});
    g.leere_zeilen_loeschen();
    EXPECT_EQ(spalte_lesen(g, 0), (QStringList{"1", "3"}));
}

TEST(TFilterGrid, ExportsTitlesFirstWithTrimmedCellsEachFollowedByAHash) {
    TFilterGrid g;
    fuellen(g, {" Nr. ", "Datum", "Arzt"}, {{"1 ", "01.02.2024", " Dr. Müller   "}, {"2 ", "", "Jürgen # Zahn"}});
    const QByteArray alle = export_bytes(g.export_zeilen());
    // A cell holding "#" is quoted.
    EXPECT_EQ(alle, QByteArray("Nr.#Datum#Arzt#\r\n1#01.02.2024#Dr. M\xfcller#\r\n2##\"J\xfcrgen # Zahn\"#\r\n"));
    // From column 1, and over more columns than the grid has.
    EXPECT_EQ(g.export_zeilen(1).first(), QStringLiteral("Datum#Arzt#"));
    EXPECT_EQ(g.export_zeilen(0, 4).first(), QStringLiteral("Nr.#Datum#Arzt###"));
    EXPECT_EQ(g.export_zeilen(1, -1, 1), (QStringList{"01.02.2024#Dr. Müller#", "#\"Jürgen # Zahn\"#"}));

    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("liste.csv"));
    QFile alt(pfad);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("viel alter Inhalt, der verschwinden muss");
    alt.close();
    ASSERT_TRUE(export_schreiben(pfad, g.export_zeilen()));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), alle);
    EXPECT_FALSE(export_schreiben(dir.filePath(QStringLiteral("fehlt/liste.csv")), g.export_zeilen()));
}

// A cell holding the separator, a quote or a line break is quoted with its quotes doubled;
// every other cell stays as it was, and a quote-aware reader gets each cell back in its column.
TEST(TFilterGrid, ExportQuotesOnlyTheCellsThatHoldHashQuoteOrLineBreak) {
    const std::pair<QString, QString> faelle[] = {
        {"Wert#hoch", "\"Wert#hoch\""},
        {"Klinik \"Süd\"#2 €", "\"Klinik \"\"Süd\"\"#2 €\""},
        {"\"", "\"\"\"\""},
        {"a\r\nb", "\"a\r\nb\""},
        {"nur\nLF", "\"nur\nLF\""},
        {"nur\rCR", "\"nur\rCR\""},
        {"Meier, Schulz; 'x'", "Meier, Schulz; 'x'"},
        {"", ""},
    };
    for (const auto& [zelle, erwartet] : faelle) EXPECT_EQ(csv_zelle(zelle), erwartet) << zelle.toStdString();

    TFilterGrid g;
    const QStringList schwer{"1 ", " Wert#hoch ", "Klinik \"Süd\"#2 €", "Zeile 1\r\nZeile 2", "\"#\"\r\n"};
    fuellen(g, {" Nr. ", "A#1", "B", "C", "D"}, {schwer, {"2 ", "x", "", "y", "z"}});
    const QByteArray bytes = export_bytes(g.export_zeilen());
    EXPECT_TRUE(bytes.startsWith("Nr.#\"A#1\"#B#C#D#\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n2#x##y#z#\r\n"));
    const QList<QStringList> saetze = csv_lesen(bytes);
    ASSERT_EQ(saetze.size(), 3);
    EXPECT_EQ(saetze[0], (QStringList{"Nr.", "A#1", "B", "C", "D"}));
    EXPECT_EQ(saetze[1], (QStringList{"1", "Wert#hoch", "Klinik \"Süd\"#2 €", "Zeile 1\r\nZeile 2", "\"#\""}));
    EXPECT_EQ(saetze[2], (QStringList{"2", "x", "", "y", "z"}));
}

TEST(TFilterGrid, ExportFileNameRule) {
    const std::pair<QString, QString> faelle[] = {
        {"Daten", "Daten.csv"},          {"Daten.csv", "Daten.csv"}, {"Daten.CSV", "Daten.CSV.csv"},
        {"/tmp/a.csv.txt", "/tmp/a.csv.txt"}, {" ", ""},               {"", ""},
    };
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(csv_dateiname(ein), aus) << ein.toStdString();
}

TEST(TFilterGrid, ColoursEvenRowsAlternatelyThenAsksTheRowColourCallback) {
    TFilterGrid g;
    fuellen(g, {" Nr. ", "A", "B"}, {{"1", "a", "b"}, {"2", "a", "b"}, {"3", "a", "b"}, {"4", "a", "b"}});
    GridStil s;
    s.kopf_hintergrund = QColor(10, 10, 10);
    s.daten_hintergrund = QColor(250, 250, 250);
    s.daten_schrift = QColor(0, 0, 0);
    s.wechsel_farbe = QColor(200, 220, 240);
    s.auswahl_hintergrund = QColor(0, 0, 128);
    s.auswahl_schrift = QColor(255, 255, 0);
    s.wechselzeilen = true;
    g.stil_setzen(s);

    const ZellZustand frei;
    ZellZustand fest;
    fest.fest = true;
    ZellZustand gewaehlt;
    gewaehlt.ausgewaehlt = true;
    EXPECT_EQ(g.zell_malen(1, 1, frei).pinsel.color(), s.daten_hintergrund);
    EXPECT_EQ(g.zell_malen(1, 2, frei).pinsel.color(), s.wechsel_farbe);
    EXPECT_EQ(g.zell_malen(2, 4, frei).pinsel.color(), s.wechsel_farbe);
    EXPECT_EQ(g.zell_malen(2, 3, frei).pinsel.color(), s.daten_hintergrund);
    EXPECT_EQ(g.zell_malen(0, 2, fest).pinsel.color(), s.kopf_hintergrund);  // column 0 keeps its colour
    EXPECT_EQ(g.zell_malen(1, 2, gewaehlt).pinsel.color(), s.auswahl_hintergrund);
    EXPECT_EQ(g.zell_malen(1, 2, gewaehlt).schrift, s.auswahl_schrift);

    EXPECT_EQ(g.zell_malen(1, 2, frei).schrift, s.daten_schrift);  // readable there already

    // A dark alternate colour under dark text: the text on it turns readable, odd rows keep theirs.
    s.wechsel_farbe = QColor(0, 0, 0);
    s.daten_schrift = QColor(0, 0, 128);
    g.stil_setzen(s);
    EXPECT_EQ(g.zell_malen(1, 2, frei).pinsel.color(), QColor(0, 0, 0));
    EXPECT_GE(kontrast_verhaeltnis(g.zell_malen(1, 2, frei).schrift, QColor(0, 0, 0)), 4.5);
    EXPECT_EQ(g.zell_malen(1, 3, frei).schrift, s.daten_schrift);
    EXPECT_EQ(g.zell_malen(1, 2, gewaehlt).schrift, s.auswahl_schrift);

    s.wechselzeilen = false;
    g.stil_setzen(s);
    EXPECT_EQ(g.zell_malen(1, 2, frei).pinsel.color(), s.daten_hintergrund);
    EXPECT_EQ(g.zell_malen(1, 2, frei).schrift, s.daten_schrift);

    // The window's callback comes last and sees the grid row and column.
    std::vector<std::pair<int, int>> gefragt;
    g.zeilen_farbe_setzen([&](TFilterGrid&, ZellMalen& m, int spalte, int zeile, const ZellZustand&) {
        gefragt.push_back({spalte, zeile});
        if (spalte == 2 && zeile == 2) {
            m.pinsel = QBrush(QColor(255, 0, 0));
            m.font.setBold(true);
        }
    });
    const ZellMalen m = g.zell_malen(2, 2, frei);
    EXPECT_EQ(m.pinsel.color(), QColor(255, 0, 0));
    EXPECT_TRUE(m.font.bold());
    EXPECT_EQ(gefragt.back(), std::make_pair(2, 2));
}

TEST(TFilterGrid, FitsWidthsToTheWidestTextAndSpreadsSpareWidth) {
    TFilterGrid g;
    fuellen(g, {" Nr. ", "Bemerkung"}, {{"1", "kurz"}, {"2", "ein recht langer Bemerkungstext"}});
    g.resize(900, 300);
    g.show();
    g.breiten_anpassen();
    const int lang = g.fontMetrics().horizontalAdvance(QStringLiteral("ein recht langer Bemerkungstext"));
    EXPECT_GE(g.breite(1), lang);
    EXPECT_EQ(g.breite(0) + g.breite(1), g.viewport()->width());
}

// The data screen gives its first row (a second caption row) the caption font by its row rule:
// the rows after it are measured in their own font, so a larger data font cuts no text.
TEST(TFilterGrid, RowsAfterAFirstRowWithItsOwnFontAreMeasuredInTheirs) {
    TFilterGrid g;
    fuellen(g, {"A", "B"}, {{"x", "klein"}, {"y", "ein recht langer Text in grosser Schrift"}});
    QFont klein = g.font();
    klein.setPointSize(6);
    QFont gross = g.font();
    gross.setPointSize(16);
    g.zeilen_farbe_setzen([&](TFilterGrid&, ZellMalen& m, int, int zeile, const ZellZustand&) {
        m.font = zeile == 1 ? klein : gross;
    });
    g.resize(300, 200);
    g.show();
    g.breiten_anpassen();
    EXPECT_GE(g.breite(1), QFontMetrics(gross).horizontalAdvance(QStringLiteral("ein recht langer Text in grosser Schrift")));
}

// A fitted column shows its widest text whole: the column holds the text as drawn (its exact
// advance, line breaks drawn as blanks) plus the blank on both sides and the grid line. Whole-pixel
// character advances summed fall short of long texts in fractional-advance fonts (Arial 8: the
// archive's 60-character content lost its last digit); some fonts kern pairs apart.
TEST(TFilterGrid, AFittedColumnHoldsItsWidestTextAsDrawn) {
    struct Fall {
        const char* familie;
        int groesse;
        bool fett;
        QString text;
    };
    const QString inhalt = QStringLiteral("Inhalt mit mehr als sechzig Zeichen 1234567890 1234567890 12");
    const QString fach = QStringLiteral("Allgemeinmedizin ärztin");
    const std::vector<Fall> faelle = {
        {"Arial", 8, false, inhalt},
        {"Arial", 8, false, fach},
        {"Arial", 11, false, inhalt},
        {"Arial", 8, true, inhalt},
        {"Times New Roman", 9, false, fach},
        {"Verdana", 10, false, QStringLiteral("AA-OTT. R. LA PP\u201D AAAAAA -O-O-O-O")},
        {"Verdana", 9, false, QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA")},
        {"Arial", 8, false, QStringLiteral("zweite\nZeile einer Bemerkung 1234567890 1234567890")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QStringLiteral("%1 %2%3: %4").arg(f.familie).arg(f.groesse).arg(f.fett ? " fett" : "", f.text).toStdString());
        TFilterGrid g;
        fuellen(g, {"Nr.", "Inhalt"}, {{"1", QStringLiteral("kurz")}, {"2", f.text}, {"3", QStringLiteral("mittel lang")}});
        QFont schrift(QString::fromLatin1(f.familie), f.groesse);
        schrift.setBold(f.fett);
        g.spalte(1).dat_font = schrift;
        g.resize(80, 200);  // narrower than the columns: no spare width is spread
        g.show();
        g.breiten_anpassen();
        QString gezeichnet = f.text;
        gezeichnet.replace(u'\n', u' ');
        const int text = static_cast<int>(std::ceil(QFontMetricsF(schrift).horizontalAdvance(gezeichnet)));
        EXPECT_GE(g.breite(1), text + 2 * 3 + 1);
    }
}

TEST(TFilterGrid, ClickSignalFollowsRowChangesButNotTheGridsOwnWork) {
    TFilterGrid g;
    fuellen(g, {" Nr. ", "Datum"}, {{"1", "02.01.2024"}, {"2", "01.01.2024"}, {"3", "03.01.2024"}});
    int klicks = 0;
    QObject::connect(&g, &TFilterGrid::klick, [&] { ++klicks; });
    g.zeile_waehlen(2);
    g.sortier_spalten_setzen(QStringLiteral("Datum"));
    g.sortieren();
    EXPECT_EQ(klicks, 0);
    EXPECT_EQ(g.aktuelle_zeile(), 2);  // the current row stays where it was
    g.setCurrentCell(2, 1);            // as the arrow keys do (Qt row 2 = grid row 3)
    EXPECT_EQ(klicks, 1);
    EXPECT_EQ(g.aktuelle_zeile(), 3);
    EXPECT_EQ(g.zelle(0, g.aktuelle_zeile()).trimmed(), QStringLiteral("3"));
}
