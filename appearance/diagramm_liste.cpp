/*
 * Builds a window from a DiagrammListenArt: a grid above a chart, with a bar of buttons and a
 * check box below. The constructor creates the widgets first and connects them last, so the
 * connections find the member pointers set. A fill has three steps in fixed order,
 * fuellung_beginnen, zeilen_setzen and fuellung_beenden; the first puts up the wait cursor and the
 * last removes it. Chart visibility and check box both follow one integer in stamm_satz, reached
 * through schalter_.
 */
#include "appearance/diagramm_liste.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "appearance/farben.h"
#include "appearance/fensterfarben.h"
#include "appearance/tabellenstil.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/listen_fenster.h"
#include "platform/gui/tdiagramm.h"
#include "platform/meldung.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/stamm.h"

// What is needed after construction is copied into members, so the class keeps no reference to
// art. art.schalter defaults to null and must be set, because schalter() dereferences it
// unchecked.
TDiagrammListe::TDiagrammListe(const DiagrammListenArt& art, QWidget* parent)
    : TFenster(parent),
      schluss_(art.zurueck),
      rahmen_(new TFilterGrid, art.familie),
      schalter_(art.schalter),
      schalter_fehler_(art.schalter_fehler),
      titel_schluss_(art.titel_schluss) {
    listenfenster_einrichten(this, art.objekt, art.titel, art.hilfe);

    felder_bauen(art);
    knopfleiste_bauen(art);
    auto* haupt = randlose_spalte(this);
    // The stretch of 1 gives Panel2 all spare height; the button bar keeps its own.
    haupt->addWidget(Panel2, 1);
    haupt->addWidget(Panel1);
    verbindungen();

    // The window covers the desktop's work area from its top left corner.
    beim_zeigen_zentrieren(false);
    arbeitsflaeche_fuellen();
}

void TDiagrammListe::felder_bauen(const DiagrammListenArt& art) {
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* mitte = new QVBoxLayout(Panel2);
    mitte->setContentsMargins(0, 0, 0, 0);
    mitte->setSpacing(0);
    FilterGrid1 = listen_grid(rahmen_, 1);
    // The grid was created without a parent for rahmen_; from here Panel2 is its Qt parent and
    // deletes it.
    FilterGrid1->setParent(Panel2);
    if (art.spalten > 0) FilterGrid1->spalten_anzahl_setzen(art.spalten);
    // Row 0 holds the captions and row 1 is the first data row, the same minimum that
    // zeilen_setzen keeps.
    FilterGrid1->zeilen_anzahl_setzen(2);
    // The callback goes through the virtual zeilen_farbe, so an override in a derived window takes
    // effect at paint time.
    if (art.eigene_farben)
        FilterGrid1->zeilen_farbe_setzen([this](TFilterGrid& g, ZellMalen& m, int s, int z, const ZellZustand& zu) {
            zeilen_farbe(g, m, s, z, zu);
        });
    Chart1 = new TDiagramm(Panel2);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setFixedHeight(art.diagramm_hoehe);
    mitte->addWidget(FilterGrid1, 1);
    mitte->addWidget(Chart1);
}

