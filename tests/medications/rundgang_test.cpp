// The walk through the main window's menu: medications entered with a warning for a listed
// ingredient, the own ingredient list reached from the information window.

#include <QAction>
#include <QDir>

#include "mainwindow/hauptfenster.h"
#include "medications/tpris3.h"
#include "tests/medications/medikamente_testhilfe.h"

namespace {

// Drives a real TForm1 through its menu actions, looked up by handler name. SetUp writes the help
// page and the PRISCUS list into the test folder before it builds the form. The inherited modal
// driver closes each warning and notes its text in warnungen, which the test compares after the
// click.
class Rundgang : public MedikamenteTest {
protected:
    void SetUp() override {
        MedikamenteTest::SetUp();
        QDir(ordner.path()).mkpath(QStringLiteral("Hilfe"));
        datei_schreiben(QStringLiteral("Hilfe/index.html"), "<html><body>Inhalt</body></html>");
        datei_schreiben(QStringLiteral("Priscus.txt"), priscus_fixture());
        form = std::make_unique<TForm1>();
        form->show();
    }
    void TearDown() override {
        MedikamenteTest::TearDown();
        form.reset();
    }
    // trigger() does nothing on a disabled action, hence the check before it. A failed ASSERT
    // leaves only this helper; the calling test runs on.
    void menue(const QString& handler) {
        QAction* a = form->menue_aktion(handler);
        ASSERT_NE(a, nullptr) << handler.toStdString();
        ASSERT_TRUE(a->isEnabled()) << handler.toStdString();
        a->trigger();
    }
    std::unique_ptr<TForm1> form;
};

TEST_F(Rundgang, MedicationsFromTheMenuWithWarningAndOwnList) {
    menue(QStringLiteral("Medikamenteerfassen1Click"));
    Tmedika_erf* f = Tmedika_erf::instanz();
    ASSERT_TRUE(f->isVisible());
    EXPECT_EQ(fenster_offen, 1);
    tippen(f->Edit[2], "Dr. Berg");
    tippen(f->Edit[5], "Saroten");
    // Lower case on purpose: the warning shows the list's spelling "Amitriptylin", while the saved
    // record keeps "amitriptylin" as entered.
    f->Edit[10]->setText("amitriptylin");
    klicken(f->Edit[10]);
    EXPECT_EQ(warnungen, QStringList{"Amitriptylin"});
    f->Button1->click();
    ASSERT_EQ(medikamente().size(), 1u);
    EXPECT_EQ(medikamente()[0].wirkstoff[0].get(), "amitriptylin");
    f->Button3->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(fenster_offen, 0);

    // Must be set before the menu call, because it runs while the information window is up and
    // closes it with Button1.
    modal_bedienen([&](QDialog* d) {
        if (auto* info = qobject_cast<TPris3*>(d)) {
            info->Button2->click();
            TPris2* liste = TPris2::instanz();
            liste->Edit1->setText("Eigenstoff");
            liste->Button1->click();
            info->Button1->click();
        }
    });
    menue(QStringLiteral("PriscusListe1Click"));
    EXPECT_TRUE(TPris2::offen());
    // The ingredient list is still open here, yet fenster_offen does not count it.
    EXPECT_EQ(fenster_offen, 0);
    EXPECT_GE(auswahl::finden(QStringLiteral("Tmedika_erf.ListBox10"), QStringLiteral("Eigenstoff")), 0);
    TPris2::schliessen();

    const QAction* sortieren = form->menue_aktion(QStringLiteral("Medikamentesortieren1Click"));
    ASSERT_NE(sortieren, nullptr);
    EXPECT_FALSE(sortieren->isVisible());
}

}  // namespace
