/*
 * Keeps the program's settings as files that hold one record byte for byte, so the memory layout
 * of each record type is also its file format. Reads go through ersten_satz_lesen; writes go
 * through einzigen_satz_schreiben or ersten_satz_ueberschreiben, and both end in ersetzen, which
 * leaves an unchanged file alone. The templates add the data path and, on a failed write, the
 * message to the user. The read routines fill the global records and mostly create a missing file
 * from the default tables. optionen_lesen also derives the active book and its document path.
 */
#include "einstellungen.h"

#include "storage/buchverwaltung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "platform/meldung.h"
#include "platform/pfad.h"
#include "storage/datei_ersetzen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/konvert.h"

// ---------------------------------------------------------------------------------------
// One-record files

SatzLesen ersten_satz_lesen(const QString& pfad, void* ziel, int groesse, qint64* gelesen) {
    // Set first, so that both a missing file and a failed read report 0 bytes.
    if (gelesen) *gelesen = 0;
    // Missing is told apart from unreadable because callers answer the first by writing defaults,
    // which would destroy a file that merely could not be opened.
    if (!QFileInfo::exists(pfad)) return SatzLesen::Fehlt;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return SatzLesen::Fehler;
    // Bytes beyond the record are ignored. An empty file counts as Gelesen with 0 bytes and leaves
    // `ziel` as it was.
    const QByteArray b = f.read(groesse);
    if (f.error() != QFileDevice::NoError) return SatzLesen::Fehler;
    // Copied after the error check, so a failed read does not touch `ziel`.
    std::memcpy(ziel, b.constData(), static_cast<std::size_t>(b.size()));
    if (gelesen) *gelesen = b.size();
    return SatzLesen::Gelesen;
}

namespace {

// True when the file already holds exactly `inhalt`.
bool haelt_schon(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    // Different sizes settle it without reading. A file that cannot be opened counts as different,
    // and the replacement then decides the result.
    if (!f.exists() || f.size() != inhalt.size() || !f.open(QIODevice::ReadOnly)) return false;
    return f.readAll() == inhalt;
}

bool ersetzen(const QString& pfad, const QByteArray& inhalt) {
    // A file that already holds the content stays as it is: no rewrite, no data sync (the
    // start-up stores the options and the master data unchanged).
    if (haelt_schon(pfad, inhalt)) return true;
    return datei_ersetzen(pfad, inhalt);
}

}  // namespace

bool einzigen_satz_schreiben(const QString& pfad, const void* satz, int groesse) {
    return ersetzen(pfad, QByteArray(static_cast<const char*>(satz), groesse));
}

// Example with a record of 40 bytes: a file of 100 bytes keeps bytes 40 to 99 and its length, a
// file of 30 bytes grows to 40.
bool ersten_satz_ueberschreiben(const QString& pfad, const void* satz, int groesse) {
    QByteArray inhalt(static_cast<const char*>(satz), groesse);
    QFile alt(pfad);
    if (alt.exists() && alt.size() > groesse) {
        // If the tail cannot be read, nothing is written, since replacing the file would drop it.
        if (!alt.open(QIODevice::ReadOnly) || !alt.seek(groesse)) return false;
        const QByteArray rest = alt.readAll();
        if (alt.error() != QFileDevice::NoError) return false;
        inhalt += rest;
    }
    return ersetzen(pfad, inhalt);
}

QString einstellung_speicherfehler_text(const QString& datei_name) {
    return QStringLiteral("\n  Die Datei \"%1\" konnte nicht gespeichert werden.  \n").arg(datei_name);
}

void einstellung_speicherfehler(const QString& datei_name) {
    meldung(einstellung_speicherfehler_text(datei_name), MeldungArt::Fehler);
}

