/*
 * Manages a book's document files and looks up the book entries they belong to. A file belongs to
 * an entry through the number text at the front of its name, so listing works by name pattern and
 * then drops names claimed by longer numbers. Reading passes the file check first; storing encodes
 * the whole picture in memory and hands the bytes to one common write routine. The entry lookups
 * walk the record file of the active book and fetch only the fields they need. Failures come back
 * as a status with a German text.
 */
#include "documents/dokumente.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <algorithm>

#include "documents/dokumente_texte.h"
#include "platform/pfad.h"
#include "storage/datei_ersetzen.h"
#include "storage/dateiarten.h"
#include "storage/globale.h"
#include "storage/satz/buch_satz.h"
#include "storage/satz_datei.h"

QString dokument_datei, dokument_name;
int scan_neu = 0;

void dokumente_zuruecksetzen() {
    dokument_datei.clear();
    dokument_name.clear();
    scan_neu = 0;
}

QString dokumente_ordner() {
    QString o = daten_pfad + dokumente_pfad;
    if (!o.endsWith(u'/')) o += u'/';
    return o;
}

QString nummer_text(qint64 kennung) {
    // Negative ids count as 0 and give "0000", so a minus sign can't get into a file name.
    if (kennung < 0) kennung = 0;
    if (kennung < 10000) return QStringLiteral("%1").arg(kennung, 4, 10, QLatin1Char('0'));
    return QString::number(kennung);
}

QString name_nach_nummer(const QString& feld, const QString& alt, const QString& neu) {
    // With alt "0007" and neu "0012" the first four characters go. With alt "12345" and neu "0007"
    // five go, so "12345Befund" becomes "0007Befund" and no stray "5" stays behind.
    const qsizetype ab = (alt.size() > 4 || neu.size() > 4) ? alt.size() : 4;
    return (neu + feld.mid(ab, 30)).trimmed();
}

