/*
 * Shows the pain diary as a grid in one window that is reused for every opening.
 * schmerz_tabelle_zeigen checks the record count, hides the calling view and lays out the header,
 * then daten_ansehen reads the diary into the rows and shows the window. Column 0 holds the
 * running day number; clicks and "Bearbeiten" turn it into datensatz_nr, which is set before the
 * day editor opens. Column widths go through spaltenbreiten_satz and the widths file: they are
 * read after each showing and written on mouse releases over the grid.
 */
#include "vitals/tschmerz_buch.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "appearance/farben.h"
#include "appearance/fensterfarben.h"
#include "appearance/tabellenstil.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/dialoge.h"
#include "platform/gui/listen_fenster.h"
#include "platform/gui/tdatumedit.h"
#include "platform/gui/tdiagramm.h"
#include "platform/meldung.h"
#include "platform/gui/modal.h"
#include "storage/dateiarten.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/zeitraum.h"
#include "vitals/pef_schmerz_bild.h"
#include "vitals/pef_schmerz_texte.h"
#include "vitals/schmerz_aendern.h"
#include "vitals/vitals_haken.h"
#include "vitals/vitals_texte.h"

using namespace pef_schmerz_text;

namespace {
constexpr int kStandardBreite = 64;  // the grid's default column width
const QString kBildFilter = QStringLiteral("Bitmaps (*.bmp)|*.bmp;*.Bmp");

// Built anew on each call, because the window outlives a change of messreihe_name.
QString tagebuch_pfad() { return datei_pfad(messreihe_name + endung::kSmz); }
QFont satz_schrift(const ShortString<20>& name, int groesse) { return satz_font(name.get(), groesse); }
}  // namespace

// The three building methods come before the layout and verbindungen, which use the widgets they
// create.
Tschmerz_buch::Tschmerz_buch(QWidget* parent) : TFenster(parent), rahmen_(new TFilterGrid, Zeilenfamilie::C) {
    listenfenster_einrichten(this, QStringLiteral("schmerz_buch"), QStringLiteral("Schmerztagebuch"), 1110);
    kopf_bauen();
    tabelle_bauen();
    knopfleiste_bauen();
    auto* haupt = randlose_spalte(this);
    haupt->addWidget(Panel1);
    haupt->addWidget(FilterGrid1, 1);
    haupt->addWidget(Panel2);
    verbindungen();
    beim_zeigen_zentrieren(false);
    arbeitsflaeche_fuellen();
}

// The labels sit in Panel1 without a layout, so they have no useful place until kopf_einrichten
// moves them. The two empty texts are placeholders that daten_ansehen fills with the owner's name
// and caption 27.
void Tschmerz_buch::kopf_bauen() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel1->setAutoFillBackground(true);
    Panel1->setFixedHeight(80);
    const char* const texte[12] = {"Tageszeit",
                                   "Schmerzort",
                                   "Intensität",
                                   "Befinden",
                                   "Schmerztagebuch von :",
                                   "",
                                   "Erkrankung :",
                                   "",
                                   "Bewertung: Schmerzstärke 0 = keine 10 = starke Schmerzen..",
                                   "Alle anderen Bewertungen nach Ampelschema (1 - 3).",
                                   "Defination Schmerzort :",
                                   "(R=Rechts, L=Links, B=Beide, A=Alle)"};
    for (int i = 0; i < 12; ++i) {
        labels_[i] = new QLabel(QString::fromUtf8(texte[i]), Panel1);
        labels_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    }
}

