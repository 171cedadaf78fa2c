// The print window: opening, the view toggle, printing without a printer, the PDF, the two
// configure buttons acting on the window's own job, and closing.

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <optional>

#include "platform/gui/dialoge.h"
#include "platform/gui/tspinedit.h"
#include "reports/berichte_texte.h"
#include "reports/druckausgabe.h"
#include "reports/druckfenster.h"
#include "storage/druck_layout.h"
#include "tests/reports/berichte_hilfen.h"

namespace {

// Opens TForm14 windows, clicks their buttons and checks what follows: visibility, captions, page
// lists, PDF files and recorded calls. The reports read their selection from globals such as
// such_jahr and gewaehlte_fachrichtung, so a test sets these before it calls a Drucken_ method.
// The fixture replaces the two configure dialogs with hooks that note druck_art and drucker_art in
// aufrufe, and file dialogs with a script that answers from a list. Because several windows share
// those globals, the noted values show for which window a click worked.
struct Aufruf {
    QString befehl;
    int druck_art, drucker_art;
};

}  // namespace

class DruckfensterTest : public BerichteTest {
protected:
    void SetUp() override {
        BerichteTest::SetUp();
        // The visits differ in specialty and doctor, so "Innere" and "Dr. B" each match one of
        // them, while the general report for 2024 takes both.
        buch({besuch("12.03.2024", "Innere", "Dr. A", 10, 1), besuch("13.03.2024", "Kardiologie", "Dr. B", 20, 2)});
        such_modus = 3;
        such_jahr = 2024;
        // All three layouts start with a single column, so a layout with two columns written later
        // shows in the number of texts on the page.
        for (Ausdruck a : {Ausdruck::Allgemein, Ausdruck::Arzt, Ausdruck::Facharzt})
            layout_schreiben(a, layout({{QStringLiteral("Datum"), 5}}));
        BerichteHaken h;
        // The layout dialog, as far as the window sees it: a new layout in the file of druck_art.
        h.konfigurieren = [this] {
            // The two numbers are copied at the moment of the click; read after the test's clicks,
            // the globals could already belong to another window.
            aufrufe.push_back({QStringLiteral("Layout"), druck_art, drucker_art});
            // Without a new layout the file stays as it is and the hook still returns true. A
            // druck_art of 1 writes the general layout, 2 the specialist one and any other value,
            // such as 3, the doctor one.
            if (neues_layout)
                layout_schreiben(druck_art == 1   ? Ausdruck::Allgemein
                                 : druck_art == 2 ? Ausdruck::Facharzt
                                                  : Ausdruck::Arzt,
                                 *neues_layout);
            return true;
        };
        h.druckeinstellung = [this] { aufrufe.push_back({QStringLiteral("Drucker"), druck_art, drucker_art}); };
        h.erneuern = [this] { ++erneuert; };
        berichte_haken_setzen(h);
        alter_dialog = dialog_skript_setzen(&dialoge);
    }
    void TearDown() override {
        // The script is a member of the fixture and dies with it, so the earlier pointer has to be
        // back in place before that.
        dialog_skript_setzen(alter_dialog);
        BerichteTest::TearDown();
    }
    // Saving takes only the report kind, so the layout goes through the global druck_layout_satz,
    // which keeps it afterwards. ASSERT_TRUE needs a void function, which the hook returning bool
    // is not; on failure it leaves this helper but not its caller.
    static void layout_schreiben(Ausdruck a, const TDruck_layout_satz& l) {
        druck_layout_satz = l;
        ASSERT_TRUE(druck_layout_speichern(a));
    }
    // Empty means that "Konfigurieren" changes nothing in the file.
    std::optional<TDruck_layout_satz> neues_layout;
    std::vector<Aufruf> aufrufe;
    int erneuert = 0;
    DialogSkript dialoge;
    DialogSkript* alter_dialog = nullptr;
};

TEST_F(DruckfensterTest, AllgemeinerBerichtZeigtSichNurMitZeilen) {
    TForm14 f;
    // isHidden() is asked because the window itself is not shown yet: isVisible() would be false
    // for every child, hidden on purpose or not.
    for (const char* name : {"Label1", "SpinEdit1", "Label2", "ComboBox1", "Button4", "Button6"})
        EXPECT_TRUE(f.findChild<QWidget*>(QString::fromLatin1(name))->isHidden()) << name;
    EXPECT_FALSE(f.Button7->isHidden());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Drucken"));

    f.Drucken_allgemein();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Allgemeiner Ausdruck"));
    EXPECT_FALSE(f.Button6->isHidden());
    EXPECT_FALSE(f.Button1->isHidden());
    EXPECT_TRUE(f.Button4->isHidden());
    // druck_anzahl is global and holds the row count of the report drawn last, here the two visits
    // of 2024.
    EXPECT_EQ(druck_anzahl, 2);
    EXPECT_EQ(f.seiten().anzahl(), 1);
    EXPECT_EQ(f.NicePreview1->pageCount(), 1);

    // No visit lies in 2020, so the report has zero rows and its window stays closed.
    such_jahr = 2020;
    TForm14 leer;
    leer.Drucken_allgemein();
    EXPECT_FALSE(leer.isVisible());
    EXPECT_EQ(druck_anzahl, 0);
    // Specialist and doctor reports leave the showing to their caller.
    such_jahr = 2024;
    gewaehlte_fachrichtung = QStringLiteral("Innere");
    TForm14 fach;
    fach.Drucken_Facharzt();
    EXPECT_FALSE(fach.isVisible());
    EXPECT_EQ(fach.windowTitle(), QStringLiteral("Ausdruck Facharzt"));
}

