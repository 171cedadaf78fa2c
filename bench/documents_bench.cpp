// Benchmark of the BMP to JPEG conversion: a folder of 20 BMP pages (1240 x 1754, 24-bit)
// converted through the conversion routine, beside a plain libjpeg-turbo encode of the same
// pixels at the same settings (quality 20, exact DCT, optimised Huffman tables) into files.
// Prints both medians (5 runs each, alternating) and their ratio (target at most 2).

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "documents/dokumente.h"

namespace {

constexpr int kSeiten = 20;
constexpr int kBreite = 1240, kHoehe = 1754;

double zeit(const std::function<void()>& f) {
    const auto a = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

double mitte(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A page of text-like lines on white, different on each page.
QImage seite(int nr) {
    QImage b(kBreite, kHoehe, QImage::Format_RGB888);
    b.fill(Qt::white);
    for (int y = 120; y < kHoehe - 120; y += 28)
        for (int x = 100; x < kBreite - 100; ++x)
            if (((x / 9 + y / 28 + nr) % 7) != 0)
                for (int d = 0; d < 12; ++d) b.setPixel(x, y + d, qRgb(20, 20, 30 + (x + nr) % 40));
    return b;
}

// The plain way: libjpeg-turbo straight from the pixels into a file, no error handling.
void schlicht_kodieren(const QImage& b, const QString& pfad) {
    FILE* aus = std::fopen(QFile::encodeName(pfad).constData(), "wb");
    jpeg_compress_struct c;
    jpeg_error_mgr fehler;
    c.err = jpeg_std_error(&fehler);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, aus);
    c.image_width = static_cast<JDIMENSION>(b.width());
    c.image_height = static_cast<JDIMENSION>(b.height());
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 20, TRUE);
    c.dct_method = JDCT_ISLOW;
    c.optimize_coding = TRUE;
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW z = const_cast<JSAMPROW>(b.constScanLine(static_cast<int>(c.next_scanline)));
        jpeg_write_scanlines(&c, &z, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(aus);
}

void BM_BmpNachJpeg(benchmark::State& state) {
    QTemporaryDir ordner;
    std::vector<QImage> seiten;
    std::vector<QByteArray> bmps;
    for (int i = 0; i < kSeiten; ++i) {
        seiten.push_back(seite(i));
        QByteArray d;
        QBuffer puffer(&d);
        puffer.open(QIODevice::WriteOnly);
        seiten.back().save(&puffer, "BMP");
        bmps.push_back(d);
    }
    auto bmp_name = [&](int i) { return ordner.filePath(QStringLiteral("%1Seite.bmp").arg(i, 4, 10, QChar(u'0'))); };
    std::vector<double> umwandlung, schlicht;
    for (auto _ : state) {
        for (int lauf = 0; lauf < 5; ++lauf) {
            for (int i = 0; i < kSeiten; ++i) {
                QFile f(bmp_name(i));
                if (!f.open(QIODevice::WriteOnly) || f.write(bmps[static_cast<std::size_t>(i)]) != bmps[i].size())
                    state.SkipWithError("BMP not written");
            }
            umwandlung.push_back(zeit([&] {
                for (int i = 0; i < kSeiten; ++i)
                    if (!bmp_umwandeln(bmp_name(i))) state.SkipWithError("conversion failed");
            }));
            schlicht.push_back(zeit([&] {
                for (int i = 0; i < kSeiten; ++i)
                    schlicht_kodieren(seiten[static_cast<std::size_t>(i)], ordner.filePath(QStringLiteral("schlicht%1.jpg").arg(i)));
            }));
        }
    }
    const double u = mitte(umwandlung), s = mitte(schlicht);
    std::printf("conversion of %d BMP pages %dx%d to JPEG: %.3f s (median of %zu)\n", kSeiten, kBreite, kHoehe, u,
                umwandlung.size());
    std::printf("plain libjpeg-turbo encode of the same pixels into files: %.3f s\n", s);
    std::printf("conversion / plain ratio: %.2f (target at most 2)\n", u / s);
    state.counters["ratio"] = u / s;
}
BENCHMARK(BM_BmpNachJpeg)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
