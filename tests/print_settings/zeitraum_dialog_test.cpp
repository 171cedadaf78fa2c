/*
 * Drives the dialog TForm8 through its widgets and checks what it leaves behind in global search
 * variables. The tests call vorbereiten with a ZeitraumAufruf, then tick boxes and fill in dates,
 * month or year as a user would. A click on Button1 either accepts the input, which writes the
 * period globals and hides the dialog, or raises a message and keeps it open. Since those globals
 * outlive a single run, marker values are planted first to tell a written value from one left
 * alone. The tick box and year rules are checked without that click.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "tests/print_settings/druck_testhilfe.h"
#include "platform/datum.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tspinedit.h"
#include "print_settings/zeitraum_dialog.h"
#include "storage/druck_layout.h"

namespace {

// The dialog is a member, so each test gets its own, constructed before SetUp runs. The year
// bounds are set before vorbereiten receives a year.
class Zeitraumdialog : public DruckFensterTest {
protected:
    void SetUp() override {
        DruckFensterTest::SetUp();
        erstes_jahr = QStringLiteral("2019");
        letztes_jahr = QStringLiteral("2024");
        ZeitraumAufruf a;
        a.code = 0;  // no action: only the globals
        a.titel = QStringLiteral("Arzt drucken");
        a.von = QStringLiteral("03.02.2019");
        a.bis = QStringLiteral("20.11.2024");
        a.jahr = QStringLiteral("20.11.2024");
        d.vorbereiten(a);
        d.show();
    }
    TForm8 d;
};

TEST_F(Zeitraumdialog, PreparationClearsTheChoiceAndShowsTheBookDates) {
    // The dialog is dirtied first, so the later checks prove that preparation resets the tick and
    // the date instead of finding their initial state.
    d.CheckBox4->setChecked(true);
    d.DateEdit3->setText(QStringLiteral("01.01.2020"));
    ZeitraumAufruf a;
    // Differs from the 0 passed in SetUp, so finding 14 in zeitraum_code shows that the second
    // preparation overwrote it.
    a.code = 14;
    a.titel = QStringLiteral("Arzt drucken");
    a.von = QStringLiteral("03.02.2019");
    a.bis = QStringLiteral("20.11.2024");
    a.jahr = QStringLiteral("20.11.2024");
    d.vorbereiten(a);
    EXPECT_EQ(zeitraum_code, 14);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Arzt drucken"));
    EXPECT_EQ(d.Button1->text(), QStringLiteral("Suchen >>"));
    for (QCheckBox* b : {d.CheckBox1, d.CheckBox2, d.CheckBox3, d.CheckBox4}) EXPECT_FALSE(b->isChecked());
    // No einzeldatum was given, so the typed date gives way to the blank mask: ten characters, the
    // two dots included.
    EXPECT_EQ(d.DateEdit3->text(), QStringLiteral("  .  .    "));
    EXPECT_EQ(d.DateEdit1->text(), QStringLiteral("03.02.2019"));
    EXPECT_EQ(d.RxSpinEdit1->value(), 2024);  // the year of the date text
    // The year field is usable with nothing ticked, unlike the inputs listed next, which wait for
    // their tick box.
    EXPECT_TRUE(d.RxSpinEdit1->isEnabled());
    // The list type is spelled out because the pointers have different widget classes; without the
    // common base no element type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{d.ComboBox1, d.DateEdit1, d.DateEdit2, d.DateEdit3, d.Label1,
                                                      d.SpeedButton1, d.SpeedButton3})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    bild_speichern(&d, "tform8");
    // A caller may pre-fill the single date.
    a.einzeldatum = QStringLiteral("03.02.2019");
    // The same call data is used again, so the pre-filled single date is the only difference from
    // the preparation before.
    d.vorbereiten(a);
    EXPECT_EQ(d.DateEdit3->text(), QStringLiteral("03.02.2019"));
}

TEST_F(Zeitraumdialog, EachModeWritesItsPeriodGlobals) {
    // An empty text or a year of -1 in a row means that the mode must leave that global at its
    // marker. The month is expected as two digits: "März" becomes "03".
    const struct {
        const char* name;
        std::function<void(TForm8&)> waehlen;
        int modus;
        const char* monat;
        int jahr;
        const char* von;
        const char* bis;
    } faelle[] = {
        {"month",
         [](TForm8& f) {
             f.CheckBox1->setChecked(true);
             f.ComboBox1->setEditText("Dezember");
         },
         1, "12", -1, "", ""},
        {"month and year",
         [](TForm8& f) {
             f.CheckBox1->setChecked(true);
             f.ComboBox1->setEditText("März");
             f.CheckBox3->setChecked(true);
             f.RxSpinEdit1->setValue(2023);
         },
         2, "03", 2023, "", ""},
        {"year",
         [](TForm8& f) {
             f.CheckBox3->setChecked(true);
             f.RxSpinEdit1->setValue(2020);
         },
         3, "", 2020, "", ""},
        {"range across the year end",
         [](TForm8& f) {
             // Both ends are stored as day numbers, so a period from 28.12.2023 to 03.01.2024
             // needs no special treatment of the year change.
             f.CheckBox2->setChecked(true);
             f.DateEdit1->setText("28.12.2023");
             f.DateEdit2->setText("03.01.2024");
         },
         4, "", -1, "28.12.2023", "03.01.2024"},
        {"29 February",
         [](TForm8& f) {
             // This day exists only in leap years. A single date goes into such_von alone;
             // such_bis keeps its 0.
             f.CheckBox4->setChecked(true);
             f.DateEdit3->setText("29.02.2024");
         },
         5, "", -1, "29.02.2024", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Markers are planted anew for each case; otherwise a value written by the previous case
        // could pass for a result of this one.
        such_monat = QStringLiteral("vorher");
        such_jahr = -1;
        such_von = such_bis = 0;
        d.vorbereiten({});
        // The accepting click of the previous case hid the dialog, so it has to be shown again
        // before its visibility means anything.
        d.show();
        f.waehlen(d);
        d.Button1->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(meldungen.gezeigt.empty());
        EXPECT_EQ(such_modus, f.modus);
        EXPECT_EQ(such_monat, *f.monat ? QString::fromUtf8(f.monat) : QStringLiteral("vorher"));
        EXPECT_EQ(such_jahr, f.jahr);
        // The start is compared as text, and the unset case passes 0 through the same function, so
        // the test does not depend on how day number 0 is displayed.
        EXPECT_EQ(datum_text_aus_tagnummer(such_von),
                  *f.von ? QString::fromLatin1(f.von) : datum_text_aus_tagnummer(0));
        // The parsed day number is dereferenced only for a non-empty text; an empty one stands for
        // the untouched 0.
        EXPECT_EQ(such_bis, *f.bis ? *datum_tagnummer(QString::fromLatin1(f.bis)) : 0.0);
        EXPECT_EQ(fenster_offen, 0);  // code 0 opens nothing
    }
}

TEST_F(Zeitraumdialog, IncompleteOrWrongInputKeepsTheDialogOpen) {
    const struct {
        const char* name;
        std::function<void(TForm8&)> waehlen;
        const char* meldung;
    } faelle[] = {
        {"nothing ticked", [](TForm8&) {}, "   Suchzeitraum unvollständig.     \n"},
        {"month not one of the items",
         [](TForm8& f) {
             f.CheckBox1->setChecked(true);
             f.ComboBox1->setEditText("  ");
         },
         "   Suchzeitraum unvollständig.     \n"},
        {"range cleared again",
         [](TForm8& f) {
             // Ticking and unticking leaves no mode chosen, which must count as incomplete even
             // though the range was active for a moment.
             f.CheckBox2->setChecked(true);
             f.CheckBox2->setChecked(false);
         },
         "   Suchzeitraum unvollständig.     \n"},
        {"date that does not exist",
         [](TForm8& f) {
             // The input is complete here, but February has no 31st, so the message about a wrong
             // date is expected rather than the one about an incomplete period.
             f.CheckBox4->setChecked(true);
             f.DateEdit3->setText("31.02.2024");
         },
         " Sie haben ein falsches Datum eingegeben. \n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        meldungen.gezeigt.clear();
        // 99 lies outside the modes 1 to 5 that accepted input yields, so finding it afterwards
        // proves that rejected input did not touch the mode.
        such_modus = 99;
        d.vorbereiten({});
        d.show();
        f.waehlen(d);
        d.Button1->click();
        EXPECT_EQ(meldungen.texte(), QStringList{QString::fromUtf8(f.meldung)});
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(such_modus, 99);
    }
    EXPECT_FALSE(d.ComboBox1->isEnabled());  // cleared range: everything off
    EXPECT_FALSE(d.RxSpinEdit1->isEnabled());
}

TEST_F(Zeitraumdialog, TickBoxRulesAndYearBounds) {
    // The single date is ticked first so that ticking the month has something to release: the two
    // exclude each other.
    d.CheckBox4->setChecked(true);
    d.CheckBox1->setChecked(true);
    EXPECT_FALSE(d.CheckBox4->isChecked());
    EXPECT_TRUE(d.ComboBox1->isEnabled());
    EXPECT_FALSE(d.DateEdit3->isEnabled());
    d.CheckBox3->setChecked(true);  // month and year together
    EXPECT_TRUE(d.CheckBox1->isChecked());
    EXPECT_TRUE(d.ComboBox1->isEnabled());
    EXPECT_TRUE(d.RxSpinEdit1->isEnabled());
    // The range tolerates neither month nor year, so one tick has to release both and switch the
    // year field off.
    d.CheckBox2->setChecked(true);
    EXPECT_FALSE(d.CheckBox1->isChecked() || d.CheckBox3->isChecked());
    EXPECT_TRUE(d.DateEdit1->isEnabled() && d.Label2->isEnabled() && d.SpeedButton2->isEnabled());
    EXPECT_FALSE(d.RxSpinEdit1->isEnabled());
    // SetUp filled this field with 03.02.2019, so the blank mask can only come from the button.
    d.SpeedButton1->click();
    EXPECT_EQ(d.DateEdit1->text(), QStringLiteral("  .  .    "));

    // Years are kept within the bounds when editing finishes; without bounds nothing changes.
    const struct {
        const char* erstes;
        const char* letztes;
        const char* jahr;
        int ergebnis;
    } faelle[] = {{"2019", "2024", "2099", 2024},
                  {"2019", "2024", "2", 2019},
                  {"", "", "1950", 1950},
                  {"2019", "2024", "15.06.2021", 2021}};
    // The bounds are replaced between calls without a new preparation, so jahr_setzen has to read
    // them at the time of the call. 2099 falls to 2024, "2" rises to 2019, and from a full date
    // only the year 2021 is taken.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.jahr);
        erstes_jahr = QString::fromLatin1(f.erstes);
        letztes_jahr = QString::fromLatin1(f.letztes);
        d.jahr_setzen(QString::fromLatin1(f.jahr));
        EXPECT_EQ(d.RxSpinEdit1->value(), f.ergebnis);
    }
}

}  // namespace
