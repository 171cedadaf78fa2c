// The page frame and the three health-book reports: the items they record.

#include <QDate>
#include <algorithm>

#include "platform/datum.h"
#include "reports/buch_berichte.h"
#include "tests/reports/berichte_hilfen.h"

namespace {

// A layout slot picks its field by the text of the label, so these constants have to equal the
// default field labels exactly.
const QString kDatum = QStringLiteral("Datum");
const QString kKosten = QStringLiteral("Kosten für den Arztbesuch");
const QString kKennung = QStringLiteral("Kennung");

}  // namespace

TEST_F(BerichteTest, KopfZeigtTitelSeiteDatumBuchBandUndSpaltenkoepfe) {
    // The slots are deliberately out of order by position and one has no label, which shows that a
    // caption is placed by its stored x and not by its slot.
    const TDruck_layout_satz l = layout({{QStringLiteral("Kosten Medikament"), 400},
                                         {QStringLiteral("Kosten Arzt "), 300},
                                         {QString(), 500},
                                         {kKennung, 600},
                                         {kDatum, 5}});
    Seitenliste seiten;
    // The header takes its target page and page number from globals, so both have to be set before
    // the call. The page belongs to the list, which must therefore live as long as the canvas is
    // used.
    seiten_canvas = seiten.seite_beginnen();
    seiten_nr = 1;
    kopf_zeile_allgemein(QStringLiteral("Allgemeiner Ausdruck"), l);
    const Seite& s = seiten.seite(0);

    const SeitenElement* titel = text_mit(s, QStringLiteral("Allgemeiner Ausdruck"));
    ASSERT_NE(titel, nullptr);
    EXPECT_TRUE(titel->schrift.fett);
    EXPECT_EQ(titel->schrift.groesse, 11);  // entry 2: 8 points + 3
    EXPECT_EQ(titel->schrift.name, QStringLiteral("Tahoma"));
    // The header leaves the measured title width in titel_breite, which lets the test check the
    // centring without knowing the font metrics: the free space of the 816 wide page is halved.
    EXPECT_EQ(titel->x, (816 - titel_breite) / 2);
    EXPECT_EQ(titel->y, 26);
    EXPECT_GT(text_hoehe, 0);

    struct Erwartet {
        QString text;
        int x, y;
    };
    // The page number stands 96 units from the right edge, 816 - 96 = 720; the other entries have
    // fixed positions at the left.
    const std::vector<Erwartet> feste = {{QStringLiteral("Seite 1"), 720, 65},
                                         {QStringLiteral("Erstellt am:"), 8, 50},
                                         {datum_text_aus(QDate::currentDate()), 130, 50},
                                         {QStringLiteral("Salvorantesbuch:"), 8, 65},
                                         {QStringLiteral("Anna.sal"), 130, 65}};
    for (const Erwartet& e : feste) {
        const SeitenElement* t = text_mit(s, e.text);
        ASSERT_NE(t, nullptr) << e.text.toStdString();
        EXPECT_EQ(t->x, e.x) << e.text.toStdString();
        EXPECT_EQ(t->y, e.y) << e.text.toStdString();
        EXPECT_FALSE(t->schrift.fett);
    }

    const SeitenElement* band = nullptr;
    for (const SeitenElement& e : s.elemente)
        if (e.art == SeitenElement::Art::Rechteck) band = &e;
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(std::vector<int>({band->x, band->y, band->x2, band->y2}), std::vector<int>({0, 90, 816, 120}));
    EXPECT_EQ(band->hintergrund, kBandFarbe);

    // Captions: right edge at P + 30 / P + 20 for the right-aligned names; a label with a
    // trailing blank is not "Kosten Arzt" and stands left-aligned at its x; empty draws nothing.
    const int caption_y = 79 + text_hoehe;
    const SeitenElement* med = text_mit(s, QStringLiteral("Kosten Medikament"));
    ASSERT_NE(med, nullptr);
    EXPECT_TRUE(med->rechts);
    EXPECT_EQ(med->x, 430);
    // For right-aligned text x is the right edge, and links is the left edge that follows from the
    // measured width; the two together must lead back to x.
    EXPECT_DOUBLE_EQ(med->links + med->breite, 430);
    const SeitenElement* arzt = text_mit(s, QStringLiteral("Kosten Arzt "));
    ASSERT_NE(arzt, nullptr);
    EXPECT_FALSE(arzt->rechts);
    EXPECT_EQ(arzt->x, 300);
    const SeitenElement* kennung = text_mit(s, kKennung);
    ASSERT_NE(kennung, nullptr);
    EXPECT_TRUE(kennung->rechts);
    EXPECT_EQ(kennung->x, 620);
    for (const SeitenElement* e : {med, arzt, kennung}) {
        EXPECT_EQ(e->y, caption_y);
        EXPECT_EQ(e->hintergrund, kBandFarbe);
    }
    // One title, five fixed entries and four captions make ten texts. An eleventh would mean that
    // the slot without a label had drawn something.
    EXPECT_EQ(s.texte().size(), 1u + feste.size() + 4u);
    // y_pos is handed on to the rows, which continue from this height.
    EXPECT_EQ(y_pos, caption_y + 10);

    // The specialist header uses entry 7 (7 points) and leaves y 8 units lower for the same title height.
    Seitenliste zweite;
    seiten_canvas = zweite.seite_beginnen();
    // At 8 points the title is as high as in the general header, so caption_y stays usable and
    // only the different advance remains: 18 instead of 10.
    drucker_satz.eintraege[7].zeichengroesse = 8;
    kopf_zeile_Facharzt(QStringLiteral("Allgemeiner Ausdruck"), l);
    EXPECT_EQ(y_pos, caption_y + 18);
}

