/*
 * Launches a program as a detached process and turns a failed launch into a numeric code with a
 * German message. programm_starten yields the code and start_fehler_text maps it to the text, so
 * the two share only the number. For a missing file that is 2, which gives "Datei wurde nicht
 * gefunden."
 */
#include "start_fehler.h"

#include <QFileInfo>
#include <QProcess>

QString start_fehler_text(int code) {
    switch (code) {
        case 0:
            return QStringLiteral("Zuwenig Speicher, ausführbare Datei war zerstört, Relokationswerte waren ungültig");
        case 2: return QStringLiteral("Datei wurde nicht gefunden.");
        case 3: return QStringLiteral("Verzeichnis wurde nicht gefunden.");
        case 5:
            return QStringLiteral(
                "Fehler beim gemeinsamen Zugriff auf eine Datei im Netz oder Fehler beim Zugriff auf "
                "eine gesperrte Datei im Netz.");
        case 6: return QStringLiteral("Bibliothek forderte separate Datensegmente für jede Task an.");
        case 8: return QStringLiteral("Zuwenig Speicher, um die Anwendung zu starten.");
        case 10: return QStringLiteral("Falsche Windows-Version.");
        case 11:
            return QStringLiteral(
                "Ungültige ausführbare Datei. Entweder keine Windows-Anwendung oder Fehler in der EXE-Datei.");
        case 12: return QStringLiteral("Anwendung für ein anderes Betriebssystem.");
        case 13: return QStringLiteral("Anwendung für MS-DOS 4.0.");
        case 14: return QStringLiteral("Typ der ausführbaren Datei unbekannt.");
        case 15:
            return QStringLiteral("Versuch, eine Real-Mode-Anwendung (für eine frühere Windows-Version) zu laden.");
        case 16:
            return QStringLiteral(
                "Versuch, eine zweite Instanz einer ausführbaren Datei mit mehreren Datensegmenten, die "
                "nicht als nur lesbar gekennzeichnet waren, zu laden.");
        case 19:
            return QStringLiteral(
                "Versuch, eine komprimierte ausführbare Datei zu laden. Die Datei muß dekomprimiert "
                "werden, bevor sie geladen werden kann.");
        case 20:
            return QStringLiteral(
                "Ungültige dynamische Linkbibliothek (DLL). Eine der DLLs, die benötigt wurde, um die "
                "Anwendung auszuführen, war beschädigt.");
        case 21: return QStringLiteral("Anwendung benötigt Windows-32-Bit-Erweiterungen.");
        // Numbers in the gaps of the table, such as 1, 4 or 7, end here as well and give a null
        // QString.
        default: return {};
    }
}

// The absolute path is taken from the caller's current directory, so a relative `programm` is not
// looked up in `arbeitsordner`.
std::optional<int> programm_starten(const QString& programm, const QString& arbeitsordner) {
    const QFileInfo datei(programm);
    // Checked first because startDetached reports a failure only as false, which could not tell a
    // missing file from one that will not start. A directory counts as missing too.
    if (!datei.exists() || datei.isDir()) return kStartDateiFehlt;
    // An argument list, never a shell command line.
    if (!QProcess::startDetached(datei.absoluteFilePath(), QStringList(), arbeitsordner)) return kStartUngueltig;
    // Reached once the process has been started; its later exit code is not seen here.
    return std::nullopt;
}
