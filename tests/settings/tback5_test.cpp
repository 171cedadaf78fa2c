/*
 * Drives the backup and restore window TBack5 and the automatic backup TDatensicherung against
 * temporary folders. A backup copies the program folder into a folder named after the chosen root
 * and the day; a restore copies chosen files back and reads the settings again. Most checks take a
 * snapshot of a folder tree with baum and compare it with another one, so a missing, extra or
 * changed entry fails. The backup page is shown modally, so its steps run inside a callback; the
 * restore page returns at once and is worked directly.
 */
#include <QCheckBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "storage/datei_ersetzen.h"
#include "storage/datenordner_sperre.h"

#include "tests/settings/einstell_hilfen.h"
#include "settings/tdatensicherung.h"
#include "storage/sicherung.h"

namespace {

// Every entry below `wurzel` by its relative path: file contents, "<ordner>" for folders and
// "-> target" for links (not followed).
QMap<QString, QByteArray> baum(const QString& wurzel) {
    QMap<QString, QByteArray> r;
    // Hidden is needed to see .versteckt, and System to see links whose target does not exist.
    QDirIterator it(wurzel, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        const QString rel = QDir(wurzel).relativeFilePath(fi.filePath());
        // The link test comes first because isDir follows a link and would report one to a folder
        // as a folder.
        if (fi.isSymLink()) r[rel] = "-> " + fi.symLinkTarget().toUtf8();
        else if (fi.isDir()) r[rel] = "<ordner>";
        else {
            QFile f(fi.filePath());
            // An ASSERT would need a void function; a file that does not open fails the test and
            // is entered as empty.
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << rel.toStdString();
            r[rel] = f.readAll();
        }
    }
    return r;
}

// Creates missing parent folders and replaces an existing file. A failed ASSERT leaves only this
// helper; the calling test runs on.
void schreiben(const QString& pfad, const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

// Provides a small program folder, a home folder and a folder for targets, the last two temporary.
// The targets lie outside the program folder because a root inside it is refused.
class Back5Test : public EinstellTest {
protected:
    void SetUp() override {
        EinstellTest::SetUp();
        ASSERT_TRUE(heim.isValid());
        ASSERT_TRUE(ziele.isValid());
        altes_heim = qgetenv("HOME");
        // The default targets lie below the home folder. Without the redirection, a backup that
        // uses the default would write into the real home of the user running the tests.
        qputenv("HOME", QFile::encodeName(heim.path()));
        TStamm_satz s{};
        s.name.set(QStringLiteral("Muster"));
        // The master data names no backup root, so the window starts with the default one.
        buch_anlegen(s);
        // 100 bytes of S differ in length and content from the 50 bytes of A in the backup of the
        // restore tests, so it is clear which one a file holds.
        datei_schreiben(QStringLiteral("Buch.Sal"), QByteArray(100, 'S'));
        datei_schreiben(QStringLiteral("Buch/scan1.jpg"), "jpeg");
        // Stays empty, so that the copy of a folder without files is covered too.
        QDir(ordner.path()).mkpath(QStringLiteral("Hilfe/bilder"));
        datei_schreiben(QStringLiteral("Hilfe/index.html"), "<html>Inhalt</html>");
        datei_schreiben(QStringLiteral(".versteckt"), "verborgen");
        wurzel = ziele.path() + QStringLiteral("/Sich");
        heute = QDate::currentDate();
        tagesordner = sicherungs_ordner(wurzel, heute);
    }
    void TearDown() override {
        qputenv("HOME", altes_heim);
        EinstellTest::TearDown();
    }

    // The backup command with `schritte` working the window while it is shown modally.
    void sichern_oeffnen(const std::function<void(TBack5*)>& schritte) {
        modal_gezeigt = 0;
        // Captures the steps by value, because bei_modal keeps the callback after this function
        // has returned.
        bei_modal = [schritte](QDialog* d) {
            auto* b = qobject_cast<TBack5*>(d);
            EXPECT_NE(b, nullptr);
            if (b) schritte(b);
            return 0;
        };
        // Returns only after the steps have run and the driver has closed the window if they left
        // it open.
        Datensicherung1Click();
        // Exactly one, even if the steps call the command again while the window is open.
        EXPECT_EQ(modal_gezeigt, 1);
    }

    QTemporaryDir heim, ziele;
    QByteArray altes_heim;
    QString wurzel, tagesordner;
    QDate heute;
};

}  // namespace

TEST_F(Back5Test, FolderNameQuestionAndDefaults) {
    EXPECT_EQ(sicherungs_ordner(QStringLiteral("/media/Sich"), QDate(2026, 12, 15)), QStringLiteral("/media/Sich_15_12_2026"));
    EXPECT_EQ(sicherung_vorhanden_frage(QDate(2026, 12, 15)),
              QStringLiteral(" Das Backup mit Datum 15.12.2026 ist bereits vorhanden.\n"
                             "        Möchten Sie Ihre Daten noch einmal sichern ? \n             \n"));
    // The two defaults differ: the window's has a hyphen and a space, the automatic backup's has
    // underscores.
    EXPECT_EQ(sicherung_vorgabe_dialog(), heim.path() + QStringLiteral("/Salvorantes-Master Backup"));
    EXPECT_EQ(sicherung_vorgabe_auto(), heim.path() + QStringLiteral("/Salvorantes_Master_Backup"));
}

TEST_F(Back5Test, BackupCommandFillsTheWindowAndShowsItOnce) {
    sichern_oeffnen([this](TBack5* b) {
        EXPECT_EQ(b->windowTitle(), QStringLiteral("Salvorantes-Master Datensicherung"));
        EXPECT_EQ(b->PageControl1->currentWidget(), b->TabSheet1);
        EXPECT_EQ(b->Edit1->text(), daten_pfad);
        EXPECT_TRUE(b->Edit1->isReadOnly());
        EXPECT_EQ(b->Edit2->text(), heim.path() + QStringLiteral("/Salvorantes-Master Backup"));  // nothing stored
        EXPECT_EQ(b->Panel4->text(), QStringLiteral("Wählen Sie bei Bedarf ein anderes Zielverzeichnis."));
        EXPECT_EQ(b->Button1->text(), QStringLiteral("Daten sichern >>"));
        EXPECT_TRUE(b->Button1->isEnabled());
        EXPECT_FALSE(b->CheckBox1->isChecked());
        EXPECT_EQ(b->hilfe_kontext(), kHilfeSicherung);
        // Counts the window as open while the steps run; after Button2 has closed it the count
        // must be back at 0.
        EXPECT_EQ(fenster_offen, 1);
        Datensicherung1Click();  // already open: filled again, not shown again
        b->Button2->click();
    });
    EXPECT_EQ(fenster_offen, 0);
}

TEST_F(Back5Test, BackupCopiesTheWholeProgramFolderIntoTheDatedFolder) {
    // Taken before the window opens. The copy is compared with this state, so the backup must not
    // change the program folder before copying it.
    const QMap<QString, QByteArray> vorher = baum(ordner.path());
    sichern_oeffnen([this](TBack5* b) {
        b->Edit2->setText(wurzel);
        b->Button1->click();
        // A successful backup closes the window by itself; the steps do not press Button2.
        EXPECT_FALSE(b->isVisible());
        EXPECT_FALSE(b->Button1->isEnabled());
    });
    EXPECT_EQ(meldungen.texte(), QStringList{kSicherungFertig});
    ASSERT_TRUE(QFileInfo(tagesordner).isDir());
    EXPECT_EQ(QFileInfo(tagesordner).fileName(), QStringLiteral("Sich_") + heute.toString("dd_MM_yyyy"));
    EXPECT_EQ(baum(tagesordner), vorher);
    EXPECT_TRUE(vorher.contains(QStringLiteral("Buch/scan1.jpg")));
    EXPECT_TRUE(vorher.contains(QStringLiteral(".versteckt")));
    EXPECT_TRUE(vorher.contains(QStringLiteral("Hilfe/bilder")));
}

TEST_F(Back5Test, ASameDayBackupAsksFirst) {
    // Two files of an earlier backup: one that the program folder does not have and must survive,
    // and an old Buch.Sal that a confirmed backup must replace.
    schreiben(tagesordner + QStringLiteral("/frueher.txt"), "früher");
    schreiben(tagesordner + QStringLiteral("/Buch.Sal"), "alt");
    const QString frage_text = sicherung_vorhanden_frage(heute);
    sichern_oeffnen([&](TBack5* b) {
        b->Edit2->setText(wurzel);
        meldungen.enter = true;  // Enter takes the default button, "Nein"
        b->Button1->click();
        meldungen.enter = false;
        EXPECT_EQ(meldungen.texte(), QStringList{frage_text});
        EXPECT_TRUE(b->Button1->isEnabled());  // the window stays for another target
        EXPECT_EQ(datei_lesen(QStringLiteral("Buch.Sal")).size(), 100);
        QFile alt(tagesordner + QStringLiteral("/Buch.Sal"));
        EXPECT_TRUE(alt.open(QIODevice::ReadOnly));
        EXPECT_EQ(alt.readAll(), QByteArray("alt"));
        // After a No nothing at all is copied, not even a file that the earlier backup lacks.
        EXPECT_FALSE(QFileInfo::exists(tagesordner + QStringLiteral("/Buch.sti")));

        // Cleared so that the next comparison sees only the messages of the second attempt.
        meldungen.gezeigt.clear();
        meldungen.antworten = {Antwort::Ja};
        b->Button1->click();
        EXPECT_EQ(meldungen.texte(), (QStringList{frage_text, kSicherungFertig}));
    });
    // The second backup is laid over the earlier one and does not replace the folder: the
    // program's files plus frueher.txt.
    QMap<QString, QByteArray> erwartet = baum(ordner.path());
    erwartet[QStringLiteral("frueher.txt")] = "früher";
    EXPECT_EQ(baum(tagesordner), erwartet);
}

TEST_F(Back5Test, ARootInsideTheProgramFolderOrNotAFullPathIsRefused) {
    QTemporaryDir links;
    // This link lies elsewhere but leads back into the program folder, so comparing the path texts
    // alone would not find it.
    ASSERT_TRUE(QFile::link(ordner.path(), links.path() + QStringLiteral("/zum_programm")));
    struct Fall { QString wurzel; QString meldung; };
    // The folders named Sich, and tief above one of them, do not exist, so the check has to work
    // for a target still to be created. The last two rows are no full paths: one is relative, the
    // other only blanks.
    const Fall faelle[] = {
        {daten_pfad + QStringLiteral("Sicherung"), kSicherungImProgrammordner},
        {daten_pfad + QStringLiteral("Buch/tief/Sich"), kSicherungImProgrammordner},
        {links.path() + QStringLiteral("/zum_programm/Sich"), kSicherungImProgrammordner},
        {QStringLiteral("Sich"), kSicherungZielUngueltig},
        {QStringLiteral("   "), kSicherungZielUngueltig},
    };
    const QMap<QString, QByteArray> vorher = baum(ordner.path());
    sichern_oeffnen([&](TBack5* b) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.wurzel.toStdString());
            // The window stays open and usable after a refusal, so the cases share it and the
            // messages are cleared for each.
            meldungen.gezeigt.clear();
            b->Edit2->setText(f.wurzel);
            b->Button1->click();
            EXPECT_EQ(meldungen.texte(), QStringList{f.meldung});
            EXPECT_TRUE(b->isVisible());
            EXPECT_TRUE(b->Button1->isEnabled());
        }
        b->Button2->click();
    });
    // Not even an empty target folder may be left behind in the program folder.
    EXPECT_EQ(baum(ordner.path()), vorher);
}

