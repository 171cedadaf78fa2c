/*
 * Draws the lists of blood pressure, blood sugar, temperature and weight, and their blank forms,
 * onto the pages of a Seitenliste. The two entry functions at the end register a job on the window
 * and then run the same steps themselves: read settings, draw, finish the window. Drawing works
 * through shared variables such as seiten_canvas, y_pos, text_hoehe and seiten_nr. kopf_zeile sets
 * the position and line height that the row loop goes on from, so each page needs its header
 * first, and seiten_canvas may be used only between the start and end of a page.
 */
#include "vitals/vitals_berichte.h"

#include <QPushButton>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/datum.h"
#include "platform/meldung.h"
#include "reports/seitenliste.h"
#include "reports/seitenrahmen.h"
#include "reports/berichte_texte.h"
#include "reports/druckfenster.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/satz_datei.h"
#include "storage/stamm.h"
#include "storage/zeitraum.h"
#include "vitals/koerperwerte.h"

namespace {

// A column caption; x counts from x_pos, which already includes the left margin.
struct Spalte {
    int x;
    const char* text;
};

struct Art {
    const char* besitzer;  // owner line's label
    int a, b;              // x of labels and values in the header, after the margin
    std::vector<Spalte> kopf;
    const char* titel[4];  // by such_modus 1 .. 4
};

// Returns a reference to a static table, so it stays valid after the call. Any kind not named in
// the switch is treated as weight, as in zeile. The caption places here and the cell offsets in
// zeile are separate numbers: moving a column means changing both.
const Art& art_von(Reihenart r) {
    static const Art druck{"Blutdruckwerte von", 10, 150,
                           {{6, "Oberer Wert"}, {106, "Unterer Wert"}, {209, "Puls"}, {272, "Datum"}, {360, "Zeit"},
                            {510, "Bemerkung"}},
                           {"Blutdruckwerte für alle Monate ", "Blutdruckwerte für Monat ", "Blutdruckwerte für das Jahr ",
                            "Blutdruckwerte vom "}};
    static const Art zucker{"Blutzuckerwerte von", 12, 170,
                            {{6, "Blutzuckerwert"}, {106, "Datum"}, {176, "Zeit"}, {239, "Tendenz"}, {489, "Bemerkung"}},
                            {"Blutzuckerwerte für alle Monate ", "Blutzuckerwerte für Monat ",
                             "Blutzuckerwerte für das Jahr ", "Blutzuckerwerte vom "}};
    static const Art temperatur{"Temperaturwerte von", 12, 170,
                                {{6, "Temperatur"}, {106, "Datum"}, {186, "Zeit"}, {326, "Tendenz"}, {556, "Bemerkung"}},
                                {"Temperaturwerte für alle Monate ", "Temperaturwerte für Monat ",
                                 "Temperaturwerte für das Jahr ", "Temperaturwerte vom "}};
    static const Art gewicht{"Körpergewichtswerte von", 12, 170,
                             {{6, "Datum"}, {76, "Zeit"}, {136, "Körpergewicht"}, {246, "BMI"}, {309, "Tendenz"},
                              {559, "Bemerkung"}},
                             {"Körpergewichtswerte für alle Monate ", "Körpergewichtswerte für Monat ",
                              "Körpergewichtswerte für das Jahr ", "Körpergewichtswerte vom "}};
    switch (r) {
        case Reihenart::Blutdruck: return druck;
        case Reihenart::Blutzucker: return zucker;
        case Reihenart::Temperatur: return temperatur;
        default: return gewicht;
    }
}

// First name and blank are cut to 31 characters, the whole name to 61, then padded to 70. "Anna"
// and "Muster" give 11 characters and 59 blanks.
QString besitzer() {
    return (stamm_satz.vorname.get() + u' ').left(31).append(stamm_satz.name.get()).left(61).leftJustified(70, u' ');
}

// Both helpers only pad: a text longer than n is kept whole, so a long value can run into the next
// column. "80" through rechts with 6 becomes four blanks and "80".
QString links(const QString& t, int n) { return t.leftJustified(n, u' '); }
QString rechts(const QString& t, int n) { return t.rightJustified(n, u' '); }

// The page header: title, creation date, owner, page number, band and captions.
void kopf_zeile(const Art& art, const QString& titel, const TDrucker_eintrag& e) {
    SeitenCanvas& c = *seiten_canvas;
    const int m = e.linker_rand;
    // Refreshes the date before heute_text is printed below.
    heute_setzen();
    // The font is set before measuring, since width and height depend on it. text_hoehe keeps the
    // height of this larger title font and later also sets the row spacing.
    c.schrift = {e.schrift.get(), e.zeichengroesse + 3, true};
    titel_breite = c.text_breite(titel);
    text_hoehe = c.text_hoehe(titel);
    y_pos = kSeitenRand - 70;
    // Centred: a title 300 wide on a page of 800 starts at 250.
    c.text_aus((c.seiten_breite() - titel_breite) / 2, y_pos, titel);
    c.schrift = {e.schrift.get(), e.zeichengroesse, false};
    x_pos = kSeitenRand - 90 + m;
    c.stift_breite = e.linienstaerke;
    c.pinsel_voll = true;
    c.stift_farbe = Qt::black;
    y_pos += text_hoehe + e.zeilenabstand;
    c.text_aus(m + art.a, 55, QStringLiteral("Erstellt am"));
    c.text_aus(m + art.b, 55, heute_text);
    c.text_aus(m + art.a, 70, QString::fromUtf8(art.besitzer));
    c.text_aus(m + art.b, 70, besitzer());
    c.text_aus(650, 70, QStringLiteral("Seite"));
    c.text_aus(700, 70, QString::number(seiten_nr));
    // The band is filled before the captions are written, or it would cover them; the brush goes
    // back to white afterwards for the rows.
    c.pinsel_farbe = kBandFarbe;
    c.rechteck(0, 90, c.seiten_breite(), 120);
    // With a text height of 20 and a line spacing of 5, the captions stand 25 + 55 = 80 below the
    // title, and the caller's further 20 + 5 + 10 puts the first row at 115.
    y_pos += text_hoehe + 35;
    for (const Spalte& s : art.kopf) c.text_aus(x_pos + s.x, y_pos, QString::fromUtf8(s.text));
    c.pinsel_farbe = Qt::white;
}

// The cells of one printed row: x offset and text.
std::vector<std::pair<int, QString>> zeile(Reihenart r, const char* p) {
    // Each case copies the raw bytes into a local record, as the buffer need not be aligned for
    // the type. p must therefore point to at least a full record of the kind r.
    switch (r) {
        case Reihenart::Blutdruck: {
            TBlutdruck_satz s;
            std::memcpy(&s, p, sizeof s);
            // The number is padded before the unit is added, so the units line up: "120" becomes
            // three blanks, "120" and " mm Hg".
            return {{0, rechts(s.oberer_wert.get(), 6) + QStringLiteral(" mm Hg")},
                    {100, rechts(s.unterer_wert.get(), 6) + QStringLiteral(" mm Hg")},
                    {200, rechts(s.puls.get(), 6)},
                    {260, links(s.datum.get().trimmed(), 10)},
                    {350, links(s.uhrzeit.get().trimmed(), 10)},
                    {410, links(s.bemerkung.get(), 40)}};
        }
        case Reihenart::Blutzucker: {
            TBlutzucker_satz s;
            std::memcpy(&s, p, sizeof s);
            // Each record's own unit; a record without one takes the book's.
            const QString einheit =
                s.einheit.get().trimmed().isEmpty() ? stamm_satz.blutzucker_einheit.get() : s.einheit.get();
            // Value first and unit second is a fixed order: einheit_abruecken takes cells 0 and 1
            // as these two.
            return {{0, links(s.wert.get(), 10)},
                    {30, rechts(einheit, 6)},
                    {85, links(s.datum.get().trimmed(), 10)},
                    {165, links(s.uhrzeit.get().trimmed(), 10)},
                    {215, links(s.tendenz.get().trimmed(), 10)},
                    {395, links(s.bemerkung.get(), 40)}};
        }
        case Reihenart::Temperatur: {
            TTemperatur_satz s;
            std::memcpy(&s, p, sizeof s);
            return {{0, links(dezimal_text(s.temperatur), 15)},
                    {30, QStringLiteral(" Grad")},
                    {90, links(s.datum.get().trimmed(), 10)},
                    {170, links(s.uhrzeit.get().trimmed(), 10)},
                    {250, links(s.tendenz.get().trimmed(), 40)},
                    {480, links(s.bemerkung.get(), 40)}};
        }
        default: {
            TGewicht_satz s;
            std::memcpy(&s, p, sizeof s);
            // A weight that does not read counts as 0 for the BMI only; the weight column still
            // prints the stored text.
            const double w = gewicht_lesen(s.gewicht.get()).value_or(0.0);
            return {{0, links(s.datum.get().trimmed(), 10)},
                    {80, links(s.uhrzeit.get().trimmed(), 10)},
                    {140, rechts(s.gewicht.get(), 6) + QStringLiteral(" Kg")},
                    {240, bmi_text(bmi(w, stamm_satz.koerpergroesse))},
                    {290, links(s.tendenz.get().trimmed(), 31)},
                    {470, links(s.bemerkung.get(), 40)}};
        }
    }
}

// A blood-sugar value that reaches past its unit's place (a value of seven characters does)
// takes its unit into its own cell, one blank after it: the unit then keeps its room before
// the date, and no column cuts the value. Every other row keeps the unit's offset.
void einheit_abruecken(std::vector<std::pair<int, QString>>& zellen, const SeitenSchrift& schrift) {
    // References into the vector, so both cells must exist and must not be used after the erase
    // below.
    auto& [wert_x, wert] = zellen[0];
    const auto& [einheit_x, einheit] = zellen[1];
    // Counts the value without the blanks that links added; they would make it seem to reach
    // further than it does.
    qsizetype n = wert.size();
    while (n > 0 && wert[n - 1] == u' ') --n;
    // Counts the blanks that rechts put in front of the unit: "mg/dl" padded to 6 has one. The
    // visible unit starts only after them.
    qsizetype vorn = 0;
    while (vorn < einheit.size() && einheit[vorn] == u' ') ++vorn;
    // Suppose a spacing of 4 and a blank 3 wide. A value 24 wide needs room up to 28 and the unit
    // starts at 30 + 3 = 33, so both cells stay. A value 42 wide needs 46 and is joined with its
    // unit.
    const double wert_ende = wert_x + seiten_textbreite(schrift, wert.left(n)) + kSpaltenAbstand;
    const double einheit_anfang = einheit_x + seiten_textbreite(schrift, einheit.left(vorn));
    if (einheit_anfang >= wert_ende) return;
    // The joined text is built before the unit's cell is erased, because erasing moves the later
    // cells down onto its place.
    wert = wert.left(n) + u' ' + einheit.mid(vorn);
    zellen.erase(zellen.begin() + 1);
}

// A record's date text at the kind's date field.
QString datum_von(Reihenart r, const char* p) {
    const Dateiart& a = reihen_dateiart(r);
    // The field is a length byte followed by the text. Reading it as unsigned keeps a byte above
    // 127 from turning negative, and the capacity limits it: with room for 10, a length byte of
    // 200 still reads 10 characters.
    const int laenge = std::min<int>(static_cast<unsigned char>(p[a.datum_offset]), a.datum_kapazitaet);
    return QString::fromLatin1(p + a.datum_offset + 1, laenge);
}

}  // namespace

