/*
 * Builds records in memory and writes them as real files into the test's program folder, so that
 * the code under test reads them back from disk. A builder sets the fields a test cares about and
 * leaves the others as the record's own construction made them. The fixture names the active book
 * before a test starts; the test then writes "Buch.Sal" or "Buch.med" with schreiben and calls the
 * code that reads that book.
 */
#pragma once
// Fixture of the address and cost tests: a program folder with the active book "Buch",
// builders of addresses, visits and medication records, and writers of their files.

#include <QStringList>
#include <memory>
#include <vector>

#include "costs_addresses/adressbuch.h"
#include "tests/support/programmordner.h"
#include "storage/auswahllisten.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz/buch_satz.h"
#include "storage/satz/medi_satz.h"
#include "storage/satz_datei.h"

inline TAdress_satz adresse(const QString& name, const QString& vorname = {}, const QString& strasse = {},
                            const QString& anrede = {}, const QString& fach = {}) {
    AdressFelder f;
    f.name = name;
    f.vorname = vorname;
    f.strasse = strasse;
    f.anrede = anrede;
    f.fachrichtung = fach;
    return adress_satz_bauen(f);
}

inline std::unique_ptr<TBuch_satz> besuch(const QString& datum, const QString& fach, const QString& arzt,
                                          double kosten = 0, double medi_kosten = 0, int kennung = 0) {
    auto s = std::make_unique<TBuch_satz>();
    s->satz_art = TBuch_satz::kArztbesuch;
    s->datum.set(datum);
    s->fachrichtung.set(fach);
    s->arzt.set(arzt);
    s->kosten_arzt = kosten;
    s->kosten_medikamente = medi_kosten;
    s->kennung = kennung;
    return s;
}

inline std::unique_ptr<TMedi_satz> medikament(const QString& datum, const QStringList& namen, double preis = 0,
                                              int kennung = 0) {
    auto s = std::make_unique<TMedi_satz>();
    s->datum.set(datum);
    s->arzt.set(QStringLiteral("Dr. Berg"));
    s->fachrichtung.set(QStringLiteral("Innere"));
    s->preis = preis;
    s->kennung = kennung;
    // A name goes into the slot of its position, so an empty string leaves a gap between two
    // entries. The list must not be longer than the record's medikament slots.
    for (int i = 0; i < namen.size(); ++i) s->medikament[i].set(namen[i]);
    return s;
}

class KostenTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        aktives_buch = QStringLiteral("Buch");
        auswahl::alle_leeren();
    }
    template <class T>
    void schreiben(const QString& datei, const std::vector<const T*>& saetze) {
        // leer_anlegen starts the file afresh, so a second call in the same test replaces the
        // earlier records instead of adding to them.
        SatzDatei d(pfad(datei), sizeof(T));
        ASSERT_TRUE(d.leer_anlegen());
        for (const T* s : saetze) ASSERT_TRUE(d.anhaengen(s));
    }
    void adressen_schreiben(const std::vector<TAdress_satz>& a) {
        std::vector<const TAdress_satz*> z;
        // The pointers refer to the elements of a, which outlives the call.
        for (const auto& s : a) z.push_back(&s);
        schreiben<TAdress_satz>(QStringLiteral("Adressen.adr"), z);
    }
    QStringList namen() const {
        QStringList r;
        for (const auto& s : adressen_lesen()) r << s.name.get() + u'|' + s.vorname.get() + u'|' + s.strasse.get();
        return r;
    }
};
