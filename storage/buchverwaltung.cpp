/*
 * Checks book names, lists the books of the data folder, and creates or deletes the files that
 * carry a book's name. The name check comes before a name is joined to a path: creating, deleting
 * and reading the password field give an empty result when it fails. The listing uses the same
 * check, and its names decide which book owns a series file. Creating a ".Sal" file also changes
 * optionen_satz and stores it, while aktives_buch is just read here.
 */
#include "buchverwaltung.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

#include "platform/meldung.h"
#include "platform/pfad.h"
#include "platform/short_string.h"
#include "storage/dateiarten.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/passwort.h"
#include "storage/satz/blutdruck_satz.h"
#include "storage/satz/blutzucker_satz.h"
#include "storage/satz/buch_satz.h"
#include "storage/satz/gewicht_satz.h"
#include "storage/satz/pef_satz.h"
#include "storage/satz/stamm_satz.h"
#include "storage/satz/temperatur_satz.h"
#include "storage/zwischenstand.h"
#include "storage/satz/zuza_satz.h"
#include "storage/satz_datei.h"

namespace {

// The files of a new book in their order, from the table of file kinds.
const std::vector<Buchdatei>& neue_dateien() {
    // Built on the first call and unchanged afterwards, so the pointer that buchdateien_neu hands
    // out stays valid. A neu_rang of 0 keeps a kind out of a new book.
    static const std::vector<Buchdatei> r = [] {
        std::vector<Buchdatei> v;
        for (const Dateiart* d : dateiarten())
            if (d->neu_rang > 0) v.push_back({d->endung, d->satzgroesse, d->neu_frage, d->neu_rang});
        std::sort(v.begin(), v.end(), [](const Buchdatei& a, const Buchdatei& b) { return a.rang < b.rang; });
        return v;
    }();
    return r;
}

constexpr int kEndungLaenge = 4;  // ".Sal"

bool verboten(QChar c) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
    if (c.category() == QChar::Other_Control) return true;
    switch (c.unicode()) {
    case u'/': case u'\\': case u':': case u'*': case u'?': case u'"': case u'<': case u'>': case u'|':
        return true;
    default: return false;
    }
}

// Windows drops blanks and dots at the end of a file name, so "Bernd." and "Bernd" would mean the
// same file.
bool rand_zeichen(QChar c) { return c == u' ' || c == u'.'; }

// CON, PRN, AUX, NUL, COM1…COM9, LPT1…LPT9, also followed by an extension ("NUL.txt"):
// Windows opens the device instead of a file.
bool geraetename(const QString& name) {
    const QString basis = name.section(u'.', 0, 0).trimmed().toUpper();
    if (basis == u"CON" || basis == u"PRN" || basis == u"AUX" || basis == u"NUL") return true;
    // The digit must be 1 to 9: "COM0" passes as a name, and so does "COM10", which has five
    // characters.
    return basis.size() == 4 && (basis.startsWith(u"COM") || basis.startsWith(u"LPT")) && basis[3] >= u'1' &&
           basis[3] <= u'9';
}

QString datei_liste_text(const QStringList& dateien, const char* was) {
    QString t;
    for (const QString& d : dateien)
        t += QStringLiteral("\n  Die Datei \"%1\" konnte nicht %2 werden.  \n").arg(d, QString::fromUtf8(was));
    return t;
}

}  // namespace

Buchname buchname_pruefen(const QString& name) {
    // The empty name must be sorted out first, because front() and back() below need at least one
    // character.
    if (name.isEmpty()) return Buchname::Leer;
    if (name.size() > kBuchnameMaxLaenge) return Buchname::ZuLang;
    if (name == u"." || name == u"..") return Buchname::Unzulaessig;
    if (rand_zeichen(name.front()) || rand_zeichen(name.back())) return Buchname::Unzulaessig;
    for (QChar c : name)
        if (verboten(c) || c.isSurrogate()) return Buchname::Unzulaessig;
    if (!cp1252::darstellbar(name)) return Buchname::Unzulaessig;
    if (geraetename(name)) return Buchname::Unzulaessig;
    return Buchname::Gueltig;
}

