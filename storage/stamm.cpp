/*
 * Loads, creates and saves the single master-data record of the active book, and converts
 * passwords between plain and coded text. The record functions share stamm_satz, aktives_buch and
 * anlege_art. Both stamm_lesen and stamm_speichern hand a missing file to stamm_anlegen, so a new
 * file comes into being in one place. With a book active, stamm_lesen ends in nach_dem_lesen on
 * each path. The codec works apart from the record and leaves its input and result in two globals.
 */
#include "stamm.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "platform/meldung.h"
#include "platform/short_string.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"

namespace {

// The file holds the raw memory image of TStamm_satz, so a change to its size or field order
// changes the file format.
constexpr int kStammGroesse = static_cast<int>(sizeof(TStamm_satz));

QString stamm_pfad() { return buch_datei(kStammEndung); }

// The fields a new book does not take over from the book that was active before.
void neuer_satz_vorbereiten(TStamm_satz& s) {
    // What is not named here carries over from the earlier book, such as blutdruck_oben and
    // gewicht_grenze. A field newly added to TStamm_satz carries over as well until it is cleared
    // here.
    s.name.clear(); s.vorname.clear(); s.strasse.clear(); s.plz_ort.clear();
    s.telefon.clear(); s.fax.clear();
    for (auto& t : s.reserve_text_186) t.clear();
    s.krankenkasse.clear(); s.versicherungsnummer.clear(); s.krankenkassennummer.clear();
    s.kartennummer.clear(); s.sicherungs_ordner.clear();
    s.zuzahlung_buch.clear(); s.blutzucker_einheit.clear(); s.geburtsdatum.clear();
    s.sonstiges_1.clear(); s.sonstiges_2.clear();
    for (auto& t : s.passwort_festwert) t.clear();
    s.passwort.clear();
    s.waehrungsbezeichnung.set(QStringLiteral("€"));
    s.auto_sicherung = 0; s.haupttabelle = 0; s.reserve_456 = 0; s.termine_behalten_tage = 0;
    s.datenbildschirm = 0; s.zuzahlung_uebernahme = 0; s.reserve_476 = 0; s.termin_farben = 0;
    s.priscus_pruefung = 0; s.diagramm_stil = 0;
    for (auto& i : s.reserve_536) i = 0;
    s.anzahl_kinder = 0; s.max_zuzahlung_prozent = 0;
    s.freibetrag_ehepartner = 0; s.freibetrag_kinder = 0; s.bruttoverdienst = 0; s.koerpergroesse = 0;
    s.spaltenhoehe = 22;
}

// Defaults of zero values, in memory only.
void grundwerte_einsetzen(TStamm_satz& s) {
    // Zero stands for not set: a stored 0 in blutdruck_oben[0] becomes 120, while a stored 115
    // stays.
    auto vorgabe = [](std::int32_t& feld, std::int32_t wert) { if (feld == 0) feld = wert; };
    vorgabe(s.spaltenhoehe, 22);
    vorgabe(s.blutdruck_oben[0], 120); vorgabe(s.blutdruck_oben[1], 140); vorgabe(s.blutdruck_oben[2], 141);
    vorgabe(s.blutdruck_unten[0], 70); vorgabe(s.blutdruck_unten[1], 80); vorgabe(s.blutdruck_unten[2], 81);
    vorgabe(s.blutzucker_grenze[0], 100); vorgabe(s.blutzucker_grenze[1], 100);
    vorgabe(s.blutzucker_grenze[2], 110);
    vorgabe(s.gewicht_grenze[1], 1); vorgabe(s.gewicht_grenze[2], 1);
}

void nach_dem_lesen() {
    vorgabe_patient = stamm_satz.vorname.get();
    grundwerte_einsetzen(stamm_satz);
}

bool stamm_schreiben() {
    if (einzigen_satz_schreiben(stamm_pfad(), &stamm_satz, kStammGroesse)) return true;
    einstellung_speicherfehler(aktives_buch + kStammEndung);
    return false;
}

}  // namespace

bool stamm_lesen() {
    if (aktives_buch.isEmpty()) return true;
    // Reading into a zeroed local keeps stamm_satz whole until the outcome is known.
    TStamm_satz gelesen{};
    qint64 anzahl = 0;
    switch (ersten_satz_lesen(stamm_pfad(), &gelesen, kStammGroesse, &anzahl)) {
    case SatzLesen::Fehlt: {
        const bool ok = stamm_anlegen();
        nach_dem_lesen();
        return ok;
    }
    case SatzLesen::Fehler:
        // Nothing of the book that was active before may stay in memory.
        neuer_satz_vorbereiten(stamm_satz);
        nach_dem_lesen();
        return false;
    case SatzLesen::Gelesen: break;
    }
    if (anzahl == 0) neuer_satz_vorbereiten(stamm_satz);  // a book whose record was never written
    else stamm_satz = gelesen;                            // a short file: the rest is zero
    nach_dem_lesen();
    return true;
}

