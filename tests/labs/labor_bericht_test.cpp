// The two lab reports: rows, page breaks, the captions by period, and their PDF text.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>

#include "labs/labor_berichte.h"
#include "labs/tlabor.h"
#include "mainwindow/befehle.h"
#include "mainwindow/befehle_labor.h"
#include "platform/gui/dialoge.h"
#include "platform/gui/modal.h"
#include "print_settings/zeitraum_dialog.h"
#include "reports/druckausgabe.h"
#include "reports/seitenliste.h"
#include "reports/druckfenster.h"
#include "storage/druck_layout.h"
#include "storage/einstellungen.h"
#include "tests/labs/labor_hilfen.h"
#include "tests/support/pdf_text.h"
#include "tests/support/bericht_testhilfe.h"
#include "tests/support/pdf_rand.h"

namespace {

// The fixture supplies the two things a report needs besides the lab data: the printer settings,
// which are global, and a layout with default values.
class LaborBerichtTest : public LaborTest {
protected:
    void SetUp() override {
        LaborTest::SetUp();
        // The printer settings are read from the test's own data. If that fails the test stops
        // here, since the number of lines per page comes from them.
        ASSERT_TRUE(drucker_lesen());
        layout = labo_druck_grundwerte();
    }
    // Texts of all pages, in drawing order.
    static QStringList texte(const Seitenliste& s) { return seiten_texte(s); }
    TDruck_layout_m_satz layout{};
};

}  // namespace

TEST_F(LaborBerichtTest, AllEntriesBreakPagesByLinesAndTheSelectionTakesLabelAndPeriod) {
    // Index 6 is the printer entry of the lab reports, the same number the print window returns
    // further down. Two lines per page are few enough to force a page break with four rows.
    drucker_satz.eintraege[6].anzahl_zeilen = 2;
    auto a =
        lab("05.01.2024", {{"Chol", "<200", "198", "mg/dl"}, {"HbA1c", "4-6", "5.4", "%"}, {"Chol", "", "190", ""}});
    auto b = lab("03.02.2023", {{"Chol", "<200", "201", "mg/dl"}});
    schreiben({a.get(), b.get()});

    Seitenliste alle;
    // The return value counts the rows drawn: three of the first record and one of the second.
    EXPECT_EQ(labor_bericht_zeichnen(LaborBericht::Gesamt, alle, layout), 4);
    EXPECT_EQ(alle.anzahl(), 2);
    const QStringList t = texte(alle);
    EXPECT_TRUE(t.contains("Laborwerte gesamt drucken"));
    EXPECT_TRUE(t.contains("Seite 2"));
    // Value and unit form one text, padded on the left to 20 characters. "5.4 %" has 5 characters
    // and gets 15 blanks in front.
    EXPECT_TRUE(t.contains(QString("5.4 %").rightJustified(20)));

    // The selection is handed over in global variables. The label applies to all the cases below,
    // so the HbA1c row is never counted there.
    gewaehlte_bezeichnung = QStringLiteral("Chol");
    struct Fall {
        int modus;
        QString monat;
        int jahr;
        double von;
        int zeilen;
        const char* titel;
    };
    // Each case gives the mode, the period and the rows expected. The first record has two "Chol"
    // rows and the second has one: January or 2024 gives 2, February 2023 gives 1. Dates are day
    // numbers: 45296 is four days after 45292, hence 05.01.2024. The last case has a mode without
    // a period, matches nothing and still gives a page with a title.
    const Fall faelle[] = {
        {3, "", 2024, 0, 2, "Laborwerte für das Jahr 2024"},
        {2, "02", 2023, 0, 1, "Laborwerte für Monat Februar im Jahr 2023"},
        {1, "01", 0, 0, 2, "Laborwerte für alle Monate Januar"},
        {5, "", 0, 45296.0, 2, "Laborwerte am 05.01.2024"},
        {4, "", 0, 44927.0, 1, "Laborwerte vom 01.01.2023 bis 01.01.2024"},
        {7, "", 0, 0, 0, "Ausdruck Laborwerte"},
    };
    for (const Fall& f : faelle) {
        // All the variables are set anew for each case, so nothing is carried over from the one
        // before.
        such_modus = f.modus;
        such_monat = f.monat;
        such_jahr = f.jahr;
        such_von = f.von;
        such_bis = 45292.0;  // 01.01.2024
        Seitenliste s;
        EXPECT_EQ(labor_bericht_zeichnen(LaborBericht::Auswahl, s, layout), f.zeilen) << f.titel;
        // All rows of one record stay on its page, beyond the lines per page.
        EXPECT_EQ(s.anzahl(), 1) << f.titel;
        EXPECT_TRUE(texte(s).contains(QString::fromUtf8(f.titel))) << f.titel;
    }
}

