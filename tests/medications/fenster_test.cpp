// The medication windows as a user sees them: every control inside its window, no clipped
// label or button. With SALVORANTES_BILDER set each window is saved there as a picture.

#include <QAbstractButton>
#include <QCoreApplication>

#include "medications/priscus.h"
#include "medications/tpris3.h"
#include "medikamente_testhilfe.h"

namespace {

class Fenster : public MedikamenteTest {
protected:
    void pruefen(QWidget* w, const QString& name) {
        ASSERT_NE(w, nullptr);
        w->show();
        QCoreApplication::processEvents();
        const QRect innen = w->rect();
        for (QWidget* k : w->findChildren<QWidget*>()) {
            if (!k->isVisibleTo(w)) continue;
            const QRect r(k->mapTo(w, QPoint(0, 0)), k->size());
            EXPECT_TRUE(innen.contains(r)) << name.toStdString() << ": " << k->objectName().toStdString();
            if (auto* l = qobject_cast<QLabel*>(k); l && !l->text().isEmpty()) {
                EXPECT_GE(l->width(), l->minimumSizeHint().width())
                    << name.toStdString() << ": " << l->text().toStdString();
            }
            if (auto* b = qobject_cast<QAbstractButton*>(k)) {
                EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 8)
                    << name.toStdString() << ": " << b->text().toStdString();
            }
        }
        const QString bilder = qEnvironmentVariable("SALVORANTES_BILDER");
        if (!bilder.isEmpty()) w->grab().save(bilder + u'/' + name + QStringLiteral(".png"));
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
    f->schliessen_erlauben(true);
    f->hide();

    Medikamentenaufruf a;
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

    ASSERT_TRUE(eigenen_wirkstoff_speichern(QStringLiteral("Diazepam")));
    ASSERT_TRUE(eigenen_wirkstoff_speichern(QStringLiteral("Amitriptylin")));
    TPris2* liste = TPris2::oeffnen(QStringLiteral("Doxepin"));
    pruefen(liste, QStringLiteral("tpris2"));
    TPris2::schliessen();
}

}  // namespace
