/*
 * Checks how a column layout gets from its .ald file into memory and back. A test selects the file
 * through the global layout_datei, then allge_lesen fills spalten_satz and spalten_anzahl, or
 * allge_speichern writes the record out. Results are compared on both sides, as bytes on disk and
 * as globals, because other windows work from the globals. The matching of headers to labels is
 * tested apart from the files, on records passed as arguments.
 */
#include <QFile>

#include "tests/visits/tabellen_testhilfe.h"

namespace {

class Spaltenlayout : public TabellenTest {};

// Builds a string as the record stores it: a length byte, the cp1252 bytes, then zeros up to
// kapazitaet + 1 bytes. kurz("12", 2) gives 2, '1', '2'. The encoded text must fit into
// kapazitaet, since the copy has no bound of its own.
QByteArray kurz(const QString& text, int kapazitaet) {
    QByteArray b(kapazitaet + 1, '\0');
    const QByteArray t = cp1252::encode(text);
    b[0] = static_cast<char>(t.size());
    std::memcpy(b.data() + 1, t.constData(), static_cast<size_t>(t.size()));
    return b;
}

}  // namespace

// A missing layout is written with the current labels as headers; the label file keeps the
// user's labels.
TEST_F(Spaltenlayout, MissingLayoutTakesTheCurrentLabelsAndKeepsTheLabelFile) {
    // Index 3 is label slot 4 and becomes the header of column 3, so the columns start one slot
    // after the labels.
    daten_menue_satz.beschriftung[3].set(QStringLiteral("Anlass"));
    ASSERT_TRUE(daten_menue_speichern());
    const QByteArray labels_vorher = datei_lesen(kDatenMenueDatei);

    layout_datei = kLayoutBearbeiten;
    ASSERT_TRUE(allge_lesen());

    EXPECT_EQ(datei_lesen(kDatenMenueDatei), labels_vorher);
    const QByteArray b = datei_lesen(QStringLiteral("bearbeiten.ald"));
    ASSERT_EQ(b.size(), 1304);
    const QStringList koepfe{"Ärztliche Fachrichtung", "Behandelnder Arzt", "Anlass", "Was wurde gemacht ?",
                             "Überwiesen zum Facharzt", "Diagnoseschlüssel", "Sonstiges 1", "Sonstiges 2", "Datum",
                             "Kosten für den Arztbesuch", "Kosten für Medikamente", "Kennung", ""};
    // The offsets pin the record's layout on disk: 3-byte column numbers from 0, 8-byte sort marks
    // from 48 and 31-byte headers from 176. For column 13 that means bytes 36, 144 and 548.
    for (int c = 1; c <= 13; ++c) {
        EXPECT_EQ(b.mid(3 * (c - 1), 3), kurz(QString::number(c), 2)) << c;
        EXPECT_EQ(b.mid(176 + 31 * (c - 1), 31), kurz(koepfe[c - 1], 30)) << c;
        double marke;
        // Copied out because a byte array gives no guarantee that a double at this offset is
        // aligned.
        std::memcpy(&marke, b.constData() + 48 + 8 * (c - 1), 8);
        EXPECT_EQ(marke, c == 1 ? 1.0 : 0.0) << c;
    }
    EXPECT_EQ(b.mid(672, 31), QByteArray(31, '\0'));  // no sort header: the table sorts by date
    EXPECT_EQ(b.mid(1296, 4), roh(std::int32_t{2}));
    EXPECT_EQ(b.mid(1199, 72), QByteArray(72, '\0'));
    EXPECT_EQ(spalten_anzahl, 12);
}

