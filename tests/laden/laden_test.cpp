// What the program loads only at its first use: the libraries of charts, printing, scanning,
// passwords and pictures are not in the process at the main window's first paint; the
// modules are found beside the program and load their Qt module then; a missing crypto
// library never lets a protected book open. A second start on a data folder that a running
// program holds ends.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "settings/gestaltung.h"
#include "platform/gui/modul.h"
#include "platform/gui/tdiagramm.h"
#include "platform/gui/tseitenvorschau.h"
#include "tests/support/kindprozess.h"
#include "tests/support/programmordner.h"
#include "storage/buch_texte.h"
#include "storage/datenordner_sperre.h"
#include "storage/einstellungen.h"
#include "storage/globale_saetze.h"
#include "storage/passwort.h"
#include "storage/satz/optionen_satz.h"
#include "storage/satz/stamm_satz.h"
#include "storage/satz/version_satz.h"

namespace {

// The libraries loaded at first use, as their file names start.
const QStringList kSpaeteBibliotheken = {
    QStringLiteral("libQt6Charts"), QStringLiteral("libQt6PrintSupport"), QStringLiteral("libQt6OpenGL"),
    QStringLiteral("libcrypto"),    QStringLiteral("libsane"),            QStringLiteral("libjpeg"),
    QStringLiteral("libusb"),       QStringLiteral("libxml2"),            QStringLiteral("libsalvorantes_")};

bool schreiben(const QString& pfad, const void* daten, qint64 n) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(static_cast<const char*>(daten), n) == n;
}

// A data folder with one empty, unprotected book, so the program starts without questions.
bool buchordner(const QString& ordner) {
    const QDir d(ordner);
    TOptionen_satz o{};
    o.buch_name.set(QStringLiteral("Laden"));
    TStamm_satz s{};
    s.datenbildschirm = 1;
    TVersion_satz v{};
    v.daten_version = 635;
    return schreiben(d.filePath(kOptionenDatei), &o, sizeof o) &&
           schreiben(d.filePath(QStringLiteral("Laden.sti")), &s, sizeof s) &&
           schreiben(d.filePath(kVersionDatei), &v, sizeof v) && schreiben(d.filePath(QStringLiteral("Laden.Sal")), "", 0);
}

QStringList geladene(const QString& maps_pfad) {
    QFile f(maps_pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList r;
    for (const QByteArray& zeile : f.readAll().split('\n')) {
        const qsizetype schraeg = zeile.lastIndexOf('/');
        if (schraeg < 0) continue;
        const QString name = QString::fromLocal8Bit(zeile.mid(schraeg + 1));
        if (!r.contains(name)) r << name;
    }
    return r;
}

// The late libraries among `namen`. libjpeg also comes with Qt's own JPEG image plugin, which
// Qt loads with its other image plugins when it first reads a picture; that one is Qt's.
QStringList spaete_unter(const QStringList& namen) {
    const bool qt_jpeg = namen.contains(QStringLiteral("libqjpeg.so"));
    QStringList r;
    for (const QString& n : namen)
        for (const QString& s : kSpaeteBibliotheken)
            if (n.startsWith(s) && !(qt_jpeg && s == QStringLiteral("libjpeg"))) r << n;
    return r;
}

}  // namespace

TEST(Laden, ProgramShowsItsMainWindowWithoutTheLibrariesOfLaterFeatures) {
    QTemporaryDir daten;
    ASSERT_TRUE(daten.isValid());
    ASSERT_TRUE(buchordner(daten.path()));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SALVORANTES_ERSTES_BILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("SALVORANTES_DATEN"), daten.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), daten.path() + QStringLiteral("/xdg"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(daten.path());
    p.start(QStringLiteral(SALVORANTES_PROGRAMM), {});
    ASSERT_TRUE(p.waitForStarted(10000));
    QByteArray aus;
    while (!aus.contains("erstes Bild") && p.waitForReadyRead(60000)) aus += p.readAllStandardOutput();
    ASSERT_TRUE(aus.contains("erstes Bild")) << p.readAllStandardError().constData();
    const QStringList namen = geladene(QStringLiteral("/proc/%1/maps").arg(p.processId()));
    p.kill();
    p.waitForFinished(5000);
    // The maps were read: the program's own Qt libraries are there.
    ASSERT_FALSE(namen.filter(QStringLiteral("libQt6Widgets")).isEmpty()) << namen.join(u' ').toStdString();
    EXPECT_TRUE(spaete_unter(namen).isEmpty()) << spaete_unter(namen).join(u' ').toStdString();
}

