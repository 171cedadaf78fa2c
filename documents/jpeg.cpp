/*
 * Turns picture files into images and images into JPEG bytes. Reading goes from the file's bytes
 * through format detection to one of three decoders: libjpeg, a direct path for plain 24-bit
 * bitmaps, or Qt's reader. A decoded JPEG keeps its original bytes, so storing it unrotated costs
 * no quality; rotation sets a flag that forces a new encoding. libjpeg is opened at run time, so
 * jpeg_laden must succeed before a function of the shared table is called. Its fatal errors come
 * back by longjmp and leave their text in a Fehlerfang owned by the caller.
 */
#include "documents/jpeg.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <csetjmp>
#include <limits>
#include <cstdio>
#include <cstring>

#include <jerror.h>
#include <jpeglib.h>

#include "platform/bibliothek.h"
#include "platform/bmp.h"
#include "platform/datei_lesen.h"

namespace {

// The functions of libjpeg the routines use, opened at the first picture encoded or decoded.
struct JpegFunktionen {
    // decltype takes only the type from the header, so these lines need no libjpeg at link time.
    decltype(&jpeg_std_error) std_error = nullptr;
    decltype(&jpeg_CreateCompress) CreateCompress = nullptr;
    decltype(&jpeg_CreateDecompress) CreateDecompress = nullptr;
    decltype(&jpeg_destroy_compress) destroy_compress = nullptr;
    decltype(&jpeg_destroy_decompress) destroy_decompress = nullptr;
    decltype(&jpeg_mem_dest) mem_dest = nullptr;
    decltype(&jpeg_mem_src) mem_src = nullptr;
    decltype(&jpeg_set_defaults) set_defaults = nullptr;
    decltype(&jpeg_set_quality) set_quality = nullptr;
    decltype(&jpeg_start_compress) start_compress = nullptr;
    decltype(&jpeg_write_scanlines) write_scanlines = nullptr;
    decltype(&jpeg_finish_compress) finish_compress = nullptr;
    decltype(&jpeg_read_header) read_header = nullptr;
    decltype(&jpeg_start_decompress) start_decompress = nullptr;
    decltype(&jpeg_read_scanlines) read_scanlines = nullptr;
    decltype(&jpeg_finish_decompress) finish_decompress = nullptr;
};
// Shared by the encoder and the decoder; the pointers are null until jpeg_laden has filled them.
JpegFunktionen jpeg_fn;

// constinit guarantees initialisation at compile time, so the object is usable even from another
// file's static initialiser.
constinit CBibliothek jpeg_bibliothek("libjpeg.so.62");

// The chain stops at the first function not found, and one missing function makes the whole
// library count as unavailable.
bool jpeg_laden(QString* fehler) {
    const bool ok = jpeg_bibliothek.laden([](CBibliothek& b) {
        return b.funktion("jpeg_std_error", jpeg_fn.std_error) &&
               b.funktion("jpeg_CreateCompress", jpeg_fn.CreateCompress) &&
               b.funktion("jpeg_CreateDecompress", jpeg_fn.CreateDecompress) &&
               b.funktion("jpeg_destroy_compress", jpeg_fn.destroy_compress) &&
               b.funktion("jpeg_destroy_decompress", jpeg_fn.destroy_decompress) &&
               b.funktion("jpeg_mem_dest", jpeg_fn.mem_dest) &&
               b.funktion("jpeg_mem_src", jpeg_fn.mem_src) &&
               b.funktion("jpeg_set_defaults", jpeg_fn.set_defaults) &&
               b.funktion("jpeg_set_quality", jpeg_fn.set_quality) &&
               b.funktion("jpeg_start_compress", jpeg_fn.start_compress) &&
               b.funktion("jpeg_write_scanlines", jpeg_fn.write_scanlines) &&
               b.funktion("jpeg_finish_compress", jpeg_fn.finish_compress) &&
               b.funktion("jpeg_read_header", jpeg_fn.read_header) &&
               b.funktion("jpeg_start_decompress", jpeg_fn.start_decompress) &&
               b.funktion("jpeg_read_scanlines", jpeg_fn.read_scanlines) &&
               b.funktion("jpeg_finish_decompress", jpeg_fn.finish_decompress);
    });
    if (!ok && fehler)
        *fehler = QStringLiteral("Die Bibliothek libjpeg.so.62 fehlt: JPEG-Bilder können nicht gelesen oder "
                                 "geschrieben werden (%1).").arg(jpeg_bibliothek.fehler());
    return ok;
}

// The library reports a fatal error by longjmp back into the routine that called it; no C++
// object with a destructor lives between the setjmp and the library calls.
struct Fehlerfang {
    // Must stay the first member: the library hands back a pointer to this part, and the handlers
    // cast it to the whole Fehlerfang.
    jpeg_error_mgr mgr;
    std::jmp_buf sprung;
    char text[JMSG_LENGTH_MAX];
    bool abgeschnitten = false;  // the data ended before the picture did
};

// The library requires that this handler does not return. The text is formatted before the jump,
// because the receiving routine then destroys the library object.
void fehler_ende(j_common_ptr c) {
    auto* f = reinterpret_cast<Fehlerfang*>(c->err);
    (*c->err->format_message)(c, f->text);
    std::longjmp(f->sprung, 1);
}

// Replaces the library's own output, so nothing is printed. Negative levels are warnings, the
// others trace messages; only the early end of data is recorded.
void meldung_ausgeben(j_common_ptr c, int stufe) {
    auto* f = reinterpret_cast<Fehlerfang*>(c->err);
    // A warning about data that ended early means the picture is incomplete.
    if (stufe < 0 && c->err->msg_code == JWRN_JPEG_EOF) f->abgeschnitten = true;
}

void fang_einrichten(Fehlerfang* f) {
    // std_error fills in all the defaults, so it has to run before the two handlers are replaced.
    jpeg_fn.std_error(&f->mgr);
    f->mgr.error_exit = &fehler_ende;
    f->mgr.emit_message = &meldung_ausgeben;
    f->text[0] = 0;
}

// Encodes into memory the library allocates; false on a library error. Plain C data only.
struct Eingabe {
    int kanaele = 3;
    J_COLOR_SPACE farbraum = JCS_RGB;
};

bool kodieren_roh(const QImage& bild, Eingabe art, int qualitaet, unsigned char** mem, unsigned long* groesse,
                  Fehlerfang* fang) {
    jpeg_compress_struct c;
    // Set before the object is created, since creating it can already report an error.
    c.err = &fang->mgr;
    // setjmp returns 0 on the direct call and 1 after a longjmp from fehler_ende, so this block is
    // the error path of every library call below.
    if (setjmp(fang->sprung)) {
        jpeg_fn.destroy_compress(&c);
        return false;
    }
    // The version and structure size let the library reject a caller compiled against a different
    // header.
    jpeg_fn.CreateCompress(&c, JPEG_LIB_VERSION, sizeof(jpeg_compress_struct));
    // The library allocates the buffer and stores its address and length through these pointers;
    // the caller frees it.
    jpeg_fn.mem_dest(&c, mem, groesse);
    c.image_width = static_cast<JDIMENSION>(bild.width());
    c.image_height = static_cast<JDIMENSION>(bild.height());
    c.input_components = art.kanaele;
    c.in_color_space = art.farbraum;
    // Derives its settings from in_color_space, so the input description comes first and the
    // deviations follow.
    jpeg_fn.set_defaults(&c);
    // TRUE limits the quantisation tables to baseline values, which ordinary decoders can read.
    jpeg_fn.set_quality(&c, qualitaet, TRUE);
    c.dct_method = JDCT_ISLOW;
    // Computes Huffman tables for this picture: a smaller file for an extra pass over the data.
    c.optimize_coding = TRUE;
    jpeg_fn.start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        // The library's row type isn't const, but the encoder only reads the row.
        JSAMPROW zeile = const_cast<JSAMPROW>(bild.constScanLine(static_cast<int>(c.next_scanline)));
        jpeg_fn.write_scanlines(&c, &zeile, 1);
    }
    jpeg_fn.finish_compress(&c);
    jpeg_fn.destroy_compress(&c);
    return true;
}