TEST_F(LaborBerichtTest, BothReportsAsPdf) {
    // The text is read back with an external program. Without it the test fails here with a clear
    // message and not later with an empty text.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "pdftotext missing";
    auto a = lab("05.01.2024", {{"Cholesterin", "<200", "198", "mg/dl"}, {"HbA1c", "4-6", "5,4", "%"}}, "Dr. Berg");
    a->patient.set(QStringLiteral("Anna"));
    auto b = lab("03.02.2023", {{"Cholesterin", "<200", "201", "mg/dl"}}, "Dr. Müller");
    schreiben({a.get(), b.get()});
    gewaehlte_bezeichnung = QStringLiteral("Cholesterin");
    // Mode 3 selects by year. Only the report of the selection looks at it; the full report has to
    // ignore it and the label.
    such_modus = 3;
    such_jahr = 2024;
    for (LaborBericht art : {LaborBericht::Gesamt, LaborBericht::Auswahl}) {
        Seitenliste s;
        ASSERT_GT(labor_bericht_zeichnen(art, s, layout), 0);
        // Both reports use the same file name, so the second replaces the first.
        const QString datei = pfad(QStringLiteral("labor.pdf"));
        QString fehler;
        ASSERT_TRUE(pdf_schreiben(datei, s, &fehler, QStringLiteral("Laborwerte"))) << fehler.toStdString();
        pdf_rand_pruefen(datei, s);
        const QString text = pdf_text(datei);
        const bool gesamt = art == LaborBericht::Gesamt;
        for (const char* erwartet : {"Seite 1", "Salvorantesbuch:", "Buch.sal", "Datum", "Bezeichnung", "Wert",
                                     "05.01.2024", "Cholesterin", "198 mg/dl", "Dr. Berg", "Anna"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet))) << erwartet << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains(gesamt ? "Laborwerte gesamt drucken" : "Laborwerte für das Jahr 2024"));
        // Two things are missing from the selection for different reasons. "Dr. Müller" is on the
        // record of 2023 and falls out by the period; "5,4 %" is in the right year but has the
        // wrong label.
        EXPECT_EQ(text.contains("Dr. Müller"), gesamt) << text.toStdString();
        EXPECT_EQ(text.contains("5,4 %"), gesamt);
    }
}

// Texts longer than their columns: value, unit and reference each keep their room, the
// neighbouring cells end before the next column, the last one at the right margin.
TEST_F(LaborBerichtTest, LongTextsEndBeforeTheNextColumnAndTheValueKeepsItsUnit) {
    // Nearly every field is filled beyond the width of its column, so that one overlong cell can't
    // hide the effect of another.
    auto a = lab("05.01.2024",
                 {{"Gamma-Glutamyltransf", "12,0 - 16,0 g/dl", "14,2", "g/dl"},
                  {"Cholesterin gesamt", "70 - 110 mg/dl", "190", "mg/dl"}},
                 "Dr. Pfeffer-Schäfer-Zimmermann");
    a->patient.set(QStringLiteral("Anna-Katharina Mustermann"));
    a->fachrichtung.set(QStringLiteral("Innere Medizin und Gastroenterologie"));
    a->diagnose.set(QStringLiteral("Zahnfleischbluten und Entzündung"));
    schreiben({a.get()});
    Seitenliste s;
    ASSERT_EQ(labor_bericht_zeichnen(LaborBericht::Gesamt, s, layout), 2);
    const QString datei = pfad(QStringLiteral("labor_lang.pdf"));
    QString fehler;
    ASSERT_TRUE(pdf_schreiben(datei, s, &fehler, QStringLiteral("Laborwerte"))) << fehler.toStdString();
    // The names, the speciality, the diagnosis and one label are passed along as the long texts.
    // The values and references are not among them and have to be found whole in the PDF below.
    pdf_rand_pruefen(datei, s,
                     {QStringLiteral("Anna-Katharina Mustermann"), QStringLiteral("Dr. Pfeffer-Schäfer-Zimmermann"),
                      QStringLiteral("Innere Medizin und Gastroenterologie"),
                      QStringLiteral("Zahnfleischbluten und Entzündung"), QStringLiteral("Gamma-Glutamyltransf")});
    const QString text = pdf_text(datei);
    for (const char* ganz : {"14,2 g/dl", "12,0 - 16,0 g/dl", "190 mg/dl", "70 - 110 mg/dl"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(ganz))) << ganz << "\n" << text.toStdString();
}

