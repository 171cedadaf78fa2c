/*
 * Shows one stored document as a printable page and hands the same page to a printer or a PDF
 * file. oeffnen builds the viewer, has seite_zeichnen record the page into seiten_ and then shows
 * the window. Preview, printing and PDF output take their content from seiten_, so a change to the
 * page means drawing it anew there and refreshing the preview. The document is named by
 * dokument_datei, which is read at each drawing and not kept in the window. Clicks on the preview
 * pass through eventFilter, which zooms as modus_ says. Both ways of closing end in Button12Click,
 * which runs its body once and schedules the deletion.
 */
#include "documents/tbild.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <cmath>

#include "appearance/fensterfarben.h"
#include "documents/dokumente.h"
#include "documents/dokumente_haken.h"
#include "documents/dokumente_texte.h"
#include "documents/jpeg.h"
#include "platform/gui/dialoge.h"
#include "platform/meldung.h"
#include "reports/berichte_texte.h"
#include "reports/druckausgabe.h"

namespace {

// The number goes into the object name, so knopf(..., 3, ...) makes "Button3". With autoDefault
// off the button does not become the one a dialog presses on Enter.
QPushButton* knopf(QWidget* eltern, int nr, const QString& text, int breite, int hoehe) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(QStringLiteral("Button%1").arg(nr));
    b->setAutoDefault(false);
    b->setFixedSize(breite, hoehe);
    return b;
}

}  // namespace

// The order counts: the preview must exist before knoepfe_bauen puts it into the main layout and
// before verbindungen gives it its drawing function.
TBild::TBild(QWidget* parent) : TFenster(parent, Qt::Window) {
    setObjectName(QStringLiteral("TBild"));
    setWindowTitle(dok_text::kTitelBild);
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // Button12Click deletes the window with deleteLater, also when the close box is used, so Qt
    // must not delete it on close as well.
    setAttribute(Qt::WA_DeleteOnClose, false);
    beim_zeigen_zentrieren(false);
    hilfe_kontext_setzen(kHilfeBildanzeige);
    NicePreview1 = new TSeitenvorschau(this);
    NicePreview1->setObjectName(QStringLiteral("NicePreview1"));
    NicePreview1->setProperty(kFarbrolle, kRolleKeine);
    NicePreview1->setViewMode(TSeitenvorschau::SinglePageView);
    // The inner view is looked up by its type. findChild gives null when there is none, which is
    // why modus_setzen and eventFilter test their pointers.
    ansicht_ = NicePreview1->findChild<QGraphicsView*>();
    if (ansicht_) {
        // A QGraphicsView receives its mouse events on the viewport, so a filter on the view
        // itself would miss the clicks.
        blatt_ = ansicht_->viewport();
        blatt_->installEventFilter(this);
    }
    knoepfe_bauen();
    verbindungen();
}

// The filter goes first, so no event sent during destruction enters eventFilter. The preview is
// deleted here and not left to the base class, because its drawing function uses seiten_, and
// members are gone by the time QWidget deletes its children.
TBild::~TBild() {
    if (blatt_) blatt_->removeEventFilter(this);
    blatt_ = nullptr;
    ansicht_ = nullptr;
    delete NicePreview1;
}

void TBild::knoepfe_bauen() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, kRollePanel);
    Panel1->setFixedHeight(41);
    auto* oben = new QHBoxLayout(Panel1);
    oben->setContentsMargins(15, 8, 15, 8);
    oben->setSpacing(6);
    const char* texte[] = {"Standart", "Zoom +", "Zoom -", "Drag", "Normal", "Weit"};
    // The array index is the button number: i = 0 makes Button[5] "Standart", i = 5 makes
    // Button[10] "Weit".
    for (int i = 0; i < 6; ++i) {
        Button[5 + i] = knopf(Panel1, 5 + i, QString::fromUtf8(texte[i]), 75, 25);
        oben->addWidget(Button[5 + i]);
    }
    oben->addStretch(1);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setProperty(kFarbrolle, kRolleKnopfleiste);
    Panel2->setFixedHeight(45);
    Button[13] = knopf(Panel2, 13, QStringLiteral("Anderen Drucker wählen"), 156, 25);
    Button[3] = knopf(Panel2, 3, QStringLiteral("Drucken"), 100, 27);
    Button[12] = knopf(Panel2, 12, QStringLiteral("Beenden"), 100, 27);
    Button[1] = knopf(Panel2, 1, QStringLiteral("PDF erstellen"), 100, 27);
    Button[11] = knopf(Panel2, 11, QStringLiteral("Bildnamen anzeigen"), 160, 27);
    Button[14] = knopf(Panel2, 14, QStringLiteral("Bildnamen nicht anzeigen"), 160, 27);
    // Button[11] and Button[14] share one place and swap visibility. The start state matches
    // oeffnen, which draws the page without the name.
    Button[14]->hide();
    // The three middle buttons centred on the bar, "Beenden" in the middle; the side parts
    // are equally wide so the centre stays the bar's.
    auto* links = new QWidget(Panel2);
    auto* rechts = new QWidget(Panel2);
    for (QWidget* w : {links, rechts}) w->setFixedWidth(175);
    auto* l = new QHBoxLayout(links);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Button[13]);
    l->addStretch(1);
    auto* r = new QHBoxLayout(rechts);
    r->setContentsMargins(0, 0, 0, 0);
    r->addStretch(1);
    r->addWidget(Button[11]);
    r->addWidget(Button[14]);
    auto* unten = new QHBoxLayout(Panel2);
    unten->setContentsMargins(15, 6, 15, 6);
    unten->setSpacing(5);
    unten->addWidget(links);
    unten->addStretch(1);
    unten->addWidget(Button[3]);
    unten->addWidget(Button[12]);
    unten->addWidget(Button[1]);
    unten->addStretch(1);
    unten->addWidget(rechts);

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);
    haupt->addWidget(Panel1);
    // The stretch factor gives the height left over by the two fixed bars to the preview.
    haupt->addWidget(NicePreview1, 1);
    haupt->addWidget(Panel2);
}