namespace {

// The bytes go straight into the record, so T must be a plain type without pointers or
// constructors of its own to honour.
template <class T>
SatzLesen satz_lesen(const QString& name, T& satz) {
    return ersten_satz_lesen(datei_pfad(name), &satz, static_cast<int>(sizeof(T)));
}

// Shows the failure itself; callers just pass the false on, otherwise the user would see the
// message twice.
template <class T>
bool satz_schreiben(const QString& name, const T& satz) {
    if (einzigen_satz_schreiben(datei_pfad(name), &satz, static_cast<int>(sizeof(T)))) return true;
    einstellung_speicherfehler(name);
    return false;
}

// Like satz_schreiben, but bytes after the first record survive.
template <class T>
bool satz_ueberschreiben(const QString& name, const T& satz) {
    if (ersten_satz_ueberschreiben(datei_pfad(name), &satz, static_cast<int>(sizeof(T)))) return true;
    einstellung_speicherfehler(name);
    return false;
}

// Read: the file's record, or the create routine when the file is missing. A file that
// exists but cannot be read leaves the record as it was and is not overwritten.
template <class T>
bool lesen_oder_anlegen(const QString& name, T& satz, bool (*anlegen)()) {
    // Reads directly into the global record: where a short file ends, the record keeps what it
    // held before.
    switch (satz_lesen(name, satz)) {
    case SatzLesen::Gelesen: return true;
    case SatzLesen::Fehlt: return anlegen();
    case SatzLesen::Fehler: break;
    }
    return false;
}

// A stored book name becomes the prefix of file paths: it must not lead out of the folder.
bool buchname_zulaessig(const QString& name) { return buchname_gueltig(name); }

}  // namespace

// ---------------------------------------------------------------------------------------
// Options

bool optionen_anlegen() {
    // Resets the record alone; aktives_buch and dokumente_pfad are left to the caller.
    optionen_satz.buch_name.clear();
    for (auto& i : optionen_satz.reserve_32) i = 0;
    optionen_satz.datenbild_nach_info = 0;
    optionen_satz.auto_sicherung = 0;
    optionen_satz.datenbild_nach_sicherung = 0;
    for (auto& t : optionen_satz.reserve_text) t.clear();
    return satz_schreiben(kOptionenDatei, optionen_satz);
}

// Writes the record as it stands, so a change of aktives_buch reaches the file only once it is in
// optionen_satz.buch_name.
bool optionen_speichern() { return satz_schreiben(kOptionenDatei, optionen_satz); }

bool optionen_lesen() {
    qint64 gelesen = 0;
    // Calls the basic read rather than satz_lesen because the number of bytes read is needed to
    // recognise an old, shorter file.
    switch (ersten_satz_lesen(datei_pfad(kOptionenDatei), &optionen_satz, static_cast<int>(sizeof optionen_satz),
                              &gelesen)) {
    // Returns before the book steps below, so the globals stay unchanged on a first start.
    case SatzLesen::Fehlt: return optionen_anlegen();
    case SatzLesen::Fehler: return false;
    case SatzLesen::Gelesen: break;
    }
    // An old, shorter options file still waiting for its conversion is not written back in
    // the new layout: that would take it for converted.
    const bool alt = gelesen < static_cast<qint64>(sizeof optionen_satz) && konvertierung_noetig();
    // A stored name that fails the check is treated as no book.
    QString name = optionen_satz.buch_name.get();
    if (!buchname_zulaessig(name)) name.clear();
    aktives_buch = name;
    // Without a book this is just "/", so the folder step below tests the name and not the path.
    dokumente_pfad = name + u'/';
    if (!name.isEmpty() && !datei_existiert(daten_pfad, name)) QDir().mkpath(daten_pfad + dokumente_pfad);
    // An old file counts as success without a write. Otherwise the write-back decides the result,
    // and ersetzen skips it when the bytes are the same.
    return alt || optionen_speichern();
}

// ---------------------------------------------------------------------------------------
// Data version

bool version_anlegen() {
    // Truncates an existing file, which is why version_speichern calls this for a missing one
    // only.
    QFile f(datei_pfad(kVersionDatei));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // Closed before the check, because a write error may show up only on closing.
        f.close();
        if (f.error() == QFileDevice::NoError) return true;
    }
    einstellung_speicherfehler(kVersionDatei);
    return false;
}