void Tschmerz_buch::tabelle_bauen() {
    FilterGrid1 = listen_grid(rahmen_, 1, false);
    FilterGrid1->setParent(this);
    FilterGrid1->spalten_anzahl_setzen(kSchmerzSpalten);
    FilterGrid1->zeilen_anzahl_setzen(2);
    FilterGrid1->zeilen_farbe_setzen([this](TFilterGrid& g, ZellMalen& m, int s, int z, const ZellZustand& zu) {
        zeilen_farbe(g, m, s, z, zu);
    });
    FilterGrid1->kopf_zeichner_setzen([this](QPainter& p, const QRect& r, int s) { titel_drehen(p, r, s); });
    // Qt delivers mouse events of a scroll area to its viewport, so the filter must sit on the
    // viewports of both grid and header; on the grid alone it would miss the releases.
    FilterGrid1->horizontalHeader()->viewport()->installEventFilter(this);
    FilterGrid1->viewport()->installEventFilter(this);
    // With this policy Qt emits customContextMenuRequested instead of opening a menu itself;
    // verbindungen answers it with PopupMenu1.
    FilterGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    SpaltenbreiteGrundeinstellung1 = PopupMenu1->addAction(QStringLiteral("SpaltenbreiteGrundeinstellung"));
    SpaltenbreiteGrundeinstellung1->setObjectName(QStringLiteral("SpaltenbreiteGrundeinstellung1"));
}

void Tschmerz_buch::knopfleiste_bauen() {
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel2->setAutoFillBackground(true);
    Panel2->setFixedHeight(50);
    auto* leiste = new QHBoxLayout(Panel2);
    leiste->setContentsMargins(8, 6, 8, 6);
    Button1 = leisten_knopf(Panel2, 1, QStringLiteral("Bearbeiten"));
    Button2 = leisten_knopf(Panel2, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(Panel2, 3, QStringLiteral("Hilfe"));
    Button4 = leisten_knopf(Panel2, 4, QStringLiteral("Export nach *.Csv"));
    Button5 = leisten_knopf(Panel2, 5, QStringLiteral("Screenshot"));
    // The stretch here and the one after the buttons share the spare width, which keeps the
    // buttons centred.
    leiste->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button3, Button4, Button5}) leiste->addWidget(b);
    leiste->addStretch(1);
}

void Tschmerz_buch::verbindungen() {
    // For a scroll area the signal's point is in viewport coordinates, so it is mapped through the
    // viewport and not through the grid.
    connect(FilterGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(FilterGrid1->viewport()->mapToGlobal(p)); });
    connect(SpaltenbreiteGrundeinstellung1, &QAction::triggered, this, &Tschmerz_buch::Popup1Click);
    connect(FilterGrid1, &TFilterGrid::klick, this, &Tschmerz_buch::FilterGrid1Click);
    connect(Button1, &QPushButton::clicked, this, &Tschmerz_buch::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tschmerz_buch::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button4, &QPushButton::clicked, this, &Tschmerz_buch::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &Tschmerz_buch::Button5Click);
}

// Created at the first call and handed out again later. Whatever the last showing left in the
// grid, labels and fields is still there, so each opening must set it afresh.
Tschmerz_buch* Tschmerz_buch::instanz() {
    static Tschmerz_buch* f = nullptr;
    if (!f) f = new Tschmerz_buch;
    return f;
}

// Counts from 1, so Label(6) is labels_[5]; a number outside 1 to 12 gives nullptr.
QLabel* Tschmerz_buch::Label(int n) const { return n >= 1 && n <= 12 ? labels_[n - 1] : nullptr; }

// The full size of the primary screen, or 1024 x 768 when there is none. Header places, title
// height and column widths are all derived from it.
QSize Tschmerz_buch::bildschirm() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->size() : QSize(1024, 768);
}

double Tschmerz_buch::dpi() const { return logicalDpiX(); }

void Tschmerz_buch::kopf_einrichten() {
    const TFarb_schriftblock& b = aktueller_schriftblock();
    QFont f = satz_schrift(b.name[TFarb_schriftblock::kListeKopf], b.groesse[TFarb_schriftblock::kListeDaten]);
    const std::array<int, 12> links = schmerz_kopf_lagen(bildschirm(), dpi());
    // Rows of the header: the two text lines and the column-group headings at the bottom.
    const int oben[12] = {56, 56, 56, 56, 6, 6, 30, 30, 6, 30, 6, 30};
    // The font must be set before adjustSize, which measures the text with the current font.
    for (int i = 0; i < 12; ++i) {
        labels_[i]->setFont(f);
        labels_[i]->adjustSize();
        labels_[i]->move(links[i], oben[i]);
    }
}