TEST_F(DruckfensterTest, AnsichtUmschaltenUndNachNeuzeichnenPassenderKnopf) {
    TForm14 f;
    f.Drucken_allgemein();
    f.Button1->click();
    EXPECT_TRUE(f.Button1->isHidden());
    EXPECT_FALSE(f.Button4->isHidden());
    EXPECT_EQ(f.NicePreview1->viewMode(), TSeitenvorschau::AllPagesView);
    // neues_layout is empty here, so the layout stays the same and the click tests only that
    // drawing again keeps the view and its matching button.
    f.Button6->click();  // drawn again in the two-page view
    EXPECT_TRUE(f.Button1->isHidden());
    EXPECT_FALSE(f.Button4->isHidden());
    f.Button4->click();
    EXPECT_FALSE(f.Button1->isHidden());
    EXPECT_TRUE(f.Button4->isHidden());
    EXPECT_EQ(f.NicePreview1->viewMode(), TSeitenvorschau::SinglePageView);
    EXPECT_DOUBLE_EQ(f.NicePreview1->zoomFactor(), 1.0);
}

TEST_F(DruckfensterTest, KonfigurierenUndDruckeinstellungWirkenAufDasEigeneFenster) {
    TForm14 allgemein;
    allgemein.Drucken_allgemein();
    // The doctor report takes its doctor from the same global that holds the specialty for the
    // specialist report.
    gewaehlte_fachrichtung = QStringLiteral("Dr. B");
    TForm14 arzt;
    arzt.Drucken_arzt();
    EXPECT_EQ(arzt.eigene_druck_art(), 3);

    // The newer window set the globals last; the older one still edits its own job and
    // draws its own report again, from page 1 with the new columns.
    neues_layout = layout({{QStringLiteral("Datum"), 5}, {QStringLiteral("Behandelnder Arzt"), 200}});
    druck_art = drucker_art = 3;
    allgemein.Button6->click();
    allgemein.Button7->click();
    ASSERT_EQ(aufrufe.size(), 2u);
    EXPECT_EQ(aufrufe[0].befehl, QStringLiteral("Layout"));
    // The global stood at 3 before the click, so a 1 here means the window put its own number back
    // before it called the hook.
    EXPECT_EQ(aufrufe[0].druck_art, 1);
    EXPECT_EQ(aufrufe[1].befehl, QStringLiteral("Drucker"));
    EXPECT_EQ(aufrufe[1].drucker_art, 1);
    EXPECT_EQ(allgemein.windowTitle(), QStringLiteral("Allgemeiner Ausdruck"));
    // Two visits in two columns give 2 x 2 = 4 texts; the old layout with one column would give 2.
    EXPECT_EQ(zeilen_texte(allgemein.seiten().seite(0)).size(), 4u);
    EXPECT_NE(text_mit(allgemein.seiten().seite(0), QStringLiteral("Seite 1")), nullptr);

    // Closing one window leaves the other working.
    arzt.Button3->click();
    EXPECT_EQ(erneuert, 1);
    EXPECT_FALSE(arzt.isVisible());
    allgemein.Button7->click();
    EXPECT_EQ(aufrufe.back().drucker_art, 1);
    arzt.Button3->click();  // a second "Beenden" does nothing more
    EXPECT_EQ(erneuert, 1);
}

