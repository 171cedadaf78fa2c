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
#include "koerperwert_dialoge.h"
#include "koerperwerte.h"
#include "platform/gui/tdiagramm.h"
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

TMessliste::TMessliste(Reihenart art, QWidget* parent)
    : TFenster(parent), art_(art), la_(listen_art(art)), rahmen_(new TFilterGrid, Zeilenfamilie::B) {
    setObjectName(QString::fromLatin1(la_.objekt));
    setWindowTitle(QString::fromUtf8(la_.titel));
    hilfe_kontext_setzen(la_.hilfe);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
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
    FilterGrid1->zeilen_anzahl_setzen(2);
    FilterGrid1->zeilen_farbe_setzen([this](TFilterGrid& g, ZellMalen& m, int s, int z, const ZellZustand& zu) {
        zeilen_farbe(g, m, s, z, zu);
    });
    Chart1 = new TDiagramm(Panel2);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setFixedHeight(la_.diagramm_hoehe);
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

std::int32_t& TMessliste::schalter() const { return stamm_satz.*la_.schalter; }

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
    const QStringList& t = la_.spalten_titel;
    g->spalten_anzahl_setzen(static_cast<int>(t.size()));
    for (int c = 0; c < t.size(); ++c) g->titel_setzen(c, t[c]);

    int anzahl = 0;
    const ListenArt::Inhalt inhalt = la_.lesen(suche, &anzahl);
    const std::vector<QStringList>& z = inhalt.zeilen;
    Chart1->zeichnen(inhalt.diagramm);
    datensatz_anzahl = anzahl;
    g->zeilen_anzahl_setzen(std::max<int>(2, static_cast<int>(z.size()) + 1));
    int zeile = 1;
    for (const QStringList& r : z) {
        for (int c = 0; c < r.size(); ++c) g->zelle_setzen(c, zeile, r[c]);
        ++zeile;
    }
    treffer_anzahl = static_cast<int>(z.size());

    rahmen_.spalten_standard(true);
    const std::vector<ListenArt::Spalte>& typen = suche && !la_.such_spalten.empty() ? la_.such_spalten : la_.spalten;
    for (int c = 0; c < static_cast<int>(typen.size()); ++c)
        rahmen_.NewColFeatures1(c, typen[c].ausrichtung, typen[c].typ);
    g->setUpdatesEnabled(true);
    // The rows stand in their order already; no sort.
    rahmen_.fuellung_abschliessen(QString(), Sortierrichtung::Absteigend);
    g->zeile_waehlen(1);
    QApplication::restoreOverrideCursor();

    if (z.empty()) {
        meldung(suche ? la_.zeitraum_leer : la_.leer, MeldungArt::Information);
        return false;
    }
    show();
    raise();
    activateWindow();
    return true;
}

void TMessliste::zeilen_farbe(TFilterGrid& g, ZellMalen& m, int spalte, int zeile, const ZellZustand& zu) const {
    rahmen_.FilterGrid1RowColorProc(g, m, spalte, zeile, zu);
    if (zeile < 1 || spalte < 1) return;
    const std::optional<std::uint32_t> farbe = la_.zell_farbe(spalte, g.zelle(spalte, zeile));
    if (!farbe) return;
    m.schrift = windows_farbe(static_cast<std::uint32_t>(farb_satz.haupttabelle_schriftfarbe));
    if (zu.ausgewaehlt) {
        m.pinsel = QBrush(windows_farbe(static_cast<std::uint32_t>(farb_satz.haupttabelle_farbe)));
        m.font.setBold(false);
    } else {
        m.pinsel = QBrush(windows_farbe(*farbe));
        m.font.setBold(true);
    }
}

void TMessliste::FilterGrid1Click() { datensatz_nr = rahmen_.FilterGrid1Click(); }
void TMessliste::FilterGrid1DblClick() { datensatz_nr = rahmen_.FilterGrid1Click(); }

