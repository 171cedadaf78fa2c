#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "storage/auswahl_namen.h"
#include "storage/auswahllisten.h"
#include "storage/buch.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/medlab.h"
#include "storage/satz_datei.h"
#include "tests/support/programmordner.h"

namespace {

// A record whose every text field is full of letters (a length byte above the field's size
// reads as the whole field), dated so that the readers take it.
template <class T>
std::unique_ptr<T> voller_satz() {
    auto s = std::make_unique<T>();
    std::memset(static_cast<void*>(s.get()), 'A', sizeof(T));
    s->datum = QStringLiteral("01.02.2024");
    return s;
}

class AuswahlNamenTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        aktives_buch = QStringLiteral("Buch");
        dokumente_pfad = QStringLiteral("Buch/");
        stamm_satz.sortierung = 1;
    }
};

}  // namespace

// Each list a built window takes when it opens is one the readers fill: a book with a visit,
// a stay, a medication and a lab record, each with every field filled, leaves none empty.
TEST_F(AuswahlNamenTest, JedeGeleseneListeFuellenDieLeser) {
    auto besuch = voller_satz<TBuch_satz>();
    besuch->satz_art = TBuch_satz::kArztbesuch;
    auto aufenthalt = voller_satz<TBuch_satz>();
    aufenthalt->satz_art = TBuch_satz::kAufenthalt;
    ASSERT_TRUE(TypDatei<TBuch_satz>(pfad("Buch.Sal")).anhaengen(*besuch));
    ASSERT_TRUE(TypDatei<TBuch_satz>(pfad("Buch.Sal")).anhaengen(*aufenthalt));
    ASSERT_TRUE(TypDatei<TMedi_satz>(pfad("Buch.med")).anhaengen(*voller_satz<TMedi_satz>()));
    ASSERT_TRUE(TypDatei<TLabor_satz>(pfad("Buch.lab")).anhaengen(*voller_satz<TLabor_satz>()));
    vorgabe_patient = QStringLiteral("Anna");

    buch_lesen();
    kh_suchlisten_lesen();
    med_lesen();
    lab_lesen();

    for (const auswahl::FensterListen& f : auswahl::gelesene_listen)
        for (const QString& l : auswahl::listen(f.fenster, 1, f.anzahl))
            EXPECT_FALSE(auswahl::eintraege(l).isEmpty()) << l.toStdString();
}