TEST_F(BerichteTest, ZeitraumtestNachModus) {
    struct Fall {
        int modus;
        const char* datum;
        bool passt;
    };
    // The search values for every mode are set at once and only the mode changes below. Each mode
    // therefore has to ignore what is not its own: mode 1 accepts March 2019 although such_jahr is
    // 2024.
    such_monat = QStringLiteral("03");
    such_jahr = 2024;
    such_von = tagnummer(QDate(2024, 3, 1));
    // Both ends of a range belong to it: 01.03. and 31.03. pass, while 29.02. and 01.04., the days
    // just outside, do not. Mode 5 looks only at such_von, so 02.03. fails even though it lies
    // before such_bis.
    such_bis = tagnummer(QDate(2024, 3, 31));
    const std::vector<Fall> faelle = {
        {1, "12.03.2019", true},  {1, "12.04.2024", false}, {2, "12.03.2024", true},  {2, "12.03.2023", false},
        {3, "01.01.2024", true},  {3, "31.12.2023", false}, {4, "01.03.2024", true},  {4, "31.03.2024", true},
        {4, "29.02.2024", false}, {4, "01.04.2024", false}, {5, "01.03.2024", true},  {5, "02.03.2024", false},
        {0, "12.03.2024", false}, {6, "12.03.2024", false}, {3, "  .  .    ", false}, {3, "", false},
        {3, "31.02.2024", false}, {1, "xx.03.2024", false},
    };
    // A date must exist before its parts count: 31.02.2024 fails in mode 3 although its year fits,
    // and "xx.03.2024" fails in mode 1 although its month fits. Blank, empty and unknown-mode
    // cases fail too.
    for (const Fall& f : faelle) {
        such_modus = f.modus;
        ShortString<10> d;
        d.set(QString::fromLatin1(f.datum));
        EXPECT_EQ(zeitraum_passt(d), f.passt) << f.modus << " " << f.datum;
    }
    // The title names a single date.
    such_modus = 5;
    // The date in the title comes from such_von, the only bound a single-date search uses.
    EXPECT_EQ(buch_bericht_titel(BuchBericht::Arzt), QStringLiteral("Ausdruck Arzt am 01.03.2024"));
    such_modus = 4;
    EXPECT_EQ(buch_bericht_titel(BuchBericht::Arzt), QStringLiteral("Ausdruck Arzt"));
}