void TBild::verbindungen() {
    // The preview calls this whenever it needs the page, so seite_zeichnen only rebuilds seiten_
    // and asks for an update.
    NicePreview1->zeichnen_setzen([this](QPainter& p, QPagedPaintDevice& d) { seiten_ausgeben(p, d, seiten_); });
    connect(Button[5], &QPushButton::clicked, this, [this] { modus_setzen(Mausmodus::Normal); });
    connect(Button[6], &QPushButton::clicked, this, [this] { modus_setzen(Mausmodus::Vergroessern); });
    connect(Button[7], &QPushButton::clicked, this, [this] { modus_setzen(Mausmodus::Verkleinern); });
    connect(Button[8], &QPushButton::clicked, this, [this] { modus_setzen(Mausmodus::Ziehen); });
    // Buttons 9 and 10 act at once and leave modus_ alone, unlike 5 to 8, which set what later
    // clicks on the page do.
    connect(Button[9], &QPushButton::clicked, this, [this] { NicePreview1->setZoomFactor(1.0); });
    connect(Button[10], &QPushButton::clicked, this, [this] { NicePreview1->fitToWidth(); });
    connect(Button[3], &QPushButton::clicked, this, &TBild::Button3Click);
    connect(Button[13], &QPushButton::clicked, this, &TBild::Button13Click);
    connect(Button[1], &QPushButton::clicked, this, &TBild::Button1Click);
    connect(Button[11], &QPushButton::clicked, this, &TBild::Button11Click);
    connect(Button[14], &QPushButton::clicked, this, &TBild::Button14Click);
    connect(Button[12], &QPushButton::clicked, this, &TBild::Button12Click);
}

// The page is recorded before the window appears, and fitToWidth comes last because it works from
// the size the view has by then. The returned viewer deletes itself after closing, so a caller
// must neither delete it nor keep the pointer beyond that.
TBild* TBild::oeffnen(QWidget* parent) {
    auto* f = new TBild(parent);
    f->seite_zeichnen(false);
    f->Button[3]->setVisible(true);
    f->setWindowTitle(dok_text::kBildTitelVorsatz + dokument_datei);
    fenster_einfaerben(f);
    if (QScreen* s = f->screen()) f->setGeometry(s->availableGeometry());
    f->showMaximized();
    f->raise();
    f->activateWindow();
    f->NicePreview1->fitToWidth();
    return f;
}

