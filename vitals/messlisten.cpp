/*
 * Runs the four list windows from one table: listen_art gives a kind its titles, column types,
 * reader, cell colour function, chart switch and editor, and TMessliste works through those
 * pointers. A fill reads the series file, builds rows and chart from the same readings and hands
 * both to the base window; the cell colours are worked out separately, from the cell texts. The
 * openers at the end create a window and start its fill. Globals tie the steps together:
 * messreihe_name must already name the series, stamm_satz holds limits and switches, and
 * datensatz_nr carries the chosen record to the editor.
 */
#include "vitals/messlisten.h"

#include <algorithm>

#include "appearance/farben.h"
#include "platform/gui/tdiagramm.h"
#include "platform/meldung.h"
#include "platform/gui/modal.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/stamm.h"
#include "storage/zeitraum.h"
#include "vitals/blutdruck_dialoge.h"
#include "vitals/blutzucker_dialoge.h"
#include "vitals/koerperwert_dialoge.h"
#include "vitals/koerperwerte.h"
#include "vitals/vitals_diagramme.h"
#include "vitals/vitals_haken.h"
#include "vitals/vitals_texte.h"

using namespace vitals_text;

namespace {
DiagrammListenArt rahmen_art(const ListenArt& la) {
    DiagrammListenArt a;
    a.objekt = QString::fromLatin1(la.objekt);
    // The title can hold umlauts ("Körpergewicht"), so it is decoded as UTF-8; the object names
    // are plain ASCII.
    a.titel = QString::fromUtf8(la.titel);
    a.hilfe = la.hilfe;
    a.knoepfe = {QStringLiteral("Bearbeiten >>"), QStringLiteral("Beenden"), QStringLiteral("Hilfe"),
                 QStringLiteral("Export nach *.csv")};
    a.kasten_text = QStringLiteral("Diagramm ausschalten");
    a.diagramm_hoehe = la.diagramm_hoehe;
    a.schalter = la.schalter;
    a.schalter_fehler = kDiagrammSchalterFehler;
    a.zurueck = &vitals_erneuern;
    a.eigene_farben = true;
    return a;
}
}  // namespace

// listen_art returns a reference to a static object, so la_ stays valid for the whole life of the
// window.
TMessliste::TMessliste(Reihenart art, QWidget* parent)
    : TDiagrammListe(rahmen_art(listen_art(art)), parent), art_(art), la_(listen_art(art)) {}

bool TMessliste::daten_ansehen() { return fuellen(false); }
bool TMessliste::daten_suchen() { return fuellen(true); }

bool TMessliste::fuellen(bool suche) {
    // 0 stands for "no row chosen"; Button1Click then falls back to the first row.
    datensatz_nr = 0;
    TFilterGrid* g = fuellung_beginnen(art_ == Reihenart::Blutdruck);
    const QStringList& t = la_.spalten_titel;
    g->spalten_anzahl_setzen(static_cast<int>(t.size()));
    for (int c = 0; c < t.size(); ++c) g->titel_setzen(c, t[c]);

    // Receives the number of records in the file, not of rows: unreadable readings and those
    // outside the period are missing from the rows but still counted here.
    int anzahl = 0;
    const ListenArt::Inhalt inhalt = la_.lesen(suche, &anzahl);
    Chart1->zeichnen(inhalt.diagramm);
    datensatz_anzahl = anzahl;
    zeilen_setzen(inhalt.zeilen);

    rahmen().spalten_standard(true);
    // The rows stand in their order already; no sort.
    return fuellung_beenden(suche && !la_.such_spalten.empty() ? la_.such_spalten : la_.spalten, QString(),
                            Sortierrichtung::Absteigend, inhalt.zeilen.empty(), suche ? la_.zeitraum_leer : la_.leer);
}

