/*
 * Finds files regardless of letter case and works out the folders the program uses. Lookups try
 * the given spelling first and search the folder only when that fails, so they also work where the
 * file system tells cases apart. The folder functions return paths that end in a slash, so a file
 * name can be appended directly.
 */
#include "pfad.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// An empty folder stays empty, so that a name joined to it remains relative instead of landing in
// the root.
QString mit_trenner(const QString& ordner) {
    if (ordner.isEmpty() || ordner.endsWith(u'/')) return ordner;
    return ordner + u'/';
}
}  // namespace

QString pfad_aufloesen(const QString& ordner, const QString& name) {
    const QString o = mit_trenner(ordner);
    const QString kanonisch = o + name;
    // The exact spelling wins over a variant in another case and saves listing the folder.
    if (QFileInfo::exists(kanonisch)) return kanonisch;
    QDir dir(o.isEmpty() ? QStringLiteral(".") : o);
    const QStringList alle = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& f : alle)
        if (f.compare(name, Qt::CaseInsensitive) == 0) return o + f;
    // With no match the caller gets the path under which a new file should be created.
    return kanonisch;
}

bool datei_existiert(const QString& ordner, const QString& name) {
    return QFileInfo::exists(pfad_aufloesen(ordner, name));
}

QStringList dateien_auflisten(const QString& ordner, const QString& maske) {
    // Only '*' and '?' are wildcards (as in the Windows masks); every other character is literal.
    QString muster = QRegularExpression::escape(maske);
    // escape() has put a backslash before each wildcard, so "Buch*.blt" arrives as "Buch\*\.blt"
    // and becomes "Buch.*\.blt".
    muster.replace(QStringLiteral("\\*"), QStringLiteral(".*")).replace(QStringLiteral("\\?"), QStringLiteral("."));
    const QRegularExpression re(QRegularExpression::anchoredPattern(muster), QRegularExpression::CaseInsensitiveOption);
    QDir dir(mit_trenner(ordner));
    QStringList r;
    for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden))
        if (re.match(f).hasMatch()) r << f;
    r.sort(Qt::CaseInsensitive);
    return r;
}

QString daten_ordner_bestimmen() {
    QString o = qEnvironmentVariable("SALVORANTES_DATEN");
    if (o.trimmed().isEmpty()) {
        QString basis = qEnvironmentVariable("XDG_DATA_HOME");
        // A relative value is to be ignored, like an unset one.
        if (basis.isEmpty() || QDir::isRelativePath(basis)) basis = QDir::homePath() + QStringLiteral("/.local/share");
        o = basis + QStringLiteral("/Salvorantes");
    }
    // cleanPath drops a trailing slash except for the root, hence the check before one is added.
    o = QDir::cleanPath(QDir(o).absolutePath());
    if (!o.endsWith(u'/')) o += u'/';
    return o;
}

QString programm_ordner() { return mit_trenner(QCoreApplication::applicationDirPath()); }

namespace {
// `relativ` (from the executables' folder to an installed folder) when that folder exists, else
// the executables' folder itself.
QString installiert_oder_programm_ordner(const char* relativ) {
    const QString programm = programm_ordner();
    const QString installiert = QDir::cleanPath(programm + QString::fromUtf8(relativ));
    // cleanPath has removed any trailing slash, so it is put back here.
    return QFileInfo(installiert).isDir() ? mit_trenner(installiert) : programm;
}
}  // namespace

QString mitgeliefert_ordner() { return installiert_oder_programm_ordner(SALVORANTES_MITGELIEFERT_RELATIV); }

QString module_ordner_bestimmen() { return installiert_oder_programm_ordner(SALVORANTES_MODULE_RELATIV); }
