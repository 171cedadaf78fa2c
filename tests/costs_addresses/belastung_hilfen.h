/*
 * Turns short literal rows into co-payment records and stores them as the book's file, so a test
 * names just the values it checks. Texts a row leaves out come from the struct's defaults, and the
 * rows keep their list order in the file. The settings made before each test give a yearly limit
 * of 300, which is 2 percent of 15000.
 */
#pragma once
// Fixture of the reasonable-burden tests: the active book "Buch" with co-payments written
// into its own ".zuz" and the master data's co-payment settings.

#include <cstring>
#include <vector>

#include "tests/costs_addresses/kosten_hilfen.h"
#include "storage/satz/zuza_satz.h"

struct Zuza {
    const char* datum;
    double betrag;
    const char* fach = "Innere";
    const char* patient = "Anna";
    const char* praxis = "Dr. Berg";
    const char* kosten_fuer = "Praxisgebühr";
};

inline TZuza_satz zuza_satz_aus(const Zuza& z) {
    TZuza_satz s;
    std::memset(&s, 0, sizeof s);
    s.datum.set(QString::fromUtf8(z.datum));
    s.betrag = z.betrag;
    s.fachrichtung.set(QString::fromUtf8(z.fach));
    s.patient.set(QString::fromUtf8(z.patient));
    s.arzt_apotheke.set(QString::fromUtf8(z.praxis));
    s.kosten_fuer.set(QString::fromUtf8(z.kosten_fuer));
    s.anlass.set(QStringLiteral("Kontrolle"));
    return s;
}

class BelastungTest : public KostenTest {
protected:
    void SetUp() override {
        KostenTest::SetUp();
        stamm_satz.bruttoverdienst = 15000;
        stamm_satz.max_zuzahlung_prozent = 2;
        stamm_satz.waehrungsbezeichnung.set(QStringLiteral("€"));
        stamm_satz.zuzahlung_kriterien = 1;
        stamm_satz.vorname.set(QStringLiteral("Anna"));
        stamm_satz.name.set(QStringLiteral("Muster"));
    }
    void zuza_schreiben(const std::vector<Zuza>& z) {
        std::vector<TZuza_satz> saetze;
        for (const Zuza& e : z) saetze.push_back(zuza_satz_aus(e));
        // The pointers are taken in a second pass because push_back can move the records while
        // their vector still grows.
        std::vector<const TZuza_satz*> zeiger;
        for (const auto& s : saetze) zeiger.push_back(&s);
        schreiben<TZuza_satz>(QStringLiteral("Buch.zuz"), zeiger);
    }
};