TEST_F(Spaltenlayout, EmptyFileIsCreatedAnewAndAnExistingOneIsOnlyRead) {
    // A file of zero length is treated like a missing one and filled with a full record.
    datei_schreiben(QStringLiteral("berechen.ald"), QByteArray());
    layout_datei = kLayoutBerechnen;
    ASSERT_TRUE(allge_lesen());
    EXPECT_EQ(datei_lesen(QStringLiteral("berechen.ald")).size(), 1304);
    EXPECT_EQ(spalten_satz.ueberschrift[0].get(), QStringLiteral("Ärztliche Fachrichtung"));

    layout_schreiben({"Datum", "Behandelnder Arzt"}, "Datum", 1);
    // This layout has just two headers, so filling the empty ones from the labels would change the
    // bytes.
    const QByteArray vorher = datei_lesen(QStringLiteral("bearbeiten.ald"));
    layout_datei = kLayoutBearbeiten;
    ASSERT_TRUE(allge_lesen());
    EXPECT_EQ(datei_lesen(QStringLiteral("bearbeiten.ald")), vorher);
    EXPECT_EQ(spalten_satz.sortier_ueberschrift.get(), QStringLiteral("Datum"));
}

TEST_F(Spaltenlayout, ColumnCountIsTheLastFilledHeader) {
    struct Fall { QStringList koepfe; int anzahl; };
    // Gaps count, so headers in columns 1 and 7 give 7. Column 13 takes no part: a header there
    // alone gives 0.
    const Fall faelle[] = {
        {{}, 0},
        {{"a", "b", "c", "d", "e"}, 5},
        {{"a", "", "", "", "", "", "g"}, 7},
        {{"", "", "", "", "", "", "", "", "", "", "", "", "nur 13"}, 0},
    };
    layout_datei = kLayoutBearbeiten;
    for (const Fall& f : faelle) {
        layout_schreiben(f.koepfe);
        ASSERT_TRUE(allge_lesen());
        EXPECT_EQ(spalten_anzahl, f.anzahl) << f.koepfe.join(u',').toStdString();
    }
}

// Headers name a field only when they equal its label byte for byte; of two equal labels the
// higher slot wins.
TEST_F(Spaltenlayout, HeaderMatchesALabelByteForByte) {
    TSpalten_satz s{};
    const QStringList koepfe{"Datum", "datum", "Datum ", "Behandelnder Arzt", "", "Doppelt"};
    for (int c = 0; c < koepfe.size(); ++c) s.ueberschrift[c].set(koepfe[c]);
    TDaten_menue_satz l = daten_menue_satz;
    l.beschriftung[6].set(QStringLiteral("Doppelt"));  // slot 7
    l.beschriftung[8].set(QStringLiteral("Doppelt"));  // slot 9
    // Slots are counted from 1 and 0 means no match. "datum" fails on its case and "Datum " on the
    // trailing blank.
    EXPECT_EQ(spalten_slot(s, l, 1), 10);
    EXPECT_EQ(spalten_slot(s, l, 2), 0);
    EXPECT_EQ(spalten_slot(s, l, 3), 0);
    EXPECT_EQ(spalten_slot(s, l, 4), 3);
    EXPECT_EQ(spalten_slot(s, l, 5), 0);  // no label slot is empty
    EXPECT_EQ(spalten_slot(s, l, 6), 9);
}

// Saving into a layout file that does not exist yet stores what was chosen.
TEST_F(Spaltenlayout, SavingANewFileKeepsTheChosenLayout) {
    layout_schreiben({"Datum"});
    const QByteArray bearbeiten = datei_lesen(QStringLiteral("bearbeiten.ald"));
    std::memset(&spalten_satz, 0, sizeof spalten_satz);
    spalten_satz.ueberschrift[0].set(QStringLiteral("Kennung"));
    spalten_satz.sortier_ueberschrift.set(QStringLiteral("Kennung"));
    spalten_satz.sortier_marke[0] = 1.0;
    spalten_satz.sortier_richtung = 1;
    layout_datei = kLayoutBerechnen;
    ASSERT_TRUE(allge_speichern());
    // Compared with the record as it stands after the save, so file and memory must agree in all
    // bytes.
    EXPECT_EQ(datei_lesen(QStringLiteral("berechen.ald")), roh(spalten_satz));
    EXPECT_EQ(datei_lesen(QStringLiteral("bearbeiten.ald")), bearbeiten);
}
