/*
 * Gives the plan tests a known start and a way to the file that does not lead through the windows.
 * SetUp empties the counters and selection lists, schreiben puts records into the file, and alle
 * and medikamente read them back in file order for comparison.
 */
#pragma once
// Fixture of the plan tests: a program folder with the active book "Buch", the owner Anna
// Muster, and helpers that build plan-1 records and write the book's ".Apl".

#include <QStringList>
#include <cstring>
#include <vector>

#include "plans/aplan_datei.h"
#include "tests/support/programmordner.h"
#include "storage/auswahllisten.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"

inline TAplan_satz plan(const QString& beginn, const QString& ende, const QString& medikament,
                        const QString& patient = QStringLiteral("Anna")) {
    TAplan_satz s;
    // The record is written and compared as raw bytes, so each byte not set below must be zero and
    // not whatever was on the stack.
    std::memset(&s, 0, sizeof s);
    s.beginnen_am.set(beginn);
    s.beenden_am.set(ende);
    s.medikament.set(medikament);
    s.patient.set(patient);
    return s;
}

class PlanTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        // The base comes first, as it prepares the program folder in which pfad() places the
        // files.
        ProgrammOrdnerTest::SetUp();
        aktives_buch = QStringLiteral("Buch");
        aplan_anzahl = 0;
        plan_satz_anzahl = 0;
        auswahl::alle_leeren();
        stamm_satz.vorname.set(QStringLiteral("Anna"));
        stamm_satz.name.set(QStringLiteral("Muster"));
    }
    void schreiben(const std::vector<TAplan_satz>& saetze) {
        SatzDatei d(pfad("Buch.Apl"), sizeof(TAplan_satz));
        // Starts from an empty file and appends in the given order without sorting.
        ASSERT_TRUE(d.leer_anlegen());
        for (const TAplan_satz& s : saetze) ASSERT_TRUE(d.anhaengen(&s));
    }
    std::vector<TAplan_satz> alle() const { return TypDatei<TAplan_satz>(pfad("Buch.Apl")).alle(); }
    QStringList medikamente() const {
        QStringList r;
        for (const auto& s : alle()) r << s.medikament.get();
        return r;
    }
};