TEST_F(Back5Test, LinksAreCopiedAsLinksNotFollowed) {
    QTemporaryDir aussen;
    schreiben(aussen.path() + QStringLiteral("/gross.bin"), QByteArray(1000, 'g'));
    ASSERT_TRUE(QFile::link(aussen.path(), pfad(QStringLiteral("verknuepft"))));
    // Calls the backup directly, without the window; root and day are enough for it to find the
    // target folder.
    EXPECT_EQ(datensicherung_ausfuehren(wurzel, heute), Sicherung::Gesichert);
    const QFileInfo kopie(tagesordner + QStringLiteral("/verknuepft"));
    EXPECT_TRUE(kopie.isSymLink());
    EXPECT_EQ(kopie.symLinkTarget(), QFileInfo(aussen.path()).canonicalFilePath());
    // baum enters a link by its target, so the trees are equal only if the copy is a link to the
    // same place.
    EXPECT_EQ(baum(tagesordner), baum(ordner.path()));
}

// A link already in the target tree is never followed: the copy would write outside the backup.
TEST_F(Back5Test, ALinkInTheTargetTreeIsAFailedBackup) {
    // In the first row the link stands in place of the dated folder. In the second it lies inside
    // that folder under the name Buch, where the program folder has a real folder to copy.
    const struct { const char* name; const char* link; } faelle[] = {
        {"the day's folder", ""},
        {"a folder in it", "/Buch"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir aussen;
        ASSERT_TRUE(QDir().mkpath(tagesordner));
        const QString link = tagesordner + QString::fromLatin1(f.link);
        // The folder just made has to go before a link can take its name.
        if (link == tagesordner) {
            ASSERT_TRUE(QDir(tagesordner).removeRecursively());
        }
        ASSERT_TRUE(QFile::link(aussen.path(), link));
        meldungen.gezeigt.clear();
        // A Yes is held ready for the same-day question, so that the backup gets as far as the
        // link.
        meldungen.antworten = {Antwort::Ja};
        EXPECT_EQ(datensicherung_ausfuehren(wurzel, heute), Sicherung::Fehler);
        EXPECT_TRUE(QDir(aussen.path()).isEmpty());
        ASSERT_FALSE(meldungen.texte().isEmpty());
        EXPECT_NE(meldungen.texte().back(), kSicherungFertig);
        // Removes the link itself, not its target, and must come before the tree is cleared for
        // the next row. In the first row nothing is left after that, and removeRecursively accepts
        // a missing folder.
        ASSERT_TRUE(QFile::remove(link));
        ASSERT_TRUE(QDir(tagesordner).removeRecursively());
    }
}

// Temporary files of writes (in progress, or left by a crash) are no data: never backed up,
// nor the running program's lock of the data folder.
TEST_F(Back5Test, TemporaryFilesAreNotBackedUp) {
    // The name comes from the function that names temporary files, so the test follows a change of
    // the pattern.
    const QString temp = QFileInfo(temp_pfad_fuer(pfad(QStringLiteral("Buch.Sal")))).fileName();
    schreiben(pfad(temp), "halb");
    schreiben(pfad(QStringLiteral("Buch/") + temp), "halb");
    // The lock is taken before the snapshot, so that its file is in it. Only then does taking it
    // out of the expected tree prove that the backup skipped it.
    ASSERT_EQ(datenordner_sperren(ordner.path()), Sperre::Genommen);
    QMap<QString, QByteArray> erwartet = baum(ordner.path());
    ASSERT_TRUE(erwartet.contains(kSperrDatei));
    erwartet.remove(temp);
    erwartet.remove(QStringLiteral("Buch/") + temp);
    erwartet.remove(kSperrDatei);
    EXPECT_EQ(datensicherung_ausfuehren(wurzel, heute), Sicherung::Gesichert);
    datenordner_freigeben();
    EXPECT_EQ(baum(tagesordner), erwartet);
}

TEST_F(Back5Test, TypingTheRootStoresItAndTheAutomaticBackupSwitchStoresBothFlags) {
    sichern_oeffnen([this](TBack5* b) {
        b->Edit2->clear();
        b->Edit2->setFocus();
        // Typed key by key, since setText does not emit the signal for edits by the user. The root
        // must be in Buch.sti without a save step.
        tippen(b->Edit2, QStringLiteral("/media/Sich"));
        EXPECT_EQ(text_bei(sti(), 342), QByteArray("/media/Sich"));

        b->CheckBox1->setChecked(true);
        // One click on the switch is stored twice: as a number at offset 448 of the book's master
        // data and in the program options.
        EXPECT_EQ(i32_bei(sti(), 448), 1);
        EXPECT_EQ(optionen_satz.auto_sicherung, 1);
        EXPECT_EQ(text_bei(sti(), 342), QByteArray("/media/Sich"));  // the root shown stays the root
        b->CheckBox1->setChecked(false);
        EXPECT_EQ(i32_bei(sti(), 448), 0);
        EXPECT_EQ(optionen_satz.auto_sicherung, 0);

        // An empty field takes the automatic backup's default.
        b->Edit2->clear();
        b->CheckBox1->setChecked(true);
        EXPECT_EQ(b->Edit2->text(), heim.path() + QStringLiteral("/Salvorantes_Master_Backup"));
        EXPECT_EQ(text_bei(sti(), 342), (heim.path() + QStringLiteral("/Salvorantes_Master_Backup")).toUtf8());
        EXPECT_TRUE(b->Button1->isEnabled());
        b->Button2->click();
    });
    // Next time the stored root is shown, with the switch on.
    sichern_oeffnen([this](TBack5* b) {
        // The window gets root and switch from what the first round stored, so the default shown
        // when nothing is stored does not appear.
        EXPECT_EQ(b->Edit2->text(), heim.path() + QStringLiteral("/Salvorantes_Master_Backup"));
        EXPECT_TRUE(b->CheckBox1->isChecked());
        b->Button2->click();
    });
}

TEST_F(Back5Test, TurningThePageRunsTheOtherCommand) {
    sichern_oeffnen([](TBack5* b) {
        // Turning the page is enough to change the mode, title, button text and help topic; no
        // menu command is called.
        b->PageControl1->setCurrentIndex(1);
        EXPECT_EQ(b->modus, 1);
        EXPECT_EQ(b->windowTitle(), QStringLiteral("Salvorantes-Master Datenwiederherstellung"));
        EXPECT_EQ(b->Button1->text(), QStringLiteral("Wiederherstellen"));
        EXPECT_EQ(b->hilfe_kontext(), kHilfeWiederherstellung);
        b->PageControl1->setCurrentIndex(0);
        EXPECT_EQ(b->modus, 0);
        EXPECT_EQ(b->windowTitle(), QStringLiteral("Salvorantes-Master Datensicherung"));
        b->Button2->click();
    });
}

// ---- Restore ----

class WiederherstellTest : public Back5Test {
protected:
    // Builds a backup whose contents differ from the program folder, so that a restored file and a
    // settings record read again can both be recognised.
    void SetUp() override {
        Back5Test::SetUp();
        // A fixed past day, so it does not meet the folder of a backup made today.
        sicherung = ziele.path() + QStringLiteral("/Sich_01_02_2025");
        // The backup: older master data, colours, labels, printer settings and options.
        TStamm_satz s{};
        s.name.set(QStringLiteral("Alt"));
        s.sicherungs_ordner.set(QStringLiteral("/alt"));
        schreiben(sicherung + QStringLiteral("/Buch.sti"), roh(s));
        // A copy of the record in memory with one value changed; after a restore that value shows
        // whether the file was read again. The labels and printer settings below follow the same
        // pattern.
        TFarb_satz f = farb_satz;
        f.panel_farbe = 0x00123456;
        schreiben(sicherung + QStringLiteral("/farben.frb"), roh(f));
        TDaten_menue_satz m = daten_menue_satz;
        m.beschriftung[1].set(QStringLiteral("Fachgebiet"));
        schreiben(sicherung + QStringLiteral("/Daten_menü.Dme"), roh(m));
        TDrucker_satz d = drucker_satz;
        d.eintraege[0].zeichengroesse = 17;
        schreiben(sicherung + QStringLiteral("/Drucker.drk"), roh(d));
        TOptionen_satz o{};
        // Names the same book, so restoring the options leaves "Buch" active.
        o.buch_name.set(QStringLiteral("Buch"));
        schreiben(sicherung + QStringLiteral("/Salvorantes.opt"), roh(o));
        schreiben(sicherung + QStringLiteral("/Buch.Sal"), QByteArray(50, 'A'));
        schreiben(sicherung + QStringLiteral("/Notiz.doc"), "nicht angeboten");
        // The program folder has no Buch.ipf, so this one tests a restore that creates a file.
        schreiben(sicherung + QStringLiteral("/Buch.ipf"), "impfungen");
        schreiben(sicherung + QStringLiteral("/Buch/scan1.jpg"), "alter scan");
        // Saved last, so that the window opens on the folder above the backup and a test has to
        // pick the backup itself.
        stamm_satz.sicherungs_ordner.set(ziele.path());
        EXPECT_TRUE(stamm_speichern());
    }

    TBack5* oeffnen() {
        // Unlike the backup command, this one returns with the window still open, so tests work on
        // it directly.
        Datenrcksicherung1Click();
        TBack5* b = TBack5::instanz();
        EXPECT_TRUE(b->isVisible());
        return b;
    }
    void waehlen(TBack5* b, const QStringList& namen) {
        // Select only adds rows, so the old choice has to be dropped first. This changes the
        // selection without a click; a test that needs the click calls RzFileListBox1Click itself.
        b->RzFileListBox1->clearSelection();
        const QStringList liste = b->aufgelistete_dateien();
        for (const QString& n : namen) {
            const int zeile = static_cast<int>(liste.indexOf(n));
            ASSERT_GE(zeile, 0) << n.toStdString();
            b->RzFileListBox1->selectionModel()->select(b->RzFileListBox1->model()->index(zeile, 0),
                                                        QItemSelectionModel::Select);
        }
    }

    QString sicherung;
};

TEST_F(WiederherstellTest, RestoreCommandFillsTheWindowWithoutWaiting) {
    TBack5* b = oeffnen();
    // The modal driver was not used, which shows that the command does not wait for the window.
    EXPECT_EQ(modal_gezeigt, 0);
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Salvorantes-Master Datenwiederherstellung"));
    EXPECT_EQ(b->PageControl1->currentWidget(), b->TabSheet2);
    EXPECT_EQ(b->Edit3->text(), ziele.path());
    EXPECT_EQ(b->Edit4->text(), daten_pfad);
    EXPECT_EQ(b->Panel5->text(), QStringLiteral("Wählen Sie bei Bedarf ein anderes Backupverzeichnis."));
    EXPECT_EQ(b->Button1->text(), QStringLiteral("Wiederherstellen"));
    EXPECT_TRUE(b->Button1->isEnabled());
    EXPECT_TRUE(b->RadioButton1->isChecked());
    EXPECT_EQ(b->hilfe_kontext(), kHilfeWiederherstellung);
    EXPECT_EQ(fenster_offen, 1);
    b->Button2->click();
    EXPECT_EQ(fenster_offen, 0);
}

TEST_F(WiederherstellTest, ChosenFilesComeBackAndTheSettingsAreReadAgain) {
    TBack5* b = oeffnen();
    b->RzShellTree1Click(sicherung);
    EXPECT_EQ(b->Edit3->text(), sicherung);
    EXPECT_EQ(b->Edit4->text(), daten_pfad);
    // Sorted without regard to case: Buch.ipf comes before Buch.Sal and farben.frb after
    // Drucker.drk. Notiz.doc and the subfolder Buch are not offered.
    EXPECT_EQ(b->aufgelistete_dateien(),
              (QStringList{"Buch.ipf", "Buch.Sal", "Buch.sti", "Daten_menü.Dme", "Drucker.drk", "farben.frb",
                           "Salvorantes.opt"}));
    waehlen(b, {"Buch.sti", "Daten_menü.Dme", "Drucker.drk", "farben.frb", "Salvorantes.opt"});
    // Row 2 is Buch.sti. The click puts its full path into Edit3, yet the restore still has to
    // take all five chosen files from the folder.
    b->RzFileListBox1Click(2);
    EXPECT_EQ(b->Edit3->text(), sicherung + QStringLiteral("/Buch.sti"));
    EXPECT_TRUE(b->Button1->isEnabled());

    meldungen.antworten = {Antwort::Ja};
    b->Button1->click();
    EXPECT_EQ(meldungen.texte(), (QStringList{kWiederherstellFrage, kWiederhergestellt}));
    EXPECT_EQ(b->Edit4->text(), daten_pfad);
    EXPECT_FALSE(b->Button1->isEnabled());
    for (const char* n : {"Buch.sti", "Daten_menü.Dme", "Drucker.drk", "farben.frb", "Salvorantes.opt"}) {
        QFile f(sicherung + u'/' + QString::fromUtf8(n));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Compared after the settings were read again, so that reading must not have altered the
        // restored files.
        EXPECT_EQ(datei_lesen(QString::fromUtf8(n)), f.readAll()) << n;
    }
    EXPECT_EQ(datei_lesen(QStringLiteral("Buch.Sal")), QByteArray(100, 'S'));  // not chosen
    // What is held in memory is what came back.
    EXPECT_EQ(stamm_satz.name.get(), QStringLiteral("Alt"));
    EXPECT_EQ(farb_satz.panel_farbe, 0x00123456);
    EXPECT_EQ(daten_menue_satz.beschriftung[1].get(), QStringLiteral("Fachgebiet"));
    EXPECT_EQ(drucker_satz.eintraege[0].zeichengroesse, 17);
    EXPECT_EQ(aktives_buch, QStringLiteral("Buch"));
    EXPECT_EQ(buch_geaendert, 1);
}

TEST_F(WiederherstellTest, AllFilesAndTheClearedSelection) {
    TBack5* b = oeffnen();
    // Set before a folder is picked: the choice of all files must also cover a list that is filled
    // later.
    b->RadioButton2->setChecked(true);
    b->RzShellTree1Click(sicherung);
    EXPECT_EQ(b->gewaehlte_dateien(), b->aufgelistete_dateien());
    b->RadioButton1->setChecked(true);
    EXPECT_TRUE(b->gewaehlte_dateien().isEmpty());
    b->RadioButton2->setChecked(true);
    EXPECT_EQ(b->gewaehlte_dateien().size(), 7);

    // No file chosen: nothing copied, and still the box.
    b->RadioButton1->setChecked(true);
    const QMap<QString, QByteArray> vorher = baum(ordner.path());
    meldungen.antworten = {Antwort::Ja};
    // The question comes even with an empty choice, and Yes leads to the finished message.
    b->Button1->click();
    EXPECT_EQ(meldungen.texte(), (QStringList{kWiederherstellFrage, kWiederhergestellt}));
    EXPECT_EQ(baum(ordner.path()), vorher);

    // "No" copies nothing either.
    meldungen.gezeigt.clear();
    b->RadioButton2->setChecked(true);
    EXPECT_FALSE(b->Button1->isEnabled());  // after a restore, until a file is clicked
    // A click on a row makes the button usable again, while the choice stays at all files.
    b->RzFileListBox1Click(0);
    b->Button1->click();
    // No Yes is queued this time, so the question stays alone and the finished message does not
    // follow.
    EXPECT_EQ(meldungen.texte(), QStringList{kWiederherstellFrage});
    EXPECT_EQ(baum(ordner.path()), vorher);
}

TEST_F(WiederherstellTest, ABackupSubfolderNamedLikeTheDocumentFolderGoesIntoIt) {
    TBack5* b = oeffnen();
    // The subfolder bears the name of the book, so the target moves from the program folder to its
    // folder Buch.
    b->RzShellTree1Click(sicherung + QStringLiteral("/Buch"));
    EXPECT_EQ(b->Edit4->text(), daten_pfad + QStringLiteral("Buch/"));
    EXPECT_EQ(b->aufgelistete_dateien(), QStringList{"scan1.jpg"});
    waehlen(b, {"scan1.jpg"});
    meldungen.antworten = {Antwort::Ja};
    b->Button1->click();
    EXPECT_EQ(datei_lesen(QStringLiteral("Buch/scan1.jpg")), QByteArray("alter scan"));
    EXPECT_FALSE(existiert(QStringLiteral("scan1.jpg")));
}

TEST_F(WiederherstellTest, AFileThatCannotBeRestoredStopsTheRestore) {
    // A folder where the master data should go.
    ASSERT_TRUE(QFile::remove(pfad(QStringLiteral("Buch.sti"))));
    // A folder under the name of a file to be restored makes exactly that one fail.
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("Buch.sti")));
    drucker_lesen();  // the program's own printer settings
    const QByteArray drucker_vorher = datei_lesen(QStringLiteral("Drucker.drk"));
    ASSERT_FALSE(drucker_vorher.isEmpty());
    TBack5* b = oeffnen();
    b->RzShellTree1Click(sicherung);
    // Listed in this order, so Buch.sti fails third: two files come before it and Drucker.drk
    // after it.
    waehlen(b, {"Buch.ipf", "Buch.Sal", "Buch.sti", "Drucker.drk"});
    meldungen.antworten = {Antwort::Ja};
    b->Button1->click();
    // The error takes the place of the finished message, and files already copied are not taken
    // back.
    EXPECT_EQ(meldungen.texte(),
              (QStringList{kWiederherstellFrage,
                           wiederherstell_fehler_text(QStringLiteral("Buch.sti"),
                                                      QStringLiteral("Am Ziel befindet sich ein Verzeichnis oder "
                                                                     "eine Verknüpfung gleichen Namens."))}));
    // Before it: replaced; after it: left alone.
    EXPECT_EQ(datei_lesen(QStringLiteral("Buch.ipf")), QByteArray("impfungen"));
    EXPECT_EQ(datei_lesen(QStringLiteral("Buch.Sal")), QByteArray(50, 'A'));
    EXPECT_EQ(datei_lesen(QStringLiteral("Drucker.drk")), drucker_vorher);
    EXPECT_TRUE(QFileInfo(pfad(QStringLiteral("Buch.sti"))).isDir());
}

