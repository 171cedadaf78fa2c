/*
 * Checks the editor for the sixteen stay labels: saving, resetting to the defaults and the length
 * limit. SetUp creates the visit and stay label files; bearbeiten then reads the stay labels,
 * fills the shared editor and runs a test's steps in it, after which the test compares the file.
 * Reading must come before filling, or the rows would show old labels. The visit labels live in a
 * separate file that must stay unchanged.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "visits/beschriftung.h"
#include "tests/visits/besuchsbuch.h"
#include "storage/einstellungen.h"
#include "platform/gui/modal.h"
#include "visits/tkor_daten.h"

namespace {

// Listed in the editor's row order, which is not the numbering of the stay entry: "Weitergehende
// Behandlung" is row 10 here and Label[16] there.
const QStringList kStaySatz{"Name Klinik/Reha", "Patient", "Eingewiesen von", "Diagnose", "Chefarzt", "Stationsarzt",
                            "Behandelder Arzt", "Station", "Zimmer Nr.", "Weitergehende Behandlung", "Behandlung",
                            "Art der Behandlung", "Wirksamkeit der Behandlung", "Wer behandelte Sie",
                            "Erhaltene Hilfsmittel", "Bemerkung"};

class KoRDaten : public BesuchsBuchTest {
protected:
    void SetUp() override {
        BesuchsBuchTest::SetUp();
        ASSERT_TRUE(daten_menue_anlegen());
        ASSERT_TRUE(kor_menue_anlegen());
    }
    TKoR_menue_satz datei() const {
        // Zeroed first, so a file that is too short leaves the rest of the record empty.
        TKoR_menue_satz s{};
        const QByteArray b = datei_lesen(kKoRMenueDatei);
        // An EXPECT does not stop the function, so the copy below limits itself to the smaller of
        // the two sizes.
        EXPECT_EQ(b.size(), 861);
        std::memcpy(&s, b.constData(), std::min<size_t>(sizeof s, static_cast<size_t>(b.size())));
        return s;
    }
    // The editor as the stay commands open it: labels read, rows filled, shown modally.
    void bearbeiten(const std::function<void(TKoR_daten*)>& schritte) {
        kor_menue_lesen();
        TKoR_daten* e = TKoR_daten::instanz();
        e->fuellen();
        // Registered before the window is shown, because showing it modally does not return until
        // it closes.
        modal_bedienen([&](QDialog*) { schritte(e); });
        modal_zeigen(e);
    }
};

TEST_F(KoRDaten, SixteenRowsSaveIntoTheStayLabelsOnly) {
    const QByteArray besuche = datei_lesen(kDatenMenueDatei);
    bearbeiten([&](TKoR_daten* e) {
        EXPECT_EQ(e->windowTitle(), "Eingabefeldbeschriftung \"Dateneingabe\" ändern");
        EXPECT_EQ(e->GroupBox1()->title(), "Eingabefeldbeschriftung \"Krankenhaus/Reha\" ändern");
        ASSERT_EQ(e->zeilen(), 16);
        for (int r = 1; r <= 16; ++r) EXPECT_EQ(e->Label[r]->text(), kStaySatz[r - 1]) << r;
        EXPECT_EQ(e->hilfe_kontext(), 3750);
        // The first and the last row are changed, so a range that is off by one at either end
        // would be noticed.
        e->Edit[1]->setText("Klinik");
        e->Edit[16]->setText("Notiz");
        e->Button1->click();
    });
    QStringList neu = kStaySatz;
    neu[0] = "Klinik";
    neu[15] = "Notiz";
    // Positions 2 to 17 are counted from 1 and match beschriftung[1] to beschriftung[16], the
    // sixteen rows.
    EXPECT_EQ(beschriftungen(datei(), 2, 17), neu);
    EXPECT_EQ(beschriftungen(kor_menue_satz, 2, 17), neu);
    EXPECT_EQ(datei_lesen(kDatenMenueDatei), besuche);
    EXPECT_FALSE(existiert(QStringLiteral("bearbeiten.ald")));
}

TEST_F(KoRDaten, GrundeinstellungRewritesTheStayFileAndNotTheVisitFile) {
    kor_menue_satz.beschriftung[1].set("Haus");
    // Index 19 lies beyond the sixteen rows, so its text shows whether the reset touches more than
    // the editor displays.
    kor_menue_satz.beschriftung[19].set("frei");
    ASSERT_TRUE(kor_menue_speichern());
    const QByteArray besuche = datei_lesen(kDatenMenueDatei);
    // The reset asks for confirmation, so the answer has to be waiting before the click.
    meldungen.antworten = {Antwort::Ja};
    bearbeiten([&](TKoR_daten* e) {
        EXPECT_EQ(e->Edit[1]->text(), "Haus");
        e->Button3->click();
        EXPECT_EQ(e->Edit[1]->text(), "Name Klinik/Reha");
        EXPECT_EQ(e->Label[1]->text(), "Name Klinik/Reha");
        // Button2 closes without saving, so the defaults found in the file afterwards were written
        // by the reset itself.
        e->Button2->click();
    });
    EXPECT_EQ(beschriftungen(datei(), 2, 17), kStaySatz);
    EXPECT_EQ(datei().beschriftung[19].get(), "frei");
    EXPECT_EQ(datei_lesen(kDatenMenueDatei), besuche);
}

TEST_F(KoRDaten, RowsTakeAtMost28Characters) {
    bearbeiten([&](TKoR_daten* e) {
        // setText fills the row to exactly 28; the next character is typed, since the limit and
        // its message belong to typing.
        e->Edit[16]->setText(QString(28, u'r'));
        tippen(e->Edit[16], "s");
        EXPECT_EQ(e->Edit[16]->text(), QString(28, u'r'));
        EXPECT_EQ(meldungen.texte(), QStringList{"\n  Es sind nur 28 Zeichen möglich.  \n"});
        e->Button2->click();
    });
    // The long text was never saved, so the file still holds the defaults.
    EXPECT_EQ(beschriftungen(datei(), 2, 17), kStaySatz);
}

}  // namespace