void TDiagrammListe::knopfleiste_bauen(const DiagrammListenArt& art) {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // fenster_einfaerben reads this property. Without it the plain QFrame would count as a panel
    // and get the panel colour.
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel1->setAutoFillBackground(true);
    if (art.leisten_hoehe > 0) Panel1->setFixedHeight(art.leisten_hoehe);
    auto* leiste = new QHBoxLayout(Panel1);
    leiste->setContentsMargins(art.leisten_raender);
    if (art.leisten_abstand >= 0) leiste->setSpacing(art.leisten_abstand);
    QPushButton** knoepfe[5] = {&Button1, &Button2, &Button3, &Button4, &Button5};
    leiste->addStretch(1);
    // A button without a caption in art.knoepfe is not created and its pointer stays null. With
    // four captions i runs from 0 to 3 and Button5 stays null. Button1 to Button4 are used without
    // a check, so at least four captions are needed.
    for (int i = 0; i < std::min<int>(5, static_cast<int>(art.knoepfe.size())); ++i) {
        QPushButton* b = leisten_knopf(Panel1, i + 1, art.knoepfe[i]);
        if (art.knopf_breite > 0) b->setMinimumWidth(art.knopf_breite);
        leiste->addWidget(b);
        *knoepfe[i] = b;
    }
    CheckBox1 = new QCheckBox(art.kasten_text, Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // This stretch and the one before the buttons centre them in the space left of the check box,
    // which sits at the right edge.
    leiste->addStretch(1);
    leiste->addWidget(CheckBox1);
}

// The virtual click handlers are connected through member pointers, which still dispatch to a
// derived window's override. toggled also fires when code changes the box, which is why
// CheckBox_lesen blocks signals.
void TDiagrammListe::verbindungen() {
    connect(FilterGrid1, &TFilterGrid::klick, this, &TDiagrammListe::FilterGrid1Click);
    connect(FilterGrid1, &TFilterGrid::doppelklick, this, &TDiagrammListe::FilterGrid1DblClick);
    connect(Button1, &QPushButton::clicked, this, &TDiagrammListe::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TDiagrammListe::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button4, &QPushButton::clicked, this, &TDiagrammListe::Button4Click);
    if (Button5) connect(Button5, &QPushButton::clicked, this, &TDiagrammListe::Button5Click);
    connect(CheckBox1, &QCheckBox::toggled, this, &TDiagrammListe::CheckBox1Click);
}

const Diagramm& TDiagrammListe::diagramm() const { return Chart1->beschreibung(); }

// A const method can hand out a writable reference here because the value lives in the global
// stamm_satz, not in the window.
std::int32_t& TDiagrammListe::schalter() const { return stamm_satz.*schalter_; }

void TDiagrammListe::CheckBox_lesen() {
    // Without the blocker setChecked would emit toggled, and CheckBox1Click would store the switch
    // again. A value other than 0 or 1 leaves chart and box as they are.
    const QSignalBlocker sperre(CheckBox1);
    if (schalter() == 0) {
        Chart1->hide();
        CheckBox1->setChecked(false);
        CheckBox1->setText(QStringLiteral("Diagramm einschalten"));
    } else if (schalter() == 1) {
        Chart1->show();
        CheckBox1->setChecked(true);
        CheckBox1->setText(QStringLiteral("Diagramm ausschalten"));
    }
}

void TDiagrammListe::CheckBox1Click() {
    const int alt = schalter();
    // The new value goes into stamm_satz before saving, since stamm_speichern takes no argument.
    // Example: the switch is 1, the user clears the box, 0 is written and the save fails; the
    // switch returns to 1 and CheckBox_lesen ticks the box again without a second save.
    schalter() = CheckBox1->isChecked() ? 1 : 0;
    if (!stamm_speichern()) {
        // The switch stays as stored; the box shows it again.
        schalter() = alt;
        meldung(schalter_fehler_, MeldungArt::Fehler);
    }
    // Needed after a successful save too, because this call is what shows or hides the chart and
    // changes the text.
    CheckBox_lesen();
}

void TDiagrammListe::FilterGrid1Click() { datensatz_nr = rahmen_.FilterGrid1Click(); }
void TDiagrammListe::FilterGrid1DblClick() { datensatz_nr = rahmen_.FilterGrid1Click(); }

void TDiagrammListe::Button2Click() { schluss_.beenden(this); }

void TDiagrammListe::closeEvent(QCloseEvent* e) {
    // The end handling runs before the base class sees the event; with titel_schluss_ false only
    // TFenster handles the close.
    if (titel_schluss_) schluss_.beim_schliessen(this);
    TFenster::closeEvent(e);
}

void TDiagrammListe::zeilen_farbe(TFilterGrid& g, ZellMalen& m, int spalte, int zeile, const ZellZustand& zu) const {
    rahmen_.FilterGrid1RowColorProc(g, m, spalte, zeile, zu);
}

TFilterGrid* TDiagrammListe::fuellung_beginnen(bool verlauf) {
    treffer_anzahl = 0;
    TFilterGrid* g = FilterGrid1;
    liste_stylen(g, verlauf);
    rahmen_.draw_style(g->stil());
    // A height of 0 or less leaves the row height as the styling set it.
    if (stamm_satz.spaltenhoehe > 0) g->zeilen_hoehe_setzen(stamm_satz.spaltenhoehe);
    // Qt stacks override cursors, so each call needs exactly one matching fuellung_beenden, also
    // when no rows were found.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fuellung_vorbereiten(g);
    Button2->setEnabled(true);
    Button2->show();
    return g;
}

void TDiagrammListe::zeilen_setzen(const std::vector<QStringList>& zeilen) {
    TFilterGrid* g = FilterGrid1;
    // One row is added for the captions: 3 data rows give 4 grid rows, and 0 give 2, so row 1
    // still exists for fuellung_beenden to select.
    g->zeilen_anzahl_setzen(std::max<int>(2, static_cast<int>(zeilen.size()) + 1));
    int zeile = 1;
    for (const QStringList& r : zeilen) {
        // A row shorter than the grid leaves its remaining cells unwritten.
        for (int c = 0; c < r.size(); ++c) g->zelle_setzen(c, zeile, r[c]);
        ++zeile;
    }
    treffer_anzahl = static_cast<int>(zeilen.size());
}

bool TDiagrammListe::fuellung_beenden(const std::vector<SpaltenTyp>& typen, const QString& sortier_spalte,
                                      Sortierrichtung richtung, bool leer, const QString& leer_text) {
    fuellung_abschliessen(rahmen_, typen, sortier_spalte, richtung);
    FilterGrid1->zeile_waehlen(1);
    // The cursor is restored before the message, so the box does not open under the wait cursor.
    // The caller decides `leer`; it is not derived from treffer_anzahl. On false
    // diagrammliste_oeffnen deletes the window.
    QApplication::restoreOverrideCursor();
    if (leer) {
        meldung(leer_text, MeldungArt::Information);
        return false;
    }
    show();
    raise();
    activateWindow();
    return true;
}

void bewertete_zelle_malen(ZellMalen& m, const ZellZustand& zu, std::uint32_t farbe) {
    if (zu.ausgewaehlt) {
        // Selection wins over the rating: the cell loses its rating colour and bold font, so the
        // selected row looks uniform. The cast is needed because the record stores colours signed.
        m.pinsel = QBrush(windows_farbe(static_cast<std::uint32_t>(farb_satz.haupttabelle_farbe)));
        m.font.setBold(false);
    } else {
        m.pinsel = QBrush(windows_farbe(farbe));
        m.font.setBold(true);
    }
}