TEST_F(WiederherstellTest, ARestoreWritesOnlyIntoTheProgramFolderOrADirectSubfolder) {
    QDir(ordner.path()).mkpath(QStringLiteral("Buch/tief"));
    QTemporaryDir anderswo;
    ASSERT_TRUE(QFile::link(anderswo.path(), pfad(QStringLiteral("verknuepft"))));
    struct Fall { QString ziel; bool erlaubt; };
    // The path is judged by where it leads: "Buch/.." is the program folder again and allowed,
    // ".." is above it and refused. A folder two levels down, a missing one, a link and a relative
    // path are refused as well; a closing slash makes no difference.
    const Fall faelle[] = {
        {daten_pfad, true},
        {daten_pfad.chopped(1), true},
        {daten_pfad + QStringLiteral("Buch"), true},
        {daten_pfad + QStringLiteral("Buch/"), true},
        {daten_pfad + QStringLiteral("Buch/tief"), false},
        {daten_pfad + QStringLiteral("fehlt"), false},
        {daten_pfad + QStringLiteral("verknuepft"), false},
        {daten_pfad + QStringLiteral("Buch/.."), true},
        {daten_pfad + QStringLiteral(".."), false},
        {anderswo.path(), false},
        {QStringLiteral("Buch"), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ziel.toStdString());
        EXPECT_EQ(wiederherstellungs_ziel_erlaubt(f.ziel), f.erlaubt);
    }
    meldungen.gezeigt.clear();
    // Called without the window, the function checks the target itself and copies nothing when it
    // is refused.
    const WiederherstellErgebnis r = dateien_wiederherstellen(sicherung, anderswo.path(), {"Buch.Sal"});
    EXPECT_FALSE(r.vollstaendig);
    EXPECT_EQ(r.kopiert, 0);
    EXPECT_EQ(meldungen.texte(), QStringList{kWiederherstellZielUngueltig});
    EXPECT_FALSE(QFileInfo::exists(anderswo.path() + QStringLiteral("/Buch.Sal")));
    // A name is a plain file name of the source folder.
    meldungen.gezeigt.clear();
    // The path does lead to an existing file of the backup, so it is the form of the name that is
    // refused, not a missing source.
    EXPECT_FALSE(dateien_wiederherstellen(sicherung, daten_pfad, {"../Sich_01_02_2025/Buch.Sal"}).vollstaendig);
    EXPECT_EQ(meldungen.texte(), QStringList{wiederherstell_fehler_text("../Sich_01_02_2025/Buch.Sal",
                                                                         "Der Dateiname ist ungültig.")});
}