namespace {

// The case-sensitive comparison breaks ties, so names that differ only in letter case still have a
// fixed order.
bool vor_name(const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

QStringList nach_endungen(const QString& ordner, const QString& vorsatz) {
    QStringList r = dokument_dateien_auflisten(ordner, vorsatz + QStringLiteral("*.bmp"));
    r += dokument_dateien_auflisten(ordner, vorsatz + QStringLiteral("*.jpg"));
    // Sorting after both searches mixes the two file types into one alphabetical list.
    std::sort(r.begin(), r.end(), vor_name);
    return r;
}

}  // namespace

bool dokument_datei_zulaessig(const QString& pfad) {
    const QFileInfo fi(pfad);
    if (!fi.isSymLink()) return fi.isFile();
    const QString ziel = fi.canonicalFilePath();  // empty for a link that leads nowhere
    // The folder is resolved too, since it may itself be reached through a link and the prefix
    // test compares resolved paths. The added "/" keeps a target in "docs2" from passing as inside
    // "docs".
    const QString ordner = QFileInfo(fi.absolutePath()).canonicalFilePath();
    return !ziel.isEmpty() && !ordner.isEmpty() && ziel.startsWith(ordner + u'/') && QFileInfo(ziel).isFile();
}

QStringList dokument_dateien_auflisten(const QString& ordner, const QString& maske) {
    QStringList r;
    const QDir d(ordner);
    for (const QString& name : dateien_auflisten(ordner, maske))
        if (dokument_datei_zulaessig(d.filePath(name))) r << name;
    return r;
}

bool dokument_lesen(const QString& pfad, Dokumentbild* ziel, QString* fehler) {
    // Tested before the file is opened, so bild_lesen isn't called for a path that fails the
    // check.
    if (!dokument_datei_zulaessig(pfad)) {
        if (fehler) *fehler = QStringLiteral("no document file");
        return false;
    }
    return bild_lesen(pfad, ziel, fehler);
}

QStringList dokumente_auflisten(const QString& ordner, const QString& nummer, const QStringList& nummern) {
    QStringList laengere;
    // For "1234" with an entry "12345" in the book, "12345Befund.jpg" also fits the pattern
    // "1234*"; the longer number claims it. With an empty `nummern` nothing is left out.
    for (const QString& n : nummern)
        if (n.size() > nummer.size() && n.startsWith(nummer)) laengere << n;
    QStringList r;
    for (const QString& name : nach_endungen(ordner, nummer)) {
        const bool fremd = std::any_of(laengere.cbegin(), laengere.cend(), [&](const QString& n) { return name.startsWith(n); });
        if (!fremd) r << name;
    }
    return r;
}

QStringList alle_dokumente_auflisten(const QString& ordner) { return nach_endungen(ordner, QString()); }

QString anzahl_text(int anzahl) {
    return QString::number(anzahl) + (anzahl == 1 ? QStringLiteral(" Dokument") : QStringLiteral(" Dokumente"));
}

QString jpg_namen_bilden(const QString& pfad) {
    QString name = pfad;
    const qsizetype trenner = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    if (trenner >= 0) name = name.mid(trenner + 1);
    // Counts on a three-letter extension and keeps the dot. The lower bound of 0 matters because
    // left() with a negative length returns the whole string.
    return name.left(std::max<qsizetype>(0, name.size() - 3)) + QStringLiteral("jpg");
}

bool dokumentname_zulaessig(const QString& name, const QString& ordner) {
    if (name.trimmed().isEmpty()) return false;
    // Separators are refused, so only ".." itself could leave the folder; "Befund..v2.jpg" is a name.
    if (name.contains(u'/') || name.contains(u'\\') || name == QStringLiteral("..")) return false;
    // Control characters, and format characters such as the right-to-left override U+202E,
    // which would show the name otherwise than it is.
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control ||
            c.category() == QChar::Other_Format)
            return false;
    // Both paths are made absolute and cleaned so that they compare as text. The name "." is
    // refused here: it cleans to the folder itself, whose parent is not `basis`.
    const QString basis = QDir::cleanPath(QFileInfo(ordner).absoluteFilePath());
    const QString ziel = QDir::cleanPath(QFileInfo(QDir(ordner).filePath(name)).absoluteFilePath());
    return QFileInfo(ziel).absolutePath() == basis;
}

DokStatus dokument_schreiben(const QString& pfad, const QByteArray& inhalt) {
    const QString ordner = QFileInfo(pfad).absolutePath();
    if (!QDir().mkpath(ordner)) return {false, dok_text::kSpeicherFehler.arg(QDir::toNativeSeparators(ordner))};
    QString fehler;
    if (!datei_ersetzen(pfad, inhalt, &fehler, Verweis::Ersetzen))
        return {false, dok_text::kSpeicherFehler.arg(QDir::toNativeSeparators(pfad) + QStringLiteral(": ") + fehler)};
    return {};
}

DokStatus jpeg_speichern(const QString& pfad, const Dokumentbild& bild) {
    QString fehler;
    // An empty array is the failure signal; for an unrotated JPEG these are the original bytes.
    const QByteArray jpeg = dokument_jpeg(bild, &fehler);
    if (jpeg.isEmpty()) return {false, dok_text::kSpeicherFehler.arg(fehler)};
    return dokument_schreiben(pfad, jpeg);
}

DokStatus bmp_speichern(const QString& pfad, const QImage& bild) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, "bmp");
    // Encoding goes to memory first, so a failure here leaves an existing file of that name
    // untouched.
    if (!schreiber.write(bild)) return {false, dok_text::kSpeicherFehler.arg(schreiber.errorString())};
    return dokument_schreiben(pfad, daten);
}

