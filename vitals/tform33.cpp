/*
 * Shows stored peak-flow records in a sortable grid above a chart and leads on to the editor, the
 * export and the screenshot. pef_liste_zeigen and pef_liste_zeitraum_zeigen create the window,
 * apply the chart switch and then have fuellen read, filter, fill, sort and show. When fuellen
 * returns false the window was not shown, and its caller deletes it. The chosen record travels in
 * the global datensatz_nr, where 0 stands for no choice yet. While the grid paints, zeilen_farbe
 * looks up the references that fuellen kept under the record number.
 */
#include "tform33.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "appearance/farben.h"
#include "appearance/fensterfarben.h"
#include "appearance/tabellenstil.h"
#include "messreihen.h"
#include "pef_schmerz_bild.h"
#include "pef_schmerz_texte.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/dialoge.h"
#include "platform/gui/tdiagramm.h"
#include "platform/meldung.h"
#include "platform/modal.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/stamm.h"
#include "storage/zeitraum.h"
#include "tform333.h"
#include "vitals_haken.h"
#include "vitals_texte.h"

using namespace pef_schmerz_text;

namespace {
constexpr int kDiagrammHoehe = 304;
// The positions are relied on elsewhere: zeilen_farbe takes column 0 as the record number, 4 and 5
// as the two values and 6 to 10 as the levels, and the type table in fuellen follows the same
// order. Moving a title means changing those places too.
const char* const kTitel[12] = {" Nr. ",         "Datum",         "Tageszeit", "Zeit",    "Wert v. Medi.",
                                "Wert n. Medi.", "Auswurf",       "Husten",    "Atemnot", "Anstrengung",
                                "Zus.Sprühst.",  "Bemerkung"};
// The export leaves out the record number, hence 11 titles instead of 12.
const char* const kExportTitel[11] = {"Datum",   "Tageszeit", "Zeit",        "Wert v. Mediz.", "Wert n. Mediz.",
                                      "Auswurf", "Husten",    "Atemnot",     "Anstrengung",    "Zus. Sprüst.",
                                      "Bemerkung"};
const QString kBildFilter = QStringLiteral("Alle (*.bmp;)|*.bmp;|Bitmaps (*.bmp)|*.bmp");
}  // namespace

