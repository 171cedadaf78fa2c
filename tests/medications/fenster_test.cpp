// The medication windows as a user sees them: every control inside its window, no clipped
// label or button. With SALVORANTES_BILDER set each window is saved there as a picture.

#include <QAbstractButton>
#include <QCoreApplication>

#include "medications/priscus.h"
#include "medications/tpris3.h"
#include "tests/medications/medikamente_testhilfe.h"
#include "tests/support/fenster_hilfen.h"

namespace {

// Fills the medication, Priscus and archive windows with realistic data and has the layout of each
// one measured. Both tests work alike: they write the files and globals a window draws on, open
// it, hand it to pruefen with the name for its picture, and put it away. pruefen passes the window
// to the common check together with a rule for the smallest button width. Windows got from
// instanz() are shared objects, so each is hidden again after its check.
class Fenster : public MedikamenteTest {
protected:
    // A button is at least its text's width and 8 pixels.
    static void pruefen(QWidget* w, const QString& name) {
        fenster_pruefen(w, name,
                        [](const QAbstractButton* b) { return b->fontMetrics().horizontalAdvance(b->text()) + 8; });
    }
};

TEST_F(Fenster, MedicationWindowsAndPriscusWindows) {
    datei_schreiben(QStringLiteral("Priscus.txt"), priscus_fixture());
    medi_schreiben({medi("01.02.2024", 1, "Ibuprofen 400"), medi("05.03.2024", 2, "Pantoprazol 20")});
    Tmedika_erf* f = erfassen();
    f->Edit[1]->setText("Allgemeinmedizin");
    f->Edit[2]->setText("Dr. Berg");
    f->Edit[4]->setText("Rückenschmerzen");
    f->Edit[5]->setText("Ibuprofen 400");
    f->Edit[6]->setText("morgens und abends");
    f->Edit[10]->setText("Ibuprofen");
    f->CurrencyEdit1->setValue(5.0);
    f->liste_zeigen(5);
    pruefen(f, QStringLiteral("tmedika_erf"));
    // The permission to close is state of the shared window, so it is set before hiding and not
    // left closed for the next user of the object.
    f->schliessen_erlauben(true);
    f->hide();

    Medikamentenaufruf a;
    // Positions count from 1, so this opens the change window on the second record written above,
    // "Pantoprazol 20".
    a.satz_nr = 2;
    ASSERT_TRUE(haupt_medikamente(a));
    pruefen(Tmedika_aend::instanz(), QStringLiteral("tmedika_aend"));
    Tmedika_aend::instanz()->schliessen_erlauben(true);
    Tmedika_aend::instanz()->hide();

    TPris1 warnung;
    warnung.wirkstoff_setzen(QStringLiteral("Amitriptylin"));
    pruefen(&warnung, QStringLiteral("tpris1"));

    TPris3 info;
    pruefen(&info, QStringLiteral("tpris3"));

    // Both entries are stored before the list window opens, and a failed store ends the test, so
    // the list is not measured without them.
    ASSERT_TRUE(eigenen_wirkstoff_speichern(QStringLiteral("Diazepam")));
    ASSERT_TRUE(eigenen_wirkstoff_speichern(QStringLiteral("Amitriptylin")));
    TPris2* liste = TPris2::oeffnen(QStringLiteral("Doxepin"));
    pruefen(liste, QStringLiteral("tpris2"));
    // The list comes from the static oeffnen() and is put away by its counterpart; the two windows
    // before it are locals and end with the test.
    TPris2::schliessen();
}

}  // namespace

#include "appearance/farben.h"
#include "appearance/stilmanager.h"
#include "labs/tlabor.h"
#include "mainwindow/befehle.h"
#include "mainwindow/befehle_medikamente.h"
#include "platform/befehl_namen.h"
#include "medications/tmedi_anz.h"
#include "medications/tmedika_arch_aend.h"
#include "medications/tmedika_arch_erf.h"
#include "medications/tmedika_archiv_anz.h"
#include "medications/tmedikamente.h"
#include "storage/labor.h"

