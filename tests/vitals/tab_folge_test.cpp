// The series entries and editors walked with the keyboard: the controls Tab meets, the arrow
// keys of the windows' own tables, and a date typed after Tab stored as typed.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "platform/gui/tdatumedit.h"
#include "platform/gui/twaehrungedit.h"
#include "platform/gui/tzeitedit.h"
#include "tests/vitals/vitals_hilfen.h"
#include "vitals/vitals_texte.h"
#include "vitals/blutdruck_dialoge.h"
#include "vitals/blutzucker_dialoge.h"
#include "vitals/koerperwert_dialoge.h"
#include "vitals/peakflow_aendern.h"
#include "vitals/schmerz_aendern.h"
#include "vitals/schmerz_eingabe.h"
#include "vitals/tdatanlegen.h"
#include "vitals/tpef.h"

namespace {

// The control a focused widget belongs to (a spin box or combo box for its inner line edit).
QString steuer_name(QWidget* w) {
    while (w && (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))) w = w->parentWidget();
    return w ? w->objectName() : QString();
}

QString fokus() { return steuer_name(QApplication::focusWidget()); }

void zeigen(QWidget* f) {
    f->show();
    f->activateWindow();
    QApplication::setActiveWindow(f);
    QApplication::processEvents();
}

// Focus into `erstes`, then as many Tabs as the list is long: the controls met, in order.
QStringList tab_rundgang(QWidget* f, const QStringList& folge) {
    zeigen(f);
    f->findChild<QWidget*>(folge.front())->setFocus(Qt::TabFocusReason);
    QStringList gesehen;
    for (qsizetype i = 0; i < folge.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        gesehen << fokus();
    }
    return gesehen;
}

QStringList namen(const char* liste) { return QString::fromLatin1(liste).split(u' '); }

// The list round from the second control back to the first, as text.
std::string rund(const QStringList& folge) { return (folge.mid(1) + folge.mid(0, 1)).join(u' ').toStdString(); }

struct Fall {
    const char* fenster;
    std::function<QWidget*()> bauen;
    const char* folge;  // the Part's order, from the first field on
};

}  // namespace

class TabFolgeTest : public VitalsTest {
protected:
    void TearDown() override {
        fenster_aufraeumen([](QWidget* w) { return qobject_cast<TFenster*>(w) != nullptr; });
        VitalsTest::TearDown();
    }
};

// Every series entry and editor walks its fields in its order and comes back round to the first;
// nothing else of the window takes a Tab stop.
TEST_F(TabFolgeTest, TabGehtDieFelderInIhrerReihenfolge) {
    const Fall faelle[] = {
        {"Blutdruck erfassen", [] { return new TForm2; },
         "CurrencyEdit1 CurrencyEdit2 CurrencyEdit3 DateEdit1 MaskEdit2 Edit1 Button1 Button2 Button3"},
        {"Blutdruck ändern", [] { return new TForm222; },
         "CurrencyEdit1 CurrencyEdit2 CurrencyEdit3 DateEdit1 MaskEdit2 Edit3 Button6 Button7 Button8 Button9 Button1 "
         "Button2 Button3 Button4"},
        {"Blutzucker erfassen", [] { return new TBlutzu; },
         "DateEdit1 MaskEdit2 Edit1 RadioButton1 ComboBox1 CurrencyEdit1 Button1 Button2 Button3"},
        {"Blutzucker ändern", [] { return new TForm223; },
         "RadioButton1 CurrencyEdit1 DateEdit1 MaskEdit2 ComboBox1 Edit3 Edit1 Button6 Button7 Button8 Button9 Button1 "
         "Button2 Button3 Button4"},
        {"Gewicht erfassen", [] { return new TGewicht; },
         "MaskEdit2 Edit1 DateEdit1 CurrencyEdit1 Button1 Button2 Button3"},
        {"Temperatur erfassen", [] { return new TTempe; },
         "MaskEdit2 Edit1 DateEdit1 CurrencyEdit1 Button1 Button2 Button3"},
        {"Gewicht ändern", [] { return new TForm224; },
         "DateEdit1 MaskEdit2 Edit1 Edit3 Button6 Button7 Button8 Button9 CurrencyEdit1 Button1 Button2 Button3 Button4"},
        {"Temperatur ändern", [] { return new TForm226; },
         "DateEdit1 MaskEdit2 Edit1 Edit3 Button6 Button7 Button8 Button9 CurrencyEdit1 Button1 Button2 Button3 Button4"},
        {"PEF erfassen", [] { return new TPef; },
         "DateEdit1 ComboBox1 MaskEdit1 RxSpinEdit2 RxSpinEdit3 RxSpinEdit4 RxSpinEdit5 Memo1 CurrencyEdit1 "
         "CurrencyEdit2 CurrencyEdit3 CurrencyEdit4 RxSpinEdit1 Edit1 Edit2 Edit3 Edit4 Edit5 Button1 Button2 Button3"},
        {"PEF ändern", [] { return new TForm333; },
         "DateEdit1 ComboBox1 MaskEdit1 RxSpinEdit1 RxSpinEdit2 RxSpinEdit3 RxSpinEdit4 RxSpinEdit5 Memo1 Button6 "
         "Button7 Button8 Button9 CurrencyEdit1 CurrencyEdit2 CurrencyEdit3 CurrencyEdit4 Edit1 Edit2 Edit3 Edit4 "
         "Edit5 Button1 Button2 Button3 Button4"},
        {"Schmerztagebuch erfassen", [] { return new TForm19; },
         "Button1 Button2 Button3 Button4 DateEdit1 Edit1 Edit2 Edit3 Edit4 Edit5 RxSpinEdit1 RxSpinEdit2 RxSpinEdit3 "
         "RxSpinEdit4 RxSpinEdit5 RxSpinEdit6 RxSpinEdit7 ComboBox1 ComboBox2 ComboBox3 ComboBox4 ComboBox5 ComboBox6 "
         "ComboBox7 ComboBox8 ComboBox9 RxSpinEdit8 RxSpinEdit9 RxSpinEdit10"},
        {"Schmerztagebuch ändern", [] { return new TForm20; },
         "Button1 Button3 Button4 Button2 ComboBox1 ComboBox2 ComboBox3 ComboBox4 ComboBox5 ComboBox6 ComboBox7 "
         "ComboBox8 ComboBox9 RxSpinEdit8 RxSpinEdit9 RxSpinEdit10 DateEdit1 Edit1 Edit2 Edit3 Edit4 Edit5 "
         "RxSpinEdit1 RxSpinEdit2 RxSpinEdit3 RxSpinEdit4 RxSpinEdit5 RxSpinEdit6 RxSpinEdit7"},
        {"Neue Messreihe", [] { return new Tdatanlegen; }, "Edit1 Button1 Button2 Button3"},
    };
    for (const Fall& fall : faelle) {
        std::unique_ptr<QWidget> f(fall.bauen());
        const QStringList folge = namen(fall.folge);
        EXPECT_EQ(tab_rundgang(f.get(), folge).join(u' ').toStdString(), rund(folge)) << fall.fenster;
    }
}

