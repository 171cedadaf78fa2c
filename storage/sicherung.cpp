/*
 * Saves the program folder to a dated folder and puts chosen files back. datensicherung_ausfuehren
 * checks the target, asks when the day's folder exists and hands over to ordner_kopieren, which
 * lists the whole source with sammeln before it writes anything, then makes the folders and copies
 * file by file. A restore takes names as wiederherstellbare_dateien lists them and copies them
 * with dateien_wiederherstellen, which stops at the first failure. nach_wiederherstellung_einlesen
 * is a separate step for afterwards, since the copying reloads nothing. Both directions measure
 * their paths against the global daten_pfad.
 */
#include "sicherung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>

#include "storage/satz_datei.h"
#include <filesystem>
#include <system_error>

#include "platform/meldung.h"
#include "platform/pfad.h"
#include "storage/datei_ersetzen.h"
#include "storage/dateiarten.h"
#include "storage/datenordner_sperre.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/stamm.h"

namespace fs = std::filesystem;

namespace {

#ifdef Q_OS_WIN
// Used wherever two paths are compared, so a folder typed in other letter case still counts as the
// same one on Windows.
constexpr Qt::CaseSensitivity kPfadFall = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPfadFall = Qt::CaseSensitive;
#endif

fs::path fs_pfad(const QString& p) { return fs::path(p.toStdU16String()); }

// A bare root keeps its slash: "/" has size 1 and "C:/" is caught by the size 3 test. "C:" alone
// would mean the current folder of that drive.
QString ohne_trenner(const QString& p) {
    QString s = QDir::cleanPath(p);
    while (s.size() > 1 && s.endsWith(u'/') && !(s.size() == 3 && s[1] == u':')) s.chop(1);
    return s;
}

// Absolute, cleaned path with the links of its existing part resolved.
QString echter_pfad(const QString& pfad) {
    // Climbs until a part exists and collects the missing names in rest. With only /a present,
    // linked to /x, the path /a/b/c leaves teil = /a and rest = b/c, giving /x/b/c. This lets a
    // backup folder be judged before it is created.
    QString rest;
    QString teil = ohne_trenner(QFileInfo(pfad).absoluteFilePath());
    while (!QFileInfo::exists(teil)) {
        const QFileInfo fi(teil);
        const QString oben = fi.path();
        // A root is its own parent, so a drive that does not exist would keep the loop running for
        // ever; the unresolved absolute path is returned instead.
        if (oben == teil) return ohne_trenner(QFileInfo(pfad).absoluteFilePath());
        rest = rest.isEmpty() ? fi.fileName() : fi.fileName() + u'/' + rest;
        teil = oben;
    }
    const QString kanonisch = QFileInfo(teil).canonicalFilePath();
    if (rest.isEmpty()) return kanonisch;
    return kanonisch.endsWith(u'/') ? kanonisch + rest : kanonisch + u'/' + rest;
}

bool gleich_oder_darunter(const QString& pfad, const QString& ordner) {
    if (pfad.compare(ordner, kPfadFall) == 0) return true;
    // The slash keeps a neighbour with the same beginning out: /data/app2 starts with /data/app
    // but not with /data/app/.
    const QString o = ordner.endsWith(u'/') ? ordner : ordner + u'/';
    return pfad.startsWith(o, kPfadFall);
}

// One file or link to copy, with its full source and target path; link decides between
// link_kopieren and datei_kopieren.
struct Eintrag {
    QString von, nach;
    bool link = false;
};

// Files, links and folders below `quelle`, in name order; folders first listed, then entered.
void sammeln(const QString& quelle, const QString& ziel, const QString& ausgenommen, QList<Eintrag>& dateien,
             QStringList& ordner) {
    // Hidden brings in hidden files and folders; System is needed for links whose target is gone,
    // which Qt otherwise leaves out.
    const QFileInfoList liste = QDir(quelle).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name | QDir::DirsLast);
    for (const QFileInfo& fi : liste) {
        const QString nach = ziel + u'/' + fi.fileName();
        // Tested before isDir, which looks through a link: a linked folder would otherwise be
        // entered and copied as a real one, without end if it points to a folder above.
        if (fi.isSymLink()) {
            dateien.append({fi.filePath(), nach, true});
        } else if (fi.isDir()) {
            if (!ausgenommen.isEmpty() && echter_pfad(fi.filePath()).compare(ausgenommen, kPfadFall) == 0) continue;
            // A folder is noted before its contents, so ordner_kopieren can create the list from
            // front to back with each parent made first. Empty folders are kept this way too.
            ordner << nach;
            sammeln(fi.filePath(), nach, ausgenommen, dateien, ordner);
        } else if (fi.isFile()) {
            // A temporary file of a write in progress (or of a crash) is no data, nor the lock
            // of the running program.
            if (ist_temp_datei(fi.fileName()) || ist_sperrdatei(fi.fileName())) continue;
            dateien.append({fi.filePath(), nach, false});
        }
    }
}

