// The speed table of the central job, each figure against its baseline in one run, every
// measurement repeated and the median printed:
//   start-up to the main window's first paint (empty book, 10,000 visits) against the least
//   Qt program; bytes read at start-up per record; the health-book table until its rows are
//   painted against a plain QTableWidget with the same cells; reading the pick lists from 1k
//   to 8k visits; the sort (warm and cold cache) against a copy with a final data sync; the
//   peak memory of a change in the middle of the book; the windows that read a book's files
//   against a plain table or chart view (bench/fenster_bench.h).
// Then the Google benchmarks of the record files.
//
// The options: kAufruf below (salvorantes_bench --help); anything else is refused.
//
// --anzeige measures the start-up on that X display (with its window manager) instead of an
// Xvfb of its own. --paar measures, instead of the start-up rows, the program as it is against
// the program started with the environment variable NAME=WERT, in pairs of starts whose order
// alternates from round to round (empty book and 10,000 visits): what a change buys. --gegen
// pairs the program so with another executable (another build) instead.
// --programm starts that executable instead of the one built beside the bench.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/buchordner.h"
#include "bench/fenster_bench.h"
#include "mainwindow/befehle.h"
#include "mainwindow/befehle_tabelle.h"
#include "mainwindow/start.h"
#include "platform/gui/tfiltergrid.h"
#include "storage/zwischenstand.h"
#include "storage/buch.h"
#include "storage/dateiarten.h"
#include "storage/geordnet.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz/buch_satz.h"
#include "storage/satz_datei.h"
#include "storage/stamm.h"
#include "storage/einstellungen.h"
#include "visits/satz_aendern.h"
#include "visits/buch_tabellenfenster.h"

void speicher_zahlen_ausgeben();

namespace {

int wiederholungen = 7;

double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

struct Zeile {
    std::string was, heute, basis, ziel;
    bool erfuellt;
};
std::vector<Zeile> tabelle;

void zeile(const std::string& was, const std::string& wert, const std::string& basis, const std::string& ziel,
           bool erfuellt) {
    tabelle.push_back({was, wert, basis, ziel, erfuellt});
    std::printf("  %-58s %-22s %-34s goal %-14s %s\n", was.c_str(), wert.c_str(), basis.c_str(), ziel.c_str(),
                erfuellt ? "met" : "NOT MET");
    std::fflush(stdout);
}

std::string f(const char* fmt, double a) {
    char b[128];
    std::snprintf(b, sizeof b, fmt, a);
    return b;
}
std::string f2(const char* fmt, double a, double b2) {
    char b[128];
    std::snprintf(b, sizeof b, fmt, a, b2);
    return b;
}

long long zeichen_gelesen(qint64 pid) {
    std::ifstream io("/proc/" + std::to_string(pid) + "/io");
    std::string key;
    long long wert = 0;
    while (io >> key >> wert)
        if (key == "rchar:") return wert;
    return -1;
}

// ---- Start-up as whole processes ----

struct Start {
    double sekunden = -1;
    long long gelesen = -1;  // bytes read through read calls up to the first paint
};

// The window system of the start-up pair: "offscreen", or "xcb" on the display below.
QString plattform = QStringLiteral("offscreen");
QString anzeige;
// --paar: the variable the second program of each pair is started with.
QString paar_name, paar_wert;
QString gegen_datei;  // --gegen
QString programm_datei = QStringLiteral(SALVORANTES_PROGRAMM);

// Each start begins on a quiet machine and X server: a program killed just before still has
// its windows and pictures freed by the server for some milliseconds, which the next start
// would pay.
constexpr int kRuheMs = 250;

// A start measured to its first paint, then killed. With `zu_ende` the program ends itself
// after its first paint instead and finishes what it does after it (the first starts).
Start starten(const QString& programm, const QString& ordner, const QStringList& argumente = {}, bool zu_ende = false,
             bool mit_paar = false) {
    QThread::msleep(kRuheMs);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (mit_paar && !paar_name.isEmpty()) env.insert(paar_name, paar_wert);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), plattform);
    if (!anzeige.isEmpty()) env.insert(QStringLiteral("DISPLAY"), anzeige);
    env.insert(QStringLiteral("SALVORANTES_ERSTES_BILD"), zu_ende ? QStringLiteral("beenden") : QStringLiteral("1"));
    env.insert(QStringLiteral("SALVORANTES_DATEN"), ordner);
    env.insert(QStringLiteral("XDG_DATA_HOME"), ordner + QStringLiteral("/xdg"));
    p.setProcessEnvironment(env);
    p.setProgram(mit_paar && !gegen_datei.isEmpty() ? gegen_datei : programm);
    p.setArguments(argumente);
    p.setWorkingDirectory(ordner);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    Start s;
    QElapsedTimer uhr;
    uhr.start();
    p.start();
    if (!p.waitForStarted(10000)) return s;
    QByteArray aus;
    while (uhr.elapsed() < 30000) {
        if (!p.waitForReadyRead(30000 - static_cast<int>(uhr.elapsed()))) break;
        aus += p.readAllStandardOutput();
        if (aus.contains("erstes Bild")) {
            s.sekunden = static_cast<double>(uhr.nsecsElapsed()) / 1e9;
            s.gelesen = zeichen_gelesen(p.processId());
            break;
        }
    }
    if (!zu_ende || !p.waitForFinished(30000)) p.kill();
    p.waitForFinished(5000);
    if (s.sekunden < 0)
        std::fprintf(stderr, "start of %s did not report its first paint: %s\n", qPrintable(programm),
                     p.readAllStandardError().constData());
    return s;
}