QString vitalbericht_titel(Reihenart r, const QString& alt) {
    const Art& a = art_von(r);
    // Called before the switch because modes 1 and 2 put monats_name into the title.
    monate();
    switch (such_modus) {
        case 1: return QString::fromUtf8(a.titel[0]) + monats_name;
        case 2: return QString::fromUtf8(a.titel[1]) + monats_name + QStringLiteral(" im Jahr ") + QString::number(such_jahr);
        // Mode 3 with such_jahr 2021 gives "Blutdruckwerte für das Jahr 2021" for blood pressure.
        // A mode outside 1 to 4 keeps the title passed in.
        case 3: return QString::fromUtf8(a.titel[2]) + QString::number(such_jahr);
        case 4:
            return QString::fromUtf8(a.titel[3]) + datum_text_aus_tagnummer(such_von) + QStringLiteral(" bis ") +
                   datum_text_aus_tagnummer(such_bis);
        default: return alt;
    }
}

// Returns the number of rows drawn over all pages. A missing file or a period without a match
// still gives one page with its header, and the result is 0.
int vitalbericht_zeichnen(Reihenart r, Seitenliste& seiten, const QString& titel) {
    const Art& art = art_von(r);
    const TDrucker_eintrag e = drucker_eintrag_fuer(kDruckMessungen);
    seiten_nr = 1;
    seiten.leeren();
    seiten_canvas = seiten.seite_beginnen();
    // zeilen counts the rows of the current page and starts again with each one; gesamt runs
    // through.
    int zeilen = 0, gesamt = 0;
    kopf_zeile(art, titel, e);
    y_pos += text_hoehe + e.zeilenabstand + 10;
    const int x_zeile = (r == Reihenart::Blutdruck ? kSeitenRand - 90 : kSeitenRand - 90 + 6) + e.linker_rand;
    const Dateiart& da = reihen_dateiart(r);
    SatzDatei datei(reihen_pfad(r), da.satzgroesse);
    if (datei.existiert()) {
        (void)datei.durchlaufen([&](int, const char* p) {
            // A record whose date does not read is passed over; the listing goes on.
            const std::optional<bool> treffer = im_zeitraum(datum_von(r, p).trimmed());
            if (!treffer || !*treffer) return true;
            // A new page only when another row follows: the page is full, or the row would run
            // below the paper.
            const int hoehe = text_hoehe + e.zeilenabstand;
            seiten_canvas->schrift = {e.schrift.get(), e.zeichengroesse, false};
            // With 40 rows per page that all fit, the 41st match finds zeilen at 40 and opens page
            // 2. The check for zeilen > 0 lets the first row stay on a page where it does not fit;
            // otherwise that page would be left with only its header.
            if (zeilen >= e.anzahl_zeilen || (zeilen > 0 && !seiten_canvas->zeile_passt(y_pos))) {
                seiten.seite_beenden();
                seiten_canvas = seiten.seite_beginnen();
                // Raised before kopf_zeile, which prints the number.
                ++seiten_nr;
                zeilen = 0;
                kopf_zeile(art, titel, e);
                y_pos += text_hoehe + e.zeilenabstand + 10;
            }
            // Taken only after a possible page change, since the canvas from before belongs to a
            // finished page.
            SeitenCanvas& c = *seiten_canvas;
            c.schrift = {e.schrift.get(), e.zeichengroesse, false};
            c.pinsel_farbe = Qt::white;
            std::vector<std::pair<int, QString>> zellen = zeile(r, p);
            if (r == Reihenart::Blutzucker) einheit_abruecken(zellen, c.schrift);
            for (const auto& [x, text] : zellen) c.text_aus(x_zeile + e.linker_rand + x, y_pos, text);
            y_pos += hoehe;
            ++zeilen;
            ++gesamt;
            return true;
        });
    }
    seiten.seite_beenden();
    // Cleared so that the shared pointer does not keep pointing at a finished page.
    seiten_canvas = nullptr;
    return gesamt;
}