Tform33::Tform33(QWidget* parent) : TFenster(parent), rahmen_(new TFilterGrid, Zeilenfamilie::C) {
    setObjectName(QStringLiteral("form33"));
    setWindowTitle(QStringLiteral("PEF-Werte bearbeiten"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    hilfe_kontext_setzen(1120);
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
    FilterGrid1->spalten_anzahl_setzen(12);
    FilterGrid1->zeilen_anzahl_setzen(2);
    FilterGrid1->zeilen_farbe_setzen([this](TFilterGrid& g, ZellMalen& m, int s, int z, const ZellZustand& zu) {
        zeilen_farbe(g, m, s, z, zu);
    });
    Chart1 = new TDiagramm(Panel2);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setFixedHeight(kDiagrammHoehe);
    mitte->addWidget(FilterGrid1, 1);
    mitte->addWidget(Chart1);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel1->setAutoFillBackground(true);
    Panel1->setFixedHeight(45);
    auto* leiste = new QHBoxLayout(Panel1);
    leiste->setContentsMargins(8, 4, 8, 4);
    leiste->setSpacing(5);
    Button1 = leisten_knopf(Panel1, 1, QStringLiteral("Bearbeiten >>"));
    Button2 = leisten_knopf(Panel1, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(Panel1, 3, QStringLiteral("Hilfe"));
    Button4 = leisten_knopf(Panel1, 4, QStringLiteral("Export nach *.csv"));
    Button5 = leisten_knopf(Panel1, 5, QStringLiteral("Screenshot"));
    CheckBox1 = new QCheckBox(QStringLiteral("Diagramm ausschalten"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    leiste->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button3, Button4, Button5}) {
        b->setMinimumWidth(120);
        leiste->addWidget(b);
    }
    leiste->addStretch(1);
    leiste->addWidget(CheckBox1);

    auto* haupt = randlose_spalte(this);
    haupt->addWidget(Panel2, 1);
    haupt->addWidget(Panel1);

    // Wheel events of a scroll area arrive at its viewport, so the filter has to sit there and not
    // on the grid itself.
    FilterGrid1->viewport()->installEventFilter(this);
    connect(FilterGrid1, &TFilterGrid::klick, this, &Tform33::FilterGrid1Click);
    connect(FilterGrid1, &TFilterGrid::doppelklick, this, &Tform33::FilterGrid1Click);
    connect(Button1, &QPushButton::clicked, this, &Tform33::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tform33::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button4, &QPushButton::clicked, this, &Tform33::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &Tform33::Button5Click);
    connect(CheckBox1, &QCheckBox::toggled, this, &Tform33::CheckBox1Click);

    beim_zeigen_zentrieren(false);
    arbeitsflaeche_fuellen();
}

const Diagramm& Tform33::diagramm() const { return Chart1->beschreibung(); }

// Brings chart, check box and caption in line with the switch in the master data. A value other
// than 0 or 1 leaves all three as they are.
void Tform33::CheckBox_lesen() {
    // toggled also fires when code sets the box. Without the blocker, setChecked would run
    // CheckBox1Click and save the master data merely because the switch was being displayed.
    const QSignalBlocker sperre(CheckBox1);
    if (stamm_satz.diagramm_pef == 0) {
        Chart1->hide();
        CheckBox1->setChecked(false);
        CheckBox1->setText(QStringLiteral("Diagramm einschalten"));
    } else if (stamm_satz.diagramm_pef == 1) {
        Chart1->show();
        CheckBox1->setChecked(true);
        CheckBox1->setText(QStringLiteral("Diagramm ausschalten"));
    }
}

// A new setting stays only if it could be saved. When a change from 1 to 0 fails, the old 1 goes
// back into stamm_satz and CheckBox_lesen ticks the box again.
void Tform33::CheckBox1Click() {
    const int alt = stamm_satz.diagramm_pef;
    stamm_satz.diagramm_pef = CheckBox1->isChecked() ? 1 : 0;
    if (!stamm_speichern()) {
        stamm_satz.diagramm_pef = alt;
        meldung(vitals_text::kDiagrammSchalterFehler, MeldungArt::Fehler);
    }
    CheckBox_lesen();
}

bool Tform33::daten_ansehen() { return fuellen(false); }
bool Tform33::Pef_werte_suchen() { return fuellen(true); }

// Common path of the full list and the period search. The window is shown as the last step, so an
// empty result gives a message but no blank window.
bool Tform33::fuellen(bool suche) {
    treffer_anzahl = 0;
    datensatz_nr = 0;
    referenzen_.clear();
    TFilterGrid* g = FilterGrid1;
    liste_stylen(g, true);
    rahmen_.draw_style(g->stil());
    if (stamm_satz.spaltenhoehe > 0) g->zeilen_hoehe_setzen(stamm_satz.spaltenhoehe);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    g->setUpdatesEnabled(false);
    g->zeilen_anzahl_setzen(1);
    g->leeren();
    Button2->setEnabled(true);
    Button2->show();
    for (int c = 0; c < 12; ++c) g->titel_setzen(c, QString::fromUtf8(kTitel[c]));

    int anzahl = 0;
    // A failed read becomes an empty list and ends in the same message as a series without
    // records. The count goes into datensatz_anzahl before the period filter; treffer_anzahl is
    // taken after it.
    std::vector<PefWert> werte = pef_lesen(reihen_pfad(Reihenart::Pef), &anzahl).value_or(std::vector<PefWert>{});
    datensatz_anzahl = anzahl;
    if (suche) {
        // A record whose date (or year) does not read is passed over; the others count.
        std::erase_if(werte, [](const PefWert& w) { return !im_zeitraum(w.satz.datum.get().trimmed()).value_or(false); });
    }
    // Row 0 holds the titles. Three records give 4 rows; none still gives 2, so row 1 exists for
    // the selection below.
    g->zeilen_anzahl_setzen(std::max<int>(2, static_cast<int>(werte.size()) + 1));
    int zeile = 1;
    for (const PefWert& w : werte) {
        const QStringList z = pef_zellen(w, suche);
        for (int c = 0; c < z.size(); ++c) g->zelle_setzen(c, zeile, z[c]);
        // Kept by record number and not by row, because sorting moves the rows while column 0 goes
        // along with them.
        referenzen_.insert(w.nr, {w.satz.referenz_vor, w.satz.referenz_nach});
        ++zeile;
    }
    treffer_anzahl = static_cast<int>(werte.size());
    Chart1->zeichnen(pef_listen_diagramm(werte, stamm_satz, farb_satz, suche));

    rahmen_.spalten_standard(true);
    struct Typ {
        QChar typ;
        int ausr;
    };
    // Entry c gives type and alignment of column c in kTitel, so both tables must keep the same
    // length and order.
    const Typ typen[12] = {{u'I', kRechts}, {u'D', kMitte}, {u' ', kLinks},  {u' ', kMitte},
                           {u'C', kRechts}, {u'C', kRechts}, {u'C', kRechts}, {u'C', kRechts},
                           {u'C', kRechts}, {u'C', kRechts}, {u'C', kRechts}, {u' ', kLinks}};
    for (int c = 0; c < 12; ++c) rahmen_.NewColFeatures1(c, typen[c].ausr, typen[c].typ);
    g->setUpdatesEnabled(true);
    // From here on the row order no longer follows werte. Selecting row 1 has to come after the
    // sort, or another record than the topmost would be selected.
    rahmen_.fuellung_abschliessen(QStringLiteral("Datum"), Sortierrichtung::Absteigend);
    g->zeile_waehlen(1);
    QApplication::restoreOverrideCursor();

    if (werte.empty()) {
        meldung(suche ? kPefZeitraumLeer : kPefLeer, MeldungArt::Information);
        return false;
    }
    show();
    raise();
    activateWindow();
    return true;
}

// The frame paints the cell first; the rating then replaces brush and weight in columns 4 to 10,
// provided the colour switch is 1. Title row and other columns keep the frame's colours.
void Tform33::zeilen_farbe(TFilterGrid& g, ZellMalen& m, int spalte, int zeile, const ZellZustand& zu) const {
    rahmen_.FilterGrid1RowColorProc(g, m, spalte, zeile, zu);
    if (zeile < 1 || stamm_satz.farbschalter_pef != 1 || spalte < 4 || spalte > 10) return;
    // A cell that is no number is rated like 0.
    const int v = pef_ganzzahl(g.zelle(spalte, zeile)).value_or(0);
    std::optional<std::uint32_t> farbe;
    if (spalte <= 5) {
        // Each row against its own record's references.
        const auto ref = referenzen_.value(pef_ganzzahl(g.zelle(0, zeile)).value_or(0));
        // A record number missing from referenzen_ yields the pair 0, 0.
        const PefGrenzen gr = pef_grenzen(spalte == 4 ? ref.first : ref.second);
        farbe = pef_zonen_farbe(pef_zone_tabelle(v, gr), stamm_satz);
    } else if (v >= 0 && v <= 4) {
        // Levels have colours for 0 to 4. Column 10 can hold more, since the entry allows up to 10
        // there; a 7 keeps the frame's colour.
        farbe = pef_stufen_farbe(v, stamm_satz);
    }
    if (!farbe) return;
    // A selected cell shows the table's main colour in normal weight, so the selection stays
    // visible over the rating.
    if (zu.ausgewaehlt) {
        m.pinsel = QBrush(windows_farbe(static_cast<std::uint32_t>(farb_satz.haupttabelle_farbe)));
        m.font.setBold(false);
    } else {
        m.pinsel = QBrush(windows_farbe(*farbe));
        m.font.setBold(true);
    }
}

void Tform33::FilterGrid1Click() { datensatz_nr = rahmen_.FilterGrid1Click(); }

// Without a choice the topmost row counts, which after filling is the newest record. TForm333
// receives no record as an argument, so the number must stand in datensatz_nr before the editor is
// created. Both windows go through deleteLater, as this slot still runs inside a signal of this
// window's own button.
void Tform33::Button1Click() {
    if (datensatz_nr == 0) datensatz_nr = pef_ganzzahl(FilterGrid1->zelle(0, 1)).value_or(0);
    beendet_ = true;
    hide();
    vitals_zuruecktreten();
    auto* e = new TForm333;
    fenster_faerben(e);
    e->ausgeben();
    modal_zeigen(e);
    e->deleteLater();
    deleteLater();
}

// beendet_ is set before close, so closeEvent skips its own branch and vitals_erneuern runs once.
void Tform33::Button2Click() {
    beendet_ = true;
    close();
    deleteLater();
    vitals_erneuern();
}

bool Tform33::eventFilter(QObject* o, QEvent* e) {
    // Each turn of the wheel first selects the first row; the grid then scrolls as usual.
    if (o == FilterGrid1->viewport() && e->type() == QEvent::Wheel && FilterGrid1->zeilen_anzahl() > 1)
        FilterGrid1->zeile_waehlen(1);
    return TFenster::eventFilter(o, e);
}

void Tform33::closeEvent(QCloseEvent* e) {
    // The title-bar close does what "Beenden" does.
    if (!beendet_) {
        beendet_ = true;
        deleteLater();
        vitals_erneuern();
    }
    TFenster::closeEvent(e);
}

void Tform33::Button4Click() {
    const QString ziel =
        csv_dateiname(datei_speichern_dialog(QStringLiteral("Speichern unter"), daten_pfad, kExportFilter, this));
    // No file name ends the export without a message.
    if (ziel.isEmpty()) return;
    QString kopf;
    // The separator follows the last title as well: "Datum#Tageszeit#" up to "Bemerkung#".
    for (const char* t : kExportTitel) kopf += QString::fromUtf8(t) + u'#';
    QStringList zeilen{kopf};
    // The lines come from the grid and not from the file, so after a period search the export
    // covers the records found.
    zeilen += FilterGrid1->export_zeilen(1, 11, 1);
    if (!export_schreiben(ziel, zeilen)) {
        meldung(export_fehler_meldung(ziel), MeldungArt::Fehler);
        return;
    }
    meldung(kExportiert, MeldungArt::Information);
}

void Tform33::Button5Click() { (void)bildschirmfoto_speichern(this, kBildFilter); }

// The window has no parent to delete it. It removes itself with deleteLater when it ends, or the
// caller deletes it if nothing was shown.
Tform33* pef_liste_neu() {
    auto* w = new Tform33;
    w->setWindowTitle(QStringLiteral("PEF-Werte bearbeiten/ansehen"));
    fenster_faerben(w);
    return w;
}

bool pef_liste_zeigen() {
    const int anzahl = reihe_satzanzahl(reihen_pfad(Reihenart::Pef), static_cast<int>(sizeof(TPef_satz)));
    // A negative count is stored as 0 in the global.
    datei_satzanzahl = std::max(anzahl, 0);
    if (anzahl < 1) {
        meldung(vitals_text::kKeineDaten, MeldungArt::Information);
        vitals_erneuern();
        return false;
    }
    liste_art = 2;
    Tform33* w = pef_liste_neu();
    // Must precede daten_ansehen, which shows the window; the chart is then already switched on or
    // off.
    w->CheckBox_lesen();
    if (!w->daten_ansehen()) {
        delete w;
        vitals_erneuern();
        return false;
    }
    // fuellen has reset datensatz_nr to 0; this call takes over the row it selected.
    w->FilterGrid1Click();
    w->FilterGrid1->setFocus();
    return true;
}

void pef_liste_zeitraum_zeigen() {
    Tform33* w = pef_liste_neu();
    w->CheckBox_lesen();
    if (!w->Pef_werte_suchen()) {
        delete w;
        vitals_erneuern();
    }
}