// The program beside its data (the folder of the executable is its program folder).
QString programm_in(const QString& ordner) {
    const QString ziel = ordner + QStringLiteral("/Salvorantes");
    if (!QFileInfo::exists(ziel)) {
        std::error_code ec;
        std::filesystem::create_hard_link(programm_datei.toStdString(), ziel.toStdString(), ec);
        if (ec) QFile::copy(programm_datei, ziel);
        QFile::setPermissions(ziel, QFile::permissions(programm_datei));
        const QDir hilfe(QFileInfo(programm_datei).dir().filePath(QStringLiteral("Hilfe")));
        QDir(ordner).mkpath(QStringLiteral("Hilfe"));
        for (const QString& d : hilfe.entryList(QDir::Files))
            QFile::copy(hilfe.filePath(d), ordner + QStringLiteral("/Hilfe/") + d);
    }
    return ziel;
}

// Dates the folder's files an hour back, as a book is at a start: last written before.
void zurueckdatieren(const QString& ordner) {
    const std::time_t frueher = std::time(nullptr) - 3600;
    for (const QFileInfo& f : QDir(ordner).entryInfoList(QDir::Files)) {
        const timespec zeiten[2] = {{0, UTIME_OMIT}, {frueher, 0}};
        ::utimensat(AT_FDCWD, QFile::encodeName(f.absoluteFilePath()).constData(), zeiten, 0);
    }
}