TEST_F(BerichteTest, AllgemeinerBerichtDrucktZeilenUndBrichtNurVorEinerWeiterenZeileUm) {
    // Entry 2 governs the general report: two rows per page, a left margin of 10 and a row spacing
    // of 1.
    eintrag_setzen(2, 2, 10, 1);
    // Seven visits, of which three drop out: one with a blank date, one on 31 February and one
    // from 2023. The skipped ones lie between valid ones, so stopping at the first bad date would
    // lose rows.
    buch({besuch("12.03.2024", "Innere", "Dr. A", 1234.5, 17), besuch("  .  .    ", "Innere", "Dr. B"),
          besuch("13.03.2024", "Innere", "Dr. C", 0, 18), besuch("31.02.2024", "Innere", "Dr. D"),
          besuch("14.03.2023", "Innere", "Dr. E"), besuch("15.03.2024", "Innere", "Dr. F", -5, 19),
          besuch("16.03.2024", "Innere", "Dr. G", 0, 20)});
    such_modus = 3;
    such_jahr = 2024;
    const TDruck_layout_satz l = layout({{kDatum, 5}, {kKosten, 200}, {kKennung, 400}});
    Seitenliste seiten;
    EXPECT_EQ(buch_bericht_zeichnen(BuchBericht::Allgemein, seiten, l), 4);
    EXPECT_EQ(druck_anzahl, 4);
    // Four rows at two per page: two pages, none with its header alone.
    ASSERT_EQ(seiten.anzahl(), 2);
    EXPECT_NE(text_mit(seiten.seite(1), QStringLiteral("Seite 2")), nullptr);
    EXPECT_NE(text_mit(seiten.seite(1), QStringLiteral("Allgemeiner Ausdruck")), nullptr);

    const auto erste = zeilen_texte(seiten.seite(0));
    // Two rows with three columns each; the texts of a row follow one another, so index 3 begins
    // the second row.
    ASSERT_EQ(erste.size(), 6u);
    const int th = text_hoehe;
    // The header leaves y at 79 + th + 10, and a row moves down by th plus the spacing before it
    // is drawn. With th = 18 the first row stands at 126 and the second at 145.
    EXPECT_EQ(erste[0]->y, 79 + th + 10 + th + 1);
    EXPECT_EQ(erste[3]->y, erste[0]->y + th + 1);
    EXPECT_EQ(erste[0]->text, QStringLiteral("12.03.2024").leftJustified(30));
    // The left margin is added to the column position: 5 + 10 = 15, and likewise 200 + 10 = 210
    // for the costs.
    EXPECT_EQ(erste[0]->x, 15);
    EXPECT_EQ(erste[1]->text, QStringLiteral("1.234,50 €"));
    EXPECT_EQ(erste[1]->x, 210);
    EXPECT_FALSE(erste[1]->rechts);
    // The number is padded on the left to ten characters and ends at 400 + 10. The row uses the
    // margin here, whereas the caption above it is shifted by a fixed 20.
    EXPECT_EQ(erste[2]->text, QStringLiteral("        17"));
    EXPECT_TRUE(erste[2]->rechts);
    EXPECT_EQ(erste[2]->x, 410);
    // A visit without costs prints a zero amount instead of leaving its column empty.
    EXPECT_EQ(erste[4]->text, QStringLiteral("0,00 €"));
    // The invalid date is passed over and the pass goes on.
    const auto zweite = zeilen_texte(seiten.seite(1));
    ASSERT_EQ(zweite.size(), 6u);
    EXPECT_EQ(zweite[0]->text.trimmed(), QStringLiteral("15.03.2024"));
    EXPECT_EQ(zweite[1]->text, QStringLiteral("-5,00 €"));
    EXPECT_EQ(zweite[3]->text.trimmed(), QStringLiteral("16.03.2024"));

    // A fifth row opens the third page; a new run starts at page 1 again.
    buch({besuch("17.03.2024", "Innere", "Dr. H")});
    EXPECT_EQ(buch_bericht_zeichnen(BuchBericht::Allgemein, seiten, l), 5);
    // The same list is passed in again, so three pages also prove that the earlier two were
    // discarded: five rows at two per page, the last page with one.
    ASSERT_EQ(seiten.anzahl(), 3);
    EXPECT_NE(text_mit(seiten.seite(0), QStringLiteral("Seite 1")), nullptr);
    EXPECT_NE(text_mit(seiten.seite(2), QStringLiteral("Seite 3")), nullptr);
    EXPECT_EQ(zeilen_texte(seiten.seite(2)).size(), 3u);
}

