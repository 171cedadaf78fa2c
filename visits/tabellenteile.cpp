/*
 * Builds the common frame of the table windows and carries a chosen row over to the record editor.
 * A derived window first calls the helpers that create grids, remark and button bar, and then
 * verbindungen, which connects the widgets they made. A double click or plain Enter on FilterGrid1
 * stores the row's number in the global datensatz_nr, loads that record through datei_einlesen and
 * goes on to Button1Click. The global aufruf_aus_editor joins opening and closing: zum_editor sets
 * it, and done reads it to decide whether the main window comes back.
 */
#include "visits/tabellenteile.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "appearance/fensterfarben.h"
#include "visits/buch_tabelle.h"

#include "appearance/farben.h"
#include "appearance/tabellenstil.h"
#include "platform/gui/tlistenrahmen.h"
#include "storage/buch.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "visits/besuch_suche.h"
#include "visits/besuche_haken.h"
#include "visits/fensterteile.h"

void buch_spalte_aussehen(TFilterGrid* grid, int spalte, const QString& kopf_name, int kopf_groesse,
                          const QString& daten_name, int daten_groesse, const QColor& kopf_schrift,
                          const QColor& kopf_farbe, const QColor& daten_schrift, const QColor& daten_farbe,
                          int kopf_ausrichtung) {
    // The braces fill the look by position: caption font, data font, then caption text, caption
    // background, data text and data background. Four neighbouring values are plain colours, so a
    // swapped pair still compiles and shows up only on screen. The look is just stored here; the
    // caller runs spalten_info_anwenden once its columns are set.
    spalte_aussehen_setzen(grid, spalte,
                           {satz_font(kopf_name, kopf_groesse), satz_font(daten_name, daten_groesse), kopf_schrift,
                            kopf_farbe, daten_schrift, daten_farbe, kopf_ausrichtung});
}

void buch_spalten_aussehen(TFilterGrid* grid) {
    const TFarb_satz& f = farb_satz;
    const QString kopf = f.liste_kopf_schrift.get(), daten = f.liste_schrift.get();
    for (int c = 0; c < grid->spalten_anzahl(); ++c) {
        // Column 0 takes font, size and background from the caption, so the row titles look like a
        // header, while its text colour stays that of the list.
        const bool nr = c == 0;
        buch_spalte_aussehen(grid, c, kopf, f.liste_kopf_schriftgroesse, nr ? kopf : daten,
                             nr ? f.liste_kopf_schriftgroesse : f.liste_schriftgroesse,
                             farbe(f.liste_kopf_schriftfarbe), farbe(f.liste_kopf_farbe), farbe(f.liste_schriftfarbe),
                             farbe(nr ? f.liste_kopf_farbe : f.liste_farbe), kMitte);
    }
    grid->spalten_info_anwenden();
}

void ganz_hoch(TFilterGrid* grid, int zeilen, int hoehe) {
    // Rows plus both frame edges, the scroll bar's thickness and 2 pixels to spare. For example 4
    // rows of 20 with a frame of 1 and a scroll bar of 16 give 80 + 2 + 16 + 2 = 100.
    const int rahmen = 2 * grid->frameWidth();
    grid->setFixedHeight(zeilen * hoehe + rahmen + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2);
}

QString gewaehlte_kennung(const TFilterGrid* grid) {
    // Row 0 holds the titles, so a current row of 0 or below is raised to 1. In an empty table the
    // result is then whatever row 1 holds, possibly an empty text, which callers must expect.
    return blank_trimmen(grid->zelle(0, std::max(1, grid->aktuelle_zeile())));
}

void zum_editor(QDialog* tabelle, const TFilterGrid* grid, const std::function<void()>& editor,
                const std::function<void()>& vorher) {
    if (!editor) return;
    // Has to be set before the table closes: done looks for the value 1 and then leaves the main
    // window stepped back for the editor.
    aufruf_aus_editor = 1;
    haupt_zuruecktreten();
    if (vorher) vorher();
    // Earlier changes to the book are read in before the editor starts, so that it does not open
    // on outdated records.
    if (buch_geaendert == 1) buch_lesen();
    hausapotheke_auffrischen();
    // The number 0 means that no record is chosen; the id in row 1 then takes its place. toInt
    // gives 0 for an empty or non-numeric cell, so datensatz_nr can still be 0 afterwards.
    if (datensatz_nr == 0) datensatz_nr = blank_trimmen(grid->zelle(0, 1)).toInt();
    tabelle->close();
    editor();
}

void zeilen_eintragen(TFilterGrid* grid, const QList<QStringList>& zeilen) {
    // Both indexes move by one because row 0 and column 0 hold titles: zeilen[0][0] lands in
    // column 1, row 1. The grid must already have its size, and rows of different length are
    // allowed; cells without a value keep what they had.
    for (int r = 0; r < zeilen.size(); ++r)
        for (int i = 0; i < zeilen[r].size(); ++i) grid->zelle_setzen(i + 1, r + 1, zeilen[r][i]);
}

// ---- The table window ----

TTabellenfenster::TTabellenfenster(QWidget* parent, const char* name, const QString& titel) : TFenster(parent) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(titel);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    hilfe_kontext_setzen(800);
    // The table has no key handling of its own.
    tasten_navigation_setzen(false);
}

TFilterGrid* TTabellenfenster::grid_anlegen(const char* name, bool sortierbar) {
    auto* g = new TFilterGrid(this);
    g->setObjectName(QString::fromLatin1(name));
    g->titel_sortierung_setzen(sortierbar);
    return g;
}

