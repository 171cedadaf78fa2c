/*
 * Tests build records in memory with termin and impfung, the fixture joins their raw bytes into a
 * file, and aerzte and impf_gegen read that file back through the storage functions as one text
 * per record. A test can then compare the stored order with a plain list. Writing skips the
 * storage functions that save single records, so a test can start from any order, even with
 * invalid dates.
 */
#pragma once
// Fixture of the appointment and vaccination tests: a program folder with the active book
// "Anna", helpers that build appointments and vaccinations and write their files.

#include <QDate>
#include <QStringList>
#include <vector>

#include "platform/datum.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "storage/termine.h"
#include "tests/support/programmordner.h"

inline TTermin_satz termin(const QString& datum, const QString& arzt, const QString& buch = QStringLiteral("Anna"),
                           int vorlauf = 0) {
    // Fields not set below start value-initialised, so equal arguments give equal records; tests
    // pass a freshly built one as the record shown.
    TTermin_satz s{};
    s.datum.set(datum);
    s.uhrzeit.set(QStringLiteral("10:30"));
    s.arzt.set(arzt);
    s.patient.set(QStringLiteral("Anna"));
    s.hinweis.set(QStringLiteral("Kontrolle"));
    s.buch.set(buch);
    s.vorlauf = vorlauf;
    return s;
}

inline TImpf_satz impfung(const QString& datum, const QString& gegen, const QString& bemerkung = {}) {
    TImpf_satz s{};
    s.datum.set(datum);
    s.impfung_gegen.set(gegen);
    s.impfstoffname.set(QStringLiteral("Stoff ") + gegen);
    s.impfwiederholung.set(kLeeresDatum);
    s.uhrzeit.set(kLeereZeit);
    s.bemerkung.set(bemerkung);
    return s;
}

// Counts back from today's real date: on 10 January, 3 gives 7 January.
inline QString vor_tagen(int tage) { return datum_text_aus(QDate::currentDate().addDays(-tage)); }

class TerminTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        aktives_buch = QStringLiteral("Anna");
    }
    void termine_schreiben(const std::vector<TTermin_satz>& termine) {
        QByteArray b;
        for (const auto& t : termine) b += roh(t);
        datei_schreiben("Termin.trm", b);
    }
    void impfungen_schreiben(const std::vector<TImpf_satz>& impfungen) {
        QByteArray b;
        for (const auto& t : impfungen) b += roh(t);
        // Fixed to the book chosen in SetUp; a later change of aktives_buch is not followed.
        datei_schreiben("Anna.ipf", b);
    }
    QStringList aerzte() const {
        QStringList r;
        for (const auto& s : termine_lesen()) r << s.arzt.get();
        return r;
    }
    QStringList impf_gegen() const {
        QStringList r;
        for (const auto& s : impfungen_lesen()) r << s.impfung_gegen.get();
        return r;
    }
};