// ---- The automatic backup at the end ----

TEST_F(Back5Test, AutomaticBackupCopiesIntoTheDatedFolderOfTheStoredRoot) {
    stamm_satz.sicherungs_ordner.set(wurzel);
    stamm_satz.auto_sicherung = 1;
    // Saved before the snapshot, because the backup copies Buch.sti with these values in it.
    EXPECT_TRUE(stamm_speichern());
    const QMap<QString, QByteArray> vorher = baum(ordner.path());
    ASSERT_TRUE(befehl_ausfuehren(QStringLiteral("TDatensicherung.Lesen")));
    TDatensicherung* d = TDatensicherung::instanz();
    // By the time the command returns, the copy is done and the window hidden; its texts still
    // show what was announced.
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), tagesordner);
    EXPECT_EQ(d->Label2->text(), QStringLiteral("Nach ") + tagesordner);
    EXPECT_EQ(d->Label3->text(), QStringLiteral("Bitte warten . . ."));
    EXPECT_EQ(d->Label1->text(), QStringLiteral("Die automatische Datensicherung wird ausgeführt."));
    EXPECT_EQ(meldungen.texte(), QStringList{kSicherungFertig});
    EXPECT_EQ(baum(tagesordner), vorher);

    // The second one of the day asks; No leaves the earlier copy as it is.
    datei_schreiben(QStringLiteral("Buch.Sal"), "neuer");
    meldungen.gezeigt.clear();
    d->Lesen(heute);
    EXPECT_EQ(meldungen.texte(), QStringList{sicherung_vorhanden_frage(heute)});
    // The snapshot still holds the 100 bytes of Buch.Sal, so the new content must not have reached
    // the backup.
    EXPECT_EQ(baum(tagesordner), vorher);
}