TEST_F(BerichteTest, ZeilenBleibenAufDemBlattAuchBeiVielenZeilenJeSeite) {
    // A hundred rows per page are more than fit on the sheet, so the page height has to force the
    // break before the configured number is reached.
    eintrag_setzen(2, 100);
    std::vector<TBuch_satz> saetze;
    for (int i = 0; i < 80; ++i)
        saetze.push_back(besuch(QStringLiteral("01.01.2024"), QStringLiteral("Innere"), QStringLiteral("Dr. A")));
    buch(saetze);
    such_modus = 3;
    such_jahr = 2024;
    Seitenliste seiten;
    ASSERT_EQ(buch_bericht_zeichnen(BuchBericht::Allgemein, seiten, layout({{kDatum, 5}})), 80);
    ASSERT_EQ(seiten.anzahl(), 2);
    std::size_t zeilen = 0;
    for (const Seite& s : seiten.seiten()) {
        // The lower edge of the text counts, not only its y; otherwise a last row could begin on
        // the sheet and run out below it.
        for (const SeitenElement* e : s.texte()) EXPECT_LE(e->y + e->hoehe, kSeitenHoehe) << e->y;
        zeilen += zeilen_texte(s).size();
    }
    // With one column each text is one row, so the sum shows that the break neither loses nor
    // repeats a row.
    EXPECT_EQ(zeilen, 80u);
}

TEST_F(BerichteTest, QuerformatSeitenHabenIhreEigeneBreiteUndHoehe) {
    eintrag_setzen(2, 100);
    std::vector<TBuch_satz> saetze;
    for (int i = 0; i < 80; ++i)
        saetze.push_back(besuch(QStringLiteral("01.01.2024"), QStringLiteral("Innere"), QStringLiteral("Dr. A"), 0, i));
    buch(saetze);
    such_modus = 3;
    such_jahr = 2024;
    // A column beyond the portrait width: the Kennung caption ends at 1000 + 20.
    Seitenliste seiten;
    // The trailing 1 makes the layout landscape. The list gets no size from the test, so the page
    // dimensions checked below have to follow from the layout.
    ASSERT_EQ(buch_bericht_zeichnen(BuchBericht::Allgemein, seiten, layout({{kDatum, 5}, {kKennung, 1000}}, 1)), 80);
    ASSERT_GE(seiten.anzahl(), 3);  // a portrait page takes 80 such rows on two pages
    // Width and height change places in landscape, so the bottom of the sheet lies at 816, the
    // portrait width. A limit taken from the portrait height would let rows run off the sheet.
    const int untere_grenze = 816;
    const int vorschub = text_hoehe + 1;
    std::size_t zeilen = 0;
    for (int i = 0; i < seiten.anzahl(); ++i) {
        SCOPED_TRACE(i);
        const Seite& s = seiten.seite(i);
        EXPECT_EQ(std::make_pair(s.breite, s.hoehe), std::make_pair(1056, 816));
        // Texts carry their extent in links, breite and hoehe, rectangles in their second corner,
        // so the two kinds are checked against the sheet in different ways.
        for (const SeitenElement& e : s.elemente) {
            if (e.art == SeitenElement::Art::Text) {
                EXPECT_GE(e.links, 0) << e.text.toStdString();
                EXPECT_LE(e.links + e.breite, 1056) << e.text.toStdString();
                EXPECT_LE(e.y + e.hoehe, untere_grenze) << e.text.toStdString();
            } else {
                EXPECT_LE(e.x2, 1056);
                EXPECT_LE(e.y2, 816);
            }
        }
        // Title centred, page number and band on the landscape width.
        const SeitenElement* titel = text_mit(s, QStringLiteral("Allgemeiner Ausdruck"));
        ASSERT_NE(titel, nullptr);
        EXPECT_EQ(titel->x, (1056 - titel_breite) / 2);
        const SeitenElement* nr = text_mit(s, QStringLiteral("Seite %1").arg(i + 1));
        ASSERT_NE(nr, nullptr);
        // The distance of 96 from the right edge is the same as in portrait: 1056 - 96 = 960.
        EXPECT_EQ(nr->x, 960);
        EXPECT_EQ(text_mit(s, kKennung)->links + text_mit(s, kKennung)->breite, 1020);
        const auto it = std::find_if(s.elemente.begin(), s.elemente.end(),
                                     [](const SeitenElement& e) { return e.art == SeitenElement::Art::Rechteck; });
        ASSERT_NE(it, s.elemente.end());
        EXPECT_EQ(std::vector<int>({it->x, it->y, it->x2, it->y2}), std::vector<int>({0, 90, 1056, 120}));
        // Each page but the last is filled down to its own bottom: one more row would cross it.
        const auto z = zeilen_texte(s);
        ASSERT_FALSE(z.empty());
        // Date and Kennung give two texts per row, so half the number of texts is the number of
        // rows.
        zeilen += z.size() / 2;
        if (i + 1 < seiten.anzahl()) {
            // Together with the lower limit checked above this fixes the place of the break: the
            // last row fits and the next would not. The final page is exempt because it simply
            // runs out of rows.
            EXPECT_GT(z.back()->y + vorschub + qRound(z.back()->hoehe), untere_grenze);
        }
    }
    EXPECT_EQ(zeilen, 80u);
}