// Tab reaches the chosen unit button of the sugar entry, not the other one.
TEST_F(TabFolgeTest, BlutzuckerErreichtDenGewaehltenEinheitenknopf) {
    TBlutzu f;
    f.RadioButton2->setChecked(true);
    const QStringList folge =
        namen("DateEdit1 MaskEdit2 Edit1 RadioButton2 ComboBox1 CurrencyEdit1 Button1 Button2 Button3");
    EXPECT_EQ(tab_rundgang(&f, folge).join(u' ').toStdString(), rund(folge));
}

// The arrow keys where the windows' own tables differ from the general rule: the first value
// field keeps Up, the remark keeps Down; the weight and temperature fields keep both.
TEST_F(TabFolgeTest, PfeiltastenNachDerTafelDesFensters) {
    struct Pfeil {
        const char* fenster;
        std::function<TMesswertDialog*()> bauen;
        const char* feld;
        int taste;
        const char* ziel;
    };
    const Pfeil faelle[] = {
        {"Blutdruck erfassen", [] { return new TForm2; }, "CurrencyEdit1", Qt::Key_Up, "CurrencyEdit1"},
        {"Blutdruck erfassen", [] { return new TForm2; }, "CurrencyEdit1", Qt::Key_Down, "CurrencyEdit2"},
        {"Blutdruck erfassen", [] { return new TForm2; }, "CurrencyEdit3", Qt::Key_Down, "DateEdit1"},
        {"Blutdruck erfassen", [] { return new TForm2; }, "Edit1", Qt::Key_Up, "MaskEdit2"},
        {"Blutdruck erfassen", [] { return new TForm2; }, "Edit1", Qt::Key_Down, "Edit1"},
        {"Blutdruck ändern", [] { return new TForm222; }, "Edit3", Qt::Key_Down, "Edit3"},
        {"Blutzucker erfassen", [] { return new TBlutzu; }, "CurrencyEdit1", Qt::Key_Up, "CurrencyEdit1"},
        {"Blutzucker erfassen", [] { return new TBlutzu; }, "MaskEdit2", Qt::Key_Down, "Edit1"},
        {"Blutzucker erfassen", [] { return new TBlutzu; }, "Edit1", Qt::Key_Down, "Edit1"},
        {"Blutzucker ändern", [] { return new TForm223; }, "Edit1", Qt::Key_Up, "Edit3"},
        {"Gewicht erfassen", [] { return new TGewicht; }, "CurrencyEdit1", Qt::Key_Up, "CurrencyEdit1"},
        {"Gewicht erfassen", [] { return new TGewicht; }, "CurrencyEdit1", Qt::Key_Down, "CurrencyEdit1"},
        {"Gewicht erfassen", [] { return new TGewicht; }, "DateEdit1", Qt::Key_Down, "CurrencyEdit1"},
        {"Temperatur erfassen", [] { return new TTempe; }, "Edit1", Qt::Key_Down, "Edit1"},
        {"Gewicht ändern", [] { return new TForm224; }, "CurrencyEdit1", Qt::Key_Down, "Button1"},
        {"Gewicht ändern", [] { return new TForm224; }, "CurrencyEdit1", Qt::Key_Up, "CurrencyEdit1"},
        {"Gewicht ändern", [] { return new TForm224; }, "Edit1", Qt::Key_Down, "Edit3"},
        {"Gewicht ändern", [] { return new TForm224; }, "Edit3", Qt::Key_Down, "Edit3"},
    };
    for (const Pfeil& p : faelle) {
        std::unique_ptr<TMesswertDialog> f(p.bauen());
        zeigen(f.get());
        QWidget* feld = f->findChild<QWidget*>(QString::fromLatin1(p.feld));
        feld->setFocus(Qt::TabFocusReason);
        QTest::keyClick(feld, static_cast<Qt::Key>(p.taste));
        EXPECT_EQ(fokus().toStdString(), p.ziel) << p.fenster << ": " << p.feld;
    }
}