// Starts from an empty list each time, so calling it again replaces the page and does not add a
// second one. It runs to the end even without a readable picture, so the old page does not stay
// behind.
void TBild::seite_zeichnen(bool mit_namen) {
    seiten_.leeren();
    SeitenCanvas* c = seiten_.seite_beginnen();
    const int breite = c->seiten_breite(), hoehe = c->seiten_hoehe();
    // "Knie.JPG" gives "jpg". Without a dot lastIndexOf returns -1 and the whole name would count
    // as the extension, so the test below also asks for a dot.
    const QString endung = dokument_datei.mid(dokument_datei.lastIndexOf(u'.') + 1).left(3).toLower();
    Dokumentbild b;
    bool gelesen = false;
    if (dokument_datei.contains(u'.') && (endung == QLatin1String("jpg") || endung == QLatin1String("bmp"))) {
        gelesen = dokument_lesen(dokumente_ordner() + dokument_datei, &b);
        if (!gelesen) meldung(dok_text::kBildUnlesbar, MeldungArt::Fehler);
    }
    // Page width less both margins: 1000 wide with a margin of 50 gives w = 900 and x = 50.
    const int w = breite - kSeitenRand - kSeitenRand;
    int x = (breite - w) / 2, y = kSeitenRand, h = 0;
    // The width check also protects the division below from zero.
    if (gelesen && b.bild.width() > 0) {
        // Keeps the proportions: a 2000 x 1000 picture at w = 900 becomes 450 high, and on a page
        // 1400 high it starts at y = 475. Calculating in double keeps height times width from
        // overflowing an int.
        h = static_cast<int>(std::nearbyint(static_cast<double>(b.bild.height()) * w / b.bild.width()));
        y = (hoehe - h) / 2;
        c->bild(x, y, x + w, y + h, b.bild);
    }
    c->schrift = SeitenSchrift{QStringLiteral("Arial"), 20, false};
    c->stift_farbe = Qt::black;
    c->pinsel_voll = false;
    const QString text = mit_namen ? dokument_datei : QString();
    if (!text.isEmpty()) {
        // Centred on the page. Above a picture the text ends 5 units before it: y = 475 and a text
        // height of 30 put it at 440.
        const int tx = (breite - c->text_breite(text)) / 2;
        // Without a picture the name stands at the top margin.
        const int ty = gelesen ? y - 5 - c->text_hoehe(text) : kSeitenRand;
        c->text_aus(tx, ty, text);
    }
    seiten_.seite_beenden();
    // Changing seiten_ does not repaint anything by itself; without this call the preview would
    // keep showing the former page.
    NicePreview1->updatePreview();
}

void TBild::Button11Click() {
    seite_zeichnen(true);
    Button[11]->hide();
    Button[14]->show();
}

void TBild::Button14Click() {
    seite_zeichnen(false);
    Button[14]->hide();
    Button[11]->show();
}

// Prints seiten_ as last drawn, so the name is on the paper exactly when it is on the screen.
void TBild::Button3Click() {
    if (!drucker_vorhanden()) {
        meldung(kKeinDrucker, MeldungArt::Information);
        return;
    }
    QString fehler;
    if (!seiten_drucken(seiten_, &fehler)) meldung(kDruckFehler.arg(fehler), MeldungArt::Fehler);
}

void TBild::Button13Click() { (void)programm_drucker_waehlen(this); }

void TBild::Button1Click() {
    // A PDF file of the page; the printer chosen before stays chosen.
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (ordner.isEmpty() || !QDir(ordner).exists()) ordner = QDir::homePath();
    // completeBaseName drops just the last extension, so "a.b.jpg" is suggested as "a.b.pdf".
    const QString vorschlag = QDir(ordner).filePath(QFileInfo(dokument_datei).completeBaseName() + QStringLiteral(".pdf"));
    QString pfad = datei_speichern_dialog(kPdfTitel, vorschlag, kPdfFilter, this);
    if (pfad.isEmpty()) return;
    // A typed name may lack the extension: "Knie" becomes "Knie.pdf", while "Knie.PDF" stays as it
    // is.
    if (!pfad.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) pfad += QStringLiteral(".pdf");
    QString fehler;
    if (!pdf_schreiben(pfad, seiten_, &fehler, dokument_datei))
        meldung(kPdfFehler.arg(QDir::toNativeSeparators(pfad), fehler), MeldungArt::Fehler);
}

// beendet_ makes a second call do nothing, as when a close event follows the button. deleteLater
// is needed because this runs inside a signal of the window's own button or inside its closeEvent.
void TBild::Button12Click() {
    if (beendet_) return;
    beendet_ = true;
    hide();
    dokumente_erneuern();
    deleteLater();
}

void TBild::closeEvent(QCloseEvent* e) {
    // The close box does what "Beenden" does.
    Button12Click();
    e->accept();
}

void TBild::modus_setzen(Mausmodus m) {
    modus_ = m;
    if (!ansicht_) return;
    // In the drag mode the view moves the page itself; eventFilter contributes nothing to it.
    ansicht_->setDragMode(m == Mausmodus::Ziehen ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
    ansicht_->viewport()->setCursor(m == Mausmodus::Vergroessern || m == Mausmodus::Verkleinern ? Qt::CrossCursor
                                    : m == Mausmodus::Ziehen                                     ? Qt::OpenHandCursor
                                                                                                 : Qt::ArrowCursor);
}

// The mode stays set after a click, so each further left click zooms one more step. The event is
// passed on in either case, because the view needs the release to end a drag.
bool TBild::eventFilter(QObject* o, QEvent* e) {
    if (blatt_ && o == blatt_ && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (modus_ == Mausmodus::Vergroessern) NicePreview1->zoomIn();
        else if (modus_ == Mausmodus::Verkleinern) NicePreview1->zoomOut();
    }
    return TFenster::eventFilter(o, e);
}
