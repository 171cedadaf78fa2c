/*
 * Holds the drawn pages of one report and takes them to a preview, the printer or a PDF file. A
 * book report registers its own routine through auftrag_setzen(), fills seiten_ and ends with
 * fenster_fertigstellen(), which turns the preview and redraws it. The stored routine lets
 * neu_zeichnen() repeat the whole report after its layout or the printer settings were edited. The
 * dialog hooks learn which job is meant through the globals druck_art and drucker_art, set just
 * before the call. The button "Beenden" and the title-bar close both end in Button3Click().
 */
#include "reports/druckfenster.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "appearance/fensterfarben.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/dialoge.h"
#include "platform/gui/tspinedit.h"
#include "platform/meldung.h"
#include "reports/berichte_haken.h"
#include "reports/berichte_texte.h"
#include "reports/druckausgabe.h"
#include "reports/seitenrahmen.h"
#include "storage/druck_layout.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"

namespace {

constexpr int kHilfeKontext = 2400;

QPushButton* knopf(QWidget* eltern, const char* name, const QString& text, int breite) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(QString::fromLatin1(name));
    // The width is a minimum, so a longer caption can still widen the button in its layout.
    b->setMinimumSize(breite, 27);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

TForm14::TForm14(QWidget* parent) : TFenster(parent, Qt::Window) {
    setObjectName(QStringLiteral("TForm14"));
    setWindowTitle(QStringLiteral("Drucken"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // Closing alone does not delete the window; Button3Click() hides it and schedules the deletion
    // itself.
    setAttribute(Qt::WA_DeleteOnClose, false);
    beim_zeigen_zentrieren(false);
    hilfe_kontext_setzen(kHilfeKontext);
    // The order matters: knopfleiste_bauen() puts NicePreview1 into the window layout, and
    // verbindungen() needs the preview and the buttons to exist.
    felder_bauen();
    knopfleiste_bauen();
    verbindungen();
    tab_folge_setzen({Button1, Button4, Button2, Button3, Button5, Button7, Button6});
}

void TForm14::felder_bauen() {
    // The preview has its own printer object (page size of the program's printer, orientation
    // of the pages), so that another window's report never turns this window's pages.
    NicePreview1 = new TSeitenvorschau(this);
    NicePreview1->setObjectName(QStringLiteral("NicePreview1"));
    NicePreview1->setProperty(kFarbrolle, kRolleKeine);
    NicePreview1->setViewMode(TSeitenvorschau::SinglePageView);
    NicePreview1->fitToWidth();

    Label1 = new QLabel(QStringLiteral("Schriftgrösse"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    SpinEdit1 = new TSpinEdit(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    Label2 = new QLabel(QStringLiteral("Schriftart"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The casts give the braced list a single element type; with four different pointer classes
    // the loop would not compile.
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(SpinEdit1), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(ComboBox1)})
        w->hide();
}

void TForm14::knopfleiste_bauen() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, kRolleKnopfleiste);
    // 41 is the 27 of a button plus the bar layout's margins of 7 above and 7 below.
    Panel1->setFixedHeight(41);
    Button1 = knopf(Panel1, "Button1", QStringLiteral("Alle Seiten"), 75);
    Button4 = knopf(Panel1, "Button4", QStringLiteral("Eine Seite"), 75);
    Button2 = knopf(Panel1, "Button2", QStringLiteral("Drucken"), 75);
    Button3 = knopf(Panel1, "Button3", QStringLiteral("Beenden"), 75);
    Button5 = knopf(Panel1, "Button5", QStringLiteral("PDF erstellen"), 75);
    // The window starts with zwei_seiten_ false, so only Button1 is offered. A hidden widget takes
    // no room in the layout, which lets the two toggle buttons share one place.
    Button4->hide();

    Panel2 = new QWidget(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setProperty(kFarbrolle, kRolleKnopfleiste);
    // Room for both buttons at their minimum width: 90 + 6 + 90 + 15 = 201. The spacer at the left
    // of the bar repeats the 233, so the two numbers must change together.
    Panel2->setFixedWidth(233);
    Button7 = knopf(Panel2, "Button7", QStringLiteral("Druckeinstellung"), 90);
    Button6 = knopf(Panel2, "Button6", QStringLiteral("Konfigurieren"), 90);
    Button6->hide();
    auto* rechts = new QHBoxLayout(Panel2);
    rechts->setContentsMargins(0, 0, 15, 0);
    rechts->setSpacing(6);
    rechts->addStretch();
    rechts->addWidget(Button7);
    rechts->addWidget(Button6);

    // The four buttons centred on the bar: a spacer as wide as Panel2 on the left balances it.
    auto* leiste = new QHBoxLayout(Panel1);
    leiste->setContentsMargins(0, 7, 0, 7);
    leiste->setSpacing(5);
    leiste->addSpacing(233);
    leiste->addStretch();
    leiste->addWidget(Button1);
    leiste->addWidget(Button4);
    leiste->addWidget(Button2);
    leiste->addWidget(Button3);
    leiste->addWidget(Button5);
    leiste->addStretch();
    leiste->addWidget(Panel2);

    auto* fenster = new QVBoxLayout(this);
    fenster->setContentsMargins(0, 0, 0, 0);
    fenster->setSpacing(0);
    // Stretch 1 gives the preview all height the fixed bar leaves over.
    fenster->addWidget(NicePreview1, 1);
    fenster->addWidget(Panel1);
}

void TForm14::verbindungen() {
    // The routine reads seiten_ when it is called and keeps no copy, so after a report has
    // refilled the list a preview update is enough.
    NicePreview1->zeichnen_setzen([this](QPainter& p, QPagedPaintDevice& d) { seiten_ausgeben(p, d, seiten_); });
    connect(Button1, &QPushButton::clicked, this, &TForm14::Button1Click);
    connect(Button4, &QPushButton::clicked, this, &TForm14::Button4Click);
    connect(Button2, &QPushButton::clicked, this, &TForm14::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm14::Button3Click);
    connect(Button5, &QPushButton::clicked, this, &TForm14::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm14::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm14::Button7Click);
}

// Only stores the job and draws nothing. A drucker_art of 0 means the window has no family of its
// own: Button7Click() then leaves the global value as it is.
void TForm14::auftrag_setzen(int druck_art, int drucker_art, std::function<void(TForm14*)> bericht) {
    druck_art_ = druck_art;
    drucker_art_ = drucker_art;
    bericht_ = std::move(bericht);
}

// Loads settings, layout and field labels afresh on each run, so a redraw picks up what a dialog
// has stored. One code serves both job numbers: the specialist report sets druck_art_ and
// drucker_art_ to 2.
void TForm14::buch_bericht(BuchBericht art) {
    const int code = buch_bericht_code(art);
    auftrag_setzen(code, code, [art](TForm14* f) { f->buch_bericht(art); });
    // A settings file that cannot be read leaves the settings in memory; the report still runs.
    (void)drucker_lesen();
    const Ausdruck ausdruck = art == BuchBericht::Allgemein  ? Ausdruck::Allgemein
                              : art == BuchBericht::Facharzt ? Ausdruck::Facharzt
                                                             : Ausdruck::Arzt;
    // A layout that cannot be read is reported; the report draws with the layout in memory.
    if (const LayoutStatus s = druck_layout_lesen(ausdruck); !s) meldung(s.fehler, MeldungArt::Fehler);
    // A copy, so the drawing keeps one layout even if the shared record changes.
    const TDruck_layout_satz layout = druck_layout_satz;
    (void)daten_menue_lesen();
    setWindowTitle(buch_bericht_titel(art));
    zeilen_ = buch_bericht_zeichnen(art, seiten_, layout);
    Button6->setVisible(true);
    fenster_fertigstellen();
    // The specialist and doctor reports are not shown here; their caller calls zeigen(). A general
    // report without rows leaves a hidden window hidden, but does not close one already open.
    if (art == BuchBericht::Allgemein && zeilen_ > 0) zeigen();
}

void TForm14::Drucken_allgemein() { buch_bericht(BuchBericht::Allgemein); }
void TForm14::Drucken_Facharzt() { buch_bericht(BuchBericht::Facharzt); }
void TForm14::Drucken_arzt() { buch_bericht(BuchBericht::Arzt); }

void TForm14::neu_zeichnen() {
    // Does nothing until a report routine has been set.
    if (bericht_) bericht_(this);
}

void TForm14::fenster_fertigstellen() {
    Button1->setVisible(!zwei_seiten_);
    Button4->setVisible(zwei_seiten_);
    // Comes after the report has run, because the report decides the orientation, and before the
    // update, so that the preview draws on pages already turned.
    NicePreview1->setPageOrientation(seiten_.ausrichtung());
    NicePreview1->updatePreview();
}

void TForm14::zeigen() {
    // The first showing takes the whole screen, also where no window manager maximises; a
    // window already shown keeps its place and size when its report is drawn again.
    if (!isVisible()) {
        if (QScreen* s = screen()) setGeometry(s->availableGeometry());
        showMaximized();
    }
    raise();
    activateWindow();
}

// Derives both buttons from zwei_seiten_ alone, so running it again on a later show event changes
// nothing.
void TForm14::FormShow() {
    Button1->setVisible(!zwei_seiten_);
    Button4->setVisible(zwei_seiten_);
}

void TForm14::showEvent(QShowEvent* e) {
    fenster_einfaerben(this);
    TFenster::showEvent(e);
    FormShow();
}

void TForm14::Button1Click() {
    // The flag outlasts a redraw: fenster_fertigstellen() and FormShow() read it to choose the
    // toggle button.
    zwei_seiten_ = true;
    Button1->hide();
    Button4->show();
    NicePreview1->setViewMode(TSeitenvorschau::AllPagesView);
    NicePreview1->fitInView();
}

void TForm14::Button4Click() {
    zwei_seiten_ = false;
    Button1->show();
    Button4->hide();
    NicePreview1->setViewMode(TSeitenvorschau::SinglePageView);
    // Returning to one page sets the fixed zoom 1.0, not the fit to width the window starts with.
    NicePreview1->setZoomFactor(1.0);
}

void TForm14::Button2Click() {
    // A list without pages starts no print job and gives no message.
    if (seiten_.anzahl() == 0) return;
    if (!drucker_vorhanden()) {
        meldung(kKeinDrucker, MeldungArt::Information);
        return;
    }
    QString fehler;
    if (!seiten_drucken(seiten_, &fehler)) meldung(kDruckFehler.arg(fehler), MeldungArt::Fehler);
}

void TForm14::Button5Click() {
    if (seiten_.anzahl() == 0) return;
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder may be unknown or not exist on disk; the home folder then takes its
    // place in the suggestion.
    if (ordner.isEmpty() || !QDir(ordner).exists()) ordner = QDir::homePath();
    // The window of a plan or a blank form keeps its caption "Drucken"; its PDF takes the
    // report's own.
    const QString titel = seiten_.titel().isEmpty() ? windowTitle() : seiten_.titel();
    const QString vorschlag = QDir(ordner).filePath(titel + QStringLiteral(".pdf"));
    QString pfad = datei_speichern_dialog(kPdfTitel, vorschlag, kPdfFilter, this);
    // An empty path means the dialog gave no file name; that ends the action without a message.
    if (pfad.isEmpty()) return;
    // The test ignores case: "Plan.PDF" stays as it is, while "Plan" becomes "Plan.pdf".
    if (!pfad.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) pfad += QStringLiteral(".pdf");
    QString fehler;
    if (!pdf_schreiben(pfad, seiten_, &fehler, titel))
        meldung(kPdfFehler.arg(QDir::toNativeSeparators(pfad), fehler), MeldungArt::Fehler);
}

void TForm14::Button6Click() {
    // The layout dialog opens on the layout of the window's own report.
    druck_art = druck_art_;
    // The report is drawn again only when the hook is set and returns true.
    if (berichte_haken().konfigurieren && berichte_haken().konfigurieren()) neu_zeichnen();
}

void TForm14::Button7Click() {
    // The printer-settings dialog opens on the window's own family.
    if (drucker_art_ != 0) drucker_art = drucker_art_;
    if (berichte_haken().druckeinstellung) berichte_haken().druckeinstellung();
    // This hook's result is not looked at, so the report is drawn again even when nothing was
    // changed.
    neu_zeichnen();
}

void TForm14::Button3Click() {
    // Runs the closing steps once, even if a close event follows the button; otherwise the
    // erneuern hook would be called twice.
    if (beendet_) return;
    beendet_ = true;
    hide();
    if (berichte_haken().erneuern) berichte_haken().erneuern();
    // Deletion waits for the event loop, because this can run inside the click signal of a button
    // the window owns.
    deleteLater();
}

void TForm14::closeEvent(QCloseEvent* e) {
    // The title-bar close is "Beenden".
    Button3Click();
    e->accept();
}