void startzeiten(const QString& leer, const QString& voll) {
    const QString prog_leer = programm_in(leer), prog_voll = programm_in(voll);
    const QString basis = QStringLiteral(KLEINSTES_PROGRAMM);
    // First starts create the settings files and what the program keeps of the book for the
    // next start; not measured.
    zurueckdatieren(leer);
    zurueckdatieren(voll);
    starten(prog_leer, leer, {}, true);
    starten(prog_voll, voll, {}, true);
    starten(basis, leer);
    // Laid aside for the start with a book changed since the last start, then put back.
    const QString behalten = zwischenstand_pfad(voll + QStringLiteral("/Bench.Sal"));
    const QString beiseite = behalten + QStringLiteral(".beiseite");
    std::vector<double> t_basis, t_leer, t_voll, r_leer, r_voll, bytes, t_text, r_text, t_neu, r_neu;
    for (int i = 0; i < wiederholungen; ++i) {
        const Start b = starten(basis, leer);
        const Start l = starten(prog_leer, leer);
        const Start v = starten(prog_voll, voll);
        const Start t = starten(basis, leer, {QStringLiteral("--text")});
        QFile::remove(beiseite);
        const bool gelegt = QFile::rename(behalten, beiseite);
        const Start n = starten(prog_voll, voll);
        if (gelegt) {
            QFile::remove(behalten);
            QFile::rename(beiseite, behalten);
        }
        if (b.sekunden <= 0 || l.sekunden <= 0 || v.sekunden <= 0) continue;
        if (t.sekunden > 0) {
            t_text.push_back(t.sekunden);
            r_text.push_back(t.sekunden / b.sekunden);
        }
        if (gelegt && n.sekunden > 0) {
            t_neu.push_back(n.sekunden);
            r_neu.push_back(n.sekunden / b.sekunden);
        }
        t_basis.push_back(b.sekunden);
        t_leer.push_back(l.sekunden);
        t_voll.push_back(v.sekunden);
        r_leer.push_back(l.sekunden / b.sekunden);
        r_voll.push_back(v.sekunden / b.sekunden);
        bytes.push_back(static_cast<double>(v.gelesen - l.gelesen) / 10000.0);
    }
    const double rl = median(r_leer), rv = median(r_voll), by = median(bytes);
    const std::string wo = " (" + plattform.toStdString() + ")";
    if (plattform == QLatin1String("offscreen")) {
        // Information only: the goals hold on an X display.
        std::printf("  %-64s %-16s\n", ("(start-up to first paint, empty book" + wo + ")").c_str(),
                    f2("%.2f x (%.3f s)", rl, median(t_leer)).c_str());
        std::printf("  %-64s %-16s\n", ("(start-up to first paint, 10,000 visits" + wo + ")").c_str(),
                    f2("%.2f x (%.3f s)", rv, median(t_voll)).c_str());
    } else {
        zeile("start-up to first paint, empty book" + wo, f2("%.2f x (%.3f s)", rl, median(t_leer)),
              f("least Qt program %.3f s", median(t_basis)), "<= 2.0 x", rl > 0 && rl <= 2.0);
        zeile("start-up to first paint, 10,000 visits" + wo, f2("%.2f x (%.3f s)", rv, median(t_voll)),
              f("least Qt program %.3f s", median(t_basis)), "<= 2.2 x", rv > 0 && rv <= 2.2);
    }
    // Not a goal: what one line of text costs the least program (the font set-up), for comparison.
    std::printf("  %-58s %-22s\n", ("(least Qt program drawing one line of text" + wo + ")").c_str(),
                f2("%.2f x (%.3f s)", median(r_text), median(t_text)).c_str());
    // Not a goal: the first start after the book changed, which reads the book itself.
    std::printf("  %-64s %-16s\n", ("(10,000 visits, the book changed since the last start" + wo + ")").c_str(),
                r_neu.empty() ? "-" : f2("%.2f x (%.3f s)", median(r_neu), median(t_neu)).c_str());
    if (plattform == QLatin1String("offscreen"))
        zeile("bytes read at start-up for the data screen", f("%.1f B per record", by),
              "10,000-visit start less empty-book start", "<= 64 B", by <= 64.0);
}

