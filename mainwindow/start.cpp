#include "start.h"

#include <QApplication>
#include <QBackingStore>
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

#include "mainwindow/befehle.h"
#include "mainwindow/datenbildschirm.h"
#include "storage/buch.h"
#include "platform/datum.h"
#include "storage/einstellungen.h"
#include "appearance/farben.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/konvert.h"
#include "platform/meldung.h"
#include "storage/passwort.h"
#include "platform/gui/stil.h"
#include "platform/pfad.h"
#include "storage/stamm.h"
#include "storage/datei_ersetzen.h"
#include "storage/termine.h"
#include "mainwindow/tform1.h"
#include "mainwindow/tpasswort.h"
#include "mainwindow/tsplash.h"
#include "platform/gui/x_bildfenster.h"
#include "storage/zuzahlung.h"

#include "storage/aktualisieren.h"
#include "storage/vorab_lesen.h"
#include "platform/start_faden.h"

namespace {
// A window's backing store made ahead of its first paint, its memory faulted in on worker
// threads meanwhile: a window on X is shared memory with the X server, each page a page fault
// (several microseconds) when the first paint writes it (some 2,000 pages for a screen-sized
// window). The workers only fault the pages in (they write nothing the picture shows); nothing
// else touches the store until abwarten() has joined them.
class SpeicherVorlauf {
public:
    explicit SpeicherVorlauf(QWidget* fenster) {
        // The native window (hidden) and its store at the size the window has now; the first
        // paint keeps a store of its window's size and makes it anew otherwise.
        (void)fenster->winId();
        QBackingStore* speicher = fenster->backingStore();
        if (!speicher) return;
        speicher->resize(fenster->size());
        QPaintDevice* geraet = speicher->paintDevice();
        if (!geraet || geraet->devType() != QInternal::Image) return;
        auto* bild = static_cast<QImage*>(geraet);
        // The bits without detaching: the image shares its memory with the store.
        auto* bits = const_cast<uchar*>(std::as_const(*bild).constBits());
        const qsizetype laenge = bild->sizeInBytes();
        if (!bits || laenge <= 0) return;
        // In runs of pages. On X the store is memory shared with the X server: there
        // madvise(MADV_POPULATE_WRITE) faults a run in without writing to it (a third faster
        // than touching each page); a call holds the address-space lock, so a run is short, and
        // the main thread's unmapping (the splash going) waits little. A store in the process's
        // own memory (other window systems), or where the call is unknown, has each page of the
        // run touched: there the calls made the main thread's own mappings wait for no gain.
        const bool geteilt = QGuiApplication::platformName() == QLatin1String("xcb");
        const auto seite = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        const auto anfang = reinterpret_cast<uintptr_t>(bits);
        erste_seite_ = anfang & ~(seite - 1);
        laeufe_ = (anfang + static_cast<uintptr_t>(laenge) - erste_seite_ + kSeitenJeLauf * seite - 1) /
                  (kSeitenJeLauf * seite);
        // Page faults of one store run side by side on two CPUs where there are a few.
        const int faeden = QThread::idealThreadCount() >= 4 ? 2 : 1;
        for (int i = 0; i < faeden; ++i)
            faeden_.emplace_back([this, bits, laenge, geteilt, seite, anfang] {
                const uintptr_t ende = anfang + static_cast<uintptr_t>(laenge);
                // The pages the picture lies on; a call writes to none of them.
                bool aufruf = geteilt;
                for (uintptr_t k = naechster_.fetch_add(1); k < laeufe_; k = naechster_.fetch_add(1)) {
                    const uintptr_t a = erste_seite_ + k * kSeitenJeLauf * seite;
                    const uintptr_t lauf_ende = std::min(ende, a + kSeitenJeLauf * seite);
                    if (aufruf)
                        aufruf = madvise(reinterpret_cast<void*>(a), lauf_ende - a, MADV_POPULATE_WRITE) == 0;
                    if (!aufruf) {
                        // The run's first byte of the picture, then the first of each further
                        // page: never a byte outside the picture (an atomic or of 0: a write that
                        // keeps it).
                        for (uintptr_t b = std::max(a, anfang); b < lauf_ende; b = (b & ~(seite - 1)) + seite)
                            std::atomic_ref<uchar>(bits[b - anfang]).fetch_or(0, std::memory_order_relaxed);
                    }
                    // The CPU goes to a thread that waits for it: the X server, woken by the main
                    // thread's requests, would otherwise queue behind the worker for milliseconds
                    // while the main thread waits for its reply.
                    sched_yield();
                }
            }, "Speicher");
    }