DokStatus bmp_umwandeln(const QString& bmp_pfad, QString* jpg_pfad) {
    Dokumentbild bild;
    if (!dokument_lesen(bmp_pfad, &bild)) return {false, dok_text::kBildUnlesbar};
    // The bitmap's pixels, encoded at the document quality (a JPEG renamed .bmp too).
    bild.aus_jpeg = false;
    // With the JPEG origin removed, dokument_jpeg must encode the pixels instead of handing back
    // stored bytes.
    bild.jpeg_roh.clear();
    const QString ziel = QFileInfo(bmp_pfad).absolutePath() + u'/' + jpg_namen_bilden(bmp_pfad);
    if (DokStatus s = jpeg_speichern(ziel, bild); !s) return s;
    // Set before the deletion, so the caller learns the path even when removing the bitmap fails.
    if (jpg_pfad) *jpg_pfad = ziel;
    // The JPEG is in place; only now does the bitmap go.
    return dokument_loeschen(bmp_pfad);
}

DokStatus dokument_loeschen(const QString& pfad) {
    QFile f(pfad);
    if (!f.exists() || f.remove()) return {};
    return {false, dok_text::kLoeschFehler.arg(QDir::toNativeSeparators(pfad) + QStringLiteral(": ") + f.errorString())};
}

namespace {
SatzDatei buchdatei() { return SatzDatei(buch_datei(endung::kSal), static_cast<int>(sizeof(TBuch_satz))); }
}  // namespace

std::optional<BuchEintrag> buch_eintrag_suchen(qint64 kennung) {
    if (aktives_buch.isEmpty()) return std::nullopt;
    const SatzDatei datei = buchdatei();
    if (!datei.existiert()) return std::nullopt;
    std::optional<BuchEintrag> gefunden;
    // The order of this list fixes the offsets used in the callback, where the fields arrive one
    // behind the other. Changing it means changing those offsets too.
    const std::vector<SatzDatei::Feld> felder = {
        {static_cast<int>(offsetof(TBuch_satz, kennung)), 4},
        {static_cast<int>(offsetof(TBuch_satz, diagnose)), static_cast<int>(sizeof(ShortString<80>)), true},
        {static_cast<int>(offsetof(TBuch_satz, fachrichtung)), static_cast<int>(sizeof(ShortString<80>)), true},
        {static_cast<int>(offsetof(TBuch_satz, arzt)), static_cast<int>(sizeof(ShortString<80>)), true},
        {static_cast<int>(offsetof(TBuch_satz, datum)), static_cast<int>(sizeof(ShortString<10>)), true},
    };
    const bool ok = datei.felder_durchlaufen(felder, [&](int, const char* p) {
        std::int32_t k;
        // Copied rather than cast, since p need not be aligned for a 32-bit integer.
        std::memcpy(&k, p, 4);
        // true goes on to the next record; the false below ends the walk at the first match.
        if (k != kennung) return true;
        // A ShortString<80> takes 81 bytes here, so the fields start at 4, 85, 166 and 247.
        const auto* diagnose = reinterpret_cast<const ShortString<80>*>(p + 4);
        const auto* fach = reinterpret_cast<const ShortString<80>*>(p + 4 + 81);
        const auto* arzt = reinterpret_cast<const ShortString<80>*>(p + 4 + 162);
        const auto* datum = reinterpret_cast<const ShortString<10>*>(p + 4 + 243);
        gefunden = BuchEintrag{fach->get(), arzt->get(), diagnose->get(), datum->get()};
        return false;
    });
    if (!ok) return std::nullopt;
    return gefunden;
}

std::vector<qint64> buch_kennungen() {
    std::vector<qint64> r;
    if (aktives_buch.isEmpty()) return r;
    const SatzDatei datei = buchdatei();
    if (!datei.existiert()) return r;
    const bool ok = datei.felder_durchlaufen({{static_cast<int>(offsetof(TBuch_satz, kennung)), 4}}, [&](int, const char* p) {
        std::int32_t k;
        std::memcpy(&k, p, 4);
        r.push_back(k);
        return true;
    });
    // A partly read list is dropped: with ids missing, dokumente_auflisten could assign a longer
    // number's files to the wrong entry.
    if (!ok) r.clear();
    return r;
}
