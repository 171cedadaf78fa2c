#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QVBoxLayout>

#include "platform/gui/tauswahlliste.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tspinedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/gui/tzeitedit.h"
#include "tests/support/fenster_hilfen.h"

TEST(TDatumEdit, EmptyFieldReadsAsTheBlankMask) {
    TDatumEdit e;
    EXPECT_EQ(e.text(), QStringLiteral("  .  .    "));
    EXPECT_TRUE(e.leer());
    EXPECT_FALSE(e.datum().has_value());
    e.setText(QStringLiteral("24.12.2023"));
    e.setText(QStringLiteral("  .  .    "));
    EXPECT_EQ(e.text(), QStringLiteral("  .  .    "));
    e.datum_setzen(QDate());
    EXPECT_TRUE(e.leer());
}

TEST(TDatumEdit, ADateRoundTrips) {
    const std::pair<QString, QString> faelle[] = {
        {"01.03.2024", "01.03.2024"}, {"1.3.2024", "01.03.2024"}, {"29.02.2024", "29.02.2024"}};
    for (const auto& [ein, aus] : faelle) {
        TDatumEdit e;
        e.setText(ein);
        EXPECT_EQ(e.text(), aus);
        ASSERT_TRUE(e.datum().has_value()) << ein.toStdString();
    }
    TDatumEdit e;
    e.datum_setzen(QDate(2024, 2, 29));
    EXPECT_EQ(e.text(), QStringLiteral("29.02.2024"));
    EXPECT_EQ(*e.datum(), QDate(2024, 2, 29));

    // Typing fills the mask; a half-typed date keeps its blanks and is no date.
    TDatumEdit getippt;
    getippt.setCursorPosition(0);
    tippen(&getippt, QStringLiteral("0703"));
    EXPECT_EQ(getippt.text(), QStringLiteral("07.03.    "));
    EXPECT_FALSE(getippt.datum().has_value());
    tippen(&getippt, QStringLiteral("2025"));
    EXPECT_EQ(*getippt.datum(), QDate(2025, 3, 7));
}

// A click far right in a partly filled field types at the first open place.
TEST(MaskedFields, AClickBehindTheTypedPartTypesAtTheFirstOpenPlace) {
    TDatumEdit datum;
    datum.resize(200, 24);
    datum.setText(QStringLiteral("07.03."));
    QTest::mouseClick(&datum, Qt::LeftButton, {}, QPoint(150, 12));
    tippen(&datum, QStringLiteral("2025"));
    EXPECT_EQ(datum.text(), QStringLiteral("07.03.2025"));

    TZeitEdit zeit;
    zeit.resize(200, 24);
    QTest::mouseClick(&zeit, Qt::LeftButton, {}, QPoint(150, 12));
    tippen(&zeit, QStringLiteral("0830"));
    EXPECT_EQ(zeit.text(), QStringLiteral("08:30"));
}

// A click that puts today's date into the empty field: digits typed next replace that date
// instead of going nowhere behind the full mask.
TEST(TDatumEdit, DigitsAfterAClickThatFilledTheDateReplaceIt) {
    TDatumEdit datum;
    datum.resize(200, 24);
    QObject::connect(&datum, &TDatumEdit::geklickt, [&datum] {
        if (datum.leer()) datum.datum_setzen(QDate(2026, 12, 27));
    });
    QTest::mouseClick(&datum, Qt::LeftButton, {}, QPoint(150, 12));
    EXPECT_EQ(datum.text(), QStringLiteral("27.12.2026"));
    tippen(&datum, QStringLiteral("01022025"));
    EXPECT_EQ(datum.text(), QStringLiteral("01.02.2025"));

    // A click into a field that keeps its date leaves the cursor where the click put it.
    QTest::mouseClick(&datum, Qt::LeftButton, {}, QPoint(150, 12));
    EXPECT_EQ(datum.cursorPosition(), datum.text().size());
}

TEST(TZeitEdit, EmptyAndSetTimes) {
    TZeitEdit e;
    EXPECT_EQ(e.text(), QStringLiteral("  :  "));
    e.setText(QStringLiteral("8:05"));
    EXPECT_EQ(e.text(), QStringLiteral("08:05"));
    EXPECT_EQ(*e.zeit(), QTime(8, 5));
    e.leeren();
    EXPECT_TRUE(e.leer());
}