// Types the value, Tabs `tabs` times on to the date, types it, moves on and clicks "Speichern >>>".
template <class Eingabe>
void wert_und_datum_tippen(Eingabe& f, const QString& wert, int tabs, const QString& datum) {
    zeigen(&f);
    f.CurrencyEdit1->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f.CurrencyEdit1, wert);
    for (int i = 0; i < tabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f.DateEdit1);
    QTest::keyClicks(f.DateEdit1, datum);
    QTest::keyClick(f.DateEdit1, Qt::Key_Tab);
    QTest::mouseClick(f.Button1, Qt::LeftButton);
}

// A date typed after Tab in the sugar and weight entries is the date stored.
TEST_F(TabFolgeTest, DatumNachTabKommtInDieDatei) {
    buecher_anzahl = 1;
    TBlutzu zucker;
    zucker.vorbereiten();
    wert_und_datum_tippen(zucker, QStringLiteral("120"), 4, QStringLiteral("15.03.2025"));
    const auto werte = alle<TBlutzucker_satz>(QStringLiteral("Buch.blz"));
    ASSERT_EQ(werte.size(), 1u) << meldungen.letzter().toStdString();
    EXPECT_EQ(werte[0].datum.get(), QStringLiteral("15.03.2025"));
    EXPECT_EQ(werte[0].wert.get(), QStringLiteral("120"));

    TGewicht gewicht;
    gewicht.vorbereiten(true);
    wert_und_datum_tippen(gewicht, QStringLiteral("81,5"), 6, QStringLiteral("02.01.2025"));
    const auto gewichte = alle<TGewicht_satz>(QStringLiteral("Buch.gew"));
    ASSERT_EQ(gewichte.size(), 1u) << meldungen.letzter().toStdString();
    EXPECT_EQ(gewichte[0].datum.get(), QStringLiteral("02.01.2025"));
    EXPECT_EQ(gewichte[0].gewicht.get(), QStringLiteral("81,5"));
}

// A value typed that is no number (or has more places than it can store) stays as typed and is
// refused at the save with its own message; nothing is stored, not the last number read while typing.
TEST_F(TabFolgeTest, EinWertOhneZahlWirdAbgelehntUndNichtsGespeichert) {
    buecher_anzahl = 1;
    for (const char* wert : {"12.34.5", "81,555"}) {
        SCOPED_TRACE(wert);
        const QString text = QString::fromLatin1(wert);
        TGewicht gewicht;
        gewicht.vorbereiten(true);
        wert_und_datum_tippen(gewicht, text, 6, QStringLiteral("02.01.2025"));
        EXPECT_EQ(gewicht.CurrencyEdit1->text(), text);
        EXPECT_EQ(meldungen.letzter(), vitals_text::kWertKeineZahl.arg(text));
        EXPECT_TRUE(alle<TGewicht_satz>(QStringLiteral("Buch.gew")).empty());

        TForm2 druck;
        druck.vorbereiten();
        zeigen(&druck);
        druck.CurrencyEdit1->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(druck.CurrencyEdit1, text);
        QTest::keyClick(druck.CurrencyEdit1, Qt::Key_Tab);
        QTest::keyClicks(druck.CurrencyEdit2, QStringLiteral("80"));
        QTest::keyClick(druck.CurrencyEdit2, Qt::Key_Tab);
        QTest::mouseClick(druck.Button1, Qt::LeftButton);
        EXPECT_EQ(druck.CurrencyEdit1->text(), text);
        EXPECT_EQ(meldungen.letzter(), vitals_text::kWertKeineZahl.arg(text));
        EXPECT_TRUE(alle<TBlutdruck_satz>(QStringLiteral("Buch.blt")).empty());
    }
}
