/*
 * Brings documents into the document folder, either from a scanner or from an existing picture
 * file; vorbereiten picks the way and shows the matching group. Both ways meet in bild_, the
 * picture in hand, which rotating and saving work on, and in dokument_name and dokument_datei,
 * which name it. A scan goes from Button5Click (find devices) to Button4Click (open one, ask for
 * options) and scan_starten (worker thread), and its result returns in scan_fertig. While it runs,
 * the handlers leave early through scan_laeuft. Closing waits for the worker, because it uses the
 * session this window owns.
 */
#include "documents/tscannen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedLayout>
#include <QStyle>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

#include "appearance/farben.h"
#include "appearance/fensterfarben.h"
#include "appearance/listen_teile.h"
#include "documents/bildflaeche.h"
#include "documents/dokumente.h"
#include "documents/dokumente_haken.h"
#include "documents/dokumente_texte.h"
#include "documents/tbild.h"
#include "documents/tscanoptionen.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/dialoge.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tspinedit.h"
#include "platform/meldung.h"
#include "storage/dateiarten.h"
#include "storage/globale.h"
#include "storage/einstellungen.h"
#include "storage/globale_saetze.h"

namespace {

// The buttons start disabled, since they need a picture; the handlers enable them once there is
// one.
QToolButton* bildknopf(QWidget* eltern, int nr, QStyle::StandardPixmap symbol, const QString& hinweis) {
    auto* b = new QToolButton(eltern);
    b->setObjectName(QStringLiteral("SpeedButton%1").arg(nr));
    b->setIcon(eltern->style()->standardIcon(symbol));
    b->setToolTip(hinweis);
    b->setFixedSize(26, 26);
    b->setEnabled(false);
    return b;
}

// Ignores case and leaves other names alone: "Knie.JPG" with ".jpg" gives "Knie", "Knie" stays
// "Knie".
QString ohne_endung(const QString& name, const QString& endung) {
    return name.endsWith(endung, Qt::CaseInsensitive) ? name.chopped(endung.size()) : name;
}

}  // namespace

// A hook shared by all windows of this class and empty until someone assigns to the returned
// reference. scan_starten calls it with the open session, after the settings and before the worker
// starts.
std::function<void(ScannerSitzung&)>& TScannen::vor_dem_scan() {
    static std::function<void(ScannerSitzung&)> f;
    return f;
}

// The building steps depend on each other: the two groups go into the grid felder_bauen makes,
// knopfleiste_bauen lays out GroupBox1 and GroupBox2, and the connections and the tab order need
// the finished widgets.
TScannen::TScannen(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("TScannen"));
    setWindowTitle(dok_text::kTitelScannen);
    hilfe_kontext_setzen(kHilfeDokumente);
    versatz_setzen(0, 20, 0);
    felder_bauen();
    scan_gruppe_bauen();
    import_gruppe_bauen();
    liste_bauen();
    knopfleiste_bauen();
    verbindungen();
    tab_folge_setzen({Edit[1], Edit[2], Edit[3], DateEdit1, RxSpinEdit1, CheckBox1, Edit[4], Button5, Button4, Edit[5],
                      ListBox1, Button3, Button1, Button2});
    resize(800, 580);
}

// The worker holds a plain pointer to the session, so it must have ended before the members are
// destroyed.
TScannen::~TScannen() { scan_beenden(); }

// ---- Building ----

