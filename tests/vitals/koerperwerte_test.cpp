// Body weight with BMI, temperature, the colour bands, the vital-sign reports and blank forms.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTime>
#include <cstring>

#include "mainwindow/befehle.h"
#include "mainwindow/befehle_koerperwerte.h"
#include "mainwindow/befehle_print_settings.h"
#include "mainwindow/befehle_reports.h"
#include "mainwindow/befehle_vitals.h"
#include "platform/befehl_namen.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tdiagramm.h"
#include "platform/gui/tlistenrahmen.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/gui/tzeitedit.h"
#include "print_settings/zeitraum_dialog.h"
#include "reports/druckausgabe.h"
#include "reports/druckfenster.h"
#include "storage/einstellungen.h"
#include "storage/zeitraum.h"
#include "tests/support/pdf_text.h"
#include "tests/vitals/vitals_hilfen.h"
#include "tests/support/pdf_rand.h"
#include "vitals/blutzucker_dialoge.h"
#include "vitals/koerperwert_dialoge.h"
#include "vitals/koerperwerte.h"
#include "vitals/messlisten.h"
#include "vitals/taufrufen.h"
#include "vitals/tbmi.h"
#include "vitals/bewertung_dialog.h"
#include "vitals/vitals_berichte.h"
#include "vitals/vitals_diagramme.h"
#include "vitals/vitals_texte.h"

using namespace vitals_text;

namespace {

// Builds a weight record with its other fields zeroed. The weight goes in as the text given, so
// "72.5" or "viel" can reach the file just as a test needs it.
TGewicht_satz gw(const QString& datum, const QString& zeit, const QString& gewicht) {
    TGewicht_satz s{};
    s.datum.set(datum);
    s.uhrzeit.set(zeit);
    s.gewicht.set(gewicht);
    return s;
}

// The temperature is a number and goes through the record's own setter, unlike the weight, which
// is plain text.
TTemperatur_satz tp(const QString& datum, const QString& zeit, double grad) {
    TTemperatur_satz s{};
    s.datum.set(datum);
    s.uhrzeit.set(zeit);
    s.temperatur_setzen(grad);
    return s;
}

// Reads a column from top to bottom without the header in row 0, so a whole order can be compared
// at once.
QStringList spalte(const TFilterGrid* g, int c) {
    QStringList r;
    for (int z = 1; z < g->zeilen_anzahl(); ++z) r << g->zelle(c, z);
    return r;
}

// Joins the texts of the pages in page order. Which page a text came from is lost, so tests that
// need that look at a single page.
QStringList seiten_texte(const Seitenliste& l) {
    QStringList r;
    for (int i = 0; i < l.anzahl(); ++i)
        for (const SeitenElement* t : l.seite(i).texte()) r << t->text;
    return r;
}

// Adds to the common fixture a named person and BMI colours that can be told apart, and clears
// away windows and commands a test leaves behind. Its own set-up runs after the base's and its own
// tear-down before it.
class KoerperwerteTest : public VitalsTest {
protected:
    void SetUp() override {
        VitalsTest::SetUp();
        stamm_satz.vorname.set(QStringLiteral("Eva"));
        stamm_satz.name.set(QStringLiteral("Berg"));
        // The five colours run from 0x100000 to 0x500000 and differ from each other, so a cell's
        // colour names its class.
        for (int i = 0; i < 5; ++i) stamm_satz.bmi_farbe[i] = 0x100000 * (i + 1);
        // Memory and file start out equal, so code that loads the master data anew finds the same
        // values.
        datei_schreiben(QStringLiteral("Buch.sti"), roh(stamm_satz));
    }
    void TearDown() override {
        // Windows a test leaves open go first, before the commands and the base's state they may
        // still use.
        fenster_aufraeumen([](QWidget* w) {
            return qobject_cast<TMessliste*>(w) || qobject_cast<TForm14*>(w) || qobject_cast<TMesswertDialog*>(w);
        });
        // Some tests register the program's commands; they must not be left for the next test.
        befehle_leeren();
        VitalsTest::TearDown();
    }
};

}  // namespace

// The entry and the list judge a BMI by different limits, so each has its own table. Merging
// bmi_klasse and bmi_listen_klasse would break one of the two.
TEST(Koerperwerte, BmiClassesOfEntryAndListAtTheirLimits) {
    // The entry: 18.5, 25, 30, 40 (height 2 m: 74, 100, 120, 160 kg).
    const struct {
        double gewicht;
        const char* bmi;
        const char* klasse;
    } eingabe[] = {{74, "18,50", "Sie haben Untergewicht."},     {74.2, "18,55", "Sie haben Normalgewicht."},
                   {100, "25,00", "Sie haben leichtes Übergewicht."}, {120, "30,00", "Sie haben starkes Übergewicht."},
                   {160, "40,00", "Sie haben extremes Übergewicht."}};
    for (const auto& f : eingabe) {
        // At 2 m the weight is divided by 4, so 74, 100, 120 and 160 kg hit their limits exactly.
        // 18.5 still belongs to the lower class, while 25, 30 and 40 already open the higher one.
        const double b = bmi(f.gewicht, 2.0);
        EXPECT_EQ(bmi_text(b), QString::fromUtf8(f.bmi));
        EXPECT_EQ(bmi_klassen_text(bmi_klasse(b)), QString::fromUtf8(f.klasse)) << f.gewicht;
    }
    // The list: below 19, 19 to 25, above 25, above 30, above 40.
    const std::pair<double, int> liste[] = {{18.99, 0}, {19.0, 1}, {25.0, 1}, {25.03, 2}, {30.0, 2},
                                            {30.01, 3}, {40.0, 3}, {40.01, 4}};
    // Here 25.0 is still class 1 and 30.0 still class 2, while the entry puts both one class
    // higher.
    for (const auto& [v, k] : liste) EXPECT_EQ(bmi_listen_klasse(v), k) << v;
    // An unknown height of 0 gives a BMI of 0 and not a division by zero.
    EXPECT_EQ(bmi(80, 0), 0.0);
    // The calculator's desirable ranges by age.
    const std::pair<double, const char*> alter[] = {{18, ""}, {24, "19-24"}, {25, "20-25"}, {64, "23-28"}, {65, "24-29"}};
    // The limits lie between whole ages: 24 has its range and 25 the next one, 64 has "23-28" and
    // 65 "24-29". At 18 there is no range at all.
    for (const auto& [a, r] : alter) EXPECT_EQ(bmi_bereich(a), QString::fromLatin1(r)) << a;
}