// ZuGross also covers a zero width or height and an image whose memory can't be allocated.
enum class Dekodiert { Ok, Fehler, ZuGross };

// The image belongs to the caller, so a longjmp out of the library skips no destructor here.
Dekodiert dekodieren_roh(const QByteArray& daten, QImage* ziel, Fehlerfang* fang) {
    jpeg_decompress_struct d;
    d.err = &fang->mgr;
    if (setjmp(fang->sprung)) {
        jpeg_fn.destroy_decompress(&d);
        return Dekodiert::Fehler;
    }
    jpeg_fn.CreateDecompress(&d, JPEG_LIB_VERSION, sizeof(jpeg_decompress_struct));
    // Bounds the library's own working memory as well.
    d.mem->max_memory_to_use = 512L * 1024 * 1024;
    jpeg_fn.mem_src(&d, reinterpret_cast<const unsigned char*>(daten.constData()), static_cast<unsigned long>(daten.size()));
    jpeg_fn.read_header(&d, TRUE);
    // Tested right after the header, before memory for the pixels is requested. The product is
    // formed in 64 bits: 65500 x 65500 is about 4.29 billion, too much for a signed 32-bit
    // integer.
    if (static_cast<qint64>(d.image_width) * d.image_height > kMaxBildPixel || d.image_width == 0 ||
        d.image_height == 0) {
        jpeg_fn.destroy_decompress(&d);
        return Dekodiert::ZuGross;
    }
    // libjpeg turns YCCK into CMYK but not into RGB, so both kinds are requested as CMYK and
    // converted below.
    const bool cmyk = d.jpeg_color_space == JCS_CMYK || d.jpeg_color_space == JCS_YCCK;
    const bool grau = d.jpeg_color_space == JCS_GRAYSCALE;
    d.out_color_space = cmyk ? JCS_CMYK : grau ? JCS_GRAYSCALE : JCS_RGB;
    d.dct_method = JDCT_ISLOW;
    jpeg_fn.start_decompress(&d);
    *ziel = QImage(static_cast<int>(d.output_width), static_cast<int>(d.output_height),
                   cmyk ? QImage::Format_RGB32 : grau ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    if (ziel->isNull()) {
        jpeg_fn.destroy_decompress(&d);
        return Dekodiert::ZuGross;
    }
    // Files with the Adobe marker hold inverted CMYK, where 255 means no ink.
    const bool adobe = d.saw_Adobe_marker;
    while (d.output_scanline < d.output_height) {
        uchar* zeile = ziel->scanLine(static_cast<int>(d.output_scanline));
        JSAMPROW z = zeile;
        if (cmyk) {
            // Four samples per pixel read into the 32-bit line, then turned into RGB in place.
            jpeg_fn.read_scanlines(&d, &z, 1);
            auto* px = reinterpret_cast<QRgb*>(zeile);
            for (JDIMENSION x = 0; x < d.output_width; ++x) {
                // The four samples are copied out before px[x] overwrites the same four bytes.
                const uchar* s = zeile + 4 * x;
                int cc = s[0], m = s[1], y = s[2], k = s[3];
                // Without the marker the values are inverted first, so that one formula serves
                // both kinds.
                if (!adobe) {
                    cc = 255 - cc;
                    m = 255 - m;
                    y = 255 - y;
                    k = 255 - k;
                }
                // With inverted values colour and black multiply: cc = 255 and k = 128 give red
                // 128, and k = 0 gives black whatever the colour.
                px[x] = qRgb(cc * k / 255, m * k / 255, y * k / 255);
            }
        } else {
            jpeg_fn.read_scanlines(&d, &z, 1);
        }
        // After an early end the library would go on delivering filler rows, so reading stops.
        if (fang->abgeschnitten) break;
    }
    // finish_decompress expects all rows to have been read, so it is left out after a break. It
    // reads on to the end marker and can itself set the flag, which is why the result is taken
    // from the flag afterwards.
    if (!fang->abgeschnitten) jpeg_fn.finish_decompress(&d);
    jpeg_fn.destroy_decompress(&d);
    return fang->abgeschnitten ? Dekodiert::Fehler : Dekodiert::Ok;
}

// The common case of an uncompressed 24-bit bitmap read straight into BGR lines (its own
// byte order); false for any other kind, which Qt's reader then reads. The size was checked.
bool bmp24_lesen(const QByteArray& d, QImage* ziel) {
    const auto u32 = [&](int o) { return qFromLittleEndian<quint32>(d.constData() + o); };
    const auto i32 = [&](int o) { return qFromLittleEndian<qint32>(d.constData() + o); };
    const auto u16 = [&](int o) { return qFromLittleEndian<quint16>(d.constData() + o); };
    // Requires a header of at least 40 bytes, 24 bits per pixel, no compression and one plane.
    if (u32(14) < 40 || u16(28) != 24 || u32(30) != 0 || u16(26) != 1) return false;
    const int breite = i32(18);
    const qint32 h = i32(22);
    // The smallest 32-bit value is refused because its absolute value doesn't fit into an int.
    if (breite <= 0 || h == 0 || h == std::numeric_limits<qint32>::min()) return false;
    const int hoehe = std::abs(h);
    // Bitmap rows are padded to multiples of four bytes: 5 pixels are 120 bits, (120 + 31) / 32 =
    // 4 words, so 16 bytes for 15 bytes of colour.
    const qint64 zeile = ((static_cast<qint64>(breite) * 24 + 31) / 32) * 4;
    const qint64 ab = u32(10);
    QImage bild(breite, hoehe, QImage::Format_BGR888);
    if (bild.isNull()) return false;
    for (int y = 0; y < hoehe; ++y) {
        const int quelle_y = h > 0 ? hoehe - 1 - y : y;  // bottom-up unless the height is negative
        // Copies the colour bytes without the padding. There is no bounds check here; the caller
        // must have run bmp_vollstaendig.
        std::memcpy(bild.scanLine(y), d.constData() + ab + quelle_y * zeile, static_cast<std::size_t>(breite) * 3);
    }
    *ziel = std::move(bild);
    return true;
}

// Returns false in every case, so a caller can set the text and fail in one statement.
bool setze_fehler(QString* fehler, const QString& text) {
    if (fehler) *fehler = text;
    return false;
}

}  // namespace