void TScannen::felder_bauen() {
    GroupBox1 = new QGroupBox(QStringLiteral("Datenfelder"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setMinimumWidth(336);
    Panel2 = new QFrame(GroupBox1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* raster = new QGridLayout(Panel2);
    raster->setContentsMargins(5, 5, 5, 5);
    raster->setVerticalSpacing(3);
    const char* texte[] = {"Datensatz Kennnummer", "Ärztliche Fachrichtung", "Behandelnder Arzt", "Beschwerden",
                           "Datum der Behandlung "};
    for (int n = 1; n <= 5; ++n) {
        Label[n] = new QLabel(QString::fromUtf8(texte[n - 1]), Panel2);
        Label[n]->setObjectName(QStringLiteral("Label%1").arg(n));
    }
    for (int n = 1; n <= 3; ++n) {
        Edit[n] = new QLineEdit(Panel2);
        Edit[n]->setObjectName(QStringLiteral("Edit%1").arg(n));
        Edit[n]->setMinimumWidth(189);
        // The fields and labels are numbered one apart: Edit[1] stands beside Label[2]. Label[1]
        // belongs to the number field further down, in row 4.
        raster->addWidget(Label[n + 1], n - 1, 0);
        raster->addWidget(Edit[n], n - 1, 1, 1, 2);
    }
    DateEdit1 = new TDatumEdit(Panel2);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit1->setFixedWidth(120);
    raster->addWidget(Label[5], 3, 0);
    raster->addWidget(DateEdit1, 3, 1, Qt::AlignLeft);
    RxSpinEdit1 = new TSpinEdit(Panel2);
    RxSpinEdit1->setObjectName(QStringLiteral("RxSpinEdit1"));
    // A first range only; vorbereiten raises the upper end when the book holds larger numbers.
    RxSpinEdit1->setRange(0, 9999);
    RxSpinEdit1->stellen_setzen(4);
    RxSpinEdit1->setFixedWidth(80);
    CheckBox1 = new QCheckBox(QStringLiteral("Alle Dokumente"), Panel2);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    raster->addWidget(Label[1], 4, 0);
    raster->addWidget(RxSpinEdit1, 4, 1, Qt::AlignLeft);
    raster->addWidget(CheckBox1, 4, 2);
    raster->setColumnStretch(1, 1);

    Panel3 = new QFrame(GroupBox1);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setProperty(kFarbrolle, kRolleKeine);
    Panel3->setFrameShape(QFrame::StyledPanel);
    // Without filling its own background the panel would not show the colour vorbereiten puts into
    // its palette.
    Panel3->setAutoFillBackground(true);
    Panel3->setMinimumHeight(200);
    auto* stapel = new QStackedLayout(Panel3);
    // With StackAll the layout shows its widgets on top of each other and does not hide the
    // others, so the code decides by show, hide and raise what is seen.
    stapel->setStackingMode(QStackedLayout::StackAll);
    Panel3Text = new QLabel(dok_text::kKeinBild, Panel3);
    Panel3Text->setObjectName(QStringLiteral("Panel3Text"));
    Panel3Text->setAlignment(Qt::AlignCenter);
    Image1 = new Bildflaeche(Panel3);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->hide();
    LBSources = new QListWidget(Panel3);
    LBSources->setObjectName(QStringLiteral("LBSources"));
    auto* quellen_platz = new QWidget(Panel3);
    auto* quellen_lay = new QVBoxLayout(quellen_platz);
    quellen_lay->setContentsMargins(40, 0, 40, 0);
    // The layout makes quellen_platz the parent of the list, and quellen_zeigen relies on that to
    // reach the whole layer through parentWidget().
    quellen_lay->addWidget(LBSources);
    quellen_lay->addStretch(1);
    quellen_platz->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    stapel->addWidget(Panel3Text);
    stapel->addWidget(Image1);
    stapel->addWidget(quellen_platz);
    LBSources->setMaximumHeight(80);
    quellen_platz->hide();
}

void TScannen::scan_gruppe_bauen() {
    GroupBox3 = new QGroupBox(QStringLiteral("Daten scannen"), Panel2);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    Label[6] = new QLabel(QStringLiteral("Dokument Name"), GroupBox3);
    Label[6]->setObjectName(QStringLiteral("Label6"));
    Edit[4] = new QLineEdit(GroupBox3);
    Edit[4]->setObjectName(QStringLiteral("Edit4"));
    for (QWidget* w : std::initializer_list<QWidget*>{Label[6], Edit[4]}) w->setToolTip(dok_text::kNameHinweis);
    Button5 = new QPushButton(QStringLiteral("Scanner wählen"), GroupBox3);
    Button5->setObjectName(QStringLiteral("Button5"));
    Button4 = new QPushButton(QStringLiteral("Dokument scannen"), GroupBox3);
    Button4->setObjectName(QStringLiteral("Button4"));
    // In a dialog an autoDefault button can be pressed by Enter, which would start a device search
    // or a scan while a name is being typed.
    for (QPushButton* b : {Button4, Button5}) {
        b->setAutoDefault(false);
        b->setMinimumSize(120, 25);
    }
    // Stays off until Edit4Click finds a name that is long enough.
    Button4->setEnabled(false);
    SpeedButton[7] = bildknopf(GroupBox3, 7, QStyle::SP_DialogSaveButton, QStringLiteral("Dokument speichern"));
    SpeedButton[1] = bildknopf(GroupBox3, 1, QStyle::SP_FileDialogContentsView, QStringLiteral("Dokument ansehen"));
    SpeedButton[6] = bildknopf(GroupBox3, 6, QStyle::SP_BrowserReload, QStringLiteral("Um 90 Grad drehen"));
    auto* g = new QGridLayout(GroupBox3);
    g->setContentsMargins(6, 4, 6, 4);
    g->addWidget(Label[6], 0, 0);
    g->addWidget(Edit[4], 0, 1, 1, 2);
    g->addWidget(SpeedButton[6], 0, 3);
    g->addWidget(Button5, 1, 0, 1, 2);
    g->addWidget(Button4, 1, 2);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(1);
    knoepfe->addWidget(SpeedButton[7]);
    knoepfe->addWidget(SpeedButton[1]);
    g->addLayout(knoepfe, 1, 3);
    // The cast holds because felder_bauen gave Panel2 a QGridLayout. Its rows 0 to 4 hold the
    // fields; this group takes row 5 and the import group row 6, and a hidden group takes up no
    // space.
    static_cast<QGridLayout*>(Panel2->layout())->addWidget(GroupBox3, 5, 0, 1, 3);
}

void TScannen::import_gruppe_bauen() {
    GroupBox4 = new QGroupBox(QStringLiteral("Vorhandene Dokumente übernehmen."), Panel2);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    Label[7] = new QLabel(QStringLiteral("Dokumente aus anderen Verzeichnissen übernehmen. "), GroupBox4);
    Label[7]->setObjectName(QStringLiteral("Label7"));
    Label[8] = new QLabel(QStringLiteral("Dokument Name"), GroupBox4);
    Label[8]->setObjectName(QStringLiteral("Label8"));
    Edit[5] = new QLineEdit(GroupBox4);
    Edit[5]->setObjectName(QStringLiteral("Edit5"));
    for (QWidget* w : std::initializer_list<QWidget*>{Label[8], Edit[5]}) w->setToolTip(dok_text::kNameHinweis);
    SpeedButton[2] = bildknopf(GroupBox4, 2, QStyle::SP_DialogOpenButton, QStringLiteral("Bild öffnen"));
    // Opening a picture is the one step here that needs no picture beforehand.
    SpeedButton[2]->setEnabled(true);
    SpeedButton[5] = bildknopf(GroupBox4, 5, QStyle::SP_BrowserReload, QStringLiteral("Um 90 Grad drehen"));
    SpeedButton[4] = bildknopf(GroupBox4, 4, QStyle::SP_DialogSaveButton, QStringLiteral("Dokument speichern"));
    SpeedButton[3] = bildknopf(GroupBox4, 3, QStyle::SP_FileDialogContentsView, QStringLiteral("Dokument ansehen"));
    auto* g = new QGridLayout(GroupBox4);
    g->setContentsMargins(6, 4, 6, 4);
    g->addWidget(Label[7], 0, 0, 1, 2);
    auto* oben = new QHBoxLayout;
    oben->setSpacing(1);
    oben->addWidget(SpeedButton[2]);
    oben->addWidget(SpeedButton[5]);
    g->addLayout(oben, 0, 2);
    g->addWidget(Label[8], 1, 0);
    g->addWidget(Edit[5], 1, 1);
    auto* unten = new QHBoxLayout;
    unten->setSpacing(1);
    unten->addWidget(SpeedButton[4]);
    unten->addWidget(SpeedButton[3]);
    g->addLayout(unten, 1, 2);
    static_cast<QGridLayout*>(Panel2->layout())->addWidget(GroupBox4, 6, 0, 1, 3);
    // Only a starting state: vorbereiten sets the visibility of both groups.
    GroupBox3->hide();

    // GroupBox1 gets its layout here, when Panel2 is complete. The picture panel takes the spare
    // height.
    auto* spalte = new QVBoxLayout(GroupBox1);
    spalte->setContentsMargins(4, 4, 4, 4);
    spalte->addWidget(Panel2);
    spalte->addWidget(Panel3, 1);
}

// Panel6 shows the number of entries. It does not follow the list by itself, so code that refills
// ListBox1 calls anzahl_setzen afterwards.
void TScannen::liste_bauen() {
    GroupBox2 = new QGroupBox(QStringLiteral("Dokumente"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setMinimumWidth(258);
    Panel6 = new QLabel(GroupBox2);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel6->setAlignment(Qt::AlignCenter);
    Panel6->setFixedHeight(25);
    Panel6->setFrameShape(QFrame::StyledPanel);
    ListBox1 = new QListWidget(GroupBox2);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    Button3 = new QPushButton(QStringLiteral("Dokument löschen"), GroupBox2);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setAutoDefault(false);
    Button3->setMinimumSize(113, 25);
    auto* spalte = new QVBoxLayout(GroupBox2);
    spalte->setContentsMargins(4, 4, 4, 4);
    spalte->addWidget(Panel6);
    spalte->addWidget(ListBox1, 1);
    spalte->addWidget(Button3, 0, Qt::AlignHCenter);
}

void TScannen::knopfleiste_bauen() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, kRolleKnopfleiste);
    Panel1->setFixedHeight(50);
    Button1 = new QPushButton(QStringLiteral("Beenden"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Hilfe"), Panel1);
    Button2->setObjectName(QStringLiteral("Button2"));
    auto* reihe = new QHBoxLayout(Panel1);
    reihe->addStretch(1);
    for (QPushButton* b : {Button1, Button2}) {
        b->setAutoDefault(false);
        b->setFixedSize(90, 30);
        reihe->addWidget(b);
    }
    reihe->addStretch(1);

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);
    auto* mitte = new QHBoxLayout;
    mitte->setContentsMargins(4, 4, 4, 4);
    // The stretch factors share the width 3 to 2 between the fields and the list, as long as the
    // minimum widths allow it.
    mitte->addWidget(GroupBox1, 3);
    mitte->addWidget(GroupBox2, 2);
    haupt->addLayout(mitte, 1);
    haupt->addWidget(Panel1);
}

// The two lists connect both itemClicked and itemActivated, so mouse and keyboard reach the same
// handler. One user action can raise both signals, so these handlers must stand being run twice
// for the same entry. valueChanged and toggled also fire when code sets the value, which is why
// the code blocks signals around such changes.
void TScannen::verbindungen() {
    connect(Button1, &QPushButton::clicked, this, &TScannen::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button3, &QPushButton::clicked, this, &TScannen::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TScannen::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TScannen::Button5Click);
    connect(RxSpinEdit1, &QSpinBox::valueChanged, this, &TScannen::RxSpinEdit1Change);
    connect(CheckBox1, &QCheckBox::toggled, this, &TScannen::CheckBox1Click);
    connect(ListBox1, &QListWidget::itemClicked, this, &TScannen::ListBox1Click);
    connect(ListBox1, &QListWidget::itemActivated, this, &TScannen::ListBox1Click);
    connect(LBSources, &QListWidget::itemClicked, this, &TScannen::LBSourcesClick);
    connect(LBSources, &QListWidget::itemActivated, this, &TScannen::LBSourcesClick);
    connect(SpeedButton[1], &QToolButton::clicked, this, &TScannen::SpeedButton1Click);
    connect(SpeedButton[2], &QToolButton::clicked, this, &TScannen::SpeedButton2Click);
    connect(SpeedButton[3], &QToolButton::clicked, this, &TScannen::SpeedButton3Click);
    connect(SpeedButton[4], &QToolButton::clicked, this, &TScannen::SpeedButton4Click);
    connect(SpeedButton[5], &QToolButton::clicked, this, &TScannen::SpeedButton5Click);
    connect(SpeedButton[6], &QToolButton::clicked, this, &TScannen::SpeedButton6Click);
    connect(SpeedButton[7], &QToolButton::clicked, this, &TScannen::SpeedButton7Click);
    // The name fields react to a click and to each key released, as typing shows.
    Edit[4]->installEventFilter(this);
    Edit[5]->installEventFilter(this);
}

// Edit[4] is watched for clicks and released keys, Edit[5] for clicks. The event goes on to the
// base class, so the fields still handle it themselves.
bool TScannen::eventFilter(QObject* o, QEvent* e) {
    if (o == Edit[4] && (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::KeyRelease)) Edit4Click();
    if (o == Edit[5] && e->type() == QEvent::MouseButtonRelease) Edit5Click();
    return TFenster::eventFilter(o, e);
}

// The scanner list lies over the picture, in a place of its own.
void TScannen::quellen_zeigen(bool an) {
    // Shows or hides the layer around the list, not the list itself. Raising is needed because the
    // layers overlap and the picture could otherwise cover it.
    QWidget* platz = LBSources->parentWidget();
    platz->setVisible(an);
    if (an) platz->raise();
}

// isVisibleTo counts the hidden state of the layer as well, and it answers properly even while the
// window itself is not shown.
bool TScannen::quellen_sichtbar() const { return LBSources->isVisibleTo(this); }

// ---- Opening ----

void TScannen::vorbereiten(const DokumenteAufruf& a) {
    // The steps build on each other: the number range must be known before the number is set, and
    // RxSpinEdit1Change fills the fields from the book before the opener's own values are laid
    // over them.
    const bool scan = a.art == DokumenteAufruf::Art::Scannen;
    setWindowTitle(scan ? dok_text::kTitelScannen : dok_text::kTitelUebernehmen);
    GroupBox2->setTitle(QStringLiteral("Dokumente für ") + aktives_buch);
    GroupBox3->setVisible(scan);
    GroupBox4->setVisible(!scan);
    if (!scan) Label[1]->setText(QStringLiteral("Datensatz Kennung"));
    // Labels of the first three fields from the visit field labels.
    (void)daten_menue_lesen();  // missing labels are written with their defaults; a failure keeps the defaults
    // The labels count from 1 and the array from 0: Label[2] takes beschriftung[1], Label[4] takes
    // beschriftung[3].
    for (int n = 2; n <= 4; ++n) Label[n]->setText(daten_menue_satz.beschriftung[n - 1].get());
    Label[5]->setText(QStringLiteral("Datum"));
    // Colours of the list, the picture panel and the entry font.
    QPalette p = Panel3->palette();
    p.setColor(QPalette::Window, farbe(farb_satz.eingabe_farbe));
    Panel3->setPalette(p);
    // No document is chosen yet, so the picture buttons are off, except the one that opens a file.
    for (QToolButton* b : SpeedButton)
        if (b && b != SpeedButton[2]) b->setEnabled(false);
    Button4->setEnabled(false);
    // A toggled signal would run CheckBox1Click, which fills the list before kennungen_ and the
    // number are set.
    CheckBox1->blockSignals(true);
    CheckBox1->setChecked(false);
    CheckBox1->blockSignals(false);
    // alle_dokumente mirrors the check box. With signals blocked nobody else updates it, so the
    // two must be set together here and wherever else the box is reset by code.
    alle_dokumente = 0;

    kennungen_ = buch_kennungen();
    // The limit is 9999 or the largest number in the book: a 12000 in it gives the range 0 to
    // 12000. With a smaller range the spin box would cut 12000 down to its maximum and show
    // another entry. The cap at INT_MAX is there because the spin box works with int.
    qint64 groesste = 9999;
    for (qint64 k : kennungen_) groesste = std::max(groesste, k);
    RxSpinEdit1->setRange(0, static_cast<int>(std::min<qint64>(groesste, INT_MAX)));

    const QString text = nummer_text(a.kennung);
    Edit[4]->setText(text);
    Edit[5]->setText(text);
    // Must match the number just put into the two names, because RxSpinEdit1Change looks for it
    // there to replace it.
    nummer_alt_ = text;
    // setValue signals only when the value really changes. Blocking it and calling the handler
    // directly afterwards makes the handler run exactly once in both cases.
    RxSpinEdit1->blockSignals(true);
    RxSpinEdit1->setValue(static_cast<int>(a.kennung));
    RxSpinEdit1->blockSignals(false);
    RxSpinEdit1Change();
    // The fields the opener hands over win over what the book holds.
    if (a.mit_feldern) {
        Edit[1]->setText(a.fachrichtung);
        Edit[2]->setText(a.arzt);
        Edit[3]->setText(a.beschwerden);
        DateEdit1->setText(a.datum);
    }
    bild_verbergen(dok_text::kKeinBild);
    ListBox1->show();
}

QString TScannen::nummer() const { return nummer_text(RxSpinEdit1->value()); }

QStringList TScannen::nummern_der_eintraege() const {
    QStringList r;
    for (qint64 k : kennungen_) r << nummer_text(k);
    return r;
}

// ---- List ----

void TScannen::liste_fuellen(const QString& nr) {
    // addItems appends, so the old entries have to go first.
    ListBox1->clear();
    ListBox1->addItems(dokumente_auflisten(dokumente_ordner(), nr, nummern_der_eintraege()));
}

void TScannen::liste_alle() {
    ListBox1->clear();
    ListBox1->addItems(alle_dokumente_auflisten(dokumente_ordner()));
}

void TScannen::anzahl_setzen() { Panel6->setText(anzahl_text(ListBox1->count())); }

// Where the book file exists, the fields are cleared before the search, so a number without an
// entry shows empty fields and not those of the number before. Without the file they keep their
// content. While all documents are listed, the names, nummer_alt_ and the list stay as they are;
// CheckBox1Click calls this again when the box is cleared, and it then catches up.
void TScannen::RxSpinEdit1Change() {
    if (QFileInfo::exists(buch_datei(endung::kSal))) {
        for (int n = 1; n <= 3; ++n) Edit[n]->clear();
        DateEdit1->leeren();
        if (const auto e = buch_eintrag_suchen(RxSpinEdit1->value())) {
            Edit[1]->setText(e->fachrichtung);
            Edit[2]->setText(e->arzt);
            Edit[3]->setText(e->beschwerden);
            DateEdit1->setText(e->datum);
        }
    }
    const QString neu = nummer();
    if (!CheckBox1->isChecked()) {
        // Both names are changed while nummer_alt_ still holds the former number. Going from 12 to
        // 15, the 12 is what gets looked for; the next change then starts from 15.
        for (int n : {4, 5}) Edit[n]->setText(name_nach_nummer(Edit[n]->text(), nummer_alt_, neu));
        nummer_alt_ = neu;
        liste_fuellen(neu);
    }
    anzahl_setzen();
}

void TScannen::CheckBox1Click() {
    alle_dokumente = CheckBox1->isChecked() ? 1 : 0;
    if (CheckBox1->isChecked()) {
        liste_alle();
    } else {
        liste_fuellen(nummer());
        RxSpinEdit1Change();
    }
    anzahl_setzen();
}

// ---- Picture box ----

bool TScannen::bild_sichtbar() const { return !Image1->isHidden(); }

// Keeps its own copy in bild_, and saving and rotating work on that copy, not on the widget.
// Passing bild_ itself, as wahl_zuruecknehmen does, is allowed: the struct's assignment tolerates
// it.
void TScannen::bild_zeigen(const Dokumentbild& b, bool gestreckt) {
    bild_ = b;
    Image1->bild_setzen(bild_.bild);
    Image1->gestreckt_setzen(gestreckt);
    Image1->show();
    Panel3Text->hide();
}

// Hides the display but leaves bild_ as it is, which is how wahl_zuruecknehmen can bring the
// former picture back. Code that means to drop the picture must reset bild_ too.
void TScannen::bild_verbergen(const QString& text) {
    Image1->hide();
    Panel3Text->setText(text);
    Panel3Text->show();
}

// ---- Choosing and deleting ----

void TScannen::ListBox1Click(QListWidgetItem* eintrag) {
    // During a scan the choice must not change, because the result will replace bild_.
    if (!eintrag || scan_laeuft()) return;
    const QString text = eintrag->text();
    const QString pfad = dokumente_ordner() + text;
    // A picture that cannot be read changes nothing.
    Dokumentbild neu;
    const bool vorhanden = QFileInfo::exists(pfad);
    if (vorhanden) {
        // Reading blocks the window, so the waiting text is painted first by handling events. User
        // input is left out, or a second click could enter this handler again in the middle of the
        // first.
        bild_verbergen(dok_text::kBitteWarten);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!dokument_lesen(pfad, &neu)) {
            wahl_zuruecknehmen();
            meldung(dok_text::kBildUnlesbar, MeldungArt::Fehler);
            return;
        }
    }
    for (int n : {1, 6, 7}) SpeedButton[n]->setEnabled(true);
    // A listed document is not a scan in the making. The button comes back as soon as the name
    // field is clicked or typed in.
    Button4->setEnabled(false);
    // The 4 stands for an extension such as ".jpg", leaving 50 characters for the name: an entry
    // of 54 characters passes, one of 55 is refused. The size is signed, so a very short name
    // simply gives a negative number.
    if (text.size() - 4 > 50) {
        wahl_zuruecknehmen();
        meldung(dok_text::kBildnameLang, MeldungArt::Information);
    } else {
        Edit[4]->setText(text);
        Edit[5]->setText(text);
        dokument_datei = text;
        // "Knie.jpg" gives "Knie". The min is needed because chopped must not be asked to remove
        // more characters than there are.
        dokument_name = text.chopped(std::min<qsizetype>(4, text.size()));
        scan_ungespeichert_ = false;
        gewaehlt_ = text;
        if (vorhanden) {
            bild_zeigen(neu);
        } else {
            // The entry was listed but its file is gone. The old picture must go too, or it could
            // be saved under this name.
            bild_ = Dokumentbild();
            bild_verbergen(dok_text::kKeinBild);
        }
    }
    for (int n : {3, 4, 5}) SpeedButton[n]->setEnabled(true);
}

// Puts back what was shown before a failed choice. It depends on bild_ and gewaehlt_ being changed
// only once a choice has succeeded. An empty gewaehlt_ stands for a picture that is no listed
// document.
void TScannen::wahl_zuruecknehmen() {
    if (!bild_.leer()) bild_zeigen(bild_);
    else bild_verbergen(dok_text::kKeinBild);
    liste_markieren(ListBox1, gewaehlt_);
}

void TScannen::Button3Click() {
    // The document shown is the one deleted, highlighted for the question; nothing shown:
    // nothing to delete.
    liste_markieren(ListBox1, gewaehlt_);
    QListWidgetItem* eintrag = ListBox1->currentItem();
    if (!eintrag || scan_laeuft()) return;
    if (frage(dok_text::kLoeschFrage, MeldungArt::Frage, Knoepfe::JaNein, Vorgabe::Nein) == Antwort::Ja) {
        // A failure is reported, and the list is read again all the same, so it shows what the
        // folder really holds.
        if (const DokStatus s = dokument_loeschen(dokumente_ordner() + eintrag->text()); !s)
            meldung(s.fehler, MeldungArt::Fehler);
        // The entry's documents again, also after "Alle Dokumente"; the box says so.
        CheckBox1->blockSignals(true);
        CheckBox1->setChecked(false);
        CheckBox1->blockSignals(false);
        alle_dokumente = 0;
        liste_fuellen(nummer());
        Edit[4]->clear();
        bild_verbergen(dok_text::kKeinBildPunkt);
        bild_ = Dokumentbild();
        // Without this the next delete would try to mark an entry that has been dealt with
        // already.
        gewaehlt_.clear();
    }
    anzahl_setzen();
}

// ---- Scanning ----

void TScannen::Button5Click() {
    // The session is made at the first use and kept for later scans. If it is not ready it is
    // dropped again, so the next click makes a fresh attempt.
    if (scan_laeuft()) return;
    quellen_zeigen(true);
    if (!sitzung_) sitzung_ = std::make_unique<ScannerSitzung>();
    if (!sitzung_->bereit()) {
        sitzung_.reset();
        quellen_zeigen(false);
        meldung(dok_text::kSaneFehlt);
        return;
    }
    // The search for devices runs in this thread and blocks the window meanwhile. Override cursors
    // stack, so each one set needs its restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<ScannerGeraet> geraete = sitzung_->geraete();
    QApplication::restoreOverrideCursor();
    LBSources->clear();
    for (const ScannerGeraet& g : geraete) {
        auto* e = new QListWidgetItem(g.bezeichnung, LBSources);
        // The list shows the description; the device name kept with the entry is what Button4Click
        // opens.
        e->setData(Qt::UserRole, g.name);
    }
    // The first device is preselected, so with one scanner there is nothing to choose.
    if (LBSources->count() > 0) LBSources->setCurrentRow(0);
}

// Clicking only closes the list. The choice itself stays in the list as its current row, where
// Button4Click reads it.
void TScannen::LBSourcesClick() { quellen_zeigen(false); }

void TScannen::Edit4Click() {
    // Five characters are the minimum: "0012" leaves the button off, "0012a" turns it on.
    // sperren_waehrend_scan applies the same limit when it unlocks, so the two must be changed
    // together.
    if (!scan_laeuft()) Button4->setEnabled(Edit[4]->text().size() >= 5);
}

// Prepares a scan without starting it. It needs a name, a chosen device and an opened one, in that
// order, and then shows the options; their scannen signal leads on to scan_starten.
void TScannen::Button4Click() {
    if (scan_laeuft()) return;
    quellen_zeigen(false);
    if (Edit[4]->text().isEmpty()) {
        meldung(dok_text::kScanNameFehlt, MeldungArt::Information);
        Edit[4]->setFocus();
        return;
    }
    // Together with scan_ungespeichert_ this tells SpeedButton7Click to take the name from
    // Edit[4]. Setting it this early does no harm if the scan is cancelled, because the second
    // flag is then still missing.
    scan_neu = 1;
    dokument_name = Edit[4]->text();
    QListWidgetItem* quelle = LBSources->currentItem();
    if (!sitzung_ || !quelle) {
        meldung(dok_text::kAndererScanner);
        Edit[4]->setFocus();
        return;
    }
    const QString geraet = quelle->data(Qt::UserRole).toString();
    if (!sitzung_->oeffnen(geraet)) {
        meldung(dok_text::kScanFehlgeschlagen, MeldungArt::Fehler);
        Edit[4]->setFocus();
        return;
    }
    if (optionen_) optionen_->deleteLater();
    optionen_ = new TScanOptionen(quelle->text(), sitzung_->optionen(), this);
    connect(optionen_, &TScanOptionen::scannen, this, &TScannen::scan_starten);
    // Cancel means two things. During a scan it only asks the session to stop, and scan_fertig
    // tidies up once the worker has ended. Before one it closes the options and unlocks the window
    // here.
    connect(optionen_, &TScanOptionen::abbrechen, this, [this] {
        if (scan_laeuft()) {
            sitzung_->abbrechen();
        } else if (optionen_) {
            optionen_->hide();
            optionen_->deleteLater();
            sperren_waehrend_scan(false);
        }
    });
    // Locked from the moment the options open, not only from the start of the scan, so the
    // document chosen and the number cannot change in between.
    sperren_waehrend_scan(true);
    fenster_faerben(optionen_);
    optionen_->show();
    optionen_->raise();
    optionen_->activateWindow();
}

// Unlocking does not restore the earlier button states but works them out again from the name and
// the picture now present. A caller that wants other states, such as scan_fertig, has to set them
// afterwards.
void TScannen::sperren_waehrend_scan(bool an) {
    for (QWidget* w : std::initializer_list<QWidget*>{Button4, Button5, Button3, ListBox1, RxSpinEdit1, CheckBox1})
        w->setEnabled(!an);
    if (an) {
        for (QToolButton* b : SpeedButton) b->setEnabled(false);
    } else {
        SpeedButton[2]->setEnabled(true);
        Button4->setEnabled(Edit[4]->text().size() >= 5);
        // The picture buttons come back as the picture shown allows.
        const bool bild = !bild_.leer() && bild_sichtbar();
        SpeedButton[7]->setEnabled(bild);
        // Viewing reads the file from the document folder, and an unsaved scan has none there yet.
        // Rotating also waits for the saving.
        SpeedButton[1]->setEnabled(bild && !scan_ungespeichert_);
        SpeedButton[6]->setEnabled(bild && !scan_ungespeichert_);
        for (int n : {3, 4, 5}) SpeedButton[n]->setEnabled(bild);
    }
}

// Scans in a thread of its own so the window keeps responding. The settings are made before it
// starts; while it runs, the scan_laeuft checks keep the other handlers away from the session, and
// this thread only asks it to stop.
void TScannen::scan_starten() {
    if (scan_laeuft() || !sitzung_ || !optionen_) return;
    // Settings the device refuses leave its own; the scan still runs.
    if (const QString m = optionen_->modus(); !m.isEmpty()) (void)sitzung_->modus_setzen(m);
    // A resolution of 0 or less, like an empty mode above, means no wish, and the device keeps
    // what it has.
    if (const int a = optionen_->aufloesung(); a > 0) (void)sitzung_->aufloesung_setzen(a);
    if (vor_dem_scan()) vor_dem_scan()(*sitzung_);
    optionen_->laeuft_setzen(true);
    // A plain pointer is enough because scan_beenden waits for the worker before the session can
    // be destroyed.
    ScannerSitzung* s = sitzung_.get();
    // Shared by the two lambdas, so the result lives as long as either needs it. The worker writes
    // it before it finishes and the window reads it after that, so no lock is needed.
    auto ergebnis = std::make_shared<std::tuple<ScanErgebnis, QImage, QString>>();
    arbeiter_ = QThread::create([s, ergebnis] {
        QImage bild;
        const ScanErgebnis e = s->scannen(&bild);
        *ergebnis = {e, std::move(bild), s->fehler()};
    });
    arbeiter_->setObjectName(QStringLiteral("Scan"));
    // With this as the context object the lambda runs in the window's thread, where widgets may be
    // touched, and it is not called once the window is gone.
    connect(arbeiter_, &QThread::finished, this, [this, ergebnis] {
        if (!arbeiter_) return;  // already collected by scan_beenden
        // deleteLater is used because the thread object is the sender of the signal being handled.
        // The pointer is cleared before scan_fertig, so a scan_beenden reached from there finds
        // nothing to wait for.
        arbeiter_->deleteLater();
        arbeiter_ = nullptr;
        scan_fertig(std::get<0>(*ergebnis), std::get<1>(*ergebnis), std::get<2>(*ergebnis));
    });
    arbeiter_->start();
}

// Takes over the result in the window's thread. A picture arrives only with Fertig; after a
// cancelled or failed scan the previous picture and choice stay.
void TScannen::scan_fertig(ScanErgebnis ergebnis, const QImage& bild, const QString& /*fehler*/) {
    if (optionen_) {
        optionen_->hide();
        optionen_->deleteLater();
    }
    if (ergebnis == ScanErgebnis::Fertig) {
        Dokumentbild b;
        // aus_jpeg stays false, so the scan counts as a picture without JPEG bytes of its own and
        // is encoded when it is stored.
        b.bild = bild;
        bild_zeigen(b);
        scan_ungespeichert_ = true;
        // The scan is no listed document. Clearing the mark keeps Button3Click from deleting the
        // entry chosen before it.
        gewaehlt_.clear();
        liste_markieren(ListBox1, QString());
    }
    // Must come before the lines below, which set single buttons differently from what the
    // unlocking works out.
    sperren_waehrend_scan(false);
    if (ergebnis == ScanErgebnis::Fertig) {
        SpeedButton[6]->setEnabled(false);
        SpeedButton[1]->setEnabled(false);
        SpeedButton[7]->setEnabled(true);
    } else if (ergebnis == ScanErgebnis::Fehler && !geschlossen_) {
        // A cancelled scan gets no message, as the user asked for it, and neither does a failed
        // one once the window is closed.
        meldung(dok_text::kScanFehlgeschlagen, MeldungArt::Fehler);
    }
    if (!geschlossen_) Edit[4]->setFocus();
}

// Ends a running scan and blocks until the worker is done. Asking it to stop comes first, or the
// wait could last for the whole scan. The result is dropped: with arbeiter_ cleared, a finished
// signal still on its way does nothing. Without a worker it returns at once, so the several
// closing paths may each call it.
void TScannen::scan_beenden() {
    if (!arbeiter_) return;
    if (sitzung_) sitzung_->abbrechen();
    arbeiter_->wait();
    delete arbeiter_;
    arbeiter_ = nullptr;
    if (optionen_) {
        optionen_->hide();
        optionen_->deleteLater();
    }
}

// ---- Saving, rotating, viewing ----

void TScannen::SpeedButton7Click() {
    // Three routes follow. If the JPEG of this name exists, it is replaced after a question. If
    // the document is named ".bmp", as a new scan is, it is converted and written as a JPEG.
    // Otherwise the picture goes to the file dokument_datei names.
    if (scan_laeuft() || bild_.leer()) return;
    // A new scan named "Knie" gets dokument_name "Knie" and dokument_datei "Knie.bmp", and the
    // conversion below stores it as "Knie.jpg". For a listed document the names set when it was
    // chosen stay.
    if (scan_neu == 1 && scan_ungespeichert_) {
        if (Edit[4]->text().endsWith(QStringLiteral(".bmp"))) Edit[4]->setText(Edit[4]->text().chopped(4));
        dokument_name = Edit[4]->text();
        dokument_datei = Edit[4]->text() + QStringLiteral(".bmp");
    }
    // Without this a scan named "Knie.jpg" would be stored as "Knie.jpg.jpg".
    if (dokument_name.endsWith(QStringLiteral(".jpg"))) dokument_name.chop(4);
    const QString ordner = dokumente_ordner();
    // Both names can become part of a path below, so both are checked. An empty dokument_datei is
    // allowed because the route that would use it is then skipped.
    if (!dokumentname_zulaessig(dokument_name, ordner) ||
        (!dokument_datei.isEmpty() && !dokumentname_zulaessig(dokument_datei, ordner))) {
        meldung(dok_text::kNameUnzulaessig, MeldungArt::Information);
        return;
    }
    SpeedButton[1]->setEnabled(true);
    SpeedButton[6]->setEnabled(true);
    QDir().mkpath(ordner);  // a folder that cannot be made fails the write below, which says so
    const QString jpg = ordner + dokument_name + QStringLiteral(".jpg");
    bool gespeichert = false;
    if (QFileInfo::exists(jpg)) {
        if (frage(dok_text::kVorhandenScan, MeldungArt::Information, Knoepfe::JaNein, Vorgabe::Nein) == Antwort::Ja) {
            if (const DokStatus s = jpeg_speichern(jpg, bild_); !s) meldung(s.fehler, MeldungArt::Fehler);
            else gespeichert = true;
        }
    } else if (!dokument_datei.isEmpty()) {
        const QString ziel = ordner + dokument_datei;
        if (dokument_datei.endsWith(QStringLiteral(".bmp"))) {
            // Stored as the JPEG the bitmap is converted to; no bitmap file is left.
            Dokumentbild als_bitmap = bild_;
            // Clearing the JPEG marks makes dokument_jpeg encode the pixels at
            // kJpegQualitaetDokument; with them it could hand back the old bytes or use the
            // quality for rotated pictures.
            als_bitmap.aus_jpeg = als_bitmap.gedreht = false;
            als_bitmap.jpeg_roh.clear();
            QString fehler;
            const QByteArray daten = dokument_jpeg(als_bitmap, &fehler);
            // Empty data means the encoding failed. Turning that into a DokStatus lets one check
            // below report encoding, writing and deleting alike.
            DokStatus s = daten.isEmpty() ? DokStatus{false, dok_text::kSpeicherFehler.arg(fehler)}
                                          : dokument_schreiben(jpg, daten);
            // The bitmap goes only after the JPEG has been written, so a failed write does not
            // cost the document.
            if (s && QFileInfo::exists(ziel)) s = dokument_loeschen(ziel);
            if (!s) {
                meldung(s.fehler, MeldungArt::Fehler);
            } else {
                Dokumentbild neu;
                // Shows the picture as decoded from the stored bytes, with the losses of the
                // encoding. bild_ then also holds those bytes, so saving it again unrotated does
                // not encode it a second time.
                if (bild_dekodieren(daten, &neu)) bild_zeigen(neu);
                dokument_datei = dokument_name + QStringLiteral(".jpg");
                gespeichert = true;
            }
        } else {
            // The check above is for ".bmp" in lower case. Other spellings, such as ".BMP", come
            // here and are kept as bitmaps.
            const DokStatus s = dokument_datei.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive)
                                    ? bmp_speichern(ziel, bild_.bild)
                                    : jpeg_speichern(ziel, bild_);
            if (!s) meldung(s.fehler, MeldungArt::Fehler);
            else gespeichert = true;
        }
    }
    // A declined question or a failed write leaves the flag set, so the scan still counts as
    // unsaved and the next attempt takes its name from Edit[4] again.
    if (gespeichert) scan_ungespeichert_ = false;
    // Saving returns to the list of the current number. The signal is blocked because the list is
    // filled directly below.
    CheckBox1->blockSignals(true);
    CheckBox1->setChecked(false);
    CheckBox1->blockSignals(false);
    alle_dokumente = 0;
    liste_fuellen(nummer());
    anzahl_setzen();
}

// The extension of the given name decides whether anything turns: "Knie.JPG" does, "Knie.png" or a
// bare "Knie" does not. The scan side passes dokument_datei, the import side the text of Edit[5].
// Only bild_ and the display change; the file stays as it is until the picture is saved.
void TScannen::drehen_nach(const QString& name) {
    const QString endung = QFileInfo(name).suffix().toUpper();
    if (name.isEmpty() || (endung != QLatin1String("JPG") && endung != QLatin1String("BMP"))) return;
    drehen90(&bild_);
    Image1->bild_setzen(bild_.bild);
}

void TScannen::SpeedButton6Click() {
    if (scan_laeuft() || bild_.leer()) return;
    // A stored document keeps its own names when it is saved after turning. For an unsaved scan
    // the flag stays, since its name still has to come from Edit[4].
    if (!scan_ungespeichert_) scan_neu = 0;
    drehen_nach(dokument_datei);
}

void TScannen::SpeedButton5Click() {
    if (scan_laeuft() || bild_.leer()) return;
    drehen_nach(Edit[5]->text());
}

void TScannen::SpeedButton1Click() { ansehen(); }
void TScannen::SpeedButton3Click() { ansehen(); }

void TScannen::ansehen() {
    if (scan_laeuft() || dokument_datei.isEmpty()) return;
    const QString pfad = dokumente_ordner() + dokument_datei;
    // Read once as a trial, so that with an unreadable picture this window stays open and does not
    // give way to an empty viewer.
    Dokumentbild probe;
    if (QFileInfo::exists(pfad) && !dokument_lesen(pfad, &probe)) {
        meldung(dok_text::kBildUnlesbar, MeldungArt::Fehler);
        return;
    }
    // Tells Button1Click not to refresh the documents; the viewer does that when it is closed.
    aufruf_aus_editor = 1;
    // The viewer gets this window's parent and not the window itself, which is closed in the next
    // step and would take a child along.
    TBild* bild = TBild::oeffnen(parentWidget());
    (void)bild;
    close();
}

// ---- Taking over ----

void TScannen::SpeedButton2Click() {
    if (scan_laeuft()) return;
    // The dialog starts at the file taken last, or in the home folder the first time.
    const QString datei = datei_oeffnen_dialog(
        QStringLiteral("Bild öffnen"), import_quelle_.isEmpty() ? QDir::homePath() : import_quelle_,
        QStringLiteral("Alle Bilddateien (*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.tiff)|*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.tiff|"
                       "JPEG-Bilder (*.jpg;*.jpeg)|*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp|Alle Dateien (*.*)|*"),
        this);
    if (datei.isEmpty()) return;  // cancelled: nothing changes
    const QString name = QFileInfo(datei).fileName();
    const QString ordner = dokumente_ordner();
    // The name is checked before the file is read, because the document would carry it in the
    // document folder.
    if (!dokumentname_zulaessig(name, ordner)) {
        meldung(dok_text::kNameUnzulaessig, MeldungArt::Information);
        return;
    }
    Dokumentbild neu;
    // Everything that can fail comes before the first assignment, so after a refusal the window
    // still shows the former picture and name.
    const bool quelle_da = QFileInfo::exists(datei);
    if (quelle_da && !bild_lesen(datei, &neu)) {
        meldung(dok_text::kBildUnlesbar, MeldungArt::Fehler);
        return;
    }
    import_quelle_ = datei;
    Edit[5]->setText(name);
    dokument_datei = name;
    bild_verbergen(dok_text::kKeinBild);
    // The picture from outside is no listed document.
    gewaehlt_.clear();
    liste_markieren(ListBox1, QString());
    if (!quelle_da) {
        // The name is taken over, but there is no picture behind it, and the old one must not be
        // saved under it.
        bild_ = Dokumentbild();
        return;
    }
    bild_zeigen(neu);
    scan_ungespeichert_ = false;
    for (int n : {3, 4, 5}) SpeedButton[n]->setEnabled(true);
    // A file of the same name in the folder is left alone here; replacing one is left to
    // SpeedButton4Click, which asks first.
    if (!QFileInfo::exists(ordner + name)) {
        // Just these two spellings are stored at once. Other pictures, a ".BMP" or ".jpg" among
        // them, wait for the save button.
        const QString endung = name.right(4);
        if (endung == QLatin1String(".bmp") || endung == QLatin1String(".Bmp")) {
            // A bitmap is taken over at once, as the JPEG it is converted to.
            Dokumentbild als_bitmap = neu;
            als_bitmap.aus_jpeg = false;
            als_bitmap.jpeg_roh.clear();
            if (const DokStatus s = jpeg_speichern(ordner + jpg_namen_bilden(name), als_bitmap); !s)
                meldung(s.fehler, MeldungArt::Fehler);
            // The list keeps the view the user chose, unlike after the save buttons, which go back
            // to the current number.
            if (CheckBox1->isChecked()) liste_alle();
            else liste_fuellen(nummer());
            anzahl_setzen();
        }
    }
}

void TScannen::Edit5Click() {
    if (!scan_laeuft() && !bild_.leer()) SpeedButton[4]->setEnabled(true);
}

void TScannen::SpeedButton4Click() {
    if (scan_laeuft() || bild_.leer()) return;
    // A name still carrying its picture extension is stored once with ".jpg", not "x.jpg.jpg".
    QString name = Edit[5]->text().trimmed();
    // The endings are removed one after the other in this order: "Knie.bmp.jpg" loses ".jpg" first
    // and then ".bmp", leaving "Knie".
    for (const QString& e : {QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".bmp")})
        name = ohne_endung(name, e);
    const QString ordner = dokumente_ordner();
    // Checked with the extension, since that is the name the file will really have.
    if (!dokumentname_zulaessig(name + QStringLiteral(".jpg"), ordner)) {
        meldung(dok_text::kNameUnzulaessig, MeldungArt::Information);
        return;
    }
    SpeedButton[5]->setEnabled(true);
    SpeedButton[3]->setEnabled(true);
    dokument_datei = name + QStringLiteral(".jpg");
    dokument_name = name;
    const QString ziel = ordner + dokument_datei;
    // The question comes only when the file exists. Answering no skips the writing, but the names
    // and the list below are still brought up to date.
    if (!QFileInfo::exists(ziel) ||
        frage(dok_text::kVorhandenImport, MeldungArt::Information, Knoepfe::JaNein, Vorgabe::Nein) == Antwort::Ja) {
        if (const DokStatus s = jpeg_speichern(ziel, bild_); !s) meldung(s.fehler, MeldungArt::Fehler);
    }
    CheckBox1->blockSignals(true);
    CheckBox1->setChecked(false);
    CheckBox1->blockSignals(false);
    alle_dokumente = 0;
    liste_fuellen(nummer());
    // With the box cleared this also puts the current number into the name fields and reads the
    // entry's fields from the book again.
    RxSpinEdit1Change();
    anzahl_setzen();
}

// ---- Closing ----

void TScannen::Button1Click() {
    // Read before closing, so the decision rests on the state at the click; the refresh itself
    // waits until the window is closed.
    const bool erneuern = aufruf_aus_editor == 0;
    close();
    if (erneuern) dokumente_erneuern();
}

void TScannen::done(int r) {
    // Any way of closing ends a running scan first and waits for it.
    scan_beenden();
    // One closing can pass through both done and closeEvent. geschlossen_ lets the first of them
    // reset fenster_offen, and a late second pass leaves it alone.
    if (!geschlossen_) {
        geschlossen_ = true;
        fenster_offen = 0;
    }
    TFenster::done(r);
}

// The close box arrives here first. The base class may go on to done, where the same steps then
// find nothing left to do.
void TScannen::closeEvent(QCloseEvent* e) {
    scan_beenden();
    if (!geschlossen_) {
        geschlossen_ = true;
        fenster_offen = 0;
    }
    TFenster::closeEvent(e);
}
