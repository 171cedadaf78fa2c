#include "visits/tk_r_bearbeiten.h"
#include "storage/dateiarten.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cstring>

#include "appearance/farben.h"
#include "appearance/fensterfarben.h"
#include "appearance/tabellenstil.h"
#include "platform/gui/hilfe.h"
#include "platform/gui/tfiltergrid.h"
#include "platform/meldung.h"
#include "storage/buch.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/haus.h"
#include "storage/satz_datei.h"
#include "visits/aufenthalt_liste.h"
#include "visits/besuch_suche.h"
#include "visits/besuche_haken.h"
#include "visits/buch_tabelle.h"
#include "visits/fensterteile.h"
#include "visits/tabellenteile.h"
#include "visits/tform21.h"
#include "visits/tsu_krh.h"

namespace {

constexpr int kDetailSpalten = 51;
constexpr int kBehandlungZeilen = 7, kLaborZeilen = 4, kMediZeilen = 12;

// Stay label slot k (1..21).
QString slot(int k) { return kor_menue_satz.beschriftung[k - 1].get(); }

void zeilen_eintragen(TFilterGrid* grid, const QList<QStringList>& zeilen) {
    for (int r = 0; r < zeilen.size(); ++r)
        for (int i = 0; i < zeilen[r].size(); ++i) grid->zelle_setzen(i + 1, r + 1, zeilen[r][i]);
}

}  // namespace

std::function<void()>& TK_R_bearbeiten::satz_bearbeiten() {
    static std::function<void()> f;
    return f;
}

