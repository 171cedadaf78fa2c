// A full disk, a crash in the middle of a write, and the temporary files writes leave.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstring>
#include <functional>
#include <unistd.h>
#include <sys/wait.h>

#include "appearance/farben.h"
#include "platform/gui/tfiltergrid.h"
#include "storage/buch.h"
#include "storage/buchverwaltung.h"
#include "storage/datei_ersetzen.h"
#include "storage/dateiarten.h"
#include "storage/einstellungen.h"
#include "storage/geordnet.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/haus.h"
#include "storage/medlab.h"
#include "storage/passwort.h"
#include "storage/reihen.h"
#include "storage/satz_datei.h"
#include "storage/sicherung.h"
#include "storage/stamm.h"
#include "storage/termine.h"
#include "storage/zuzahlung.h"
#include "tests/support/programmordner.h"
#include "tests/support/volle_platte.h"

namespace {

constexpr long kVoll = 64;         // every file of the cases is larger
constexpr long kPlatz = 1L << 30;  // room enough

// Writes the date as a length byte followed by its characters, without a terminating zero:
// "02.01.2024" becomes 10 and ten bytes. Latin-1 gives one byte per character, so the size serves
// for both. The buffer must reach at least to datum_offset + 1 + size, which is not checked.
void datum_setzen(char* satz, const Dateiart& art, const QString& datum) {
    const QByteArray b = datum.toLatin1();
    satz[art.datum_offset] = static_cast<char>(b.size());
    std::memcpy(satz + art.datum_offset + 1, b.constData(), static_cast<std::size_t>(b.size()));
}

// The mark goes into the last byte of an otherwise empty record, so two records can be told apart
// by more than their date. The date field must end before that byte.
QByteArray datierter_satz(const Dateiart& art, const QString& datum, char marke) {
    QByteArray s(art.satzgroesse, 0);
    datum_setzen(s.data(), art, datum);
    s[art.satzgroesse - 1] = marke;
    return s;
}

}  // namespace

class VollePlatteTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        aktives_buch = QStringLiteral("Anna");
        // Book and series get the same name, as the cases look for the files of both under Anna.
        messreihe_name = QStringLiteral("Anna");
    }
    QStringList temp_dateien() const {
        QStringList r;
        // Hidden files are listed too, so a leftover whose name starts with a dot is not missed.
        // Subfolders are not searched.
        for (const QString& n : QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden))
            if (ist_temp_datei(n)) r << n;
        return r;
    }
};