TEST_F(LaborBerichtTest, PrintWindowShowsTheReportAndDrawsItAgain) {
    auto a = lab("05.01.2024", {{"Cholesterin", "<200", "198", "mg/dl"}, {"HbA1c", "4-6", "5,4", "%"}}, "Dr. Berg");
    schreiben({a.get()});
    auto* f = new TForm14;
    // The report puts itself into the window given to it, together with its caption and its print
    // and printer numbers.
    Drucken_Laborwerte(f);
    EXPECT_EQ(f->eigene_druck_art(), 6);
    EXPECT_EQ(f->eigene_drucker_art(), 6);
    EXPECT_EQ(f->windowTitle(), "Laborwerte gesamt drucken");
    ASSERT_EQ(f->seiten().anzahl(), 1);
    // Drawing again has to replace the pages. If they were added to the old ones, there would be
    // two.
    f->neu_zeichnen();
    EXPECT_EQ(f->seiten().anzahl(), 1);
    // A picture of the window is saved only if the variable names a folder. Nothing is checked
    // here, and a normal run skips it.
    const QString ordner = qEnvironmentVariable("SALVORANTES_BILDER");
    if (!ordner.isEmpty()) {
        f->resize(900, 1000);
        f->show();
        QCoreApplication::processEvents();
        f->grab().save(ordner + QStringLiteral("/laborwerte_druck.png"));
    }
    delete f;
}

TEST_F(LaborBerichtTest, PrintCommandsOpenThePrintWindowAndTheSelectionGoesThroughThePeriod) {
    befehle_labor_einrichten();
    // Without a lab file the printout of all lab values still opens its window.
    ASSERT_TRUE(befehl_ausfuehren(QStringLiteral("Laborwertegesamtdrucken1Click")));
    TForm14* f = nullptr;
    // The command doesn't return the window, so it is looked up among the top-level windows. It is
    // deleted after the check, otherwise the second search might find it again.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* x = qobject_cast<TForm14*>(t); x && x->isVisible()) f = x;
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Laborwerte gesamt drucken");
    delete f;

    auto a = lab("05.01.2024", {{"Chol", "<200", "198", "mg/dl"}}), b = lab("03.02.2023", {{"Chol", "", "201", ""}});
    schreiben({a.get(), b.get()});
    ASSERT_TRUE(befehl_ausfuehren(QStringLiteral("Laborwertedrucken1Click")));
    // The selection has its own print number, 7, but shares printer entry 6 with the full report.
    EXPECT_EQ(druck_art, 7);
    EXPECT_EQ(drucker_art, 6);
    TLabor* p = TLabor::instanz();
    ASSERT_TRUE(p->isVisible());
    // A label has to be chosen first. Both records have only "Chol", so row 0 is that one.
    p->ListBox1->setCurrentRow(0);
    // The driver has to be in place before the button is pressed, because the button opens the
    // period dialog and waits for it. It ticks the box for the year and confirms.
    modal_treiber_setzen([](QDialog* d) {
        auto* z = qobject_cast<TForm8*>(d);
        if (!z) return 0;
        EXPECT_EQ(z->windowTitle(), "Laborwerte drucken");
        z->CheckBox3->setChecked(true);
        z->Button1Click();
        return 1;
    });
    p->Button1Click();
    modal_treiber_setzen({});
    // The old pointer leads to the deleted window and must not pass for a result if the search
    // finds nothing.
    f = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* x = qobject_cast<TForm14*>(t); x && x->isVisible()) f = x;
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->eigene_druck_art(), 7);
    QStringList t;
    for (const SeitenElement* e : f->seiten().seite(0).texte()) t << e->text;
    EXPECT_TRUE(t.contains("Laborwerte für das Jahr 2024"));
    // This value belongs to 2023. It has no unit, so the text would be "201" with the separating
    // blank after it, padded to 20 characters; the check has to look for exactly this form.
    EXPECT_FALSE(t.contains(QString("201 ").rightJustified(20)));
    // The period's title is the caption, the PDF's title and the proposed file name.
    EXPECT_EQ(f->windowTitle(), "Laborwerte für das Jahr 2024");
    DialogSkript dialoge;
    // The script lies on the stack. The previous one is kept and put back right after the click,
    // so no pointer to this one remains.
    DialogSkript* alt = dialog_skript_setzen(&dialoge);
    dialoge.dateien.push_back(pfad(QStringLiteral("auswahl.pdf")));
    f->Button5Click();
    dialog_skript_setzen(alt);
    ASSERT_EQ(dialoge.aufrufe.size(), 1u);
    // The name proposed is the caption with ".pdf" added. The script answers with another name,
    // which is why the proposal is read from the recorded call.
    EXPECT_TRUE(dialoge.aufrufe[0].ordner.endsWith("/Laborwerte für das Jahr 2024.pdf")) << dialoge.aufrufe[0].ordner.toStdString();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pfad(QStringLiteral("auswahl.pdf"))});
    ASSERT_TRUE(info.waitForFinished(30000));
    // The file is called "auswahl.pdf", so the title in the PDF can only come from the caption and
    // not from the file name. The blanks are the column layout of pdfinfo.
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains("Title:           Laborwerte für das Jahr 2024"));
    delete f;
    // The lab window is a single shared instance and would otherwise stay open for the following
    // tests.
    TLabor::freigeben();
}
