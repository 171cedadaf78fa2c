/*
 * Lists the book's lab records in an upper grid and shows the entries and the remark of one of
 * them below it. daten_ansehen fills the list in one pass through the file and the detail from the
 * first record. A click turns the row into a record number, stores it in the shared labor_satz_nr
 * and reads that record from the file for the detail. The same number tells the record editor what
 * to open, so it must be set before Button1Click goes on.
 */
#include "labs/tlab_anz.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>
#include <cstring>

#include "appearance/fensterfarben.h"
#include "appearance/listen_teile.h"
#include "appearance/tabellenstil.h"
#include "labs/labor_haken.h"
#include "labs/tlab_aend.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/listen_fenster.h"
#include "platform/gui/listen_fuellung.h"
#include "platform/gui/hilfe.h"
#include "platform/gui/modal.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/labor.h"
#include "storage/satz_datei.h"

namespace {
// The detail grid has a caption column plus 50 entries, and a title row plus the rows for name,
// reference value and result with its unit.
constexpr int kSpalten = 7, kDetailSpalten = 51, kDetailZeilen = 4;

Tlab_anz*& zeiger() {
    static Tlab_anz* f = nullptr;
    return f;
}
}  // namespace

Tlab_anz* Tlab_anz::instanz() {
    if (!zeiger()) zeiger() = new Tlab_anz;
    return zeiger();
}

void Tlab_anz::freigeben() {
    delete zeiger();
    zeiger() = nullptr;
}

Tlab_anz::Tlab_anz(QWidget* parent)
    : TFenster(parent), rahmen1_(new TFilterGrid, Zeilenfamilie::C), rahmen2_(new TFilterGrid, Zeilenfamilie::C) {
    listenfenster_einrichten(this, QStringLiteral("lab_anz"), QStringLiteral("Laborwerte bearbeiten/ansehen"));
    FilterGrid1 = listen_grid(rahmen1_, 1);
    FilterGrid2 = listen_grid(rahmen2_, 2, false);
    FilterGrid2->setSelectionMode(QAbstractItemView::NoSelection);
    QSplitter* teiler = teiler_bauen();
    knopfleiste_bauen();
    auto* haupt = randlose_spalte(this);
    haupt->addWidget(teiler, 1);
    haupt->addWidget(Panel1);
    FilterGrid1->spalten_anzahl_setzen(kSpalten);
    // One title row and one empty row, the least the list keeps even without records.
    FilterGrid1->zeilen_anzahl_setzen(2);
    FilterGrid2->spalten_anzahl_setzen(kDetailSpalten);
    FilterGrid2->zeilen_anzahl_setzen(kDetailZeilen);
    // Stays off until a click has chosen a record.
    Button1->setEnabled(false);
    verbindungen();
    beim_zeigen_zentrieren(false);
    arbeitsflaeche_fuellen();
}

QSplitter* Tlab_anz::teiler_bauen() {
    GroupBox1 = bemerkung_box(this, &Memo1);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* unten = new QWidget(this);
    auto* unten_lay = new QVBoxLayout(unten);
    unten_lay->setContentsMargins(0, 0, 0, 0);
    unten_lay->addWidget(FilterGrid2);
    unten_lay->addWidget(GroupBox1, 1);
    auto* teiler = new QSplitter(Qt::Vertical, this);
    teiler->setChildrenCollapsible(false);
    teiler->addWidget(FilterGrid1);
    teiler->addWidget(unten);
    teiler->setStretchFactor(0, 3);
    teiler->setStretchFactor(1, 1);
    return teiler;
}

void Tlab_anz::knopfleiste_bauen() {
    auto knopf = [this](int n, const char* text) { return leisten_knopf(this, n, QString::fromUtf8(text)); };
    Button1 = knopf(1, "Bearbeiten >>");
    Button2 = knopf(2, "Beenden");
    Button3 = knopf(3, "Hilfe");
    Button4 = knopf(4, "Export nach *.csv");
    Panel1 = knopfleiste(this, {Button1, Button2, Button3, Button4});
}

