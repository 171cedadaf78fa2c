/*
 * Checks the command layer of the main window from outside: which captions stand in the menu bar,
 * which of them can be used, and what runs when one is chosen. A test usually gets the window from
 * hauptfenster(), registers routines under a caption or a name, then starts them through the menu
 * action, a tool button or befehl_ausfuehren() and looks at what the routine recorded. The later
 * tests open windows through fenster_oeffnen() and compare the counter fenster_offen with the
 * panel and labels shown behind them. Records such as stamm_satz and farb_satz are global, so a
 * test sets the fields it depends on before it acts.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "appearance/tcolorbutton.h"
#include "platform/befehl_namen.h"
#include "platform/gui/tfenster.h"
#include "platform/gui/tfiltergrid.h"
#include "tests/mainwindow/hauptfenster_hilfen.h"

namespace {

// Expected menus in bar order, each with its entries from top to bottom; "-" marks a separator.
// Captions are compared character for character, so the blank after "&Erfassen ", the two blanks
// in "Medikationsplan  anzeigen" and each "&" count. A caption changed in the program has to
// change here too, and an entry added or removed also moves the total of 125 checked below.
const std::vector<std::pair<const char*, std::vector<const char*>>> kMenues = {
    {"&Erfassen ",
     {
      "Behandlungsdaten erfassen", "Krankenhaus/Reha erfassen", "Krankenhaus/Reha Behandlung erweitern", "-",
      "Schutzimpfungen erfassen", "-", "Laborwerte erfassen", "-", "Medikamente erfassen",
      "Medikamente für das Archiv erfassen", "-", "Anwendungsplan1 erfassen", "Anwendungsplan2 erfassen",
      "Medikationsplan erfassen", "-", "Zuzahlungen bei Arzt && Apotheke efassen", "-",
      "Blutdruckwerte erfassen", "-", "Blutzuckerwerte (Diabetes) erfassen", "-", "PEF Werte erfassen", "-",
      "Schmerztagebuch erfassen", "-", "Körpergewicht erfassen", "-", "Temperatur erfassen", "-",
      "Adressen erfassen", "-", "Neuen Termin erfassen",
     }},
    {"&Datei",
     {
      "Salvorantesbuch wechseln", "-", "Ein neues Salvorantesbuch anlegen", "-",
      "Neue Blutdruckdatei anlegen", "Neue Blutzuckerdatei anlegen", "Neue PEF-Werte Datei anlegen",
      "Neues Schmerztagebuch anlegen", "Neue Körpergewichtsdatei anlegen", "Neue Temperaturdatei anlegen",
      "-", "Blutdruckdatei löschen", "Blutzuckerdatei löschen", "PEF-Werte Datei löschen",
      "Schmerztagebuch löschen", "Körpergewichtsdatei löschen", "Temperaturdatei löschen",
      "Termindatei löschen", "-", "Salvorantesbuch löschen", "-", "Aktives Salvorantesbuch sortieren",
      "Aktive Laborwerte sortieren", "Aktive Medikamente sortieren",
     }},
    {"Be&arbeiten",
     {
      "Salvorantesbuch bearbeiten/ansehen", "Krankenhaus/Reha ansehen/bearbeiten",
      "Fachärzte ansehen/bearbeiten", "-", "Laborwerte anzeigen/bearbeiten",
      "Laborwerte anzeigen/vergleichen", "-", "Medikamente anzeigen/bearbeiten",
      "Medikamentenliste anzeigen/vergleichen", "Medikamenten Archiv anzeigen", "-",
      "Anwendungsplan1 anzeigen", "Anwendungsplan2 anzeigen", "Medikationsplan  anzeigen", "-",
      "Impfdaten anzeigen/bearbeiten", "-", "Terminliste anzeigen/bearbeiten", "-",
      "Zuzahlungsbuch ansehen/bearbeiten", "-", "Blutdruckwerte ansehen/bearbeiten", "-",
      "Blutzuckerwerte ansehen/bearbeiten", "-", "PEF-Werte ansehen/bearbeiten", "-",
      "Schmerztagebuch bearbeiten", "-", "Körpergewicht ansehen/bearbeiten", "-",
      "Temperatur ansehen/bearbeiten", "-", "Priscus-Liste", "-", "Adressen bearbeiten",
     }},
    {"&Berechnen",
     {
      "Medkamente Berechnen", "Arztkosten berechnen", "Gesamtkosten berechnen", "Zuzahlung berechnen",
      "Zuzahlung gesamt berechnen", "-", "BMI-Wert ermitteln",
     }},
    {"S&uchen",
     {
      "Daten von Arztbesuchen suchen ", "Daten von Krankenhaus/Reha suchen", "-",
      "Daten im Zuzahlungsbuch suchen ", "-", "Laborwerte in einem frei wählbaren Zeitraum suchen", "-",
      "Medikamente in einem frei wählbaren Zeitraum suchen", "-",
      "Blutdruckwerte in einem frei wählbaren Zeitraum suchen", "-",
      "Blutzuckerwerte in einem frei wählbaren Zeitraum suchen", "-",
      "PEF-Werte in einem frei wählbaren Zeitraum suchen", "-",
      "Körpergewichtswerte in einem frei wählbaren Zeitraum suchen",
     }},
    {"Dokumente",
     {
      "Dokumente scannen ", "Vorhandene Dokumente übernehmen", "Bilder von *.Bmp nach *.Jpg konvertieren.",
     }},
    {"Dia&gramm",
     {
      "Diagramm Salvorantesbuch", "-", "Diagramm Zuzahlungsbuch", "-", "Einstellungen",
     }},
    {"Drucken",
     {
      "Allgemeine Auswahl drucken", "Facharzt drucken", "Arzt drucken", "-",
      "Medikamentenliste gesamt drucken", "Medikamenten auswahl drucken", "-", "Laborwerte gesamt drucken",
      "Laborwerte auswahl drucken", "-", "Anwendungsplan1 drucken", "Anwendungsplan2 drucken",
      "Medikationsplan drucken", "-", "Termine drucken", "-", "Zuzahlungsbuch berechnen drucken",
      "Zuzahlungsbuch gesamt berechnen drucken", "-", "Blutdruckwerte drucken", "Blutzuckerwerte drucken",
      "-", "Temperaturwerte drucken", "Körpergewichtswerte drucken", "-", "Blutdruckwerte Blankoformular",
      "Blutzuckerwerte Blankoformular", "Temperaturwerte Blankoformular",
      "Körpergewichtswerte Blankoformular", "-", "Drucken allgemein/ Ärzte konfigurieren",
      "Medikamentendruck konfigurieren", "Laborwertedruck konfigurieren", "-", "Druckereinstellungen",
     }},
    {"&Sonstiges",
     {
      "Stammdaten erfassen/ändern", "Einstellungen Zuzahlung && Sonstige",
      "Einstellung Farben für eigene Messungen", "Passwort eingeben/löschen", "-",
      "Spaltenauswahl für Tabelle \"Bearbeiten\" ändern.",
      "Spaltenauswahl für Tabelle \"Berechnen\" ändern.",
      "Eingabefeldbeschriftungen für die Dateneingabe ändern",
      "Eingabefeldbeschriftungen für die Krankenhaus_Rehaeingabe ändern",
      "Eingabefeldbeschriftungen für 'Schmerztagebuch' ändern", "-", "&Datensicherung",
      "Da&tenwiederherstellung", "-", "Datenbildschirm Ein/Aus", "Datenbildschirm bewegen", "-",
      "&Farben und Schriften einstellen", "-", "Auf verfügbare Updates prüfen", "-", "&Autor",
      "&Unsere Webseite besuchen.",
     }},
    {"&Hilfe",
     {
      "&Inhalt", "&Allgemein",
     }},
};


// Qt gives separators their own flag instead of a telling text, so they are turned into "-" to
// match kMenues. Hidden actions are not filtered out: the three hidden sort entries still have to
// appear in the list of "&Datei".
QStringList eintraege(QMenu* m) {
    QStringList r;
    for (QAction* a : m->actions()) r << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return r;
}

// Finds a menu by the exact caption of its bar entry, ampersands and blanks included. The result
// is null in two cases, when no entry has the caption and when the entry exists but opens no menu,
// so a caller that expects null has to prove separately that the entry is there.
QMenu* menue(TForm1* f, const QString& titel) {
    for (QAction* a : f->menuBar()->actions())
        if (a->text() == titel) return a->menu();
    return nullptr;
}

class BefehleTest : public HauptfensterBasis {};

}  // namespace

// The complete list is compared first. That also proves that the three captions looked up
// afterwards are on the bar, so a null from menue() can then mean just "no menu" and not "no such
// entry".
TEST_F(BefehleTest, MenueleisteInIhrerReihenfolge) {
    TForm1* f = hauptfenster();
    QStringList leiste;
    for (QAction* a : f->menuBar()->actions()) leiste << a->text();
    EXPECT_EQ(leiste, (QStringList{"  ", "&Erfassen ", "&Datei", "Be&arbeiten", "&Berechnen", "S&uchen", "Dokumente",
                                   "Dia&gramm", "Drucken", "&Sonstiges", "Auf Update prüfen", "So beginnen Sie",
                                   "&Hilfe", "Info"}));
    // The three entries that are commands open no menu.
    for (const QString& befehl : {QStringLiteral("  "), QStringLiteral("Auf Update prüfen"), QStringLiteral("Info")})
        EXPECT_EQ(menue(f, befehl), nullptr) << befehl.toStdString();
}

TEST_F(BefehleTest, JedesMenueMitAllenEintraegenInReihenfolge) {
    TForm1* f = hauptfenster();
    int punkte = 0;
    for (const auto& [titel, erwartet] : kMenues) {
        QMenu* m = menue(f, QString::fromUtf8(titel));
        // Fatal, because eintraege() follows the pointer right away; the remaining menus are then
        // not compared.
        ASSERT_NE(m, nullptr) << titel;
        QStringList soll;
        for (const char* e : erwartet) soll << QString::fromUtf8(e);
        EXPECT_EQ(eintraege(m), soll) << titel;
        // Separators are left out of the sum. The menus give 19 + 19 + 22 + 6 + 9 + 3 + 3 + 25 +
        // 17 + 2 = 125. The fixed total guards the table itself: an entry dropped from both the
        // program and kMenues would still pass the comparison above, but not this one.
        punkte += static_cast<int>(std::count_if(erwartet.begin(), erwartet.end(), [](const char* e) { return std::string(e) != "-"; }));
    }
    EXPECT_EQ(punkte, 125);
    // "&&" is one ampersand on the screen, "&" the access key.
    QAction* zuzahlung = f->menue_aktion(QStringLiteral("ZuzahlungenbeiArztApothekeefassen1Click"));
    ASSERT_NE(zuzahlung, nullptr);
    // A new action is built from the text because it has no icon text of its own; Qt then derives
    // one by dropping each single "&" and turning "&&" into "&", which gives the text as a user
    // reads it.
    EXPECT_EQ(QAction(zuzahlung->text()).iconText(), QStringLiteral("Zuzahlungen bei Arzt & Apotheke efassen"));
}

TEST_F(BefehleTest, VersteckteSortierpunkteUndHakenDesDatenbildschirms) {
    TForm1* f = hauptfenster();
    // These are looked up by item name, without "Click" at the end. They exist and can be found
    // like other commands, and differ just in being invisible.
    for (const char* name : {"Datendateisortieren1", "Laborwertesortieren1", "Medikamentesortieren1"}) {
        QAction* a = f->menue_aktion(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_FALSE(a->isVisible()) << name;
    }
    int sichtbar = 0;
    // The search goes down through the menus, which are children of the bar. Separators, entries
    // that open a menu and actions without an object name are skipped, so that just commands are
    // counted. For an action isVisible() is its own flag, so the window need not be shown.
    for (QAction* a : f->menuBar()->findChildren<QAction*>())
        if (!a->isSeparator() && a->isVisible() && !a->menu() && !a->objectName().isEmpty()) ++sichtbar;
    EXPECT_EQ(sichtbar, 125 - 3 + 3);  // menu items less the hidden ones, plus the three bar commands
    ASSERT_NE(f->Datenbildschirm1, nullptr);
    EXPECT_TRUE(f->Datenbildschirm1->isCheckable());
    EXPECT_TRUE(f->Datenbildschirm1->isChecked());
    EXPECT_EQ(f->Datenbildschirm1->text(), QStringLiteral("Datenbildschirm Ein/Aus"));
}

// Before a test registers anything, a command is enabled exactly if its name is in this short
// list. The comparison works both ways: a further command that is enabled fails, and so does one
// of the four that is not.
TEST_F(BefehleTest, OhneRoutineGesperrt) {
    TForm1* f = hauptfenster();
    const QStringList eigene = {"Datenbildschirm1", "Inhalt1", "Allgemein1", "SobeginnenSie1"};
    for (QAction* a : f->menuBar()->findChildren<QAction*>()) {
        if (a->isSeparator() || a->menu() || a->objectName().isEmpty()) continue;
        EXPECT_EQ(a->isEnabled(), eigene.contains(a->objectName())) << a->objectName().toStdString();
    }
    // SpeedButton is used from index 1, so i runs one behind the button's number. i == 9 is
    // SpeedButton10, "Beenden", the one button usable without a registered routine.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(f->SpeedButton[i + 1]->isEnabled(), i == 9) << "SpeedButton" << i + 1;
}

// Every named command is a key of the table, and the areas and the main window register a
// routine under each one whose window exists.
TEST_F(BefehleTest, JederBenannteBefehlIstRegistriert) {
    // Their windows come with later parts of the program.
    const QStringList spaeter = {befehl_name::kSpeedButton12};
    bereiche_einrichten();
    hauptfenster();
    for (const QLatin1StringView name : befehl_name::alle) {
        const QString n = name;
        // befehl_vorhanden() tells whether a routine is registered, not whether the name is known.
        // For a name in spaeter it is false, so the registration below has to show that the table
        // accepts the name as a key.
        EXPECT_EQ(befehl_vorhanden(n), !spaeter.contains(n)) << n.toStdString();
        if (spaeter.contains(n)) {
            EXPECT_TRUE(befehl_registrieren(n, [](QObject*) {})) << n.toStdString();  // a key all the same
        }
    }
}

// One command can be addressed by its caption, by its click name or by its item name, and the
// three are interchangeable. Registering returns false for a text that is no command, and this
// includes the caption of a menu that does exist on the bar.
TEST_F(BefehleTest, RegistrierenNachTextNameOderPunktname) {
    TForm1* f = hauptfenster();
    QStringList gelaufen;
    QObject* letzter_sender = nullptr;
    // Builds a routine that notes its label and who started it. The label is copied into the inner
    // lambda because the parameter is gone once routine() has returned; the list and the sender
    // are reached by reference so that the test sees the changes.
    auto routine = [&](const QString& wer) {
        return [&, wer](QObject* s) { gelaufen << wer; letzter_sender = s; };
    };
    EXPECT_TRUE(befehl_registrieren(QStringLiteral("Behandlungsdaten erfassen"), routine("erfassen")));
    EXPECT_TRUE(befehl_registrieren(QStringLiteral("Datendateibearbeiten1Click"), routine("bearbeiten")));
    EXPECT_TRUE(befehl_registrieren(QStringLiteral("Rubrikenbearbeiten1"), routine("facharzt")));
    EXPECT_FALSE(befehl_registrieren(QStringLiteral("Gibt es nicht"), routine("nichts")));
    EXPECT_FALSE(befehl_registrieren(QStringLiteral("&Erfassen "), routine("menue")));

    // Asked for by click name although the routine was registered under the caption
    // "Behandlungsdaten erfassen": both lead to the same action.
    QAction* a = f->menue_aktion(QStringLiteral("Dateneingeben1Click"));
    EXPECT_TRUE(a->isEnabled());
    EXPECT_TRUE(f->SpeedButton[1]->isEnabled());   // "Arztbesuch"
    EXPECT_TRUE(f->SpeedButton[2]->isEnabled());   // "Bearbeiten"
    EXPECT_TRUE(f->SpeedButton[3]->isEnabled());   // "Facharzt"
    // Nothing was registered for "Salvorantesbuch wechseln", the command of button 4, so enabling
    // the first three must not spread to it.
    EXPECT_FALSE(f->SpeedButton[4]->isEnabled());

    // The sender depends on the way in: the menu action passes itself, a tool button passes
    // itself, and befehl_ausfuehren() passes null. A routine therefore has to cope with a null
    // sender.
    a->trigger();
    EXPECT_EQ(letzter_sender, a);
    f->SpeedButton[2]->click();
    EXPECT_EQ(letzter_sender, f->SpeedButton[2]);
    // Registered above as "Rubrikenbearbeiten1" and started by its caption here, which adds
    // "facharzt" as the third and last label.
    EXPECT_TRUE(befehl_ausfuehren(QStringLiteral("Fachärzte ansehen/bearbeiten")));
    EXPECT_EQ(letzter_sender, nullptr);
    EXPECT_EQ(gelaufen, (QStringList{"erfassen", "bearbeiten", "facharzt"}));

    // An empty routine removes the command again.
    befehl_registrieren(QStringLiteral("Dateneingeben1Click"), {});
    // The routine was registered by caption and removed by click name, so removal also works
    // across the spellings. The action is disabled again and running the command reports false
    // instead of doing nothing silently.
    EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(befehl_ausfuehren(QStringLiteral("Dateneingeben1Click")));
}

TEST_F(BefehleTest, WerkzeugknoepfeTexteHinweiseUndZiele) {
    TForm1* f = hauptfenster();
    // befehl is the caption of the menu entry that the button shares its routine with; null means
    // the button has no such command and just its text and hint are compared.
    struct Knopf { const char* text; const char* hinweis; const char* befehl; };
    const Knopf knoepfe[16] = {
        {"Arztbesuch", "Behandlungsdaten eingeben.", "Behandlungsdaten erfassen"},
        {"Bearbeiten", "Salvorantesbuch ansehen und bearbeiten.", "Salvorantesbuch bearbeiten/ansehen"},
        {"Facharzt", "Fachrichtung ansehen/bearbeiten.", "Fachärzte ansehen/bearbeiten"},
        {"Wechseln", "Salvorantesbuch wechseln.", "Salvorantesbuch wechseln"},
        {"Backup", "Datensicherung machen.", "&Datensicherung"},
        {"Diagramm", "Salvorantesbuch als Diagramm anzeigen", "Diagramm Salvorantesbuch"},
        {"Zuzahlung", "Zuzahlung berechnen", "Zuzahlung berechnen"},
        {"Suchen", "Verschiedenes suchen", "Daten von Arztbesuchen suchen "},
        {"Gestalten", "Farben & Schriften einstellen.", "&Farben und Schriften einstellen"},
        {"Beenden", "Programm beenden.", nullptr},
        {"Zuzahlung", "ZUzahlungen erfassen", "Zuzahlungen bei Arzt && Apotheke efassen"},
        {"Termin", "Einen Termin erfassen", "Neuen Termin erfassen"},
        {"Scannen", "Dokumente scannen", "Dokumente scannen "},
        {"Drucken", "Datei drucken", "Allgemeine Auswahl drucken"},
        {"Adressen", "Adressen erfassen", "Adressen erfassen"},
        {"Einstellungen", "Einstelungen anzeigen & ändern", "Einstellungen Zuzahlung && Sonstige"},
    };
    QString gelaufen;
    for (int i = 0; i < 16; ++i) {
        QToolButton* b = f->findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(i + 1));
        // The object name and the array slot have to lead to the same widget, so code that uses
        // either reaches the same button.
        ASSERT_EQ(b, f->SpeedButton[i + 1]);
        EXPECT_EQ(b->text(), QString::fromUtf8(knoepfe[i].text));
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(knoepfe[i].hinweis));
        if (!knoepfe[i].befehl) continue;
        const QString befehl = QString::fromUtf8(knoepfe[i].befehl);
        // The routine keeps its own copy of the caption and writes it when it runs, so gelaufen
        // names the command that was really reached.
        ASSERT_TRUE(befehl_registrieren(befehl, [&gelaufen, befehl](QObject*) { gelaufen = befehl; }));
        // Cleared after registering and before the click, so a button that runs nothing leaves an
        // empty text and not the caption of the button before it.
        gelaufen.clear();
        b->click();
        EXPECT_EQ(gelaufen, befehl) << "SpeedButton" << i + 1;
    }
}

TEST_F(BefehleTest, BackupKnopfMitEigenerRoutineUndTerminKnopfLiestDasBuch) {
    TForm1* f = hauptfenster();
    QStringList gelaufen;
    // Button 5 normally belongs to "&Datensicherung". Registering under the button's own name
    // gives it a routine for itself, and the click has to run that one.
    befehl_registrieren(QStringLiteral("SpeedButton5"), [&](QObject*) { gelaufen << "erste Seite"; });
    EXPECT_TRUE(f->SpeedButton[5]->isEnabled());
    f->SpeedButton[5]->click();
    EXPECT_EQ(gelaufen, QStringList{"erste Seite"});

    buch_anlegen(QStringLiteral("Anna"));
    aktives_buch = QStringLiteral("Anna");
    // Marks the book as changed. The routine below looks at the flag at the moment it runs, so the
    // trailing 1 in its text means that the flag was already back at 0 by then: the button does
    // its work on the book before it starts the command.
    buch_geaendert = 1;
    befehl_registrieren(QStringLiteral("Neuen Termin erfassen"), [&](QObject*) {
        gelaufen << QStringLiteral("Termin, Buch gelesen: %1").arg(buch_geaendert == 0);
    });
    f->SpeedButton[12]->click();
    EXPECT_EQ(gelaufen.last(), QStringLiteral("Termin, Buch gelesen: 1"));
}

TEST_F(BefehleTest, BefehlDerFruehEndetLaesstDasHauptfensterNichtLeer) {
    TForm1* f = hauptfenster();
    // A child widget counts as visible just while its window is shown, so without this call the
    // isVisible() checks below would fail for any state.
    f->show();
    stamm_satz.datenbildschirm = 1;
    f->sichtbarkeit_nach_flag();
    // The routine makes the main window step back, as before opening a window, but then opens
    // none. After it has ended, fenster_offen is 0 and the command runner has to bring the view
    // back itself.
    befehl_registrieren(QStringLiteral("Laborwerte erfassen"), [](QObject*) { hauptfenster_zuruecktreten(); });
    EXPECT_TRUE(befehl_ausfuehren(QStringLiteral("Laborwerte erfassen")));
    EXPECT_EQ(fenster_offen, 0);
    EXPECT_TRUE(f->Panel5->isVisible());
    EXPECT_FALSE(f->Label1->isVisible());

    // The flag is changed without calling sichtbarkeit_nach_flag(). That the labels appear instead
    // of the panel shows that the view is rebuilt from the current flag and not from what was
    // visible before the command.
    stamm_satz.datenbildschirm = 0;
    befehl_ausfuehren(QStringLiteral("Laborwerte erfassen"));
    EXPECT_FALSE(f->Panel5->isVisible());
    EXPECT_TRUE(f->Label1->isVisible());
    EXPECT_TRUE(f->Label2->isVisible());
}

TEST_F(BefehleTest, FensterVorbereitungModal) {
    TForm1* f = hauptfenster();
    f->show();
    stamm_satz.datenbildschirm = 1;
    f->sichtbarkeit_nach_flag();
    TFenster fenster;
    auto* edit = new QLineEdit(&fenster);
    auto* knopfleiste = new QWidget(&fenster);
    // The colour role is a property on the widget. It is set before the window is opened, because
    // the colours are applied on the way to the driver and read there.
    knopfleiste->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    auto* lay = new QVBoxLayout(&fenster);
    lay->addWidget(edit);
    lay->addWidget(knopfleiste);

    // What is true while the window is open. It has to be copied inside the driver, since
    // fenster_oeffnen() has put the main window back by the time it returns.
    struct Beobachtet { int fenster_offen; bool panel5, label1; QString titel; QColor eingabe, leiste; } b{};
    // The driver is called where a modal window would otherwise wait for the user, so the test
    // does not block. Its 7 is an arbitrary result that fenster_oeffnen() must hand back
    // unchanged.
    modal_treiber_setzen([&](QDialog* d) {
        b = {fenster_offen, f->Panel5->isVisible(), f->Label1->isVisible(), d->windowTitle(),
             edit->palette().color(QPalette::Base), knopfleiste->palette().color(QPalette::Window)};
        return 7;
    });
    Fenstervorbereitung v;
    v.titel = QStringLiteral("Fenstertitel");
    bool gefuellt = false;
    // The fill routine runs after the window has been counted as open and before the driver; true
    // lets the opening go on.
    EXPECT_EQ(fenster_oeffnen(&fenster, v, [&] { gefuellt = fenster_offen == 1; return true; }), 7);
    EXPECT_TRUE(gefuellt);
    EXPECT_EQ(b.fenster_offen, 1);
    EXPECT_FALSE(b.panel5);
    EXPECT_FALSE(b.label1);
    EXPECT_EQ(b.titel, QStringLiteral("Fenstertitel"));
    EXPECT_EQ(b.eingabe, farbe(farb_satz.eingabe_farbe));
    EXPECT_EQ(b.leiste, farbe(farb_satz.knopfleiste_farbe));
    // The window is closed again: back to the data panel.
    EXPECT_EQ(fenster_offen, 0);
    EXPECT_TRUE(f->Panel5->isVisible());
    EXPECT_FALSE(f->Label1->isVisible());
}

TEST_F(BefehleTest, FensterVorbereitungFuellenBrichtAb) {
    TForm1* f = hauptfenster();
    f->show();
    stamm_satz.datenbildschirm = 1;
    f->sichtbarkeit_nach_flag();
    TFenster fenster;
    int gezeigt = 0;
    // The driver would return 1, so the 0 expected below can come just from the fill routine's
    // false. The window is then not shown, the message is the one the routine itself gave, and the
    // open count and the data panel are restored as after a normal close.
    modal_treiber_setzen([&](QDialog*) { ++gezeigt; return 1; });
    EXPECT_EQ(fenster_oeffnen(&fenster, {}, [] {
                  meldung(QStringLiteral("Keine Daten vorhanden."), MeldungArt::Information);
                  return false;
              }),
              0);
    EXPECT_EQ(gezeigt, 0);
    EXPECT_EQ(meldungen.texte(), QStringList{"Keine Daten vorhanden."});
    EXPECT_EQ(fenster_offen, 0);
    EXPECT_TRUE(f->Panel5->isVisible());
}

TEST_F(BefehleTest, FensterVorbereitungListeMitUndOhneVerlauf) {
    hauptfenster();
    // Two different colours, so that head and data background swapped by mistake would be noticed.
    farb_satz.liste_kopf_farbe = 0x00112233;
    farb_satz.liste_farbe = 0x00445566;
    for (Fensterart art : {Fensterart::Liste, Fensterart::ListeVerlauf}) {
        TFenster fenster;
        auto* grid = new TFilterGrid(&fenster);
        (new QVBoxLayout(&fenster))->addWidget(grid);
        // The gradient is switched on for both kinds of window. The plain list has to ignore it,
        // so the kind of window decides together with this flag. No fill routine is passed here;
        // it may be left out.
        farb_satz.verlauf_kopf = 1;
        modal_treiber_setzen([](QDialog*) { return 1; });
        Fenstervorbereitung v;
        v.art = art;
        fenster_oeffnen(&fenster, v);
        EXPECT_EQ(grid->stil().kopf_hintergrund, farbe(0x00112233));
        EXPECT_EQ(grid->stil().daten_hintergrund, farbe(0x00445566));
        EXPECT_EQ(grid->stil().kopf_verlauf, art == Fensterart::ListeVerlauf);
    }
}

TEST_F(BefehleTest, FensterOhneWartenKehrtBeimSchliessenZurueck) {
    TForm1* f = hauptfenster();
    f->show();
    stamm_satz.datenbildschirm = 1;
    f->sichtbarkeit_nach_flag();
    // Set after the main window was made, so the title checked at the end can show that closing
    // the other window refreshed it.
    programm_version = QStringLiteral("6.35");
    // On the heap, because fenster_oeffnen() returns while this window is still open.
    auto* fenster = new TFenster;
    Fenstervorbereitung v;
    // Without modal the call returns 1 at once and the main window stays back. fenster_offen keeps
    // its 1 until the window is closed, and the closing does what follows a modal call directly.
    v.modal = false;
    v.daten_geaendert = true;
    EXPECT_EQ(fenster_oeffnen(fenster, v), 1);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster_offen, 1);
    EXPECT_FALSE(f->Panel5->isVisible());
    // A command that leaves its window open does not bring the main window back.
    befehl_registrieren(QStringLiteral("Info"), [](QObject*) {});
    befehl_ausfuehren(QStringLiteral("Info"));
    EXPECT_EQ(fenster_offen, 1);
    fenster->close();
    EXPECT_EQ(fenster_offen, 0);
    EXPECT_TRUE(f->Panel5->isVisible());
    EXPECT_TRUE(f->windowTitle().startsWith(QStringLiteral("Salvorantes-Master V  6.35")));  // refreshed
    // Closing leaves the object alive, so the test still owns it.
    delete fenster;
}

TEST_F(BefehleTest, MessreihenZaehlenUndWaehlen) {
    // One case: the files in the folder, the count from which the chooser is used, whether the
    // direct routine runs, and the series name expected afterwards. With Anna.BLZ, Anna2.blz and
    // Bert.blz two files belong to "Anna"; 2 reaches the threshold of 2, so the chooser comes and
    // the name is "Anna2".
    struct Fall {
        QStringList dateien;
        int schwelle;
        bool direkt;
        QString reihe;
    };
    const Fall faelle[] = {
        {{}, 2, true, "Anna"},  // no file: the book's first series, never a name left from before
        {{"Anna.blz"}, 2, true, "Anna"},
        {{"Anna.BLZ", "Anna2.blz", "Bert.blz"}, 2, false, "Anna2"},
        {{"Anna.blz"}, 1, false, "Anna"},  // the blood-pressure list: chooser already for one file
    };
    int chooser = 0;
    befehl_registrieren(QStringLiteral("TAufrufen"), [&](QObject*) { ++chooser; });
    for (const Fall& f : faelle) {
        // Empties the folder first, otherwise the files of the case before would be counted again.
        for (const QString& d : QDir(ordner.path()).entryList(QDir::Files)) QFile::remove(pfad(d));
        for (const QString& d : f.dateien) datei_schreiben(d, {});
        aktives_buch = QStringLiteral("Anna");
        // A name that fits no case, so a value left over from before cannot pass for a result.
        messreihe_name = QStringLiteral("vorher");
        chooser = 0;
        bool direkt = false;
        messreihe_oeffnen(2, QStringLiteral("*.Blz"), QStringLiteral("Blutzuckerdatei auswählen"), [&] { direkt = true; },
                          f.schwelle);
        EXPECT_EQ(aufruf_code, 2);
        // The book's name is put in front of the mask, which keeps Bert.blz out. The count in the
        // next check includes Anna.BLZ, so the extension matches in either letter case.
        EXPECT_EQ(datei_maske, QStringLiteral("Anna*.Blz"));
        EXPECT_EQ(buecher_anzahl, static_cast<int>(f.dateien.filter(QStringLiteral("Anna")).size()));
        // The two ways exclude each other: either the callback ran and the chooser did not, or the
        // reverse.
        EXPECT_EQ(direkt, f.direkt);
        EXPECT_EQ(chooser, f.direkt ? 0 : 1);
        EXPECT_EQ(messreihe_name, f.reihe);
        if (!f.direkt) {
            EXPECT_EQ(messreihe_titel, QStringLiteral("Blutzuckerdatei auswählen"));
        }
    }
}
