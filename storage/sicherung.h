#pragma once
// Backup and restore of the program folder. A backup copies the whole program folder, with
// its subfolders, into the backup root followed by "_" and the day's date with "_" for the
// points; a restore copies chosen files of a backup folder back. Copies use QFile/QDir and
// std::filesystem, never a shell. Links are not followed: a link is copied as a link.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Default roots in the user's home folder: the one the dialog proposes and the one that
// switching the automatic backup on stores.
QString sicherung_vorgabe_dialog();  // ~/Salvorantes-Master Backup
QString sicherung_vorgabe_auto();    // ~/Salvorantes_Master_Backup
// True for an empty root or one of blanks only.
bool sicherung_wurzel_leer(const QString& wurzel);

// "dd.mm.yyyy" and the folder of the day: root + "_" + "dd_mm_yyyy".
QString sicherung_datum(const QDate& tag);
QString sicherungs_ordner(const QString& wurzel, const QDate& tag);

// The files a restore offers: the masks, and the regular files of a folder that match one of
// them (letter case ignored), in the order of the list.
QStringList wiederherstellungs_masken();
QStringList wiederherstellbare_dateien(const QString& ordner);

// True when `pfad` is `ordner` or lies below it; links of the existing part of both are
// resolved, so a link into the folder counts as inside.
bool liegt_in(const QString& pfad, const QString& ordner);
// Why a backup into `ordner` is refused (its message), nullopt when it may go there: a root
// that is not a full path, or one inside the program folder.
std::optional<QString> sicherungsziel_fehler(const QString& ordner);

// The target of a restore from `quelle`: the program folder's subfolder named like the last
// part of `quelle` (a book's document folder) when there is one, else the program folder.
QString wiederherstellungs_ziel(const QString& quelle);
// True for the program folder and its direct subfolders (no links).
bool wiederherstellungs_ziel_erlaubt(const QString& ziel);

// Progress of a copy: `beginn` with the number of files before the first one, `weiter` after
// each file; `weiter` returning false stops the copy after that file.
struct KopierBegleitung {
    std::function<void(int gesamt)> beginn;
    std::function<bool(int erledigt, int gesamt, const QString& datei)> weiter;
};
enum class KopierStatus { Fertig, Abgebrochen, Fehler };
struct KopierErgebnis {
    KopierStatus status = KopierStatus::Fertig;
    int dateien = 0;        // files (and links) copied
    QString fehler_datei;   // the file that failed
    QString fehler_text;    // the system's text
};
// Copies the folder `quelle` with everything in it into `ziel` (created when missing); a file
// already there is replaced. What was copied before a failure or a stop stays.
KopierErgebnis ordner_kopieren(const QString& quelle, const QString& ziel, const KopierBegleitung& begleitung = {});

enum class Sicherung { Gesichert, Abgelehnt, NichtGewuenscht, Abgebrochen, Fehler };
// A backup of the program folder into the day's folder of `wurzel`: refuses a target it may
// not use (with its message), asks first when the day's folder exists (No copies nothing),
// calls `vor_dem_kopieren` (the window shows itself), copies, and shows
// "Ihr Verzeichnis wurde komplett gesichert" on success or the failure; a stop shows nothing.
Sicherung datensicherung_ausfuehren(const QString& wurzel, const QDate& tag, const KopierBegleitung& begleitung = {},
                                    const std::function<void()>& vor_dem_kopieren = {});

// Copies the named files from `quelle` into `ziel` in the given order, each replacing the file
// of that name (letter case ignored) through a file written beside it. `je_datei` is called
// with both paths before each copy. Stops at the first file that cannot be restored and shows
// the failure; a source that is not a plain file (or a link) and a folder or link at the
// target stop it too. Refuses (with its message, copying nothing) a target other than the
// program folder or one of its direct subfolders.
struct WiederherstellErgebnis {
    int kopiert = 0;           // files restored
    bool vollstaendig = true;  // false: refused or stopped
};
WiederherstellErgebnis dateien_wiederherstellen(const QString& quelle, const QString& ziel, const QStringList& namen,
                                                const std::function<void(const QString& von, const QString& nach)>& je_datei = {});

// Reads again what a restore may have replaced: options (with the active book), master data,
// field labels and printer settings; the book's lists count as changed. (The colours are the
// appearance's: the window reads them.)
void nach_wiederherstellung_einlesen();

inline const QString kSicherungFertig = QStringLiteral("Ihr Verzeichnis wurde komplett gesichert");
inline const QString kWiederhergestellt = QStringLiteral("Dateien wurden wieder hergestellt");
inline const QString kWiederherstellFrage = QStringLiteral(
    "   Sie haben Dateien Wiederherstellen gewählt. \n   Falls Sie ein älteres Backup kopieren, werden   \n"
    "Ihre aktuellen Daten mit älteren Daten überschrieben.   \n        Möchten Sie den Kopiervorgang ausführen.      \n");
inline const QString kSicherungImProgrammordner = QStringLiteral(
    "\n  Das Zielverzeichnis liegt im Programmverzeichnis.  \n"
    "  Die Datensicherung würde das Verzeichnis in sich selbst kopieren.  \n"
    "  Bitte wählen Sie ein anderes Zielverzeichnis.  \n");
inline const QString kSicherungZielUngueltig = QStringLiteral(
    "\n  Bitte geben Sie das Zielverzeichnis mit vollständigem Pfad an.  \n");
inline const QString kWiederherstellZielUngueltig = QStringLiteral(
    "\n  Dateien werden nur in das Programmverzeichnis  \n  oder eines seiner Unterverzeichnisse wiederhergestellt.  \n");
// The question when the day's backup exists.
QString sicherung_vorhanden_frage(const QDate& tag);
// The failure messages.
QString sicherung_fehler_text(const KopierErgebnis& e);
QString wiederherstell_fehler_text(const QString& datei, const QString& fehler);