// Makes room for a copy: removes a file or link of the name; false for a folder in the way.
bool platz_machen(const QString& nach, QString* fehler) {
    const QFileInfo fi(nach);
    // exists follows a link and is false when its target is gone; the link itself still occupies
    // the name, hence the second test.
    if (!fi.exists() && !fi.isSymLink()) return true;
    if (fi.isDir() && !fi.isSymLink()) {
        *fehler = QStringLiteral("Am Ziel befindet sich ein Verzeichnis gleichen Namens.");
        return false;
    }
    QFile f(nach);
    if (f.remove()) return true;
    *fehler = f.errorString();
    return false;
}

bool link_kopieren(const QString& von, const QString& nach, QString* fehler) {
    std::error_code ec;
    // Copies the link's stored target unchanged, so a relative link is then resolved from its new
    // place. The call with ec reports failure there instead of throwing, and it fails when the
    // name is already taken, so platz_machen has to run first.
    fs::copy_symlink(fs_pfad(von), fs_pfad(nach), ec);
    if (!ec) return true;
    *fehler = QString::fromStdString(ec.message());
    return false;
}

// A name that passes is a single path part, so appending it to a folder cannot lead out of that
// folder. Both separators are refused on every platform.
bool einfacher_name(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(u'/') &&
           !name.contains(u'\\');
}

}  // namespace

QString sicherung_vorgabe_dialog() { return QDir::homePath() + QStringLiteral("/Salvorantes-Master Backup"); }
QString sicherung_vorgabe_auto() { return QDir::homePath() + QStringLiteral("/Salvorantes_Master_Backup"); }

bool sicherung_wurzel_leer(const QString& wurzel) { return wurzel.trimmed().isEmpty(); }

QString sicherung_datum(const QDate& tag) { return tag.toString(QStringLiteral("dd.MM.yyyy")); }

QString sicherungs_ordner(const QString& wurzel, const QDate& tag) {
    // Only the points of the date are replaced; points in the root, as in /home/a.b/Daten, stay.
    return wurzel + u'_' + sicherung_datum(tag).replace(u'.', u'_');
}

QStringList wiederherstellungs_masken() {
    QStringList r;
    // Every kind of file the program writes, from the table of file kinds.
    for (const Dateiart* d : dateiarten_mit(kWiederherstellbar)) r << u'*' + QString::fromLatin1(d->endung);
    return r;
}

QStringList wiederherstellbare_dateien(const QString& ordner) {
    QList<QRegularExpression> muster;
    // The converted masks are anchored, so a mask has to fit the whole file name and not just a
    // part of it.
    for (const QString& m : wiederherstellungs_masken())
        muster.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(m),
                                         QRegularExpression::CaseInsensitiveOption));
    QStringList r;
    const QFileInfoList liste = QDir(ordner).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& fi : liste) {
        for (const QRegularExpression& re : muster) {
            if (re.match(fi.fileName()).hasMatch()) {
                r << fi.fileName();
                // A name that fits several masks is listed once.
                break;
            }
        }
    }
    r.sort(Qt::CaseInsensitive);
    return r;
}

bool liegt_in(const QString& pfad, const QString& ordner) {
    return gleich_oder_darunter(echter_pfad(pfad), echter_pfad(ordner));
}

std::optional<QString> sicherungsziel_fehler(const QString& ordner) {
    // A relative path would depend on the current folder of the process, so it is refused before
    // liegt_in resolves anything.
    if (sicherung_wurzel_leer(ordner) || QDir::isRelativePath(ordner)) return kSicherungZielUngueltig;
    if (liegt_in(ordner, daten_pfad)) return kSicherungImProgrammordner;
    return std::nullopt;
}