// Two functions make the trend: gewicht_ergebnis the full sentence for the form, gewicht_tendenz
// the shorter text that goes into the record.
TEST(Koerperwerte, WeightTrendTexts) {
    const struct {
        double d;
        // True words the sentence as a comparison with the first weight, false as one with the
        // last.
        bool auswahl;
        const char* text;
    } faelle[] = {{-1.5, true, "Sie haben zum Anfangsgwicht -1.5 Kg abgenommen."},
                  {1.5, true, "Sie haben zum Anfangsgwicht 1.5 Kg zugenommen."},
                  {-2.5, false, "Sie hatten zuletzt -2.5 Kg abgenommen."},
                  {0.04, false, "Ihr Gewicht ist gleichgeblieben."}};
    // The amount has one decimal with a point and keeps its sign. A difference of 0.04 would show
    // as 0.0 and counts as no change.
    for (const auto& f : faelle) EXPECT_EQ(gewicht_ergebnis(f.d, true, f.auswahl), QString::fromUtf8(f.text));
    // With false as the second argument the sentence stays empty even for a difference of 3 kg.
    EXPECT_EQ(gewicht_ergebnis(3, false, true), QString());
    // The text ends inside a word because it is cut to 35 characters; the next check measures that
    // length on the text for a gain.
    EXPECT_EQ(gewicht_tendenz(-1.5, false), QStringLiteral("Sie haben zum Anfangsgwicht abgenom"));
    EXPECT_EQ(gewicht_tendenz(2, false).size(), 35);
    // For the first weight the difference plays no part.
    EXPECT_EQ(gewicht_tendenz(0, true), QStringLiteral("Ihr erstes Gewicht."));
}

// Saves three weights through the form and then looks at the raw bytes of the file as well as at
// the fields, because leftovers of another record would not show in the fields.
TEST_F(KoerperwerteTest, WeightEntryComparesWithTheFirstWeightAndStoresAZeroedRecord) {
    // 2 m again makes the BMI the weight divided by 4.
    stamm_satz.koerpergroesse = 2.0;
    datei_schreiben(QStringLiteral("Buch.sti"), roh(stamm_satz));
    buecher_anzahl = 1;
    // Another record's bytes in the pending record must not reach the file.
    std::memset(&gewicht_satz, 0x55, sizeof gewicht_satz);
    TGewicht f;
    f.vorbereiten(true);
    // Zero and negative weights are refused in the entry; the editor for stored weights does take
    // a negative one.
    for (const char* falsch : {"0", "-3"}) {
        f.CurrencyEdit1->setText(QString::fromLatin1(falsch));
        f.Button1Click();
        EXPECT_EQ(meldungen.letzter(), kGewichtPflicht);
    }
    EXPECT_FALSE(existiert(QStringLiteral("Buch.gew")));
    f.CurrencyEdit1->setValue(80);
    f.DateEdit1->setText(QStringLiteral("01.03.2024"));
    f.MaskEdit2->setText(QStringLiteral("08:00"));
    f.Button1Click();
    // The date stays for the next reading, so the second entry needs just a weight and a time.
    EXPECT_EQ(f.DateEdit1->text(), QStringLiteral("01.03.2024"));
    f.CurrencyEdit1->setValue(78.5);
    f.MaskEdit2->setText(QStringLiteral("09:00"));
    f.Button1Click();
    // 78.5 - 80 = -1.5, measured against the first weight.
    EXPECT_EQ(f.Label11->text(), QStringLiteral("Sie haben zum Anfangsgwicht -1.5 Kg abgenommen."));
    EXPECT_EQ(f.Label13->text(), QStringLiteral("80"));
    EXPECT_EQ(f.Label7->text(), QStringLiteral("78,5"));
    // 78.5 / 4 = 19.625, shown with two decimals as 19,63; by the entry's limits this lies between
    // 18.5 and 25.
    EXPECT_EQ(f.Panel4->text(), QStringLiteral("19,63"));
    EXPECT_EQ(f.Label16->text(), QStringLiteral("Sie haben Normalgewicht."));
    EXPECT_TRUE(f.CurrencyEdit1->text().isEmpty());

    const QByteArray roh_datei = datei_lesen(QStringLiteral("Buch.gew"));
    // The file is a plain row of records of 296 bytes with nothing before or between them, so byte
    // i of record n stands at n * 296 + i.
    ASSERT_EQ(roh_datei.size(), 2 * 296);
    const auto saetze = alle<TGewicht_satz>(QStringLiteral("Buch.gew"));
    EXPECT_EQ(saetze[0].tendenz.get(), QStringLiteral("Ihr erstes Gewicht."));
    EXPECT_EQ(saetze[1].tendenz.get(), QStringLiteral("Sie haben zum Anfangsgwicht abgenom"));
    for (int satz = 0; satz < 2; ++satz) {
        // These two stretches are not filled by the entry. The pending record was filled with 0x55
        // beforehand, so any byte carried over from it would show up as not zero.
        for (int i = 72; i < 144; ++i) EXPECT_EQ(roh_datei[satz * 296 + i], '\0') << i;
        for (int i = 267; i < 296; ++i) EXPECT_EQ(roh_datei[satz * 296 + i], '\0') << i;
    }

    // Without a body height the weight is stored, and the height message is shown.
    stamm_satz.koerpergroesse = 0;
    // The height is taken away in memory and in the file, so neither source can still supply it.
    datei_schreiben(QStringLiteral("Buch.sti"), roh(stamm_satz));
    f.CurrencyEdit1->setValue(79);
    f.MaskEdit2->setText(QStringLiteral("10:00"));
    f.Button1Click();
    // The message does not stop the save: the third weight is in the file, and only the class text
    // stays empty.
    EXPECT_EQ(meldungen.letzter(), kKoerpergroesseFehlt);
    EXPECT_TRUE(f.Label16->text().isEmpty());
    EXPECT_EQ(alle<TGewicht_satz>(QStringLiteral("Buch.gew")).size(), 3u);
}

