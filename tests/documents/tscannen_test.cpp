// The documents window: scans from SANE's test backend (enabled through a temporary
// SANE_CONFIG_DIR), cancelling, choosing, taking over, saving and deleting documents, and the
// openers of the main window and the visit windows.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "tests/documents/dokumente_hilfen.h"
#include "documents/tbild.h"
#include "documents/tscannen.h"
#include "documents/tscanoptionen.h"
#include "mainwindow/befehle.h"
#include "platform/befehl_namen.h"
#include "mainwindow/befehle_documents.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tspinedit.h"
#include "platform/gui/modal.h"
#include "visits/besuch_dokumente.h"

// SANE's test backend stops its reader thread on a cancel and leaves that thread's buffer
// behind; it is the backend's, not the program's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libsane-test.so\n"; }

namespace {

// A scan reports its progress and its end through the event loop, so the wait has to keep
// processing events instead of sleeping. The condition is tested before the time limit, so one
// that already holds succeeds without any event being processed. The limit is looked at only
// between two rounds, and a slow handler can therefore stretch it.
bool warten_bis(const std::function<bool()>& bedingung, int ms = 30000) {
    QElapsedTimer t;
    t.start();
    while (!bedingung()) {
        if (t.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class Scannen : public DokumenteTest {
protected:
    // The base class has to be set up first. Each test writes the same dll.conf again into the one
    // shared folder, which does no harm.
    void SetUp() override {
        DokumenteTest::SetUp();
        // SANE keeps the configuration folder it found first for the whole process: one for all tests.
        static QTemporaryDir sane_ordner;
        ASSERT_TRUE(sane_ordner.isValid());
        // SANE loads only the backends named in dll.conf, so a real scanner attached to the
        // machine can't show up in the list of sources.
        schreiben(sane_ordner.filePath(QStringLiteral("dll.conf")), "test\n");
        // SANE reads the variable when it is initialised, so it has to be set before a test opens
        // the list of sources.
        qputenv("SANE_CONFIG_DIR", sane_ordner.path().toLocal8Bit());
    }
    void TearDown() override {
        // The hook is static and would otherwise change the scanner options in the next test as
        // well.
        TScannen::vor_dem_scan() = {};
        // Windows held by a unique_ptr in a test body are already gone at this point. What remains
        // are those the program opened itself, and they have to go before the base class clears up
        // beneath them.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TBild*>(w) || qobject_cast<TScannen*>(w)) delete w;
        DokumenteTest::TearDown();
    }

    // A documents window for the entry, as the scan command sets it up.
    std::unique_ptr<TScannen> fenster(qint64 kennung = 0,
                                      DokumenteAufruf::Art art = DokumenteAufruf::Art::Scannen) {
        // The window is prepared before it is shown, so the caller finds its fields and its list
        // already filled. The caller owns it, and it closes with the end of the test body. An id
        // of 0 stands for documents without an entry, whose names begin with "0000".
        auto f = std::make_unique<TScannen>();
        DokumenteAufruf a;
        a.art = art;
        a.kennung = kennung;
        f->vorbereiten(a);
        f->show();
        return f;
    }
    // Scans with the test backend's first device in `modus` and the extra options.
    ScanErgebnis scannen(TScannen& f, const QString& modus, std::vector<std::pair<const char*, QString>> extra) {
        // Button5 shows the list of sources and Button4 goes on from there to the settings dialog,
        // hiding the list again. Without the first step Button4 only asks for another scanner.
        f.Button5Click();
        EXPECT_GE(f.LBSources->count(), 1);
        EXPECT_TRUE(f.quellen_sichtbar());
        f.Button4Click();
        EXPECT_FALSE(f.quellen_sichtbar());
        TScanOptionen* o = f.scan_optionen();
        // No dialog means that the scanner could not be opened. The caller's comparison with
        // Fertig then fails instead of a null pointer being followed.
        if (!o) return ScanErgebnis::Fehler;
        EXPECT_TRUE(o->isVisible());
        // The entry is looked up by its data, the mode name SANE uses, and not by the text shown.
        // A mode the device lacks gives -1 and leaves nothing selected.
        o->ComboBox1->setCurrentIndex(o->ComboBox1->findData(modus));
        // The options are captured by value because the hook is stored in a static place and is
        // still there after this function has returned. It stays in force for later scans until it
        // is replaced or cleared in TearDown.
        TScannen::vor_dem_scan() = [extra](ScannerSitzung& s) {
            for (const auto& [name, wert] : extra) EXPECT_TRUE(s.option_setzen(name, wert)) << name;
        };
        o->Button1->click();
        // The click only starts the scan and returns while it is still running, which is what
        // makes the checks of the disabled controls possible.
        EXPECT_TRUE(f.scan_laeuft());
        // While it runs the scan and picture buttons, the list and the number are off.
        for (QWidget* w : std::initializer_list<QWidget*>{f.Button4, f.Button5, f.ListBox1, f.RxSpinEdit1,
                                                          f.SpeedButton[7], f.SpeedButton[2]})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(warten_bis([&] { return !f.scan_laeuft(); }));
        // The result is read from the window alone: a run that ends without a visible picture
        // counts as Abgebrochen, whatever ended it.
        return f.bild_sichtbar() ? ScanErgebnis::Fertig : ScanErgebnis::Abgebrochen;
    }
};

// The cases vary the depth, the row padding, a height not known beforehand and colours sent in
// three passes. Each one has to end in the same kind of file, a JPEG under the name in Edit[4],
// with no bitmap left beside it.
TEST_F(Scannen, GrauFarbeUndDreiDurchgaengeAlsJpegUnterDerNummer) {
    eintraege({{12, QStringLiteral("Orthopädie"), QStringLiteral("Dr. Knie")}});
    struct Fall {
        const char* name;
        const char* modus;
        std::vector<std::pair<const char*, QString>> optionen;
        bool grau;
        bool schwarz;  // the solid black test picture
    } faelle[] = {
        {"0012Grau", "Gray", {}, true, true},
        {"0012Strich", "Gray", {{"depth", "1"}}, true, true},
        {"0012Grau16", "Gray", {{"depth", "16"}, {"ppl-loss", "7"}}, true, true},
        {"0012Hand", "Gray", {{"hand-scanner", "true"}}, true, true},
        {"0012Farbe", "Color", {{"test-picture", "Color pattern"}}, false, false},
        {"0012Farbe16", "Color", {{"depth", "16"}, {"test-picture", "Color pattern"}}, false, false},
        {"0012Dreifach", "Color", {{"three-pass", "true"}, {"three-pass-order", "GBR"}, {"test-picture", "Color pattern"}},
         false, false},
    };
    // One window serves all the cases, so a finished and saved scan must leave it ready for the
    // next one.
    auto f = fenster(12);
    EXPECT_EQ(f->Edit[1]->text(), QStringLiteral("Orthopädie"));
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The names all begin with "0012", the id of the entry. That keeps the saved files in this
        // entry's list and makes the count at the end come out.
        f->Edit[4]->setText(QString::fromUtf8(fall.name));
        ASSERT_EQ(scannen(*f, QString::fromLatin1(fall.modus), fall.optionen), ScanErgebnis::Fertig);
        // A fresh scan can be saved with button 7, while button 6, which turns a chosen document,
        // stays off.
        EXPECT_TRUE(f->SpeedButton[7]->isEnabled());
        EXPECT_FALSE(f->SpeedButton[6]->isEnabled());
        f->SpeedButton7Click();
        const QString datei = QString::fromUtf8(fall.name) + QStringLiteral(".jpg");
        ASSERT_TRUE(dok_da(datei));
        EXPECT_FALSE(dok_da(QString::fromUtf8(fall.name) + QStringLiteral(".bmp")));
        const QImage b = jpeg_dekodieren(dok_lesen(datei));
        ASSERT_FALSE(b.isNull());
        // isGrayscale() alone would also accept a colour JPEG whose three channels happen to be
        // equal. The format shows that a single channel was stored.
        EXPECT_EQ(b.isGrayscale() && b.format() == QImage::Format_Grayscale8, fall.grau);
        EXPECT_GT(b.width(), 100);
        EXPECT_GT(b.height(), 100);
        if (fall.schwarz) {
            // The limit is 40 and not 0 because JPEG is lossy. For the one-bit case this also
            // checks the polarity: SANE sends 1 for black there, so a swapped reading would give a
            // white page.
            EXPECT_LT(qGray(b.pixel(b.width() / 2, b.height() / 2)), 40);
        }
        if (!fall.grau) {
            // A colour pattern: somewhere the three channels differ.
            bool bunt = false;
            // Every seventh pixel in both directions is enough for a pattern that covers large
            // areas, and the loops stop at the first hit.
            for (int y = 0; y < b.height() && !bunt; y += 7)
                for (int x = 0; x < b.width() && !bunt; x += 7) {
                    const QRgb p = b.pixel(x, y);
                    // Two differences are enough, since channels that both agree with green agree
                    // with each other. Red 200, green 180 and blue 100 give 20 and 80, and the 80
                    // counts as colour. The margin of 60 keeps small JPEG errors from passing for
                    // colour.
                    bunt = std::abs(qRed(p) - qGreen(p)) > 60 || std::abs(qGreen(p) - qBlue(p)) > 60;
                }
            EXPECT_TRUE(bunt);
        }
        // One entry exactly: the list is read again after saving and doesn't show the new file
        // twice.
        EXPECT_TRUE(f->ListBox1->findItems(datei, Qt::MatchExactly).size() == 1);
        EXPECT_TRUE(meldungen.gezeigt.empty()) << meldungen.letzter().toStdString();
    }
    // Seven cases were saved under seven names, all belonging to entry 12.
    EXPECT_EQ(f->Panel6->text(), QStringLiteral("7 Dokumente"));
    // Saving the scan again asks; Enter takes "Nein" and leaves the file as it was.
    const QByteArray vorher = dok_lesen(QStringLiteral("0012Dreifach.jpg"));
    // With this switch a question is answered by its default button, as the Enter key would do. It
    // is switched off again at once so that later messages are not affected.
    meldungen.enter = true;
    f->SpeedButton7Click();
    meldungen.enter = false;
    EXPECT_EQ(meldungen.gezeigt.back().vorgabe, Vorgabe::Nein);
    // The loop above expects no message at all, so this question is the first and only one.
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_TRUE(meldungen.letzter().startsWith(QStringLiteral("   Das Dokument ist schon vorhanden.")));
    EXPECT_EQ(dok_lesen(QStringLiteral("0012Dreifach.jpg")), vorher);
}

// Cancelling is tried in two ways, with the dialog's button and by closing the window. Neither may
// leave a file or an error message behind.
TEST_F(Scannen, AbbrechenUndSchliessenWaehrendDesScans) {
    auto f = fenster(7);
    f->Edit[4]->setText(QStringLiteral("0007Langsam"));
    // Small reads with a delay after them keep the scan going long enough to be interrupted.
    const std::vector<std::pair<const char*, QString>> langsam = {
        {"read-limit", "true"}, {"read-limit-size", "16"}, {"read-delay", "true"}, {"read-delay-duration", "200000"}};
    // The steps are written out here because the fixture's scannen() waits for the end of the
    // scan, and this test has to step in before that.
    f->Button5Click();
    f->Button4Click();
    ASSERT_TRUE(f->scan_optionen()) << meldungen.letzter().toStdString();
    TScannen::vor_dem_scan() = [langsam](ScannerSitzung& s) {
        // ASSERT_TRUE leaves only the lambda and not the test. The scan would still start, but the
        // test is marked as failed.
        for (const auto& [name, wert] : langsam) ASSERT_TRUE(s.option_setzen(name, wert)) << name;
    };
    f->scan_optionen()->Button1->click();
    ASSERT_TRUE(f->scan_laeuft());
    // One round of events lets the scan get under way before it is cancelled.
    QApplication::processEvents();
    // "Abbrechen" of the settings dialog cancels: no picture, no file, no failure message.
    f->scan_optionen()->Button2->click();
    // The limit is well below the default of 30 seconds: a cancelled scan has to stop early and
    // not run to its end.
    ASSERT_TRUE(warten_bis([&] { return !f->scan_laeuft(); }, 10000));
    EXPECT_FALSE(f->bild_sichtbar());
    EXPECT_TRUE(meldungen.gezeigt.empty()) << meldungen.letzter().toStdString();
    EXPECT_TRUE(f->Button5->isEnabled());
    EXPECT_TRUE(f->ListBox1->isEnabled());
    EXPECT_TRUE(f->RxSpinEdit1->isEnabled());
    // The settings dialog goes away only when events are processed. The second half opens a new
    // one, so the old one must be gone by then.
    EXPECT_TRUE(warten_bis([&] { return !f->scan_optionen(); }, 5000));

    // Closing the window during a scan cancels it and waits for it.
    f->Button4Click();
    ASSERT_TRUE(f->scan_optionen()) << meldungen.letzter().toStdString();
    // The hook with the slow options is still set, so this second scan is slow as well.
    f->scan_optionen()->Button1->click();
    ASSERT_TRUE(f->scan_laeuft());
    QElapsedTimer t;
    t.start();
    f->close();
    // No events are processed between close() and this check. The scan can only have ended because
    // close() itself waited for it.
    EXPECT_FALSE(f->scan_laeuft());
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_EQ(fenster_offen, 0);
    // The folder is still empty after both attempts, so no partly received picture was stored.
    EXPECT_TRUE(alle_dokumente_auflisten(ordner_dok()).isEmpty());
}

// Nothing is scanned here. The test walks through the conditions that have to hold before the
// settings dialog opens: a name longer than the number, and a chosen source.
TEST_F(Scannen, OhneScannerWahlUndMitKurzemNamen) {
    auto f = fenster(12);
    EXPECT_EQ(f->Edit[4]->text(), QStringLiteral("0012"));
    f->Edit4Click();
    // "0012" is only the number. One more character, as in "0012R", is enough to enable the
    // button.
    EXPECT_FALSE(f->Button4->isEnabled());
    f->Edit[4]->setText(QStringLiteral("0012R"));
    f->Edit4Click();
    EXPECT_TRUE(f->Button4->isEnabled());
    // Button5 was not pressed, so no source has been chosen. The name is acceptable by now, which
    // leaves the scanner as the only thing to complain about.
    f->Button4Click();
    EXPECT_EQ(meldungen.letzter(), QStringLiteral("Bitte wählen Sie einen anderen Scanner"));
    f->Edit[4]->clear();
    // Calling the handler directly gets past a disabled button, so the handler has to check the
    // name itself. There is still no scanner either, and the message about the name shows that
    // this check comes first.
    f->Button4Click();
    EXPECT_TRUE(meldungen.letzter().startsWith(QStringLiteral("Bitte geben Sie in die Eingabezeile")));
    // The trailing blanks belong to the message text and are compared as well.
    EXPECT_TRUE(meldungen.letzter().endsWith(QString(52, u' ')));
}

// ---- Choosing, taking over, deleting ----

class Dokumentefenster : public Scannen {};

// The derived fixture adds nothing; it only gives these tests a suite name of their own. They need
// no scan, but they use fenster() and the clean-up.
TEST_F(Dokumentefenster, NummernwechselListeUndAnzahl) {
    eintraege({{7, QStringLiteral("Innere"), QStringLiteral("Dr. A")},
               {12, QStringLiteral("Haut"), QStringLiteral("Dr. B")},
               {1234, QStringLiteral("Auge"), QStringLiteral("Dr. C")},
               {12345, QStringLiteral("Zahn"), QStringLiteral("Dr. D")}});
    // One document for each of the four entries and one under "0000", which belongs to none of
    // them. That makes five files in all, the figure expected later when all documents are listed.
    for (const char* n : {"0007Röntgen Knie.jpg", "0012Befund.jpg", "1234 Labor.jpg", "12345 Befund.jpg", "0000Brief.jpg"})
        schreiben(dok(QString::fromUtf8(n)), jpeg_kodieren(bild(30, 20), 50));
    auto f = fenster(7);
    EXPECT_EQ(f->Panel6->text(), QStringLiteral("1 Dokument"));
    EXPECT_EQ(f->Edit[2]->text(), QStringLiteral("Dr. A"));
    f->Edit[4]->setText(QString::fromUtf8("0007Röntgen Knie"));
    f->RxSpinEdit1->setValue(12);
    // Only the number at the front is exchanged; the part typed by the user stays. Going from 7 to
    // 12 turns "0007Röntgen Knie" into "0012Röntgen Knie".
    EXPECT_EQ(f->Edit[4]->text(), QString::fromUtf8("0012Röntgen Knie"));
    EXPECT_EQ(f->Edit[1]->text(), QStringLiteral("Haut"));
    EXPECT_EQ(f->ListBox1->count(), 1);
    // The number field takes the book's largest id; 1234 leaves 12345's document out.
    f->RxSpinEdit1->setValue(1234);
    EXPECT_EQ(f->ListBox1->count(), 1);
    EXPECT_EQ(f->ListBox1->item(0)->text(), QStringLiteral("1234 Labor.jpg"));
    f->RxSpinEdit1->setValue(12345);
    EXPECT_EQ(f->RxSpinEdit1->value(), 12345);
    // The prefix grows to five digits here. The old four digits are removed whole, otherwise a
    // digit of 1234 would be left in the name.
    EXPECT_EQ(f->Edit[4]->text(), QString::fromUtf8("12345Röntgen Knie"));
    EXPECT_EQ(f->ListBox1->item(0)->text(), QStringLiteral("12345 Befund.jpg"));
    f->RxSpinEdit1->setValue(4711);  // no entry: the fields are emptied
    EXPECT_TRUE(f->Edit[1]->text().isEmpty());
    EXPECT_EQ(f->Panel6->text(), QStringLiteral("0 Dokumente"));
    f->CheckBox1->setChecked(true);
    EXPECT_EQ(f->Panel6->text(), QStringLiteral("5 Dokumente"));

    // Deleting while "Alle Dokumente" is ticked lists the entry's documents again.
    f->RxSpinEdit1->setValue(7);  // the number is kept while all are listed
    // Unticking lists the documents of entry 7 and ticking brings all five back, so the window now
    // holds the number 7 together with the full list.
    f->CheckBox1->setChecked(false);
    f->CheckBox1->setChecked(true);
    f->ListBox1Click(f->ListBox1->item(0));
    // No answer has been queued, so the question gets the refusal.
    f->Button3Click();  // No: nothing happens
    EXPECT_EQ(f->ListBox1->count(), 5);
    // The answer is queued before the button is pressed, because the question is asked and
    // answered inside Button3Click.
    meldungen.antworten.push_back(Antwort::Ja);
    f->ListBox1Click(f->ListBox1->findItems(QStringLiteral("0000Brief.jpg"), Qt::MatchExactly).front());
    f->Button3Click();
    EXPECT_FALSE(dok_da(QStringLiteral("0000Brief.jpg")));
    // Four files are left in the folder, but only "0007Befund"-style names of entry 7 count now,
    // and there is one: "0007Röntgen Knie.jpg".
    EXPECT_EQ(f->ListBox1->count(), 1);
    EXPECT_EQ(f->Panel6->text(), QStringLiteral("1 Dokument"));
    // Nothing chosen: "Dokument löschen" does nothing.
    f->ListBox1->setCurrentItem(nullptr);
    // The number of messages before and after is compared, which proves that not even the question
    // was asked.
    const auto gezeigt = meldungen.gezeigt.size();
    f->Button3Click();
    EXPECT_EQ(meldungen.gezeigt.size(), gezeigt);
}

TEST_F(Dokumentefenster, UebernehmenSpeichernUndDrehen) {
    // The sources lie outside the document folder, so a file found there later must have been put
    // there by the window.
    QTemporaryDir anderswo;
    const QByteArray jpeg = jpeg_kodieren(bild(300, 200), 75);
    schreiben(anderswo.filePath(QStringLiteral("Befund.jpg")), jpeg);
    schreiben(anderswo.filePath(QStringLiteral("Befund.bmp")), bmp(bild(300, 200)));
    // This way of opening shows the group for taking over in place of the one for scanning, and
    // names the first label after the record's id.
    auto f = fenster(0, DokumenteAufruf::Art::Uebernehmen);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Dokumente übernehmen/ansehen"));
    EXPECT_TRUE(f->GroupBox4->isVisible());
    EXPECT_FALSE(f->GroupBox3->isVisible());
    EXPECT_EQ(f->Label[1]->text(), QStringLiteral("Datensatz Kennung"));

    // A bitmap is taken over at once as JPEG, under its own name.
    dialoge.dateien.push_back(anderswo.filePath(QStringLiteral("Befund.bmp")));
    f->SpeedButton2Click();
    EXPECT_EQ(f->Edit[5]->text(), QStringLiteral("Befund.bmp"));
    // The bitmap is stored without pressing a save button. A JPEG, in the next step, is only shown
    // until it is saved.
    EXPECT_TRUE(dok_da(QStringLiteral("Befund.jpg")));
    EXPECT_FALSE(dok_da(QStringLiteral("Befund.bmp")));

    // A JPEG taken over and saved is stored byte for byte, its extension not doubled.
    dialoge.dateien.push_back(anderswo.filePath(QStringLiteral("Befund.jpg")));
    f->SpeedButton2Click();
    EXPECT_TRUE(f->bild_sichtbar());
    f->Edit[5]->setText(QStringLiteral("0000Befund Knie.jpg"));
    f->SpeedButton4Click();
    // Equal bytes mean that the file was copied. Decoding and encoding it again would lose quality
    // each time.
    EXPECT_EQ(dok_lesen(QStringLiteral("0000Befund Knie.jpg")), jpeg);
    EXPECT_FALSE(dok_da(QStringLiteral("0000Befund Knie.jpg.jpg")));
    // The folder now holds two files, but "Befund.jpg" doesn't begin with "0000" and so isn't
    // counted.
    EXPECT_EQ(f->Panel6->text(), QStringLiteral("1 Dokument"));

    // Saving under an existing name and answering with Enter ("Nein") stores nothing; rotating
    // and Yes stores the turned picture.
    f->Edit[5]->setText(QStringLiteral("0000Befund Knie.jpg"));
    // A quarter turn swaps the sides, so 300 x 200 becomes 200 x 300. Only the picture in memory
    // is turned; the file stays as it is until it is saved.
    f->SpeedButton5Click();
    EXPECT_EQ(f->gezeigtes_bild().bild.size(), QSize(200, 300));
    meldungen.enter = true;
    f->SpeedButton4Click();
    meldungen.enter = false;
    EXPECT_EQ(meldungen.gezeigt.back().vorgabe, Vorgabe::Nein);
    EXPECT_TRUE(meldungen.letzter().startsWith(QStringLiteral("   Das Dokument ist schon vorhanden.   \n Möchten Sie die Datei überschreiben,  \n")));
    EXPECT_EQ(dok_lesen(QStringLiteral("0000Befund Knie.jpg")), jpeg);
    meldungen.antworten.push_back(Antwort::Ja);
    f->SpeedButton4Click();
    const QImage gedreht = jpeg_dekodieren(dok_lesen(QStringLiteral("0000Befund Knie.jpg")));
    EXPECT_EQ(gedreht.size(), QSize(200, 300));
    // A turned picture can't be copied from its source file any more, so it is encoded again. The
    // equal bytes fix the quality at 90 and show that the picture on screen is the one stored.
    EXPECT_EQ(dok_lesen(QStringLiteral("0000Befund Knie.jpg")), jpeg_kodieren(f->gezeigtes_bild().bild, 90));

    // Names that would leave the folder or carry control characters are refused.
    for (const QString& name : {QStringLiteral("../0000Weg"), QStringLiteral("0000a\\b"), QStringLiteral("0000\tx")}) {
        // The three names cover a step up out of the folder, a backslash and a tab. The message is
        // checked after each of them.
        f->Edit[5]->setText(name);
        f->SpeedButton4Click();
        EXPECT_EQ(meldungen.letzter(),
                  QStringLiteral(" Der Dokumentname enthält unzulässige Zeichen. \n Bitte ändern Sie den Namen. "));
    }
    EXPECT_FALSE(QFileInfo::exists(pfad(QStringLiteral("0000Weg.jpg"))));
    // Still only "Befund.jpg" and "0000Befund Knie.jpg": none of the refused names has left a
    // file.
    EXPECT_EQ(alle_dokumente_auflisten(ordner_dok()).size(), 2);

    // A broken picture from outside changes nothing.
    QByteArray halb = jpeg.left(jpeg.size() / 3);
    // A third of the bytes is enough to start like a JPEG but not to be decoded as a whole
    // picture.
    schreiben(anderswo.filePath(QStringLiteral("Kaputt.jpg")), halb);
    dialoge.dateien.push_back(anderswo.filePath(QStringLiteral("Kaputt.jpg")));
    // The name is noted first because taking over a picture normally writes its name into this
    // field. A failed attempt must not get that far.
    const QString name_vorher = f->Edit[5]->text();
    f->SpeedButton2Click();
    EXPECT_EQ(meldungen.letzter(), QStringLiteral(" Das Bild kann nicht gelesen werden. "));
    EXPECT_EQ(f->Edit[5]->text(), name_vorher);
    EXPECT_FALSE(dok_da(QStringLiteral("Kaputt.jpg")));
}

TEST_F(Dokumentefenster, WaehlenLangerNameUndKaputtesDokument) {
    // The two names sit on either side of the limit: 4 + 46 = 50 characters are accepted and 51
    // are refused. The extension is not counted.
    const QString lang50 = QStringLiteral("0012") + QString(46, u'x');
    const QString lang51 = lang50 + u'y';
    for (const QString& n : {lang50, lang51}) schreiben(dok(n + QStringLiteral(".jpg")), jpeg_kodieren(bild(40, 30), 50));
    schreiben(dok(QStringLiteral("0012Kaputt.jpg")), jpeg_kodieren(bild(40, 30), 50).left(300));
    auto f = fenster(12);
    ASSERT_EQ(f->ListBox1->count(), 3);
    // The item is made current before the handler runs, in the same order as with a real click.
    auto waehlen = [&](const QString& text) {
        QListWidgetItem* e = f->ListBox1->findItems(text, Qt::MatchExactly).front();
        f->ListBox1->setCurrentItem(e);
        f->ListBox1Click(e);
    };
    waehlen(lang50 + QStringLiteral(".jpg"));
    EXPECT_TRUE(f->bild_sichtbar());
    EXPECT_EQ(dokument_datei, lang50 + QStringLiteral(".jpg"));
    // While a stored document is shown, scanning is switched off.
    EXPECT_FALSE(f->Button4->isEnabled());
    waehlen(lang51 + QStringLiteral(".jpg"));
    EXPECT_TRUE(meldungen.letzter().startsWith(QStringLiteral("  Der Bildname darf nur 30 Zeichen")));
    // dokument_datei is what the picture viewer opens, so it may change only once a choice has
    // been accepted.
    EXPECT_EQ(dokument_datei, lang50 + QStringLiteral(".jpg"));
    waehlen(QStringLiteral("0012Kaputt.jpg"));
    EXPECT_EQ(meldungen.letzter(), QStringLiteral(" Das Bild kann nicht gelesen werden. "));
    EXPECT_EQ(dokument_datei, lang50 + QStringLiteral(".jpg"));
    EXPECT_TRUE(f->bild_sichtbar());

    // Rotating the chosen JPEG and saving it replaces it after the question, at quality 90.
    waehlen(lang50 + QStringLiteral(".jpg"));
    // Button 6 turns the chosen document, as button 5 does for a picture taken over, and button 7
    // saves it under its own name. From 40 x 30 it becomes 30 x 40.
    f->SpeedButton6Click();
    meldungen.antworten.push_back(Antwort::Ja);
    f->SpeedButton7Click();
    EXPECT_EQ(jpeg_dekodieren(dok_lesen(lang50 + QStringLiteral(".jpg"))).size(), QSize(30, 40));
}

// A refused choice (a picture that does not decode, a name too long) leaves the highlight, the
// picture and the names on the document shown before, or on none; "Dokument löschen" deletes
// the document shown and no other, also after the highlight was moved by the keys.
TEST_F(Dokumentefenster, AbgelehnteWahlZeigtEinDokumentUndLoeschtNurDieses) {
    // The letters A to D fix the order in the list, so the End key later lands on "Zweit". The
    // name with C has 6 + 50 = 56 characters before the extension and is therefore too long.
    const QString gut = QStringLiteral("0012A Gut.jpg"), kaputt = QStringLiteral("0012B Kaputt.jpg"),
                  lang = QStringLiteral("0012C ") + QString(50, u'x') + QStringLiteral(".jpg"),
                  zweit = QStringLiteral("0012D Zweit.jpg");
    // The pictures have different sizes, so the size alone tells which one is on display.
    schreiben(dok(gut), jpeg_kodieren(bild(40, 30), 50));
    schreiben(dok(kaputt), jpeg_kodieren(bild(40, 30), 50).left(300));
    schreiben(dok(lang), jpeg_kodieren(bild(20, 10), 50));
    schreiben(dok(zweit), jpeg_kodieren(bild(60, 20), 50));
    auto f = fenster(12);
    ASSERT_EQ(f->ListBox1->count(), 4);
    // The key press further down needs a window that can take the keyboard focus.
    f->activateWindow();
    auto klicken = [&](const QString& text) {
        QListWidgetItem* e = f->ListBox1->findItems(text, Qt::MatchExactly).front();
        // A real mouse click moves the highlight before the window can refuse the choice, and
        // putting it back is what is tested here. The rectangle is given in the viewport's
        // coordinates, so the click has to go to the viewport and not to the list.
        QTest::mouseClick(f->ListBox1->viewport(), Qt::LeftButton, {}, f->ListBox1->visualItemRect(e).center());
    };
    auto markiert = [&] { return f->ListBox1->currentItem() ? f->ListBox1->currentItem()->text() : QString(); };

    // Nothing shown yet: a refused document leaves no highlight, and nothing is deleted.
    klicken(kaputt);
    EXPECT_EQ(meldungen.letzter(), QStringLiteral(" Das Bild kann nicht gelesen werden. "));
    EXPECT_TRUE(markiert().isEmpty());
    // The current item and the selection are separate in Qt, and both have to be cleared.
    EXPECT_TRUE(f->ListBox1->selectedItems().isEmpty());
    const auto fragen = meldungen.gezeigt.size();
    f->Button3Click();
    EXPECT_EQ(meldungen.gezeigt.size(), fragen);

    klicken(gut);
    ASSERT_EQ(markiert(), gut);
    for (const QString& abgelehnt : {kaputt, lang}) {
        // The broken file fails on decoding and the long name on its length. Both refusals have to
        // lead back to the same state.
        klicken(abgelehnt);
        EXPECT_EQ(markiert(), gut) << abgelehnt.toStdString();
        EXPECT_EQ(f->Edit[5]->text(), gut);
        EXPECT_TRUE(f->bild_sichtbar());
        // 40 x 30 is the size of the document chosen first; the one with the long name would give
        // 20 x 10.
        EXPECT_EQ(f->gezeigtes_bild().bild.size(), QSize(40, 30));
    }

    // The keys move the highlight on without choosing; the deletion takes the document shown.
    f->ListBox1->setFocus();
    QTest::keyClick(f->ListBox1, Qt::Key_End);
    // This is the state the test needs: the highlight is on one document while another is shown.
    // Without it the deletion below would prove nothing.
    ASSERT_EQ(markiert(), zweit);
    meldungen.antworten.push_back(Antwort::Ja);
    f->Button3Click();
    EXPECT_FALSE(dok_da(gut));
    for (const QString& bleibt : {kaputt, lang, zweit}) EXPECT_TRUE(dok_da(bleibt)) << bleibt.toStdString();
    // Four files less the deleted one. The two that were refused stay in the list.
    EXPECT_EQ(f->ListBox1->count(), 3);
}

// ---- Openers ----

TEST_F(Dokumentefenster, OeffnerDesHauptfenstersUndDerBesuche) {
    // This makes the window's commands known to the main window. The last lines of the test undo
    // it, because the registration is global.
    befehle_documents_einrichten();
    eintraege({{7, QStringLiteral("Innere"), QStringLiteral("Dr. A")}});
    schreiben(dok(QStringLiteral("0000Brief.jpg")), jpeg_kodieren(bild(30, 20), 50));
    schreiben(dok(QStringLiteral("0007Befund.jpg")), jpeg_kodieren(bild(30, 20), 50));
    // This document belongs neither to "0000" nor to entry 7, so it must not appear in any of the
    // three lists.
    schreiben(dok(QStringLiteral("0100Befund.jpg")), jpeg_kodieren(bild(30, 20), 50));
    std::vector<std::function<void(TScannen*)>> pruefen;
    int modal = 0;
    // The driver is called with each modal dialog while it is open. It runs the current check and
    // then closes the window, so the opener can return. It holds references to local variables and
    // has to be removed before the test ends.
    modal_treiber_setzen([&](QDialog* d) {
        auto* f = qobject_cast<TScannen*>(d);
        if (!f) return 0;
        // The counter also serves to recognise a window that was not opened modally, since such a
        // window leaves it unchanged.
        ++modal;
        EXPECT_EQ(fenster_offen, 1);
        if (!pruefen.empty()) pruefen.front()(f);
        f->Button1Click();
        return 0;
    });
    pruefen.push_back([&](TScannen* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Dokumente scannen/ansehen"));
        EXPECT_EQ(f->GroupBox2->title(), QStringLiteral("Dokumente für Anna"));
        EXPECT_EQ(f->RxSpinEdit1->text(), QStringLiteral("0000"));
        EXPECT_EQ(f->Edit[4]->text(), QStringLiteral("0000"));
        EXPECT_EQ(f->Edit[5]->text(), QStringLiteral("0000"));
        EXPECT_EQ(f->Panel6->text(), QStringLiteral("1 Dokument"));
        EXPECT_EQ(f->Label[5]->text(), QStringLiteral("Datum"));
        EXPECT_EQ(f->Label[2]->text(), daten_menue_satz.beschriftung[1].get());
        EXPECT_FALSE(f->SpeedButton[7]->isEnabled());
        // The flag tells the window who opened it: 0 for the main window, 1 for a visit window.
        EXPECT_EQ(aufruf_aus_editor, 0);
    });
    ASSERT_TRUE(befehl_ausfuehren(befehl_name::kDokumentescannen));
    EXPECT_EQ(modal, 1);
    EXPECT_EQ(fenster_offen, 0);

    // A visit's "Scannen": its id, fields and documents.
    pruefen.front() = [&](TScannen* f) {
        EXPECT_EQ(aufruf_aus_editor, 1);
        EXPECT_EQ(f->Edit[4]->text(), QStringLiteral("0007"));
        // The stored entry 7 says "Innere". The text handed over by the visit window wins, so
        // input not yet saved is shown as well.
        EXPECT_EQ(f->Edit[1]->text(), QStringLiteral("Neu eingegeben"));
        EXPECT_EQ(f->DateEdit1->text(), QStringLiteral("03.04.2024"));
        ASSERT_EQ(f->ListBox1->count(), 1);
        EXPECT_EQ(f->ListBox1->item(0)->text(), QStringLiteral("0007Befund.jpg"));
        EXPECT_EQ(f->Panel6->text(), QStringLiteral("1 Dokument"));
    };
    ASSERT_TRUE(besuch_dokumente_verfuegbar());
    besuch_dokumente_oeffnen({QStringLiteral("Neu eingegeben"), QStringLiteral("Dr. X"), QStringLiteral("Husten"),
                              QStringLiteral("03.04.2024"), 7});
    EXPECT_EQ(modal, 2);

    // Taking over: not modal, the documents of "0000", and closing refreshes the main window.
    ASSERT_TRUE(befehl_ausfuehren(befehl_name::kDokumenteuebernehmen));
    // The count is still 2: this window was opened without going through the driver.
    EXPECT_EQ(modal, 2);
    EXPECT_EQ(aufruf_aus_editor, 0);
    TScannen* offen = nullptr;
    // Only a visible window counts, because one that was closed earlier may still exist as an
    // object.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<TScannen*>(w); s && s->isVisible()) offen = s;
    ASSERT_TRUE(offen);
    EXPECT_EQ(offen->ListBox1->count(), 1);
    EXPECT_EQ(offen->ListBox1->item(0)->text(), QStringLiteral("0000Brief.jpg"));
    EXPECT_EQ(offen->windowTitle(), QStringLiteral("Dokumente übernehmen/ansehen"));
    offen->Button1Click();
    EXPECT_EQ(fenster_offen, 0);
    // From here on the driver's references would dangle, so it is removed first, followed by the
    // commands and the opener for the visit windows.
    modal_treiber_setzen({});
    befehle_leeren();
    besuch_dokumente_setzen({});
}

}  // namespace