// Rebuilds the whole table from the file. With no readable day it reports that, brings the calling
// view back and returns false without calling show, so callers must not go on using the table
// then.
bool Tschmerz_buch::daten_ansehen() {
    treffer_anzahl = 0;
    datensatz_nr = 0;
    // Owner and caption are taken at each showing because the window is reused; the labels are
    // resized afterwards, as the new texts may be longer.
    labels_[5]->setText(stamm_satz.vorname.get() + u' ' + stamm_satz.name.get());
    labels_[7]->setText(schmerz_menue_satz.beschriftung[27].get());
    for (QLabel* l : labels_) l->adjustSize();
    TFilterGrid* g = FilterGrid1;
    liste_stylen(g, true);
    rahmen_.draw_style(g->stil());
    // Override cursors stack in Qt, so this one needs its restoreOverrideCursor below. No return
    // may be placed between the two, or the wait cursor stays and the grid remains frozen.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    g->setUpdatesEnabled(false);
    // Shrinking and emptying first keeps rows of a longer, earlier diary from showing through.
    g->zeilen_anzahl_setzen(2);
    g->leeren();
    for (int c = 0; c < kSchmerzDaten; ++c) g->breite_setzen(c, 0);
    g->titel_setzen(0, QStringLiteral(" Nr. "));
    for (int c = 1; c < kSchmerzDaten; ++c) g->titel_setzen(c, schmerz_menue_satz.beschriftung[c].get());
    // A stored height of 0 or less leaves the grid's row height as it is.
    if (stamm_satz.spaltenhoehe > 0) g->zeilen_hoehe_setzen(stamm_satz.spaltenhoehe);
    g->kopf_hoehe_setzen(schmerz_titel_hoehe(bildschirm()));

    // Days up to the first that cannot be read; the rows read so far stay.
    const std::vector<TSchmerz_satz> tage = schmerz_lesen(tagebuch_pfad()).value_or(std::vector<TSchmerz_satz>{});
    // Replaces the count that schmerz_tabelle_zeigen took from the file with the number of days
    // really read.
    datei_satzanzahl = static_cast<int>(tage.size());
    // One row more than there are days, as days start at row 1, and never fewer than two: 0 or 1
    // day gives 2 rows, 5 days give 6.
    g->zeilen_anzahl_setzen(std::max<int>(2, static_cast<int>(tage.size()) + 1));
    int n = 0;
    for (const TSchmerz_satz& t : tage) {
        ++n;
        const QStringList z = schmerz_zellen(t, n);
        for (int c = 0; c < z.size(); ++c) g->zelle_setzen(c, n, z[c]);
    }
    treffer_anzahl = n;

    rahmen_.spalten_standard(true);
    for (int c = 0; c < kSchmerzDaten; ++c)
        rahmen_.NewColFeatures1(c, c == 0 ? kRechts : (c == 26 ? kLinks : kMitte), c == 0 ? u'I' : u' ');
    g->spalten_info_anwenden();
    g->setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();

    // Possible even after the record count passed in schmerz_tabelle_zeigen, when the first day
    // cannot be read. Cursor and updates are already restored here, so the message does not appear
    // under the wait cursor.
    if (n == 0) {
        meldung(kSchmerzLeer, MeldungArt::Information);
        vitals_zurueckkehren();
        return false;
    }
    show();
    raise();
    activateWindow();
    // The filling above set the data columns to width 0; this brings in the kept widths.
    stringb_lesen();
    return true;
}

void Tschmerz_buch::stringb_lesen() {
    const auto breiten = spaltenbreiten_lesen(datei_pfad(kSpaltenbreitenDatei), bildschirm(), dpi(), spaltenbreiten_satz);
    for (int c = 0; c < TSpaltenbreiten_satz::kSpalten; ++c) FilterGrid1->breite_setzen(c, breiten[c]);
}