// Temperatures follow other rules than weights: negative values are accepted, and only the first
// record gets a trend text.
TEST_F(KoerperwerteTest, TemperatureEntryWritesTheFirstTrendOnlyAndAllThreeValues) {
    buecher_anzahl = 1;
    TTempe f;
    f.vorbereiten(false);
    f.Button1Click();
    EXPECT_EQ(meldungen.letzter(), kTemperaturPflicht);
    f.DateEdit1->setText(QStringLiteral("01.03.2024"));
    f.MaskEdit2->setText(QStringLiteral("08:00"));
    f.CurrencyEdit1->setValue(37.5);
    f.Button1Click();
    f.CurrencyEdit1->setValue(-1.5);
    // Date and form are still those of the first reading; only value and time change.
    f.MaskEdit2->setText(QStringLiteral("09:00"));
    f.Button1Click();
    const auto saetze = alle<TTemperatur_satz>(QStringLiteral("Buch.tem"));
    ASSERT_EQ(saetze.size(), 2u);
    EXPECT_EQ(saetze[0].tendenz.get(), QStringLiteral("Ihre erste Temperatur."));
    EXPECT_EQ(saetze[1].tendenz.get(), QString());
    // The record holds the temperature three times, and the copies must agree whichever of them is
    // read. They come from one number, so an exact comparison is right.
    for (const TTemperatur_satz& s : saetze) {
        EXPECT_EQ(s.temperatur, s.temperatur_2);
        EXPECT_EQ(s.temperatur, s.temperatur_3);
    }
    EXPECT_EQ(saetze[1].temperatur, -1.5);
    // Label13 shows the first value and Label7 the latest.
    EXPECT_EQ(f.Label13->text(), QStringLiteral("37,5"));
    EXPECT_EQ(f.Label7->text(), QStringLiteral("-1,5"));
}

// Shows one file in the list and in the search, which number, format and compare the weights each
// in its own way.
TEST_F(KoerperwerteTest, WeightListSkipsABadRecordAndItsSearchComparesWithTheNextOlderHit) {
    // 1.8 m gives a divisor of 3.24, so 81 kg come to exactly 25,00 and 90 kg to 27,78.
    stamm_satz.koerpergroesse = 1.8;
    stamm_satz.farbschalter_gewicht = 1;
    stamm_satz.gewicht_grenze[0] = 0;
    stamm_satz.gewicht_grenze[1] = 1;
    stamm_satz.gewicht_grenze[2] = 1;
    // Record 2 cannot be read as a number, record 3 has a decimal point, and records 1 and 3 share
    // a date. The numbers in the list's first column are these file positions.
    schreiben<TGewicht_satz>(QStringLiteral("Buch.gew"),
                             {gw("12.01.2024", "08:00", "80"), gw("13.01.2024", "08:00", "viel"),
                              gw("12.01.2024", "20:00", "72.5"), gw("15.01.2024", "08:00", "81"),
                              gw("02.03.2024", "08:00", "90")});
    Tform24 w;
    w.CheckBox_lesen();
    ASSERT_TRUE(w.daten_ansehen());
    TFilterGrid* g = w.FilterGrid1;
    // The unreadable weight is left out; one date stands in file order.
    EXPECT_EQ(spalte(g, 0), (QStringList{"5 ", "4 ", "1 ", "3 "}));
    // Row 4 is record 3; the list reads its "72.5" as a number and writes it with a comma.
    EXPECT_EQ(g->zelle(3, 4), QStringLiteral("72,5 Kg"));
    EXPECT_EQ(g->zelle(4, 2), QStringLiteral("25,00"));
    // The count includes the unreadable record, so it fits the file positions shown in the list:
    // record 5 of 5 exists although four rows are shown.
    EXPECT_EQ(datensatz_anzahl, 5);
    ZellZustand frei;
    // Column first, then row: column 3 is the weight with its band colour, column 4 the BMI with
    // its class colour.
    const auto farbe = [&](int s, int z) { return g->zell_malen(s, z, frei).pinsel.color(); };
    // 25,00 is still class 1 by the list's limits.
    EXPECT_EQ(farbe(4, 2), windows_farbe(stamm_satz.bmi_farbe[1]));  // 25,00
    EXPECT_EQ(farbe(4, 1), windows_farbe(stamm_satz.bmi_farbe[2]));  // 27,78
    EXPECT_EQ(farbe(3, 1), windows_farbe(stamm_satz.bewertung_farbe[2]));  // limits 0, 1, 1

    // The period search: January of every year.
    such_modus = 1;
    // With mode 1 the month alone decides; the weight of 02.03.2024 drops out.
    such_monat = QStringLiteral("01");
    Tform24 s;
    ASSERT_TRUE(s.daten_suchen());
    g = s.FilterGrid1;
    // The unreadable record 2 lies in January too and is left out here as well.
    EXPECT_EQ(spalte(g, 0), (QStringList{"4 ", "1 ", "3 "}));
    // Record 1 is the oldest hit and stands in the middle row, since one date keeps its file
    // order. Record 3, weighed that evening, fell from 80 to 72.5, and record 4 rose to 81.
    EXPECT_EQ(spalte(g, 5), (QStringList{"Sie haben zugenommen", "Ihr erstes Gewicht", "Sie haben abgenommen"}));
    // The search shows the stored text itself, point included and padded on the left, where the
    // list writes 72,5.
    EXPECT_EQ(g->zelle(3, 3), QStringLiteral("      72.5 Kg"));
    EXPECT_EQ(s.diagramm().reihen.at(0).art, DiagrammArt::Balken);

    // With no body height the BMI shows 0,00 and takes no class colour.
    stamm_satz.koerpergroesse = 0;
    Tform24 ohne;
    ASSERT_TRUE(ohne.daten_ansehen());
    EXPECT_EQ(ohne.FilterGrid1->zelle(4, 1), QStringLiteral("0,00"));
    // A BMI of 0 would fall into the class below 19 by its number, so the missing height has to be
    // caught before the colour is chosen.
    EXPECT_NE(ohne.FilterGrid1->zell_malen(4, 1, frei).pinsel.color(), windows_farbe(stamm_satz.bmi_farbe[0]));

    // A search month without a hit.
    such_monat = QStringLiteral("07");
    Tform24 leer;
    // Without a hit the search reports false and shows its message.
    EXPECT_FALSE(leer.daten_suchen());
    EXPECT_EQ(meldungen.letzter(), kGewichtZeitraumLeer);
}

