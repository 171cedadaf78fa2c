/*
 * Tests build records in memory with lab(), pass pointers to them to schreiben(), which puts them
 * into the book's file, and read the outcome back from disk through alle() or aerzte(). The
 * sorting and the active book are globals that the tested storage code shares with the tests, so
 * SetUp() sets both again before each test.
 */
#pragma once
// Fixture of the lab tests: a program folder with the active book "Buch" and helpers that
// build lab records and write the book's ".lab".

#include <QStringList>
#include <memory>
#include <vector>

#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/labor.h"
#include "storage/satz_datei.h"
#include "tests/support/programmordner.h"

struct Eintrag {
    QString bezeichnung, referenz, wert, einheit;
};

// Entry i fills index i of four parallel arrays, so the list must not be longer than these.
// Without a doctor the date goes into that field too.
inline std::unique_ptr<TLabor_satz> lab(const QString& datum, const std::vector<Eintrag>& eintraege = {},
                                        const QString& arzt = {}, int kennung = 0) {
    auto s = std::make_unique<TLabor_satz>();
    s->datum.set(datum);
    s->arzt.set(arzt.isEmpty() ? datum : arzt);
    s->kennung = kennung;
    for (size_t i = 0; i < eintraege.size(); ++i) {
        s->laborbezeichnung[i].set(eintraege[i].bezeichnung);
        s->referenzwert[i].set(eintraege[i].referenz);
        s->laborwert[i].set(eintraege[i].wert);
        s->masseinheit[i].set(eintraege[i].einheit);
    }
    return s;
}

class LaborTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        labor_globale_zuruecksetzen();
        aktives_buch = QStringLiteral("Buch");
        stamm_satz.sortierung = 1;
    }
    // Appends in the order given and sorts nothing, so callers must pass the records in the order
    // that stamm_satz.sortierung stands for. A failed ASSERT_TRUE leaves only this helper; the
    // calling test runs on.
    void schreiben(const std::vector<const TLabor_satz*>& saetze) {
        SatzDatei d(pfad("Buch.lab"), sizeof(TLabor_satz));
        ASSERT_TRUE(d.leer_anlegen());
        for (const TLabor_satz* s : saetze) ASSERT_TRUE(d.anhaengen(s));
    }
    std::vector<TLabor_satz> alle() const { return TypDatei<TLabor_satz>(pfad("Buch.lab")).alle(); }
    QStringList aerzte() const {
        QStringList r;
        for (const auto& s : alle()) r << s.arzt.get();
        return r;
    }
};