// The program as it is against the program with the pair's variable, per book: the median of
// each round's ratio (with the variable / without), so the machine's load, which changes from
// round to round, falls out of it.
void paarzeiten(const QString& leer, const QString& voll) {
    const QString prog_leer = programm_in(leer), prog_voll = programm_in(voll);
    zurueckdatieren(leer);
    zurueckdatieren(voll);
    starten(prog_leer, leer, {}, true);
    starten(prog_voll, voll, {}, true);
    const QString basis = QStringLiteral(KLEINSTES_PROGRAMM);
    starten(basis, leer);
    for (const bool mit_buch : {false, true}) {
        const QString& ordner = mit_buch ? voll : leer;
        const QString& prog = mit_buch ? prog_voll : prog_leer;
        std::vector<double> so, mit, r, b, r_so, r_mit;
        for (int i = 0; i < wiederholungen; ++i) {
            const bool zuerst_mit = i % 2 == 1;
            const Start k = starten(basis, leer);
            const Start a = starten(prog, ordner, {}, false, zuerst_mit);
            const Start c = starten(prog, ordner, {}, false, !zuerst_mit);
            const Start& s = zuerst_mit ? c : a;
            const Start& m = zuerst_mit ? a : c;
            if (s.sekunden <= 0 || m.sekunden <= 0 || k.sekunden <= 0) continue;
            so.push_back(s.sekunden);
            mit.push_back(m.sekunden);
            b.push_back(k.sekunden);
            r.push_back(m.sekunden / s.sekunden);
            r_so.push_back(s.sekunden / k.sekunden);
            r_mit.push_back(m.sekunden / k.sekunden);
        }
        const double rm = median(r);
        const QString anders = gegen_datei.isEmpty() ? paar_name + u'=' + paar_wert : gegen_datei;
        std::printf(
            "  %-14s as is %.4f s (%.2f x least Qt program %.4f s), with %s %.4f s (%.2f x): %+.1f %% (%zu pairs)\n",
            mit_buch ? "10,000 visits" : "empty book", median(so), median(r_so), median(b), qPrintable(anders),
            median(mit), median(r_mit), (rm - 1.0) * 100.0, r.size());
        std::fflush(stdout);
    }
}

// ---- The health-book table ----

// Processes events until `w` (or a child) has been painted; false after 20 s.
class MalWaechter : public QObject {
public:
    explicit MalWaechter(QWidget* w) : ziel_(w) { qApp->installEventFilter(this); }
    ~MalWaechter() override { qApp->removeEventFilter(this); }
    bool warten() {
        QElapsedTimer u;
        u.start();
        while (!gemalt_ && u.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 5);
        return gemalt_;
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o == ziel_) gemalt_ = true;
        return false;
    }

private:
    QWidget* ziel_;
    bool gemalt_ = false;
};

double tabelle_oeffnen() {
    QElapsedTimer uhr;
    uhr.start();
    Tform21* t = form21();
    MalWaechter w(t->FilterGrid1->viewport());
    Datendateibearbeiten1Click(nullptr);
    if (!w.warten()) return -1;
    return static_cast<double>(uhr.nsecsElapsed()) / 1e9;
}

double tabelle_basis(const std::vector<QStringList>& zellen, const QStringList& titel) {
    QElapsedTimer uhr;
    uhr.start();
    auto* t = new QTableWidget;
    MalWaechter w(t->viewport());
    t->setColumnCount(static_cast<int>(titel.size()));
    t->setHorizontalHeaderLabels(titel);
    t->setRowCount(static_cast<int>(zellen.size()));
    for (int r = 0; r < static_cast<int>(zellen.size()); ++r)
        for (int c = 0; c < zellen[static_cast<std::size_t>(r)].size(); ++c)
            t->setItem(r, c, new QTableWidgetItem(zellen[static_cast<std::size_t>(r)][c]));
    if (const QScreen* s = QGuiApplication::primaryScreen()) t->setGeometry(s->availableGeometry());
    t->show();
    const bool ok = w.warten();
    const double s = static_cast<double>(uhr.nsecsElapsed()) / 1e9;
    delete t;
    return ok ? s : -1;
}