QString wiederherstellungs_ziel(const QString& quelle) {
    // The trailing slash has to go first: for "x/Akten/" QFileInfo gives an empty file name,
    // without the slash it gives "Akten". A root has no name and falls through to daten_pfad.
    const QString name = QFileInfo(ohne_trenner(quelle)).fileName();
    if (einfacher_name(name)) {
        const QString p = pfad_aufloesen(daten_pfad, name);
        const QFileInfo fi(p);
        if (fi.isDir() && !fi.isSymLink()) return p + u'/';
    }
    return daten_pfad;
}

bool wiederherstellungs_ziel_erlaubt(const QString& ziel) {
    if (ziel.trimmed().isEmpty() || QDir::isRelativePath(ziel)) return false;
    const QString z = ohne_trenner(ziel);
    const QString programm = ohne_trenner(daten_pfad);
    if (z.compare(programm, kPfadFall) == 0) return true;
    const QFileInfo fi(z);
    // The parent must be the program folder itself, which limits the depth to one: with /p as
    // program folder, /p/Akten passes, while /p/Akten/x has the parent /p/Akten and fails. A
    // subfolder must already exist.
    return fi.path().compare(programm, kPfadFall) == 0 && fi.isDir() && !fi.isSymLink() &&
           einfacher_name(fi.fileName());
}

KopierErgebnis ordner_kopieren(const QString& quelle, const QString& ziel, const KopierBegleitung& begleitung) {
    KopierErgebnis e;
    const QString von = ohne_trenner(quelle);
    const QString nach = ohne_trenner(ziel);
    // A target inside the source is never entered (it would copy itself).
    const QString ausgenommen = liegt_in(nach, von) ? echter_pfad(nach) : QString();
    // The list is complete before the first write, so the total is known and nothing the copy
    // creates can get into it.
    QList<Eintrag> dateien;
    QStringList ordner;
    sammeln(von, nach, ausgenommen, dateien, ordner);
    const int gesamt = static_cast<int>(dateien.size());
    if (begleitung.beginn) begleitung.beginn(gesamt);

    auto fehler = [&](const QString& datei, const QString& text) {
        e.status = KopierStatus::Fehler;
        e.fehler_datei = datei;
        e.fehler_text = text;
        return e;
    };
    // No link in the target tree is followed: the copy would write outside the backup.
    const QString link_text = QStringLiteral("Am Ziel befindet sich eine Verknüpfung anstelle eines Verzeichnisses.");
    auto ordner_anlegen = [&](const QString& o) {
        QString text;
        // Checked before mkpath, which is content with a link to an existing folder.
        if (QFileInfo(o).isSymLink()) text = link_text;
        else if (!QDir().mkpath(o)) text = QStringLiteral("Das Verzeichnis konnte nicht angelegt werden.");
        if (text.isEmpty()) return true;
        e = fehler(o, text);
        return false;
    };
    if (!ordner_anlegen(nach)) return e;
    for (const QString& o : ordner)
        if (!ordner_anlegen(o)) return e;
    for (const Eintrag& d : dateien) {
        QString text;
        // The old file goes before the new one is copied, so a failure after this leaves the
        // target without it. The error names the source file, not the target.
        if (!platz_machen(d.nach, &text)) return fehler(d.von, text);
        if (d.link) {
            if (!link_kopieren(d.von, d.nach, &text)) return fehler(d.von, text);
        } else {
            if (!datei_kopieren(d.von, d.nach, &text)) return fehler(d.von, text);
        }
        ++e.dateien;
        // Asked after the file is counted: a stop at the last file still yields Abgebrochen, with
        // e.dateien equal to gesamt.
        if (begleitung.weiter && !begleitung.weiter(e.dateien, gesamt, d.von)) {
            e.status = KopierStatus::Abgebrochen;
            return e;
        }
    }
    return e;
}

QString sicherung_vorhanden_frage(const QDate& tag) {
    return QStringLiteral(" Das Backup mit Datum ") + sicherung_datum(tag) + QStringLiteral(" ist bereits vorhanden.\n") +
           QStringLiteral("        Möchten Sie Ihre Daten noch einmal sichern ? \n") + QStringLiteral("             \n");
}

QString sicherung_fehler_text(const KopierErgebnis& e) {
    return QStringLiteral("\n  Die Datensicherung wurde nicht vollständig ausgeführt.  \n  ") + e.fehler_datei +
           QStringLiteral("  \n  ") + e.fehler_text + QStringLiteral("  \n");
}

