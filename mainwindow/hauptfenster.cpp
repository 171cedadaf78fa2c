/*
 * Builds the main window and routes its input to commands, the data screen and the help. The
 * constructor creates the parts in a fixed order and ends in FormCreate(), which applies the
 * options and the screen's size. Menu entries and tool buttons both run commands by name, and
 * befehle_freigeben() greys out those without a handler. The data panel and the two title labels
 * exclude each other: stamm_satz.datenbildschirm picks one, while a fenster_offen other than 0
 * stops painting from bringing either back. aktualisieren() applies colours and texts again and
 * rebuilds the chosen table by clicking its button.
 */
#include "hauptfenster.h"
#include "platform/befehl_namen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "storage/aktualisieren.h"
#include "mainwindow/befehle.h"
#include "storage/buch.h"
#include "mainwindow/datenbildschirm.h"
#include "platform/datum.h"
#include "storage/einstellungen.h"
#include "appearance/farben.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "platform/gui/bilddatei.h"
#include "platform/gui/hilfe.h"
#include "platform/gui/lesbar.h"
#include "platform/meldung.h"
#include "platform/pfad.h"
#include "storage/stamm.h"
#include "appearance/tcolorbutton.h"
#include "platform/gui/tfiltergrid.h"

namespace {

// One tool button. The captions and hints are read as UTF-8, the command and picture names as
// Latin-1, all up to the terminating zero, so a command name must come from a zero-terminated
// constant.
struct Werkzeugknopf {
    const char* text;
    const char* hinweis;
    const char* befehl;  // handler of the menu command it runs
    const char* bild;    // its picture in the resources, :/werkzeugbilder/<bild>.png
};

// Entry i becomes SpeedButton[i + 1], and werkzeugknopf_klick() and befehle_freigeben() treat some
// entries by their number. Moving a row therefore means adapting those numbers too. "Beenden" has
// no command name because its click is handled by SpeedButton10Click().
const Werkzeugknopf kKnoepfe[16] = {
    {"Arztbesuch", "Behandlungsdaten eingeben.", befehl_name::kDateneingeben.data(), "besuch"},
    {"Bearbeiten", "Salvorantesbuch ansehen und bearbeiten.", befehl_name::kDatendateibearbeiten.data(), "tabelle"},
    {"Facharzt", "Fachrichtung ansehen/bearbeiten.", befehl_name::kRubrikenbearbeiten.data(), "fachrichtung"},
    {"Wechseln", "Salvorantesbuch wechseln.", befehl_name::kSalvorantesbuchwechseln.data(), "wechseln"},
    {"Backup", "Datensicherung machen.", befehl_name::kDatensicherung.data(), "sicherung"},
    {"Diagramm", "Salvorantesbuch als Diagramm anzeigen", befehl_name::kDiagrammSalvorantesbuch.data(), "diagramm"},
    {"Zuzahlung", "Zuzahlung berechnen", befehl_name::kZuzahlungberechnen.data(), "rechnen"},
    {"Suchen", "Verschiedenes suchen", befehl_name::kDatensuchenSalvorantesbuch.data(), "suchen"},
    {"Gestalten", "Farben & Schriften einstellen.", befehl_name::kFarbeneinstellen.data(), "farben"},
    {"Beenden", "Programm beenden.", "", "beenden"},
    {"Zuzahlung", "ZUzahlungen erfassen", befehl_name::kZuzahlungenerfassen.data(), "zuzahlung"},
    {"Termin", "Einen Termin erfassen", befehl_name::kTermineintragen.data(), "termin"},
    {"Scannen", "Dokumente scannen", befehl_name::kDokumentescannen.data(), "scannen"},
    {"Drucken", "Datei drucken", befehl_name::kAllgemeineAuswahldrucken.data(), "drucken"},
    {"Adressen", "Adressen erfassen", befehl_name::kAdressenerfassen.data(), "adressen"},
    {"Einstellungen", "Einstelungen anzeigen & ändern", befehl_name::kEinstellungenndern.data(), "einstellungen"},
};

constexpr int kKnopfHoehe = 62;
// These two keep their own widths; the stored button width applies to the first 14 only.
constexpr int kBreite15 = 76;   // designed widths of the last two buttons
constexpr int kBreite16 = 92;

// Gives a widget a plain background through its palette. The disabled group's text colour stays as
// it was.
void hintergrund(QWidget* w, const QColor& farbe) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    // Texts drawn on it (the status bar's panels): readable whatever the style's text.
    for (auto gruppe : {QPalette::Active, QPalette::Inactive})
        p.setColor(gruppe, QPalette::WindowText, lesbare_schrift(p.color(gruppe, QPalette::WindowText), farbe));
    w->setPalette(p);
    // Without this a child widget would not paint its Window colour and the parent would show
    // through.
    w->setAutoFillBackground(true);
}