TEST_F(Back5Test, AutomaticBackupWithoutAStoredRootUsesTheHomeDefault) {
    // Cleared only in memory, so Lesen has to go by stamm_satz and not by the file.
    stamm_satz.sicherungs_ordner.clear();
    TDatensicherung::instanz()->Lesen(QDate(2026, 12, 15));
    EXPECT_TRUE(QFileInfo(heim.path() + QStringLiteral("/Salvorantes_Master_Backup_15_12_2026/Buch.Sal")).isFile());
}

TEST_F(Back5Test, StoppingTheAutomaticBackupShowsNoSuccess) {
    stamm_satz.sicherungs_ordner.set(wurzel);
    TDatensicherung* d = TDatensicherung::instanz();
    // The progress callback ends the copy by returning false. One file is already copied when that
    // takes effect.
    const KopierErgebnis e = ordner_kopieren(daten_pfad, tagesordner, {{}, [d](int, int, const QString&) {
                                                 d->Button1Click();
                                                 return false;
                                             }});
    EXPECT_EQ(e.status, KopierStatus::Abgebrochen);
    EXPECT_EQ(e.dateien, 1);
    meldungen.gezeigt.clear();
    // Without this, the partial copy would make the next run ask the same-day question.
    QDir(tagesordner).removeRecursively();
    // Through the window: "Abbrechen" during the copy.
    QObject::connect(d->ProgressBar1, &QProgressBar::valueChanged, d, [d](int v) {
        // A value of 0 is ignored, so the stop comes only once the bar has moved.
        if (v > 0) d->Button1->click();
    });
    d->Lesen(heute);
    // The window is a shared instance; a connection left in place would stop the backups of later
    // tests.
    QObject::disconnect(d->ProgressBar1, &QProgressBar::valueChanged, d, nullptr);
    // Neither success nor an error is reported after a stop by the user.
    EXPECT_TRUE(meldungen.texte().isEmpty());
    EXPECT_EQ(baum(tagesordner).size() < baum(ordner.path()).size(), true);
}