void tabellenzeiten(const QString& voll) {
    startzustand_setzen(voll + u'/');
    bereiche_einrichten();
    // The program has painted its main window before any command runs: its font database is
    // set up (fontconfig, ~35 M instructions), which this process would otherwise do in the
    // first opening.
    QFontMetrics(QApplication::font()).height();
    // The first opening reads the pick lists too; the later ones find them kept.
    const double erste = tabelle_oeffnen();
    Tform21* t = form21();
    std::vector<QStringList> zellen;
    QStringList titel;
    for (int c = 0; c < t->FilterGrid1->spalten_anzahl(); ++c) titel << t->FilterGrid1->titel(c);
    for (int r = 1; r < t->FilterGrid1->zeilen_anzahl(); ++r) zellen.push_back(t->FilterGrid1->zeile_texte(r));
    t->close();
    std::vector<double> basis, prog, ratio;
    tabelle_basis(zellen, titel);
    for (int i = 0; i < wiederholungen; ++i) {
        const double b = tabelle_basis(zellen, titel);
        const double p = tabelle_oeffnen();
        form21()->close();
        if (b <= 0 || p <= 0) continue;
        basis.push_back(b);
        prog.push_back(p);
        ratio.push_back(p / b);
    }
    const double bm = median(basis);
    zeile("\"Salvorantesbuch bearbeiten/ansehen\", first opening", f2("%.2f x (%.3f s)", erste / bm, erste),
          f2("QTableWidget %.3f s, %.0f rows", bm, static_cast<double>(zellen.size())), "<= 2 x",
          erste > 0 && erste / bm <= 2.0);
    zeile("\"Salvorantesbuch bearbeiten/ansehen\", later openings", f2("%.2f x (%.3f s)", median(ratio), median(prog)),
          f("QTableWidget %.3f s", bm), "<= 2 x", !ratio.empty() && median(ratio) <= 2.0);
}

// ---- Pick lists ----

double cpu_sekunden() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void listenzeiten(const QString& wurzel) {
    std::vector<double> zeiten;
    for (int n : {1000, 2000, 4000, 8000}) {
        const QString ordner = wurzel + QStringLiteral("/listen%1").arg(n);
        QDir().mkpath(ordner);
        Buchvorgabe v;
        v.besuche = n;
        v.eindeutige_diagnosen = true;
        buchordner_anlegen(ordner, v);
        globale_zuruecksetzen(ordner + u'/');
        optionen_lesen();
        stamm_lesen();
        // CPU time of this thread: the growth of the work, not the load of the machine.
        std::vector<double> t;
        buch_lesen();  // warm-up, not measured
        for (int i = 0; i < std::max(15, wiederholungen); ++i) {
            buch_listen_verwerfen();
            const double a = cpu_sekunden();
            buch_lesen();
            t.push_back(cpu_sekunden() - a);
        }
        zeiten.push_back(median(t));
    }
    double groesste = 0;
    std::string werte;
    for (std::size_t i = 1; i < zeiten.size(); ++i) {
        const double r = zeiten[i] / zeiten[i - 1];
        groesste = std::max(groesste, r);
        werte += f("%.2f ", r);
    }
    zeile("pick lists (buch_lesen), distinct diagnoses, 1k->8k", werte + "per doubling",
          f2("CPU 1k %.3f s, 8k %.3f s", zeiten.front(), zeiten.back()), "<= 2.2 x", groesste <= 2.2);
}

// ---- Sort ----

bool daten_sync(const QString& pfad) {
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY);
    if (fd < 0) return false;
    const bool ok = ::fdatasync(fd) == 0;
    ::close(fd);
    return ok;
}

// Drops the file's pages from the cache (after a sync, so every page is clean).
void kalt_machen(const QString& pfad) {
    daten_sync(pfad);
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY);
    if (fd < 0) return;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

// The baseline: the file copied in 1 MB blocks, then a data sync, as the program's writes end.
double kopieren(const QString& von, const QString& nach) {
    QElapsedTimer u;
    u.start();
    QFile ein(von), aus(nach);
    if (!ein.open(QIODevice::ReadOnly) || !aus.open(QIODevice::WriteOnly | QIODevice::Truncate)) return -1;
    QByteArray b;
    while (!(b = ein.read(1 << 20)).isEmpty())
        if (aus.write(b) != b.size()) return -1;
    if (!aus.flush() || ::fdatasync(aus.handle()) != 0) return -1;
    aus.close();
    return static_cast<double>(u.nsecsElapsed()) / 1e9;
}