TEST_F(BerichteTest, OhneTrefferNurDerKopf) {
    const TDruck_layout_satz l = layout({{kDatum, 5}});
    Seitenliste seiten;
    // No book file at all, then a book whose records the period does not select.
    EXPECT_EQ(buch_bericht_zeichnen(BuchBericht::Allgemein, seiten, l), 0);
    EXPECT_EQ(seiten.anzahl(), 1);
    buch({besuch("12.03.2024", "Innere", "Dr. A")});
    // Mode 0 matches no date at all, so the book now exists but contributes nothing.
    such_modus = 0;
    // A stale count is planted, because a run without rows has to write 0 and not leave the old
    // number standing.
    druck_anzahl = 7;
    EXPECT_EQ(buch_bericht_zeichnen(BuchBericht::Allgemein, seiten, l), 0);
    EXPECT_EQ(druck_anzahl, 0);
    ASSERT_EQ(seiten.anzahl(), 1);
    EXPECT_TRUE(zeilen_texte(seiten.seite(0)).empty());
    EXPECT_NE(text_mit(seiten.seite(0), QStringLiteral("Allgemeiner Ausdruck")), nullptr);
}

TEST_F(BerichteTest, FacharztUndArztVergleichenGetrimmtUndMitGrossschreibung) {
    // The second visit differs only in case and must not match; the third differs only in
    // surrounding blanks and must. The fourth matches by doctor but not by specialty. The last has
    // 05 as its day and 04 as its month, so it would slip in if the wrong part were compared.
    buch({besuch("01.05.2024", "Kardiologie", "Dr. Herz"), besuch("02.05.2024", "kardiologie", "dr. herz"),
          besuch("03.05.2024", "  Kardiologie  ", " Dr. Herz"), besuch("04.05.2024", "Innere", "Dr. Herz  "),
          besuch("05.04.2024", "Kardiologie", "Dr. Herz")});
    such_modus = 2;
    such_monat = QStringLiteral("05");
    such_jahr = 2024;
    const TDruck_layout_satz l = layout({{kDatum, 5}, {QStringLiteral("Ärztliche Fachrichtung"), 100}});
    struct Fall {
        BuchBericht art;
        const char* gewaehlt;
        std::vector<QString> daten;
    };
    const std::vector<Fall> faelle = {
        {BuchBericht::Facharzt, " Kardiologie ", {"01.05.2024", "03.05.2024"}},
        {BuchBericht::Arzt, "Dr. Herz", {"01.05.2024", "03.05.2024", "04.05.2024"}},
    };
    // A marker for the check after the loop.
    druck_anzahl = 42;
    for (const Fall& f : faelle) {
        // One global serves both reports: it holds a specialty for the first case and a doctor for
        // the second. The blanks around " Kardiologie " show that the chosen text is trimmed as
        // well as the stored one.
        gewaehlte_fachrichtung = QString::fromUtf8(f.gewaehlt);
        Seitenliste seiten;
        EXPECT_EQ(buch_bericht_zeichnen(f.art, seiten, l), static_cast<int>(f.daten.size()));
        ASSERT_EQ(seiten.anzahl(), 1);
        EXPECT_NE(text_mit(seiten.seite(0), buch_bericht_titel(f.art)), nullptr);
        const auto z = zeilen_texte(seiten.seite(0));
        ASSERT_EQ(z.size(), 2 * f.daten.size());
        // With two columns per row the dates stand at the even indexes, in the order of the file.
        for (std::size_t i = 0; i < f.daten.size(); ++i) EXPECT_EQ(z[2 * i]->text.trimmed(), f.daten[i]);
        // Entry 7 (spacing 1): each row 4 units closer than th + spacing; the header advance is 18.
        EXPECT_EQ(z[0]->y, 79 + text_hoehe + 18 + text_hoehe + 1 - 4);
        EXPECT_EQ(z[2]->y - z[0]->y, text_hoehe + 1 - 4);
    }
    EXPECT_EQ(druck_anzahl, 42);  // only the general report counts
}

