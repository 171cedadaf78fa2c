/*
 * Replaces files so that a failed write leaves the old content in place. ErsatzDatei writes a
 * temporary file beside its target; the order is oeffnen, writing, then uebernehmen, which calls
 * fertigstellen and renames the file over the target. What was not taken over is removed by
 * verwerfen, at the latest in the destructor. dateien_gemeinsam_ersetzen prepares several files
 * before the first rename and rolls back on failure. Temporary names carry the process id, by
 * which temp_reste_entfernen recognises leftovers of ended processes.
 */
#include "storage/datei_ersetzen.h"
#include "storage/platte.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <signal.h>
#include <unistd.h>

namespace {

// Holds the check that umbenennen asks before a rename; while it is empty, renames go straight
// through.
ErsetzenPruefung& pruefung() {
    static ErsetzenPruefung p;
    return p;
}

QString system_text(int fehlernummer) { return QString::fromLocal8Bit(std::strerror(fehlernummer)); }

bool umbenennen(const QString& von, const QString& nach, QString* fehler) {
    // A refusal looks like an input/output error to the caller, and nothing has been renamed yet.
    if (pruefung() && !pruefung()(nach)) {
        if (fehler) *fehler = system_text(EIO);
        return false;
    }
    // rename swaps the new file in as one step, so a reader finds either the old or the new
    // content. It works only within one file system.
    if (::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) == 0) return true;
    if (fehler) *fehler = system_text(errno);
    return false;
}

bool prozess_laeuft(qint64 pid) {
    // kill takes 0 and negative numbers for process groups, so they must not reach it.
    if (pid <= 0) return false;
    if (pid == ::getpid()) return true;
    // Signal 0 sends nothing and just tests whether the process exists. EPERM means that it exists
    // but may not be signalled.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The fixed part of every temporary file's name.
constexpr QLatin1StringView kTempMarke(".~salvorantes-");

const QRegularExpression& temp_muster() {
    // Takes a name such as "Bernd.Sal.~salvorantes-4711-3.tmp" and captures 4711. The limit of ten
    // digits keeps the number within qint64.
    static const QRegularExpression re(QStringLiteral("^.+") + QRegularExpression::escape(kTempMarke) +
                                       QStringLiteral("(\\d{1,10})-\\d+\\.tmp$"));
    return re;
}

}  // namespace

QString temp_pfad_fuer(const QString& pfad) {
    // The counter keeps names apart between threads, the process id between processes. The form
    // must match temp_muster, or leftovers would not be recognised.
    static std::atomic<int> zaehler{0};
    return pfad + kTempMarke + QStringLiteral("%1-%2.tmp").arg(::getpid()).arg(++zaehler);
}

std::optional<qint64> temp_datei_prozess(const QString& dateiname) {
    // Every name the pattern takes holds its fixed part: the others need no match.
    if (!dateiname.contains(kTempMarke)) return std::nullopt;
    const QRegularExpressionMatch m = temp_muster().match(dateiname);
    if (!m.hasMatch()) return std::nullopt;
    return m.captured(1).toLongLong();
}