    // Before the window is painted, resized or freed (the destructor waits too).
    void abwarten() {
        for (StartFaden& f : faeden_) f.abwarten();
    }
    SpeicherVorlauf(const SpeicherVorlauf&) = delete;
    SpeicherVorlauf& operator=(const SpeicherVorlauf&) = delete;

private:
    static constexpr uintptr_t kSeitenJeLauf = 32;
    uintptr_t erste_seite_ = 0;
    uintptr_t laeufe_ = 0;                 // runs of pages the picture lies on
    std::atomic<uintptr_t> naechster_{0};  // the next run a thread takes
    std::deque<StartFaden> faeden_;
};

bool& konvertiert_beim_start() {
    static bool k = true;
    return k;
}
}  // namespace

void startzustand_setzen(const QString& programmordner) {
    // Every global to its start value (flags: books and co-payments changed, no password yet).
    globale_zuruecksetzen(programmordner);
    // What writes of processes that no longer run left behind; a running instance keeps its files.
    temp_reste_entfernen(daten_pfad);
    if (!version_lesen()) {
        // Carrying on is right: the version stays 0, which converts nothing and rewrites no
        // book; the files are read as they are.
    }
    // Older files are converted before anything reads and writes them back in the new layout.
    // A failed conversion keeps the old version, so the next start retries the files left unchanged.
    konvertiert_beim_start() = konvertieren_wenn_noetig();
    farben_lesen();
    optionen_lesen();
    // Whether the active book has a password; a protected book is read no earlier than its query.
    const bool ohne_passwort = stamm_lesen() && stamm_satz.passwort.len() == 0;
    termine_bereinigen();
    // The data screen's fields of a book without password are read while the windows are built.
    if (ohne_passwort) datenbild_vorab_starten();
    heute_setzen();
    zuz_jahre_ermitteln();
    datenbild_lesen();
    buch_pruefen();
    daten_menue_lesen();
    schmerz_menue_lesen();
}

TForm1* programm_hochfahren() {
    programm_ende_zuruecksetzen();

    // The windows are built in the style the start-up applies after the colour dialog, so
    // applying it then needs no second polish of every widget.
    stil_vorbereiten(style_datei_zeile());
    auto* form = new TForm1;
    // The main window's store is made and faulted in while the splash shows and the start-up
    // ends (before the splash, so the X server sets up the store's pixmap while it is waited
    // for anyway).
    SpeicherVorlauf vorlauf(form);
    // On an X display the splash made ahead as a window of its own connection; otherwise (or
    // when it cannot be shown) the splash window, its store made ahead too.
    std::unique_ptr<XBildfenster> x_splash = TSplash::x_fenster_zeigen();
    TSplash* splash = nullptr;
    std::optional<SpeicherVorlauf> splash_vorlauf;
    if (!x_splash) {
        splash = new TSplash;
        splash_vorlauf.emplace(splash);
        splash->zeigen([&splash_vorlauf] { splash_vorlauf->abwarten(); });
    }
    form->hide();

    start_dialoge_erzeugen([form](const QString& klasse) {
        if (klasse == QLatin1String("TFarbe")) {
            farben_lesen();
            style_lesen();
            form->setWindowState(form->windowState() | Qt::WindowMaximized);
        }
    });

    if (x_splash) {
        x_splash->verbergen();
        x_splash.reset();
    } else {
        splash_vorlauf->abwarten();
        splash->hide();
        delete splash;
    }

    const bool konvertiert = konvertiert_beim_start();

    if (!TPasswort::abfragen() || passwort_ok == 0 || programm_endet()) {
        vorab_verwerfen();
        vorlauf.abwarten();
        delete form;
        return nullptr;
    }

    // End of the start-up.
    optionen_lesen();
    // When the old passwords cannot all be removed, the old version stays, so the next start
    // tries again.
    const bool aufgeraeumt = !(daten_version > 0 && daten_version < kPasswortUpgradeVersion) || alte_passwoerter_entfernen();
    programm_version = kProgrammVersion;
    if (konvertiert && aufgeraeumt) {
        daten_version = kDatenVersion;
        // Shows a failure; the program runs on the data as they are, and the next start
        // sees the old version and does what is left once more.
        if (version_speichern()) version_lesen();
    }
    hauptfenster_aktualisieren();
    // The read ahead serves the first fill only.
    vorab_verwerfen();
    vorlauf.abwarten();
    form->showMaximized();
    return form;
}

int salvorantes_starten(QApplication& app) {
    const QString daten = daten_ordner_bestimmen();
    if (!QDir().mkpath(daten)) {
        meldung(kDatenordnerFehlt.arg(QDir::toNativeSeparators(daten)), MeldungArt::Fehler);
        return 1;
    }
    TSplash::bild_vorbereiten();  // the splash is drawn while the start-up reads and builds
    startzustand_setzen(daten);
    bereiche_einrichten();
    TForm1* form = programm_hochfahren();
    vorab_verwerfen();
    if (!form) return 0;
    const int code = app.exec();
    delete form;
    return code;
}