QByteArray jpeg_kodieren(const QImage& bild, int qualitaet, QString* fehler) {
    if (bild.isNull()) {
        setze_fehler(fehler, QStringLiteral("no picture"));
        return {};
    }
    // Palette pictures of up to 8 bits also count as grey when all their colours are grey; the
    // default branch uses this to choose one channel instead of three.
    const bool grau = bild.format() == QImage::Format_Grayscale8 || bild.format() == QImage::Format_Grayscale16 ||
                      (bild.depth() <= 8 && bild.isGrayscale());
    // The library reads the common pixel layouts as they are; others are converted first.
    QImage quelle;
    Eingabe art;
    switch (bild.format()) {
    case QImage::Format_Grayscale8: quelle = bild; art = {1, JCS_GRAYSCALE}; break;
    case QImage::Format_RGB888: quelle = bild; art = {3, JCS_RGB}; break;
    case QImage::Format_BGR888: quelle = bild; art = {3, JCS_EXT_BGR}; break;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        quelle = bild;
        // A 32-bit pixel is one integer, so its byte order in memory depends on the machine: blue
        // comes first on little-endian. The fourth byte is skipped, which means transparency is
        // not stored.
        art = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? Eingabe{4, JCS_EXT_BGRX} : Eingabe{4, JCS_EXT_XRGB};
        break;
    default:
        quelle = bild.convertToFormat(grau ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
        art = grau ? Eingabe{1, JCS_GRAYSCALE} : Eingabe{3, JCS_RGB};
        break;
    }
    if (!jpeg_laden(fehler)) return {};
    Fehlerfang fang;
    fang_einrichten(&fang);
    unsigned char* mem = nullptr;
    unsigned long groesse = 0;
    const bool ok = kodieren_roh(quelle, art, std::clamp(qualitaet, 1, 100), &mem, &groesse, &fang);
    QByteArray r;
    if (ok && mem) r = QByteArray(reinterpret_cast<const char*>(mem), static_cast<qsizetype>(groesse));
    // The library allocated the buffer with malloc, so it is freed here after the copy; a null
    // pointer is harmless to free.
    std::free(mem);
    if (!ok) setze_fehler(fehler, QString::fromLocal8Bit(fang.text));
    return r;
}

QImage jpeg_dekodieren(const QByteArray& daten, QString* fehler) {
    if (!jpeg_laden(fehler)) return {};
    Fehlerfang fang;
    fang_einrichten(&fang);
    QImage bild;
    switch (dekodieren_roh(daten, &bild, &fang)) {
    case Dekodiert::Ok: return bild;
    case Dekodiert::ZuGross: setze_fehler(fehler, QStringLiteral("picture too large")); return {};
    case Dekodiert::Fehler:
        // A truncated file raises only a warning, which leaves fang.text empty, so it needs a text
        // of its own.
        setze_fehler(fehler, fang.abgeschnitten ? QStringLiteral("truncated") : QString::fromLocal8Bit(fang.text));
        return {};
    }
    return {};
}

Bildformat bildformat_erkennen(const QByteArray& kopf) {
    // A JPEG is recognised by three leading bytes, a bitmap by two letters. Other non-empty data
    // goes to Qt's reader, and only empty data is Unbekannt.
    if (kopf.size() >= 3 && static_cast<uchar>(kopf[0]) == 0xFF && static_cast<uchar>(kopf[1]) == 0xD8 &&
        static_cast<uchar>(kopf[2]) == 0xFF)
        return Bildformat::Jpeg;
    if (kopf.startsWith("BM")) return Bildformat::Bmp;
    return kopf.isEmpty() ? Bildformat::Unbekannt : Bildformat::Anderes;
}

bool bild_dekodieren(const QByteArray& daten, Dokumentbild* ziel, QString* fehler) {
    // Filled locally and moved to *ziel at the end, so the caller's picture stays as it was after
    // a failure.
    Dokumentbild b;
    switch (bildformat_erkennen(daten.left(4))) {
    case Bildformat::Jpeg:
        b.bild = jpeg_dekodieren(daten, fehler);
        if (b.bild.isNull()) return false;
        // Kept so that dokument_jpeg can return the file unchanged while the picture isn't
        // rotated.
        b.jpeg_roh = daten;
        b.aus_jpeg = true;
        break;
    case Bildformat::Bmp:
        // Must precede bmp24_lesen, which copies rows at offsets taken from the header.
        if (!bmp_vollstaendig(daten)) return setze_fehler(fehler, QStringLiteral("incomplete bitmap"));
        if (bmp24_lesen(daten, &b.bild)) break;
        [[fallthrough]];
    case Bildformat::Anderes: {
        QBuffer puffer;
        puffer.setData(daten);
        puffer.open(QIODevice::ReadOnly);
        QImageReader leser(&puffer);
        leser.setAllocationLimit(600);  // MB
        // Read from the header before decoding. A format that doesn't report its size passes this
        // test and is held only by the allocation limit.
        const QSize groesse = leser.size();
        if (groesse.isValid() && static_cast<qint64>(groesse.width()) * groesse.height() > kMaxBildPixel)
            return setze_fehler(fehler, QStringLiteral("picture too large"));
        if (!leser.read(&b.bild) || b.bild.isNull()) return setze_fehler(fehler, leser.errorString());
        break;
    }
    case Bildformat::Unbekannt: return setze_fehler(fehler, QStringLiteral("empty file"));
    }
    *ziel = std::move(b);
    return true;
}

bool bild_lesen(const QString& pfad, Dokumentbild* ziel, QString* fehler) {
    // Even a large scan is far below this; a bigger file is no document.
    QString grund;
    const std::optional<QByteArray> daten = gewoehnliche_datei_lesen(pfad, kMaxBildDatei, &grund);
    if (!daten) return setze_fehler(fehler, grund);
    return bild_dekodieren(*daten, ziel, fehler);
}

QByteArray dokument_jpeg(const Dokumentbild& b, QString* fehler) {
    // Passing the original bytes through avoids the loss of a second JPEG compression.
    if (b.aus_jpeg && !b.gedreht && !b.jpeg_roh.isEmpty()) return b.jpeg_roh;
    // A rotated JPEG and a picture from another source each have their own quality constant.
    return jpeg_kodieren(b.bild, b.aus_jpeg ? kJpegQualitaetGedreht : kJpegQualitaetDokument, fehler);
}

QImage drehen90(const QImage& bild) {
    if (bild.isNull()) return bild;
    // The copying below needs pixels of whole bytes; palette, one-bit and other layouts become
    // RGB32 first.
    QImage quelle = bild.format() == QImage::Format_Grayscale8 || bild.format() == QImage::Format_RGB888 ||
                            bild.format() == QImage::Format_BGR888 ||
                            bild.format() == QImage::Format_RGB32 || bild.format() == QImage::Format_ARGB32
                        ? bild
                        : bild.convertToFormat(QImage::Format_RGB32);
    const int w = quelle.width(), hh = quelle.height();
    QImage neu(hh, w, quelle.format());
    if (neu.isNull()) return {};
    const int bpp = quelle.depth() / 8;
    // New pixel (x, y) is the old pixel in column y and row H-1-x.
    for (int y = 0; y < w; ++y) {
        uchar* ziel = neu.scanLine(y);
        // This turns clockwise: in a picture 3 wide and 2 high, the new top-left pixel is old
        // column 0, row 1, the bottom-left one.
        for (int x = 0; x < hh; ++x) std::memcpy(ziel + x * bpp, quelle.constScanLine(hh - 1 - x) + y * bpp, static_cast<std::size_t>(bpp));
    }
    return neu;
}

void drehen90(Dokumentbild* b) {
    if (!b || b->leer()) return;
    b->bild = drehen90(b->bild);
    // From now on dokument_jpeg encodes the pixels anew. The flag stays set even after four turns,
    // when the picture stands as at the start.
    b->gedreht = true;
}
