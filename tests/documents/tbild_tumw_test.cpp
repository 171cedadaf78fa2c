// The picture viewer's page and buttons, and the BMP to JPEG converter window.

#include <QApplication>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>

#include "tests/documents/dokumente_hilfen.h"
#include "documents/tbild.h"
#include "documents/tumw.h"
#include "reports/druckausgabe.h"

namespace {

// The pointer leads into the page passed in, so that page has to outlive it. The first test
// therefore keeps the page in a local variable and can go on using the picture's coordinates after
// the viewer has drawn its pages again. A page without a picture gives nullptr.
const SeitenElement* bild_element(const Seite& s) {
    for (const SeitenElement& e : s.elemente)
        if (e.art == SeitenElement::Art::Bild) return &e;
    return nullptr;
}

TEST_F(DokumenteTest, BildanzeigeSeiteUndNamenKnoepfe) {
    schreiben(dok(QStringLiteral("0012Breit.jpg")), jpeg_kodieren(bild(2000, 1000), 60));
    dokument_datei = QStringLiteral("0012Breit.jpg");
    TBild* f = TBild::oeffnen();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Angezeigtes Dokument = 0012Breit.jpg"));
    ASSERT_EQ(f->seiten().anzahl(), 1);
    const Seite ohne = f->seiten().seite(0);
    const SeitenElement* b = bild_element(ohne);
    ASSERT_TRUE(b);
    // The printable width, half as high, centred on the page.
    EXPECT_EQ(b->x, 96);
    // The picture runs from x = 96 to 720, and 2000 x 1000 pixels scaled to a width of 624 give a
    // height of 312. On a page 1056 high that leaves 372 above and 372 below.
    EXPECT_EQ(b->x2 - b->x, 624);
    EXPECT_EQ(b->y2 - b->y, 312);
    EXPECT_EQ(b->y, (1056 - 312) / 2);
    EXPECT_TRUE(ohne.texte().empty());
    EXPECT_TRUE(f->Button[11]->isVisible());
    EXPECT_FALSE(f->Button[14]->isVisible());

    // Buttons 11 and 14 take turns: the first draws the file name above the picture and gives way
    // to the second, which removes it again.
    f->Button11Click();
    ASSERT_EQ(f->seiten().anzahl(), 1);
    const auto texte = f->seiten().seite(0).texte();
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0]->text, QStringLiteral("0012Breit.jpg"));
    EXPECT_LT(texte[0]->y, b->y);
    EXPECT_EQ(texte[0]->schrift, (SeitenSchrift{QStringLiteral("Arial"), 20, false}));
    EXPECT_TRUE(f->Button[14]->isVisible());
    f->Button14Click();
    EXPECT_TRUE(f->seiten().seite(0).texte().empty());
    EXPECT_TRUE(f->Button[11]->isVisible());

    // "PDF erstellen" writes the file and leaves the chosen printer in place.
    const QString vorher = programm_drucker().printerName();
    // The answer for the file dialog has no extension, so the check for "Befund.pdf" also proves
    // that the viewer adds it.
    dialoge.dateien.push_back(pfad(QStringLiteral("Befund")));
    f->Button1Click();
    EXPECT_TRUE(existiert(QStringLiteral("Befund.pdf")));
    EXPECT_TRUE(datei_lesen(QStringLiteral("Befund.pdf")).startsWith("%PDF"));
    EXPECT_EQ(programm_drucker().printerName(), vorher);

    // The close box does what "Beenden" does.
    fenster_offen = 1;
    f->close();
    EXPECT_EQ(fenster_offen, 0);
    QApplication::processEvents();
}

TEST_F(DokumenteTest, BildanzeigeOhneOderMitKaputtemBild) {
    schreiben(dok(QStringLiteral("0012Notiz.txt")), "Text");
    // The first 200 bytes still start like a JPEG, but the picture data is cut off.
    schreiben(dok(QStringLiteral("0012Kaputt.jpg")), jpeg_kodieren(bild(100, 100), 60).left(200));
    for (const char* name : {"0012Notiz.txt", "0012Kaputt.jpg"}) {
        dokument_datei = QString::fromLatin1(name);
        TBild f;
        f.seite_zeichnen(true);
        ASSERT_EQ(f.seiten().anzahl(), 1) << name;
        EXPECT_FALSE(bild_element(f.seiten().seite(0))) << name;
        ASSERT_EQ(f.seiten().seite(0).texte().size(), 1u);
        EXPECT_EQ(f.seiten().seite(0).texte()[0]->y, 96);
    }
    // Two files were drawn, yet only one message may have been shown in total. Both pages still
    // carry the file name at the top margin in place of the picture.
    EXPECT_EQ(meldungen.texte(), QStringList{QStringLiteral(" Das Bild kann nicht gelesen werden. ")});
}

TEST_F(DokumenteTest, UmwandlerEinBildJeKlick) {
    const QByteArray b = bmp(bild(64, 48));
    // One extension is in capitals and one name has an umlaut; the count of 3 below shows that
    // both are listed as bitmaps.
    for (const char* n : {"Röntgen.bmp", "0012Befund.BMP", "0013Alt.bmp"}) schreiben(dok(QString::fromUtf8(n)), b);
    schreiben(dok(QStringLiteral("0012Befund.jpg")), "alt");
    Tumw f;
    f.vorbereiten();
    f.show();
    EXPECT_EQ(f.FileListBox1->count(), 3);
    EXPECT_EQ(f.FileListBox2->count(), 1);
    EXPECT_FALSE(f.Button1->isEnabled());
    // Setting the current item does not stand for a click here, so the handler is called by hand
    // afterwards. The name must be in the list, because front() of an empty result is undefined.
    auto klicken = [&](const QString& name) {
        QListWidgetItem* e = f.FileListBox1->findItems(name, Qt::MatchExactly).front();
        f.FileListBox1->setCurrentItem(e);
        f.FileListBox1Click();
    };
    klicken(QString::fromUtf8("Röntgen.bmp"));
    EXPECT_TRUE(f.Button1->isEnabled());
    f.Button1Click();
    EXPECT_TRUE(dok_da(QString::fromUtf8("Röntgen.jpg")));
    EXPECT_FALSE(dok_da(QString::fromUtf8("Röntgen.bmp")));
    EXPECT_FALSE(f.Button1->isEnabled());
    // The converted file changes sides: 3 - 1 bitmaps are left and 1 + 1 JPEGs are listed.
    EXPECT_EQ(f.FileListBox1->count(), 2);
    EXPECT_EQ(f.FileListBox2->count(), 2);
    // A second press after one click converts nothing more.
    f.Button1Click();
    EXPECT_EQ(f.FileListBox1->count(), 2);

    // An existing JPEG of that name is replaced without a question.
    klicken(QStringLiteral("0012Befund.BMP"));
    f.Button1Click();
    // Comparing whole files fixes the quality at 20 and shows that nothing of the old content
    // "alt" is left.
    EXPECT_EQ(dok_lesen(QStringLiteral("0012Befund.jpg")), jpeg_kodieren(bild(64, 48), 20));
    EXPECT_TRUE(meldungen.gezeigt.empty());

    // On the help page "Konvertieren" does nothing but disable itself.
    klicken(QStringLiteral("0013Alt.bmp"));
    f.PageControl1->setCurrentIndex(1);
    f.Button1Click();
    EXPECT_TRUE(dok_da(QStringLiteral("0013Alt.bmp")));
    EXPECT_FALSE(f.Button1->isEnabled());
}

}  // namespace