TK_R_bearbeiten::TK_R_bearbeiten(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("TK_R_bearbeiten"));
    setWindowTitle(QStringLiteral("Krankenhaus/Reha bearbeiten /ansehen"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    hilfe_kontext_setzen(800);
    // The table has no key handling of its own.
    tasten_navigation_setzen(false);

    auto grid = [this](const char* name, bool sortierbar) {
        auto* g = new TFilterGrid(this);
        g->setObjectName(QString::fromLatin1(name));
        g->titel_sortierung_setzen(sortierbar);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        return g;
    };
    FilterGrid1 = grid("FilterGrid1", true);
    FilterGrid1->sortier_richtung_setzen(Sortierrichtung::Absteigend);
    FilterGrid2 = grid("FilterGrid2", false);
    FilterGrid3 = grid("FilterGrid3", false);
    FilterGrid4 = grid("FilterGrid4", false);

    GroupBox1 = new QGroupBox(QStringLiteral("Bemerkung"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setStyleSheet(QStringLiteral("QGroupBox::title { color: #800000; }"));
    Memo1 = new QPlainTextEdit(GroupBox1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKeine));
    auto* memo_lay = new QVBoxLayout(GroupBox1);
    memo_lay->setContentsMargins(6, 4, 6, 6);
    memo_lay->addWidget(Memo1);
    GroupBox1->setFixedHeight(110);

    // Receives the cells of a clicked row; never shown.
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->hide();

    auto* band = new QWidget(this);
    auto* band_lay = new QHBoxLayout(band);
    band_lay->setContentsMargins(0, 0, 0, 0);
    band_lay->setSpacing(4);
    auto* links = new QVBoxLayout;
    links->setSpacing(4);
    links->addWidget(FilterGrid4);
    links->addWidget(FilterGrid2);
    links->addStretch(1);
    band_lay->addLayout(links, 1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(FilterGrid3);
    rechts->addStretch(1);
    band_lay->addLayout(rechts, 1);

    auto* unten = new QWidget(this);
    auto* unten_lay = new QVBoxLayout(unten);
    unten_lay->setContentsMargins(0, 4, 0, 0);
    unten_lay->setSpacing(4);
    unten_lay->addWidget(band);
    unten_lay->addWidget(GroupBox1);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    auto* leiste = new QHBoxLayout(Panel1);
    leiste->setContentsMargins(8, 6, 8, 6);
    leiste->setSpacing(5);
    Button1 = new QPushButton(QStringLiteral("Bearbeiten >>"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Beenden"), Panel1);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("Hilfe"), Panel1);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4 = new QPushButton(QStringLiteral("Export nach *.csv"), Panel1);
    Button4->setObjectName(QStringLiteral("Button4"));
    leiste->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) {
        b->setAutoDefault(false);
        b->setMinimumSize(120, 28);
        leiste->addWidget(b);
    }
    leiste->addStretch(1);

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(4, 4, 4, 0);
    haupt->setSpacing(4);
    // Spare height goes to the table.
    haupt->addWidget(FilterGrid1, 1);
    haupt->addWidget(unten);
    haupt->addWidget(Panel1);

    FilterGrid1->spalten_anzahl_setzen(kAufenthaltSpalten);
    FilterGrid1->zeilen_anzahl_setzen(2);
    titel_setzen(QStringLiteral("Beschwerden"));
    zeilen_hoehe(19);
    Button1->setEnabled(false);

    connect(FilterGrid1, &TFilterGrid::klick, this, &TK_R_bearbeiten::FilterGrid1Click);
    connect(FilterGrid1, &TFilterGrid::doppelklick, this, &TK_R_bearbeiten::FilterGrid1DblClick);
    connect(Button1, &QPushButton::clicked, this, &TK_R_bearbeiten::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TK_R_bearbeiten::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TK_R_bearbeiten::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TK_R_bearbeiten::Button4Click);

    // The window covers the desktop's work area, its frame included.
    arbeitsflaeche_fuellen();
}

// ---- Looks ----

void TK_R_bearbeiten::draw_style() {
    for (TFilterGrid* g : {FilterGrid1, FilterGrid2, FilterGrid3, FilterGrid4}) liste_stylen(g);
    const TFarb_satz& f = farb_satz;
    QPalette p = Memo1->palette();
    p.setColor(QPalette::Base, farbe(f.liste_farbe));
    p.setColor(QPalette::Text, farbe(f.liste_schriftfarbe));
    Memo1->setPalette(p);
}

void TK_R_bearbeiten::NewColFeatures(TFilterGrid* grd, int aCol, const QString& fdname, const QString& ftname,
                                     int tausr, const QColor& dacl, const QColor& ftcl, const QColor& tcol,
                                     const QColor& tscl, int fdsize, int ftsize) {
    buch_spalte_aussehen(grd, aCol, ftname, ftsize, fdname, fdsize, tscl, tcol, ftcl, dacl, tausr);
}

void TK_R_bearbeiten::NewColFeatures1(TFilterGrid* grd, int acol, QChar typ, int ausr) {
    grd->spalte_typ_setzen(acol, ausr, typ);
}

void TK_R_bearbeiten::spalten_aussehen(TFilterGrid* grid) { buch_spalten_aussehen(grid); }

void TK_R_bearbeiten::zeilen_hoehe(int vorgabe) {
    const int h = stamm_satz.spaltenhoehe > 10 ? stamm_satz.spaltenhoehe : vorgabe;
    for (TFilterGrid* g : {FilterGrid1, FilterGrid2, FilterGrid3, FilterGrid4}) g->zeilen_hoehe_setzen(h);
    // The treatment grid is 8.4 rows high; the others show all their rows.
    FilterGrid4->setFixedHeight(static_cast<int>(h * 8.4));
    ganz_hoch(FilterGrid2, kLaborZeilen, h);
    ganz_hoch(FilterGrid3, kMediZeilen, h);
}

// ---- Detail grids ----

void TK_R_bearbeiten::titel_setzen(const QString& medi_titel) {
    FilterGrid4->spalten_anzahl_setzen(kDetailSpalten);
    FilterGrid4->zeilen_anzahl_setzen(kBehandlungZeilen);
    FilterGrid4->leeren();
    for (int i = 1; i < kDetailSpalten; ++i) FilterGrid4->titel_setzen(i, slot(12) + u' ' + QString::number(i));
    for (int r = 1; r < kBehandlungZeilen; ++r) FilterGrid4->zelle_setzen(0, r, slot(11 + r));

    FilterGrid2->spalten_anzahl_setzen(kDetailSpalten);
    FilterGrid2->zeilen_anzahl_setzen(kLaborZeilen);
    FilterGrid2->leeren();
    for (int i = 1; i < kDetailSpalten; ++i) FilterGrid2->titel_setzen(i, QStringLiteral("Labor ") + QString::number(i));
    for (int r = 1; r < kLaborZeilen; ++r) FilterGrid2->zelle_setzen(0, r, kLaborZeilenTitel[r - 1]);

    FilterGrid3->spalten_anzahl_setzen(kDetailSpalten);
    FilterGrid3->zeilen_anzahl_setzen(kMediZeilen);
    FilterGrid3->leeren();
    for (int i = 1; i < kDetailSpalten; ++i)
        FilterGrid3->titel_setzen(i, QStringLiteral("Medikament ") + QString::number(i));
    const QStringList titel = medi_zeilen_titel(medi_titel);
    for (int r = 1; r < kMediZeilen; ++r) FilterGrid3->zelle_setzen(0, r, titel[r - 1]);
}

void TK_R_bearbeiten::details_laden(const TBuch_satz& s) {
    zeilen_eintragen(FilterGrid4, behandlungs_zeilen(s));
    if (const auto lab = labor_verknuepft(s.kennung, Verknuepft::Erster)) zeilen_eintragen(FilterGrid2, labor_zeilen(*lab));
    if (const auto med = medi_verknuepft(s.kennung, Verknuepft::Erster)) zeilen_eintragen(FilterGrid3, medi_zeilen(*med));
}

// ---- Fills ----

bool TK_R_bearbeiten::tabelle_einrichten() {
    haupt_zuruecktreten();
    draw_style();
    setWindowTitle(QStringLiteral("Krankenhaus/Reha bearbeiten/ansehen"));
    buch_pruefen();
    auswahl_code = 8;
    if (datensatz_anzahl < 1) {
        meldung(kKeineBuchdaten, MeldungArt::Information);
        FilterGrid1->breiten_anpassen();
        return false;
    }
    return true;
}

void TK_R_bearbeiten::fuellen(bool suche, const std::function<bool(const TBuch_satz&)>& filter) {
    zeilen_zaehler_ = 0;
    treffer_anzahl = 0;
    details_geladen_ = false;
    details_geladen = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    draw_style();
    FilterGrid1->spalten_anzahl_setzen(kAufenthaltSpalten);
    FilterGrid1->zeilen_anzahl_setzen(2);
    Button2->setVisible(true);
    Button2->setEnabled(true);
    zeilen_hoehe(19);

    FilterGrid1->leeren();
    const QStringList titel = aufenthalt_titel(kor_menue_satz);
    for (int c = 0; c < kAufenthaltSpalten; ++c) FilterGrid1->titel_setzen(c, titel[c]);
    titel_setzen(slot(5));
    GroupBox1->setTitle(slot(17));
    Memo1->clear();

    datensatz_nr = 0;
    const SatzDatei datei(buch_datei(endung::kSal), static_cast<int>(sizeof(TBuch_satz)));
    if (datei.existiert()) {
        TBuch_satz s;
        // A read error ends the scan; the rows found so far stay.
        datei.durchlaufen([&](int n, const char* p) {
            std::memcpy(&s, p, sizeof s);
            if (s.satz_art != TBuch_satz::kAufenthalt || !filter(s)) return true;
            if (treffer_anzahl >= 1) FilterGrid1->zeilen_anzahl_setzen(FilterGrid1->zeilen_anzahl() + 1);
            ++zeilen_zaehler_;
            ++treffer_anzahl;
            const QStringList zeile = aufenthalt_zeile(s, n);
            for (int c = 0; c < kAufenthaltSpalten; ++c) FilterGrid1->zelle_setzen(c, zeilen_zaehler_, zeile[c]);
            if (!details_geladen_) {
                // Note and details of one stay: the first listed.
                Memo1->setPlainText(bemerkung_text(s));
                details_laden(s);
                details_geladen_ = true;
                details_geladen = 1;
            }
            return true;
        });
    }

    for (TFilterGrid* g : {FilterGrid1, FilterGrid2, FilterGrid3, FilterGrid4}) spalten_aussehen(g);
    Memo1->setFont(satz_font(farb_satz.liste_schrift.get(), farb_satz.liste_schriftgroesse));
    for (int c = 0; c < kAufenthaltSpalten; ++c) {
        const AufenthaltSpaltenArt a = aufenthalt_spalten_art(c);
        NewColFeatures1(FilterGrid1, c, a.typ, a.ausrichtung);
    }
    for (TFilterGrid* g : {FilterGrid2, FilterGrid3, FilterGrid4})
        for (int c = 0; c < kDetailSpalten; ++c) NewColFeatures1(g, c, u' ', kLinks);

    if (!suche) {
        // Newest first when the window is first used; the date type sorts by the calendar.
        FilterGrid1->sortier_spalten_setzen(QStringList{QStringLiteral("Datum")});
        FilterGrid1->sortieren();
    } else {
        FilterGrid1->sortier_spalten_setzen(QStringList{});
    }
    for (TFilterGrid* g : {FilterGrid2, FilterGrid3, FilterGrid4}) g->clearSelection();
    for (TFilterGrid* g : {FilterGrid1, FilterGrid2, FilterGrid3, FilterGrid4}) {
        g->spalten_info_anwenden();
        g->breiten_anpassen();
    }
    QApplication::restoreOverrideCursor();

    if (treffer_anzahl < 1) {
        meldung(kKeineAufenthalte, MeldungArt::Information);
        if (!isVisible()) haupt_zurueckkehren();
    } else {
        FilterGrid1->zeile_waehlen(1);
        show();
        raise();
        activateWindow();
    }
    FilterGrid1->breiten_anpassen();
}

void TK_R_bearbeiten::daten_ansehen() {
    fuellen(false, [](const TBuch_satz&) { return true; });
}

void TK_R_bearbeiten::daten_suchen() {
    Aufenthaltsanfrage a;
    a.art = such_art;
    a.begriff = such_begriff;
    a.vergleich = such_vergleich;
    a.exakt = kh_exakte_suche();
    fuellen(true, [a](const TBuch_satz& s) { return aufenthalt_gefunden(s, a); });
}

void TK_R_bearbeiten::datei_einlesen() {
    const int n = datensatz_nr == 0 ? 1 : datensatz_nr;
    zeilen_hoehe(21);
    titel_setzen(QStringLiteral("Beschwerden"));
    if (const auto s = buch_satz_lesen(n)) {
        lese_satz = *s;
        Memo1->setPlainText(bemerkung_text(*s));
        if (s->satz_art == TBuch_satz::kAufenthalt) details_laden(*s);
    }
    for (TFilterGrid* g : {FilterGrid2, FilterGrid4}) {
        spalten_aussehen(g);
        g->breiten_anpassen();
    }
    FilterGrid1->breiten_anpassen();
}

// ---- Handlers ----

void TK_R_bearbeiten::FilterGrid1Click() {
    const int zeile = std::max(1, FilterGrid1->aktuelle_zeile());
    const QStringList zellen = FilterGrid1->zeile_texte(zeile);
    ListBox1->clear();
    ListBox1->addItems(zellen);
    const QString t = blank_trimmen(zellen.value(0));
    datensatz_nr = t.toInt();
    Button1->setEnabled(datensatz_nr >= 1 && satz_bearbeiten() != nullptr);
    if (!t.isEmpty()) datei_einlesen();
}

void TK_R_bearbeiten::FilterGrid1DblClick() {
    const QString t = gewaehlte_kennung(FilterGrid1);
    datensatz_nr = t.toInt();
    if (t.isEmpty()) return;
    datei_einlesen();
    Button1Click();
}

void TK_R_bearbeiten::Button1Click() { zum_editor(this, FilterGrid1, satz_bearbeiten(), &kor_menue_lesen); }

void TK_R_bearbeiten::Button2Click() {
    close();
    haupt_erneuern();
}

void TK_R_bearbeiten::Button3Click() {
    if (auswahl_code == 8 || auswahl_code == 2) hilfe_zeigen(800);
}

void TK_R_bearbeiten::Button4Click() {
    tabelle_exportieren(FilterGrid1, 1, 11, this);
}

void TK_R_bearbeiten::done(int r) {
    // Every way of closing: the main window shows its data again unless an editor opened us.
    if (aufruf_aus_editor != 1) haupt_zurueckkehren();
    TFenster::done(r);
}

// ---- The one window ----

namespace {
QPointer<TK_R_bearbeiten>& instanz() {
    static QPointer<TK_R_bearbeiten> f;
    return f;
}
}  // namespace

TK_R_bearbeiten* k_r_bearbeiten() {
    if (!instanz()) instanz() = new TK_R_bearbeiten;
    return instanz();
}

void k_r_bearbeiten_freigeben() { delete instanz().data(); }