// The tool bar: its flat buttons draw their captions on it, and raised under the mouse in its colour.
void werkzeugleiste_faerben(QWidget* w, const QColor& farbe) {
    hintergrund(w, farbe);
    // Read again after hintergrund() has set its colours; a copy taken earlier would put the old
    // background back.
    QPalette p = w->palette();
    p.setColor(QPalette::Button, farbe);
    for (auto gruppe : {QPalette::Active, QPalette::Inactive})
        p.setColor(gruppe, QPalette::ButtonText, lesbare_schrift(p.color(gruppe, QPalette::ButtonText), farbe));
    w->setPalette(p);
}

// With SALVORANTES_ERSTES_BILD set, the main window's first paint is reported on standard
// output once it is done: the background paints first, so the report waits until the paint
// of every part and its flush to the screen are through. The start-up benchmark waits for that
// line. With the value "beenden" the process ends right after it (profiles of the start-up alone).
void erstes_bild_melden() {
    // Set on the first paint whether or not the variable exists, so later paints cost one
    // comparison.
    static bool gemeldet = false;
    if (gemeldet) return;
    gemeldet = true;
    if (!qEnvironmentVariableIsSet("SALVORANTES_ERSTES_BILD")) return;
    QMetaObject::invokeMethod(
        qApp,
        [] {
            std::fputs("erstes Bild\n", stdout);
            // The flush has to come first: _Exit() ends the process without writing out buffered
            // output.
            std::fflush(stdout);
            if (qgetenv("SALVORANTES_ERSTES_BILD") == "beenden") std::_Exit(0);
        },
        Qt::QueuedConnection);
}

void schriftfarbe(QWidget* w, const QColor& farbe) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, farbe);
    w->setPalette(p);
}

}  // namespace

// Title label over the background: centred on a point of the screen. Its size is measured
// when it is first shown, so its large font is not resolved while the data panel covers it.
class TitelLabel : public QLabel {
public:
    using QLabel::QLabel;
    // x is the middle of the label, y its upper edge. The call may come while the label is hidden
    // and not yet measured, because showEvent() places it again with the final width.
    void mitte_setzen(int x, int y) {
        mitte_x_ = x;
        y_ = y;
        mitte_gesetzt_ = true;
        platzieren();
    }

protected:
    void showEvent(QShowEvent* e) override {
        // Measured once only: a text or font set after the first show needs its own adjustSize().
        if (!gemessen_) {
            gemessen_ = true;
            adjustSize();
        }
        platzieren();
        QLabel::showEvent(e);
    }

private:
    void platzieren() {
        // With the middle at 960 and a measured width of 700 the label starts at x = 610. Until
        // mitte_setzen() has run it stays where it is.
        if (mitte_gesetzt_) move(mitte_x_ - width() / 2, y_);
    }
    int mitte_x_ = 0;
    int y_ = 0;
    bool mitte_gesetzt_ = false;
    bool gemessen_ = false;
};

// Central area of the main window: paints the background colour or the tiled picture.
class TForm1Flaeche : public QWidget {
public:
    TForm1Flaeche(TForm1* form, QWidget* parent) : QWidget(parent), form_(form) {
        setObjectName(QStringLiteral("Flaeche"));
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        {
            // The inner block ends the painter before the first picture is reported.
            QPainter p(this);
            form_->hintergrund_malen(p, rect());
        }
        erstes_bild_melden();
    }

private:
    TForm1* form_;
};

// The order matters: the title and the data panel need flaeche_ as parent, befehle_freigeben()
// walks the finished menu and tool buttons, and FormCreate() touches the labels, the status panels
// and Panel5. As the title is built before Panel5, the panel lies above it.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    Form1 = this;
    // These callbacks hold this window's pointer, so the destructor has to take them back.
    hauptfensterteile_setzen({[this] { datenbild_verbergen(); }, [this] { sichtbarkeit_nach_flag(); },
                              [this] { FormShow(); }, [this] { Bildschirm_einlesen(datenbild()); }});
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Salvorantes-Master"));
    flaeche_bauen();
    titel_bauen();
    // What takes no font comes before the data panel: the main thread's first font (the
    // grids') waits until the font database is filled on its worker, so the menu and the
    // commands are built while it fills.
    menue_bauen();
    befehle_einrichten();
    datenbild_bauen(flaeche_);
    statusleiste_bauen();
    verbindungen();
    FormCreate();
}