int temp_reste_entfernen(const QString& ordner) {
    int entfernt = 0;
    // The names only, unsorted (no file's details are needed to pick the leftovers), and the
    // leftovers removed once the folder has been read.
    auto aufraeumen = [&](const QString& o) {
        QStringList reste;
        QDirIterator it(o, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
        while (it.hasNext()) {
            it.next();
            const auto pid = temp_datei_prozess(it.fileName());
            // Files of a running process, this one included, may still be in use and stay.
            if (pid && !prozess_laeuft(*pid)) reste << it.filePath();
        }
        for (const QString& pfad : reste)
            if (QFile::remove(pfad)) ++entfernt;
    };
    aufraeumen(ordner);
    QDirIterator unter(ordner, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
    while (unter.hasNext()) aufraeumen(unter.next());
    return entfernt;
}

ErsetzenPruefung ersetzen_pruefung_setzen(ErsetzenPruefung p) {
    ErsetzenPruefung alt = std::move(pruefung());
    pruefung() = std::move(p);
    return alt;
}

// ---------------------------------------------------------------------------------------

ErsatzDatei::ErsatzDatei(const QString& pfad, Verweis verweis) : pfad_(pfad), ziel_(pfad) {
    const QFileInfo fi(pfad);
    // The link's target becomes the file to replace, so the link survives; otherwise the rename
    // puts a plain file in the link's place.
    if (fi.isSymLink() && verweis == Verweis::Folgen) ziel_ = fi.symLinkTarget();
    // Formed from ziel_, not pfad_: the temporary file must lie in the target's own folder for the
    // rename to work.
    temp_ = temp_pfad_fuer(ziel_);
}

ErsatzDatei::~ErsatzDatei() { verwerfen(); }

bool ErsatzDatei::scheitern(const QString& text) {
    // The first error is kept because it names the cause; later calls would merely report that the
    // file is not open.
    if (fehler_.isEmpty()) fehler_ = text;
    if (datei_.isOpen()) datei_.close();
    QFile::remove(temp_);
    return false;
}

bool ErsatzDatei::oeffnen() {
    datei_.setFileName(temp_);
    if (!datei_.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return scheitern(datei_.errorString());
    const QFileInfo alt(ziel_);
    // A link replaced gives nothing of its target to the new file.
    if (alt.exists() && !alt.isSymLink()) datei_.setPermissions(alt.permissions());
    return true;
}

bool ErsatzDatei::schreiben(const char* daten, qint64 laenge) {
    if (!datei_.isOpen()) return scheitern(QStringLiteral("Die Datei ist nicht geöffnet."));
    if (datei_.write(daten, laenge) != laenge) return scheitern(datei_.errorString());
    return true;
}

bool ErsatzDatei::fertigstellen() {
    // Lets uebernehmen call this again after dateien_gemeinsam_ersetzen has already prepared the
    // file.
    if (fertig_) return true;
    if (!datei_.isOpen()) return scheitern(fehler_.isEmpty() ? QStringLiteral("Die Datei ist nicht geöffnet.") : fehler_);
    // A buffered write that failed shows only here: flush and the device's error are checked.
    if (!datei_.flush() || datei_.error() != QFileDevice::NoError) return scheitern(datei_.errorString());
    // The data must reach the disk before the rename; after a power failure the target could
    // otherwise be empty or partial.
    if (QString text; !daten_syncen(datei_, &text)) return scheitern(text);
    datei_.close();
    if (datei_.error() != QFileDevice::NoError) return scheitern(datei_.errorString());
    fertig_ = true;
    return true;
}

bool ErsatzDatei::uebernehmen() {
    if (!fertigstellen()) return false;
    QString text;
    if (!umbenennen(temp_, ziel_, &text)) return scheitern(text);
    // temp_ names nothing any more, so verwerfen, also when called from the destructor, has to do
    // nothing from here on.
    uebernommen_ = true;
    // Makes the rename itself durable; the new content is in place either way.
    (void)ordner_syncen(ziel_);
    return true;
}

void ErsatzDatei::verwerfen() {
    if (uebernommen_) return;
    if (datei_.isOpen()) datei_.close();
    QFile::remove(temp_);
    fertig_ = false;
}

bool datei_ersetzen(const QString& pfad, const std::function<bool(QIODevice&)>& schreiber, QString* fehler,
                    Verweis verweis) {
    ErsatzDatei d(pfad, verweis);
    const bool ok = d.oeffnen() && schreiber(d.geraet()) && d.uebernehmen();
    if (!ok) {
        // The schreiber writes to the device directly, past ErsatzDatei::schreiben, so its failure
        // may be known to the device alone.
        if (fehler) *fehler = d.fehler().isEmpty() ? d.geraet().errorString() : d.fehler();
        d.verwerfen();
    }
    return ok;
}

bool datei_ersetzen(const QString& pfad, const QByteArray& inhalt, QString* fehler, Verweis verweis) {
    return datei_ersetzen(
        pfad, [&](QIODevice& aus) { return aus.write(inhalt) == inhalt.size(); }, fehler, verweis);
}

bool datei_kopieren(const QString& von, const QString& nach, QString* fehler) {
    QFile ein(von);
    if (!ein.open(QIODevice::ReadOnly)) {
        if (fehler) *fehler = ein.errorString();
        return false;
    }
    QString lesefehler;
    const bool ok = datei_ersetzen(nach, [&](QIODevice& aus) {
        // Blocks of 1 MiB (1 << 20 bytes) limit the memory used. An empty source skips the loop
        // and gives an empty copy.
        while (!ein.atEnd()) {
            const QByteArray block = ein.read(1 << 20);
            if (ein.error() != QFileDevice::NoError) {
                lesefehler = ein.errorString();
                return false;
            }
            if (aus.write(block) != block.size()) return false;
        }
        return true;
    }, fehler);
    // A read error belongs to the source; the text set by datei_ersetzen comes from the target's
    // side and would hide it.
    if (!lesefehler.isEmpty() && fehler) *fehler = lesefehler;
    return ok;
}

bool dateien_gemeinsam_ersetzen(std::initializer_list<ErsatzDatei*> dateien, QString* fehler) {
    auto alle_verwerfen = [&](const QString& text) {
        for (ErsatzDatei* d : dateien) d->verwerfen();
        if (fehler) *fehler = text;
        return false;
    };
    // All contents are written out before any rename, so a full disk shows while the old files are
    // still in place.
    for (ErsatzDatei* d : dateien)
        if (!d->fertigstellen()) return alle_verwerfen(d->fehler());

    // The old files stay reachable under a temporary name until every new one is in place.
    struct Alt { QString ziel, aufbewahrt; };
    std::vector<Alt> alte;
    auto aufbewahrte_entfernen = [&] {
        for (const Alt& a : alte)
            if (!a.aufbewahrt.isEmpty()) QFile::remove(a.aufbewahrt);
    };
    for (ErsatzDatei* d : dateien) {
        Alt a{d->ziel(), {}};
        if (QFileInfo::exists(a.ziel)) {
            a.aufbewahrt = temp_pfad_fuer(a.ziel);
            // A hard link keeps the old content reachable without copying it; the copy steps in
            // where linking fails.
            if (::link(QFile::encodeName(a.ziel).constData(), QFile::encodeName(a.aufbewahrt).constData()) != 0 &&
                !datei_kopieren(a.ziel, a.aufbewahrt)) {
                aufbewahrte_entfernen();
                return alle_verwerfen(system_text(errno));
            }
        }
        alte.push_back(a);
    }
    // Counts the files already taken over. If the third of three fails, i is 2 and entries 0 and 1
    // are put back.
    std::size_t i = 0;
    for (ErsatzDatei* d : dateien) {
        if (!d->uebernehmen()) {
            const QString text = d->fehler();
            // Back to the old state: what was renamed gets its old content again.
            bool zurueck = true;
            for (std::size_t k = 0; k < i; ++k) {
                const Alt& a = alte[k];
                // An empty name means there was no old file, so going back means removing the new
                // one. A restored entry is cleared, as its kept name is gone.
                if (a.aufbewahrt.isEmpty()) QFile::remove(a.ziel);
                else if (::rename(QFile::encodeName(a.aufbewahrt).constData(), QFile::encodeName(a.ziel).constData()) == 0)
                    alte[k].aufbewahrt.clear();
                else zurueck = false;
            }
            // An old file that could not go back may be the only copy of its content: it leaves
            // the temporary name, which the start-up clean-up removes, for "<file>.rettung".
            if (zurueck) aufbewahrte_entfernen();
            QString gerettet;
            for (std::size_t k = 0; k < i; ++k) {
                const Alt& a = alte[k];
                if (a.aufbewahrt.isEmpty()) continue;
                QString ziel = a.ziel + QStringLiteral(".rettung");
                // An earlier rescue file is not overwritten: when "Bernd.Sal.rettung" exists,
                // "Bernd.Sal.rettung2" is tried next.
                for (int n = 2; QFileInfo::exists(ziel); ++n) ziel = a.ziel + QStringLiteral(".rettung%1").arg(n);
                gerettet += QStringLiteral("\n") +
                            (QFile::rename(a.aufbewahrt, ziel) ? ziel : a.aufbewahrt);
            }
            // verwerfen passes over files already taken over, so this removes the temporary files
            // of the others and leaves the restored targets alone.
            return alle_verwerfen(gerettet.isEmpty() ? text
                                                     : text + QStringLiteral("\nDer alte Inhalt liegt in:") + gerettet);
        }
        ++i;
    }
    aufbewahrte_entfernen();
    return true;
}