void TMessliste::Button1Click() {
    if (datensatz_nr == 0) datensatz_nr = FilterGrid1->zelle(0, 1).trimmed().toInt();
    beendet_ = true;
    hide();
    vitals_zuruecktreten();
    la_.editor();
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

std::optional<double> zelle_als_zahl(const QString& text) {
    QString t;
    for (QChar c : text)
        if (c.isDigit() || c == u'-' || c == u'+' || c == u',' || c == u'.') t += c;
    t.remove(u'.');  // thousands points
    return dezimal_lesen(t.startsWith(u'+') ? t.mid(1) : t);
}

namespace {
std::optional<std::uint32_t> band_farbe(int band) {
    if (band < 1) return std::nullopt;
    return static_cast<std::uint32_t>(stamm_satz.bewertung_farbe[band - 1]);
}

template <typename Editor>
void editor_zeigen() {
    auto* e = new Editor;
    fenster_faerben(e);
    e->ausgeben();
    modal_zeigen(e);
    e->deleteLater();
}
}  // namespace

// ---- the kinds ----

namespace {

using Inhalt = ListenArt::Inhalt;

template <typename Wert>
void zeitraum_filtern(std::vector<Wert>& werte) {
    werte.erase(std::remove_if(werte.begin(), werte.end(), [](const Wert& w) { return !im_zeitraum(w.datum); }),
                werte.end());
}

Inhalt blutdruck_inhalt(bool suche, int* anzahl) {
    auto werte = blutdruck_lesen(reihen_pfad(Reihenart::Blutdruck), anzahl).value_or(std::vector<BlutdruckWert>{});
    std::reverse(werte.begin(), werte.end());  // read from the last to the first
    if (suche) zeitraum_filtern(werte);
    Inhalt r{{}, blutdruck_listen_diagramm(werte, stamm_satz, farb_satz, suche)};
    for (const BlutdruckWert& w : werte) r.zeilen.push_back(blutdruck_zellen(w));
    return r;
}

Inhalt blutzucker_inhalt(bool suche, int* anzahl) {
    auto werte = blutzucker_lesen(reihen_pfad(Reihenart::Blutzucker), anzahl).value_or(std::vector<BlutzuckerWert>{});
    if (suche) zeitraum_filtern(werte);
    // Newest date first; readings of one date in ascending time.
    std::stable_sort(werte.begin(), werte.end(),
                     [](const BlutzuckerWert& a, const BlutzuckerWert& b) { return a.datum > b.datum; });
    Inhalt r{{}, blutzucker_listen_diagramm(werte, stamm_satz, farb_satz, suche)};
    for (const BlutzuckerWert& w : werte) r.zeilen.push_back(blutzucker_zellen(w));
    return r;
}

Inhalt gewicht_inhalt(bool suche, int* anzahl) {
    auto werte = gewichte_lesen(reihen_pfad(Reihenart::Gewicht), anzahl).value_or(std::vector<GewichtWert>{});
    if (suche) zeitraum_filtern(werte);
    Diagramm d = gewicht_listen_diagramm(werte, stamm_satz, farb_satz, suche);
    gewichte_ordnen(werte);
    return {gewicht_zeilen(werte, stamm_satz.koerpergroesse, suche), d};
}

Inhalt temperatur_inhalt(bool, int* anzahl) {
    auto werte = temperaturen_lesen(reihen_pfad(Reihenart::Temperatur), anzahl).value_or(std::vector<TemperaturWert>{});
    Diagramm d = temperatur_listen_diagramm(werte, stamm_satz, farb_satz);
    temperaturen_ordnen(werte);
    return {temperatur_zeilen(werte), d};
}

std::optional<std::uint32_t> blutdruck_farbe(int spalte, const QString& text) {
    if ((spalte != 3 && spalte != 4) || stamm_satz.farbschalter_blutdruck != 1) return std::nullopt;
    const auto wert = dezimal_lesen(text);
    if (!wert) return std::nullopt;
    return band_farbe(spalte == 3 ? blutdruck_band_oben(*wert, stamm_satz) : blutdruck_band_unten(*wert, stamm_satz));
}

std::optional<std::uint32_t> blutzucker_farbe(int spalte, const QString& text) {
    if (spalte != 3 || stamm_satz.farbschalter_blutzucker != 1) return std::nullopt;
    const auto wert = dezimal_lesen(text);
    if (!wert) return std::nullopt;
    return band_farbe(blutzucker_band(*wert, stamm_satz));
}

std::optional<std::uint32_t> gewicht_farbe(int spalte, const QString& text) {
    if (stamm_satz.farbschalter_gewicht != 1) return std::nullopt;
    const double v = zelle_als_zahl(text).value_or(0.0);
    if (spalte == 3) return band_farbe(grenz_band(v, stamm_satz.gewicht_grenze));
    // With no body height the BMI cells show 0,00 and take no class colour.
    if (spalte == 4 && stamm_satz.koerpergroesse > 0)
        return static_cast<std::uint32_t>(stamm_satz.bmi_farbe[bmi_listen_klasse(v)]);
    return std::nullopt;
}

std::optional<std::uint32_t> temperatur_farbe(int spalte, const QString& text) {
    if (spalte != 3 || stamm_satz.temperatur_farben != 1) return std::nullopt;
    return band_farbe(grenz_band(zelle_als_zahl(text).value_or(0.0), stamm_satz.temperatur_grenze));
}

}  // namespace

const ListenArt& listen_art(Reihenart art) {
    static const ListenArt druck{
        "form22", "Blutdruckwerte bearbeiten", 1050, 289,
        {QStringLiteral(" Nr. "), QStringLiteral("Datum"), QStringLiteral("Zeit"), QStringLiteral("Oberer Wert"),
         QStringLiteral("Unterer Wert"), QStringLiteral("Puls"), QStringLiteral("Bemerkung")},
        {{u'I', kRechts}, {u'D', kMitte}, {u' ', kMitte}, {u'I', kMitte}, {u'I', kMitte}, {u'I', kMitte}, {u' ', kLinks}},
        {}, &blutdruck_inhalt, &blutdruck_farbe, &TStamm_satz::diagramm_blutdruck, kBlutdruckLeer,
        kBlutdruckZeitraumLeer, &editor_zeigen<TForm222>};
    static const ListenArt zucker{
        "form23", "Blutzuckerwerte bearbeiten", 1100, 289,
        {QStringLiteral(" Nr. "), QStringLiteral("Datum"), QStringLiteral("Zeit"), QStringLiteral("Wert"),
         QStringLiteral("Einheit"), QStringLiteral("Tageszeit"), QStringLiteral("Tendenz"), QStringLiteral("Bemerkung")},
        {{u'I', kRechts}, {u'D', kMitte}, {u' ', kMitte}, {u'I', kMitte}, {u' ', kMitte}, {u' ', kMitte}, {u' ', kLinks},
         {u' ', kLinks}},
        {}, &blutzucker_inhalt, &blutzucker_farbe, &TStamm_satz::diagramm_blutzucker, kBlutzuckerLeer,
        kBlutzuckerZeitraumLeer, &editor_zeigen<TForm223>};
    static const ListenArt gewicht{
        "form24", "Körpergewicht bearbeiten", 1150, 304,
        {QStringLiteral(" Nr. "), QStringLiteral("Datum"), QStringLiteral("Zeit"), QStringLiteral("Gewicht"),
         QStringLiteral("BMI"), QStringLiteral("Tendenz"), QStringLiteral("Bemerkung")},
        {{u'I', kRechts}, {u'D', kMitte}, {u'D', kMitte}, {u' ', kRechts}, {u'I', kMitte}, {u' ', kLinks}, {u' ', kLinks}},
        {{u'I', kRechts}, {u'D', kLinks}, {u' ', kLinks}, {u' ', kLinks}, {u' ', kLinks}, {u' ', kLinks}, {u' ', kLinks}},
        &gewicht_inhalt, &gewicht_farbe, &TStamm_satz::diagramm_gewicht_temperatur, kGewichtLeer, kGewichtZeitraumLeer,
        &editor_zeigen<TForm224>};
    static const ListenArt temperatur{
        "form26", "Körpergewicht bearbeiten", 1112, 271,
        {QStringLiteral(" Nr. "), QStringLiteral("Datum"), QStringLiteral("Zeit"), QStringLiteral("Temperatur"),
         QStringLiteral("Tendenz"), QStringLiteral("Bemerkung")},
        {{u'I', kRechts}, {u'D', kMitte}, {u'D', kMitte}, {u' ', kRechts}, {u'I', kMitte}, {u' ', kLinks}},
        {}, &temperatur_inhalt, &temperatur_farbe, &TStamm_satz::diagramm_gewicht_temperatur, kTemperaturLeer,
        kTemperaturLeer, &editor_zeigen<TForm226>};
    switch (art) {
        case Reihenart::Blutdruck: return druck;
        case Reihenart::Blutzucker: return zucker;
        case Reihenart::Gewicht: return gewicht;
        default: return temperatur;
    }
}

// ---- openers ----

TMessliste* messliste_neu(Reihenart art, const QString& titel) {
    TMessliste* w = nullptr;
    QString t;
    switch (art) {
        case Reihenart::Blutdruck:
            w = new Tform22;
            t = QStringLiteral("Blutdruckwerte bearbeiten/ansehen");
            break;
        case Reihenart::Blutzucker:
            w = new Tform23;
            t = QStringLiteral("Blutzuckerwerte bearbeiten/ansehen");
            break;
        case Reihenart::Gewicht:
            w = new Tform24;
            t = QStringLiteral("Körpergewicht bearbeiten/ansehen");
            break;
        default:
            w = new Tform26;
            t = QStringLiteral("Temperaturen bearbeiten/ansehen");
            break;
    }
    w->setWindowTitle(titel.isEmpty() ? t : titel);
    fenster_faerben(w);
    return w;
}

bool messliste_zeigen(Reihenart art, const QString& titel) {
    const int anzahl = reihe_satzanzahl(reihen_pfad(art), reihen_dateiart(art).satzgroesse);
    datei_satzanzahl = std::max(anzahl, 0);
    if (anzahl < 1) {
        meldung(kKeineDaten, MeldungArt::Information);
        vitals_erneuern();
        return false;
    }
    liste_art = art == Reihenart::Blutdruck ? 2 : (art == Reihenart::Blutzucker ? 7 : 6);
    vitals_zuruecktreten();
    TMessliste* w = messliste_neu(art, titel);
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