void TTabellenfenster::bemerkung_bauen() {
    GroupBox1 = new QGroupBox(QStringLiteral("Bemerkung"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Memo1 = new QPlainTextEdit(GroupBox1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The remark is given the role kRolleKeine because its colours are set by hand in
    // bemerkung_faerben.
    Memo1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKeine));
    auto* lay = new QVBoxLayout(GroupBox1);
    lay->setContentsMargins(6, 4, 6, 6);
    lay->addWidget(Memo1);
}

QHBoxLayout* TTabellenfenster::knopfleiste_bauen(int breite, int hoehe, int abstand) {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    auto* leiste = new QHBoxLayout(Panel1);
    leiste->setContentsMargins(8, 6, 8, 6);
    // A negative spacing leaves the layout's own value untouched, whereas 0 really sets the
    // buttons edge to edge.
    if (abstand >= 0) leiste->setSpacing(abstand);
    auto knopf = [this](int nr, const QString& text) {
        auto* b = new QPushButton(text, Panel1);
        b->setObjectName(QStringLiteral("Button%1").arg(nr));
        return b;
    };
    Button1 = knopf(1, QStringLiteral("Bearbeiten >>"));
    Button2 = knopf(2, QStringLiteral("Beenden"));
    Button3 = knopf(3, QStringLiteral("Hilfe"));
    Button4 = knopf(4, QStringLiteral("Export nach *.csv"));
    leiste->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) {
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then
        // press one of them.
        b->setAutoDefault(false);
        b->setMinimumSize(breite, hoehe);
        leiste->addWidget(b);
    }
    // The row now holds stretch, four buttons, stretch. A caller that wants a further button
    // inside the centred group must insert it at index 5; a plain addWidget puts it to the right
    // of the last stretch.
    leiste->addStretch(1);
    return leiste;
}

void TTabellenfenster::verbindungen() {
    // The lambdas call the pure virtual slots, so the derived window's version runs. FilterGrid1
    // and the four buttons must exist by now.
    connect(FilterGrid1, &TFilterGrid::klick, this, [this] { FilterGrid1Click(); });
    connect(FilterGrid1, &TFilterGrid::doppelklick, this, &TTabellenfenster::FilterGrid1DblClick);
    FilterGrid1->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}

void TTabellenfenster::labor_medi_titel(const QString& medi_titel) {
    FilterGrid2->spalten_anzahl_setzen(kDetailSpalten);
    FilterGrid2->zeilen_anzahl_setzen(kLaborZeilen);
    FilterGrid2->leeren();
    // With 51 columns the titles run from 1 to 50; column 0 is kept for the row titles written in
    // the next loop. The sizes are set before the cells are written, and leeren comes before the
    // titles so that it cannot wipe them.
    for (int i = 1; i < kDetailSpalten; ++i) FilterGrid2->titel_setzen(i, QStringLiteral("Labor ") + QString::number(i));
    for (int r = 1; r < kLaborZeilen; ++r) FilterGrid2->zelle_setzen(0, r, kLaborZeilenTitel[r - 1]);

    FilterGrid3->spalten_anzahl_setzen(kDetailSpalten);
    FilterGrid3->zeilen_anzahl_setzen(kMediZeilen);
    FilterGrid3->leeren();
    for (int i = 1; i < kDetailSpalten; ++i)
        FilterGrid3->titel_setzen(i, QStringLiteral("Medikament ") + QString::number(i));
    // The list must hold at least kMediZeilen - 1 = 11 titles, as rows 1 to 11 read the entries 0
    // to 10.
    const QStringList titel = medi_zeilen_titel(medi_titel);
    for (int r = 1; r < kMediZeilen; ++r) FilterGrid3->zelle_setzen(0, r, titel[r - 1]);
}

void TTabellenfenster::bemerkung_faerben() {
    QPalette p = Memo1->palette();
    p.setColor(QPalette::Base, farbe(farb_satz.liste_farbe));
    p.setColor(QPalette::Text, farbe(farb_satz.liste_schriftfarbe));
    Memo1->setPalette(p);
}

void TTabellenfenster::bemerkung_schrift() {
    Memo1->setFont(satz_font(farb_satz.liste_schrift.get(), farb_satz.liste_schriftgroesse));
}

void TTabellenfenster::vorn_zeigen() {
    show();
    raise();
    activateWindow();
}

void TTabellenfenster::FilterGrid1DblClick() {
    const QString t = gewaehlte_kennung(FilterGrid1);
    // Set before datei_einlesen, which loads the record with this number. An empty row stops after
    // this line, so neither the load nor the editor runs.
    datensatz_nr = t.toInt();
    if (t.isEmpty()) return;
    datei_einlesen();
    Button1Click();
}

bool TTabellenfenster::eventFilter(QObject* o, QEvent* e) {
    if (o == FilterGrid1 && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Enter on the numeric keypad carries KeypadModifier, so that bit is masked out before the
        // test. Enter with Shift, Ctrl or Alt does not match and goes on to the base class.
        if (enter && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            FilterGrid1DblClick();
            // Returning true consumes the key, so neither the grid nor the dialog acts on it
            // again.
            return true;
        }
    }
    return TFenster::eventFilter(o, e);
}

void TTabellenfenster::done(int r) {
    if (aufruf_aus_editor != 1) haupt_zurueckkehren();
    TFenster::done(r);
}