// Only the tool bar is in the layout, kept at the top by the stretch. The title labels and Panel5
// are free children placed by coordinates.
void TForm1::flaeche_bauen() {
    flaeche_ = new TForm1Flaeche(this, this);
    setCentralWidget(flaeche_);
    auto* lay = new QVBoxLayout(flaeche_);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    // Has to run before the next line, since it creates Panel1.
    werkzeugleiste_bauen();
    lay->addWidget(Panel1);
    lay->addStretch();
}

void TForm1::titel_bauen() {
    Label1 = new TitelLabel(QStringLiteral("Salvorantes -"), flaeche_);
    Label2 = new TitelLabel(QStringLiteral("Master"), flaeche_);
    for (QLabel* l : {Label1, Label2}) {
        l->setObjectName(l == Label1 ? QStringLiteral("Label1") : QStringLiteral("Label2"));
        QFont f(QStringLiteral("Serif"), 72, QFont::Bold, true);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setAutoFillBackground(false);
    }
}

// The handlers look up Form1 when they run instead of holding this pointer. They are not withdrawn
// in the destructor, and a call after the window is gone then does nothing.
void TForm1::befehle_einrichten() {
    befehl_registrieren(befehl_name::kDatenbildschirm, [](QObject*) {
        if (Form1) Form1->Datenbildschirm1Click();
    });
    befehl_registrieren(befehl_name::kInhalt, [](QObject*) {
        if (Form1) Form1->Inhalt1Click();
    });
    befehl_registrieren(befehl_name::kAllgemein, [](QObject*) {
        if (Form1) Form1->Allgemein1Click();
    });
    befehl_registrieren(befehl_name::kSobeginnenSie, [](QObject*) {
        if (Form1) Form1->SobeginnenSie1Click();
    });
    befehle_beobachter_setzen([] { if (Form1) Form1->befehle_freigeben(); });
    // Brings menu and buttons up to date once, after the window's own four commands are
    // registered.
    befehle_freigeben();
}

// Panel 0 takes the free width, panel 1 is a permanent widget at the right edge. Their texts come
// from aktualisieren().
void TForm1::statusleiste_bauen() {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    setStatusBar(StatusBar1);
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(StatusBar1);
        l->setObjectName(QStringLiteral("StatusBar1_Panel%1").arg(i));
        l->setAlignment(Qt::AlignVCenter | (i == 1 ? Qt::AlignRight : Qt::AlignLeft));
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        status_panel_[i] = l;
        if (i == 0) StatusBar1->addWidget(l, 1);
        else StatusBar1->addPermanentWidget(l);
    }
    // Among the window's children (and so in the accessibility tree) the status bar stays
    // before the menu bar, as when it was built first.
    StatusBar1->stackUnder(menuBar());
}

void TForm1::verbindungen() {
    Datenbild_verbinden(datenbild());
    datenbild_doppelklick_ziel_setzen(kTabelleTermine, [] { befehl_ausfuehren(befehl_name::kTerminliste); });
    aktualisierer_setzen([] { if (Form1) Form1->aktualisieren(); }, [] { if (Form1) Form1->FormShow(); });
    // On the application, because the keys go to whichever child widget has the focus;
    // eventFilter() sorts out those of other windows.
    qApp->installEventFilter(this);
}

// Withdraws what the constructor handed to longer-lived places, so that none of it calls into a
// destroyed window.
TForm1::~TForm1() {
    qApp->removeEventFilter(this);
    befehle_beobachter_setzen({});
    aktualisierer_setzen({}, {});
    datenbild_doppelklick_ziel_setzen(kTabelleTermine, {});
    // If another window has taken over Form1 in the meantime, its pointer and its callbacks stay
    // in place.
    if (Form1 == this) {
        Form1 = nullptr;
        hauptfensterteile_setzen({});
    }
}

// ---- Building ----

