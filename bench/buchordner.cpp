/*
 * Writes a program folder for benchmarks from generated data. buchordner_anlegen builds the
 * options, master and version records in memory and leaves the visits to buchdatei_schreiben,
 * which can also be called by itself. That function first spreads the dates over the period and
 * then fills the records in batches through besuch_fuellen. One random generator with a fixed seed
 * runs through the visits in file order, so repeated runs measure the same book.
 */
#include "bench/buchordner.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <cstring>
#include <random>
#include <vector>

#include "storage/dateiarten.h"
#include "storage/einstellungen.h"
#include "storage/satz/buch_satz.h"
#include "storage/satz/optionen_satz.h"
#include "storage/satz/stamm_satz.h"
#include "storage/satz/version_satz.h"

namespace {

const char* const kFachrichtungen[12] = {
    "Allgemeinmedizin", "Innere Medizin", "Orthopädie",   "Augenheilkunde", "Hals-Nasen-Ohren-Heilkunde",
    "Dermatologie",     "Gynäkologie",    "Urologie",     "Neurologie",     "Kardiologie",
    "Zahnmedizin",      "Radiologie"};
const char* const kNachnamen[35] = {
    "Müller",  "Schmidt", "Schneider", "Fischer", "Weber",   "Meyer",   "Wagner", "Becker", "Schulz",
    "Hoffmann", "Schäfer", "Koch",     "Bauer",   "Richter", "Klein",   "Wolf",   "Schröder", "Neumann",
    "Schwarz", "Zimmermann", "Braun",  "Krüger",  "Hofmann", "Hartmann", "Lange", "Schmitt", "Werner",
    "Schmitz", "Krause",  "Meier",     "Lehmann", "Schmid",  "Schulze", "Maier",  "Köhler"};
const char* const kBeschwerden[20] = {
    "Rückenschmerzen", "Kopfschmerzen", "Bluthochdruck", "Grippaler Infekt", "Bronchitis", "Gastritis",
    "Knieschmerzen",   "Schulterschmerzen", "Hautausschlag", "Sehstörung", "Schwindel", "Tinnitus",
    "Allergie",        "Diabetes Typ 2", "Herzrhythmusstörung", "Migräne", "Zahnschmerzen", "Harnwegsinfekt",
    "Schlafstörung",   "Vorsorgeuntersuchung"};
const char* const kZusaetze[10] = {"", " akut", " chronisch", " links", " rechts", " beidseitig",
                                   " leicht", " schwer", " Kontrolle", " Verdacht"};
const char* const kUntersuchungen[12] = {
    "Blutabnahme",   "Ultraschall", "Röntgen", "EKG",         "Abhören", "Blutdruck gemessen",
    "Rezept",        "Überweisung", "Beratung", "Injektion", "Verband", "Impfung"};
const char* const kKliniken[8] = {"Klinikum Nord", "St. Marien-Hospital", "Universitätsklinik",
                                  "Reha-Zentrum am See", "Kreiskrankenhaus", "Herzzentrum",
                                  "Orthopädische Klinik", "Evangelisches Krankenhaus"};

template <std::size_t N>
void text(ShortString<N>& feld, const QString& t) { feld.set(t); }

void besuch_fuellen(TBuch_satz& s, int i, const QDate& tag, std::mt19937& zufall, bool eindeutig) {
    // The caller's block is used again for the next batch. Without this, optional fields such as
    // the clinic of a stay would carry over from the visit that had the slot before.
    std::memset(&s, 0, sizeof s);
    // Gives 0 to n - 1; n must be above 0. Each call advances the shared generator, so adding,
    // removing or moving a draw changes the rest of the book.
    auto wahl = [&](int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); };
    const int fach = wahl(12);
    // The lowest value, -1, is raised to 0 below. Specialty 6 with a draw of 3 gives 38: surname
    // 38 % 35 = 3 and letter 38 / 35 = 1, so "Dr. med. Fischer B".
    const int arzt_nr = fach * 6 + wahl(6) - 1;  // 70 doctors, a handful per specialty
    const QString arzt = QStringLiteral("Dr. med. %1 %2")
                             .arg(QString::fromUtf8(kNachnamen[std::max(0, arzt_nr) % 35]))
                             .arg(QChar(u'A' + std::max(0, arzt_nr) / 35));
    text(s.fachrichtung, QString::fromUtf8(kFachrichtungen[fach]));
    text(s.arzt, arzt);
    // With distinct diagnoses the two draws for complaint and suffix do not take place, so the
    // other fields of the two kinds of book differ as well.
    text(s.diagnose, eindeutig ? QStringLiteral("Diagnose Nr. %1").arg(i + 1)
                               : QString::fromUtf8(kBeschwerden[wahl(20)]) + QString::fromUtf8(kZusaetze[wahl(10)]));
    text(s.was_gemacht, QString::fromUtf8(kUntersuchungen[wahl(12)]));
    if (wahl(4) == 0) text(s.ueberwiesen_zu, QString::fromUtf8(kFachrichtungen[wahl(12)]));
    if (wahl(3) == 0) text(s.diagnoseschluessel, QStringLiteral("M%1.%2").arg(40 + wahl(20)).arg(wahl(10)));
    text(s.datum, tag.toString(QStringLiteral("dd.MM.yyyy")));
    s.kosten_arzt = wahl(4) == 0 ? 10.0 : 0.0;
    s.kosten_medikamente = wahl(3) == 0 ? 5.0 + wahl(20) : 0.0;
    s.kennung = i + 1;
    const QByteArray bemerkung = QStringLiteral("Nächster Termin in %1 Wochen. Befund besprochen, "
                                                "Medikation unverändert fortsetzen.")
                                     .arg(1 + wahl(8))
                                     .toLatin1();
    // The copy brings no terminator; the text is followed by the zero bytes of the memset at the
    // top. Latin-1 keeps an umlaut to one byte.
    std::memcpy(s.bemerkung, bemerkung.constData(), static_cast<std::size_t>(bemerkung.size()));
    if (wahl(20) == 0) {  // a stay
        s.satz_art = TBuch_satz::kAufenthalt;
        text(s.klinik, QString::fromUtf8(kKliniken[wahl(8)]));
        text(s.patient, QStringLiteral("Anna Beispiel"));
        text(s.chefarzt, QStringLiteral("Prof. Dr. %1").arg(QString::fromUtf8(kNachnamen[wahl(35)])));
        text(s.stationsarzt, arzt);
        text(s.station, QStringLiteral("Station %1").arg(1 + wahl(9)));
        text(s.aufenthalt_vom, tag.toString(QStringLiteral("dd.MM.yyyy")));
        text(s.aufenthalt_bis, tag.addDays(3 + wahl(10)).toString(QStringLiteral("dd.MM.yyyy")));
        for (int k = 0; k < 3; ++k) {
            text(s.behandlung[k], QString::fromUtf8(kUntersuchungen[wahl(12)]));
            text(s.behandelt_von[k], arzt);
            text(s.wirksamkeit[k], QStringLiteral("gut"));
        }
    }
}