// Draws one page with heading band and empty ruled rows, without reading any measurement. It
// leaves the page number alone and gives the title to the page list.
void blanko_zeichnen(Reihenart r, Seitenliste& seiten) {
    // band holds the left and right x of the dividers in the heading band, reihe those in the
    // rows. They are page positions, while the captions in kopf are shifted by the left margin.
    struct Form {
        const char* titel;
        const char* besitzer;
        std::vector<Spalte> kopf;
        std::vector<std::pair<int, int>> band, reihe;
    };
    static const Form druck{"Blutdruck Blankoformular",
                            "Blutdruckwerte von",
                            {{6, "Oberer Wert"}, {106, "Unterer Wert"}, {209, "Puls"}, {272, "Datum"}, {360, "Zeit"},
                             {510, "Bemerkung"}},
                            {{96, 97}, {194, 195}, {255, 256}, {338, 339}, {410, 411}},
                            {{0, 97}, {194, 195}, {255, 256}, {338, 339}, {410, 411}}};
    static const Form zucker{"Blutzucker Blankoformular",
                             "Blutzuckerwerte von",
                             {{25, "Blutzucker"}, {175, "Datum"}, {325, "Zeit"}, {475, "Bemerkung"}},
                             {{125, 126}, {255, 256}, {385, 386}},
                             {{125, 126}, {255, 256}, {385, 386}}};
    static const Form temperatur{"Temperatur Blankoformular",
                                 "Temperaturwerte von",
                                 {{25, "Temperatur"}, {175, "Datum"}, {325, "Zeit"}, {475, "Bemerkung"}},
                                 {{125, 126}, {255, 256}, {385, 386}},
                                 {{125, 126}, {255, 256}, {385, 386}}};
    // Three pairs of weight and date stand side by side; the dividers two units wide, at 270 and
    // 542, part the pairs, the narrow ones part weight from date.
    static const Form gewicht{
        "Gewichts Blankoformular",
        "Gewichtswerte von",
        {{40, "Gewicht"}, {180, "Datum"}, {310, "Gewicht"}, {450, "Datum"}, {580, "Gewicht"}, {720, "Datum"}},
        {{135, 136}, {270, 272}, {407, 408}, {542, 544}, {679, 680}},
        {{135, 136}, {270, 272}, {407, 408}, {542, 544}, {679, 680}}};
    const Form& f = r == Reihenart::Blutdruck    ? druck
                    : r == Reihenart::Blutzucker ? zucker
                    : r == Reihenart::Temperatur ? temperatur
                                                 : gewicht;
    const TDrucker_eintrag e = drucker_eintrag_fuer(kDruckBlanko);
    const int m = e.linker_rand;
    heute_setzen();
    seiten.leeren();
    seiten_canvas = seiten.seite_beginnen();
    SeitenCanvas& c = *seiten_canvas;
    const int breite = c.seiten_breite();
    const QString titel = QString::fromUtf8(f.titel);
    seiten.titel_setzen(titel);
    c.schrift = {e.schrift.get(), e.zeichengroesse + 3, false};
    titel_breite = c.text_breite(titel);
    text_hoehe = c.text_hoehe(titel);
    // The title's height, kept as the row height for the ruling below.
    const int th = text_hoehe;
    c.text_aus((breite - titel_breite) / 2, kSeitenRand - 70, titel);
    c.schrift = {e.schrift.get(), e.zeichengroesse, false};
    x_pos = kSeitenRand - 90 + m;
    c.stift_breite = e.linienstaerke;
    c.pinsel_voll = true;
    c.stift_farbe = Qt::black;
    c.text_aus(m + 10, 55, QStringLiteral("Erstellt am"));
    c.text_aus(m + 150, 55, heute_text);
    c.text_aus(m + 10, 70, QString::fromUtf8(f.besitzer));
    c.text_aus(m + 150, 70, besitzer());
    c.pinsel_farbe = kBandFarbe;
    c.rechteck(0, 90, breite, 130);
    // Drawn after the band, which would otherwise cover the dividers.
    for (const auto& [von, bis] : f.band) c.rechteck(von, 90, bis, 130);
    y_pos = kSeitenRand - 70 + th + 60;
    for (const Spalte& s : f.kopf) c.text_aus(x_pos + s.x, y_pos, QString::fromUtf8(s.text));
    c.pinsel_farbe = Qt::white;
    y_pos = 110;
    int oben = e.zeilenabstand + 142;
    // The rows stand on the one page; lines past its edge are not drawn on a second.
    for (int i = 0; i < e.anzahl_zeilen; ++i) {
        // With a height of 20 and a spacing of 5, the lines fall at 135, 160, 185 and so on. A
        // rectangle one unit high serves as the line.
        y_pos += th + e.zeilenabstand;
        c.rechteck(0, y_pos, breite, y_pos + 1);
        for (const auto& [von, bis] : f.reihe) c.rechteck(von, oben, bis, y_pos + 1);
        // The next dividers start at the line just drawn, so they join without a gap: in that
        // example the second row's run from 135 to 161.
        oben = y_pos;
    }
    seiten.seite_beenden();
    seiten_canvas = nullptr;
}

