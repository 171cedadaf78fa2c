/*
 * Builds the appointment window and leads it through the due appointments. The constructor creates
 * the widgets first, then connects the buttons, then applies colours and fonts, because the later
 * steps use the widget pointers. starten() lets the pass pick the first appointment and shows the
 * window only if there is one; weiter() then moves the pass on and either refills the value labels
 * or closes the window. The end button, the title bar and the last appointment all finish in
 * closeEvent. sitzung_ carries the folders, colours, settings and style that these steps share.
 */
#include "tanzeigen.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/gui/stil.h"
#include "platform/meldung.h"
#include "platform/start_fehler.h"
#include "watcher/texte.h"
#include "watcher/stil_dialog.h"

namespace waechter {

// The folder object is copied into the session, so a later write such as the one in stil_setzen
// goes to the same folder that was read here.
Sitzung sitzung_lesen(const Ordner& ordner) {
    Sitzung s;
    s.ordner = ordner;
    s.einstellungen = einstellungen_lesen(ordner.datei(kEinstellungsDatei));
    s.farben = farben_lesen(ordner.datei(kFarbenDatei));
    s.stil = stil_lesen(ordner.datei(kStilDatei));
    return s;
}

namespace {

const QColor kNavy(0x00, 0x00, 0x80);

// A child widget paints its own Window colour only with autoFillBackground on; without it the
// parent's background shows through. Changing a copy of the current palette leaves the text colour
// as it was.
void hintergrund(QWidget* w, std::int32_t farbwert_bbggrr) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe(farbwert_bbggrr));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// WindowText is the role a QLabel draws its text with, so this suits labels; a button takes its
// text colour from another role.
void schriftfarbe(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

// Works on a copy of the widget's font, so an empty name keeps the present family and weight or
// slant are untouched.
void schrift(QWidget* w, const QString& name, int punkte) {
    QFont f = w->font();
    if (!name.isEmpty()) f.setFamily(name);
    // A size of 0 (a settings file written with zeros) keeps the size the text has.
    if (punkte > 0) f.setPointSize(punkte);
    w->setFont(f);
}

// The navy is only a starting colour: einstellungen_anwenden recolours the labels made here before
// the constructor returns.
QLabel* kopf_label(const QString& name, const QString& text, QWidget* eltern) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    schriftfarbe(l, kNavy);
    return l;
}

}  // namespace

