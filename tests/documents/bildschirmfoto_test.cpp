// Pictures of the documents windows for looking at by eye; runs only when SALVORANTES_BILDER
// names a folder (and scans with SANE's test backend, enabled as in the scan tests).

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "tests/documents/dokumente_hilfen.h"
#include "documents/tbild.h"
#include "documents/tscannen.h"
#include "documents/tscanoptionen.h"
#include "documents/tumw.h"
#include "appearance/fensterfarben.h"

namespace {

// The events are processed between colouring and grabbing so that pending layout and repaint work
// is done before the picture is taken.
void foto(QWidget* w, const QString& datei) {
    fenster_einfaerben(w);  // as the openers dress the windows
    QApplication::processEvents();
    w->grab().save(datei);
}

TEST_F(DokumenteTest, BilderDerDokumentfenster) {
    const QString ziel = qEnvironmentVariable("SALVORANTES_BILDER");
    if (ziel.isEmpty()) GTEST_SKIP() << "SALVORANTES_BILDER not set";
    QDir().mkpath(ziel);
    // Static, so the folder lasts until the program ends: SANE_CONFIG_DIR stays set after this
    // test. SANE takes the backends to load from dll.conf, here just "test".
    static QTemporaryDir sane;
    schreiben(sane.filePath(QStringLiteral("dll.conf")), "test\n");
    qputenv("SANE_CONFIG_DIR", sane.path().toLocal8Bit());
    // Entry 12 owns the documents whose names begin with 0012; the bitmaps under 0007 and 0000
    // belong to no entry in this book and give the converter window something to list.
    eintraege({{12, QString::fromUtf8("Orthopädie"), QStringLiteral("Dr. Knie")}});
    for (const char* n : {"0012Röntgen Knie.jpg", "0012Befund Orthopädie.jpg", "0012Rezept.jpg"})
        schreiben(dok(QString::fromUtf8(n)), jpeg_kodieren(bild(300, 420), 70));
    schreiben(dok(QStringLiteral("0007Altbrief.bmp")), bmp(bild(200, 280)));
    schreiben(dok(QStringLiteral("0000Notiz.bmp")), bmp(bild(200, 280)));

    TScannen f;
    DokumenteAufruf a;
    a.kennung = 12;
    f.vorbereiten(a);
    f.show();
    f.Edit[4]->setText(QString::fromUtf8("0012Rücken"));
    f.Edit4Click();
    f.Button5Click();
    foto(&f, ziel + QStringLiteral("/tscannen_scanner.png"));
    f.LBSourcesClick();
    f.Button4Click();
    ASSERT_TRUE(f.scan_optionen());
    TScanOptionen* o = f.scan_optionen();
    // The mode is looked up by its stored value, so the wording shown in the box does not matter.
    o->ComboBox1->setCurrentIndex(o->ComboBox1->findData(QStringLiteral("Color")));
    foto(o, ziel + QStringLiteral("/tscanoptionen.png"));
    // The hook belongs to the class, not to f, and gets the session before scanning starts. It is
    // emptied after the scan so that no later scan inherits the pattern.
    TScannen::vor_dem_scan() = [](ScannerSitzung& s) { (void)s.option_setzen("test-picture", QStringLiteral("Color pattern")); };
    o->Button1->click();
    // The scan advances while events are processed, so the loop pumps them in slices of up to 20
    // ms and gives up after 30 seconds.
    QElapsedTimer t;
    t.start();
    while (f.scan_laeuft() && t.elapsed() < 30000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    TScannen::vor_dem_scan() = {};
    foto(&f, ziel + QStringLiteral("/tscannen_scan.png"));
    f.SpeedButton7Click();
    f.ListBox1->setCurrentRow(1);
    f.ListBox1Click(f.ListBox1->currentItem());
    foto(&f, ziel + QStringLiteral("/tscannen.png"));

    TScannen g;
    a.art = DokumenteAufruf::Art::Uebernehmen;
    a.kennung = 0;
    g.vorbereiten(a);
    g.show();
    foto(&g, ziel + QStringLiteral("/tscannen_uebernehmen.png"));

    // TBild::oeffnen takes no argument, so the document's name has to be in dokument_datei
    // beforehand. The window it returns is deleted here by hand.
    dokument_datei = QString::fromUtf8("0012Röntgen Knie.jpg");
    TBild* b = TBild::oeffnen();
    b->resize(1100, 800);
    b->Button11Click();
    foto(b, ziel + QStringLiteral("/tbild.png"));
    delete b;

    Tumw u;
    u.vorbereiten();
    u.show();
    u.FileListBox1->setCurrentRow(0);
    u.FileListBox1Click();
    foto(&u, ziel + QStringLiteral("/tumw.png"));
    u.PageControl1->setCurrentIndex(1);
    foto(&u, ziel + QStringLiteral("/tumw_hilfe.png"));
}

}  // namespace