bool stamm_speichern() {
    // With 0 here, stamm_anlegen goes on to write the record after creating the file.
    anlege_art = 0;
    if (aktives_buch.isEmpty()) return false;
    if (!QFileInfo::exists(stamm_pfad())) return stamm_anlegen();
    return stamm_schreiben();
}

bool stamm_anlegen() {
    if (aktives_buch.isEmpty()) return false;
    QFile f(stamm_pfad());
    const bool angelegt = f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.close();
    // The reset comes before the check, so even a failed creation leaves no owner data of the
    // earlier book in memory.
    neuer_satz_vorbereiten(stamm_satz);
    if (!angelegt || f.error() != QFileDevice::NoError) {
        einstellung_speicherfehler(aktives_buch + kStammEndung);
        return false;
    }
    // The file is left empty here, and stamm_lesen meets such a file with anzahl 0.
    if (anlege_art != 0) return true;
    return stamm_schreiben();
}

// ---------------------------------------------------------------------------------------
// Password codec

namespace {

constexpr char kAlphabet[] = "fnrp+vC2NLBzYqZaiFU1u8h4tgyGS37jo6He5MVAKT9DbXQJP0kOmIE/cRdlwxWs";
constexpr char kEnde = '=';
static_assert(sizeof(kAlphabet) == 65);

// One above the highest symbol value 63, so an end marker cannot be mistaken for a symbol.
constexpr int kEndeWert = 64;

int symbol_wert(QChar c) {
    if (c == QLatin1Char(kEnde)) return kEndeWert;
    for (int i = 0; i < 64; ++i)
        if (c == QLatin1Char(kAlphabet[i])) return i;
    // A character outside the alphabet counts as value 0, the same as the alphabet's first symbol,
    // so decoding does not report it.
    return 0;
}

bool blank_oder_steuerzeichen(QChar c) { return c.unicode() <= 0x20; }

QString aussen_kuerzen(const QString& t) {
    qsizetype a = 0, e = t.size();
    while (a < e && blank_oder_steuerzeichen(t[a])) ++a;
    while (e > a && blank_oder_steuerzeichen(t[e - 1])) --e;
    return t.mid(a, e - a);
}

}  // namespace

QString passwort_verschluesseln(const QString& eingabe) {
    kodier_eingabe = eingabe;
    // The coded form holds the Windows-1252 bytes of the password, like every stored text.
    const QByteArray roh = cp1252::encode(eingabe);
    QString aus;
    for (qsizetype i = 0; i < roh.size(); i += 3) {
        const qsizetype n = std::min<qsizetype>(3, roh.size() - i);
        std::uint32_t gruppe = 0;
        for (qsizetype k = 0; k < 3; ++k)
            gruppe = (gruppe << 8) | (k < n ? static_cast<std::uint8_t>(roh[i + k]) : 0u);
        for (int k = 0; k < 4; ++k) {
            // n bytes need n + 1 symbols. The single byte 0x41 gives the group 0x410000, thus the
            // symbols with index 16 and 16, then two end markers.
            if (k > n) aus += QLatin1Char(kEnde);
            else aus += QLatin1Char(kAlphabet[(gruppe >> (18 - 6 * k)) & 0x3F]);
        }
    }
    kodier_ausgabe = aus;
    return aus;
}

QString passwort_entschluesseln(const QString& eingabe) {
    kodier_eingabe = eingabe;
    QByteArray roh;
    for (qsizetype i = 0; i < eingabe.size(); i += 4) {
        int w[4];
        int ende = 4;  // index of the group's first end marker
        for (int k = 0; k < 4; ++k) {
            // Positions past the end of the input count as end markers, so a last group without
            // its markers still decodes.
            w[k] = i + k < eingabe.size() ? symbol_wert(eingabe[i + k]) : kEndeWert;
            if (w[k] == kEndeWert && ende == 4) ende = k;
        }
        std::uint32_t gruppe = 0;
        for (int k = 0; k < 4; ++k) gruppe = (gruppe << 6) | (k < ende ? static_cast<std::uint32_t>(w[k]) : 0u);
        // Symbols carry 6 bits each, so one alone makes no byte; two give 1 byte, three give 2 and
        // four give 3.
        const int bytes = ende <= 1 ? 0 : ende - 1;
        for (int k = 0; k < bytes; ++k) roh += static_cast<char>((gruppe >> (16 - 8 * k)) & 0xFF);
    }
    const QString aus = aussen_kuerzen(cp1252::decode(roh.constData(), static_cast<std::size_t>(roh.size())));
    kodier_ausgabe = aus;
    return aus;
}