QString buchname_meldung(Buchname ergebnis) {
    switch (ergebnis) {
    case Buchname::Leer: return kBuchnameFehlt;
    case Buchname::ZuLang: return kBuchnameZuLang;
    case Buchname::Unzulaessig: return kBuchnameUnzulaessig;
    case Buchname::Gueltig: break;
    }
    return {};
}

// Cuts four characters without looking at them: "Bernd.Sal" gives "Bernd". A file named just
// ".Sal" has nothing left and gives an empty text.
QString buchname_aus_datei(const QString& datei) {
    const QString name = QFileInfo(datei).fileName();
    if (name.size() <= kEndungLaenge) return {};
    const QString buch = name.chopped(kEndungLaenge);
    return buchname_gueltig(buch) ? buch : QString();
}

QStringList buchdateien_auflisten() {
    QStringList r;
    for (const QString& datei : dateien_auflisten(daten_pfad, dateimaske::kSal))
        if (!buchname_aus_datei(datei).isEmpty()) r << datei;
    return r;
}

QStringList buecher_auflisten() {
    QStringList r;
    for (const QString& datei : buchdateien_auflisten()) r << buchname_aus_datei(datei);
    return r;
}

QString reihe_besitzer(const QString& datei, const QStringList& buecher) {
    const QString name = QFileInfo(datei).fileName();
    if (name.size() <= kEndungLaenge) return {};
    const QString basis = name.chopped(kEndungLaenge);
    QString besitzer;
    // A longer match replaces a shorter one: "Berndt2.Blt" begins with "Bernd" (5) and "Berndt"
    // (6), and "Berndt" wins in whatever order the books come.
    for (const QString& buch : buecher)
        if (buch.size() > besitzer.size() && basis.startsWith(buch, Qt::CaseInsensitive)) besitzer = buch;
    return besitzer;
}

QStringList buch_reihen_auflisten(const QString& maske) {
    QStringList r;
    // Needed because reihe_besitzer returns an empty text for a file without an owner, which would
    // compare equal to an empty aktives_buch.
    if (aktives_buch.isEmpty()) return r;
    QStringList buecher = buecher_auflisten();
    // A book whose ".Sal" file is missing is not in the list; without this line its series files
    // would fall to a shorter-named book or to none.
    if (!buecher.contains(aktives_buch, Qt::CaseInsensitive)) buecher << aktives_buch;
    for (const QString& datei : dateien_auflisten(daten_pfad, maske))
        if (reihe_besitzer(datei, buecher).compare(aktives_buch, Qt::CaseInsensitive) == 0) r << datei;
    return r;
}

// ---- Creating ----

const Buchdatei* buchdateien_neu() {
    // The bare pointer carries no length, so kBuchdateienNeu must change together with the
    // neu_rang values of the table. The assertion checks this in debug builds.
    Q_ASSERT(neue_dateien().size() == kBuchdateienNeu);
    return neue_dateien().data();
}

Buchanlage buchdateien_anlegen(const QString& name) {
    Buchanlage r;
    if (!buchname_gueltig(name)) return r;
    for (const Buchdatei& d : neue_dateien()) {
        const QString datei = name + QString::fromLatin1(d.endung);
        const bool ist_stamm = qstrcmp(d.endung, dateiart::sti.endung) == 0;
        const bool ist_sal = qstrcmp(d.endung, dateiart::sal.endung) == 0;
        const bool vorhanden = datei_existiert(daten_pfad, datei);
        if (ist_stamm) r.stamm_vorhanden = vorhanden;
        if (vorhanden &&
            frage(QString::fromUtf8(d.frage), MeldungArt::Warnung, Knoepfe::JaNein, Vorgabe::Nein) != Antwort::Ja) {
            if (ist_stamm) r.stamm_behalten = true;
            continue;
        }
        // An existing file is emptied under the spelling it has on disk.
        SatzDatei f(pfad_aufloesen(daten_pfad, datei), d.satzgroesse);
        if (!f.leer_anlegen()) {
            r.fehlgeschlagen << datei;
            continue;
        }
        // The options take the new name after the file has been made, so a ".Sal" file that was
        // kept or failed leaves the former book there. A failed store does not stop the remaining
        // files.
        if (ist_sal) {
            r.sal_angelegt = true;
            optionen_satz.buch_name.set(name);
            // The routine shows a failure; the book's files exist all the same.
            if (!optionen_speichern()) r.optionen_gespeichert = false;
        }
    }
    return r;
}