// A weight text with a point reads as the list reads it ("72.5" is 72,5) in the search's
// colour and in the period chart as well.
TEST_F(KoerperwerteTest, WeightWithAPointRatesAlikeInListSearchAndPeriodChart) {
    stamm_satz.farbschalter_gewicht = 1;
    const std::int32_t grenzen[3] = {70, 100, 200};  // 72,5 lies in no band, 725 in the top one
    std::memcpy(stamm_satz.gewicht_grenze, grenzen, sizeof grenzen);
    // The same weight is written once with a point and once with a comma. If the point were lost
    // in reading, 72.5 would become 725 and jump over the limit of 200.
    schreiben<TGewicht_satz>(QStringLiteral("Buch.gew"), {gw("12.01.2024", "08:00", "72.5"),
                                                         gw("13.01.2024", "08:00", "72,5"),
                                                         gw("14.01.2024", "08:00", "250")});
    Tform24 liste;
    ASSERT_TRUE(liste.daten_ansehen());
    // Mode 3 searches a whole year, given as a number.
    such_modus = 3;
    such_jahr = 2024;
    Tform24 suche;
    ASSERT_TRUE(suche.daten_suchen());
    ZellZustand frei;
    const auto farbe = [&](Tform24& w, int zeile) { return w.FilterGrid1->zell_malen(3, zeile, frei).pinsel.color(); };
    // Row 2 is the weight with the comma; its colour serves as the one for a weight outside the
    // bands.
    const QColor ohne_band = farbe(liste, 2);
    // Makes sure that this colour differs from the top band's, as the comparisons below would
    // otherwise prove nothing.
    EXPECT_NE(ohne_band, windows_farbe(stamm_satz.bewertung_farbe[2]));
    for (int zeile = 1; zeile <= 3; ++zeile) {
        SCOPED_TRACE(zeile);
        // Both windows show the newest weight first, so equal row numbers mean the same record:
        // 250, "72,5" and "72.5".
        EXPECT_EQ(farbe(suche, zeile), farbe(liste, zeile));
    }
    EXPECT_EQ(farbe(suche, 1), windows_farbe(stamm_satz.bewertung_farbe[2]));  // 250
    EXPECT_EQ(farbe(suche, 3), ohne_band);                                     // "72.5"
    const PeriodenDiagramm p = gewicht_perioden_diagramm(pfad("Buch.gew"), {1, QString(), QStringLiteral("2024")},
                                                         stamm_satz, farb_satz);
    // Both spellings give the same point text, and the chart runs from the oldest to the newest.
    EXPECT_EQ(p.diagramm.punkt_texte(), (QStringList{"12.01.2024=72,5", "13.01.2024=72,5", "14.01.2024=250"}));
}

// Covers order, colours and chart of the temperature list, with a reading of 0 that is listed but
// not drawn.
TEST_F(KoerperwerteTest, TemperatureListOrderBandsAndChart) {
    stamm_satz.temperatur_farben = 1;
    const int grenzen[3] = {37, 38, 39};
    std::memcpy(stamm_satz.temperatur_grenze, grenzen, sizeof grenzen);
    schreiben<TTemperatur_satz>(QStringLiteral("Buch.tem"),
                                {tp("10.01.2024", "08:00", 36.8), tp("11.01.2024", "08:00", 37.5),
                                 tp("11.01.2024", "09:00", 38.6), tp("12.01.2024", "08:00", 0),
                                 tp("12.01.2024", "20:00", 39)});
    Tform26 w;
    ASSERT_TRUE(w.daten_ansehen());
    TFilterGrid* g = w.FilterGrid1;
    // Readings of one day are turned round too, so record 3 stands before record 2, unlike in the
    // weight list.
    EXPECT_EQ(spalte(g, 0), (QStringList{"5", "4", "3", "2", "1"}));
    EXPECT_EQ(g->zelle(3, 2), QStringLiteral("0,0 Grad"));
    ZellZustand frei;
    const auto farbe = [&](int z) { return g->zell_malen(3, z, frei).pinsel.color(); };
    // The top band includes its limit of 39.
    EXPECT_EQ(farbe(1), windows_farbe(stamm_satz.bewertung_farbe[2]));  // 39
    EXPECT_EQ(farbe(3), windows_farbe(stamm_satz.bewertung_farbe[1]));  // 38,6
    EXPECT_EQ(farbe(5), windows_farbe(stamm_satz.bewertung_farbe[0]));  // 36,8
    // 37,5 lies between the first limit of 37 and the second of 38, a stretch that belongs to no
    // band.
    EXPECT_NE(farbe(4), windows_farbe(stamm_satz.bewertung_farbe[0]));  // 37,5: none
    // Positions in file order; 0 is listed, not charted.
    EXPECT_EQ(w.diagramm().punkt_texte(), (QStringList{"1=36,8", "2=37,5", "3=38,6", "5=39"}));
}