bool version_speichern() {
    // version_anlegen has already shown its own failure, so nothing more is reported here.
    if (!QFileInfo::exists(datei_pfad(kVersionDatei)) && !version_anlegen()) return false;
    // daten_version is the leading value; the record is brought into line just before the write.
    version_satz.daten_version = daten_version;
    return satz_ueberschreiben(kVersionDatei, version_satz);
}

bool version_lesen() {
    switch (satz_lesen(kVersionDatei, version_satz)) {
    // A missing file is no failure: the record says 0, and the differing daten_version stays for
    // the caller to compare.
    case SatzLesen::Fehlt: version_satz.daten_version = 0; return true;
    case SatzLesen::Fehler: return false;
    case SatzLesen::Gelesen: break;
    }
    daten_version = version_satz.daten_version;
    return true;
}

// ---------------------------------------------------------------------------------------
// Data-screen layout

namespace {
// The table rows are filled by position, so the order of these fields must match the numbers
// below.
struct DatenbildZeile { std::int32_t breite, hoehe, senkrecht, waagerecht; };
constexpr DatenbildZeile kDatenbildGrundwerte[TDatenbild_satz::kEintraege] = {
    {900, 460, 15, -25}, {800, 430, 15, -25}, {740, 420, -9, -3},  {650, 380, 10, -15},
    {850, 450, -33, -7}, {650, 460, 5, -10},  {870, 500, 15, -20}, {830, 460, 0, -12},
    {900, 650, 15, -12}, {880, 520, -10, -10},
};
}  // namespace

bool datenbild_anlegen() {
    for (int i = 0; i < TDatenbild_satz::kEintraege; ++i) {
        // One table row is spread over four parallel arrays: row 0 gives breite[0] = 900, hoehe[0]
        // = 460, verschiebung_senkrecht[0] = 15 and verschiebung_waagerecht[0] = -25.
        const DatenbildZeile& z = kDatenbildGrundwerte[i];
        datenbild_satz.breite[i] = z.breite;
        datenbild_satz.hoehe[i] = z.hoehe;
        datenbild_satz.verschiebung_senkrecht[i] = z.senkrecht;
        datenbild_satz.verschiebung_waagerecht[i] = z.waagerecht;
    }
    return satz_schreiben(kDatenbildDatei, datenbild_satz);
}

// Writes over the first record; a missing file is made with it, so a change is never lost.
bool datenbild_speichern() { return satz_ueberschreiben(kDatenbildDatei, datenbild_satz); }

bool datenbild_lesen() { return lesen_oder_anlegen(kDatenbildDatei, datenbild_satz, &datenbild_anlegen); }

// ---------------------------------------------------------------------------------------
// Field labels