TEST(TWaehrungEdit, ShowsAmountsInTheGermanDisplayFormat) {
    struct Fall { QString format; double wert; QString text; };
    const Fall faelle[] = {
        {",0.00;-,0.00", 1234.5, "1.234,50"},   {",0.00;-,0.00", -1234567.891, "-1.234.567,89"},
        {",0.00;-,0.00", 0.0, ""},              {",0.00;-,0.00", 0.5, "0,50"},
        {",0.0;-,0.0", 72.46, "72,5"},          {",0;-,0", 1234.0, "1.234"},
        {"0.00", 1234.5, "1234,50"},
    };
    for (const Fall& f : faelle) {
        TWaehrungEdit e;
        e.anzeigeformat_setzen(f.format);
        e.setValue(f.wert);
        EXPECT_EQ(e.QLineEdit::text(), f.text) << f.format.toStdString() << " " << f.wert;
    }
}

TEST(TWaehrungEdit, ReadsTheAmountOfItsText) {
    TWaehrungEdit e;
    e.setText(QStringLiteral("1 234,5"));
    EXPECT_DOUBLE_EQ(e.value(), 1234.5);
    EXPECT_EQ(e.QLineEdit::text(), QStringLiteral("1.234,50"));
    // Text set through the plain line edit counts as well.
    static_cast<QLineEdit&>(e).setText(QStringLiteral("12,75"));
    EXPECT_DOUBLE_EQ(e.value(), 12.75);
    static_cast<QLineEdit&>(e).setText(QString());
    EXPECT_DOUBLE_EQ(e.value(), 0.0);
    e.null_leer_setzen(false);
    EXPECT_EQ(e.QLineEdit::text(), QStringLiteral("0,00"));
}

TEST(TWaehrungEdit, MoneyTakesWhatEveryListShowsToTheCent) {
    struct Fall { QString text; std::optional<double> wert; };
    const Fall faelle[] = {
        {"9.999.999,99", 9999999.99},  {"-9.999.999,99 €", -9999999.99}, {" 12,5 ", 12.5},
        {"12.5", 12.5},                {"0,01", 0.01},                    {"10.000.000", std::nullopt},
        {"-10000000,00", std::nullopt}, {"123456789012345678901234,56", std::nullopt},
        {"12,345", std::nullopt},       {"1,2,3", std::nullopt},           {"", std::nullopt},
    };
    for (const Fall& f : faelle) EXPECT_EQ(geld_lesen(f.text), f.wert) << f.text.toStdString();
}

TEST(TSpinEdit, LeadingZerosAndTextInput) {
    TSpinEdit s;
    s.setRange(0, 9999);
    s.stellen_setzen(4);
    s.setValue(7);
    EXPECT_EQ(s.text(), QStringLiteral("0007"));
    s.text_setzen(QStringLiteral(" 12 "));
    EXPECT_EQ(s.value(), 12);
    s.text_setzen(QStringLiteral("kein"));
    EXPECT_EQ(s.value(), 12);
}

TEST(TAuswahlListe, KeepsItemsSortedAndFindsExactlyIgnoringCase) {
    TAuswahlListe l;
    l.setText(QStringLiteral("Eingabe"));
    l.eintraege_setzen({"Zahnarzt", "augenarzt", "Ärztin", "Chirurg"});
    EXPECT_EQ(l.eintraege(), (QStringList{"Ärztin", "augenarzt", "Chirurg", "Zahnarzt"}));
    EXPECT_EQ(l.text(), QStringLiteral("Eingabe"));
    EXPECT_EQ(l.eintrag_hinzufuegen(QStringLiteral("Internist")), 3);
    EXPECT_EQ(l.finde_genau(QStringLiteral("ÄRZTIN")), 0);
    EXPECT_EQ(l.finde_genau(QStringLiteral("chirurg")), 2);
    EXPECT_EQ(l.finde_genau(QStringLiteral("Chirur")), -1);
}

namespace {
// A window of the field under test and a line edit behind it, for Tab to go to.
template <class Feld>
struct Tippfenster {
    QWidget fenster;
    Feld* feld = new Feld(&fenster);
    QLineEdit* danach = new QLineEdit(&fenster);
    Tippfenster() {
        auto* lay = new QVBoxLayout(&fenster);
        lay->addWidget(feld);
        lay->addWidget(danach);
    }
};
}  // namespace