// The dialog works on a copy of the master data. Saving must check each limit first and then take
// over only the dialog's own fields, since other windows may have changed the rest in the
// meantime.
TEST_F(KoerperwerteTest, ColourBandsValidateEveryLimitAndTakeOnlyTheirFields) {
    Tf_bewertung f;
    f.vorbereiten();
    f.CheckBox[3]->setChecked(true);
    // The text offers the opposite of the present state, so a ticked box speaks of switching off.
    EXPECT_EQ(f.CheckBox[3]->text(), QStringLiteral("Farbanzeige für Blutdruck Werte ausschalten"));
    EXPECT_EQ(stamm_satz.farbschalter_blutdruck, 0);  // only the copy changed
    // This field holds the first limit of the upper pressure, 120 so far. It is valid and must
    // still not be saved as long as another field is refused.
    f.Edit[9]->setText(QStringLiteral("125"));
    f.Edit[22]->setText(QStringLiteral("39,5"));

    // Meanwhile the sugar entry switches the book's unit and writes the master data.
    TBlutzu z;
    // The sugar entry writes the new unit straight into the book, while the open dialog still
    // holds a copy with the old one.
    z.RadioButton2->setChecked(true);
    ASSERT_EQ(stamm_satz.blutzucker_einheit.get(), QStringLiteral("mmol/L"));

    // Taken after the change of unit and before the click, so the comparison shows what the
    // refused save did to the file.
    const QByteArray vorher = datei_lesen(QStringLiteral("Buch.sti"));
    f.Button1Click();
    // Limits are whole numbers, so "39,5" is refused, and the message quotes the text as it was
    // typed.
    EXPECT_EQ(meldungen.letzter(), kGrenzeKeineZahl.arg(QStringLiteral("39,5")));
    EXPECT_EQ(datei_lesen(QStringLiteral("Buch.sti")), vorher);
    EXPECT_EQ(stamm_satz.blutdruck_oben[0], 120);
    EXPECT_EQ(stamm_satz.farbschalter_blutdruck, 0);

    f.Edit[22]->setText(QStringLiteral("39"));
    f.Button1Click();
    TStamm_satz gespeichert{};
    // Reads the file into a record of its own, because stamm_satz would show only the memory. The
    // copy takes the size of a whole record, so the file must hold at least that much.
    std::memcpy(&gespeichert, datei_lesen(QStringLiteral("Buch.sti")).constData(), sizeof gespeichert);
    EXPECT_EQ(gespeichert.blutdruck_oben[0], 125);
    EXPECT_EQ(gespeichert.temperatur_grenze[2], 39);
    EXPECT_EQ(gespeichert.farbschalter_blutdruck, 1);
    EXPECT_EQ(gespeichert.blutzucker_einheit.get(), QStringLiteral("mmol/L"));  // not undone

    // "Beenden" drops the copy.
    Tf_bewertung b;
    b.vorbereiten();
    b.CheckBox[3]->setChecked(false);
    // Like the box above, this changes only the copy in b; the switch and the first BMI colour
    // checked below are still the saved ones.
    b.GrundeinstellungClick(6);
    b.Button2Click();
    EXPECT_EQ(stamm_satz.farbschalter_blutdruck, 1);
    EXPECT_EQ(stamm_satz.bmi_farbe[0], 0x100000);
}

// Draws the report of each of the four series for one year and looks for typical texts. The sugar
// report is also written as PDF and read back, as its unit may change from row to row.
TEST_F(KoerperwerteTest, ReportsPrintTheirRowsAndTheSugarUnitOfEachRecord) {
    // The reports take their layout from the printer settings, so these are loaded first.
    ASSERT_TRUE(drucker_lesen());
    stamm_satz.koerpergroesse = 1.8;
    stamm_satz.blutzucker_einheit.set(QStringLiteral("mg/dL"));
    // The record with the blank date and the one from 2023 stay out, which leaves three rows. The
    // record of 03.03. has no unit of its own.
    schreiben<TBlutzucker_satz>(QStringLiteral("Buch.blz"),
                                {bz("01.03.2024", "08:00", "110", "mg/dL"), bz("02.03.2024", "08:00", "5,5", "mmol/L"),
                                 bz("03.03.2024", "08:00", "99"), bz("  .  .    ", "", "1"),
                                 bz("04.03.2023", "08:00", "120", "mg/dL")});
    schreiben<TGewicht_satz>(QStringLiteral("Buch.gew"), {gw("01.03.2024", "08:00", "80")});
    schreiben<TTemperatur_satz>(QStringLiteral("Buch.tem"), {tp("01.03.2024", "08:00", 37.5)});
    schreiben<TBlutdruck_satz>(QStringLiteral("Buch.blt"), {bd("01.03.2024", "08:00", "120", "80", "66")});
    such_modus = 3;
    such_jahr = 2024;

    const struct {
        Reihenart art;
        const char* titel;
        // Each of these has to be the start of some text on the pages, so padding at a text's end
        // does not matter.
        std::vector<const char*> texte;
    } faelle[] = {
        {Reihenart::Blutzucker, "Blutzuckerwerte für das Jahr 2024", {"110", " mg/dL", "5,5", "mmol/L", "03.03.2024"}},
        {Reihenart::Gewicht, "Körpergewichtswerte für das Jahr 2024", {"    80 Kg", "24,69", "Körpergewichtswerte von"}},
        {Reihenart::Temperatur, "Temperaturwerte für das Jahr 2024", {"37,5", " Grad", "Temperaturwerte von"}},
        {Reihenart::Blutdruck, "Blutdruckwerte für das Jahr 2024", {"   120 mm Hg", "    66", "Oberer Wert"}},
    };
    for (const auto& f : faelle) {
        const QString titel = vitalbericht_titel(f.art, QString());
        EXPECT_EQ(titel, QString::fromUtf8(f.titel));
        Seitenliste l;
        const int zeilen = vitalbericht_zeichnen(f.art, l, titel);
        // Three sugar rows, and one row for each of the other series.
        EXPECT_EQ(zeilen, f.art == Reihenart::Blutzucker ? 3 : 1);
        const QStringList texte = seiten_texte(l);
        EXPECT_TRUE(texte.contains(titel));
        // First name and surname come from the fixture; the report pads them to 70 characters.
        EXPECT_TRUE(texte.contains(QStringLiteral("Eva Berg").leftJustified(70)));
        for (const char* t : f.texte)
            EXPECT_TRUE(std::any_of(texte.begin(), texte.end(), [&](const QString& x) { return x.startsWith(QString::fromUtf8(t)); }))
                << t;
        if (f.art == Reihenart::Blutzucker) {
            // A record without a unit takes the book's.
            EXPECT_EQ(texte.count(QStringLiteral(" mg/dL")), 2);
            EXPECT_EQ(texte.count(QStringLiteral("mmol/L")), 1);
            // The PDF is read with an outside program; where it is missing the test fails and is
            // not skipped.
            ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "pdftotext missing";
            QString fehler;
            ASSERT_TRUE(pdf_schreiben(pfad(QStringLiteral("zucker.pdf")), l, &fehler)) << fehler.toStdString();
            pdf_rand_pruefen(pfad(QStringLiteral("zucker.pdf")), l);
            const QString pdf = pdf_text(pfad(QStringLiteral("zucker.pdf")));
            EXPECT_TRUE(pdf.contains(QStringLiteral("Blutzuckerwerte für das Jahr 2024")));
            EXPECT_TRUE(pdf.contains(QStringLiteral("mmol/L")));
            EXPECT_TRUE(pdf.contains(QStringLiteral("mg/dL")));
            EXPECT_FALSE(pdf.contains(QStringLiteral("04.03.2023")));
        }
    }
}