namespace {
struct Beschriftung { int slot; const char* text; };  // slot from 1

// Slots 2 to 13 are also the range druck_layout_angebot offers for the visit printouts; a new slot
// has to be added there too.
const Beschriftung kDatenMenueGrundwerte[] = {
    {2, "Ärztliche Fachrichtung"}, {3, "Behandelnder Arzt"}, {4, "Beschwerden/Anlass"},
    {5, "Was wurde gemacht ?"}, {6, "Überwiesen zum Facharzt"}, {7, "Diagnoseschlüssel"},
    {8, "Sonstiges 1"}, {9, "Sonstiges 2"}, {10, "Datum"}, {11, "Kosten für den Arztbesuch"},
    {12, "Kosten für Medikamente"}, {13, "Kennung"},
};

// Slots 2 to 17, the same range the hospital/rehab printout offers.
const Beschriftung kKoRMenueGrundwerte[] = {
    {2, "Name Klinik/Reha"}, {3, "Patient"}, {4, "Eingewiesen von"}, {5, "Diagnose"},
    {6, "Chefarzt"}, {7, "Stationsarzt"}, {8, "Behandelder Arzt"}, {9, "Station"},
    {10, "Zimmer Nr."}, {11, "Weitergehende Behandlung"}, {12, "Behandlung"},
    {13, "Art der Behandlung"}, {14, "Wirksamkeit der Behandlung"}, {15, "Wer behandelte Sie"},
    {16, "Erhaltene Hilfsmittel"}, {17, "Bemerkung"},
};

// "Wirksamkeit" stands in slots 28, 30 and 32, each after its medication, so a field is identified
// by its slot and not by its text.
const Beschriftung kSchmerzMenueGrundwerte[] = {
    {2, "Datum"}, {3, "Morgens"}, {4, "Mittags"}, {5, "Nachmittags"}, {6, "Abends"},
    {7, "Nachts"}, {8, "Alle Gelenke"}, {9, "Schultergelenke"}, {10, "Ellenbogengelenke"},
    {11, "Handgelenke"}, {12, "Fingergelenke"}, {13, "Hüftgelenke"}, {14, "Kniegelenke"},
    {15, "Fußgelenke"}, {16, "Zehengelenke"}, {17, "Dauerschmerz"}, {18, "Schmerzstärke"},
    {19, "Eing. Bewegung"}, {20, "Stimmung"}, {21, "Lustlosigkeit"}, {22, "Schlafdauer"},
    {23, "Müdigkeit"}, {24, "Magenbeschwerden"}, {25, "Appetit"}, {26, "Übelkeit"},
    {27, "Zusätzliches Medikament1"}, {28, "Wirksamkeit"}, {29, "Zusätzliches Medikament2"},
    {30, "Wirksamkeit"}, {31, "Zusätzliches Medikament3"}, {32, "Wirksamkeit"}, {33, "Bemerkung"},
};

// Slot 2 goes to beschriftung[1]. N comes from the table itself, so an added line needs no count
// changed; the texts hold umlauts and are decoded as UTF-8.
template <class T, std::size_t N>
void beschriftungen_setzen(T& satz, const Beschriftung (&tabelle)[N]) {
    for (const Beschriftung& b : tabelle) satz.beschriftung[b.slot - 1].set(QString::fromUtf8(b.text));
}
}  // namespace

bool daten_menue_anlegen() {
    // The record changes before the write, so after a failure the defaults are still in memory.
    beschriftungen_setzen(daten_menue_satz, kDatenMenueGrundwerte);
    return satz_schreiben(kDatenMenueDatei, daten_menue_satz);
}
bool daten_menue_speichern() { return satz_schreiben(kDatenMenueDatei, daten_menue_satz); }
// druck_layout_anlegen calls this before it builds a layout and goes on with the labels in memory
// if it fails.
bool daten_menue_lesen() { return lesen_oder_anlegen(kDatenMenueDatei, daten_menue_satz, &daten_menue_anlegen); }

bool kor_menue_anlegen() {
    beschriftungen_setzen(kor_menue_satz, kKoRMenueGrundwerte);
    return satz_schreiben(kKoRMenueDatei, kor_menue_satz);
}
bool kor_menue_speichern() { return satz_schreiben(kKoRMenueDatei, kor_menue_satz); }
bool kor_menue_lesen() { return lesen_oder_anlegen(kKoRMenueDatei, kor_menue_satz, &kor_menue_anlegen); }

bool schmerz_menue_anlegen() {
    beschriftungen_setzen(schmerz_menue_satz, kSchmerzMenueGrundwerte);
    return satz_schreiben(kSchmerzMenueDatei, schmerz_menue_satz);
}
bool schmerz_menue_speichern() { return satz_schreiben(kSchmerzMenueDatei, schmerz_menue_satz); }
// Slots the file does not reach keep the labels already in memory.
bool schmerz_menue_lesen() {
    return lesen_oder_anlegen(kSchmerzMenueDatei, schmerz_menue_satz, &schmerz_menue_anlegen);
}

// ---------------------------------------------------------------------------------------
// Printer settings

namespace {
struct DruckerZeile { std::int32_t groesse, linie, rand, zeilen, abstand; const char* schrift; };
// Row i is the default of eintraege[i], so the order must agree with the entry numbers from
// drucker_eintrag_nr.
constexpr DruckerZeile kDruckerGrundwerte[TDrucker_satz::kEintraege] = {
    {8, 2, 0, 54, 2, "Tahoma"},  {8, 1, 0, 40, 3, "Tahoma"},       {8, 1, 0, 54, 1, "Tahoma"},
    {8, 1, 0, 48, 2, "Tahoma"},  {8, 2, 0, 54, 2, "Tahoma"},       {10, 2, 0, 60, 2, "Tahoma"},
    {8, 1, 0, 48, 1, "Tahoma"},  {7, 1, 0, 45, 1, "Tahoma"},       {10, 1, 0, 53, 2, "Courier New"},
    {8, 1, 0, 37, 0, "Tahoma"},  {8, 1, 0, 20, 2, "Courier New"},  {8, 1, 0, 33, 10, "Tahoma"},
};
}  // namespace