void sortierzeiten(const QString& wurzel) {
    const QString ordner = wurzel + QStringLiteral("/sortieren");
    QDir().mkpath(ordner);
    const QString vorlage = ordner + QStringLiteral("/vorlage.Sal"), buch = ordner + QStringLiteral("/Bench.Sal"),
                  kopie = ordner + QStringLiteral("/kopie.Sal"), alt = ordner + QStringLiteral("/Bench.aes");
    Buchvorgabe v;
    v.absteigend = true;
    buchdatei_schreiben(vorlage, v);
    for (const bool kalt : {false, true}) {
        std::vector<double> r, ts, tk;
        for (int i = 0; i < wiederholungen; ++i) {
            QFile::remove(buch);
            QFile::remove(alt);
            QFile::copy(vorlage, buch);
            daten_sync(buch);
            if (kalt) kalt_machen(vorlage);
            const double k = kopieren(vorlage, kopie);
            if (kalt) kalt_machen(buch);
            else {  // warm: the book's pages are in the cache after the copy above
                QFile w(buch);
                w.open(QIODevice::ReadOnly);
                while (!w.read(1 << 20).isEmpty()) {}
            }
            QElapsedTimer u;
            u.start();
            const SortErgebnis e = geordnet_sortieren(dateiart::sal, buch, alt, 1);
            const double s = static_cast<double>(u.nsecsElapsed()) / 1e9;
            if (e != SortErgebnis::Sortiert || k <= 0) continue;
            ts.push_back(s);
            tk.push_back(k);
            r.push_back(s / k);
        }
        zeile(kalt ? "sort of the book, cold cache" : "sort of the book, warm cache",
              f2("%.2f x (%.3f s)", median(r), median(ts)), f("copy with data sync %.3f s", median(tk)),
              kalt ? "<= 2 x" : "<= 1.6 x", !r.empty() && median(r) <= (kalt ? 2.0 : 1.6));
    }
    QFile::remove(kopie);
    QFile::remove(vorlage);
}

// ---- Peak memory of a change in the middle (in a process of its own) ----

long long status_kb(const char* feld) {
    std::ifstream s("/proc/self/status");
    std::string zeile_;
    while (std::getline(s, zeile_))
        if (zeile_.rfind(feld, 0) == 0) return std::atoll(zeile_.c_str() + std::strlen(feld));
    return -1;
}

int aenderung_messen(const QString& ordner) {
    globale_zuruecksetzen(ordner + u'/');
    optionen_lesen();
    stamm_lesen();
    const int n = SatzDatei(buch_datei(endung::kSal), sizeof(TBuch_satz)).anzahl();
    const int nr = n / 2;
    auto satz = TypDatei<TBuch_satz>(buch_datei(endung::kSal)).lesen(nr);
    if (!satz) return 2;
    TBuch_satz neu = *satz;
    neu.datum.set(QStringLiteral("01.01.2020"));  // moves it towards the end
    // The idle program: the peak so far is reset to what is in use now.
    { std::ofstream("/proc/self/clear_refs") << "5"; }
    const long long ruhe = status_kb("VmRSS:");
    const AenderErgebnis e = buch_satz_aendern(nr, *satz, neu);
    const long long spitze = status_kb("VmHWM:");
    std::printf("%lld %d\n", spitze - ruhe, e == AenderErgebnis::Erledigt ? 1 : 0);
    return 0;
}

void speicherspitze(const QString& voll, const QString& selbst) {
    std::vector<double> mb;
    bool ok = true;
    for (int i = 0; i < std::min(wiederholungen, 5); ++i) {
        QProcess p;
        p.start(selbst, {QStringLiteral("--aenderung"), voll});
        p.waitForFinished(120000);
        const QList<QByteArray> teile = p.readAllStandardOutput().trimmed().split(' ');
        if (teile.size() != 2 || teile[1] != "1") ok = false;
        else mb.push_back(teile[0].toDouble() / 1024.0);
    }
    const double m = median(mb);
    zeile("peak memory of a change in the middle of the book", f("%.1f MB above idle", m), "-", "<= 64 MB",
          ok && !mb.empty() && m <= 64.0);
}

}  // namespace

