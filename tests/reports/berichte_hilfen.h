#pragma once
// Fixture of the report tests: the book "Anna" in a fresh program folder, default printer
// settings and field labels, helpers that build visits and layouts and read the drawn texts.

#include <QStandardPaths>
#include <cstring>

#include "reports/berichte_haken.h"
#include "reports/seitenrahmen.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "tests/support/bericht_testhilfe.h"
#include "tests/support/programmordner.h"

class BerichteTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        aktives_buch = QStringLiteral("Anna");
        ASSERT_TRUE(drucker_lesen());
        ASSERT_TRUE(daten_menue_lesen());
        berichte_haken_setzen({});
    }
    void TearDown() override {
        berichte_haken_setzen({});
        ProgrammOrdnerTest::TearDown();
    }

    static TBuch_satz besuch(const QString& datum, const QString& fach, const QString& arzt, double kosten = 0,
                             int kennung = 0) {
        TBuch_satz s;
        std::memset(static_cast<void*>(&s), 0, sizeof s);
        s.datum.set(datum);
        s.fachrichtung.set(fach);
        s.arzt.set(arzt);
        s.diagnose.set(QStringLiteral("Anlass ") + datum);
        s.kosten_arzt = kosten;
        s.kennung = kennung;
        return s;
    }
    void buch(const std::vector<TBuch_satz>& saetze) {
        TypDatei<TBuch_satz> d(pfad(QStringLiteral("Anna.Sal")));
        for (const TBuch_satz& s : saetze) ASSERT_TRUE(d.anhaengen(s));
    }
    // A layout of (label, x) columns; the rest empty.
    static TDruck_layout_satz layout(const std::vector<std::pair<QString, int>>& spalten, int richtung = 0) {
        TDruck_layout_satz l;
        std::memset(static_cast<void*>(&l), 0, sizeof l);
        for (std::size_t j = 0; j < spalten.size(); ++j) {
            l.bezeichnung[j].set(spalten[j].first);
            l.druck_pos[j] = spalten[j].second;
        }
        l.druckrichtung = richtung;
        return l;
    }
    static void eintrag_setzen(int nr, int zeilen, int rand = 0, int abstand = 1) {
        drucker_satz.eintraege[nr].anzahl_zeilen = zeilen;
        drucker_satz.eintraege[nr].linker_rand = rand;
        drucker_satz.eintraege[nr].zeilenabstand = abstand;
    }
    // The text items of a page below the header band (the rows).
    static std::vector<const SeitenElement*> zeilen_texte(const Seite& s) {
        std::vector<const SeitenElement*> r;
        for (const SeitenElement* e : s.texte())
            if (e->y > 120) r.push_back(e);
        return r;
    }
    static const SeitenElement* text_mit(const Seite& s, const QString& anfang) {
        for (const SeitenElement* e : s.texte())
            if (e->text.startsWith(anfang)) return e;
        return nullptr;
    }
};
