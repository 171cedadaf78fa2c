/*
 * Builds the lab series window and fills it for the label in the global gewaehlte_bezeichnung.
 * Both daten_ansehen and daten_suchen fetch a hit list and hand it to fuellen, which writes the
 * table, draws the chart from the same hits and shows the window when there is at least one. A
 * click in the grid puts the record number into the global datensatz_nr, and Button1Click carries
 * it on to the editor. The chart switch lives in stamm_satz, so it outlasts the window. A new
 * window needs CheckBox_lesen before it is filled, so that chart and check box already match the
 * stored switch when it appears.
 */
#include "tlaborwerte.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "appearance/farben.h"
#include "appearance/fensterfarben.h"
#include "appearance/tabellenstil.h"
#include "labor_diagramm.h"
#include "labor_haken.h"
#include "labor_texte.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdiagramm.h"
#include "platform/meldung.h"
#include "platform/modal.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/stamm.h"
#include "tlab_aend.h"

namespace {
constexpr int kSpalten = 9;
constexpr int kDiagrammHoehe = 289;

// Label k of the visit fields; a label not set up yet reads as the field's plain name.
QString feld_titel(int k, const char* vorgabe) {
    // k counts from 1 while the array counts from 0: label 2 is beschriftung[1]. A label of blanks
    // counts as not set up.
    const QString t = daten_menue_satz.beschriftung[k - 1].get();
    return t.trimmed().isEmpty() ? QString::fromUtf8(vorgabe) : t;
}
}  // namespace

