// The document folder's rules: numbering, listing, names, the JPEG codec, the rotation and
// the BMP conversion; pictures from files that are broken.

#include <QBuffer>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "tests/documents/dokumente_hilfen.h"
#include "platform/scanner.h"

namespace {

TEST_F(DokumenteTest, NummerUndNamensfeld) {
    struct Fall {
        qint64 alt, neu;
        const char* feld;
        const char* erwartet;
    } faelle[] = {
        {7, 12, "0007Röntgen Knie", "0012Röntgen Knie"},
        {0, 12, "Befund", "0012nd"},  // typed without the number: the first four characters go
        {0, 1234, "0000", "1234"},
        {12, 7, "0012 Befund vom Hausarzt mit einer sehr langen Bezeichnung", "0007 Befund vom Hausarzt mit einer"},
        {1234, 12345, "1234 Befund", "12345 Befund"},
        {12345, 7, "12345 Befund", "0007 Befund"},
        {12345, 123456, "12345Befund", "123456Befund"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(name_nach_nummer(QString::fromUtf8(f.feld), nummer_text(f.alt), nummer_text(f.neu)),
                  QString::fromUtf8(f.erwartet))
            << f.feld;
    }
    EXPECT_EQ(nummer_text(0), QStringLiteral("0000"));
    EXPECT_EQ(nummer_text(7), QStringLiteral("0007"));
    EXPECT_EQ(nummer_text(9999), QStringLiteral("9999"));
    EXPECT_EQ(nummer_text(10000), QStringLiteral("10000"));
    EXPECT_EQ(anzahl_text(0), QStringLiteral("0 Dokumente"));
    EXPECT_EQ(anzahl_text(1), QStringLiteral("1 Dokument"));
    EXPECT_EQ(anzahl_text(2), QStringLiteral("2 Dokumente"));
}

TEST_F(DokumenteTest, ListeEinesEintrags) {
    for (const char* n : {"0007Röntgen.jpg", "0007Befund.BMP", "00071.jpg", "0012Befund.jpg", "00122024-03 Befund.jpg",
                          "1234 Labor.jpg", "12345 Befund.jpg", "12345.Jpg", "0000Brief.jpg", "0001.jpg", "0000notiz.txt",
                          "Befund.jpg", "0007Alt.bmp.~salvorantes-1-1.tmp"})
        schreiben(dok(QString::fromUtf8(n)), "x");
    const QStringList nummern = {QStringLiteral("0007"), QStringLiteral("0012"), QStringLiteral("1234"),
                                 QStringLiteral("12345")};
    struct Fall {
        const char* nummer;
        QStringList erwartet;
    } faelle[] = {
        {"0007", {QStringLiteral("00071.jpg"), QStringLiteral("0007Befund.BMP"), QString::fromUtf8("0007Röntgen.jpg")}},
        {"0012", {QStringLiteral("00122024-03 Befund.jpg"), QStringLiteral("0012Befund.jpg")}},
        // 12345 Befund.jpg belongs to the entry 12345, not to 1234.
        {"1234", {QStringLiteral("1234 Labor.jpg")}},
        {"12345", {QStringLiteral("12345 Befund.jpg"), QStringLiteral("12345.Jpg")}},
        {"0000", {QStringLiteral("0000Brief.jpg")}},
        {"4711", {}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(dokumente_auflisten(ordner_dok(), QString::fromLatin1(f.nummer), nummern), f.erwartet) << f.nummer;
    // Without the entry 12345 in the book its documents show with 1234.
    EXPECT_EQ(dokumente_auflisten(ordner_dok(), QStringLiteral("1234"), {QStringLiteral("1234")}).size(), 3);
    EXPECT_EQ(alle_dokumente_auflisten(ordner_dok()).size(), 11);
}

TEST_F(DokumenteTest, NamenspruefungUndJpgName) {
    for (const char* gut :
         {"0012Befund", "0012 Befund vom 3.4.", "Röntgen.bmp", "0012.jpg", "Befund..v2.jpg", "0012..x", "...jpg"})
        EXPECT_TRUE(dokumentname_zulaessig(QString::fromUtf8(gut), ordner_dok())) << gut;
    for (const QString& schlecht :
         {QStringLiteral("../0012"), QStringLiteral("0012/x"), QStringLiteral("0012\\x"), QStringLiteral(".."),
          QStringLiteral("."), QStringLiteral("00\n12"), QString(QChar(0)) + "12", QStringLiteral(" "), QString(),
          QStringLiteral("0012Befund\u202Egpj.exe"), QStringLiteral("0012\u200BBefund"), QStringLiteral("\uFEFF0012"),
          QStringLiteral("0012\u2066x")})
        EXPECT_FALSE(dokumentname_zulaessig(schlecht, ordner_dok())) << schlecht.toStdString();
    EXPECT_EQ(jpg_namen_bilden(QStringLiteral("/a/b/0012Befund.bmp")), QStringLiteral("0012Befund.jpg"));
    EXPECT_EQ(jpg_namen_bilden(QString::fromUtf8("Röntgen.BMP")), QString::fromUtf8("Röntgen.jpg"));
}

TEST_F(DokumenteTest, Drehung300x200) {
    const QImage b = bild(300, 200);
    const QImage d = drehen90(b);
    EXPECT_EQ(d.size(), QSize(200, 300));
    EXPECT_EQ(d.pixel(0, 0), qRgb(255, 0, 0));      // the former bottom-left pixel
    EXPECT_EQ(d.pixel(199, 0), qRgb(0, 0, 255));    // the former top-left pixel, now top-right
    EXPECT_EQ(d.pixel(199, 299), b.pixel(299, 0));  // the former top-right, now bottom-right
    // Four turns give the picture back.
    EXPECT_EQ(drehen90(drehen90(drehen90(d))), b);
    Dokumentbild g;
    g.bild = QImage(3, 2, QImage::Format_Grayscale8);
    g.bild.fill(40);
    drehen90(&g);
    EXPECT_EQ(g.bild.size(), QSize(2, 3));
    EXPECT_TRUE(g.gedreht);
}

TEST_F(DokumenteTest, UmwandlungQualitaetUndBmpWeg) {
    const QImage b = bild(120, 80);
    schreiben(dok(QStringLiteral("0012Befund.bmp")), bmp(b));
    schreiben(dok(QStringLiteral("0012Befund.jpg")), "altes Dokument");
    QString jpg;
    ASSERT_TRUE(bmp_umwandeln(dok(QStringLiteral("0012Befund.bmp")), &jpg));
    EXPECT_EQ(jpg, dok(QStringLiteral("0012Befund.jpg")));
    EXPECT_FALSE(dok_da(QStringLiteral("0012Befund.bmp")));
    // Quality 20 of the bitmap's pixels, replacing the JPEG of that name.
    EXPECT_EQ(dok_lesen(QStringLiteral("0012Befund.jpg")), jpeg_kodieren(b, 20));
    EXPECT_NE(jpeg_kodieren(b, 20), jpeg_kodieren(b, 90));
    const QImage zurueck = jpeg_dekodieren(dok_lesen(QStringLiteral("0012Befund.jpg")));
    EXPECT_EQ(zurueck.size(), b.size());

    // The name keeps its case; only the extension becomes ".jpg".
    schreiben(dok(QString::fromUtf8("Röntgen.Bmp")), bmp(b));
    ASSERT_TRUE(bmp_umwandeln(dok(QString::fromUtf8("Röntgen.Bmp"))));
    EXPECT_TRUE(dok_da(QString::fromUtf8("Röntgen.jpg")));
    EXPECT_FALSE(dok_da(QString::fromUtf8("Röntgen.Bmp")));

    // A broken bitmap is refused and stays.
    QByteArray kaputt = bmp(b);
    kaputt.truncate(kaputt.size() / 2);
    schreiben(dok(QStringLiteral("0013Kaputt.bmp")), kaputt);
    const DokStatus s = bmp_umwandeln(dok(QStringLiteral("0013Kaputt.bmp")));
    EXPECT_FALSE(s);
    EXPECT_EQ(s.fehler, QStringLiteral(" Das Bild kann nicht gelesen werden. "));
    EXPECT_TRUE(dok_da(QStringLiteral("0013Kaputt.bmp")));
    EXPECT_FALSE(dok_da(QStringLiteral("0013Kaputt.jpg")));
}

TEST_F(DokumenteTest, KaputteUndRiesigeBilder) {
    const QByteArray jpeg = jpeg_kodieren(bild(200, 150), 80);
    const QByteArray bitmap = bmp(bild(200, 150));
    // A JPEG header claiming a picture far above the limit (65000 x 65000).
    QByteArray riesig = jpeg;
    const int sof = riesig.indexOf(QByteArray("\xFF\xC0", 2)) >= 0 ? riesig.indexOf(QByteArray("\xFF\xC0", 2))
                                                                   : riesig.indexOf(QByteArray("\xFF\xC2", 2));
    ASSERT_GT(sof, 0);
    for (int i : {5, 7}) {
        riesig[sof + i] = static_cast<char>(0xFD);
        riesig[sof + i + 1] = static_cast<char>(0xE8);
    }
    QByteArray riesig_bmp = bitmap;
    const qint32 gross = 40000;
    std::memcpy(riesig_bmp.data() + 18, &gross, 4);
    std::memcpy(riesig_bmp.data() + 22, &gross, 4);
    struct Fall {
        const char* name;
        QByteArray daten;
    } faelle[] = {
        {"halbes JPEG", jpeg.left(jpeg.size() / 2)},
        {"JPEG ohne Daten", jpeg.left(200)},
        {"riesiges JPEG", riesig},
        {"halbe Bitmap", bitmap.left(bitmap.size() / 2)},
        {"Bitmap-Kopf", bitmap.left(20)},
        {"riesige Bitmap", riesig_bmp},
        {"kein Bild", QByteArray("Das ist kein Bild")},
        {"leer", QByteArray()},
    };
    for (const Fall& f : faelle) {
        Dokumentbild b;
        EXPECT_FALSE(bild_dekodieren(f.daten, &b)) << f.name;
        EXPECT_TRUE(b.leer()) << f.name;
    }
    Dokumentbild gut;
    ASSERT_TRUE(bild_dekodieren(jpeg, &gut));
    EXPECT_TRUE(gut.aus_jpeg);
    EXPECT_EQ(gut.jpeg_roh, jpeg);
    // Stored again unrotated: the same bytes; rotated: encoded anew at quality 90.
    EXPECT_EQ(dokument_jpeg(gut), jpeg);
    drehen90(&gut);
    EXPECT_EQ(dokument_jpeg(gut), jpeg_kodieren(gut.bild, 90));
    ASSERT_TRUE(bild_dekodieren(bitmap, &gut));
    EXPECT_FALSE(gut.aus_jpeg);
    EXPECT_EQ(dokument_jpeg(gut), jpeg_kodieren(gut.bild, 20));
}

// Files planted in the document folder: only regular files are documents, and a link only
// when it leads to a regular file inside the folder. Nothing reads a device or blocks on a
// FIFO, and a save under a link's name replaces the link, never the file it points to.
TEST_F(DokumenteTest, GepflanzteDateienImDokumentordner) {
    const QByteArray jpeg = jpeg_kodieren(bild(40, 30), 80);
    QTemporaryDir aussen;
    ASSERT_TRUE(aussen.isValid());
    const QString fremd = QDir(aussen.path()).filePath(QStringLiteral("fremd.jpg"));
    const QString fremd_bmp = QDir(aussen.path()).filePath(QStringLiteral("fremd.bmp"));
    schreiben(fremd, jpeg);
    schreiben(fremd_bmp, bmp(bild(40, 30)));
    schreiben(dok(QStringLiteral("0007Echt.jpg")), jpeg);
    schreiben(dok(QStringLiteral("0007Alt.bmp")), bmp(bild(40, 30)));
    ASSERT_TRUE(QFile::link(QStringLiteral("0007Echt.jpg"), dok(QStringLiteral("0007Innen.jpg"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dok(QStringLiteral("0007Null.jpg"))));
    ASSERT_TRUE(QFile::link(fremd, dok(QStringLiteral("0007Aussen.jpg"))));
    ASSERT_TRUE(QFile::link(fremd_bmp, dok(QStringLiteral("0007Fremd.bmp"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("gibt-es-nicht.jpg"), dok(QStringLiteral("0007Weg.jpg"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dok(QStringLiteral("0007Fifo.jpg"))).constData(), 0600), 0);

    const QStringList dokumente = {QStringLiteral("0007Alt.bmp"), QStringLiteral("0007Echt.jpg"),
                                   QStringLiteral("0007Innen.jpg")};
    EXPECT_EQ(dokumente_auflisten(ordner_dok(), QStringLiteral("0007")), dokumente);
    EXPECT_EQ(alle_dokumente_auflisten(ordner_dok()), dokumente);
    EXPECT_EQ(dokument_dateien_auflisten(ordner_dok(), QStringLiteral("*.bmp")),
              QStringList{QStringLiteral("0007Alt.bmp")});
    for (const char* name :
         {"0007Echt.jpg", "0007Innen.jpg", "0007Null.jpg", "0007Aussen.jpg", "0007Weg.jpg", "0007Fifo.jpg"}) {
        const bool gut = dokumente.contains(QString::fromLatin1(name));
        Dokumentbild b;
        EXPECT_EQ(dokument_lesen(dok(QString::fromLatin1(name)), &b), gut) << name;
        EXPECT_EQ(b.leer(), !gut) << name;
    }
    // A picture taken over from anywhere is read through a link, but a device or FIFO never.
    Dokumentbild b;
    EXPECT_TRUE(bild_lesen(dok(QStringLiteral("0007Aussen.jpg")), &b));
    EXPECT_FALSE(bild_lesen(dok(QStringLiteral("0007Null.jpg")), &b));
    EXPECT_FALSE(bild_lesen(dok(QStringLiteral("0007Fifo.jpg")), &b));
    // A bitmap that lies outside is not converted (nor its JPEG written).
    EXPECT_FALSE(bmp_umwandeln(dok(QStringLiteral("0007Fremd.bmp"))));
    EXPECT_FALSE(dok_da(QStringLiteral("0007Fremd.jpg")));

    // Saving under a link's name: the link becomes the document, its target stays as it was.
    const QByteArray neu = jpeg_kodieren(bild(20, 10), 50);
    ASSERT_TRUE(dokument_schreiben(dok(QStringLiteral("0007Neu.jpg")), neu));
    const QFileDevice::Permissions eigene = QFileInfo(dok(QStringLiteral("0007Neu.jpg"))).permissions();
    for (const char* name : {"0007Aussen.jpg", "0007Innen.jpg", "0007Null.jpg"}) {
        EXPECT_TRUE(dokument_schreiben(dok(QString::fromLatin1(name)), neu)) << name;
        const QFileInfo fi(dok(QString::fromLatin1(name)));
        EXPECT_FALSE(fi.isSymLink()) << name;
        EXPECT_EQ(dok_lesen(QString::fromLatin1(name)), neu) << name;
        // Nothing of the target's permissions (/dev/zero: writable by all).
        EXPECT_EQ(fi.permissions(), eigene) << name;
    }
    QFile f(fremd);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), jpeg);
    EXPECT_EQ(dok_lesen(QStringLiteral("0007Echt.jpg")), jpeg);
}

TEST(ScanRahmen, TiefenZeilenlaengeUndDreiDurchgaenge) {
    // Depth 1 gray, 10 pixels in lines of 4 bytes: 1 is black, the leftmost pixel in the top bit.
    ScanRahmen r;
    r.art = ScanRahmen::Art::Grau;
    r.tiefe = 1;
    r.pixel_pro_zeile = 10;
    r.bytes_pro_zeile = 4;
    r.daten = QByteArray("\x80\x40\xAA\xAA"  // pixel 0 and pixel 9 black, padding behind
                         "\x00\x00\xFF\xFF", 8);
    QImage b = scan_bild_zusammensetzen({r}, nullptr);
    ASSERT_EQ(b.size(), QSize(10, 2));
    EXPECT_EQ(qGray(b.pixel(0, 0)), 0);
    EXPECT_EQ(qGray(b.pixel(1, 0)), 255);
    EXPECT_EQ(qGray(b.pixel(9, 0)), 0);
    EXPECT_EQ(qGray(b.pixel(9, 1)), 255);

    // Depth 16 RGB in native byte order, one padding byte per line.
    ScanRahmen f;
    f.art = ScanRahmen::Art::Rgb;
    f.tiefe = 16;
    f.pixel_pro_zeile = 1;
    f.bytes_pro_zeile = 7;
    const quint16 werte[3] = {0xFF00, 0x8000, 0x0100};
    f.daten = QByteArray(reinterpret_cast<const char*>(werte), 6) + QByteArray(1, '\x55');
    b = scan_bild_zusammensetzen({f}, nullptr);
    ASSERT_EQ(b.size(), QSize(1, 1));
    EXPECT_EQ(b.pixel(0, 0), qRgb(0xFF, 0x80, 0x01));

    // Three passes in any order.
    auto kanal = [](ScanRahmen::Art a, char wert) {
        ScanRahmen k;
        k.art = a;
        k.pixel_pro_zeile = 2;
        k.bytes_pro_zeile = 2;
        k.daten = QByteArray(4, wert);
        return k;
    };
    b = scan_bild_zusammensetzen(
        {kanal(ScanRahmen::Art::Blau, 3), kanal(ScanRahmen::Art::Rot, 1), kanal(ScanRahmen::Art::Gruen, 2)}, nullptr);
    ASSERT_EQ(b.size(), QSize(2, 2));
    EXPECT_EQ(b.pixel(1, 1), qRgb(1, 2, 3));
    QString fehler;
    EXPECT_TRUE(scan_bild_zusammensetzen({kanal(ScanRahmen::Art::Rot, 1), kanal(ScanRahmen::Art::Rot, 1),
                                          kanal(ScanRahmen::Art::Blau, 1)},
                                         &fehler)
                    .isNull());
    r.bytes_pro_zeile = 1;  // shorter than its pixels
    EXPECT_TRUE(scan_bild_zusammensetzen({r}, &fehler).isNull());
}

}  // namespace