// sitzung_ is declared before durchgang_ in the class and so is initialised first; the pass reads
// its arguments from the member because the parameter has already been moved from. melodie_aus is
// a switch for "off", hence 0 passes true. The heading is built once and keeps the starting day's
// date.
Tanzeigen::Tanzeigen(Sitzung sitzung, QList<Termin> faellige, Melodie* melodie, const QDate& heute, QWidget* parent)
    : TFenster(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      sitzung_(std::move(sitzung)),
      durchgang_(std::move(faellige), sitzung_.einstellungen.melodie_aus == 0,
                 sitzung_.ordner.mitgeliefert_datei(kMelodieDatei), melodie),
      ueberschrift_(ueberschrift(heute)) {
    setObjectName(QStringLiteral("Tanzeigen"));
    setAttribute(Qt::WA_QuitOnClose, true);
    versatz_setzen(0, 0, 0);
    hilfe_kontext_setzen(kHilfeKontext);
    felder_anlegen();
    verbindungen_herstellen();
    farben_anwenden();
    // Must follow farben_anwenden: both set the text colour of Kopf and Wert, and the later call
    // wins.
    einstellungen_anwenden();
    setWindowTitle(ueberschrift_);
}

Tanzeigen::~Tanzeigen() = default;

void Tanzeigen::felder_anlegen() {
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);
    Panel1->setFixedHeight(80);
    auto* titel = new QVBoxLayout(Panel1);
    titel->setContentsMargins(4, 4, 4, 2);
    titel->setSpacing(0);
    Label1 = kopf_label(QStringLiteral("Label1"), QStringLiteral("Salvorantes - Master"), Panel1);
    Label1->setFixedHeight(40);
    Label2 = kopf_label(QStringLiteral("Label2"), QStringLiteral("Terminwächter"), Panel1);
    Label2->setFixedHeight(30);
    titel->addWidget(Label1);
    titel->addWidget(Label2);
    haupt->addWidget(Panel1);

    static const char* const kKopf[4] = {"Patient", "hat am", "einen Termin bei", "Hinweis"};
    static const int kHoehe[4] = {62, 60, 62, 60};
    for (int i = 0; i < 4; ++i) {
        Kasten[i] = new QFrame(this);
        // Boxes and value fields share one number series, headings have their own: i = 2 gives box
        // Panel6, heading Label5 and value Panel7.
        Kasten[i]->setObjectName(QStringLiteral("Panel%1").arg(2 + 2 * i));
        Kasten[i]->setFixedHeight(kHoehe[i]);
        auto* l = new QVBoxLayout(Kasten[i]);
        l->setContentsMargins(6, 2, 6, 6);
        l->setSpacing(2);
        Kopf[i] = kopf_label(QStringLiteral("Label%1").arg(3 + i), QString::fromUtf8(kKopf[i]), Kasten[i]);
        Wert[i] = new QLabel(Kasten[i]);
        Wert[i]->setObjectName(QStringLiteral("Panel%1").arg(3 + 2 * i));
        Wert[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        Wert[i]->setAlignment(Qt::AlignCenter);
        Wert[i]->setMinimumHeight(23);
        // The text comes from the records; in the default mode QLabel would render anything that
        // looks like markup instead of showing it as typed.
        Wert[i]->setTextFormat(Qt::PlainText);
        l->addWidget(Kopf[i]);
        l->addWidget(Wert[i], 1);
        haupt->addWidget(Kasten[i]);
    }
    haupt->addStretch(1);
    haupt->addWidget(knopfleiste_anlegen());
    setFixedSize(344, 373);
}

QFrame* Tanzeigen::knopfleiste_anlegen() {
    Panel10 = new QFrame(this);
    Panel10->setObjectName(QStringLiteral("Panel10"));
    Panel10->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel10->setFixedHeight(50);
    auto* l = new QHBoxLayout(Panel10);
    l->setContentsMargins(4, 8, 4, 8);
    l->setSpacing(5);
    // Takes the pointer by reference, so each call fills the button member that
    // verbindungen_herstellen and later code use.
    auto knopf = [&](QPushButton*& b, const char* name, const QString& text) {
        b = new QPushButton(text, Panel10);
        b->setObjectName(QLatin1String(name));
        // 75 wide in the stated layout; 80 gives "Style/Schrift" room in the system's font.
        b->setFixedSize(80, 30);
        b->setAutoDefault(false);
        l->addWidget(b);
    };
    l->addStretch(1);
    knopf(Button1, "Button1", QStringLiteral("Nächster"));
    knopf(Button2, "Button2", QStringLiteral("Ändern"));
    // The calls run in display order, not number order: this button stands to the left of Button3.
    knopf(Button4, "Button4", QStringLiteral("Style/Schrift"));
    knopf(Button3, "Button3", QStringLiteral("Beenden"));
    l->addStretch(1);
    return Panel10;
}

// Needs the buttons from knopfleiste_anlegen; with a null sender Qt only prints a warning and
// makes no connection.
void Tanzeigen::verbindungen_herstellen() {
    connect(Button1, &QPushButton::clicked, this, &Tanzeigen::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tanzeigen::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tanzeigen::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Tanzeigen::Button4Click);
}

void Tanzeigen::farben_anwenden() {
    const TFarb_satz& f = sitzung_.farben;
    hintergrund(Panel1, f.panel_farbe);
    for (QFrame* k : Kasten) hintergrund(k, f.panel_farbe);
    for (QLabel* w : Wert) hintergrund(w, f.eingabe_farbe);
    hintergrund(Panel10, f.knopfleiste_farbe);
    // The settings' text colours (einstellungen_anwenden) take the place of these.
    for (QLabel* k : Kopf) schriftfarbe(k, farbe(f.haupttabelle_kopf_schriftfarbe));
    for (QLabel* w : Wert) schriftfarbe(w, farbe(f.eingabe_schriftfarbe));
}

// Can be called again after the settings change. An empty font name or a size of 0 then keeps what
// the label has at that moment, which may stem from the earlier call.
void Tanzeigen::einstellungen_anwenden() {
    const TTerm_cfg_satz& e = sitzung_.einstellungen;
    const QString name = e.schriftart.get();
    for (QLabel* l : {Label1, Label2}) {
        schrift(l, name, e.schriftgroesse_titel);
        schriftfarbe(l, farbe(e.farbe_ueberschriften));
    }
    for (QLabel* l : Kopf) {
        schrift(l, name, e.schriftgroesse_termin);
        schriftfarbe(l, farbe(e.farbe_ueberschriften_termin));
    }
    for (QLabel* l : Wert) {
        schrift(l, name, e.schriftgroesse_termin);
        schriftfarbe(l, farbe(e.farbe_termine));
    }
}

// The name kept and written is the one stil_anwenden returns, not the argument. If writing fails,
// the style still stays applied and in the session.
bool Tanzeigen::stil_setzen(const QString& name) {
    sitzung_.stil = stil_anwenden(name);
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) showNormal();
    if (!stil_schreiben(sitzung_.ordner.datei(kStilDatei), sitzung_.stil)) {
        meldung(kStilFehler, MeldungArt::Fehler);
        return false;
    }
    return true;
}

