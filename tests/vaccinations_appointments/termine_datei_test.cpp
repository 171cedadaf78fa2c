// The appointment file and the vaccination file: store order, purge, change and delete with
// the check of the record shown, and every write of "Termin.trm" through a rename.

#include <QDir>
#include <QFile>

#include "storage/datei_ersetzen.h"
#include "tests/vaccinations_appointments/termin_hilfen.h"

TEST_F(TerminTest, StoreOrderWithEqualAndInvalidDates) {
    const QString ohne = kLeeresDatum;
    struct Fall {
        const char* name;
        std::vector<QString> vorher;  // dates; doctors are A, B, …
        QString neu;
        QString erwartet;             // doctors after storing "N"
    };
    const std::vector<Fall> faelle = {
        {"equal dates keep entry order, time ignored", {"01.01.2024", "03.01.2024", "05.01.2024"}, "03.01.2024", "ABNC"},
        {"earlier than all", {"02.01.2024", "03.01.2024"}, "01.01.2024", "NAB"},
        {"later than all", {"02.01.2024"}, "09.01.2024", "AN"},
        {"a stored invalid date ends the search after it", {"01.01.2024", ohne, "09.01.2024"}, "05.01.2024", "ABNC"},
        {"a new invalid date goes to the end", {"01.01.2024", "09.01.2024"}, ohne, "ABN"},
        {"empty file", {}, "01.01.2024", "N"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<TTermin_satz> t;
        for (std::size_t i = 0; i < f.vorher.size(); ++i)
            t.push_back(termin(f.vorher[i], QString(QChar(u'A' + static_cast<char16_t>(i)))));
        termine_schreiben(t);
        termin_satz = termin(f.neu, QStringLiteral("N"));
        termin_satz.uhrzeit.set(QStringLiteral("00:01"));
        ASSERT_TRUE(termin_speichern());
        EXPECT_EQ(aerzte().join(QString()), f.erwartet);
    }
}

TEST_F(TerminTest, PurgeKeepsInvalidDatesAndDropsManyExpiredInOneRewrite) {
    std::vector<TTermin_satz> t;
    for (int i = 0; i < 300; ++i) t.push_back(termin(vor_tagen(400 - i), QStringLiteral("alt")));
    t.insert(t.begin() + 150, termin(kLeeresDatum, QStringLiteral("ohne")));
    t.insert(t.begin() + 10, termin(QStringLiteral("31.02.2024"), QStringLiteral("falsch")));
    t.push_back(termin(vor_tagen(3), QStringLiteral("drei"), QStringLiteral("Bert")));
    t.push_back(termin(vor_tagen(0), QStringLiteral("heute")));
    termine_schreiben(t);
    stamm_satz.termine_behalten_tage = 3;
    int umbenannt = 0;
    const ErsetzenPruefung alt = ersetzen_pruefung_setzen([&](const QString&) {
        ++umbenannt;
        return true;
    });
    EXPECT_TRUE(termine_bereinigen());
    ersetzen_pruefung_setzen(alt);
    EXPECT_EQ(umbenannt, 1);
    EXPECT_EQ(aerzte(), (QStringList{"falsch", "ohne", "drei", "heute"}));
}

TEST_F(TerminTest, EveryWriteOfTheAppointmentFileGoesThroughARename) {
    termine_schreiben({termin("01.01.2024", "A"), termin("05.01.2024", "B")});
    const QByteArray vorher = datei_lesen("Termin.trm");
    const ErsetzenPruefung alt = ersetzen_pruefung_setzen([](const QString&) { return false; });
    // An append at the end, an insert, a change, a delete, the purge: none touches the file in
    // place, so a failed rename leaves it byte for byte.
    termin_satz = termin("09.01.2024", "ans Ende");
    EXPECT_FALSE(termin_speichern());
    termin_satz = termin("03.01.2024", "Mitte");
    EXPECT_FALSE(termin_speichern());
    EXPECT_EQ(termin_aendern(2, termin("05.01.2024", "B"), termin("02.01.2024", "B")), SatzAenderung::Fehler);
    EXPECT_EQ(termin_loeschen(2, termin("05.01.2024", "B")), SatzAenderung::Fehler);
    stamm_satz.termine_behalten_tage = 0;
    EXPECT_FALSE(termine_bereinigen());
    ersetzen_pruefung_setzen(alt);
    EXPECT_EQ(datei_lesen("Termin.trm"), vorher);
    EXPECT_EQ(meldungen.texte().count(kSpeicherFehler), 2);
    // No temporary file is left behind.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(TerminTest, ChangeIsRemoveAndStoreInOrderCheckedAgainstTheRecordShown) {
    const TTermin_satz a = termin("01.01.2024", "A"), b = termin("03.01.2024", "B", QStringLiteral("Bert")),
                       c = termin("05.01.2024", "C");
    // Unchanged but saved: moves behind the other appointments of its date.
    TTermin_satz neu = b;
    neu.buch.set(aktives_buch);
    termine_schreiben({a, b, termin("03.01.2024", "B2"), c});
    int nr = 0;
    EXPECT_EQ(termin_aendern(2, b, neu, &nr), SatzAenderung::Erledigt);
    EXPECT_EQ(aerzte(), (QStringList{"A", "B2", "B", "C"}));
    EXPECT_EQ(nr, 3);
    EXPECT_EQ(termine_lesen()[2].buch.get(), "Anna");
    // A new date: the record moves there, the ones between shift by one.
    neu = termine_lesen()[2];
    TTermin_satz spaet = neu;
    spaet.datum.set(QStringLiteral("09.01.2024"));
    EXPECT_EQ(termin_aendern(3, neu, spaet, &nr), SatzAenderung::Erledigt);
    EXPECT_EQ(aerzte(), (QStringList{"A", "B2", "C", "B"}));
    EXPECT_EQ(nr, 4);
    // The record at the position is no longer the one shown, or the position is gone.
    const QByteArray stand = datei_lesen("Termin.trm");
    EXPECT_EQ(termin_aendern(2, a, spaet), SatzAenderung::Veraendert);
    EXPECT_EQ(termin_aendern(9, a, spaet), SatzAenderung::Veraendert);
    EXPECT_EQ(termin_loeschen(1, c), SatzAenderung::Veraendert);
    EXPECT_EQ(datei_lesen("Termin.trm"), stand);
    // Deleting the last record leaves the others unchanged.
    EXPECT_EQ(termin_loeschen(4, spaet), SatzAenderung::Erledigt);
    EXPECT_EQ(datei_lesen("Termin.trm"), stand.left(3 * 744));
    QFile::remove(pfad("Termin.trm"));
    EXPECT_EQ(termin_aendern(1, a, a), SatzAenderung::Veraendert);
}

TEST_F(TerminTest, VaccinationAppendChangeAndDelete) {
    impf_satz = impfung("10.05.2023", "Masern");
    ASSERT_TRUE(impf_speichern());
    impf_satz = impfung("01.02.2021", "Tetanus (Wundstarrkrampf)");
    ASSERT_TRUE(impf_speichern());
    impf_satz = impfung("15.08.2022", "Röteln");
    ASSERT_TRUE(impf_speichern());
    EXPECT_EQ(impf_gegen(), (QStringList{"Masern", "Tetanus (Wundstarrkrampf)", "Röteln"}));
    const std::vector<TImpf_satz> alle = impfungen_lesen();
    // A change moves the record to the end, in one rewrite; the count stays.
    TImpf_satz neu = alle[0];
    neu.chargennummer.set(QStringLiteral("AB-12"));
    EXPECT_EQ(impf_aendern(1, alle[0], neu), SatzAenderung::Erledigt);
    EXPECT_EQ(impf_gegen(), (QStringList{"Tetanus (Wundstarrkrampf)", "Röteln", "Masern"}));
    EXPECT_EQ(datei_lesen("Anna.ipf").mid(2 * 1232), roh(neu));
    // The last record saved stays last; a stale position changes nothing.
    EXPECT_EQ(impf_aendern(3, neu, neu), SatzAenderung::Erledigt);
    EXPECT_EQ(impf_aendern(1, neu, neu), SatzAenderung::Veraendert);
    EXPECT_EQ(impf_loeschen(2, alle[2]), SatzAenderung::Erledigt);
    EXPECT_EQ(impf_gegen(), (QStringList{"Tetanus (Wundstarrkrampf)", "Masern"}));
    EXPECT_EQ(impf_loeschen(1, impfungen_lesen()[0]), SatzAenderung::Erledigt);
    EXPECT_EQ(impf_loeschen(1, impfungen_lesen()[0]), SatzAenderung::Erledigt);
    EXPECT_TRUE(existiert("Anna.ipf"));
    EXPECT_TRUE(datei_lesen("Anna.ipf").isEmpty());
}