namespace {
void lesen() {
    (void)stamm_lesen();  // a failed read keeps the master data in memory
    // A failed read is reported, but drawing goes on with the printer entries at hand.
    if (!drucker_lesen())
        meldung(kDruckerLesenFehler, MeldungArt::Fehler);
}

void bericht(TForm14* f, Reihenart art) {
    lesen();
    // The title is set on the window first and then read back for the pages, so both show the
    // same. The old window title is passed in as the fallback for an unknown search mode.
    f->setWindowTitle(vitalbericht_titel(art, f->windowTitle()));
    f->Button6->hide();
    vitalbericht_zeichnen(art, f->seiten(), f->windowTitle());
    // Comes last, once the pages exist.
    f->fenster_fertigstellen();
}

// Unlike bericht this leaves the window's title unchanged, as the form's title is fixed in its
// table.
void blanko(TForm14* f, Reihenart art) {
    lesen();
    f->Button6->hide();
    blanko_zeichnen(art, f->seiten());
    f->fenster_fertigstellen();
}
}  // namespace

void vitalbericht_drucken(TForm14* f, Reihenart art) {
    // The job holds the kind by value and receives the window as a parameter, so it does not
    // depend on this call's variables. Each run of it reads master data and printer settings again
    // before drawing.
    f->auftrag_setzen(0, 0, [art](TForm14* w) { bericht(w, art); });
    bericht(f, art);
}

void blanko_drucken(TForm14* f, Reihenart art) {
    // Registered before the first drawing, in the same way as for the report.
    f->auftrag_setzen(0, 0, [art](TForm14* w) { blanko(w, art); });
    blanko(f, art);
}