void TForm1::werkzeugleiste_bauen() {
    // A tool bar never makes the window wider than its screen: the buttons that do not fit
    // go behind its overflow button.
    auto* leiste = new QToolBar(flaeche_);
    Panel1 = leiste;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAutoFillBackground(true);
    leiste->setMovable(false);
    leiste->setFloatable(false);
    leiste->setContentsMargins(2, 2, 2, 2);
    leiste->setIconSize(QSize(28, 28));
    leiste->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Each button is its command's action, so the overflow menu offers the same commands.
    for (int i = 0; i < 16; ++i) {
        const QIcon bild(QStringLiteral(":/werkzeugbilder/%1.png").arg(QLatin1String(kKnoepfe[i].bild)));
        QAction* a = leiste->addAction(bild, QString::fromUtf8(kKnoepfe[i].text));
        a->setObjectName(QStringLiteral("SpeedButton%1_Aktion").arg(i + 1));
        a->setToolTip(QString::fromUtf8(kKnoepfe[i].hinweis));
        // Connected to the action and not to the button, so an entry in the overflow menu runs the
        // same code. The number passed on counts from 1.
        connect(a, &QAction::triggered, this, [this, i] { werkzeugknopf_klick(i + 1); });
        auto* b = qobject_cast<QToolButton*>(leiste->widgetForAction(a));
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 1));
        b->setAutoRaise(true);
        b->setFixedHeight(kKnopfHoehe);
        // knopfbreite_ still has its initial value here; FormCreate() sets the stored width on the
        // first 14 buttons later.
        b->setFixedWidth(i == 14 ? kBreite15 : i == 15 ? kBreite16 : knopfbreite_);
        // A click leaves the keyboard focus where it was, for example in the grid.
        b->setFocusPolicy(Qt::NoFocus);
        QFont f = b->font();
        f.setPointSize(8);
        b->setFont(f);
        SpeedButton[i + 1] = b;
    }
}

// Turns the flat list of menu_punkte() into menus. An entry without a parent menu is either a new
// menu or a direct item of the bar; one with a parent but no text is a separator. Other entries go
// into the menu opened last, whatever parent they name, so a menu's heading must precede its
// entries.
void TForm1::menue_bauen() {
    QMenuBar* leiste = menuBar();
    leiste->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* menue = nullptr;
    for (const MenuePunkt& p : menue_punkte()) {
        if (p.menue.isEmpty()) {
            if (p.ist_menue) {
                menue = leiste->addMenu(p.text);
                // Checks again each time a menu opens which commands have a handler.
                connect(menue, &QMenu::aboutToShow, this, &TForm1::befehle_freigeben);
                continue;
            }
            QAction* a = leiste->addAction(p.text);
            if (!p.name.isEmpty()) {
                a->setObjectName(p.name.chopped(5));
                const QString name = p.name;
                connect(a, &QAction::triggered, this, [this, name, a] { befehl_starten(name, a); });
            }
            continue;
        }
        if (p.text.isEmpty()) {
            menue->addSeparator();
            continue;
        }
        QAction* a = menue->addAction(p.text);
        // Cuts off the five letters of "Click": befehle_freigeben() and menue_aktion() find the
        // action by this shorter name.
        a->setObjectName(p.name.chopped(5));
        a->setVisible(!p.versteckt);
        const QString name = p.name;
        if (name == befehl_name::kDatenbildschirm) {
            Datenbildschirm1 = a;
            a->setCheckable(true);
            a->setChecked(true);
            // The handler decides the check mark itself; undo Qt's toggle first.
            connect(a, &QAction::triggered, this, [this, a](bool haken) {
                // If the item is checked, a click makes Qt clear it and haken is false; this sets
                // it again, so Datenbildschirm1Click() sees the state before the click and
                // switches off. setChecked() does not emit triggered(), so there is no loop.
                a->setChecked(!haken);
                befehl_starten(befehl_name::kDatenbildschirm, a);
            });
            continue;
        }
        connect(a, &QAction::triggered, this, [this, name, a] { befehl_starten(name, a); });
    }
}