// The frame rahmen_ is initialised before any panel exists, so its grid starts without a parent
// and is put under Panel2 in the body, which makes it part of the window's widget tree.
TLaborwerte::TLaborwerte(QWidget* parent) : TFenster(parent), rahmen_(new TFilterGrid, Zeilenfamilie::B) {
    setObjectName(QStringLiteral("Laborwerte"));
    setWindowTitle(QStringLiteral("Laborwerte ansehen"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    hilfe_kontext_setzen(1660);
    tasten_navigation_setzen(false);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* mitte = new QVBoxLayout(Panel2);
    mitte->setContentsMargins(0, 0, 0, 0);
    mitte->setSpacing(0);
    FilterGrid1 = rahmen_.grid();
    FilterGrid1->setParent(Panel2);
    FilterGrid1->setObjectName(QStringLiteral("FilterGrid1"));
    FilterGrid1->titel_sortierung_setzen(true);
    FilterGrid1->spalten_anzahl_setzen(kSpalten);
    FilterGrid1->zeilen_anzahl_setzen(2);
    Chart1 = new TDiagramm(Panel2);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    // The chart has a fixed height and the grid the stretch, so hiding the chart in CheckBox_lesen
    // gives its 289 pixels to the table.
    Chart1->setFixedHeight(kDiagrammHoehe);
    mitte->addWidget(FilterGrid1, 1);
    mitte->addWidget(Chart1);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel1->setAutoFillBackground(true);
    auto* leiste = new QHBoxLayout(Panel1);
    leiste->setContentsMargins(8, 6, 8, 6);
    auto knopf = [this](int n, const char* text) { return leisten_knopf(Panel1, n, QString::fromUtf8(text)); };
    Button1 = knopf(1, "Bearbeiten");
    Button2 = knopf(2, "Beenden");
    Button3 = knopf(3, "Hilfe");
    Button4 = knopf(4, "Export nach *.csv");
    CheckBox1 = new QCheckBox(QStringLiteral("Diagramm einschalten."), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    leiste->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) leiste->addWidget(b);
    leiste->addStretch(1);
    leiste->addWidget(CheckBox1);

    auto* haupt = randlose_spalte(this);
    haupt->addWidget(Panel2, 1);
    haupt->addWidget(Panel1);

    connect(FilterGrid1, &TFilterGrid::klick, this, &TLaborwerte::FilterGrid1Click);
    connect(FilterGrid1, &TFilterGrid::doppelklick, this, &TLaborwerte::FilterGrid1DblClick);
    connect(Button1, &QPushButton::clicked, this, &TLaborwerte::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TLaborwerte::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button4, &QPushButton::clicked, this, &TLaborwerte::Button4Click);
    connect(CheckBox1, &QCheckBox::toggled, this, &TLaborwerte::CheckBox1Click);
    // Stays disabled until FilterGrid1Click reads a record number of at least 1.
    Button1->setEnabled(false);

    // The window covers the desktop's work area from its top left corner.
    beim_zeigen_zentrieren(false);
    arbeitsflaeche_fuellen();
}

const Diagramm& TLaborwerte::diagramm() const { return Chart1->beschreibung(); }

// Any stored value other than 0 or 1 leaves chart, box and caption as they are.
void TLaborwerte::CheckBox_lesen() {
    // setChecked would emit toggled and so run CheckBox1Click, which stores the master data again.
    // The blocker keeps this a pure display update.
    const QSignalBlocker sperre(CheckBox1);
    if (stamm_satz.diagramm_labor == 0) {
        Chart1->hide();
        CheckBox1->setChecked(false);
        CheckBox1->setText(QStringLiteral("Diagramm einschalten"));
    } else if (stamm_satz.diagramm_labor == 1) {
        Chart1->show();
        CheckBox1->setChecked(true);
        CheckBox1->setText(QStringLiteral("Diagramm ausschalten"));
    }
}

void TLaborwerte::CheckBox1Click() {
    const int alt = stamm_satz.diagramm_labor;
    stamm_satz.diagramm_labor = CheckBox1->isChecked() ? 1 : 0;
    if (!stamm_speichern()) {
        // The switch stays as stored; the box shows it again.
        stamm_satz.diagramm_labor = alt;
        meldung(labor_text::kDiagrammSchalterFehler, MeldungArt::Fehler);
    }
    CheckBox_lesen();
}

bool TLaborwerte::daten_ansehen() { return fuellen(labor_treffer(gewaehlte_bezeichnung), false); }

bool TLaborwerte::daten_suchen() { return fuellen(labor_treffer(gewaehlte_bezeichnung, true), true); }

// Returns false on an empty hit list after showing the message. The window is then left hidden but
// alive, and the caller has to release it.
bool TLaborwerte::fuellen(const std::vector<LaborTreffer>& treffer, bool zeitraum) {
    treffer_anzahl = 0;
    TFilterGrid* g = FilterGrid1;
    liste_stylen(g);
    rahmen_.draw_style(g->stil());
    if (stamm_satz.spaltenhoehe > 0) g->zeilen_hoehe_setzen(stamm_satz.spaltenhoehe);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Painting is held back while rows, captions and column types change, and is switched on again
    // before the final sort.
    g->setUpdatesEnabled(false);
    // Shrinking to the caption row before clearing drops the rows of an earlier filling.
    g->zeilen_anzahl_setzen(1);
    g->leeren();
    g->zeilen_anzahl_setzen(2);
    Button2->setEnabled(true);
    Button2->show();

    const QStringList titel =
        zeitraum
            ? QStringList{QStringLiteral("  Nr.  "),          QStringLiteral("Datum"),
                          QStringLiteral("Laborbezeichnung"), QStringLiteral("Wert"),
                          QStringLiteral("Referenzwert"),     QStringLiteral("Arzt"),
                          QStringLiteral("Fachrichtung"),     QStringLiteral("Diagnose"),
                          QStringLiteral("Kennnummer")}
            : QStringList{QStringLiteral("  Nr.  "),     QStringLiteral("Datum"),        QStringLiteral("Bezeichnung"),
                          QStringLiteral("Wert"),        QStringLiteral("Referenzwert"), feld_titel(2, "Arzt"),
                          feld_titel(1, "Fachrichtung"), feld_titel(3, "Diagnose"),      QStringLiteral("Kennnummer")};
    for (int c = 0; c < kSpalten; ++c) g->titel_setzen(c, titel[c]);
    // Row 0 holds the captions, so 3 hits need 4 rows, with data in rows 1 to 3. With no hits the
    // grid still keeps 2 rows, one of them blank.
    g->zeilen_anzahl_setzen(std::max<int>(2, static_cast<int>(treffer.size()) + 1));
    int zeile = 1;
    for (const LaborTreffer& t : treffer) {
        const QStringList z = labor_reihen_zellen(t, zeitraum);
        for (int c = 0; c < kSpalten; ++c) g->zelle_setzen(c, zeile, z[c]);
        ++zeile;
    }
    treffer_anzahl = static_cast<int>(treffer.size());

    // Drawn even while the chart is hidden, so switching it on later needs no more than show().
    Chart1->zeichnen(labor_diagramm(treffer, gewaehlte_bezeichnung, stamm_satz.diagramm_typ, zeitraum, farb_satz));

    // Column 0 in the caption colours, the others the frame's standard; then types.
    rahmen_.spalten_standard(true);
    {
        SpaltenInfo& s0 = g->spalte(0);
        s0.dat_schrift = g->stil().daten_schrift;
    }
    struct Typ {
        QChar typ;
        int ausr;
    };
    const Typ reihe[kSpalten] = {{u'I', kRechts}, {u'D', kMitte}, {u' ', kLinks}, {u'C', kRechts}, {u' ', kRechts},
                                 {u' ', kLinks},  {u' ', kLinks}, {u'I', kMitte}, {u'I', kMitte}};
    const Typ such[kSpalten] = {{u'I', kRechts}, {u'D', kMitte}, {u' ', kLinks}, {u' ', kRechts}, {u'C', kRechts},
                                {u' ', kLinks},  {u' ', kLinks}, {u' ', kLinks}, {u'I', kMitte}};
    // Type and alignment belong to column positions. A change to the column order in titel or in
    // labor_reihen_zellen needs the same change in both tables.
    for (int c = 0; c < kSpalten; ++c) {
        const Typ& t = zeitraum ? such[c] : reihe[c];
        rahmen_.NewColFeatures1(c, t.ausr, t.typ);
    }
    g->setUpdatesEnabled(true);
    if (zeitraum)
        rahmen_.fuellung_abschliessen(QStringLiteral("  Nr.  "), Sortierrichtung::Aufsteigend);
    else
        rahmen_.fuellung_abschliessen(QStringLiteral("Datum"), Sortierrichtung::Absteigend);
    // Selects the first row after sorting. It does not set datensatz_nr;
    // laborwerte_zeitraum_zeigen calls FilterGrid1Click for that.
    g->zeile_waehlen(1);
    // Restored before the message below, so the user does not answer it under a wait cursor. Each
    // setOverrideCursor needs exactly one restore.
    QApplication::restoreOverrideCursor();

    if (treffer.empty()) {
        meldung(zeitraum ? labor_text::kZeitraumLeer : labor_text::kReiheLeer, MeldungArt::Information);
        return false;
    }
    show();
    raise();
    activateWindow();
    return true;
}

void TLaborwerte::FilterGrid1Click() {
    datensatz_nr = rahmen_.FilterGrid1Click();
    Button1->setEnabled(datensatz_nr >= 1);
}

void TLaborwerte::FilterGrid1DblClick() { datensatz_nr = rahmen_.FilterGrid1Click(); }

// The number is copied first, because datensatz_nr is a global that the calls in between could
// change. The editor gets it through labor_satz_nr, which must be set before vorbereiten.
void TLaborwerte::Button1Click() {
    const int nr = datensatz_nr;
    hide();
    labor_zuruecktreten();
    TLab_aend* e = TLab_aend::instanz();
    labor_satz_nr = nr;
    aufruf_aus_editor = 0;
    e->vorbereiten();
    modal_zeigen(e);
    deleteLater();
}

void TLaborwerte::Button2Click() {
    close();
    // deleteLater rather than delete: this runs inside a signal of the window's own button, and
    // the object must survive until control is back in the event loop.
    deleteLater();
    labor_erneuern();
}

void TLaborwerte::Button4Click() { rahmen_.exportieren(this, daten_pfad, 0, kSpalten - 1); }

TLaborwerte* laborwerte_neu() {
    auto* w = new TLaborwerte;
    // Closing does not delete the window. Button1Click and Button2Click release it with
    // deleteLater, and laborwerte_zeitraum_zeigen deletes it when nothing was found.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->setWindowTitle(QStringLiteral("Laborwerte ansehen"));
    return w;
}

void laborwerte_zeitraum_zeigen() {
    TLaborwerte* w = laborwerte_neu();
    w->CheckBox_lesen();
    if (w->daten_suchen()) {
        // Row 1 is already selected by fuellen; this call reads its record number and enables
        // Button1 without a click by the user.
        w->FilterGrid1Click();
        w->FilterGrid1->setFocus();
    } else {
        // The window was not shown and no handler of it is running, so it can be deleted at once.
        delete w;
        labor_erneuern();
    }
}
