// Benchmarks of the record files on a health book of 10,000 records.
// Prints: bytes read per record by the ordered store (at the end and in the middle), the time
// of a store in the middle, the read-all time and the time of one append.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "storage/dateiarten.h"
#include "storage/geordnet.h"
#include "storage/satz_datei.h"
#include "platform/short_string.h"

namespace {
constexpr int kAnzahl = 10000;
const Dateiart& art = dateiart::sal;

QByteArray satz(int tag_index) {
    QByteArray s(art.satzgroesse, 'x');
    const QDate d = QDate(2000, 1, 1).addDays(tag_index);
    const QByteArray t = d.toString("dd.MM.yyyy").toLatin1();
    s[art.datum_offset] = 10;
    std::memcpy(s.data() + art.datum_offset + 1, t.constData(), 10);
    return s;
}

// Bytes this process has read through read calls (/proc/self/io, "rchar").
long long gelesene_bytes() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long wert = 0;
    while (io >> key >> wert)
        if (key == "rchar:") return wert;
    return -1;
}

void buch_anlegen(const QString& pfad, bool absteigend) {
    QFile f(pfad);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (int i = 0; i < kAnzahl; ++i) f.write(satz(absteigend ? kAnzahl - i : i));
}

double sekunden(const std::function<void()>& f) {
    const auto a = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

QTemporaryDir& ordner() {
    static QTemporaryDir d;
    return d;
}

void BM_StoreAtEndScan(benchmark::State& state) {
    const QString p = ordner().path() + "/scan.Sal";
    if (!QFile::exists(p)) buch_anlegen(p, false);
    const QByteArray neu = satz(kAnzahl + 5);
    for (auto _ : state) benchmark::DoNotOptimize(einfuege_position_ermitteln(art, p, neu.constData(), 1));
}
BENCHMARK(BM_StoreAtEndScan)->Unit(benchmark::kMillisecond);

void BM_ReadAll(benchmark::State& state) {
    const QString p = ordner().path() + "/scan.Sal";
    if (!QFile::exists(p)) buch_anlegen(p, false);
    SatzDatei d(p, art.satzgroesse);
    for (auto _ : state) {
        long long summe = 0;
        d.durchlaufen([&](int, const char* s) { summe += s[art.datum_offset + 1]; return true; });
        benchmark::DoNotOptimize(summe);
    }
}
BENCHMARK(BM_ReadAll)->Unit(benchmark::kMillisecond);

// One record appended to a book file: what a store at the end costs the user.
void BM_AppendRecord(benchmark::State& state) {
    const QString p = ordner().path() + "/anhang.Sal";
    QFile::remove(p);
    SatzDatei d(p, art.satzgroesse);
    const QByteArray s = satz(1);
    for (auto _ : state)
        if (!d.anhaengen(s.constData())) state.SkipWithError("append failed");
}
BENCHMARK(BM_AppendRecord)->Unit(benchmark::kMillisecond);

}  // namespace

// The store scan figures (called by the benchmark program before the Google benchmarks).
void speicher_zahlen_ausgeben() {
    const QString p = ordner().path() + "/buch.Sal";
    buch_anlegen(p, false);
    for (const auto& [name, tag] : {std::pair{"end", kAnzahl + 5}, std::pair{"middle", kAnzahl / 2}}) {
        const QByteArray neu = satz(tag);
        const long long vorher = gelesene_bytes();
        const int pos = einfuege_position_ermitteln(art, p, neu.constData(), 1);
        const long long gelesen = gelesene_bytes() - vorher;
        std::printf("store scan (%s, position %d): %.1f bytes read per record scanned\n", name, pos,
                    static_cast<double>(gelesen) / std::max(1, std::min(pos + 1, kAnzahl)));
    }
    const double t_mitte = sekunden([&] {
        const QByteArray neu = satz(kAnzahl / 2);
        if (!geordnet_einfuegen(art, p, neu.constData(), 1)) std::fprintf(stderr, "store in the middle failed\n");
    });
    std::printf("store in the middle (scan and rewrite): %.3f s\n", t_mitte);

    SatzDatei d(p, art.satzgroesse);
    const double t_lesen = sekunden([&] { d.durchlaufen([](int, const char*) { return true; }); });
    std::printf("read all records once: %.3f s\n", t_lesen);
}
