/*
 * Checks reading ahead: a worker reads a set of files before anyone asks, and the result is handed
 * out later. vorab_starten takes the list of files and the read function, vorab_nehmen gives the
 * result once and only for the same list with unchanged files, and vorab_verwerfen drops it. There
 * is one such read for the whole program, so a new start replaces the one before and the fixture
 * drops what is left after each test. The last test passes a VorabLesung instead of a plain
 * function, to watch helping and breaking off.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "storage/satz_datei.h"
#include "storage/vorab_lesen.h"

namespace {

class VorabLesenTest : public ::testing::Test {
protected:
    void SetUp() override { schreiben(a(), "AAAA"); }
    // The read function uses members of the fixture, so no read may be left when the object goes
    // away.
    void TearDown() override { vorab_verwerfen(); }

    QString a() const { return dir.filePath(QStringLiteral("a.dat")); }
    QString b() const { return dir.filePath(QStringLiteral("b.dat")); }  // missing unless a case makes it
    static void schreiben(const QString& pfad, const QByteArray& inhalt) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(inhalt), inhalt.size());
    }
    // Starts a read of a and b that gives the content of a, counting the reads.
    void starten() {
        // The number before the start tells when the new read has begun. The wait below also ends
        // when no read is held any more, so it cannot hang on a start that came to nothing.
        const int vorher = gelesen;
        // The path is worked out here and copied into the function; of the fixture the worker
        // touches only the atomic counter.
        vorab_starten({a(), b()}, [this, pfad = a()]() -> std::optional<std::any> {
            // Counted before the file is opened: the waiting test learns that the read has begun,
            // not that it is finished.
            ++gelesen;
            QFile f(pfad);
            if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
            return std::any(f.readAll());
        });
        // The change of a case comes after the state of the files was taken.
        while (gelesen == vorher && vorab_vorhanden()) std::this_thread::yield();
    }
    static std::optional<QByteArray> genommen(const std::vector<QString>& dateien) {
        const std::optional<std::any> r = vorab_nehmen(dateien);
        if (!r) return std::nullopt;
        // Every read in these tests that is taken through here holds a QByteArray; another type
        // would throw.
        return std::any_cast<QByteArray>(*r);
    }

    QTemporaryDir dir;
    std::atomic<int> gelesen{0};
};

}  // namespace

TEST_F(VorabLesenTest, GenommenNurVonDenselbenUnveraendertenDateienUndEinmal) {
    starten();
    EXPECT_TRUE(vorab_vorhanden());
    EXPECT_EQ(genommen({a(), b()}), QByteArray("AAAA"));
    EXPECT_FALSE(vorab_vorhanden());
    EXPECT_EQ(genommen({a(), b()}), std::nullopt);  // used once
    // Asking in vain does not start a second read.
    EXPECT_EQ(gelesen, 1);

    // Every change after the read means the reader reads itself.
    const struct {
        const char* was;
        std::function<void(const QString& a, const QString& b)> aendern;
    } faelle[] = {
        {"other files", nullptr},
        {"size", []([[maybe_unused]] const QString& a, [[maybe_unused]] const QString& b) { schreiben(a, "AAAAB"); }},
        {"same size, new time", []([[maybe_unused]] const QString& a, [[maybe_unused]] const QString& b) {
             // Four bytes as before, so only the time can give the change away. It is set 100
             // seconds back, because two writes in quick succession might get the same time.
             schreiben(a, "BBBB");
             QFile f(a);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-100), QFileDevice::FileModificationTime));
         }},
        {"a missing file made", []([[maybe_unused]] const QString& a, [[maybe_unused]] const QString& b) { schreiben(b, "X"); }},
        {"replaced", []([[maybe_unused]] const QString& a, [[maybe_unused]] const QString& b) {
             // The new file has the same name and size as the old one but is a different file.
             schreiben(a + QStringLiteral(".neu"), "CCCC");
             QFile::remove(a);
             QFile::rename(a + QStringLiteral(".neu"), a);
         }},
        {"a write of this program", []([[maybe_unused]] const QString& a, [[maybe_unused]] const QString& b) {
             // The append goes to a file that is not in the list, and a and b stay as they are.
             // Any write through SatzDatei is enough to make the read unusable.
             const QByteArray satz("D");
             ASSERT_TRUE(SatzDatei(b + QStringLiteral(".anders"), 1).anhaengen(satz.constData()));
         }},
    };
    for (const auto& f : faelle) {
        // One of the cases creates b, which must be missing again for the next.
        QFile::remove(b());
        starten();
        EXPECT_TRUE(genommen({a(), b()}).has_value()) << f.was;  // unchanged: taken
        // The check before has used up its read, so the change needs a fresh one.
        starten();
        if (f.aendern) f.aendern(a(), b());
        // The case without a change asks for a alone instead: part of the list does not count as
        // the same list.
        const std::vector<QString> dateien = f.aendern ? std::vector<QString>{a(), b()} : std::vector<QString>{a()};
        EXPECT_EQ(genommen(dateien), std::nullopt) << f.was;
    }
}

TEST_F(VorabLesenTest, EinFehlgeschlagenesLesenGibtNichts) {
    vorab_starten({a()}, []() -> std::optional<std::any> { return std::nullopt; });
    EXPECT_EQ(vorab_nehmen({a()}), std::nullopt);
    // A new start drops the read before it.
    starten();
    // The files of the first read are unchanged; it is refused only because the second start took
    // its place.
    vorab_starten({b()}, [] { return std::optional<std::any>(std::any(QByteArray("B"))); });
    EXPECT_EQ(genommen({a(), b()}), std::nullopt);
}

// The taker of the read reads what is left beside the worker instead of only waiting for it,
// and a drop lets the worker end early. The worker of each case waits (at most 5 s) until one
// of its hooks ran and notes which.
TEST_F(VorabLesenTest, DerNehmerHilftMitUndEinVerwerfenBrichtAb) {
    const struct {
        const char* was;
        std::function<std::optional<QByteArray>()> beenden;
        char gesehen;  // 'H' helped, 'A' broken off
        std::optional<QByteArray> ergebnis;
    } faelle[] = {
        {"taken", [this] { return genommen({a()}); }, 'H', QByteArray("H")},
        {"taken for other files", [this] { return genommen({b()}); }, 'A', std::nullopt},
        {"dropped", [] {
             vorab_verwerfen();
             return std::optional<QByteArray>();
         }, 'A', std::nullopt},
        {"a new start", [this] {
             vorab_starten({b()}, [] { return std::optional<std::any>(std::any(QByteArray("B"))); });
             return genommen({b()});
         }, 'A', QByteArray("B")},
    };
    for (const auto& f : faelle) {
        // The flags are shared pointers copied into each hook, so they live as long as the last
        // hook that uses them, whichever thread that runs on.
        auto geholfen = std::make_shared<std::atomic<bool>>(false);
        auto abgebrochen = std::make_shared<std::atomic<bool>>(false);
        auto gesehen = std::make_shared<std::atomic<char>>('-');
        VorabLesung teile;
        teile.lesen = [=]() -> std::optional<std::any> {
            // Waits in steps of 1 ms, at most 5000 of them. If no hook runs, the worker notes '-'
            // and the case fails instead of hanging.
            for (int i = 0; i < 5000 && !*geholfen && !*abgebrochen; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            *gesehen = *geholfen ? 'H' : *abgebrochen ? 'A' : '-';
            return std::any(QByteArray(1, *gesehen));
        };
        // Run by the taker while the worker is still busy; the flag lets the worker finish, and
        // the result becomes "H".
        teile.mithelfen = [=] { *geholfen = true; };
        teile.abbrechen = [=] { *abgebrochen = true; };
        vorab_starten({a()}, std::move(teile));
        EXPECT_EQ(f.beenden(), f.ergebnis) << f.was;
        // Has to come before the check below, which needs the worker to have noted what it saw.
        vorab_verwerfen();
        EXPECT_EQ(gesehen->load(), f.gesehen) << f.was;
    }
}
