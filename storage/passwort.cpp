/*
 * Checks typed book passwords, derives and stores new ones, and clears outdated ones from the
 * master-data files. A check runs through passwort_pruefen, which picks the digest or the coded
 * form by the length of the stored field; a digest is recomputed with the salt taken from the
 * field itself. The pointers in krypto_fn may be called only after krypto() has returned true. The
 * query, the settings and the upgrade share the global stamm_satz: stamm_lesen fills it for
 * aktives_buch and stamm_speichern writes it back. passwort_einstellen does not read it first, so
 * it must already hold the open book's data.
 */
#include "passwort.h"

#include "storage/buchverwaltung.h"

#include <QFileInfo>
#include <QSettings>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/bibliothek.h"
#include "platform/meldung.h"
#include "platform/pfad.h"
#include "platform/short_string.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/stamm.h"

namespace {

// The three functions of OpenSSL's libcrypto the digest form needs, opened at the first
// password that needs them.
struct Krypto {
    decltype(&PKCS5_PBKDF2_HMAC) pbkdf2 = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
    decltype(&RAND_bytes) zufall = nullptr;
};
Krypto krypto_fn;

constinit CBibliothek krypto_bibliothek(kKryptoBibliothek);

// True only when all three functions were found, so callers need not test a single pointer.
bool krypto() {
    return krypto_bibliothek.laden([](CBibliothek& b) {
        return b.funktion("PKCS5_PBKDF2_HMAC", krypto_fn.pbkdf2) && b.funktion("EVP_sha256", krypto_fn.sha256) &&
               b.funktion("RAND_bytes", krypto_fn.zufall);
    });
}

bool schluessel_ableiten(const QString& passwort, const unsigned char* salz, unsigned char* schluessel) {
    if (!krypto()) return false;
    const QByteArray b = cp1252::encode(passwort);
    return krypto_fn.pbkdf2(b.constData(), static_cast<int>(b.size()), salz, kPasswortSalzLaenge,
                            kPasswortIterationen, krypto_fn.sha256(), kPasswortSchluesselLaenge, schluessel) == 1;
}

// Equal bytes, in a time that does not depend on where they differ.
bool gleich(const unsigned char* a, const unsigned char* b, int n) {
    unsigned char unterschied = 0;
    // The OR keeps each differing bit: 0x41 against 0x43 leaves 0x02, and no later equal byte
    // clears it.
    for (int i = 0; i < n; ++i) unterschied = static_cast<unsigned char>(unterschied | (a[i] ^ b[i]));
    return unterschied == 0;
}

bool digest_pruefen(const QString& eingabe, const QString& feld) {
    const auto dekodiert =
        QByteArray::fromBase64Encoding(feld.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The length test protects the reads below: 44 characters decode to 32 bytes only with one '='
    // at the end, to 33 with none and to 31 with two.
    if (!dekodiert || dekodiert.decoded.size() != kPasswortSalzLaenge + kPasswortSchluesselLaenge)
        return false;
    const auto* roh = reinterpret_cast<const unsigned char*>(dekodiert.decoded.constData());
    unsigned char schluessel[kPasswortSchluesselLaenge];
    if (!schluessel_ableiten(eingabe, roh, schluessel)) return false;
    return gleich(schluessel, roh + kPasswortSalzLaenge, kPasswortSchluesselLaenge);
}

QString stamm_passwort() { return stamm_satz.passwort.get(); }

}  // namespace

QString passwort_digest(const QString& passwort, const QByteArray& salz) {
    if (salz.size() != kPasswortSalzLaenge) return {};
    unsigned char schluessel[kPasswortSchluesselLaenge];
    if (!schluessel_ableiten(passwort, reinterpret_cast<const unsigned char*>(salz.constData()), schluessel))
        return {};
    // Salt first and key behind it, as digest_pruefen splits them: 16 + 16 = 32 bytes, which
    // Base64 turns into 11 groups of 4 characters, the 44 that ist_digest_form looks for.
    const QByteArray roh = salz + QByteArray(reinterpret_cast<const char*>(schluessel), kPasswortSchluesselLaenge);
    return QString::fromLatin1(roh.toBase64());
}

QString passwort_digest(const QString& passwort) {
    unsigned char salz[kPasswortSalzLaenge];
    if (!krypto() || krypto_fn.zufall(salz, kPasswortSalzLaenge) != 1) return {};
    return passwort_digest(passwort, QByteArray(reinterpret_cast<const char*>(salz), kPasswortSalzLaenge));
}

bool ist_digest_form(const QString& feld) { return feld.size() == kPasswortDigestLaenge; }

// A coded or empty field needs no library, so krypto() is not called for it.
bool passwort_pruefbar(const QString& feld) { return !ist_digest_form(feld) || krypto(); }

void passwort_bibliothek_setzen(const char* soname) { krypto_bibliothek.neu_versuchen(soname); }

bool passwort_oder_ersatz_passt(const QString& eingabe, const QString& feld, bool feld_gelesen) {
    if (eingabe.isEmpty()) return false;
    bool gemeldet = false;
    auto passt = [&](const QString& f) {
        if (!passwort_pruefbar(f)) {
            if (!gemeldet) meldung(kPasswortNichtPruefbar, MeldungArt::Fehler);
            gemeldet = true;
            return false;
        }
        return passwort_pruefen(eingabe, f);
    };
    if (feld_gelesen && passt(feld)) return true;
    const QString ersatz = ersatz_passwort();
    // The fallback counts only in digest form; any other text in the settings file would reach
    // passwort_entschluesseln and be compared as a coded password.
    return ist_digest_form(ersatz) && passt(ersatz);
}

bool passwort_pruefen(const QString& eingabe, const QString& feld) {
    if (eingabe.isEmpty() || feld.isEmpty()) return false;
    if (ist_digest_form(feld)) return digest_pruefen(eingabe, feld);
    return passwort_entschluesseln(feld) == eingabe;
}

QString ersatz_passwort() {
    const QSettings s(datei_pfad(kInstallationsDatei), QSettings::IniFormat);
    return s.value(kErsatzPasswortSchluessel).toString().trimmed();
}

bool ersatz_passwort_pruefen(const QString& eingabe) {
    const QString ersatz = ersatz_passwort();
    return ist_digest_form(ersatz) && passwort_pruefen(eingabe, ersatz);
}

bool passwort_abfrage_noetig() {
    const bool gelesen = stamm_lesen();
    // After a failed read the field in memory need not be this book's, so its being empty proves
    // nothing and passwort_ok stays as it was.
    if (gelesen && stamm_satz.passwort.len() == 0) {
        passwort_ok = 1;
        return false;
    }
    return true;
}

bool passwort_abfrage_weiter(const QString& eingabe) {
    const bool gelesen = stamm_lesen();
    kein_passwort = eingabe.isEmpty() ? 1 : 0;
    const bool passt = passwort_oder_ersatz_passt(eingabe, stamm_passwort(), gelesen);
    passwort_ok = passt ? 1 : 0;
    return passt;
}

PasswortAenderung passwort_einstellen(const QString& eingabe1, const QString& eingabe2) {
    if (eingabe1 != eingabe2) {
        meldung(kPasswoerterVerschieden, MeldungArt::Information);
        return PasswortAenderung::Verschieden;
    }
    stamm_satz.passwort_festwert[0].set(kPasswortFestwert1);
    stamm_satz.passwort_festwert[1].set(kPasswortFestwert2);
    // The whole field is kept besides its text, so that a failed store can put it back unchanged.
    const auto altes_feld = stamm_satz.passwort;
    const QString alt = stamm_passwort();
    if (eingabe1.isEmpty()) return PasswortAenderung::Leer;
    if (!alt.isEmpty()) {
        // passwort_pruefen also returns false when the library is missing. This case is split off
        // first, or a right password would be reported as wrong.
        if (!passwort_pruefbar(alt)) {
            meldung(kPasswortNichtPruefbar, MeldungArt::Fehler);
            return PasswortAenderung::Fehler;
        }
        if (!passwort_pruefen(eingabe1, alt)) {
            meldung(kPasswortFalschNichtGeloescht, MeldungArt::Information);
            return PasswortAenderung::Falsch;
        }
        stamm_satz.passwort.clear();
        if (!stamm_speichern()) {
            stamm_satz.passwort = altes_feld;  // memory stays as the file is
            return PasswortAenderung::Fehler;
        }
        meldung(kPasswortRichtigGeloescht, MeldungArt::Information);
        return PasswortAenderung::Entfernt;
    }
    const QString digest = passwort_digest(eingabe1);
    if (digest.isEmpty()) {
        // An empty digest has two causes: without the library the message names it, otherwise the
        // random salt or the derivation failed and the general storage error is shown.
        meldung(krypto() ? kSpeicherFehler : kPasswortNichtPruefbar, MeldungArt::Fehler);
        return PasswortAenderung::Fehler;
    }
    stamm_satz.passwort.set(digest);
    if (!stamm_speichern()) {
        stamm_satz.passwort = altes_feld;
        return PasswortAenderung::Fehler;
    }
    meldung(kPasswortGespeichert, MeldungArt::Information);
    return PasswortAenderung::Gesetzt;
}

bool alte_passwoerter_entfernen() {
    if (daten_version >= kPasswortUpgradeVersion) return true;
    // Without the version file the data version is unknown: a deleted file must not strip
    // every book's protection.
    if (!QFileInfo::exists(datei_pfad(kVersionDatei))) return true;
    bool ok = true;
    for (const QString& datei : dateien_auflisten(daten_pfad, QStringLiteral("*") + kStammEndung)) {
        // stamm_lesen and stamm_speichern work on aktives_buch, so each file's book becomes the
        // active one in turn. The cut of 4 characters relies on kStammEndung being that long.
        aktives_buch = datei.left(datei.size() - 4);
        if (!buchname_gueltig(aktives_buch)) continue;  // no book
        if (!stamm_lesen()) continue;  // unreadable: left as it is
        // Only this program writes the digest form.
        if (ist_digest_form(stamm_passwort())) continue;
        stamm_satz.passwort.clear();
        // The store stands before ok: the other way round, the first failure would skip the
        // writing of all later books.
        ok = stamm_speichern() && ok;
    }
    // The loop has overwritten aktives_buch and stamm_satz. The options come first because
    // stamm_lesen needs the active book they bring back.
    optionen_lesen();
    stamm_lesen();
    return ok;
}