// Every routine that replaces a file: with the disk full it reports the failure and the file
// keeps its bytes; with room it succeeds (so the case is not vacuous).
TEST_F(VollePlatteTest, EveryRewriteReportsAFullDiskAndKeepsTheOldFile) {
    struct Fall {
        const char* name;
        QString datei;
        // Returns void because ASSERT_TRUE leaves its function with a plain return. A failed
        // assertion therefore ends only the preparation, not the test.
        std::function<void()> vorbereiten;
        std::function<bool()> aktion;
    };
    const Fall faelle[] = {
        {"master data", "Anna.sti",
         [] { ASSERT_TRUE(stamm_speichern()); },
         [] { stamm_satz.name.set(QStringLiteral("Neu")); return stamm_speichern(); }},
        {"options", kOptionenDatei,
         [] { ASSERT_TRUE(optionen_speichern()); },
         [] { optionen_satz.buch_name.set(QStringLiteral("Bert")); return optionen_speichern(); }},
        {"password", "Anna.sti",
         [] { ASSERT_TRUE(stamm_speichern()); },
         [] { return passwort_einstellen(QStringLiteral("geheim"), QStringLiteral("geheim")) == PasswortAenderung::Gesetzt; }},
        {"new book", kOptionenDatei,
         [] { optionen_satz.buch_name.set(QStringLiteral("Anna")); ASSERT_TRUE(optionen_speichern()); },
         // A name of its own for each run (the child's process id).
         [] { return buchdateien_anlegen(QStringLiteral("Neu%1").arg(::getpid())).vollstaendig(); }},
        {"series insert in the middle", "Anna.blt",
         [] {
             // The dates leave a gap at 02.01.2024, so the record of the action belongs between
             // two others and cannot simply be appended.
             for (const char* d : {"01.01.2024", "03.01.2024", "05.01.2024"}) {
                 const QByteArray s = datierter_satz(dateiart::blt, QString::fromLatin1(d), 'x');
                 // blt_speichern takes its record from the global, so the bytes are copied there.
                 // The struct must not be larger than the record size of dateiart::blt, or the
                 // copy would read past the end of s.
                 std::memcpy(&blutdruck_satz, s.constData(), sizeof blutdruck_satz);
                 ASSERT_TRUE(blt_speichern());
             }
         },
         [] {
             const QByteArray s = datierter_satz(dateiart::blt, QStringLiteral("02.01.2024"), 'm');
             std::memcpy(&blutdruck_satz, s.constData(), sizeof blutdruck_satz);
             return blt_speichern();
         }},
        {"sort", "Anna.Sal",
         [this] {
             // The later date stands first, so the sort has something to do and must rewrite the
             // file.
             datei_schreiben("Anna.Sal", datierter_satz(dateiart::sal, "02.01.2024", 'b') +
                                             datierter_satz(dateiart::sal, "01.01.2024", 'a'));
         },
         [this] { return geordnet_sortieren(dateiart::sal, pfad("Anna.Sal"), pfad("Anna.aes"), 1) == SortErgebnis::Sortiert; }},
        {"colours", kFarbenDatei,
         [] { farben_anlegen(); ASSERT_TRUE(farben_speichern()); },
         [] { farb_satz.hauptfenster_farbe ^= 0x123456; return farben_speichern(); }},
        {"grid export", "Liste.txt",
         [this] { datei_schreiben("Liste.txt", "alt\r\n"); },
         [this] { return export_schreiben(pfad("Liste.txt"), QStringList(40, QStringLiteral("Zeile#Wert"))); }},
        {"restore", "Anna.zuz",
         [this] {
             // The old file and the backup differ in size and content, so a successful restore is
             // sure to change the file.
             datei_schreiben("Anna.zuz", QByteArray(100, 'o'));
             ASSERT_TRUE(QDir().mkpath(pfad("Sich")));
             datei_schreiben("Sich/Anna.zuz", QByteArray(4096, 'n'));
         },
         [this] { return dateien_wiederherstellen(pfad("Sich"), daten_pfad, {QStringLiteral("Anna.zuz")}).vollstaendig; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        f.vorbereiten();
        const QByteArray vorher = datei_lesen(f.datei);
        // Catches a preparation that wrote nothing; an empty old file would make the comparisons
        // below meaningless.
        ASSERT_FALSE(vorher.isEmpty());
        // The action runs in a child process, so what it changes in the globals is lost with the
        // child. The run with enough room therefore starts from the same memory as this one.
        EXPECT_EQ(bei_voller_platte(kVoll, f.aktion), KindErgebnis::Misserfolg);
        EXPECT_EQ(datei_lesen(f.datei), vorher);
        // The failed write must also have removed its own temporary file.
        EXPECT_EQ(temp_dateien(), QStringList());
        EXPECT_EQ(bei_voller_platte(kPlatz, f.aktion), KindErgebnis::Erfolg);
        // The changed bytes prove that the action really writes this file and does not just return
        // true.
        EXPECT_NE(datei_lesen(f.datei), vorher);
    }
}

// A protected book keeps its password when storing a new one fails: it does not open without.
TEST_F(VollePlatteTest, AFailedPasswordChangeLeavesTheBookProtected) {
    ASSERT_TRUE(stamm_speichern());  // creates the book's record
    // The digest is put into the record directly, so the setup does not depend on
    // passwort_einstellen, which is under test here.
    stamm_satz.passwort.set(passwort_digest(QStringLiteral("alt")));
    ASSERT_TRUE(stamm_speichern());
    // Entering the password the book already has removes it, hence Entfernt. The limit makes
    // storing the record without a password fail.
    EXPECT_EQ(bei_voller_platte(kVoll, [] {
                  return passwort_einstellen(QStringLiteral("alt"), QStringLiteral("alt")) == PasswortAenderung::Entfernt;
              }),
              KindErgebnis::Misserfolg);
    // Read again from disk, so the check below sees the stored password and not the one still in
    // memory.
    ASSERT_TRUE(stamm_lesen());
    EXPECT_TRUE(passwort_pruefen(QStringLiteral("alt"), stamm_satz.passwort.get()));
}

// A failed or short append leaves the file byte for byte as it was, a partial tail included.
TEST_F(VollePlatteTest, AFailedAppendCutsTheFileBack) {
    constexpr int kGroesse = 100;
    // rest is the length of a broken record at the end, platz_danach the room beyond the present
    // size. An append replaces such a tail: in the last case the file has 230 bytes and may grow
    // to 280, but the new record would run from 200 to 300. It fails, and the 30 bytes of the tail
    // must be back afterwards.
    const struct { const char* name; int rest; long platz_danach; } faelle[] = {
        {"no room at all", 0, 0},
        {"half a record of room", 0, kGroesse / 2},
        {"over a partial tail", 30, kGroesse / 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QByteArray vorher = QByteArray(2 * kGroesse, 'a') + QByteArray(f.rest, 'r');
        datei_schreiben("Reihe.dat", vorher);
        SatzDatei d(pfad("Reihe.dat"), kGroesse);
        const QByteArray neu(kGroesse, 'n');
        EXPECT_EQ(bei_voller_platte(vorher.size() + f.platz_danach, [&] { return d.anhaengen(neu.constData()); }),
                  KindErgebnis::Misserfolg);
        EXPECT_EQ(datei_lesen("Reihe.dat"), vorher);
        EXPECT_EQ(bei_voller_platte(kPlatz, [&] { return d.anhaengen(neu.constData()); }), KindErgebnis::Erfolg);
        // With room the tail is gone and the new record starts at 200, on a record boundary.
        EXPECT_EQ(datei_lesen("Reihe.dat"), QByteArray(2 * kGroesse, 'a') + neu);
    }
}

// A first store into a missing file that fails on a full disk leaves no file behind, not even
// an empty one; with room it creates the file.
TEST_F(VollePlatteTest, AFailedFirstStoreLeavesNoEmptyFile) {
    struct Fall {
        const char* name;
        QString datei;
        std::function<bool()> speichern;
    };
    // The stores write whatever the global records hold at the moment, since only the presence of
    // the file is checked. Every case has a file of its own, so none finds one made by a case
    // before.
    const Fall faelle[] = {
        {"visit", "Anna.Sal", [] { return buch_speichern(); }},
        {"series", "Anna.blt", [] { return blt_speichern(); }},
        {"co-payment", "Anna.zuz", [] { return zuz_speichern(); }},
        {"co-payment defaults", "Zuza_Stamm.zst", [] { return zuza_stamm_speichern(); }},
        {"archive", "Anna.arc", [] { return arc_speichern(archiv_satz); }},
        {"vaccination", "Anna.ipf", [] { return impf_speichern(); }},
        {"home pharmacy link", kHausDatei, [] { return haus_speichern(); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_FALSE(existiert(f.datei));
        // No byte fits: the file is created, its record is not.
        EXPECT_EQ(bei_voller_platte(0, f.speichern), KindErgebnis::Misserfolg);
        // A file left here with 0 bytes would pass for an existing one at the next call.
        EXPECT_FALSE(existiert(f.datei));
        EXPECT_EQ(temp_dateien(), QStringList());
        EXPECT_EQ(bei_voller_platte(kPlatz, f.speichern), KindErgebnis::Erfolg);
        EXPECT_TRUE(existiert(f.datei));
    }
}

// Temporary files name the writing process; the start-up's cleanup removes those of ended
// processes only, and never a data file (".aes" copies included).
TEST_F(VollePlatteTest, LeftoversOfEndedProcessesAreRemoved) {
    // A child that ends at once gives a process id that did exist and is now free. It has to be
    // waited for, because until then the ended process still holds its entry in the process table.
    // _exit keeps the child from running the exit handlers of the test program.
    const pid_t beendet = ::fork();
    if (beendet == 0) ::_exit(0);
    ASSERT_GT(beendet, 0);
    ::waitpid(beendet, nullptr, 0);

    // The name is that of the data file with the process id built in: for process 4711 it is
    // Anna.Sal.~salvorantes-4711-1.tmp.
    const QString tot = QStringLiteral("Anna.Sal.~salvorantes-%1-1.tmp").arg(beendet);
    // Made by the routine the program itself uses, so it carries the id of this running process.
    const QString lebend = QFileInfo(temp_pfad_fuer(pfad("Anna.Sal"))).fileName();
    EXPECT_EQ(temp_datei_prozess(lebend), static_cast<qint64>(::getpid()));
    EXPECT_EQ(temp_datei_prozess(tot), static_cast<qint64>(beendet));
    // Near misses: the pattern must stand at the very end of the name and must have a file name
    // before it. A plain .tmp or .aes ending is not enough.
    for (const char* kein : {"Anna.Sal", "Anna.aes", "Salvorantes.aes", "Anna.tmp", "x.~salvorantes-12-1.tmp.Sal",
                             ".~salvorantes-12-1.tmp"})
        EXPECT_FALSE(ist_temp_datei(QString::fromLatin1(kein))) << kein;

    ASSERT_TRUE(QDir().mkpath(pfad("Anna")));
    for (const QString& n : {tot, lebend, QStringLiteral("Anna.aes"), QStringLiteral("Anna.Sal"),
                             QStringLiteral("Anna/") + tot})
        datei_schreiben(n, "x");
    // Two of the five files go: the one of the ended process in the data folder and its twin in
    // the subfolder Anna, so the cleanup looks into subfolders too.
    EXPECT_EQ(temp_reste_entfernen(daten_pfad), 2);
    EXPECT_FALSE(existiert(tot));
    EXPECT_FALSE(existiert(QStringLiteral("Anna/") + tot));
    EXPECT_TRUE(existiert(lebend));  // a running instance keeps its files
    EXPECT_TRUE(existiert(QStringLiteral("Anna.aes")));
    EXPECT_TRUE(existiert(QStringLiteral("Anna.Sal")));
}

// Several files replaced together: when the last rename fails, the ones before get their old
// content back.
TEST_F(VollePlatteTest, FilesReplacedTogetherAreAllOrNone) {
    // a.dat exists and b.dat does not, which covers both ways back: old content is restored, and a
    // file that was missing stays missing.
    datei_schreiben("a.dat", "alt a");
    ErsatzDatei a(pfad("a.dat")), b(pfad("b.dat"));
    // These assertions come before the hook is set, so leaving the test early cannot leave the
    // hook behind.
    ASSERT_TRUE(a.oeffnen() && a.schreiben(QByteArray("neu a")));
    ASSERT_TRUE(b.oeffnen() && b.schreiben(QByteArray("neu b")));
    const QString b_pfad = pfad("b.dat");
    // The hook is asked with the target path and refuses b.dat, which makes the second replacement
    // fail after the first is done. The call returns the hook before it, which must be put back,
    // as this one refers to local variables of the test.
    const ErsetzenPruefung alt = ersetzen_pruefung_setzen([&](const QString& p) { return p != b_pfad; });
    EXPECT_FALSE(dateien_gemeinsam_ersetzen({&a, &b}));
    ersetzen_pruefung_setzen(alt);
    EXPECT_EQ(datei_lesen("a.dat"), "alt a");
    EXPECT_FALSE(existiert("b.dat"));
    EXPECT_EQ(temp_dateien(), QStringList());
}