// Builds the data panel from top to bottom: title, two grids, button row. Nothing is filled here;
// the tables come later through the functions of the data screen.
void TForm1::datenbild_bauen(QWidget* flaeche) {
    Panel5 = new QFrame(flaeche);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    static_cast<QFrame*>(Panel5)->setFrameShape(QFrame::Box);
    Panel5->setAutoFillBackground(true);
    auto* lay = new QVBoxLayout(Panel5);
    lay->setContentsMargins(1, 1, 1, 1);
    lay->setSpacing(0);

    Panel4 = new QFrame(Panel5);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setAutoFillBackground(true);
    auto* kopf = new QHBoxLayout(Panel4);
    kopf->setContentsMargins(4, 4, 4, 4);
    Panel4_titel = new QLabel(Panel4);
    Panel4_titel->setObjectName(QStringLiteral("Panel4_titel"));
    Panel4_titel->setAlignment(Qt::AlignCenter);
    // Bold 12 points unless the colour record sets the size; the first fill sets it again
    // before the panel is painted, and each size is one more font to resolve.
    QFont f = Panel4_titel->font();
    f.setBold(true);
    f.setPointSize(farb_satz.haupttabelle_kopf_schriftgroesse > 0 ? farb_satz.haupttabelle_kopf_schriftgroesse : 12);
    Panel4_titel->setFont(f);
    kopf->addWidget(Panel4_titel);
    lay->addWidget(Panel4);

    FilterGrid1 = new TFilterGrid(Panel5);
    FilterGrid1->setObjectName(QStringLiteral("FilterGrid1"));
    FilterGrid2 = new TFilterGrid(Panel5);
    FilterGrid2->setObjectName(QStringLiteral("FilterGrid2"));
    FilterGrid2->hide();
    // Both grids have the same stretch and share one place: a hidden one takes no room, so the
    // visible one fills the space.
    lay->addWidget(FilterGrid1, 1);
    lay->addWidget(FilterGrid2, 1);

    Panel3 = new QFrame(Panel5);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setAutoFillBackground(true);
    Panel3->setFixedHeight(44);
    lay->addWidget(Panel3);
    const char* namen[3] = {"ColorButton1", "ColorButton2", "ColorButton3"};
    const char* texte[3] = {"Fachrichtung", "Zuzahlung", "Termine"};
    TColorButton* knoepfe[3];
    for (int i = 0; i < 3; ++i) {
        auto* b = new TColorButton(QString::fromUtf8(texte[i]), Panel3);
        b->setObjectName(QString::fromLatin1(namen[i]));
        // The buttons start at x = 10, 140 and 270, with gaps of 10. A height of 30 at y = 7 is
        // centred in the panel's 44.
        b->setGeometry(10 + i * 130, 7, 120, 30);
        knoepfe[i] = b;
    }
    ColorButton1 = knoepfe[0];
    ColorButton2 = knoepfe[1];
    ColorButton3 = knoepfe[2];
    // A preliminary place; Datenbild_setzen() computes the real one at the end of FormCreate().
    Panel5->setGeometry(100, 120, 800, 420);
}

// Hands out the bare pointers of the panel's controls; the window keeps owning them. Valid only
// after datenbild_bauen().
Datenbild_steuerung TForm1::datenbild() const {
    Datenbild_steuerung s;
    s.Panel5 = Panel5;
    s.Panel4 = Panel4;
    s.Panel4_titel = Panel4_titel;
    s.FilterGrid1 = FilterGrid1;
    s.FilterGrid2 = FilterGrid2;
    s.Panel3 = Panel3;
    s.ColorButton1 = ColorButton1;
    s.ColorButton2 = ColorButton2;
    s.ColorButton3 = ColorButton3;
    return s;
}

// ---- Creation ----

int TForm1::knopfbreite_aus(int gespeichert) { return gespeichert <= 40 || gespeichert >= 120 ? 70 : gespeichert; }

// Height of what the desktop reserves at the lower edge: a screen of 1080 with 1040 usable from
// the top gives 40. A bar at the upper edge gives 0, since both lower edges then coincide. Empty
// rectangles also give 0.
int TForm1::taskleiste_hoehe_aus(const QRect& bildschirm, const QRect& verfuegbar) {
    if (bildschirm.isEmpty() || verfuegbar.isEmpty()) return 0;
    return std::max(0, (bildschirm.y() + bildschirm.height()) - (verfuegbar.y() + verfuegbar.height()));
}

