#pragma once
// Book password: the check of an entry against the stored field, the digest form of a new
// password, the installation's fallback password, the logic of the password query and of the
// password settings, and the start-up's one-time removal of old passwords.
//
// A stored field is empty (no password), 44 characters (digest form: Base64 of a 16-byte
// random salt and the first 16 bytes of PBKDF2-HMAC-SHA-256 over the password's
// Windows-1252 bytes) or any other length (the coded form of older books, stamm.h).

#include <QByteArray>
#include <QString>

inline constexpr int kPasswortIterationen = 600000;  // PBKDF2 rounds of the digest form
inline constexpr int kPasswortSalzLaenge = 16;
inline constexpr int kPasswortSchluesselLaenge = 16;
inline constexpr int kPasswortDigestLaenge = 44;     // Base64 of salt and key
inline constexpr int kPasswortMaxLaenge = 15;        // what the dialogs let the user type
inline constexpr int kPasswortUpgradeVersion = 604;  // older data versions lose their passwords

// Installation settings in the program folder (QSettings, INI format); the fallback
// password's digest is the value of `ersatz` in the group [passwort].
inline const QString kInstallationsDatei = QStringLiteral("Salvorantes.ini");
inline const QString kErsatzPasswortSchluessel = QStringLiteral("passwort/ersatz");

// The two fixed 50-character values the password settings put at 1033 and 1084.
inline const QString kPasswortFestwert1 = QStringLiteral("Salvorantes-Master Passworteinstellung, Wert 1 ...");
inline const QString kPasswortFestwert2 = QStringLiteral("Salvorantes-Master Passworteinstellung, Wert 2 ...");

// Texts of the query and the settings.
inline const QString kPasswortFalschAbbruch = QStringLiteral(
    "\n               Das Paßwort ist falsch.        \n  Die Programmausführung wird abgebrochen.   \n");
inline const QString kPasswoerterVerschieden = QStringLiteral("\n   Die Passwörter stimmen nicht überein.     \n");
inline const QString kPasswortRichtigGeloescht = QStringLiteral(
    "\n                 Das Passwort war richtig.       \n           Das alte Passwort wurde gelöscht.           ");
inline const QString kPasswortFalschNichtGeloescht = QStringLiteral(
    "\n                 Das Passwort war falsch.     \n         Das alte Passwort wurde nicht gelöscht.           ");
inline const QString kPasswortGespeichert = QStringLiteral("\n    Neues Passwort gespeichert.      \n");

// The library of the digest form (OpenSSL's libcrypto), opened at the first digest checked.
inline constexpr const char* kKryptoBibliothek = "libcrypto.so.3";
inline const QString kPasswortNichtPruefbar = QStringLiteral(
    "Das Passwort kann nicht geprüft werden: die Bibliothek libcrypto.so.3 (OpenSSL) ist nicht "
    "installiert.\nOhne Prüfung wird das geschützte Buch nicht geöffnet und kein Passwort geändert.");

// Digest form of `passwort` with a fresh random salt; empty when no random salt is available.
QString passwort_digest(const QString& passwort);
// The same with a given 16-byte salt.
QString passwort_digest(const QString& passwort, const QByteArray& salz);
bool ist_digest_form(const QString& feld);

// Whether the entry matches the stored field. An empty entry never matches, nor does a
// digest when the crypto library is missing.
bool passwort_pruefen(const QString& eingabe, const QString& feld);
// False when `feld` is a digest and the crypto library cannot be opened.
bool passwort_pruefbar(const QString& feld);
// Whether the entry matches the book's field (when it was read) or the fallback password. A
// digest that cannot be checked matches nothing and says so in a message (once).
bool passwort_oder_ersatz_passt(const QString& eingabe, const QString& feld, bool feld_gelesen);
// Tests: the crypto library is looked for under `soname` at its next use.
void passwort_bibliothek_setzen(const char* soname);

// The fallback password's digest from the installation settings; empty when none is set.
QString ersatz_passwort();
// Whether the entry matches the fallback password (false when none is set in digest form).
bool ersatz_passwort_pruefen(const QString& eingabe);

// Query at the opening of a protected book. passwort_abfrage_noetig reads the master data;
// when the book has no password it sets passwort_ok := 1 and returns false (no dialog).
// A master-data file that cannot be read needs the query.
bool passwort_abfrage_noetig();
// "Weiter >>": reads the master data again, kein_passwort := 1 when the entry is empty;
// passwort_ok := 1 and true when the entry matches the book's password or the fallback
// password, else passwort_ok := 0 and false (the dialog then shows kPasswortFalschAbbruch
// and ends the program).
bool passwort_abfrage_weiter(const QString& eingabe);

// "Speichern" of the password settings with its messages, on the record in memory: two
// differing entries store nothing; on a protected book the right password removes it; on an
// unprotected book a non-empty entry is stored in the digest form. The fallback password is
// not accepted here.
enum class PasswortAenderung { Verschieden, Entfernt, Falsch, Gesetzt, Leer, Fehler };
[[nodiscard]] PasswortAenderung passwort_einstellen(const QString& eingabe1, const QString& eingabe2);

// One-time upgrade of the start-up for data versions below 604: empties the password field
// of every book's master-data file in the program folder. Does nothing when "Version.ver" is
// missing or daten_version is 604 or more; a field in the digest form is never emptied.
// Afterwards the options and the active book's master data are read again. False when a
// record could not be written.
[[nodiscard]] bool alte_passwoerter_entfernen();
