// What the program loads only at its first use: the libraries of charts, printing, scanning,
// passwords and pictures are not in the process at the main window's first paint; the
// modules are found beside the program and load their Qt module then; a missing crypto
// library never lets a protected book open.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/gui/modul.h"
#include "platform/gui/tdiagramm.h"
#include "platform/gui/tseitenvorschau.h"
#include "tests/support/programmordner.h"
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