// Runs once at the end of the constructor, when all controls exist. A missing help book or a
// failed save does not stop it.
void TForm1::FormCreate() {
    optionen_lesen();

    // The help book is shipped with the program: beside the executable, not in the data folder.
    if (hilfe_index_datei().isEmpty())
        meldung(QStringLiteral("Hilfe-Datei nicht gefunden\r") + hilfe_ordner() + QStringLiteral("index.html"));

    knopfbreite_ = knopfbreite_aus(stamm_satz.knopf_breite);
    // The corrected width goes back into the record before the options are saved.
    stamm_satz.knopf_breite = knopfbreite_;
    (void)optionen_speichern();  // shows a failure; the window is built all the same
    // The buttons were built before the width was known.
    for (int i = 0; i < 14; ++i) SpeedButton[i + 1]->setFixedWidth(knopfbreite_);

    QScreen* s = QGuiApplication::primaryScreen();
    // Without a screen nothing can be measured, so the sizes and places set while building remain.
    if (!s) return;
    const QRect bild = s->geometry();
    const QRect arbeit = s->availableGeometry();
    taskleiste_hoehe = taskleiste_hoehe_aus(bild, arbeit);
    // All three start hidden; the refresh or the first paint shows the right one by the flag.
    Panel5->hide();
    Label1->hide();
    Label2->hide();
    // On a screen of 1920 × 1080 the two lines get their middle at x = 960 and their upper edges
    // at y = 400 and 580.
    static_cast<TitelLabel*>(Label1)->mitte_setzen(bild.width() / 2, bild.height() / 2 - 140);
    static_cast<TitelLabel*>(Label2)->mitte_setzen(bild.width() / 2, bild.height() / 2 + 40);
    hintergrund(flaeche_, farbe(farb_satz.hauptfenster_farbe));
    // Two panels of half the screen each; the first gives way to the status bar's frames, so
    // the window stays on its screen.
    status_panel_[0]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    status_panel_[0]->setMaximumWidth(bild.width() / 2);
    status_panel_[1]->setFixedWidth(bild.width() / 2);
    // Set before maximizing, so the window has a sensible size to return to when it is restored.
    setGeometry(arbeit);
    setWindowState(windowState() | Qt::WindowMaximized);
    // Comes last because the layout depends on the screen the window is on.
    Datenbild_setzen();
}

void TForm1::Datenbild_setzen() { Datenbild_positionieren(datenbild(), this); }

// ---- Commands ----

void TForm1::befehl_starten(const QString& name, QObject* sender) { befehl_ausfuehren(name, sender); }

// Greys out commands without a handler. The search runs through the bar and its menus; actions
// without an entry in the menu table are left alone.
void TForm1::befehle_freigeben() {
    for (QAction* a : menuBar()->findChildren<QAction*>()) {
        const MenuePunkt* p = menue_punkt(a->objectName());
        if (p && !p->name.isEmpty()) a->setEnabled(befehl_vorhanden(p->name));
    }
    for (int i = 0; i < 16; ++i) {
        // It has no command name to look up and must stay usable.
        if (i == 9) continue;  // "Beenden"
        bool an = befehl_vorhanden(QString::fromLatin1(kKnoepfe[i].befehl));
        // Button 5 has a handler of its own besides the menu command, and either one is enough,
        // matching the fallback in werkzeugknopf_klick().
        if (i == 4) an = an || befehl_vorhanden(befehl_name::kSpeedButton5);
        SpeedButton[i + 1]->defaultAction()->setEnabled(an);  // the button and its overflow entry
    }
}

// Takes the name with or without "Click": "Inhalt1Click" and "Inhalt1" find the same action. Null
// if there is none.
QAction* TForm1::menue_aktion(const QString& name) const {
    const QString objekt = name.endsWith(QLatin1String("Click")) ? name.chopped(5) : name;
    for (QAction* a : menuBar()->findChildren<QAction*>())
        if (a->objectName() == objekt) return a;
    return nullptr;
}

// nr counts from 1, the table from 0. Most buttons just run their command; the cases are the
// exceptions.
void TForm1::werkzeugknopf_klick(int nr) {
    QObject* sender = SpeedButton[nr];
    switch (nr) {
        case 10: SpeedButton10Click(); return;
        case 5:
            // The button's own handler goes first; only if it did not run does the menu command
            // below take its place.
            if (befehl_ausfuehren(befehl_name::kSpeedButton5, sender)) return;
            break;
        // The book is read before the appointment command runs.
        case 12: buch_lesen(); break;
        default: break;
    }
    befehl_ausfuehren(QString::fromLatin1(kKnoepfe[nr - 1].befehl), sender);
}

void TForm1::SpeedButton10Click() {
    if (stamm_satz.auto_sicherung == 1) {
        // Set before hiding: with 0, the next paint of the background would bring the panel back
        // while the backup command runs.
        fenster_offen = 1;
        datenbild_verbergen();
        befehl_ausfuehren(befehl_name::kDatensicherungLesen, SpeedButton[10]);
    }
    close();
}