QString wiederherstell_fehler_text(const QString& datei, const QString& fehler) {
    return QStringLiteral("\n  Die Datei ") + datei + QStringLiteral(" konnte nicht wiederhergestellt werden.  \n  ") +
           fehler + QStringLiteral("  \n");
}

Sicherung datensicherung_ausfuehren(const QString& wurzel, const QDate& tag, const KopierBegleitung& begleitung,
                                    const std::function<void()>& vor_dem_kopieren) {
    if (sicherung_wurzel_leer(wurzel)) {
        meldung(kSicherungZielUngueltig, MeldungArt::Warnung);
        return Sicherung::Abgelehnt;
    }
    const QString ordner = sicherungs_ordner(wurzel, tag);
    // The dated folder is checked, not the root: with /p as program folder, the root /p gives a
    // neighbour /p_dd_mm_yyyy and is accepted, while /p/ gives /p/_dd_mm_yyyy and is refused.
    if (const auto f = sicherungsziel_fehler(ordner)) {
        meldung(*f, MeldungArt::Warnung);
        return Sicherung::Abgelehnt;
    }
    const QFileInfo fi(ordner);
    if (fi.exists() || fi.isSymLink()) {
        // Any answer but Ja ends here. After Ja the folder is not emptied: files of the same name
        // are replaced, and those since deleted from the program folder remain in the backup.
        if (frage(sicherung_vorhanden_frage(tag), MeldungArt::Information, Knoepfe::JaNein, Vorgabe::Nein) !=
            Antwort::Ja)
            return Sicherung::NichtGewuenscht;
    }
    if (vor_dem_kopieren) vor_dem_kopieren();
    const KopierErgebnis e = ordner_kopieren(daten_pfad, ordner, begleitung);
    switch (e.status) {
        case KopierStatus::Fertig: meldung(kSicherungFertig, MeldungArt::Information); return Sicherung::Gesichert;
        case KopierStatus::Abgebrochen: return Sicherung::Abgebrochen;
        case KopierStatus::Fehler: meldung(sicherung_fehler_text(e), MeldungArt::Fehler); return Sicherung::Fehler;
    }
    return Sicherung::Fehler;
}

WiederherstellErgebnis dateien_wiederherstellen(const QString& quelle, const QString& ziel, const QStringList& namen,
                                                const std::function<void(const QString&, const QString&)>& je_datei) {
    WiederherstellErgebnis r;
    if (!wiederherstellungs_ziel_erlaubt(ziel)) {
        meldung(kWiederherstellZielUngueltig, MeldungArt::Warnung);
        r.vollstaendig = false;
        return r;
    }
    const QString zielordner = ohne_trenner(ziel);
    for (const QString& name : namen) {
        // Works on the shared r, so the count so far survives: if the second of three names fails,
        // kopiert is 1, vollstaendig is false and the third is not tried.
        auto abbruch = [&](const QString& text) {
            meldung(wiederherstell_fehler_text(name, text), MeldungArt::Fehler);
            r.vollstaendig = false;
            return r;
        };
        if (!einfacher_name(name)) return abbruch(QStringLiteral("Der Dateiname ist ungültig."));
        const QString von = QDir(quelle).filePath(name);
        const QFileInfo vfi(von);
        // isFile looks through links, so a link to a plain file needs its own test.
        if (vfi.isSymLink() || !vfi.isFile()) return abbruch(QStringLiteral("Die Quelle ist keine gewöhnliche Datei."));
        const QString nach = pfad_aufloesen(zielordner, name);
        const QFileInfo nfi(nach);
        if (nfi.isSymLink() || nfi.isDir())
            return abbruch(QStringLiteral("Am Ziel befindet sich ein Verzeichnis oder eine Verknüpfung gleichen Namens."));
        // Runs before the copy, so it is also called for a file whose copy then fails.
        if (je_datei) je_datei(von, nach);
        QString text;
        if (!datei_kopieren(von, nach, &text)) return abbruch(text);
        ++r.kopiert;
    }
    return r;
}

// Reloads everything, whichever files were restored; until it runs, the program goes on with the
// values read before the restore.
void nach_wiederherstellung_einlesen() {
    optionen_lesen();
    stamm_lesen();
    daten_menue_lesen();
    kor_menue_lesen();
    schmerz_menue_lesen();
    drucker_lesen();
    satz_dateien_geaendert();  // what readers kept of the restored files is stale
    buch_geaendert = 1;
    zuza_geaendert = 1;
}