TEST_F(DruckfensterTest, NeuzeichnenLaesstDasFensterUndSeineKnopfleisteWoSieSind) {
    TForm14 f;
    f.Drucken_allgemein();
    ASSERT_TRUE(f.isVisible());
    // The place the window manager gave the shown window, below a panel at the top.
    f.setGeometry(f.geometry().adjusted(0, 20, 0, -20));
    // Pending move and resize events are handled first, so that the positions noted next are
    // final.
    QCoreApplication::processEvents();
    const QRect platz = f.geometry();
    // Screen coordinates also reveal a panel that shifts inside a window that has not moved.
    const QPoint leiste = f.Panel1->mapToGlobal(QPoint());
    for (int i = 0; i < 5; ++i) {
        (i % 2 ? f.Button7 : f.Button6)->click();  // "Druckeinstellung", "Konfigurieren": drawn again
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(aufrufe.size(), 5u);
    EXPECT_EQ(f.geometry(), platz);
    EXPECT_EQ(f.Panel1->mapToGlobal(QPoint()), leiste);
}

TEST_F(DruckfensterTest, JedesFensterBehaeltSeineDruckrichtung) {
    layout_schreiben(Ausdruck::Allgemein, layout({{QStringLiteral("Datum"), 5}}, 1));
    TForm14 quer;
    quer.Drucken_allgemein();
    // This overwrites the file the first window was drawn from; its direction must come from its
    // own pages, not from the layout stored last.
    layout_schreiben(Ausdruck::Allgemein, layout({{QStringLiteral("Datum"), 5}}, 0));
    TForm14 hoch;
    hoch.Drucken_allgemein();
    EXPECT_EQ(quer.NicePreview1->orientation(), QPageLayout::Landscape);
    EXPECT_EQ(hoch.NicePreview1->orientation(), QPageLayout::Portrait);
    EXPECT_EQ(quer.seiten().ausrichtung(), QPageLayout::Landscape);
}

TEST_F(DruckfensterTest, TitelleisteSchliesstWieBeenden) {
    // Created with new because closing deletes the window; an object on the stack would be
    // destroyed a second time at the end of the test.
    auto* f = new TForm14;
    f->Drucken_allgemein();
    QPointer<TForm14> zeiger(f);
    f->close();
    EXPECT_EQ(erneuert, 1);
    // Deferred deletes wait for an event loop, which does not run here, so they are delivered by
    // hand. The QPointer then turns null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(zeiger.isNull());
}

TEST_F(DruckfensterTest, DruckenOhneDruckerSagtEsPdfGehtTrotzdem) {
    TForm14 f;
    f.Drucken_allgemein();
    // The message is expected only where no printer exists, so the step is skipped on a machine
    // that has one.
    if (!drucker_vorhanden()) {
        f.Button2->click();
        EXPECT_EQ(meldungen.letzter(), kKeinDrucker);
    }
    // Cancelled file dialog: nothing written, nothing said.
    const auto gezeigt = meldungen.gezeigt.size();
    // The script's list of files is still empty, which counts as a cancelled dialog.
    f.Button5->click();
    EXPECT_EQ(meldungen.gezeigt.size(), gezeigt);
    ASSERT_EQ(dialoge.aufrufe.size(), 1u);
    EXPECT_EQ(dialoge.aufrufe[0].art, QStringLiteral("speichern"));
    EXPECT_TRUE(dialoge.aufrufe[0].ordner.endsWith(QStringLiteral("Allgemeiner Ausdruck.pdf")));
    // A name without extension gets ".pdf".
    dialoge.dateien.push_back(pfad(QStringLiteral("ausdruck")));
    f.Button5->click();
    EXPECT_EQ(meldungen.gezeigt.size(), gezeigt);
    EXPECT_TRUE(datei_lesen(QStringLiteral("ausdruck.pdf")).startsWith("%PDF"));
    // A file that cannot be written is reported.
    dialoge.dateien.push_back(pfad(QStringLiteral("fehlt/ausdruck.pdf")));
    f.Button5->click();
    EXPECT_TRUE(meldungen.letzter().startsWith(QStringLiteral("Die PDF-Datei")));
}

// A report that names its pages (a plan, a blank form) titles its PDF and proposes its file
// name by that name; the window's caption stays "Drucken".
TEST_F(DruckfensterTest, PdfTraegtDenTitelSeinesBerichts) {
    TForm14 f;
    // The function captures nothing and gets its window as an argument, so it can serve both as
    // the window's stored job and for the first drawing below.
    const auto bericht = [](TForm14* w) {
        // Emptying the list first lets a second run replace the pages instead of adding to them.
        w->seiten().leeren();
        w->seiten().titel_setzen(QStringLiteral("Blutdruck Blankoformular"));
        w->seiten().seite_beginnen()->text_aus(100, 100, QStringLiteral("Oberer Wert"));
        w->seiten().seite_beenden();
        w->fenster_fertigstellen();
    };
    // This hands over the job for later redraws; the first drawing is the direct call after it.
    f.auftrag_setzen(0, 0, bericht);
    bericht(&f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Drucken"));
    dialoge.dateien.push_back(pfad(QStringLiteral("blanko.pdf")));
    f.Button5->click();
    ASSERT_EQ(dialoge.aufrufe.size(), 1u);
    EXPECT_TRUE(dialoge.aufrufe[0].ordner.endsWith(QStringLiteral("Blutdruck Blankoformular.pdf")));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pfad(QStringLiteral("blanko.pdf"))});
    info.waitForFinished(30000);
    const QString daten = QString::fromUtf8(info.readAllStandardOutput());
    // pdfinfo prints the title from the document's properties, which the file name does not
    // influence: the file is called blanko.pdf.
    EXPECT_TRUE(daten.contains(QRegularExpression(QStringLiteral("Title:\\s+Blutdruck Blankoformular")))) << daten.toStdString();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Drucken"));
}