// Relies on the check mark still showing the state before the click, which the connection in
// menue_bauen() sees to. Checked means the panel is on and gets switched off; the menu text names
// the next possible action.
void TForm1::Datenbildschirm1Click() {
    if (Datenbildschirm1->isChecked()) {
        stamm_satz.datenbildschirm = 0;
        Datenbildschirm1->setText(QStringLiteral("Datenbildschirm einschalten"));
        Panel5->hide();
        Label1->show();
        Label2->show();
    } else {
        Datenbildschirm1->setText(QStringLiteral("Datenbildschirm ausschalten"));
        stamm_satz.datenbildschirm = 1;
        Panel5->show();
        Label1->hide();
        Label2->hide();
    }
    // Taken from the flag, so mark and panel cannot drift apart.
    Datenbildschirm1->setChecked(stamm_satz.datenbildschirm == 1);
    // Shows a failure; without a book nothing is stored. The choice holds for this session.
    (void)stamm_speichern();
    // Reading comes after saving, so that a successful save is what gets read back and not the old
    // flag.
    stamm_lesen();
}

// Opens the same place in the help as F1 in eventFilter().
void TForm1::Inhalt1Click() { hilfe_zeigen(100); }
void TForm1::Allgemein1Click() { hilfe_zeigen(150); }
void TForm1::SobeginnenSie1Click() { hilfe_zeigen(3350); }

// ---- Showing ----

void TForm1::sichtbarkeit_nach_flag() {
    const bool daten = stamm_satz.datenbildschirm == 1;
    Panel5->setVisible(daten);
    Label1->setVisible(!daten);
    Label2->setVisible(!daten);
}

// Leaves the flag untouched, so sichtbarkeit_nach_flag() can restore the former state. The hiding
// lasts only while fenster_offen is not 0.
void TForm1::datenbild_verbergen() {
    Label1->hide();
    Label2->hide();
    Panel5->hide();
}

void TForm1::FormShow() { Datenbild_FormShow(datenbild()); }

void TForm1::closeEvent(QCloseEvent* e) {
    QMainWindow::closeEvent(e);
    // A refused close leaves the help window and the program running.
    if (!e->isAccepted()) return;
    if (QWidget* h = hilfe_fenster()) h->close();
    // The help or another top-level window could otherwise keep the program alive after the main
    // window has closed.
    QCoreApplication::quit();
}

void TForm1::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored; they should not move the focus or fit the columns again.
    if (!e->spontaneous()) FormShow();
}

// Any mode other than 0 fills with the plain colour. In mode 0 the picture is tiled; with no name,
// no file or no usable picture, the background already filled from the palette remains.
void TForm1::hintergrund_malen(QPainter& p, const QRect& flaeche) {
    if (farb_satz.hintergrund_modus != 0) {
        p.fillRect(flaeche, farbe(farb_satz.hauptfenster_farbe));
    } else {
        const QString name = farb_satz.hintergrund_bild.get();
        const QString ordner = daten_pfad + QStringLiteral("Hintergrund");
        const QString datei = name.trimmed().isEmpty() ? QString() : pfad_aufloesen(ordner, name);
        if (!datei.isEmpty() && QFileInfo(datei).isFile()) {
            // The file is read only when its name changes, not on every paint. Replacing the
            // picture under the same name therefore has no effect while the window lives.
            if (datei != bild_name_) {
                // A picture that does not decode leaves the old background.
                const QImage neu = bilddatei_lesen(datei);
                if (!neu.isNull()) bild_ = QPixmap::fromImage(neu);
                // Remembered even if decoding failed, or each paint would try the same file again.
                bild_name_ = datei;
            }
            if (!bild_.isNull() && bild_.width() > 0 && bild_.height() > 0) {
                // The tiles start at the upper left corner, and the last ones may run over the
                // edge, where they are clipped.
                for (int y = 0; y < flaeche.height(); y += bild_.height())
                    for (int x = 0; x < flaeche.width(); x += bild_.width()) p.drawPixmap(x, y, bild_);
            }
        }
    }
    // Data panel or title by the flag, unless a window has hidden both.
    if (fenster_offen == 0) {
        const bool daten = stamm_satz.datenbildschirm == 1;
        // Changes only on a mismatch, otherwise each paint would cause another. The change is
        // queued because widgets should not be shown or hidden during painting, and fenster_offen
        // is checked again as a window may have opened by then.
        if (Panel5->isVisibleTo(this) != daten || Label1->isVisibleTo(this) == daten)
            QMetaObject::invokeMethod(this, [this] { if (fenster_offen == 0) sichtbarkeit_nach_flag(); }, Qt::QueuedConnection);
    }
}