// The base paints first, then a rated cell is painted over it. Row 0 (titles) and column 0
// (position) are left as the base drew them, as is a cell for which zell_farbe gives no colour.
void TMessliste::zeilen_farbe(TFilterGrid& g, ZellMalen& m, int spalte, int zeile, const ZellZustand& zu) const {
    TDiagrammListe::zeilen_farbe(g, m, spalte, zeile, zu);
    if (zeile < 1 || spalte < 1) return;
    const std::optional<std::uint32_t> farbe = la_.zell_farbe(spalte, g.zelle(spalte, zeile));
    if (!farbe) return;
    m.schrift = windows_farbe(static_cast<std::uint32_t>(farb_satz.haupttabelle_schriftfarbe));
    bewertete_zelle_malen(m, zu, *farbe);
}

void TMessliste::Button1Click() {
    // Column 0 of row 1 is the file position of the topmost reading, written with a trailing space
    // ("12 "), hence the trim before the conversion.
    if (datensatz_nr == 0) datensatz_nr = FilterGrid1->zelle(0, 1).trimmed().toInt();
    schluss_.fertig();
    hide();
    // The editor runs modally, so this list and the main window have to be out of the way before
    // it is called. The list is released only after the editor returns, and with deleteLater
    // because its own click handler is still running.
    vitals_zuruecktreten();
    la_.editor();
    deleteLater();
}

void TMessliste::Button4Click() { rahmen().exportieren(this, daten_pfad, 1, FilterGrid1->columnCount() - 1); }

// Example: "1.234,5 Kg" is reduced to "1.234,5", loses the thousands point and reads as 1234.5. A
// leading "+" is cut because dezimal_lesen accepts only "-"; a sign in the middle gives nullopt.
std::optional<double> zelle_als_zahl(const QString& text) {
    QString t;
    for (QChar c : text)
        if (c.isDigit() || c == u'-' || c == u'+' || c == u',' || c == u'.') t += c;
    // A point is never taken as the decimal sign here: "72.5" would become 725. That is why
    // gewicht_farbe reads the weight cell with gewicht_lesen instead.
    t.remove(u'.');  // thousands points
    return dezimal_lesen(t.startsWith(u'+') ? t.mid(1) : t);
}

namespace {
// Bands 1 to 3 map to the array entries 0 to 2; band 0 has no entry and leaves the cell unrated.
std::optional<std::uint32_t> band_farbe(int band) {
    if (band < 1) return std::nullopt;
    return static_cast<std::uint32_t>(stamm_satz.bewertung_farbe[band - 1]);
}

// A template so that each instance, such as editor_zeigen<TForm222>, is a plain function that fits
// the pointer ListenArt::editor. Colours and contents are set before the modal call, which holds
// control until the editor is closed.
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

// Keeps the order of the remaining readings, so it can run before or after sorting. The dates are
// valid here, as the readers pass over records without one.
template <typename Wert>
void zeitraum_filtern(std::vector<Wert>& werte) {
    werte.erase(std::remove_if(werte.begin(), werte.end(), [](const Wert& w) { return !im_zeitraum(w.datum); }),
                werte.end());
}

// A missing or unreadable file counts as an empty series. The reversal gives newest first only
// because the file stands in date order, and within one day it puts the latest reading on top.
// Filtering comes before the chart so that chart and rows show the same readings.
Inhalt blutdruck_inhalt(bool suche, int* anzahl) {
    auto werte = blutdruck_lesen(reihen_pfad(Reihenart::Blutdruck), anzahl).value_or(std::vector<BlutdruckWert>{});
    std::reverse(werte.begin(), werte.end());  // read from the last to the first
    if (suche) zeitraum_filtern(werte);
    Inhalt r{{}, blutdruck_listen_diagramm(werte, stamm_satz, farb_satz, suche)};
    for (const BlutdruckWert& w : werte) r.zeilen.push_back(blutdruck_zellen(w));
    return r;
}

// Unlike the blood-pressure list, this one keeps file order within a day: readings of 1 March
// 08:00, 1 March 20:00 and 2 March 07:00 are shown as 2 March 07:00, 1 March 08:00, 1 March 20:00.
// The chart receives them in that same order.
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
    // The chart function expects file order, so it must run before gewichte_ordnen rearranges the
    // same vector.
    Diagramm d = gewicht_listen_diagramm(werte, stamm_satz, farb_satz, suche);
    gewichte_ordnen(werte);
    return {gewicht_zeilen(werte, stamm_satz.koerpergroesse, suche), d};
}