void Tlab_anz::verbindungen() {
    connect(FilterGrid1, &TFilterGrid::klick, this, &Tlab_anz::FilterGrid1Click);
    connect(FilterGrid1, &TFilterGrid::doppelklick, this, &Tlab_anz::FilterGrid1DblClick);
    connect(Button1, &QPushButton::clicked, this, &Tlab_anz::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tlab_anz::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tlab_anz::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Tlab_anz::Button4Click);
}

void Tlab_anz::zeilen_hoehe() {
    // A stored height counts only above 10: 24 gives 24, while 10 or 0 gives the default of 19.
    const int h = stamm_satz.spaltenhoehe > 10 ? stamm_satz.spaltenhoehe : 19;
    FilterGrid1->zeilen_hoehe_setzen(h);
    detail_hoehe_setzen(FilterGrid2, kDetailZeilen, h);
}

void Tlab_anz::daten_ansehen() {
    treffer_anzahl = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    liste_stylen(FilterGrid1);
    liste_stylen(FilterGrid2);
    zeilen_hoehe();
    TFilterGrid* g = FilterGrid1;
    // The rows of the last opening go; new rows are filled fresh.
    fuellung_vorbereiten(g);
    Button2->setEnabled(true);
    const char* titel[kSpalten] = {" Nr. ", "Patient", "Fachrichtung", "Arzt", "Beschwerden", "Datum", "Kennnummer"};
    for (int c = 0; c < kSpalten; ++c) g->titel_setzen(c, QString::fromUtf8(titel[c]));

    bool erster = true;
    SatzDatei datei(lab_pfad(), sizeof(TLabor_satz));
    if (!aktives_buch.isEmpty() && datei.existiert()) {
        // No record is chosen after filling; the first click sets the number.
        labor_satz_nr = 0;
        // Row 0 holds the titles, so record n goes into row n and 5 records need 6 rows; an empty
        // file still gets 2.
        g->zeilen_anzahl_setzen(std::max(2, datei.anzahl() + 1));
        datei.durchlaufen([&](int n, const char* p) {
            TLabor_satz s;
            std::memcpy(&s, p, sizeof s);
            // The record number is written into column 0 as text, so a row still names its record
            // after the list has been sorted by date. The cells follow the order of titel.
            const QString zellen[kSpalten] = {
                QString::number(n), s.patient.get(), s.fachrichtung.get(),      s.arzt.get(),
                s.diagnose.get(),   s.datum.get(),   QString::number(s.kennung)};
            for (int c = 0; c < kSpalten; ++c) g->zelle_setzen(c, n, zellen[c]);
            ++treffer_anzahl;
            // The detail starts with the first record in file order, whichever row the sorting
            // puts on top.
            if (erster) {
                detail_fuellen(s, true);
                erster = false;
            }
            return true;
        });
    }
    rahmen1_.spalten_standard(false);
    // Runs after all rows are in, as it sorts them. The list needs one type and alignment per
    // column in title order, and the sort column is named by its title, so renaming "Datum" above
    // means changing it here too.
    fuellung_abschliessen(rahmen1_,
                          {{u'I', kRechts},
                           {u' ', kLinks},
                           {u' ', kLinks},
                           {u' ', kLinks},
                           {u' ', kLinks},
                           {u'D', kMitte},
                           {u'I', kMitte}},
                          QStringLiteral("Datum"), Sortierrichtung::Absteigend);
    liste_vorne_zeigen(this, g);
}