TEST_F(BerichteTest, SpaltenPassenByteFuerByteZurFeldbeschriftung) {
    buch({besuch("12.03.2024", "Innere", "Dr. A", 12, 3)});
    such_modus = 3;
    such_jahr = 2024;
    // A changed field label "Kosten Arzt" chosen in a slot is right-aligned; a slot with a
    // trailing blank or other case prints nothing; two slots with one label print it twice.
    daten_menue_satz.beschriftung[10].set(QStringLiteral("Kosten Arzt"));
    const TDruck_layout_satz l = layout({{QStringLiteral("Kosten Arzt"), 300},
                                         {QStringLiteral("Datum "), 100},
                                         {QStringLiteral("datum"), 150},
                                         {kDatum, 5},
                                         {kDatum, 500}});
    Seitenliste seiten;
    ASSERT_EQ(buch_bericht_zeichnen(BuchBericht::Allgemein, seiten, l), 1);
    const auto z = zeilen_texte(seiten.seite(0));
    // Three of the five slots print. They are drawn in slot order, not by position, so the costs
    // at 300 come before the dates at 5 and 500.
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0]->text, QStringLiteral("12,00 €"));
    EXPECT_TRUE(z[0]->rechts);
    EXPECT_EQ(z[0]->x, 300);
    EXPECT_EQ(z[1]->x, 5);
    EXPECT_EQ(z[2]->x, 500);
    EXPECT_EQ(z[1]->text, z[2]->text);
}

TEST_F(BerichteTest, AusrichtungFolgtDemLayout) {
    Seitenliste seiten;
    // The orientation is a global that lasts from one run to the next, so the order of the runs
    // matters. Starting from portrait makes the change by 1 visible, and the landscape still in
    // force after 7 makes the return by 0 visible.
    drucker_ausrichtung = QPageLayout::Portrait;
    (void)buch_bericht_zeichnen(BuchBericht::Allgemein, seiten, layout({}, 1));
    EXPECT_EQ(drucker_ausrichtung, QPageLayout::Landscape);
    EXPECT_EQ(seiten.ausrichtung(), QPageLayout::Landscape);
    (void)buch_bericht_zeichnen(BuchBericht::Allgemein, seiten, layout({}, 7));
    EXPECT_EQ(drucker_ausrichtung, QPageLayout::Landscape);
    (void)buch_bericht_zeichnen(BuchBericht::Allgemein, seiten, layout({}, 0));
    EXPECT_EQ(drucker_ausrichtung, QPageLayout::Portrait);
}

TEST_F(BerichteTest, MonatsnamenDeutsch) {
    // The name starts empty so that an unmatched month can be recognised. "3" finds nothing
    // because the month is looked up as two digits.
    monats_name.clear();
    such_monat = QStringLiteral("3");
    monate();
    EXPECT_TRUE(monats_name.isEmpty());
    such_monat = QStringLiteral("03");
    monate();
    EXPECT_EQ(monats_name, QStringLiteral("März"));
    // A month outside the table leaves the name as it was, so "März" from the previous call
    // remains. Code that reads monats_name can rely on it only after a valid such_monat.
    such_monat = QStringLiteral("13");
    monate();
    EXPECT_EQ(monats_name, QStringLiteral("März"));
}