void Tschmerz_buch::stringb_speichern() {
    std::vector<int> breiten;
    for (int c = 0; c < FilterGrid1->columnCount(); ++c) breiten.push_back(FilterGrid1->breite(c));
    // A widths file that cannot be written keeps the widths of this showing only.
    (void)spaltenbreiten_speichern(datei_pfad(kSpaltenbreitenDatei), bildschirm(), dpi(), breiten, kStandardBreite,
                                   spaltenbreiten_satz);
}

// Puts the default widths in place. They are taken from the record in memory, not read back from
// the file, whose result is ignored.
void Tschmerz_buch::stringb_anlegen() {
    (void)spaltenbreiten_anlegen(datei_pfad(kSpaltenbreitenDatei), bildschirm(), spaltenbreiten_satz);
    const auto breiten = breiten_aus(spaltenbreiten_satz, bildschirm(), dpi());
    for (int c = 0; c < TSpaltenbreiten_satz::kSpalten; ++c) FilterGrid1->breite_setzen(c, breiten[c]);
}

// A release over the cells or the header may end a column drag, so the widths are saved and
// applied again at each one. The event then goes to the base class, which decides whether it
// travels on.
bool Tschmerz_buch::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease &&
        (o == FilterGrid1->viewport() || o == FilterGrid1->horizontalHeader()->viewport())) {
        stringb_speichern();
        stringb_lesen();
    }
    return TFenster::eventFilter(o, e);
}

void Tschmerz_buch::titel_drehen(QPainter& p, const QRect& r, int spalte) const {
    // Only columns 2 to 25 get an upright title here; for the others, and for hidden columns,
    // nothing is drawn.
    if (spalte < 2 || spalte > 25 || r.width() <= 0) return;
    const TFarb_schriftblock& b = aktueller_schriftblock();
    // The size is held to half the column width so that the turned line stays in the cell. With
    // size 10 and a cell from 0 to 11 (width 12), h is 6 and x below becomes 11 - 6 - 3 - 2 = 0,
    // still inside.
    const int h = std::min(b.groesse[TFarb_schriftblock::kListeKopf], r.width() / 2);
    QFont f = satz_schrift(farb_satz.liste_kopf_schrift, farb_satz.liste_kopf_schriftgroesse);
    p.setClipRect(r);
    p.fillRect(r.adjusted(0, 0, -1, -1), windows_farbe(static_cast<std::uint32_t>(farb_satz.verlauf_endfarbe)));
    p.setFont(f);
    p.setPen(windows_farbe(static_cast<std::uint32_t>(farb_satz.liste_kopf_schriftfarbe)));
    const QFontMetrics fm(f);
    // The text runs upwards from the cell's bottom, its top edge at x.
    const int x = r.right() - h - h / 2 - 2;
    p.translate(x, r.bottom() - 2);
    // After the turn the local x axis points up and the local y axis to the right, so the ascent
    // passed as y moves the baseline to the right of x.
    p.rotate(-90);
    p.drawText(0, fm.ascent(), FilterGrid1->titel(spalte));
}

// The frame's normal colouring runs first and stays for the heading and for cells without a rating
// colour. A rated cell gets its colour and bold text, but when selected it takes the main table's
// colour in normal weight.
void Tschmerz_buch::zeilen_farbe(TFilterGrid& g, ZellMalen& m, int spalte, int zeile, const ZellZustand& zu) const {
    rahmen_.FilterGrid1RowColorProc(g, m, spalte, zeile, zu);
    if (zeile < 1) return;
    const auto farbe = schmerz_tabellen_farbe(spalte, g.zelle(spalte, zeile), stamm_satz);
    if (!farbe) return;
    if (zu.ausgewaehlt) {
        m.pinsel = QBrush(windows_farbe(static_cast<std::uint32_t>(farb_satz.haupttabelle_farbe)));
        m.font.setBold(false);
    } else {
        m.pinsel = QBrush(windows_farbe(*farbe));
        m.font.setBold(true);
    }
}

void Tschmerz_buch::FilterGrid1Click() {
    datensatz_nr = rahmen_.FilterGrid1Click();
    Button1->setEnabled(datensatz_nr > 0);
}