void Tlab_anz::detail_fuellen(const TLabor_satz& s, bool erster) {
    TFilterGrid* g = FilterGrid2;
    g->setUpdatesEnabled(false);
    g->leeren();
    g->zeilen_anzahl_setzen(kDetailZeilen);
    for (int i = 1; i < kDetailSpalten; ++i) g->titel_setzen(i, QStringLiteral("Labor ") + QString::number(i));
    // The flag affects only the row captions: one wording for the fill on opening, another after a
    // click.
    const QStringList zeilen_titel = erster ? QStringList{QStringLiteral("Laborbezeichnung"),
                                                          QStringLiteral("Referenzwert"), QStringLiteral("Laborwert")}
                                            : QStringList{QStringLiteral("Bezeichnung"), QStringLiteral("Referenzwert"),
                                                          QStringLiteral("Laborwerte")};
    for (int r = 1; r < kDetailZeilen; ++r) g->zelle_setzen(0, r, zeilen_titel[r - 1]);
    // Column i shows array element i - 1, so "Labor 1" is element 0 and "Labor 50" element 49.
    for (int i = 1; i < kDetailSpalten; ++i) {
        g->zelle_setzen(i, 1, s.laborbezeichnung[i - 1].get());
        g->zelle_setzen(i, 2, s.referenzwert[i - 1].get());
        // Result and unit are joined by a blank. If both are empty the cell stays empty instead of
        // holding that lone blank; a unit without a result keeps the blank in front.
        g->zelle_setzen(i, 3,
                        (s.laborwert[i - 1].get() + u' ' + s.masseinheit[i - 1].get()).trimmed().isEmpty()
                            ? QString()
                            : s.laborwert[i - 1].get() + u' ' + s.masseinheit[i - 1].get());
    }
    QString b = bemerkung_lesen(s);
    // The stored remark uses two characters for a line break, the text field one.
    b.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Memo1->setPlainText(b);
    rahmen2_.spalten_standard(true);
    fuellung_abschliessen(rahmen2_, std::vector<SpaltenTyp>(kDetailSpalten, {u' ', kLinks}), QString(),
                          Sortierrichtung::Aufsteigend, false);
}

void Tlab_anz::datei_einlesen() {
    // Without a chosen record the first one is taken. If the read fails, the detail keeps what it
    // showed before.
    const int nr = labor_satz_nr == 0 ? 1 : labor_satz_nr;
    if (const auto s = lab_satz_lesen(nr)) detail_fuellen(*s, false);
}

void Tlab_anz::FilterGrid1Click() {
    // A result below 1 means the click hit no record: the detail stays as it is and editing is
    // switched off.
    labor_satz_nr = rahmen1_.FilterGrid1Click();
    datensatz_nr = labor_satz_nr;
    if (labor_satz_nr > 0) datei_einlesen();
    Button1->setEnabled(labor_satz_nr > 0);
}

void Tlab_anz::FilterGrid1DblClick() {
    // Chooses the row first, so the editor opens the record that was double-clicked and not an
    // earlier choice.
    FilterGrid1Click();
    if (labor_satz_nr > 0) Button1Click();
}

void Tlab_anz::Button1Click() {
    if (labor_satz_nr < 1) return;
    hide();
    labor_zuruecktreten();
    // Tells the editor that it was not opened from the visit editor, so on leaving it gives
    // control back to the main window and refreshes it. This and vorbereiten must come before
    // modal_zeigen, which shows the prepared window.
    aufruf_aus_editor = 0;
    TLab_aend* e = TLab_aend::instanz();
    e->vorbereiten();
    modal_zeigen(e);
}

void Tlab_anz::Button2Click() {
    close();
    // Comes after close(), whose closeEvent has already given control back, so the main window is
    // refreshed once the list is gone.
    labor_erneuern();
}

void Tlab_anz::Button3Click() {
    // The help page depends on how the list was opened; with other codes the button does nothing.
    if (auswahl_code == 8)
        hilfe_zeigen(3650);
    else if (auswahl_code == 2)
        hilfe_zeigen(800);
}

void Tlab_anz::Button4Click() { rahmen1_.exportieren(this, daten_pfad, 1, kSpalten - 1); }

void Tlab_anz::closeEvent(QCloseEvent* e) {
    // Covers the title bar as well as "Beenden". The hide() in Button1Click sends no close event,
    // so the main window is not given back while the editor takes over.
    labor_zurueckkehren();
    TFenster::closeEvent(e);
}
