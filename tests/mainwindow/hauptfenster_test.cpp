/*
 * Checks the main window first through its static calculations, then as a built window whose
 * panel, labels, background, tool bar, keys and closing are observed. Where a book matters, a test
 * writes it, reads the options that name it, then its master data, and builds the window last,
 * because the button width is taken over during construction. State is shared through records and
 * counters outside the window, such as stamm_satz, farb_satz and fenster_offen; tests set them
 * directly and watch what a refresh or a paint makes of them. Commands are reached by name, so a
 * test registers a counting lambda and then works the key, button or grid that should start it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>

#include "mainwindow/befehle_appearance.h"
#include "platform/befehl_namen.h"
#include "platform/gui/hilfe.h"
#include "platform/meldung.h"
#include "platform/gui/tfiltergrid.h"
#include "storage/aktualisieren.h"
#include "storage/stamm.h"
#include "tests/mainwindow/hauptfenster_hilfen.h"

namespace {
class HauptfensterTest : public HauptfensterBasis {};

// Delivers the event synchronously, so the caller can check the effect on the next line. Press and
// release are separate calls because the window may react to just one of them.
void taste(QWidget* ziel, QEvent::Type art, int key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QKeyEvent e(art, key, mod);
    QApplication::sendEvent(ziel, &e);
}
}  // namespace

// The pairs pin both edges of the accepted range: 41 and 119 are kept, while 40 and 120 already
// fall back to the default of 70, as does an unset 0.
TEST(Hauptfenster, KnopfbreiteAusDemGespeichertenWert) {
    const std::pair<int, int> faelle[] = {{0, 70}, {40, 70}, {41, 41}, {70, 70}, {119, 119}, {120, 70}, {500, 70}};
    for (auto [gespeichert, breite] : faelle) EXPECT_EQ(TForm1::knopfbreite_aus(gespeichert), breite) << gespeichert;
}

// The height is the strip between the bottom of the screen and the bottom of the work area: 1080 -
// 1040 = 40. With the panel at the top the work area ends at 40 + 1040 = 1080, which leaves 0. The
// last case has a screen that starts at x = 1920 and gives 1024 - 994 = 30.
TEST(Hauptfenster, TaskleistenhoeheUnterDemArbeitsbereich) {
    const QRect bild(0, 0, 1920, 1080);
    EXPECT_EQ(TForm1::taskleiste_hoehe_aus(bild, QRect(0, 0, 1920, 1040)), 40);
    EXPECT_EQ(TForm1::taskleiste_hoehe_aus(bild, QRect(0, 40, 1920, 1040)), 0);   // panel at the top
    EXPECT_EQ(TForm1::taskleiste_hoehe_aus(bild, QRect(60, 0, 1860, 1080)), 0);   // panel on the left
    EXPECT_EQ(TForm1::taskleiste_hoehe_aus(QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 994)), 30);
}

// The title takes the version from programm_version, so it is set first. The dates cover a padded
// day and month (05.03.) and a two-digit pair, each with its German weekday.
TEST_F(HauptfensterTest, TitelMitWochentagUndDatum) {
    programm_version = QStringLiteral("6.35");
    EXPECT_EQ(TForm1::titel_text(QDate(2024, 3, 5)),
              QStringLiteral("Salvorantes-Master V  6.35      -      Heute ist  Dienstag der  05.03.2024"));
    EXPECT_EQ(TForm1::titel_text(QDate(2025, 12, 28)),
              QStringLiteral("Salvorantes-Master V  6.35      -      Heute ist  Sonntag der  28.12.2025"));
}

TEST_F(HauptfensterTest, AktualisierenSchreibtTitelStatusUndZeigtDatenbild) {
    buch_anlegen(QStringLiteral("Anna"));
    optionen_lesen();
    stamm_lesen();
    programm_version = QStringLiteral("6.35");
    TForm1* f = hauptfenster();
    f->show();
    // The flag is cleared after the window is shown, so the 1 expected below can come from the
    // refresh alone and not from the book, which was written with 1.
    stamm_satz.datenbildschirm = 0;
    hauptfenster_aktualisieren();
    EXPECT_EQ(f->status_text(0), QStringLiteral("      Aktives Salvorantesbuch:  Anna"));
    EXPECT_FALSE(f->status_text(1).isEmpty());
    EXPECT_EQ(f->windowTitle(), TForm1::titel_text(QDate::currentDate()));
    EXPECT_EQ(tagesdatum, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(stamm_satz.datenbildschirm, 1);
    EXPECT_TRUE(f->Panel5->isVisible());
    EXPECT_FALSE(f->Label1->isVisible());
    EXPECT_FALSE(f->Label2->isVisible());
    EXPECT_EQ(sicherung_anzeigen, 1);
    EXPECT_EQ(einstellungen_seite, 2);
    EXPECT_EQ(f->Panel1->palette().color(QPalette::Window), farbe(farb_satz.werkzeugleiste_farbe));
    EXPECT_EQ(f->Label1->palette().color(QPalette::WindowText), farbe(farb_satz.titel_schriftfarbe));

    // Without an active book the refresh must still rewrite the status text: the caption stays,
    // the old name goes.
    aktives_buch.clear();
    hauptfenster_aktualisieren();
    EXPECT_EQ(f->status_text(0), QStringLiteral("      Aktives Salvorantesbuch:  "));
}

TEST_F(HauptfensterTest, KnopfbreiteAusDenStammdaten) {
    buch_anlegen(QStringLiteral("Anna"));
    // Replaces the master data that buch_anlegen wrote. It has to happen before stamm_lesen and
    // before the window is built, as the width is read from the loaded record.
    TStamm_satz s{};
    s.knopf_breite = 41;
    datei_schreiben(QStringLiteral("Anna.sti"), roh(s));
    optionen_lesen();
    stamm_lesen();
    TForm1* f = hauptfenster();
    // The buttons are counted from 1, so this covers 1 to 14. Buttons 15 and 16 do not follow the
    // stored width and stay wider than 41.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(f->SpeedButton[i + 1]->width(), 41) << i + 1;
    EXPECT_GT(f->SpeedButton[15]->width(), 41);
    EXPECT_GT(f->SpeedButton[16]->width(), 41);
    // Only the record in memory changes.
    TStamm_satz gelesen;
    // The file is read again to show that building the window did not write the record back. The
    // temporary byte array lives until the end of the statement, long enough for the copy.
    std::memcpy(&gelesen, datei_lesen(QStringLiteral("Anna.sti")).constData(), sizeof gelesen);
    EXPECT_EQ(gelesen.knopf_breite, 41);
}

TEST_F(HauptfensterTest, FehlendeHilfeWirdGemeldet) {
    // The fixture has already created the help page, so it is removed before the window is built.
    // Comparing the whole list also proves that there was exactly one message.
    QFile::remove(pfad(QStringLiteral("Hilfe/index.html")));
    hauptfenster();
    EXPECT_EQ(meldungen.texte(),
              QStringList{QStringLiteral("Hilfe-Datei nicht gefunden\r") + daten_pfad + QStringLiteral("Hilfe/index.html")});
}

// Every tool-bar button shows its own picture at the icon size, greyed when it is disabled.
TEST_F(HauptfensterTest, WerkzeugknoepfeZeigenIhreBilder) {
    TForm1* f = hauptfenster();
    // Collects the pictures already met; looking each new one up here makes all 16 differ
    // pairwise, not just neighbours.
    QList<QImage> gesehen;
    for (int i = 1; i <= 16; ++i) {
        const QIcon bild = f->SpeedButton[i]->icon();
        const QImage b = bild.pixmap(QSize(28, 28)).toImage();
        EXPECT_EQ(b.size(), QSize(28, 28)) << i;
        // One pixel that is not fully transparent is enough, and both loops stop at the first.
        // This catches an icon that has the right size but is blank.
        bool gemalt = false;
        for (int y = 0; y < b.height() && !gemalt; ++y)
            for (int x = 0; x < b.width() && !gemalt; ++x) gemalt = qAlpha(b.pixel(x, y)) > 0;
        EXPECT_TRUE(gemalt) << i;
        EXPECT_FALSE(gesehen.contains(b)) << i;
        gesehen << b;
        EXPECT_NE(bild.pixmap(QSize(28, 28), QIcon::Disabled).toImage(), b) << i;
    }
}

TEST_F(HauptfensterTest, TitelLabelsMittigAufDemBildschirm) {
    TForm1* f = hauptfenster();
    const QRect bild = QGuiApplication::primaryScreen()->geometry();
    // Both halves are integer divisions, so the expectation must divide in the same way as the
    // window. On a 1920 x 1080 screen a label 400 wide sits at x = 960 - 200 = 760, with the
    // labels at y = 400 and y = 580.
    EXPECT_EQ(f->Label1->x(), bild.width() / 2 - f->Label1->width() / 2);
    EXPECT_EQ(f->Label1->y(), bild.height() / 2 - 140);
    EXPECT_EQ(f->Label2->x(), bild.width() / 2 - f->Label2->width() / 2);
    EXPECT_EQ(f->Label2->y(), bild.height() / 2 + 40);
    EXPECT_EQ(f->Label1->text(), QStringLiteral("Salvorantes -"));
    EXPECT_EQ(f->Label2->text(), QStringLiteral("Master"));
    // The window has not been shown, so isVisible would be false for any child. isVisibleTo tells
    // whether the panel would appear together with the window.
    EXPECT_FALSE(f->Panel5->isVisibleTo(f));
    EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(taskleiste_hoehe, TForm1::taskleiste_hoehe_aus(QGuiApplication::primaryScreen()->geometry(),
                                                             QGuiApplication::primaryScreen()->availableGeometry()));
}

TEST_F(HauptfensterTest, DatenbildschirmAusUndWiederEin) {
    buch_anlegen(QStringLiteral("Anna"));
    optionen_lesen();
    stamm_lesen();
    TForm1* f = hauptfenster();
    f->show();
    hauptfenster_aktualisieren();
    // Reads the file afresh on each call, which separates a switch that was saved from one that
    // only changed the record in memory.
    auto flag_in_datei = [&] {
        TStamm_satz s;
        std::memcpy(&s, datei_lesen(QStringLiteral("Anna.sti")).constData(), sizeof s);
        return s.datenbildschirm;
    };

    f->Datenbildschirm1->trigger();
    EXPECT_EQ(stamm_satz.datenbildschirm, 0);
    EXPECT_EQ(flag_in_datei(), 0);
    EXPECT_EQ(f->Datenbildschirm1->text(), QStringLiteral("Datenbildschirm einschalten"));
    EXPECT_FALSE(f->Datenbildschirm1->isChecked());
    EXPECT_FALSE(f->Panel5->isVisible());
    EXPECT_TRUE(f->Label1->isVisible());
    EXPECT_TRUE(f->Label2->isVisible());

    f->Datenbildschirm1->trigger();
    EXPECT_EQ(stamm_satz.datenbildschirm, 1);
    EXPECT_EQ(flag_in_datei(), 1);
    EXPECT_EQ(f->Datenbildschirm1->text(), QStringLiteral("Datenbildschirm ausschalten"));
    EXPECT_TRUE(f->Datenbildschirm1->isChecked());
    EXPECT_TRUE(f->Panel5->isVisible());
    EXPECT_FALSE(f->Label1->isVisible());

    // Switched off, then any window closes with the refresh: the data screen is back.
    f->Datenbildschirm1->trigger();
    // These two calls play a window opening over the main one and closing again. Switching the
    // data screen off therefore lasts only until the next such refresh, which sets it on again.
    hauptfenster_zuruecktreten();
    hauptfenster_erneuern();
    EXPECT_TRUE(f->Panel5->isVisible());
    EXPECT_FALSE(f->Label1->isVisible());
    EXPECT_TRUE(f->Datenbildschirm1->isChecked());
}

TEST_F(HauptfensterTest, HintergrundbildGekacheltOderFarbe) {
    QDir(ordner.path()).mkpath(QStringLiteral("Hintergrund"));
    // A red tile of 30 x 20 with a single blue pixel in its corner: blue must reappear at
    // multiples of 30 across and 20 down, which a stretched or centred picture would not give.
    QImage bild(30, 20, QImage::Format_RGB32);
    bild.fill(Qt::red);
    bild.setPixel(0, 0, qRgb(0, 0, 255));
    ASSERT_TRUE(bild.save(pfad(QStringLiteral("Hintergrund/Kachel.png"))));
    farb_satz.hintergrund_modus = 0;
    farb_satz.hintergrund_bild.set(QStringLiteral("kachel.PNG"));  // found whatever the case
    TForm1* f = hauptfenster();
    f->resize(200, 300);
    f->show();
    QWidget* flaeche = f->centralWidget();
    QImage g = flaeche->grab().toImage();
    const int y0 = flaeche->height() - 60;  // below the tool bar, clear of the hidden data panel
    // Rounds down to the start of a tile row. With a height of 250, y0 is 190 and basis is 190 -
    // 10 = 180, a multiple of 20.
    const int basis = y0 - y0 % 20;
    EXPECT_EQ(g.pixelColor(0, basis), QColor(0, 0, 255));
    EXPECT_EQ(g.pixelColor(30, basis), QColor(0, 0, 255));
    EXPECT_EQ(g.pixelColor(60, basis + 20 < g.height() ? basis + 20 : basis), QColor(0, 0, 255));
    EXPECT_EQ(g.pixelColor(31, basis + 1), QColor(Qt::red));

    // Mode 1 paints the plain colour although the picture's name is still set, so both the former
    // blue corner and the former red spot must turn green.
    farb_satz.hintergrund_modus = 1;
    farb_satz.hauptfenster_farbe = 0x0000FF00;  // green
    flaeche->update();
    g = flaeche->grab().toImage();
    EXPECT_EQ(g.pixelColor(0, basis), QColor(0, 255, 0));
    EXPECT_EQ(g.pixelColor(31, basis + 1), QColor(0, 255, 0));
}

TEST_F(HauptfensterTest, MalenStelltDatenbildNachFlagWiederHer) {
    TForm1* f = hauptfenster();
    f->show();
    stamm_satz.datenbildschirm = 1;
    fenster_offen = 0;
    // Hides the panel behind the window's back while the flag still says 1. The paint has to
    // notice the mismatch and show the panel again, which it does only while fenster_offen is 0.
    f->Panel5->hide();
    f->centralWidget()->grab();  // paints
    QApplication::processEvents();
    EXPECT_TRUE(f->Panel5->isVisible());

    // While a window is open the paint leaves both hidden.
    hauptfenster_zuruecktreten();
    f->centralWidget()->grab();
    QApplication::processEvents();
    EXPECT_FALSE(f->Panel5->isVisible());
    EXPECT_FALSE(f->Label1->isVisible());
}

// "Autor": the data panel stays hidden behind the message, though the main window paints
// meanwhile, and comes back after it.
TEST_F(HauptfensterTest, AutorVerbirgtDasDatenbildHinterDerMeldung) {
    // Stands in for the message box: while the message is "open" it forces a paint and handles
    // pending events, then notes whether the panel or the label came through.
    struct Schicht : MeldungsSchicht {
        TForm1* f = nullptr;
        std::vector<bool> sichtbar;
        void zeigen(const QString&, MeldungArt, const QString&) override {
            f->centralWidget()->grab();
            QApplication::processEvents();
            sichtbar.push_back(f->Panel5->isVisible() || f->Label1->isVisible());
        }
        Antwort fragen(const QString&, MeldungArt, Knoepfe, Vorgabe, const QString&) override { return Antwort::Ok; }
    } schicht;
    TForm1* f = hauptfenster();
    schicht.f = f;
    // The fixture empties the command table in SetUp, so the appearance commands have to be
    // registered here before "Autor" can be run by name.
    befehle_appearance_einrichten();
    f->show();
    stamm_satz.datenbildschirm = 1;
    fenster_offen = 0;
    MeldungsSchicht* alt = meldungsschicht_setzen(&schicht);
    EXPECT_TRUE(befehl_ausfuehren(befehl_name::kAutor));
    // The former layer goes back before the checks, since schicht lives on this test's stack and
    // must not stay installed after it.
    meldungsschicht_setzen(alt);
    // The comparison covers the count as well: one message was shown, and nothing was visible
    // behind it.
    EXPECT_EQ(schicht.sichtbar, std::vector<bool>{false});
    QApplication::processEvents();
    EXPECT_EQ(fenster_offen, 0);
    EXPECT_TRUE(f->Panel5->isVisible());
}

TEST_F(HauptfensterTest, TastenDesHauptfensters) {
    TForm1* f = hauptfenster();
    f->show();
    int updates = 0;
    befehl_registrieren(QStringLiteral("AufverfgbareUpdatesprfen1Click"), [&](QObject*) { ++updates; });
    // Keys go to a grid inside the window, not to the window itself, because in use a child
    // normally has the focus and the window must still react.
    QWidget* kind = f->FilterGrid1;

    taste(kind, QEvent::KeyPress, Qt::Key_F12);
    EXPECT_EQ(updates, 0);  // on release
    taste(kind, QEvent::KeyRelease, Qt::Key_F12);
    EXPECT_EQ(updates, 1);

    taste(kind, QEvent::KeyPress, Qt::Key_F1);
    ASSERT_NE(hilfe_fenster(), nullptr);
    EXPECT_TRUE(hilfe_fenster()->isVisible());
    hilfe_fenster()->close();

    taste(kind, QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(HauptfensterTest, BeendenMitUndOhneSicherung) {
    // The second pass builds a new window, and the fixture then destroys the one from the first
    // pass; f must not be kept across passes.
    for (int sicherung : {0, 1}) {
        TForm1* f = hauptfenster();
        f->show();
        stamm_satz.datenbildschirm = 1;
        f->sichtbarkeit_nach_flag();
        stamm_satz.auto_sicherung = sicherung;
        int gesichert = 0;
        bool panel_versteckt = false;
        befehl_registrieren(QStringLiteral("TDatensicherung.Lesen"), [&](QObject*) {
            ++gesichert;
            // Recorded inside the backup command, because the window is closed by the time the
            // click returns. Without a backup the command does not run and the value stays false.
            panel_versteckt = fenster_offen == 1 && !f->Panel5->isVisible() && !f->Label1->isVisible();
        });
        f->SpeedButton[10]->click();
        EXPECT_EQ(gesichert, sicherung);
        EXPECT_EQ(panel_versteckt, sicherung == 1);
        EXPECT_FALSE(f->isVisible());
        // The counter is not part of the window and outlives it. Zeroing it lets the next pass
        // expect exactly 1 during its backup.
        fenster_offen = 0;
    }
}

TEST_F(HauptfensterTest, DoppelklickAufTermineOeffnetDieTerminliste) {
    TForm1* f = hauptfenster();
    int liste = 0;
    befehl_registrieren(QStringLiteral("Terminliste anzeigen/bearbeiten"), [&](QObject*) { ++liste; });
    f->FilterGrid2->zeilen_anzahl_setzen(4);
    f->FilterGrid2->spalten_anzahl_setzen(7);
    f->FilterGrid2->zelle_setzen(0, 2, QStringLiteral("Anna"));
    f->FilterGrid2->zeile_waehlen(2);
    // The signal is emitted directly, without mouse events, so this checks the link from the grid
    // to the named command and not the grid's own click handling.
    emit f->FilterGrid2->doppelklick();
    EXPECT_EQ(liste, 1);
}

// The main window stays on its screen however wide the tool buttons are: the buttons that
// do not fit go behind the tool bar's overflow button, whose menu starts their commands.
TEST_F(HauptfensterTest, DieWerkzeugleisteBleibtAufDemBildschirm) {
    buch_anlegen(QStringLiteral("Anna"));
    TStamm_satz s{};
    // 110 lies inside the accepted range of 41 to 119, so it is used as stored; fourteen such
    // buttons alone need 1540 pixels.
    s.knopf_breite = 110;
    datei_schreiben(QStringLiteral("Anna.sti"), roh(s));
    optionen_lesen();
    stamm_lesen();
    TForm1* f = hauptfenster();
    f->show();
    QApplication::processEvents();
    const QRect bild = f->screen()->availableGeometry();
    EXPECT_LE(f->width(), bild.width());
    EXPECT_LE(f->minimumSizeHint().width(), bild.width());
    // This is the object name Qt itself gives to the overflow button of a QToolBar; the window's
    // code does not choose it.
    auto* weiter = f->Panel1->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(weiter, nullptr);
    EXPECT_TRUE(weiter->isVisible());
    QMenu* menue = weiter->menu();
    ASSERT_NE(menue, nullptr);
    QStringList versteckt;
    for (QToolButton* b : f->SpeedButton)
        if (!b->isVisibleTo(f->Panel1)) versteckt << b->text();
    ASSERT_FALSE(versteckt.isEmpty());
    QStringList im_menue;
    for (QAction* a : menue->actions()) im_menue << a->text();
    // Compares order as well as content: the menu must list the hidden buttons from left to right,
    // ending with the last button of the bar.
    EXPECT_EQ(im_menue, versteckt);
    EXPECT_EQ(versteckt.last(), QStringLiteral("Einstellungen"));
    // A disabled command is disabled in the menu too.
    f->SpeedButton[16]->defaultAction()->setEnabled(false);
    EXPECT_FALSE(menue->actions().last()->isEnabled());
}

// Tab walks the data panel in the order it is built: the two grids, then the three table
// buttons; the menu, the tool bar and the status bar take no Tab focus.
TEST_F(HauptfensterTest, TabFolgeDesHauptfensters) {
    TForm1* f = hauptfenster();
    QStringList folge;
    // The focus chain is a ring, so the walk ends on coming back to the window. The mask keeps
    // widgets reachable by Tab and drops those that take focus by click alone.
    for (QWidget* w = f->nextInFocusChain(); w != f; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) folge << w->objectName();
    EXPECT_EQ(folge, (QStringList{QStringLiteral("FilterGrid1"), QStringLiteral("FilterGrid2"),
                                  QStringLiteral("ColorButton1"), QStringLiteral("ColorButton2"),
                                  QStringLiteral("ColorButton3")}));
    // The window's own parts keep their order: background area, status bar, menu bar.
    QStringList teile;
    // children() also returns objects that are not widgets, which the cast filters out. The list
    // follows the order of creation, so building the parts in another order changes the result.
    for (QObject* o : f->children())
        if (auto* w = qobject_cast<QWidget*>(o)) teile << w->objectName();
    EXPECT_EQ(teile, (QStringList{QStringLiteral("Flaeche"), QStringLiteral("StatusBar1"), QStringLiteral("MainMenu1")}));
}
