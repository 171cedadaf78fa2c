// The PRISCUS check, through the entry window and on the list file's encodings, and the own
// ingredient list window.

#include "medications/pris_teile.h"
#include "medications/priscus.h"
#include "medications/tpris1.h"
#include "medications/tpris3.h"
#include "tests/medications/medikamente_testhilfe.h"
#include "storage/satz/priscus_satz.h"

#include <QPushButton>
#include <QTest>

namespace {

class Priscus : public MedikamenteTest {
protected:
    void SetUp() override {
        MedikamenteTest::SetUp();
        datei_schreiben(QStringLiteral("Priscus.txt"), priscus_fixture());
    }
    QStringList eigene() const {
        QStringList r;
        for (const TPriscus_satz& s : TypDatei<TPriscus_satz>(pfad(QStringLiteral("Priscus_Liste.Psc"))).alle())
            r << s.wirkstoff.get();
        return r;
    }
};

TEST_F(Priscus, ClickIntoWirkstoffWarnsOncePerMatchingLine) {
    struct Fall {
        QString wirkstoff;
        QStringList warnungen;
    };
    const Fall faelle[] = {
        {"amitriptylin", {"Amitriptylin"}},   // upper case on both sides
        {" Amitriptylin", {}},                // no trimming
        {"Amitrip", {}},                      // whole lines only
        {"doxepin", {"Doxepin", "Doxepin"}},  // listed twice: two windows
        {QString::fromUtf8("öl-wirkstoff"), {QString::fromUtf8("Öl-Wirkstoff")}},
        {QString::fromUtf8("MAßWIRKSTOFF"), {QString::fromUtf8("Maßwirkstoff")}},
        {"MASSWIRKSTOFF", {}},  // "ß" stays "ß"
        {"", {}},               // a blank line never matches
    };
    Tmedika_erf* f = erfassen();
    for (const Fall& fall : faelle) {
        warnungen.clear();
        f->Edit[10]->setText(fall.wirkstoff);
        klicken(f->Edit[10]);
        EXPECT_EQ(warnungen, fall.warnungen) << fall.wirkstoff.toStdString();
        EXPECT_EQ(f->GroupBox1->title(), "Wirkstoff");
    }
    EXPECT_EQ(priscus_gewarnt, 1);
}

TEST_F(Priscus, PickFromTheWirkstoffListChecksAndMovesOn) {
    auswahl::hinzufuegen(QStringLiteral("Tmedika_erf.ListBox10"), QStringLiteral("Amitriptylin"));
    Tmedika_erf* f = erfassen();
    f->liste_zeigen(10);
    eintrag_klicken(f->ListBox[10], 0);
    EXPECT_EQ(f->Edit[10]->text(), "Amitriptylin");
    EXPECT_EQ(warnungen, QStringList{"Amitriptylin"});
    EXPECT_EQ(f->gezeigte_liste(), 11);
    EXPECT_EQ(f->GroupBox1->title(), "Inhalt");
}

TEST_F(Priscus, EnterIntoWirkstoffChecksButTheChangeWindowChecksOnlyOnPicks) {
    Tmedika_erf* f = erfassen();
    f->Edit[10]->setText("Amitriptylin");
    f->Edit[9]->setFocus();
    QApplication::processEvents();
    warnungen.clear();
    taste(f->Edit[9], Qt::Key_Return);
    EXPECT_EQ(f->gezeigte_liste(), 10);
    EXPECT_EQ(warnungen, QStringList{"Amitriptylin"});
    f->schliessen_erlauben(true);
    f->hide();

    TMedi_satz m = medi("01.02.2024", 1);
    m.wirkstoff[0].set("Doxepin");
    medi_schreiben({m});
    Medikamentenaufruf a;
    a.satz_nr = 1;
    ASSERT_TRUE(haupt_medikamente(a));
    Tmedika_aend* g = Tmedika_aend::instanz();
    warnungen.clear();
    klicken(g->Edit[10]);
    EXPECT_TRUE(warnungen.isEmpty());
    EXPECT_EQ(g->gezeigte_liste(), 10);
    klicken(g->ListBox[10]->viewport(), QPoint(2, g->ListBox[10]->viewport()->height() - 2));
    EXPECT_EQ(warnungen, (QStringList{"Doxepin", "Doxepin"}));
}

TEST_F(Priscus, TypingWarnsOnceWhenTheSettingIsOn) {
    stamm_satz.priscus_pruefung = 1;
    Tmedika_erf* f = erfassen();
    stamm_satz.priscus_pruefung = 1;  // the opening has read the master data
    f->Edit[10]->setFocus();
    warnungen.clear();
    tippen(f->Edit[10], "Amitriptylinx");
    EXPECT_EQ(warnungen, QStringList{"Amitriptylin"});
    // A new complaint lets the next ingredient be checked again while it is typed.
    tippen(f->Edit[4], "a");
    EXPECT_EQ(priscus_gewarnt, 0);
    f->Edit[10]->clear();
    tippen(f->Edit[10], "Doxepin");
    EXPECT_EQ(warnungen, (QStringList{"Amitriptylin", "Doxepin", "Doxepin"}));
}

TEST_F(Priscus, ListFileEncodingsAndLineEnds) {
    struct Fall {
        const char* name;
        QByteArray inhalt;
    };
    const Fall faelle[] = {
        {"Windows-1252, CR LF", QByteArray("Amitriptylin\r\n\xD6l-Wirkstoff\r\n")},
        {"UTF-8 with BOM, LF", QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("Amitriptylin\nÖl-Wirkstoff").toUtf8()},
        {"UTF-8 with BOM, CR LF", QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("Öl-Wirkstoff\r\n").toUtf8()},
    };
    for (const Fall& fall : faelle) {
        datei_schreiben(QStringLiteral("Priscus.txt"), fall.inhalt);
        EXPECT_EQ(priscus_treffer(QString::fromUtf8("öl-wirkstoff")), QStringList{QString::fromUtf8("Öl-Wirkstoff")})
            << fall.name;
    }
    QFile::remove(pfad(QStringLiteral("Priscus.txt")));
    EXPECT_TRUE(priscus_treffer(QStringLiteral("Amitriptylin")).isEmpty());  // no list, no check
}

TEST_F(Priscus, OwnListStoresDeletesAndCompares) {
    // Opened from the information window, the list stands on its own when that closes.
    TPris2* liste = nullptr;
    modal_bedienen([&](QDialog* d) {
        if (auto* info = qobject_cast<TPris3*>(d)) {
            info->Button2->click();
            liste = TPris2::instanz();
            info->Button1->click();
        }
    });
    PriscusListe1Click();
    ASSERT_TRUE(liste);
    ASSERT_TRUE(TPris2::offen());

    for (const char* name : {"Diazepam", "Diazepam", "Doxepin", "amitriptylin"}) {
        liste->Edit1->setText(QString::fromLatin1(name));
        liste->Button1->click();
    }
    EXPECT_EQ(eigene(), (QStringList{"Diazepam", "Diazepam", "Doxepin", "amitriptylin"}));
    EXPECT_EQ(eintraege(liste->ListBox1), (QStringList{"amitriptylin", "Diazepam", "Doxepin"}));
    EXPECT_EQ(liste->Label2->text(), "4");
    EXPECT_TRUE(liste->Edit1->text().isEmpty());
    // The own names join the entry's Wirkstoff pick list.
    EXPECT_GE(auswahl::finden(QStringLiteral("Tmedika_erf.ListBox10"), QStringLiteral("Diazepam")), 0);

    // Exact comparison: a name in lower case is missing from a list that writes it with a capital.
    liste->Button5->click();
    EXPECT_EQ(eintraege(liste->ListBox1), (QStringList{"amitriptylin", "Diazepam"}));

    // Deleting a name stored twice removes the later record only.
    meldungen.antworten.push_back(Antwort::Ja);
    liste->Edit1->setText(QStringLiteral("Diazepam"));
    liste->Button3->click();
    EXPECT_EQ(meldungen.letzter(),
              QStringLiteral(
                  "Wollen Sie diesen Wirkstoff \n              > Diazepam <\n     wirklich löschen ??           \n"));
    EXPECT_EQ(meldungen.gezeigt.back().vorgabe, Vorgabe::Nein);
    EXPECT_EQ(eigene(), (QStringList{"Diazepam", "Doxepin", "amitriptylin"}));

    // Nothing marked: a hint, nothing deleted.
    liste->Button3->click();
    EXPECT_EQ(meldungen.letzter(), QStringLiteral("  Bitte markieren  Sie zuerst einen Wirkstoff. \n "));
    EXPECT_EQ(eigene().size(), 3);
    TPris2::schliessen();
}

TEST_F(Priscus, WebPagesOpenOnlyWebAddresses) {
    QList<QUrl> geoeffnet;
    webseiten_oeffner_setzen([&](const QUrl& u) {
        geoeffnet << u;
        return true;
    });
    struct Fall {
        QString adresse;
        bool offen;
    };
    const Fall faelle[] = {
        {"https://priscus2-0.de", true},
        {"http://example.org/a", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(webseite_oeffnen(f.adresse), f.offen) << f.adresse.toStdString();
    EXPECT_EQ(geoeffnet.size(), 2);
    webseiten_oeffner_setzen({});

    // The warning shows a button for each page with an address, and its help is page 3700.
    TPris1 w;
    int sichtbar = 0;
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->objectName().startsWith("Seite") && !b->isHidden()) ++sichtbar;
    EXPECT_EQ(sichtbar, 2);
    EXPECT_EQ(w.hilfe_kontext(), 3700);
}

// Both windows open with the focus on "Beenden" (Enter closes, not a web page); Escape closes too.
TEST_F(Priscus, WarningAndInformationStartOnBeendenAndCloseWithEscape) {
    for (const int taste : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(taste);
        priscus_gewarnt = 0;
        TPris1 w;
        w.show();
        QApplication::processEvents();
        ASSERT_EQ(w.focusWidget(), w.Button1);
        QTest::keyClick(w.focusWidget(), static_cast<Qt::Key>(taste));
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(priscus_gewarnt, 1);

        TPris3 info;
        info.show();
        QApplication::processEvents();
        ASSERT_EQ(info.focusWidget(), info.Button1);
        QTest::keyClick(info.focusWidget(), static_cast<Qt::Key>(taste));
        EXPECT_FALSE(info.isVisible());
    }
    // Enter on a web button closes the warning too and opens no page.
    QStringList geoeffnet;
    webseiten_oeffner_setzen([&](const QUrl& u) {
        geoeffnet << u.toString();
        return true;
    });
    TPris1 w;
    w.show();
    QApplication::processEvents();
    auto* seite = w.findChild<QPushButton*>(QStringLiteral("Seite1"));
    ASSERT_NE(seite, nullptr);
    seite->setFocus();
    QTest::keyClick(seite, Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(geoeffnet.isEmpty());
    webseiten_oeffner_setzen({});
}

}  // namespace