namespace {

TEST_F(Fenster, TablesAndArchiveWindows) {
    // The windows take their colours as in the program.
    farben_grundwerte(farb_satz);
    // Comes after farb_satz has its basic values, so the styles are set up on filled colours.
    stilmanager_einrichten();
    TMedi_satz a = medi("01.02.2024", 1, "Ibuprofen 400");
    a.patient.set(QStringLiteral("Erika Muster"));
    a.fachrichtung.set(QStringLiteral("Allgemeinmedizin"));
    a.arzt.set(QStringLiteral("Dr. Berg"));
    a.preis = 12.5;
    a.beschwerden[0].set(QStringLiteral("Rückenschmerzen"));
    a.dosierung[0].set(QStringLiteral("1-0-1"));
    a.medikament[1].set(QStringLiteral("Pantoprazol 20"));
    a.haltbar_bis[1].set(QStringLiteral("31.12.2026"));
    const char bem[] = "Nach dem Essen einnehmen.";
    // sizeof counts the closing zero byte: 25 characters give 26 bytes, so the remark is
    // terminated.
    std::memcpy(a.bemerkung, bem, sizeof bem);
    TMedi_satz b = medi("05.03.2024", 2, "Ibuprofen 400");
    b.patient.set(QStringLiteral("Max Muster"));
    b.preis = 4.95;
    medi_schreiben({a, b});

    ASSERT_TRUE(befehl_ausfuehren(befehl_name::kMedikamenteBearbeiten));
    pruefen(Tmedi_anz::instanz(), QStringLiteral("tmedi_anz"));
    Tmedi_anz::instanz()->hide();

    gewaehlte_bezeichnung = QStringLiteral("Ibuprofen 400");
    TMedikamente::instanz()->setWindowTitle(QStringLiteral("Medikamente ansehen"));
    // Both records carry "Ibuprofen 400" in their first slot, hence 2. The name to look for is a
    // global and must be set before this call.
    ASSERT_EQ(TMedikamente::instanz()->daten_ansehen(), 2);
    pruefen(TMedikamente::instanz(), QStringLiteral("tmedikamente"));
    TMedikamente::instanz()->hide();

    ASSERT_TRUE(befehl_ausfuehren(befehl_name::kMedikamenteVergleichen));
    pruefen(TLabor::instanz(), QStringLiteral("tlabor_medikament"));
    TLabor::instanz()->hide();

    TArchiv_satz s;
    // The record goes to the file as raw bytes, so everything not set below, padding included, has
    // to be zero first.
    std::memset(&s, 0, sizeof s);
    s.patient.set(QStringLiteral("Erika Muster"));
    s.medikament.set(QStringLiteral("Vitamin D3"));
    s.dosierung.set(QStringLiteral("1 Tablette täglich"));
    s.datum.set(QStringLiteral("12.11.2022"));
    s.haltbar_bis.set(QStringLiteral("30.06.2025"));
    s.preis = 8.99;
    const char abem[] = "In der Apotheke gekauft.";
    std::memcpy(s.bemerkung, abem, sizeof abem);
    datei_schreiben(QStringLiteral("Test.arc"), roh(s));
    ASSERT_TRUE(befehl_ausfuehren(befehl_name::kMedikamentenArchivanzeigen));
    pruefen(TMedika_archiv_anz::instanz(), QStringLiteral("tmedika_archiv_anz"));
    TMedika_archiv_anz::instanz()->hide();

    Tmedika_arch_erf* e = Tmedika_arch_erf::instanz();
    e->vorbereiten();
    e->Edit[5]->setText(QStringLiteral("Vitamin D3"));
    e->liste_zeigen(5);
    pruefen(e, QStringLiteral("tmedika_arch_erf"));
    e->schliessen_erlauben(true);
    e->hide();

    // The record is chosen through this global, set before the window is prepared and filled.
    // Test.arc holds one record, so 1 is the only valid position.
    medi_satz_nr = 1;
    Tmedika_arch_aend* d = Tmedika_arch_aend::instanz();
    d->vorbereiten();
    ASSERT_TRUE(d->ausgeben());
    pruefen(d, QStringLiteral("tmedika_arch_aend"));
    d->schliessen_erlauben(true);
    d->hide();
    // Clears the window colouring hook, which is program-wide, so that it does not reach windows
    // of later tests.
    fenster_faerber_setzen({});
}

}  // namespace