QString anlegefehler_text(const QStringList& dateien) { return datei_liste_text(dateien, "angelegt"); }

// ---- Deleting ----

QStringList loeschdateien(const QString& name) {
    QStringList r;
    if (!buchname_gueltig(name)) return r;
    // The book's own files, then its series files.
    for (const Dateiart* d : dateiarten_mit(kMitBuchGeloescht)) {
        // A series file may have a suffix after the book name, so its path cannot be formed here;
        // the second loop finds it by its owner.
        if (d->merkmale & kReihe) continue;
        const QString pfad = pfad_aufloesen(daten_pfad, name + QString::fromLatin1(d->endung));
        if (QFileInfo::exists(pfad)) r << QFileInfo(pfad).fileName();
    }
    // The book must be among the candidates even without a ".Sal" file, or its series files would
    // be missed.
    QStringList buecher = buecher_auflisten();
    if (!buecher.contains(name, Qt::CaseInsensitive)) buecher << name;
    for (const Dateiart* d : dateiarten_mit(kMitBuchGeloescht | kReihe))
        for (const QString& datei : dateien_auflisten(daten_pfad, u'*' + QString::fromLatin1(d->endung)))
            if (reihe_besitzer(datei, buecher).compare(name, Qt::CaseInsensitive) == 0 && !r.contains(datei))
                r << datei;
    return r;
}

QStringList buch_loeschen(const QString& name) {
    QStringList fehler;
    // What the data screen kept of the book goes with it.
    const QString behalten =
        buchname_gueltig(name)
            ? zwischenstand_pfad(pfad_aufloesen(daten_pfad, name + QString::fromLatin1(dateiart::sal.endung)))
            : QString();
    for (const QString& datei : loeschdateien(name)) {
        const QString pfad = daten_pfad + datei;
        // A file that has vanished since the listing counts as deleted, and a failure does not
        // stop the loop.
        if (QFileInfo::exists(pfad) && !QFile::remove(pfad)) fehler << datei;
    }
    // The path was worked out before the loop, while the ".Sal" file was still there to give its
    // spelling on disk. A failure here is not reported.
    if (!behalten.isEmpty()) QFile::remove(behalten);
    return fehler;
}

QString loeschfehler_text(const QStringList& dateien) { return datei_liste_text(dateien, "gelöscht"); }

// ---- Password of a book that is not open ----

QString buch_passwort_feld(const QString& name, bool* lesbar) {
    // Set first, so that the early returns leave a defined value; a failed read is what turns it
    // false.
    if (lesbar) *lesbar = true;
    if (!buchname_gueltig(name)) return {};
    TStamm_satz s{};
    // A missing file means no password. A failed read also returns an empty text, so the caller
    // needs lesbar to tell the two apart.
    switch (ersten_satz_lesen(pfad_aufloesen(daten_pfad, name + endung::kSti), &s, static_cast<int>(sizeof s))) {
        case SatzLesen::Fehlt: return {};
        case SatzLesen::Fehler:
            if (lesbar) *lesbar = false;
            return {};
        case SatzLesen::Gelesen: break;
    }
    return s.passwort.get();
}

bool buch_geschuetzt(const QString& name) {
    bool lesbar = true;
    const QString feld = buch_passwort_feld(name, &lesbar);
    return !lesbar || !feld.isEmpty();
}

bool buch_passwort_pruefen(const QString& name, const QString& eingabe) {
    bool lesbar = true;
    const QString feld = buch_passwort_feld(name, &lesbar);
    // lesbar goes along because an empty field alone does not show whether the book has no
    // password or could not be read.
    return passwort_oder_ersatz_passt(eingabe, feld, lesbar);
}