bool Tanzeigen::starten() {
    durchgang_.starten();
    if (durchgang_.zustand() != Durchgang::Zustand::Zeigen) {
        // No signal is emitted on this path, so the return value is the caller's only notice. The
        // flag makes a later weiter() do nothing.
        beendet_ = true;
        return false;
    }
    termin_zeigen();
    show();
    return true;
}

// The indices follow kKopf in felder_anlegen (patient, date, doctor, note), so both must change
// together.
void Tanzeigen::termin_zeigen() {
    const Termin* t = durchgang_.aktueller();
    if (!t) return;
    Wert[0]->setText(t->patient);
    Wert[1]->setText(datum_zeile(*t));
    Wert[2]->setText(t->arzt);
    Wert[3]->setText(t->hinweis);
    setWindowTitle(ueberschrift_);
}

void Tanzeigen::weiter() {
    // As a public slot this can be called after the end; the pass must not move on then.
    if (beendet_) return;
    durchgang_.weiter();
    if (durchgang_.zustand() == Durchgang::Zustand::Zeigen)
        termin_zeigen();
    else
        close();
}

void Tanzeigen::Button1Click() { weiter(); }

void Tanzeigen::Button2Click() {
    // Also while a main program runs; the watcher stays on this appointment.
    const std::optional<int> fehler =
        programm_starten(sitzung_.ordner.programm_datei(kHauptprogramm), sitzung_.ordner.programm);
    if (fehler) meldung(start_fehler_text(*fehler), MeldungArt::Keine);
}

void Tanzeigen::Button3Click() { close(); }

void Tanzeigen::Button4Click() {
    auto* f = new TForm15(*this);
    // The QPointer turns null by itself when the dialog is destroyed, which is what the check in
    // closeEvent relies on.
    form15_ = f;
    f->vorbereiten();
    f->show();
    // Beside the watcher window when there is room, else where the dialog centres itself.
    if (const QScreen* s = screen()) {
        // Example with a screen from 0 to 1919 and a dialog 400 wide: a window spanning 100 to 449
        // puts the dialog at 457. One spanning 1200 to 1549 would need 1957, so the dialog goes
        // left, to 792.
        const QRect bild = s->availableGeometry();
        const QRect mein = frameGeometry();
        // Measured after show(), because the window frame is not counted before that.
        const int breite = f->frameGeometry().width();
        if (mein.right() + 8 + breite <= bild.right())
            f->move(mein.right() + 8, mein.top());
        else if (mein.left() - 8 - breite >= bild.left())
            f->move(mein.left() - 8 - breite, mein.top());
    }
    f->raise();
    f->activateWindow();
}

void Tanzeigen::closeEvent(QCloseEvent* e) {
    durchgang_.beenden();
    if (form15_) form15_->close();
    e->accept();
    // The flag is set before the signal, so a receiver that closes the window again does not
    // trigger a second one.
    if (!beendet_) {
        beendet_ = true;
        emit programm_beenden();
    }
}

}  // namespace waechter