// Typed key by key and left with Tab, a date or time shows its full form, which text() gives;
// a text that is no date or time stays as typed and is refused by the save check.
TEST(TypedFields, DatesAndTimesShowWhatTheyStore) {
    struct Fall {
        const char* getippt;
        const char* gezeigt;
        bool gueltig;
    };
    const Fall daten[] = {
        {"28.12.26", "28.12.2026", true}, {"1.1.26", "01.01.2026", true},   {"5.1.27", "05.01.2027", true},
        {"1.1.80", "01.01.1980", true},   {"07032025", "07.03.2025", true}, {"31.2.26", "31.2 .26  ", false},
        {"28.12.2", "28.12.2   ", false}, {"", "  .  .    ", true},
    };
    for (const Fall& f : daten) {
        Tippfenster<TDatumEdit> w;
        feld_tippen(w.feld, QString::fromLatin1(f.getippt));
        ASSERT_TRUE(w.danach->hasFocus()) << f.getippt;
        EXPECT_EQ(w.feld->displayText(), QString::fromLatin1(f.gezeigt)) << f.getippt;
        EXPECT_EQ(w.feld->text(), QString::fromLatin1(f.gezeigt)) << f.getippt;
        EXPECT_EQ(falsches_datum({w.feld}) == nullptr, f.gueltig) << f.getippt;
    }
    const Fall zeiten[] = {{"9:5", "09:05", true},    {"9:30", "09:30", true}, {"0930", "09:30", true},
                           {"25:00", "25:00", false}, {"9:", "9 :  ", false},  {"", "  :  ", true}};
    for (const Fall& f : zeiten) {
        Tippfenster<TZeitEdit> w;
        feld_tippen(w.feld, QString::fromLatin1(f.getippt));
        EXPECT_EQ(w.feld->displayText(), QString::fromLatin1(f.gezeigt)) << f.getippt;
        EXPECT_EQ(w.feld->text(), QString::fromLatin1(f.gezeigt)) << f.getippt;
        EXPECT_EQ(w.feld->leer() || w.feld->zeit().has_value(), f.gueltig) << f.getippt;
    }
}

// A money field lays out what reads as an amount of at most two decimals; any other text stays
// as typed, so the save's check (geld_lesen) sees it and refuses it.
TEST(TypedFields, AMoneyFieldKeepsWhatIsNoAmountOfCents) {
    struct Fall {
        const char* getippt;
        const char* gezeigt;
        std::optional<double> betrag;
    };
    const Fall faelle[] = {
        {"12,5", "12,50", 12.5},
        {"1234,5", "1.234,50", 1234.5},
        {"12.5", "12,50", 12.5},
        {"12.34.5", "12.34.5", std::nullopt},
        {"12,345", "12,345", std::nullopt},
        {"0,005", "0,005", std::nullopt},
        {"1.2.3", "1.2.3", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const Fall& f : faelle) {
        Tippfenster<TWaehrungEdit> w;
        w.feld->setValue(7.0);  // what the field held before
        feld_tippen(w.feld, QString::fromLatin1(f.getippt));
        EXPECT_EQ(w.feld->QLineEdit::text(), QString::fromLatin1(f.gezeigt)) << f.getippt;
        EXPECT_EQ(geld_lesen(w.feld->QLineEdit::text()), f.betrag) << f.getippt;
    }
    // A field of whole numbers (the settings' allowances) rounds an amount of cents to its
    // places and keeps any other text as typed too.
    for (const Fall& f : {Fall{"120,6", "121", 121.0}, Fall{"12.34.5", "12.34.5", std::nullopt},
                          Fall{"12,345", "12,345", std::nullopt}}) {
        Tippfenster<TWaehrungEdit> ganz;
        ganz.feld->anzeigeformat_setzen(QStringLiteral(",0;-,0"));
        feld_tippen(ganz.feld, QString::fromLatin1(f.getippt));
        EXPECT_EQ(ganz.feld->QLineEdit::text(), QString::fromLatin1(f.gezeigt)) << f.getippt;
        EXPECT_EQ(geld_lesen(ganz.feld->QLineEdit::text()), f.betrag) << f.getippt;
    }
}