// Short values and their units are two separate texts with fixed places. A value too long for that
// takes its unit into its own text, and this is checked on the page and again on the finished PDF.
TEST_F(KoerperwerteTest, SugarReportKeepsABlankBetweenALongValueAndItsUnit) {
    ASSERT_TRUE(drucker_lesen());
    // "5,5" and "110" end before the unit's place; "6,125" and "12,345" reach into it.
    schreiben<TBlutzucker_satz>(QStringLiteral("Buch.blz"),
                                {bz("01.03.2024", "08:00", "6,125", "mmol/L"), bz("02.03.2024", "08:00", "5,5", "mmol/L"),
                                 bz("03.03.2024", "08:00", "110", "mg/dL"), bz("04.03.2024", "08:00", "12,345", "mmol/L")});
    such_modus = 3;
    such_jahr = 2024;
    Seitenliste l;
    ASSERT_EQ(vitalbericht_zeichnen(Reihenart::Blutzucker, l, QStringLiteral("Zucker")), 4);
    // Relies on the report drawing the unit right after its value. It serves the short values
    // only, as a long one has its unit in the same text, and it gives null when the value is not
    // found.
    const auto einheit_nach = [&](const QString& wert) -> const SeitenElement* {
        const auto t = l.seite(0).texte();
        for (std::size_t i = 0; i + 1 < t.size(); ++i)
            if (t[i]->text.trimmed() == wert) return t[i + 1];
        return nullptr;
    };
    const SeitenElement* kurz = einheit_nach(QStringLiteral("5,5"));
    const SeitenElement* mg = einheit_nach(QStringLiteral("110"));
    ASSERT_TRUE(kurz && mg);
    // Rows whose value ends before the unit's place keep its offset; a longer value takes its
    // unit one blank after it.
    EXPECT_EQ(kurz->x, mg->x);
    EXPECT_TRUE(seiten_texte(l).contains(QStringLiteral("6,125 mmol/L")));

    const QString datei = pfad(QStringLiteral("zucker_lang.pdf"));
    QString fehler;
    ASSERT_TRUE(pdf_schreiben(datei, l, &fehler)) << fehler.toStdString();
    pdf_rand_pruefen(datei, l);
    const std::vector<PdfWort> w = pdf_woerter(datei);
    // Gives an iterator into w, so w must not change while the results are in use.
    const auto wort = [&](const QString& text) {
        return std::find_if(w.begin(), w.end(), [&](const PdfWort& x) { return x.text == text; });
    };
    const auto wert = wort(QStringLiteral("6,125"));
    // Checked first, because the next search starts one word behind this one.
    ASSERT_NE(wert, w.end()) << pdf_text(datei).toStdString();
    // Starts behind the value, since other rows carry the same unit.
    const auto einheit = std::find_if(wert + 1, w.end(), [](const PdfWort& x) { return x.text == QStringLiteral("mmol/L"); });
    ASSERT_NE(einheit, w.end()) << pdf_text(datei).toStdString();
    // A blank of the 8-point font is more than 1.5 pt wide on the sheet.
    EXPECT_GT(einheit->x_min - wert->x_max, 1.5);
    // The same height shows that value and unit stand on one line.
    EXPECT_NEAR(einheit->y_min, wert->y_min, 0.5);
    // The longest value's unit keeps a blank before the date too.
    const auto langer_wert = wort(QStringLiteral("12,345"));
    ASSERT_NE(langer_wert, w.end());
    // If the blank were missing, value and unit would be read as one word and the search for
    // "12,345" would already have failed.
    const auto seine_einheit = langer_wert + 1;
    const auto datum = wort(QStringLiteral("04.03.2024"));
    ASSERT_NE(datum, w.end());
    // The next word has to exist before its position is read.
    ASSERT_LT(seine_einheit, w.end());
    EXPECT_GT(seine_einheit->x_min - langer_wert->x_max, 1.5);
    EXPECT_GT(datum->x_min - seine_einheit->x_max, 1.5) << seine_einheit->text.toStdString();
}

