/*
 * Tests how a book's password is stored, asked for, changed and cleared by the start-up upgrade.
 * Where files matter, a test writes a master-data or settings file into the test folder, calls the
 * storage function, then checks its return value together with the globals, messages or file bytes
 * it leaves behind. Stored passwords come in two forms, the salted digest and the older coded
 * text. Results also pass through shared globals such as passwort_ok, so some tests preset them to
 * show that the call itself writes them.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/passwort.h"
#include "storage/stamm.h"
#include "tests/support/programmordner.h"

namespace {

// Made with Python's hashlib (the way the README tells owners to make the fallback digest):
// salt bytes 0..15, password "Geheimnis-ä" in Windows-1252, 600000 rounds.
const QString kBekannterDigest = QStringLiteral("AAECAwQFBgcICQoLDA0OD0h4RoqVGUinpbhLJefdYzM=");
// The ä ties the digest to the encoding: it is one byte in Windows-1252 but two in UTF-8, so
// hashing other bytes fails the known-digest test.
const QString kBekanntesPasswort = QStringLiteral("Geheimnis-ä");
// Salt bytes 100..115, password "Ersatz".
const QString kErsatzDigest = QStringLiteral("ZGVmZ2hpamtsbW5vcHFyc6UGOiwxFFvb0D3yccGppsk=");

// A digest is 44 Base64 characters, which decode to 32 bytes; the first 16 are the salt, the other
// 16 the derived key.
QByteArray salz_von(const QString& digest) { return QByteArray::fromBase64(digest.toLatin1()).left(16); }

}  // namespace

class PasswortTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        aktives_buch = QStringLiteral("Anna");
    }
    // A book whose master-data file holds the given password field.
    void buch_anlegen(const QString& buch, const QString& feld) {
        // Value-initialised, so the fields not set here hold no chance bytes when the whole record
        // goes to disk.
        TStamm_satz s{};
        s.vorname.set(buch);
        s.passwort.set(feld);
        datei_schreiben(buch + QStringLiteral(".sti"), roh(s));
    }
    // Writes the settings file as raw text, the way an owner would by hand, so the tests cover the
    // reading side alone. Whatever the file held before is replaced.
    void ersatz_eintragen(const QString& wert) {
        datei_schreiben(kInstallationsDatei, "[passwort]\nersatz=" + wert.toLatin1() + "\n");
    }
    // Cuts a short-string field out of the file: the length byte at offset, then kapazitaet bytes
    // of text. The defaults give the password field, bytes 1384 to 1434. A file ending before
    // offset yields an empty array, so callers that look at byte 0 need a complete record on disk.
    QByteArray feld_in_datei(const QString& buch, int offset = 1384, int kapazitaet = 50) {
        return datei_lesen(buch + QStringLiteral(".sti")).mid(offset, kapazitaet + 1);
    }
};

TEST_F(PasswortTest, DigestFormMatchesTheKnownRecipe) {
    // With the salt fixed the result is repeatable and can be compared as a whole; a change to
    // rounds, encoding or layout would shut out digests that owners have already made.
    EXPECT_EQ(passwort_digest(kBekanntesPasswort, QByteArray::fromHex("009e604a6e419cd6a010ed980eea3d8a")),
              kBekannterDigest);
    EXPECT_TRUE(passwort_pruefen(kBekanntesPasswort, kBekannterDigest));
    EXPECT_FALSE(passwort_pruefen(QStringLiteral("Geheimnis-a"), kBekannterDigest));
}

TEST_F(PasswortTest, FreshDigestUsesANewSalt) {
    const QString d = passwort_digest(kBekanntesPasswort);
    ASSERT_EQ(d.size(), kPasswortDigestLaenge);
    EXPECT_TRUE(ist_digest_form(d));
    EXPECT_EQ(QByteArray::fromBase64(d.toLatin1()).size(), 32);
    EXPECT_NE(d, kBekannterDigest);
    // Compared separately because differing digests alone would not show that the salt is what
    // changed.
    EXPECT_NE(salz_von(d), salz_von(kBekannterDigest));
}

TEST_F(PasswortTest, EmptyEntryNeverMatches) {
    // A valid fallback is in place, so an empty entry has two chances to be accepted wrongly.
    ersatz_eintragen(kErsatzDigest);
    // No password, the coded form of an empty text, a coded letter, a digest and plain blanks: an
    // empty entry must fail even where decoding the field gives an empty text.
    const QString felder[] = {QString(), passwort_verschluesseln(QString()), passwort_verschluesseln(QStringLiteral("a")),
                              kBekannterDigest, QStringLiteral("   ")};
    for (const QString& feld : felder) {
        SCOPED_TRACE(feld.toStdString());
        EXPECT_FALSE(passwort_pruefen(QString(), feld));
        buch_anlegen(QStringLiteral("Anna"), feld);
        // Preset to 1 so that a query which merely leaves the flag alone is caught.
        passwort_ok = 1;
        EXPECT_FALSE(passwort_abfrage_weiter(QString()));
        EXPECT_EQ(passwort_ok, 0);
        // kein_passwort marks an empty entry; a wrong but non-empty one leaves it at 0, as the
        // query test below shows.
        EXPECT_EQ(kein_passwort, 1);
    }
    EXPECT_FALSE(ersatz_passwort_pruefen(QString()));
}

TEST_F(PasswortTest, CodedFormOfOlderBooks) {
    const QString feld = passwort_verschluesseln(QStringLiteral("abc123"));
    // If the coded text looked like a digest, the checks below would run through the digest
    // comparison and prove nothing about the older form.
    ASSERT_FALSE(ist_digest_form(feld));
    const struct { QString eingabe; bool passt; } faelle[] = {
        {QStringLiteral("abc123"), true}, {QStringLiteral("abc12"), false},
        {QStringLiteral("abc1234"), false}, {QStringLiteral("ABC123"), false}};
    for (const auto& f : faelle) EXPECT_EQ(passwort_pruefen(f.eingabe, feld), f.passt) << f.eingabe.toStdString();
    // An unreadable 44-character field is no digest and matches nothing.
    EXPECT_FALSE(passwort_pruefen(QStringLiteral("x"), QString(44, u'!')));
}

TEST_F(PasswortTest, QueryAcceptsTheBookPasswordOrTheFallback) {
    buch_anlegen(QStringLiteral("Anna"), passwort_verschluesseln(QStringLiteral("buchpw")));
    EXPECT_EQ(ersatz_passwort(), QString());  // no settings file: no fallback
    EXPECT_TRUE(passwort_abfrage_noetig());
    EXPECT_EQ(passwort_ok, 0);

    ersatz_eintragen(kErsatzDigest);
    EXPECT_EQ(ersatz_passwort(), kErsatzDigest);
    const struct { QString eingabe; bool passt; } faelle[] = {
        {QStringLiteral("buchpw"), true}, {QStringLiteral("Ersatz"), true}, {QStringLiteral("falsch"), false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe.toStdString());
        // 7 is neither outcome, so both acceptance and refusal must write the flag.
        passwort_ok = 7;
        EXPECT_EQ(passwort_abfrage_weiter(f.eingabe), f.passt);
        EXPECT_EQ(passwort_ok, f.passt ? 1 : 0);
        EXPECT_EQ(kein_passwort, 0);
    }
    // The settings do not take the fallback as the book's password.
    EXPECT_EQ(passwort_einstellen(QStringLiteral("Ersatz"), QStringLiteral("Ersatz")), PasswortAenderung::Falsch);
    // Every Base64 character survives the settings file as written by hand.
    const QString alle_zeichen = QStringLiteral("ab+/cdefghijklmnopqrstuvwxyz0123456789ABCD==");
    // The padding is the delicate part: '=' also separates key from value, so only the first one
    // in the line may split it.
    ersatz_eintragen(alle_zeichen);
    EXPECT_EQ(ersatz_passwort(), alle_zeichen);
    // A value in the settings that is not a digest is no fallback (no password in the clear).
    ersatz_eintragen(QStringLiteral("Ersatz"));
    EXPECT_FALSE(ersatz_passwort_pruefen(QStringLiteral("Ersatz")));
}

TEST_F(PasswortTest, BookWithoutPasswordOpensWithoutQuery) {
    buch_anlegen(QStringLiteral("Anna"), QString());
    EXPECT_FALSE(passwort_abfrage_noetig());
    // For an unprotected book the check itself grants access, since no query follows that could
    // set the flag.
    EXPECT_EQ(passwort_ok, 1);
    // A master-data file that cannot be read is not taken as unprotected.
    QFile::remove(pfad(QStringLiteral("Anna.sti")));
    // A folder under the file's name makes the path exist but unreadable as a file, which differs
    // from the file being absent.
    QDir(ordner.path()).mkdir(QStringLiteral("Anna.sti"));
    passwort_ok = 0;
    EXPECT_TRUE(passwort_abfrage_noetig());
    EXPECT_EQ(passwort_ok, 0);
    EXPECT_FALSE(passwort_abfrage_weiter(QStringLiteral("irgendwas")));
}

TEST_F(PasswortTest, SettingsSaveSetsAndRemoves) {
    const QString alt = passwort_verschluesseln(QStringLiteral("alt"));
    // Expected bytes of a full field: length byte 50, then the text. They equal the 51 bytes read
    // back only if the constant has exactly 50 characters.
    const QByteArray festwert1 = char(50) + kPasswortFestwert1.toLatin1();
    const QByteArray festwert2 = char(50) + kPasswortFestwert2.toLatin1();
    struct Fall {
        const char* name;
        QString feld;  // stored before
        QString e1, e2;
        PasswortAenderung ergebnis;
        QString meldung;  // empty: none
        bool geschrieben;
    };
    // Two equal entries mean different things depending on the stored field: on a protected book
    // they must match the password and then remove it, on an unprotected one they become the new
    // password.
    const Fall faelle[] = {
        {"entries differ", alt, QStringLiteral("alt"), QStringLiteral("alx"), PasswortAenderung::Verschieden,
         kPasswoerterVerschieden, false},
        {"right password removes it", alt, QStringLiteral("alt"), QStringLiteral("alt"), PasswortAenderung::Entfernt,
         kPasswortRichtigGeloescht, true},
        {"wrong password keeps it", alt, QStringLiteral("neu"), QStringLiteral("neu"), PasswortAenderung::Falsch,
         kPasswortFalschNichtGeloescht, false},
        {"empty entries on a protected book", alt, QString(), QString(), PasswortAenderung::Leer, QString(), false},
        {"new password on an unprotected book", QString(), QStringLiteral("Neu15Zeichen123"),
         QStringLiteral("Neu15Zeichen123"), PasswortAenderung::Gesetzt, kPasswortGespeichert, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        buch_anlegen(QStringLiteral("Anna"), f.feld);
        // The file has just been replaced behind the program's back, so the record in memory is
        // read again before the settings work with it.
        ASSERT_TRUE(stamm_lesen());
        const QByteArray vorher = datei_lesen(QStringLiteral("Anna.sti"));
        meldungen.gezeigt.clear();
        EXPECT_EQ(passwort_einstellen(f.e1, f.e2), f.ergebnis);
        EXPECT_EQ(meldungen.texte(), f.meldung.isEmpty() ? QStringList() : QStringList{f.meldung});
        if (!f.geschrieben) {
            EXPECT_EQ(datei_lesen(QStringLiteral("Anna.sti")), vorher);
            continue;
        }
        // Setting and removing both write the two fixed texts. The fields adjoin: 1033 plus 51
        // bytes is 1084.
        EXPECT_EQ(feld_in_datei(QStringLiteral("Anna"), 1033), festwert1);
        EXPECT_EQ(feld_in_datei(QStringLiteral("Anna"), 1084), festwert2);
        const QByteArray feld = feld_in_datei(QStringLiteral("Anna"));
        // The length byte tells the outcomes apart: 44 for a new digest, 0 for a removed password.
        EXPECT_EQ(int(feld[0]), f.ergebnis == PasswortAenderung::Gesetzt ? kPasswortDigestLaenge : 0);
    }
}

TEST_F(PasswortTest, StartUpUpgradeEmptiesOldPasswordsOnce) {
    const QString kodiert = passwort_verschluesseln(QStringLiteral("alt"));
    const QString digest_form = kBekannterDigest;
    struct Fall {
        const char* name;
        bool versionsdatei;
        int version;
        bool geleert;
    };
    const Fall faelle[] = {
        {"version below 604", true, 603, true},
        {"version file missing", false, 0, false},
        {"version 604", true, 604, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Files of the previous case, above all its version file, would otherwise decide the next
        // one.
        for (const QString& d : QDir(ordner.path()).entryList(QDir::Files)) QFile::remove(pfad(d));
        globale_zuruecksetzen(ordner.path());
        buch_anlegen(QStringLiteral("Alt"), kodiert);
        buch_anlegen(QStringLiteral("Neu"), digest_form);
        buch_anlegen(QStringLiteral("Ohne"), QString());
        optionen_satz.buch_name.set(QStringLiteral("Neu"));
        ASSERT_TRUE(optionen_speichern());
        if (f.versionsdatei) {
            daten_version = f.version;
            ASSERT_TRUE(version_speichern());
        }
        // Set in memory even without a version file. That case has version 0, which is below 604,
        // yet nothing may be emptied: the number alone does not trigger the upgrade.
        daten_version = f.version;
        const QByteArray neu_vorher = datei_lesen(QStringLiteral("Neu.sti"));

        // Having nothing to upgrade also counts as success.
        EXPECT_TRUE(alte_passwoerter_entfernen());
        EXPECT_EQ(int(feld_in_datei(QStringLiteral("Alt"))[0]), f.geleert ? 0 : kodiert.size());
        EXPECT_EQ(datei_lesen(QStringLiteral("Neu.sti")), neu_vorher);  // digest form never emptied
        if (f.geleert) {
            // Afterwards the active book is again the one of the options.
            EXPECT_EQ(aktives_buch, QStringLiteral("Neu"));
            // The upgrade has to visit other books to empty them; the record in memory must end up
            // as that of Neu, or later saves could mix two books.
            EXPECT_EQ(stamm_satz.passwort.get(), digest_form);
            EXPECT_EQ(vorgabe_patient, QStringLiteral("Neu"));
        }
    }
    EXPECT_TRUE(meldungen.gezeigt.empty());
}