// The search flag is ignored: this kind has no period search and delivers the whole series either
// way. As with the weight, the chart is built before the sort.
Inhalt temperatur_inhalt(bool, int* anzahl) {
    auto werte = temperaturen_lesen(reihen_pfad(Reihenart::Temperatur), anzahl).value_or(std::vector<TemperaturWert>{});
    Diagramm d = temperatur_listen_diagramm(werte, stamm_satz, farb_satz);
    temperaturen_ordnen(werte);
    return {temperatur_zeilen(werte), d};
}

// Works from the displayed text; the padding added by blutdruck_zellen is trimmed off by
// dezimal_lesen. Column 3 is rated against the upper limits, column 4 against the lower ones, so
// moving a column in listen_art means changing these numbers too.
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
    // The weight cell holds the value (list) or the stored text (search, "72.5"): both are read
    // as a weight is read everywhere.
    if (spalte == 3)
        return band_farbe(grenz_band(gewicht_lesen(QString(text).remove(QStringLiteral("Kg"))).value_or(0.0),
                                     stamm_satz.gewicht_grenze));
    // The BMI cell is turned back into a number: "24,69" gives 24.69, which lies between the list
    // limits 19 and 25 and so takes bmi_farbe[1].
    const double v = zelle_als_zahl(text).value_or(0.0);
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

// The entries are built once, on the first call, and live until the program ends. They are filled
// by position, so their order must follow the fields of ListenArt, and titles and column types
// must agree in number. The fixed column numbers in the colour functions refer to the titles given
// here.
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
    // The only kind with a column set of its own for the search; for the others the empty braces
    // make fuellen use the list's columns in both cases.
    static const ListenArt gewicht{
        "form24", "Körpergewicht bearbeiten", 1150, 304,
        {QStringLiteral(" Nr. "), QStringLiteral("Datum"), QStringLiteral("Zeit"), QStringLiteral("Gewicht"),
         QStringLiteral("BMI"), QStringLiteral("Tendenz"), QStringLiteral("Bemerkung")},
        {{u'I', kRechts}, {u'D', kMitte}, {u'D', kMitte}, {u' ', kRechts}, {u'I', kMitte}, {u' ', kLinks}, {u' ', kLinks}},
        {{u'I', kRechts}, {u'D', kLinks}, {u' ', kLinks}, {u' ', kLinks}, {u' ', kLinks}, {u' ', kLinks}, {u' ', kLinks}},
        &gewicht_inhalt, &gewicht_farbe, &TStamm_satz::diagramm_gewicht_temperatur, kGewichtLeer, kGewichtZeitraumLeer,
        &editor_zeigen<TForm224>};
    // Shares its chart switch with the weight list, so both windows go by the same stored setting.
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
    // A window is created without a parent, and the concrete class fixes its kind through the
    // constructor. Kinds without a case of their own get the temperature window.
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
    // A negative count is stored as 0.
    datei_satzanzahl = std::max(anzahl, 0);
    // Only records are counted here, whether they can be read or not. A file holding nothing but
    // unreadable records passes this test, and the fill then reports the empty list.
    if (anzahl < 1) {
        meldung(kKeineDaten, MeldungArt::Information);
        vitals_erneuern();
        return false;
    }
    // Weight and temperature share the code 6, so liste_art alone does not tell them apart.
    liste_art = art == Reihenart::Blutdruck ? 2 : (art == Reihenart::Blutzucker ? 7 : 6);
    vitals_zuruecktreten();
    return diagrammliste_oeffnen(messliste_neu(art, titel), &TMessliste::daten_ansehen, &vitals_erneuern);
}

void messliste_zeitraum_zeigen(Reihenart art) {
    (void)diagrammliste_oeffnen(messliste_neu(art), &TMessliste::daten_suchen, &vitals_erneuern);
}