// The page break belongs before a row and not after a full page; otherwise a report that just
// fills its page would end with an empty one.
TEST_F(KoerperwerteTest, AFullReportPageStartsANewPageOnlyWhenARowFollows) {
    ASSERT_TRUE(drucker_lesen());
    // Set after drucker_lesen, which would otherwise overwrite it: two rows make a full page.
    drucker_satz.eintraege[drucker_eintrag_nr(kDruckMessungen)].anzahl_zeilen = 2;
    schreiben<TTemperatur_satz>(QStringLiteral("Buch.tem"),
                                {tp("01.03.2024", "08:00", 37), tp("02.03.2024", "08:00", 38)});
    such_modus = 3;
    such_jahr = 2024;
    Seitenliste l;
    EXPECT_EQ(vitalbericht_zeichnen(Reihenart::Temperatur, l, QStringLiteral("T")), 2);
    EXPECT_EQ(l.anzahl(), 1);
    schreiben<TTemperatur_satz>(QStringLiteral("Buch.tem"), {tp("01.03.2024", "08:00", 37), tp("02.03.2024", "08:00", 38),
                                                             tp("03.03.2024", "08:00", 39)});
    // The same page list is drawn into again. Two pages afterwards, and not three, mean that the
    // report starts its list afresh.
    EXPECT_EQ(vitalbericht_zeichnen(Reihenart::Temperatur, l, QStringLiteral("T")), 3);
    ASSERT_EQ(l.anzahl(), 2);
    EXPECT_TRUE(seiten_texte(l).contains(QStringLiteral("2")));  // page number of the second page
}

// A page holds the lines the print settings give wherever the paper has room (20 and 48 on
// every full page); set to more than the paper takes, every row still ends on the paper.
TEST_F(KoerperwerteTest, AReportPageHoldsItsSetLinesWhereThePaperHasRoom) {
    ASSERT_TRUE(drucker_lesen());
    std::vector<TBlutdruck_satz> saetze;
    // 130 dates that run through the days 01 to 28 again and again, so each is a real day in
    // March: i = 27 gives 28 and i = 28 gives 01.
    for (int i = 0; i < 130; ++i)
        saetze.push_back(bd(QStringLiteral("%1.03.2024").arg(i % 28 + 1, 2, 10, QChar(u'0')), "08:00", "120", "80"));
    schreiben<TBlutdruck_satz>(QStringLiteral("Buch.blt"), saetze);
    such_modus = 3;
    such_jahr = 2024;
    // Anchored at both ends, so only a text that is nothing but a date counts as a row.
    static const QRegularExpression datum(QStringLiteral("^[0-9]{2}\\.03\\.2024$"));
    // A reference into the global settings: the number of lines set in the loop acts on the next
    // report.
    TDrucker_eintrag& e = drucker_satz.eintraege[drucker_eintrag_nr(kDruckMessungen)];
    const struct {
        int zeilen;
        // Expected rows for each page: 6 * 20 + 10 = 130 and 48 + 48 + 34 = 130. An empty list
        // means that the paper sets the limit and only bounds are checked.
        std::vector<int> je_seite;
    } faelle[] = {{20, {20, 20, 20, 20, 20, 20, 10}}, {48, {48, 48, 34}}, {200, {}}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeilen);
        e.anzahl_zeilen = f.zeilen;
        Seitenliste l;
        // However the pages break, no row may get lost.
        ASSERT_EQ(vitalbericht_zeichnen(Reihenart::Blutdruck, l, QStringLiteral("T")), 130);
        std::vector<int> je_seite;
        for (const Seite& s : l.seiten()) {
            int n = 0;
            for (const SeitenElement* t : s.texte()) {
                // The lower edge of each text has to lie on the page.
                EXPECT_LE(t->y + t->hoehe, s.hoehe) << t->text.toStdString();
                if (datum.match(t->text.trimmed()).hasMatch()) ++n;
            }
            je_seite.push_back(n);
        }
        if (!f.je_seite.empty()) {
            EXPECT_EQ(je_seite, f.je_seite);
        } else {
            // 200 lines would take the 130 rows on one page; at least two pages show that the
            // paper ended the first one earlier.
            ASSERT_GE(je_seite.size(), 2u);
            // The paper has room for more than 48 rows, so the break at 48 above came from the
            // setting.
            EXPECT_GT(je_seite.front(), 48);
        }
    }
}

// The form has no readings to show, so its rows can be counted only by the lines and captions it
// draws.
TEST_F(KoerperwerteTest, BlankFormHasTheRowsOfItsPrinterEntry) {
    ASSERT_TRUE(drucker_lesen());
    // Blank forms have an entry of their own, apart from the one the reports of readings use.
    TDrucker_eintrag& e = drucker_satz.eintraege[drucker_eintrag_nr(kDruckBlanko)];
    e.anzahl_zeilen = 3;
    e.linker_rand = 20;
    Seitenliste l;
    blanko_zeichnen(Reihenart::Gewicht, l);
    ASSERT_EQ(l.anzahl(), 1);
    const Seite& s = l.seite(0);
    int zeilen_linien = 0, teiler = 0;
    for (const SeitenElement& x : s.elemente) {
        if (x.art != SeitenElement::Art::Rechteck) continue;
        // A row's line is a rectangle one unit high over the whole width of the page, and the left
        // margin does not shorten it.
        if (x.x == 0 && x.x2 == s.breite && x.y2 == x.y + 1) ++zeilen_linien;
        if (x.x == 270 && x.x2 == 272) ++teiler;  // band and one per row; absolute, not moved by the margin
    }
    EXPECT_EQ(zeilen_linien, 3);
    EXPECT_EQ(teiler, 4);
    const QStringList texte = seiten_texte(l);
    // The caption stands once in each of the three rows.
    EXPECT_EQ(texte.count(QStringLiteral("Gewicht")), 3);
    EXPECT_TRUE(texte.contains(QStringLiteral("Gewichts Blankoformular")));
    EXPECT_EQ(l.titel(), QStringLiteral("Gewichts Blankoformular"));  // the PDF's title
    for (const SeitenElement* t : s.texte())
        if (t->text == QStringLiteral("Erstellt am")) {
            // The margin of 20 moves this text, while the dividers counted above stay where they
            // are.
            EXPECT_EQ(t->x, 30);
        }
    const QString datei = pfad(QStringLiteral("blanko.pdf"));
    QString fehler;
    ASSERT_TRUE(pdf_schreiben(datei, l, &fehler)) << fehler.toStdString();
    pdf_rand_pruefen(datei, l);
}