// ---- Refresh ----

QString TForm1::buch_status_text() { return QStringLiteral("      Aktives Salvorantesbuch:  ") + aktives_buch; }

QString TForm1::status_zeile() {
    return QStringLiteral("Salvorantes-Master  -  Ihr persönliches Gesundheitsbuch  ");
}

// Takes the date as a parameter, so for the same day and programm_version the text is the same.
QString TForm1::titel_text(const QDate& heute) {
    return QStringLiteral("Salvorantes-Master V") + QStringLiteral("  ") + programm_version +
           QStringLiteral("      -      ") + QStringLiteral("Heute ist ") + QStringLiteral(" ") + wochentag_name(heute) +
           QStringLiteral(" ") + QStringLiteral("der") + QStringLiteral("  ") + datum_text_aus(heute);
}

// Panels 0 and 1 exist; any other number gives an empty text.
QString TForm1::status_text(int panel) const {
    return panel >= 0 && panel < 2 ? status_panel_[panel]->text() : QString();
}

void TForm1::farben_anwenden() {
    hintergrund(flaeche_, farbe(farb_satz.hauptfenster_farbe));
    schriftfarbe(Label1, farbe(farb_satz.titel_schriftfarbe));
    schriftfarbe(Label2, farbe(farb_satz.titel_schriftfarbe));
    werkzeugleiste_faerben(Panel1, farbe(farb_satz.werkzeugleiste_farbe));
    // hintergrund_malen() reads the mode and the picture from farb_satz itself, so a change there
    // needs a repaint even when the palette colours stay equal.
    if (flaeche_) flaeche_->update();
}

// Brings the whole window up to date and always switches the data screen on, even if the user had
// switched it off before.
void TForm1::aktualisieren() {
    farben_anwenden();
    status_panel_[0]->setText(buch_status_text());
    status_panel_[1]->setText(status_zeile());
    const QDate heute = QDate::currentDate();
    tagesdatum = datum_text_aus(heute);
    setWindowTitle(titel_text(heute));
    hintergrund(StatusBar1, farbe(farb_satz.werkzeugleiste_farbe));
    stamm_satz.datenbildschirm = 1;
    Panel5->show();
    Label1->hide();
    Label2->hide();
    // The menu item follows the data screen shown again.
    Datenbildschirm1->setChecked(true);
    if (Datenbildschirm1->text() == QLatin1String("Datenbildschirm einschalten"))
        Datenbildschirm1->setText(QStringLiteral("Datenbildschirm ausschalten"));
    // A click runs the same handler as the user's, so the table is built and its choice stored in
    // one way only. A value outside 0 to 2 leaves the table as it is.
    switch (stamm_satz.haupttabelle) {
        case 0: ColorButton1->click(); break;
        case 1: ColorButton2->click(); break;
        case 2: ColorButton3->click(); break;
        default: break;
    }
    // Lets pending painting happen before the method returns. Other handlers may run inside this
    // call, so the state can have changed afterwards.
    QCoreApplication::processEvents();
    sicherung_anzeigen = 1;
    einstellungen_seite = 2;
}

// ---- Keys ----

bool TForm1::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
    auto* w = qobject_cast<QWidget*>(o);
    // Dialogs are windows of their own, so their keys pass through untouched, as do events sent to
    // objects that are not widgets.
    if (!w || w->window() != this) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (e->type() == QEvent::KeyPress) {
        // The keypad flag is masked out so that it cannot spoil the comparison; Alt together with
        // Shift or Ctrl does not match.
        if (k->key() == Qt::Key_F4 && (k->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
            close();
            return true;
        }
        if (k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier) {
            hilfe_zeigen(100);
            return true;
        }
    } else if (k->key() == Qt::Key_F12 && !k->isAutoRepeat()) {
        // F12 acts on release, and the repeats of a held key are ignored, so one press runs the
        // command once.
        befehl_ausfuehren(befehl_name::kUpdatesPruefen, this);
        return true;
    }
    return false;
}