namespace {

constexpr const char* kAufruf =
    "usage: salvorantes_bench [--wiederholungen N] [--nur start|tabelle|listen|sortieren|speicher|fenster]\n"
    "                         [--fenster NAME] [--anzeige :N] [--paar NAME=WERT | --gegen PFAD] [--programm PFAD]\n"
    "                         [--benchmark_... (Google Benchmark's options, below)]\n"
    "       salvorantes_bench --ordner PFAD BESUCHE\n"
    "       salvorantes_bench --help | -h\n"
    "\n"
    "  --wiederholungen N  repeats of each measurement (at least 5; 7 unless given)\n"
    "  --nur ROW           only that row of the speed table, no Google benchmarks\n"
    "  --fenster NAME      of the window rows only those whose name begins with NAME\n"
    "  --anzeige :N        the start-up on that X display instead of an Xvfb of its own\n"
    "  --paar NAME=WERT    the program against itself started with NAME=WERT, in pairs of starts\n"
    "  --gegen PFAD        the program against another executable, in pairs of starts\n"
    "  --programm PFAD     starts that executable instead of the one built beside the bench\n"
    "  --ordner PFAD BESUCHE  only writes a program folder with the files of the window rows\n";

constexpr const char* kZeilen[] = {"start", "tabelle", "listen", "sortieren", "speicher", "fenster"};

bool ganze_zahl(const char* text, int& zahl) {
    bool ok = false;
    zahl = QByteArray(text).toInt(&ok);
    return ok;
}

// Refuses a command line the bench cannot run: the reason and where the usage is, exit code 2.
int abweisen(const std::string& grund) {
    std::fprintf(stderr, "salvorantes_bench: %s\n(salvorantes_bench --help shows the usage)\n", grund.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest{argv[0]};
    QString aenderung;
    std::string nur;  // one row of the table only
    QString nur_fenster;  // of the windows only those whose name begins with it
    QString anzeige_vorgabe;  // --anzeige
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kAufruf, stdout);
            std::puts("\nGoogle Benchmark's options:");
            benchmark::PrintDefaultHelp();
            return 0;
        }
        if (a.rfind("--benchmark_", 0) == 0 || a.rfind("--v=", 0) == 0) {  // checked by Google Benchmark below
            rest.push_back(argv[i]);
            continue;
        }
        const int werte = a == "--ordner" ? 2
                          : a == "--wiederholungen" || a == "--aenderung" || a == "--nur" || a == "--fenster" ||
                                  a == "--gegen" || a == "--programm" || a == "--anzeige" || a == "--paar"
                              ? 1
                              : 0;
        if (werte == 0) return abweisen("unknown option " + a);
        if (i + werte >= argc) return abweisen("option " + a + " needs " + (werte == 2 ? "two values" : "a value"));
        const char* wert = argv[++i];
        if (a == "--wiederholungen") {
            int n = 0;
            if (!ganze_zahl(wert, n))
                return abweisen("--wiederholungen needs a whole number, not " + std::string(wert));
            wiederholungen = std::max(5, n);
        } else if (a == "--aenderung") aenderung = QString::fromLocal8Bit(wert);
        else if (a == "--nur") {
            nur = wert;
            if (std::none_of(std::begin(kZeilen), std::end(kZeilen), [&](const char* z) { return nur == z; }))
                return abweisen("--nur knows no row " + nur);
        } else if (a == "--fenster") nur_fenster = QString::fromLocal8Bit(wert);
        else if (a == "--gegen") gegen_datei = QString::fromLocal8Bit(wert);
        else if (a == "--programm") programm_datei = QString::fromLocal8Bit(wert);
        else if (a == "--anzeige") anzeige_vorgabe = QString::fromLocal8Bit(wert);
        else if (a == "--paar") {
            const QString p = QString::fromLocal8Bit(wert);
            if (!p.contains(u'=')) return abweisen("--paar needs NAME=WERT, not " + std::string(wert));
            paar_name = p.section(u'=', 0, 0);
            paar_wert = p.section(u'=', 1);
        } else {  // --ordner
            int besuche = 0;
            if (!ganze_zahl(argv[++i], besuche)) return abweisen("--ordner needs a number of visits");
            const QString ordner = QString::fromLocal8Bit(wert);
            return QDir().mkpath(ordner) && fenster_ordner_anlegen(ordner, besuche) ? 0 : 1;
        }
    }
    // Google Benchmark's options are read now, so that a wrong one is refused before the table runs.
    int bargc = static_cast<int>(rest.size());
    benchmark::Initialize(&bargc, rest.data());
    if (benchmark::ReportUnrecognizedArguments(bargc, rest.data())) return 2;
    if (!aenderung.isEmpty()) return aenderung_messen(aenderung);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    QTemporaryDir wurzel(QDir(QStringLiteral(BENCH_ORDNER)).filePath(QStringLiteral("laeufe-XXXXXX")));
    if (!wurzel.isValid()) return 1;
    const QString leer = wurzel.filePath(QStringLiteral("leer")), voll = wurzel.filePath(QStringLiteral("voll"));
    QDir().mkpath(leer);
    QDir().mkpath(voll);
    Buchvorgabe nichts;
    nichts.besuche = 0;
    Buchvorgabe zehntausend;
    if (!buchordner_anlegen(leer, nichts) || !buchordner_anlegen(voll, zehntausend)) return 1;

    std::printf("Salvorantes speed table (%d repeats each, medians; book of 10,000 visits, %.0f MB)\n", wiederholungen,
                static_cast<double>(QFileInfo(voll + QStringLiteral("/Bench.Sal")).size()) / 1e6);
    const auto laufen = [&](const char* name) { return nur.empty() || nur == name; };
    if (!paar_name.isEmpty() || !gegen_datei.isEmpty()) {
        plattform = anzeige_vorgabe.isEmpty() ? QStringLiteral("offscreen") : QStringLiteral("xcb");
        anzeige = anzeige_vorgabe;
        std::printf("pairs on %s\n", qPrintable(anzeige.isEmpty() ? plattform : anzeige));
        paarzeiten(leer, voll);
        return 0;
    }
    if (laufen("start") && !anzeige_vorgabe.isEmpty()) {
        startzeiten(leer, voll);
        plattform = QStringLiteral("xcb");
        anzeige = anzeige_vorgabe;
        startzeiten(leer, voll);
        plattform = QStringLiteral("offscreen");
        anzeige.clear();
    } else if (laufen("start")) {
        startzeiten(leer, voll);
        // Also on an X server (Xvfb) when there is one: a display of its own for the pair.
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (!xvfb.isEmpty()) {
            QProcess x;
            const int nr = 90 + static_cast<int>(QCoreApplication::applicationPid() % 800);
            x.start(xvfb, {QStringLiteral(":%1").arg(nr), QStringLiteral("-screen"), QStringLiteral("0"),
                           QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                           // A desktop's server runs on between programs: no reset after each start.
                           QStringLiteral("-noreset")});
            const QString sockel = QStringLiteral("/tmp/.X11-unix/X%1").arg(nr);
            QElapsedTimer u;
            u.start();
            while (!QFileInfo::exists(sockel) && u.elapsed() < 10000) QThread::msleep(50);
            if (QFileInfo::exists(sockel)) {
                plattform = QStringLiteral("xcb");
                anzeige = QStringLiteral(":%1").arg(nr);
                startzeiten(leer, voll);
                plattform = QStringLiteral("offscreen");
                anzeige.clear();
            }
            x.terminate();
            x.waitForFinished(5000);
        }
    }
    if (laufen("tabelle")) tabellenzeiten(voll);
    if (laufen("listen")) listenzeiten(wurzel.path());
    if (laufen("sortieren")) sortierzeiten(wurzel.path());
    if (laufen("speicher")) speicherspitze(voll, QCoreApplication::applicationFilePath());
    if (laufen("fenster")) fensterzeiten(wurzel.path(), wiederholungen, nur_fenster, &zeile);
    const bool alle = std::all_of(tabelle.begin(), tabelle.end(), [](const Zeile& z) { return z.erfuellt; });
    std::printf("%s\n\n", alle ? "every goal met" : "SOME GOALS NOT MET");
    if (!nur.empty()) return alle ? 0 : 1;

    speicher_zahlen_ausgeben();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return alle ? 0 : 1;
}