// Runs the print command from start to finish, first with one temperature file and then with two.
// Only with two does the user have to choose a file before the question for the period.
TEST_F(KoerperwerteTest, TemperaturePrintReachesItsReportOnOneAndOnTwoSeries) {
    // The command runs through several parts of the program, so each part registers its commands
    // first; the fixture takes them out again.
    befehle_print_settings_einrichten();
    befehle_vitals_einrichten();
    befehle_koerperwerte_einrichten();
    befehle_reports_einrichten();
    schreiben<TTemperatur_satz>(QStringLiteral("Buch.tem"), {tp("01.03.2024", "08:00", 37.5)});
    for (int runde = 0; runde < 2; ++runde) {
        if (runde == 1)
            schreiben<TTemperatur_satz>(QStringLiteral("BuchKind.tem"), {tp("05.04.2024", "08:00", 39.2)});
        bool auswahl = false;
        // The driver stands in for the user and is called for each modal dialog the command opens.
        // In the second round that is first the chooser and then the period dialog.
        modal_treiber_setzen([&](QDialog* d) {
            if (auto* c = qobject_cast<TAufrufen*>(d)) {
                auswahl = true;
                EXPECT_EQ(c->windowTitle(), QStringLiteral("Temperaturdatei auswählen"));
                EXPECT_EQ(aufruf_code, kTempPrintCode);
                // The row is looked up by name, so the test does not depend on the order of the
                // files.
                for (int i = 0; i < c->FileListBox1->count(); ++i)
                    if (c->FileListBox1->item(i)->text().startsWith(QStringLiteral("BuchKind")))
                        c->FileListBox1->setCurrentRow(i);
                c->Button1Click();
                return 1;
            }
            auto* f = qobject_cast<TForm8*>(d);
            // An ASSERT would not compile here, as it returns without a value and this function
            // has to give an int. The check for null below ends the call instead.
            EXPECT_NE(f, nullptr);
            if (!f) return 0;
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Temperaturwerte drucken"));
            EXPECT_EQ(zeitraum_code, 20);
            // This box picks the whole year, as the window title further down shows.
            f->CheckBox3->setChecked(true);
            f->Button1Click();
            return 1;
        });
        ASSERT_TRUE(befehl_ausfuehren(befehl_name::kTemperaturwertedrucken));
        // With a single series the chooser must not appear.
        EXPECT_EQ(auswahl, runde == 1);
        TForm14* druck = offen<TForm14>();
        ASSERT_NE(druck, nullptr);
        EXPECT_EQ(druck->windowTitle(), QStringLiteral("Temperaturwerte für das Jahr 2024"));
        // The second round has to show the value of the chosen file and not that of the book's
        // first one.
        EXPECT_TRUE(
            seiten_texte(druck->seiten()).contains(runde == 0 ? QStringLiteral("37,5") : QStringLiteral("39,2")));
        // Removed before the next round, so offen cannot find the old window there.
        delete druck;
    }
}

// Takes the weight editor through a refused and an accepted change, then deletes a temperature and
// expects the list to come back without further help.
TEST_F(KoerperwerteTest, EditorsChangeAtomicallyKeepRefusedInputAndBringTheTemperatureListBack) {
    befehle_vitals_einrichten();
    befehle_koerperwerte_einrichten();
    schreiben<TGewicht_satz>(QStringLiteral("Buch.gew"),
                             {gw("01.03.2024", "08:00", "80"), gw("02.03.2024", "08:00", "81")});
    // The editor opens on the second of two records, the last one, where Button8 is switched off.
    datensatz_nr = 2;
    datensatz_anzahl = 2;
    {
        TForm224 e;
        e.ausgeben();
        EXPECT_EQ(e.CurrencyEdit1->value(), 81.0);
        EXPECT_FALSE(e.Button8->isEnabled());
        // A refused date keeps the editor and its input; nothing is written.
        e.DateEdit1->setText(QStringLiteral("31.02.2024"));
        e.Button1Click();
        EXPECT_EQ(meldungen.letzter(), kFalschesDatum);
        // The wrong date stays in the field, so the user can correct it and loses nothing.
        EXPECT_EQ(e.DateEdit1->text(), QStringLiteral("31.02.2024"));
        // A change moving the weight before the first one: one rewrite, the record at its place.
        e.DateEdit1->setText(QStringLiteral("28.02.2024"));
        e.CurrencyEdit1->setValue(-2);  // the editor stores a negative weight
        // The editor stores this text as typed and does not work out a trend of its own.
        e.Edit1->setText(QStringLiteral("eigene Tendenz"));
        e.Button1Click();
        const auto saetze = alle<TGewicht_satz>(QStringLiteral("Buch.gew"));
        // Still two records: the changed one has moved to the front by its new date and has left
        // no copy at its old place.
        ASSERT_EQ(saetze.size(), 2u);
        EXPECT_EQ(saetze[0].gewicht.get(), QStringLiteral("-2"));
        EXPECT_EQ(saetze[0].tendenz.get(), QStringLiteral("eigene Tendenz"));
        EXPECT_EQ(saetze[1].gewicht.get(), QStringLiteral("80"));
    }
    schreiben<TTemperatur_satz>(QStringLiteral("Buch.tem"),
                                {tp("01.03.2024", "08:00", 37.5), tp("02.03.2024", "08:00", 38.2)});
    datensatz_nr = 1;
    datensatz_anzahl = 2;
    TForm226 t;
    t.ausgeben();
    // The answer has to lie ready before the click, which asks before it deletes.
    meldungen.antworten = {Antwort::Ja};
    t.Button4Click();
    ASSERT_EQ(alle<TTemperatur_satz>(QStringLiteral("Buch.tem")).size(), 1u);
    // The test opens no list itself; the window found here was brought up by the deletion.
    Tform26* liste = offen<Tform26>();
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->windowTitle(), QStringLiteral("Temperaturen bearbeiten/ansehen"));
    // The remaining reading has moved up into the first row, so the list was read after the record
    // was gone.
    EXPECT_EQ(liste->FilterGrid1->zelle(3, 1), QStringLiteral("38,2 Grad"));
}
