// The walk through the main window: the tool-bar button "Scannen" scans a letter with SANE's
// test backend under the number 0000, the viewer shows it and writes a PDF file, and the menu's
// converter turns an old BMP document into a JPEG.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "tests/documents/dokumente_hilfen.h"
#include "documents/tbild.h"
#include "documents/tscannen.h"
#include "documents/tumw.h"
#include "mainwindow/befehle.h"
#include "platform/befehl_namen.h"
#include "mainwindow/befehle_documents.h"
#include "mainwindow/hauptfenster.h"
#include "platform/gui/hilfe.h"
#include "platform/gui/modal.h"

namespace {

TEST_F(DokumenteTest, RundgangScannenAnsehenPdfUndUmwandeln) {
    static QTemporaryDir sane;
    schreiben(sane.filePath(QStringLiteral("dll.conf")), "test\n");
    qputenv("SANE_CONFIG_DIR", sane.path().toLocal8Bit());
    // An empty book is enough, because the letter is filed under 0000 and needs no entry.
    schreiben(pfad(QStringLiteral("Anna.Sal")), QByteArray());
    QDir(ordner.path()).mkpath(QStringLiteral("Hilfe"));
    datei_schreiben(QStringLiteral("Hilfe/index.html"), "<html><body>Inhalt</body></html>");
    hilfe_ordner_setzen(pfad(QStringLiteral("Hilfe")));
    // The commands are set up before the main window exists; the loop below then expects their
    // menu actions to be present and enabled.
    befehle_documents_einrichten();
    auto form = std::make_unique<TForm1>();
    form->show();
    for (const QString& h : {QString(befehl_name::kDokumentescannen), QString(befehl_name::kDokumenteuebernehmen),
                          QString(befehl_name::kBmpNachJpg)}) {
        QAction* a = form->menue_aktion(h);
        ASSERT_TRUE(a) << h.toStdString();
        EXPECT_TRUE(a->isEnabled()) << h.toStdString();
    }
    ASSERT_TRUE(form->SpeedButton[13]->isEnabled());

    bool gescannt = false;
    // Modal windows would block the test, so this driver operates them while the click or command
    // that opened them is still running. It tells them apart by type and serves both the scan
    // window and, later, the converter.
    modal_treiber_setzen([&](QDialog* d) {
        if (auto* f = qobject_cast<TScannen*>(d)) {
            f->Edit[4]->setText(QStringLiteral("0000Arztbrief"));
            f->Edit4Click();
            f->Button5Click();
            f->LBSources->setCurrentRow(0);
            f->LBSourcesClick();
            f->Button4->click();
            // ASSERT_TRUE cannot be used in a lambda that returns a value. Leaving early keeps
            // gescannt false, and the check after the click fails instead.
            if (!f->scan_optionen()) return 0;
            f->scan_optionen()->Button1->click();
            QElapsedTimer t;
            t.start();
            while (f->scan_laeuft() && t.elapsed() < 30000) QApplication::processEvents(QEventLoop::AllEvents, 20);
            f->SpeedButton[7]->click();
            // The file is looked for before the viewer opens, so a failed save is told apart from
            // a failed display.
            gescannt = dok_da(QStringLiteral("0000Arztbrief.jpg"));
            f->SpeedButton[1]->click();  // the viewer; this window closes
            return 0;
        }
        if (auto* u = qobject_cast<Tumw*>(d)) {
            u->FileListBox1->setCurrentRow(0);
            u->FileListBox1Click();
            u->Button1->click();
            u->Button2->click();
        }
        return 0;
    });
    form->SpeedButton[13]->click();
    EXPECT_TRUE(gescannt);
    EXPECT_TRUE(meldungen.gezeigt.empty()) << meldungen.letzter().toStdString();
    // The viewer was opened from inside the driver, which hands back no pointer, so it is searched
    // for among the visible top-level windows.
    TBild* anzeige = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<TBild*>(w); b && b->isVisible()) anzeige = b;
    ASSERT_TRUE(anzeige);
    EXPECT_EQ(anzeige->windowTitle(), QStringLiteral("Angezeigtes Dokument = 0000Arztbrief.jpg"));
    // The scripted file dialog takes its answer from this list, so the path must be queued before
    // the button asks for it.
    dialoge.dateien.push_back(pfad(QStringLiteral("Arztbrief.pdf")));
    anzeige->Button[1]->click();
    EXPECT_TRUE(datei_lesen(QStringLiteral("Arztbrief.pdf")).startsWith("%PDF"));
    // Closing the viewer has to bring fenster_offen back to 0; the converter run below must leave
    // it there too.
    anzeige->Button[12]->click();
    EXPECT_EQ(fenster_offen, 0);

    schreiben(dok(QStringLiteral("0000Alt.bmp")), bmp(bild(100, 140)));
    // The driver converts the first listed file during this call, so the folder can be checked as
    // soon as it returns.
    ASSERT_TRUE(befehl_ausfuehren(befehl_name::kBmpNachJpg));
    EXPECT_TRUE(dok_da(QStringLiteral("0000Alt.jpg")));
    EXPECT_FALSE(dok_da(QStringLiteral("0000Alt.bmp")));
    EXPECT_EQ(fenster_offen, 0);

    // The driver holds a reference to the local gescannt and must be removed before this function
    // ends. Commands and help folder are reset as well, so the next test starts without them.
    modal_treiber_setzen({});
    befehle_leeren();
    hilfe_ordner_setzen(QString());
    QApplication::processEvents();
}

}  // namespace