void Tschmerz_buch::Button1Click() {
    // Without a clicked row the first day is edited. An empty cell converts to 0, and the next
    // line then leaves before any window has changed.
    if (datensatz_nr == 0) datensatz_nr = FilterGrid1->zelle(0, 1).trimmed().toInt();
    if (datensatz_nr < 1) return;
    vitals_zuruecktreten();
    // The flag is up only while hiding, so that a close event in that span does not call
    // vitals_erneuern. It is lowered at once because the same window is shown again later.
    beendet_ = true;
    hide();
    beendet_ = false;
    TForm20* e = TForm20::instanz();
    fenster_faerben(e);
    e->setWindowTitle(QStringLiteral("Schmerztagebuch ändern für ") + stamm_satz.vorname.get() + u' ' +
                      stamm_satz.name.get());
    (void)schmerz_menue_lesen();  // a missing label file is created; the captions are those in memory
    // The editor is a single instance too, so title, captions and date are set on every opening,
    // before ausgeben fills it and modal_zeigen shows it.
    e->beschriftungen_setzen();
    e->DateEdit1->datum_setzen(QDate::currentDate());
    e->ausgeben();
    modal_zeigen(e);
}

void Tschmerz_buch::Button2Click() {
    beendet_ = true;
    hide();
    beendet_ = false;
    vitals_erneuern();
}

void Tschmerz_buch::closeEvent(QCloseEvent* e) {
    // The title-bar close does what "Beenden" does.
    if (!beendet_) vitals_erneuern();
    TFenster::closeEvent(e);
}

void Tschmerz_buch::Button4Click() {
    const QString ziel =
        csv_dateiname(datei_speichern_dialog(QStringLiteral("Speichern unter"), daten_pfad, kExportFilter, this));
    // An empty name, as after a cancelled dialog, ends the export without a message.
    if (ziel.isEmpty()) return;
    QStringList kopf;
    // Column 0, the running number, is left out here and in the range given to export_zeilen, so
    // captions and cells line up.
    for (int c = 1; c < kSchmerzDaten; ++c) kopf << schmerz_menue_satz.beschriftung[c].get();
    QStringList zeilen{csv_zeile(kopf)};
    zeilen += FilterGrid1->export_zeilen(1, kSchmerzDaten - 1, 1);
    if (!export_schreiben(ziel, zeilen)) {
        meldung(export_fehler_meldung(ziel), MeldungArt::Fehler);
        return;
    }
    meldung(kExportiert, MeldungArt::Information);
}

void Tschmerz_buch::Button5Click() { (void)bildschirmfoto_speichern(this, kBildFilter); }

void Tschmerz_buch::Popup1Click() {
    // Must come before daten_ansehen, which sets the data columns to 0 and then reads the widths
    // from the file again.
    stringb_anlegen();
    daten_ansehen();
}

bool schmerz_tabelle_zeigen(bool zeile_waehlen) {
    const int anzahl = reihe_satzanzahl(datei_pfad(messreihe_name + endung::kSmz),
                                        static_cast<int>(sizeof(TSchmerz_satz)));
    datei_satzanzahl = std::max(anzahl, 0);
    // A count below 1 covers both an empty diary and a negative result; the table window is then
    // not even created.
    if (anzahl < 1) {
        meldung(vitals_text::kKeineDaten, MeldungArt::Information);
        vitals_erneuern();
        return false;
    }
    liste_art = 2;
    // The calling view steps back before the table appears; if daten_ansehen finds no day, it
    // calls vitals_zurueckkehren to undo this.
    vitals_zuruecktreten();
    Tschmerz_buch* t = Tschmerz_buch::instanz();
    fenster_faerben(t);
    t->kopf_einrichten();
    t->setWindowTitle(QStringLiteral("Schmerztagebuch bearbeiten/ansehen"));
    if (!t->daten_ansehen()) return false;
    if (zeile_waehlen) {
        t->FilterGrid1->setCurrentCell(0, 1);
        // Called directly so that datensatz_nr and the state of Button1 match the cell just
        // selected.
        t->FilterGrid1Click();
    }
    return true;
}
