#include "messlisten.h"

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
#include "blutdruck_dialoge.h"
#include "blutzucker_dialoge.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/tdiagramm.h"
#include "platform/meldung.h"
#include "platform/modal.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/stamm.h"
#include "storage/zeitraum.h"
#include "vitals_diagramme.h"
#include "vitals_haken.h"
#include "vitals_texte.h"

using namespace vitals_text;

namespace {
constexpr int kDiagrammHoehe = 289;

const QStringList& titel_von(Reihenart art) {
    static const QStringList druck{QStringLiteral(" Nr. "),       QStringLiteral("Datum"),
                                   QStringLiteral("Zeit"),        QStringLiteral("Oberer Wert"),
                                   QStringLiteral("Unterer Wert"), QStringLiteral("Puls"),
                                   QStringLiteral("Bemerkung")};
    static const QStringList zucker{QStringLiteral(" Nr. "),   QStringLiteral("Datum"),    QStringLiteral("Zeit"),
                                    QStringLiteral("Wert"),    QStringLiteral("Einheit"),  QStringLiteral("Tageszeit"),
                                    QStringLiteral("Tendenz"), QStringLiteral("Bemerkung")};
    return art == Reihenart::Blutdruck ? druck : zucker;
}
}  // namespace

TMessliste::TMessliste(Reihenart art, QWidget* parent)
    : TFenster(parent), art_(art), rahmen_(new TFilterGrid, Zeilenfamilie::B) {
    const bool druck = art == Reihenart::Blutdruck;
    setObjectName(druck ? QStringLiteral("form22") : QStringLiteral("form23"));
    setWindowTitle(druck ? QStringLiteral("Blutdruckwerte bearbeiten") : QStringLiteral("Blutzuckerwerte bearbeiten"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    hilfe_kontext_setzen(druck ? 1050 : 1100);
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
    FilterGrid1->spalten_anzahl_setzen(static_cast<int>(titel_von(art).size()));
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
    auto* leiste = new QHBoxLayout(Panel1);
    leiste->setContentsMargins(8, 6, 8, 6);
    Button1 = leisten_knopf(Panel1, 1, QStringLiteral("Bearbeiten >>"));
    Button2 = leisten_knopf(Panel1, 2, QStringLiteral("Beenden"));
    Button3 = leisten_knopf(Panel1, 3, QStringLiteral("Hilfe"));
    Button4 = leisten_knopf(Panel1, 4, QStringLiteral("Export nach *.csv"));
    CheckBox1 = new QCheckBox(QStringLiteral("Diagramm ausschalten"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    leiste->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) leiste->addWidget(b);
    leiste->addStretch(1);
    leiste->addWidget(CheckBox1);

    auto* haupt = randlose_spalte(this);
    haupt->addWidget(Panel2, 1);
    haupt->addWidget(Panel1);

    connect(FilterGrid1, &TFilterGrid::klick, this, &TMessliste::FilterGrid1Click);
    connect(FilterGrid1, &TFilterGrid::doppelklick, this, &TMessliste::FilterGrid1DblClick);
    connect(Button1, &QPushButton::clicked, this, &TMessliste::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TMessliste::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFenster::hilfe_oeffnen);
    connect(Button4, &QPushButton::clicked, this, &TMessliste::Button4Click);
    connect(CheckBox1, &QCheckBox::toggled, this, &TMessliste::CheckBox1Click);

    beim_zeigen_zentrieren(false);
    arbeitsflaeche_fuellen();
}

const Diagramm& TMessliste::diagramm() const { return Chart1->beschreibung(); }

int& TMessliste::schalter() const {
    return art_ == Reihenart::Blutdruck ? stamm_satz.diagramm_blutdruck : stamm_satz.diagramm_blutzucker;
}

void TMessliste::CheckBox_lesen() {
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

void TMessliste::CheckBox1Click() {
    const int alt = schalter();
    schalter() = CheckBox1->isChecked() ? 1 : 0;
    if (!stamm_speichern()) {
        schalter() = alt;
        meldung(kDiagrammSchalterFehler, MeldungArt::Fehler);
    }
    CheckBox_lesen();
}

bool TMessliste::daten_ansehen() { return fuellen(false); }
bool TMessliste::daten_suchen() { return fuellen(true); }

bool TMessliste::fuellen(bool suche) {
    treffer_anzahl = 0;
    datensatz_nr = 0;
    TFilterGrid* g = FilterGrid1;
    liste_stylen(g, art_ == Reihenart::Blutdruck);
    rahmen_.draw_style(g->stil());
    if (stamm_satz.spaltenhoehe > 0) g->zeilen_hoehe_setzen(stamm_satz.spaltenhoehe);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    g->setUpdatesEnabled(false);
    g->zeilen_anzahl_setzen(1);
    g->leeren();
    Button2->setEnabled(true);
    Button2->show();
    const QStringList& titel = titel_von(art_);
    for (int c = 0; c < titel.size(); ++c) g->titel_setzen(c, titel[c]);

    const QString pfad = reihen_pfad(art_);
    std::vector<QStringList> zeilen;
    int anzahl = 0;
    if (art_ == Reihenart::Blutdruck) {
        auto werte = blutdruck_lesen(pfad, &anzahl).value_or(std::vector<BlutdruckWert>{});
        std::reverse(werte.begin(), werte.end());  // read from the last to the first
        if (suche)
            werte.erase(std::remove_if(werte.begin(), werte.end(),
                                       [](const BlutdruckWert& w) { return !im_zeitraum(w.datum); }),
                        werte.end());
        for (const BlutdruckWert& w : werte) zeilen.push_back(blutdruck_zellen(w));
        Chart1->zeichnen(blutdruck_listen_diagramm(werte, stamm_satz, farb_satz, suche));
    } else {
        auto werte = blutzucker_lesen(pfad, &anzahl).value_or(std::vector<BlutzuckerWert>{});
        if (suche)
            werte.erase(std::remove_if(werte.begin(), werte.end(),
                                       [](const BlutzuckerWert& w) { return !im_zeitraum(w.datum); }),
                        werte.end());
        // Newest date first; readings of one date in ascending time.
        std::stable_sort(werte.begin(), werte.end(),
                         [](const BlutzuckerWert& a, const BlutzuckerWert& b) { return a.datum > b.datum; });
        for (const BlutzuckerWert& w : werte) zeilen.push_back(blutzucker_zellen(w));
        Chart1->zeichnen(blutzucker_listen_diagramm(werte, stamm_satz, farb_satz, suche));
    }
    datensatz_anzahl = anzahl;
    g->zeilen_anzahl_setzen(std::max<int>(2, static_cast<int>(zeilen.size()) + 1));
    int zeile = 1;
    for (const QStringList& z : zeilen) {
        for (int c = 0; c < z.size(); ++c) g->zelle_setzen(c, zeile, z[c]);
        ++zeile;
    }
    treffer_anzahl = static_cast<int>(zeilen.size());

    rahmen_.spalten_standard(true);
    struct Typ {
        QChar typ;
        int ausr;
    };
    const std::vector<Typ> druck{{u'I', kRechts}, {u'D', kMitte}, {u' ', kMitte}, {u'I', kMitte},
                                 {u'I', kMitte},  {u'I', kMitte}, {u' ', kLinks}};
    const std::vector<Typ> zucker{{u'I', kRechts}, {u'D', kMitte}, {u' ', kMitte}, {u'I', kMitte},
                                  {u' ', kMitte},  {u' ', kMitte}, {u' ', kLinks}, {u' ', kLinks}};
    const std::vector<Typ>& typen = art_ == Reihenart::Blutdruck ? druck : zucker;
    for (int c = 0; c < static_cast<int>(typen.size()); ++c) rahmen_.NewColFeatures1(c, typen[c].ausr, typen[c].typ);
    g->setUpdatesEnabled(true);
    // The rows stand in their order already; no sort.
    rahmen_.fuellung_abschliessen(QString(), Sortierrichtung::Absteigend);
    g->zeile_waehlen(1);
    QApplication::restoreOverrideCursor();

    if (zeilen.empty()) {
        const QString text = art_ == Reihenart::Blutdruck ? (suche ? kBlutdruckZeitraumLeer : kBlutdruckLeer)
                                                          : (suche ? kBlutzuckerZeitraumLeer : kBlutzuckerLeer);
        meldung(text, MeldungArt::Information);
        return false;
    }
    show();
    raise();
    activateWindow();
    return true;
}

void TMessliste::zeilen_farbe(TFilterGrid& g, ZellMalen& m, int spalte, int zeile, const ZellZustand& zu) const {
    rahmen_.FilterGrid1RowColorProc(g, m, spalte, zeile, zu);
    if (zeile < 1 || (spalte != 3 && !(spalte == 4 && art_ == Reihenart::Blutdruck))) return;
    const bool druck = art_ == Reihenart::Blutdruck;
    if ((druck ? stamm_satz.farbschalter_blutdruck : stamm_satz.farbschalter_blutzucker) != 1) return;
    const auto wert = dezimal_lesen(g.zelle(spalte, zeile));
    if (!wert) return;
    const int band = druck ? (spalte == 3 ? blutdruck_band_oben(*wert, stamm_satz) : blutdruck_band_unten(*wert, stamm_satz))
                           : blutzucker_band(*wert, stamm_satz);
    if (band < 1) return;
    m.schrift = windows_farbe(static_cast<std::uint32_t>(farb_satz.haupttabelle_schriftfarbe));
    if (zu.ausgewaehlt) {
        m.pinsel = QBrush(windows_farbe(static_cast<std::uint32_t>(farb_satz.haupttabelle_farbe)));
        m.font.setBold(false);
    } else {
        m.pinsel = QBrush(windows_farbe(static_cast<std::uint32_t>(stamm_satz.bewertung_farbe[band - 1])));
        m.font.setBold(true);
    }
}

void TMessliste::FilterGrid1Click() { datensatz_nr = rahmen_.FilterGrid1Click(); }
void TMessliste::FilterGrid1DblClick() { datensatz_nr = rahmen_.FilterGrid1Click(); }

void TMessliste::Button1Click() {
    if (datensatz_nr == 0) datensatz_nr = FilterGrid1->zelle(0, 1).trimmed().toInt();
    const Reihenart art = art_;
    beendet_ = true;
    hide();
    vitals_zuruecktreten();
    if (art == Reihenart::Blutdruck) {
        auto* e = new TForm222;
        fenster_faerben(e);
        e->ausgeben();
        modal_zeigen(e);
        e->deleteLater();
    } else {
        auto* e = new TForm223;
        fenster_faerben(e);
        e->ausgeben();
        modal_zeigen(e);
        e->deleteLater();
    }
    deleteLater();
}

void TMessliste::Button2Click() {
    beendet_ = true;
    close();
    deleteLater();
    vitals_erneuern();
}

void TMessliste::closeEvent(QCloseEvent* e) {
    if (!beendet_) {
        beendet_ = true;
        deleteLater();
        vitals_erneuern();
    }
    TFenster::closeEvent(e);
}

void TMessliste::Button4Click() { rahmen_.exportieren(this, daten_pfad, 1, FilterGrid1->columnCount() - 1); }

TMessliste* messliste_neu(Reihenart art) {
    TMessliste* w = art == Reihenart::Blutdruck ? static_cast<TMessliste*>(new Tform22) : new Tform23;
    w->setWindowTitle(art == Reihenart::Blutdruck ? QStringLiteral("Blutdruckwerte bearbeiten/ansehen")
                                                  : QStringLiteral("Blutzuckerwerte bearbeiten/ansehen"));
    fenster_faerben(w);
    return w;
}

bool messliste_zeigen(Reihenart art) {
    const int anzahl = reihe_satzanzahl(reihen_pfad(art), reihen_dateiart(art).satzgroesse);
    datei_satzanzahl = std::max(anzahl, 0);
    if (anzahl < 1) {
        meldung(kKeineDaten, MeldungArt::Information);
        vitals_erneuern();
        return false;
    }
    liste_art = art == Reihenart::Blutdruck ? 2 : 7;
    vitals_zuruecktreten();
    TMessliste* w = messliste_neu(art);
    w->CheckBox_lesen();
    if (!w->daten_ansehen()) {
        delete w;
        vitals_erneuern();
        return false;
    }
    w->FilterGrid1Click();
    w->FilterGrid1->setFocus();
    return true;
}

void messliste_zeitraum_zeigen(Reihenart art) {
    TMessliste* w = messliste_neu(art);
    w->CheckBox_lesen();
    if (!w->daten_suchen()) {
        delete w;
        vitals_erneuern();
        return;
    }
    w->FilterGrid1Click();
    w->FilterGrid1->setFocus();
}