bool schreiben(const QString& pfad, const void* daten, qsizetype laenge) {
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // QFile buffers, so a full disk may show up only at the flush; its result is part of the
    // answer.
    return f.write(static_cast<const char*>(daten), laenge) == laenge && f.flush();
}

}  // namespace

bool buchdatei_schreiben(const QString& pfad, const Buchvorgabe& v) {
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    std::mt19937 zufall(20261226u);
    // Days over 25 years, in order (the order the ordered store keeps).
    std::vector<QDate> tage;
    tage.reserve(static_cast<std::size_t>(v.besuche));
    const QDate anfang(2000, 1, 3);
    // Widening i first keeps the product from overflowing an int, which it would from about
    // 235,000 visits. Of 10,000 visits, number 5,000 falls on day 45,625,000 / 10,000 = 4562; with
    // more visits than days some dates occur twice.
    for (int i = 0; i < v.besuche; ++i) tage.push_back(anfang.addDays(static_cast<qint64>(i) * 9125 / std::max(1, v.besuche)));
    // Turned round before the records are filled, so the identifiers still rise with the position
    // in the file while the dates fall.
    if (v.absteigend) std::reverse(tage.begin(), tage.end());
    std::vector<TBuch_satz> block(64);
    for (int i = 0; i < v.besuche;) {
        // The last batch may be shorter: 10,000 visits make 156 full batches and one of 16.
        const int k = std::min<int>(64, v.besuche - i);
        for (int j = 0; j < k; ++j)
            besuch_fuellen(block[static_cast<std::size_t>(j)], i + j, tage[static_cast<std::size_t>(i + j)], zufall,
                           v.eindeutige_diagnosen);
        const qint64 n = static_cast<qint64>(k) * static_cast<qint64>(sizeof(TBuch_satz));
        if (f.write(reinterpret_cast<const char*>(block.data()), n) != n) return false;
        i += k;
    }
    return f.flush();
}

bool buchordner_anlegen(const QString& ordner, const Buchvorgabe& v) {
    const QDir d(ordner);
    TOptionen_satz o{};
    o.buch_name.set(kBenchBuch);
    TStamm_satz s{};
    s.datenbildschirm = 1;
    s.spaltenhoehe = 20;
    s.sortierung = 1;
    TVersion_satz ver{};
    ver.daten_version = 635;
    // The chain stops at the first failed write and leaves the files written before it in the
    // folder. The names of the book's files and the options record share kBenchBuch, which ties
    // them together.
    return schreiben(d.filePath(kOptionenDatei), &o, sizeof o) &&
           schreiben(d.filePath(kBenchBuch + endung::kSti), &s, sizeof s) &&
           schreiben(d.filePath(kVersionDatei), &ver, sizeof ver) &&
           buchdatei_schreiben(d.filePath(kBenchBuch + endung::kSal), v);
}