TEST(Laden, ChartAndPreviewLoadTheirModulesFromBesideTheProgram) {
    const QString maps = QStringLiteral("/proc/self/maps");
    ASSERT_TRUE(spaete_unter(geladene(maps)).isEmpty()) << spaete_unter(geladene(maps)).join(u' ').toStdString();
    TDiagramm d;
    EXPECT_TRUE(d.bereit());
    TSeitenvorschau v;
    EXPECT_TRUE(v.bereit());
    const QStringList danach = geladene(maps);
    for (const char* name : {"libsalvorantes_diagramm.so", "libsalvorantes_druck.so"})
        EXPECT_TRUE(danach.contains(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(spaete_unter(danach).filter(QStringLiteral("libQt6Charts")).isEmpty());
    EXPECT_FALSE(spaete_unter(danach).filter(QStringLiteral("libQt6PrintSupport")).isEmpty());

    QString fehler;
    EXPECT_EQ(modul_laden(QStringLiteral("libsalvorantes_fehlt.so"), &fehler), nullptr);
    EXPECT_TRUE(fehler.contains(QStringLiteral("fehlt im Programmordner"))) << fehler.toStdString();
}

// The credits name every library that the programs and their modules link (their ELF NEEDED
// entries) or open themselves, each with its licence.
TEST(Laden, CreditsNameEveryLinkedOrOpenedLibraryWithItsLicence) {
    struct Eintrag {
        const char* datei;    // how the library's file name starts
        const char* name;     // its name in the credits
        const char* lizenz;   // its licence there
    };
    const Eintrag bekannt[] = {
        {"libQt6Charts", "Qt Charts", "GNU GPL 3"},
        {"libQt6", "Qt 6", "GNU LGPL 3"},
        {"libcrypto", "OpenSSL", "Apache License 2.0"},
        {"libsane", "SANE", "GNU GPL 2 oder später mit der SANE-Ausnahme"},
        {"libjpeg", "libjpeg-turbo", "IJG-Lizenz, BSD-Lizenz (3 Klauseln) und zlib-Lizenz"},
        {"libX11", "libX11", "MIT-Lizenz"},
        {"libxcb", "libxcb", "MIT-Lizenz"},
        {"libGLX", "libglvnd", "MIT-Lizenz"},
        {"libOpenGL", "libglvnd", "MIT-Lizenz"},
        {"libc.", "GNU C Library", "GNU LGPL 2.1 oder später"},
        {"libm.", "GNU C Library", "GNU LGPL 2.1 oder später"},
        {"ld-linux", "GNU C Library", "GNU LGPL 2.1 oder später"},
        {"libstdc++", "libstdc++", "GNU GPL 3 mit der GCC-Laufzeitausnahme"},
        {"libgcc_s", "libgcc_s", "GNU GPL 3 mit der GCC-Laufzeitausnahme"},
        {"libz.", "zlib", "zlib-Lizenz"},
    };
    const QString ordner = QFileInfo(QStringLiteral(SALVORANTES_PROGRAMM)).absolutePath();
    // Opened at first use, by name.
    QStringList bibliotheken = {QString::fromLatin1(kKryptoBibliothek), QStringLiteral("libsane.so.1"),
                                QStringLiteral("libjpeg.so.62")};
    for (const char* datei :
         {"Salvorantes", "Salvorantes_term", "libsalvorantes_diagramm.so", "libsalvorantes_druck.so"}) {
        QProcess p;
        p.start(QStringLiteral("readelf"), {QStringLiteral("-d"), ordner + u'/' + QString::fromLatin1(datei)});
        ASSERT_TRUE(p.waitForFinished(30000)) << datei;
        ASSERT_EQ(p.exitCode(), 0) << datei << p.readAllStandardError().constData();
        int gefunden = 0;
        for (const QByteArray& zeile : p.readAllStandardOutput().split('\n')) {
            if (!zeile.contains("(NEEDED)")) continue;
            const qsizetype a = zeile.indexOf('['), b = zeile.indexOf(']');
            const QString so = QString::fromLatin1(zeile.mid(a + 1, b - a - 1));
            ++gefunden;
            // The sanitizers' runtimes are in the test build only.
            if (so.startsWith(QStringLiteral("libasan")) || so.startsWith(QStringLiteral("libubsan"))) continue;
            bibliotheken << so;
        }
        EXPECT_GT(gefunden, 0) << datei;
    }
    for (const QString& so : bibliotheken) {
        const Eintrag* e = nullptr;
        for (const Eintrag& k : bekannt)
            if (!e && so.startsWith(QString::fromLatin1(k.datei))) e = &k;
        ASSERT_NE(e, nullptr) << "not in the credits: " << so.toStdString();
        const qsizetype stelle = kDankText.indexOf(QString::fromUtf8(e->name));
        ASSERT_GE(stelle, 0) << e->name;
        // The licence follows the name, before the next entry.
        const qsizetype ende = kDankText.indexOf(QStringLiteral("\n\n"), stelle);
        EXPECT_TRUE(kDankText.mid(stelle, ende - stelle).contains(QString::fromUtf8(e->lizenz)))
            << so.toStdString() << ": " << e->lizenz;
    }
}

class KryptoFehlt : public ProgrammOrdnerTest {
protected:
    void TearDown() override {
        passwort_bibliothek_setzen(kKryptoBibliothek);
        ProgrammOrdnerTest::TearDown();
    }
};

// Without libcrypto a digest matches nothing, neither the book's nor the fallback password,
// says so once, and no password is removed or set.
TEST_F(KryptoFehlt, ProtectedBookStaysClosedAndTheReasonIsShown) {
    const QString digest = passwort_digest(QStringLiteral("geheim"));
    ASSERT_EQ(digest.size(), kPasswortDigestLaenge);
    ASSERT_TRUE(passwort_oder_ersatz_passt(QStringLiteral("geheim"), digest, true));
    EXPECT_TRUE(meldungen.gezeigt.empty());

    passwort_bibliothek_setzen("libsalvorantes-gibt-es-nicht.so.0");
    EXPECT_FALSE(passwort_oder_ersatz_passt(QStringLiteral("geheim"), digest, true));
    EXPECT_EQ(meldungen.texte(), QStringList{kPasswortNichtPruefbar});
    EXPECT_FALSE(passwort_pruefen(QStringLiteral("geheim"), digest));
    EXPECT_TRUE(passwort_digest(QStringLiteral("neu")).isEmpty());
    // An older coded password needs no crypto library.
    EXPECT_TRUE(passwort_pruefbar(QStringLiteral("abc")));

    meldungen.gezeigt.clear();
    stamm_satz.passwort.set(digest);
    EXPECT_EQ(passwort_einstellen(QStringLiteral("geheim"), QStringLiteral("geheim")), PasswortAenderung::Fehler);
    EXPECT_EQ(stamm_satz.passwort.get(), digest);
    stamm_satz.passwort.clear();
    EXPECT_EQ(passwort_einstellen(QStringLiteral("neu"), QStringLiteral("neu")), PasswortAenderung::Fehler);
    EXPECT_TRUE(stamm_satz.passwort.get().isEmpty());
    EXPECT_EQ(meldungen.texte(), (QStringList{kPasswortNichtPruefbar, kPasswortNichtPruefbar}));
}

namespace {

// Every entry below `ordner` with its size, time and content.
QStringList ordnerstand(const QString& ordner) {
    QStringList r;
    QDirIterator it(ordner, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        QFile f(fi.filePath());
        const QByteArray inhalt = fi.isFile() && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        r << fi.filePath() + u' ' + QString::number(fi.size()) + u' ' +
                 QString::number(fi.lastModified().toMSecsSinceEpoch()) + u' ' +
                 QString::fromLatin1(QCryptographicHash::hash(inhalt, QCryptographicHash::Sha256).toHex());
    }
    r.sort();
    return r;
}

QProcessEnvironment programm_umgebung(const QString& daten, const QString& erstes_bild) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SALVORANTES_ERSTES_BILD"), erstes_bild);
    env.insert(QStringLiteral("SALVORANTES_DATEN"), daten);
    env.insert(QStringLiteral("XDG_DATA_HOME"), daten + QStringLiteral("/xdg"));
    return env;
}

// Reads the channel until `text` came or the process ended; what it read.
QByteArray warten_auf(QProcess& p, QProcess::ProcessChannel kanal, const char* text) {
    QByteArray aus;
    p.setReadChannel(kanal);
    while (!aus.contains(text) && (p.bytesAvailable() > 0 || p.waitForReadyRead(60000))) aus += p.readAll();
    return aus;
}

}  // namespace

// One main program per data folder. A second start while one runs says so and ends without
// touching a file (not even a temporary file the start-up would otherwise clear away); the
// first runs on. After the first was killed (-9), its lock is taken over: the next start opens.
TEST(Laden, ZweiterStartAufDemDatenordnerSagtEsUndEndet) {
    if (qEnvironmentVariable("ZWEITER_START_KIND") == QLatin1String("1")) {
        // The second start's first step, in a process of its own: the message, then the end.
        SkriptMeldungen meldungen;
        MeldungsSchicht* alt = meldungsschicht_setzen(&meldungen);
        const bool weiter = datenordner_allein_belegen();
        meldungsschicht_setzen(alt);
        EXPECT_FALSE(weiter);
        const QString ordner = QDir::cleanPath(qEnvironmentVariable("SALVORANTES_DATEN"));
        EXPECT_EQ(meldungen.texte(), QStringList{kLaeuftSchon.arg(ordner)});
        return;
    }
    QTemporaryDir daten;
    ASSERT_TRUE(daten.isValid());
    ASSERT_TRUE(buchordner(daten.path()));
    QProcess erster;
    erster.setProcessEnvironment(programm_umgebung(daten.path(), QStringLiteral("1")));
    erster.start(QStringLiteral(SALVORANTES_PROGRAMM), {});
    ASSERT_TRUE(erster.waitForStarted(10000));
    ASSERT_TRUE(warten_auf(erster, QProcess::StandardOutput, "erstes Bild").contains("erstes Bild"));
    ASSERT_TRUE(QFileInfo(daten.filePath(kSperrDatei)).isFile());
    // What a crashed write of a process that no longer runs left behind.
    const QString rest = daten.filePath(QStringLiteral("Laden.Sal.~salvorantes-999999999-1.tmp"));
    ASSERT_TRUE(schreiben(rest, "rest", 4));
    // What the first start writes behind its first paint (the data screen's counts) is done.
    QStringList vorher = ordnerstand(daten.path());
    for (int i = 0; i < 50; ++i) {
        QThread::msleep(100);
        const QStringList jetzt = ordnerstand(daten.path());
        if (jetzt == vorher) break;
        vorher = jetzt;
    }

    // The program itself: it says so (also on its error channel) and shows no main window.
    QProcess zweiter;
    zweiter.setProcessEnvironment(programm_umgebung(daten.path(), QStringLiteral("1")));
    zweiter.start(QStringLiteral(SALVORANTES_PROGRAMM), {});
    ASSERT_TRUE(zweiter.waitForStarted(10000));
    const QByteArray meldung = warten_auf(zweiter, QProcess::StandardError, "läuft bereits");
    EXPECT_TRUE(meldung.contains(kLaeuftSchon.trimmed().section(u'"', 0, 0).toLocal8Bit())) << meldung.constData();
    EXPECT_FALSE(zweiter.readAllStandardOutput().contains("erstes Bild"));
    zweiter.kill();
    zweiter.waitForFinished(5000);
    // Its first step in a child process: after the message it ends.
    QProcessEnvironment env = programm_umgebung(daten.path(), QString());
    env.remove(QStringLiteral("SALVORANTES_ERSTES_BILD"));
    env.insert(QStringLiteral("ZWEITER_START_KIND"), QStringLiteral("1"));
    QByteArray aus;
    EXPECT_TRUE(test_im_kindprozess(QStringLiteral("Laden.ZweiterStartAufDemDatenordnerSagtEsUndEndet"), env, aus))
        << aus.constData();
    EXPECT_EQ(ordnerstand(daten.path()), vorher);
    EXPECT_EQ(erster.state(), QProcess::Running);

    // kill -9: the lock file stays behind; the next start takes it over and opens normally.
    erster.kill();
    ASSERT_TRUE(erster.waitForFinished(10000));
    ASSERT_TRUE(QFileInfo::exists(daten.filePath(kSperrDatei)));
    QProcess dritter;
    dritter.setProcessEnvironment(programm_umgebung(daten.path(), QStringLiteral("beenden")));
    dritter.start(QStringLiteral(SALVORANTES_PROGRAMM), {});
    ASSERT_TRUE(dritter.waitForStarted(10000));
    EXPECT_TRUE(warten_auf(dritter, QProcess::StandardOutput, "erstes Bild").contains("erstes Bild"))
        << dritter.readAllStandardError().constData();
    ASSERT_TRUE(dritter.waitForFinished(30000));
    EXPECT_EQ(dritter.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(rest));  // that start cleared the leftover away
}
