#pragma once
// Fixture of the health-book table, search and column-layout tests: a book "Test" with the
// default visit labels and colours, records written by the test, the table and search
// windows freed after each test.

#include <QString>
#include <QStringList>
#include <cstring>
#include <vector>

#include "storage/auswahllisten.h"
#include "storage/satz/buch_satz.h"
#include "platform/gui/dialoge.h"
#include "storage/einstellungen.h"
#include "appearance/farben.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz/labor_satz.h"
#include "storage/satz/medi_satz.h"
#include "tests/support/programmordner.h"
#include "storage/satz_datei.h"
#include "visits/spalten_layout.h"
#include "storage/satz/spalten_satz.h"
#include "platform/gui/tfiltergrid.h"
#include "visits/buch_tabellenfenster.h"
#include "visits/besuch_suchfenster.h"

class TabellenTest : public ProgrammOrdnerTest {
protected:
    void SetUp() override {
        ProgrammOrdnerTest::SetUp();
        auswahl::alle_leeren();
        aktives_buch = QStringLiteral("Test");
        std::memset(&stamm_satz, 0, sizeof stamm_satz);
        stamm_satz.spaltenhoehe = 22;
        std::memset(&optionen_satz, 0, sizeof optionen_satz);
        farben_grundwerte(farb_satz);
        std::memset(&daten_menue_satz, 0, sizeof daten_menue_satz);
        EXPECT_TRUE(daten_menue_anlegen());
        std::memset(&spalten_satz, 0, sizeof spalten_satz);
        dialog_skript_setzen(&dialoge);
    }
    void TearDown() override {
        dialog_skript_setzen(nullptr);
        form21_freigeben();
        form9_freigeben();
        farben_grundwerte(farb_satz);
        std::memset(&optionen_satz, 0, sizeof optionen_satz);
        ProgrammOrdnerTest::TearDown();
    }

    static TBuch_satz besuch(const QString& datum, const QString& arzt, const QString& fach = QString(),
                             double kosten = 0.0, int kennung = 0, std::int32_t art = TBuch_satz::kArztbesuch) {
        TBuch_satz s;
        std::memset(&s, 0, sizeof s);
        s.datum.set(datum);
        s.arzt.set(arzt);
        s.fachrichtung.set(fach);
        s.kosten_arzt = kosten;
        s.kennung = kennung;
        s.satz_art = art;
        return s;
    }
    void buch_schreiben(const std::vector<TBuch_satz>& saetze) {
        TypDatei<TBuch_satz> d(pfad(QStringLiteral("Test.Sal")));
        ASSERT_TRUE(d.leer_anlegen());
        for (const TBuch_satz& s : saetze) ASSERT_TRUE(d.anhaengen(s));
    }
    // Writes "bearbeiten.ald" with these headers (columns 1..), sort header and direction.
    void layout_schreiben(const QStringList& koepfe, const QString& sortierung = QString(), int richtung = 1) {
        TSpalten_satz s;
        std::memset(&s, 0, sizeof s);
        for (int c = 0; c < koepfe.size(); ++c) s.ueberschrift[c].set(koepfe[c]);
        s.sortier_ueberschrift.set(sortierung);
        s.sortier_richtung = richtung;
        datei_schreiben(QStringLiteral("bearbeiten.ald"), roh(s));
    }
    // The table's rows: the texts of the given column, from row 1.
    static QStringList spalte(const TFilterGrid* grid, int c) {
        QStringList r;
        for (int z = 1; z < grid->zeilen_anzahl(); ++z) r << grid->zelle(c, z);
        return r;
    }
    // Opens the table as the main menu does: layout read, all visits filled.
    Tform21* tabelle_oeffnen() {
        layout_datei = kLayoutBearbeiten;
        allge_lesen();
        auswahl_code = 8;
        Tform21* t = form21();
        t->daten_ansehen();
        t->FilterGrid1Click();
        return t;
    }

    DialogSkript dialoge;
};