namespace {
// Touches the entries only; plan_linie and the reserved block are the caller's concern.
void drucker_grundwerte_setzen(TDrucker_satz& satz) {
    for (int i = 0; i < TDrucker_satz::kEintraege; ++i) satz.eintraege[i] = drucker_grundeintrag(i);
}
// Reserved bytes of a record that is written are zero.
void drucker_reserve_leeren(TDrucker_satz& satz) {
    // Zeroed bytes also keep equal settings equal in the file, so ersetzen can recognise them as
    // unchanged.
    for (auto& e : satz.eintraege) e.fueller_51[0] = 0;
    std::memset(satz.fueller_628, 0, sizeof satz.fueller_628);
}
}  // namespace

TDrucker_eintrag drucker_grundeintrag(int index) {
    // Starts zeroed, which is what an index outside the table returns.
    TDrucker_eintrag e{};
    if (index < 0 || index >= TDrucker_satz::kEintraege) return e;
    const DruckerZeile& z = kDruckerGrundwerte[index];
    e.zeichengroesse = z.groesse;
    e.linienstaerke = z.linie;
    e.linker_rand = z.rand;
    e.anzahl_zeilen = z.zeilen;
    e.zeilenabstand = z.abstand;
    e.schrift.set(QString::fromLatin1(z.schrift));
    return e;
}

TDrucker_eintrag drucker_eintrag_fuer(int druck_code) {
    int nr = drucker_eintrag_nr(druck_code);
    // The general printout must have an entry, because its number is used as an index without a
    // further check.
    if (nr < 0) nr = drucker_eintrag_nr(kDruckAllgemein);
    // A copy: the corrections below serve the report and reach neither drucker_satz nor the file.
    TDrucker_eintrag e = drucker_satz.eintraege[nr];
    const TDrucker_eintrag grund = drucker_grundeintrag(nr);
    if (e.zeichengroesse <= 0) e.zeichengroesse = grund.zeichengroesse;
    // Raised to 1, not to the job's default: a stored 0 gives one line per page even where the
    // table says 54.
    if (e.anzahl_zeilen < 1) e.anzahl_zeilen = 1;
    if (e.schrift.len() == 0) e.schrift = grund.schrift;
    return e;
}

bool drucker_anlegen() {
    drucker_grundwerte_setzen(drucker_satz);
    // Clears reserved bytes but not plan_linie, which keeps its value through a reset.
    drucker_reserve_leeren(drucker_satz);
    return satz_schreiben(kDruckerDatei, drucker_satz);
}
bool drucker_speichern() {
    drucker_reserve_leeren(drucker_satz);
    return satz_schreiben(kDruckerDatei, drucker_satz);
}
// A missing file is created with its defaults; a short one is read over the defaults, so
// the entries it does not reach hold their default values.
bool drucker_lesen() {
    // Works on a copy, so a failed read leaves drucker_satz alone. An entry takes 52 bytes: a file
    // of 520 bytes supplies entries 0 to 9, and 10 and 11 keep the defaults set below.
    TDrucker_satz satz = drucker_satz;
    drucker_grundwerte_setzen(satz);
    satz.plan_linie = 0;
    std::memset(satz.fueller_628, 0, sizeof satz.fueller_628);
    switch (satz_lesen(kDruckerDatei, satz)) {
    case SatzLesen::Gelesen: drucker_satz = satz; return true;
    // Drops the copy: drucker_anlegen sets the defaults in drucker_satz itself, where plan_linie
    // stays as it was.
    case SatzLesen::Fehlt: return drucker_anlegen();
    case SatzLesen::Fehler: break;
    }
    return false;
}
