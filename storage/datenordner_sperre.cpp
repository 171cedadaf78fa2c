#include "storage/datenordner_sperre.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/meldung.h"
#include "platform/pfad.h"
#include "storage/buch_texte.h"

namespace {
std::unique_ptr<QLockFile>& gehalten() {
    static std::unique_ptr<QLockFile> sperre;
    return sperre;
}
}  // namespace

bool ist_sperrdatei(const QString& dateiname) {
    // QLockFile takes a helper lock "<file>.rmlock" while it removes a stale lock.
    return dateiname == kSperrDatei || dateiname == kSperrDatei + QStringLiteral(".rmlock");
}

Sperre datenordner_sperren(const QString& ordner) {
    datenordner_freigeben();
    auto sperre = std::make_unique<QLockFile>(QDir(ordner).filePath(kSperrDatei));
    // Only a program that no longer runs leaves a stale lock: however long the program runs,
    // its lock stays its own.
    sperre->setStaleLockTime(0);
    bool genommen = sperre->tryLock(0);
    if (!genommen && sperre->error() == QLockFile::LockFailedError) {
        // A lock file that names no process (cut short by a power cut right after it was made)
        // would never count as stale. One that has stood for a while is no lock being written.
        const QString pfad = QDir(ordner).filePath(kSperrDatei);
        qint64 pid = 0;
        QString rechner, programm;
        if (!sperre->getLockInfo(&pid, &rechner, &programm)) {
            const QFileInfo fi(pfad);
            const bool alt = fi.exists() && std::abs(fi.lastModified().secsTo(QDateTime::currentDateTime())) > 10;
            // Gone meanwhile (its program has just ended), or an old one that names nobody.
            if (!fi.exists() || (alt && QFile::remove(pfad))) genommen = sperre->tryLock(0);
        }
    }
    if (genommen) {
        gehalten() = std::move(sperre);
        return Sperre::Genommen;
    }
    return sperre->error() == QLockFile::LockFailedError ? Sperre::Belegt : Sperre::Unmoeglich;
}

void datenordner_freigeben() { gehalten().reset(); }

bool datenordner_allein_belegen() {
    const QString ordner = daten_ordner_bestimmen();
    // A folder that cannot be made is reported by the start-up; without a lock file (a
    // read-only folder) the program runs as before.
    if (!QDir().mkpath(ordner) || datenordner_sperren(ordner) != Sperre::Belegt) return true;
    const QString text = kLaeuftSchon.arg(QDir::toNativeSeparators(QDir::cleanPath(ordner)));
    // Also for a start from a terminal or the autostart's log.
    std::fputs(text.trimmed().toLocal8Bit().constData(), stderr);
    std::fputs("\n", stderr);
    meldung(text, MeldungArt::Information);
    return false;
}
